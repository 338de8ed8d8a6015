/* The audio output: the SDL2 device, or a clock thread standing in for it (see audio.h). */
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "audio.h"
#include "console/console.h"
#include "rt_public.h"

enum { CHUNK_FRAMES = 1024, CLOCK_TICK_MS = 5 };

static struct {
    int started, ending, stopping;
    CRITICAL_SECTION lock;
    SDL_AudioDeviceID device;
    HANDLE clock_thread;
    FILE *dump;
    uint32_t dump_frames;
    float mix[CHUNK_FRAMES * 2];
} g_audio;

void audio_lock(void) { EnterCriticalSection(&g_audio.lock); }
void audio_unlock(void) { LeaveCriticalSection(&g_audio.lock); }

void audio_idle(void) {
    rt_console_show(0);
    Sleep(2);
}

/* One chunk of every source mixed; answers how many frames some source produced. */
static int mix_chunk(int frames) {
    memset(g_audio.mix, 0, sizeof(float) * 2 * (size_t)frames);
    int produced = audio_tones_mix(g_audio.mix, frames);
    int raw = audio_raw_mix(g_audio.mix, frames);
    int voices = sound_voices_mix(g_audio.mix, frames);
    if (raw > produced) produced = raw;
    if (voices > produced) produced = voices;
    return produced;
}

static int16_t to_s16(float x) {
    if (x > 1.0f) x = 1.0f;
    if (x < -1.0f) x = -1.0f;
    return (int16_t)(x * 32767.0f);
}

static void device_callback(void *user, Uint8 *stream, int bytes) {
    (void)user;
    int16_t *out = (int16_t *)stream;
    int frames = bytes / (int)(2 * sizeof(int16_t));
    audio_lock();
    while (frames > 0) {
        int n = frames < CHUNK_FRAMES ? frames : CHUNK_FRAMES;
        mix_chunk(n);
        for (int i = 0; i < 2 * n; ++i) *out++ = to_s16(g_audio.mix[i]);
        frames -= n;
    }
    audio_unlock();
}

/* ---- The dump: a 16-bit stereo WAV file whose sizes are kept right after every write ---- */

static void put_le(unsigned char *p, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) p[i] = (unsigned char)(v >> (8 * i));
}

static void write_wav_header(FILE *f, uint32_t frames) {
    unsigned char h[44];
    uint32_t data = frames * 4;
    memcpy(h, "RIFF", 4);
    put_le(h + 4, 36 + data, 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    put_le(h + 16, 16, 4);
    put_le(h + 20, 1, 2); /* PCM */
    put_le(h + 22, 2, 2);
    put_le(h + 24, AUDIO_RATE, 4);
    put_le(h + 28, AUDIO_RATE * 4, 4);
    put_le(h + 32, 4, 2);
    put_le(h + 34, 16, 2);
    memcpy(h + 36, "data", 4);
    put_le(h + 40, data, 4);
    fseek(f, 0, SEEK_SET);
    fwrite(h, 1, sizeof h, f);
    fseek(f, 0, SEEK_END);
}

static void dump_frames(int frames) {
    if (!g_audio.dump || frames <= 0) return;
    int16_t samples[CHUNK_FRAMES * 2];
    for (int i = 0; i < 2 * frames; ++i) samples[i] = to_s16(g_audio.mix[i]);
    fwrite(samples, sizeof(int16_t), 2 * (size_t)frames, g_audio.dump);
    g_audio.dump_frames += (uint32_t)frames;
    write_wav_header(g_audio.dump, g_audio.dump_frames);
    fflush(g_audio.dump);
}

/* ---- The clock thread: pulls the mixer as fast as a device would ---- */

static DWORD WINAPI clock_thread(LPVOID unused) {
    (void)unused;
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    int64_t pulled = 0;
    while (!g_audio.stopping) {
        Sleep(CLOCK_TICK_MS);
        QueryPerformanceCounter(&now);
        int64_t due = (now.QuadPart - start.QuadPart) * AUDIO_RATE / frequency.QuadPart;
        audio_lock();
        while (pulled < due) {
            int n = due - pulled < CHUNK_FRAMES ? (int)(due - pulled) : CHUNK_FRAMES;
            dump_frames(mix_chunk(n));
            pulled += n;
        }
        audio_unlock();
    }
    return 0;
}

static int open_device(void) {
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = AUDIO_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = device_callback;
    g_audio.device = SDL_OpenAudioDevice(NULL, 0, &want, &have, 0);
    if (g_audio.device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    SDL_PauseAudioDevice(g_audio.device, 0);
    return 1;
}

static void open_dump(void) {
    char path[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("TSL6_AUDIO_DUMP", path, sizeof path);
    if (n == 0 || n >= sizeof path) return;
    g_audio.dump = fopen(path, "wb");
    if (g_audio.dump) write_wav_header(g_audio.dump, 0);
}

void audio_start(void) {
    if (g_audio.started) return;
    g_audio.started = 1;
    InitializeCriticalSection(&g_audio.lock);
    open_dump();
    if (g_audio.dump || !open_device()) g_audio.clock_thread = CreateThread(NULL, 0, clock_thread, NULL, 0, NULL);
}

/* At exit: queued tones and raw samples are heard to their end; sound files stop. */
void rt_audio_shutdown(void) {
    if (!g_audio.started || g_audio.ending) return;
    g_audio.ending = 1; /* closing the window while this waits ends the program again */
    while (audio_queued()) audio_idle();
    g_audio.stopping = 1;
    if (g_audio.device) {
        SDL_CloseAudioDevice(g_audio.device);
        g_audio.device = 0;
    }
    if (g_audio.clock_thread) {
        WaitForSingleObject(g_audio.clock_thread, INFINITE);
        CloseHandle(g_audio.clock_thread);
        g_audio.clock_thread = NULL;
    }
    if (g_audio.dump) fclose(g_audio.dump);
    g_audio.dump = NULL;
}
