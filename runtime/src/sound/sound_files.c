/* The sound-file statements and functions: handles from _SNDOPEN, each with its own voice
 * (position, volume, balance, playing, paused, looping), and the voices that play on without a
 * handle (_SNDPLAYCOPY, _SNDPLAYFILE, and a sound closed while it plays, which plays to its
 * end). A handle that is not open is an Illegal function call; a file that cannot be read or
 * decoded makes _SNDOPEN answer 0. */
#include <stdlib.h>

#include "audio.h"
#include "program/program.h"
#include "rt_public.h"
#include "sound_files.h"
#include "strings/strings.h"

enum { MAX_SOUNDS = 1024, MAX_FREE_VOICES = 256, ERR_FILE_NOT_FOUND = 53 };

typedef struct voice {
    sound_data *data;
    int64_t position;
    float volume, balance;
    int playing, paused, looping;
} voice;

static struct {
    voice handles[MAX_SOUNDS + 1]; /* handle numbers 1 to MAX_SOUNDS; data NULL when free */
    voice free_voices[MAX_FREE_VOICES];
    int free_count;
} g_snd;

static void mix_voice(voice *v, float *mix, int frames, int *produced) {
    if (!v->playing || v->paused) return;
    if (v->data->count == 0) {
        v->playing = 0; /* an empty sound ends at once, even when it loops */
        return;
    }
    float left_gain = v->volume * (v->balance > 0.0f ? 1.0f - v->balance : 1.0f);
    float right_gain = v->volume * (v->balance < 0.0f ? 1.0f + v->balance : 1.0f);
    int i = 0;
    while (i < frames && v->playing) {
        if (v->position >= v->data->count) {
            v->position = 0;
            if (!v->looping) v->playing = 0;
            continue;
        }
        const float *frame = v->data->frames + 2 * v->position++;
        mix[2 * i] += frame[0] * left_gain;
        mix[2 * i + 1] += frame[1] * right_gain;
        ++i;
    }
    if (i > *produced) *produced = i;
}

int sound_voices_mix(float *mix, int frames) {
    int produced = 0;
    for (int h = 1; h <= MAX_SOUNDS; ++h)
        if (g_snd.handles[h].data) mix_voice(&g_snd.handles[h], mix, frames, &produced);
    int kept = 0;
    for (int i = 0; i < g_snd.free_count; ++i) {
        voice *v = &g_snd.free_voices[i];
        mix_voice(v, mix, frames, &produced);
        if (v->playing) g_snd.free_voices[kept++] = *v;
        else sound_data_release(v->data);
    }
    g_snd.free_count = kept;
    return produced;
}

/* A voice that plays on without a handle; with all such voices busy it is not heard. */
static void play_free(sound_data *data, int64_t position, float volume, float balance) {
    if (g_snd.free_count == MAX_FREE_VOICES) {
        sound_data_release(data);
        return;
    }
    g_snd.free_voices[g_snd.free_count++] = (voice){data, position, volume, balance, 1, 0, 0};
}

static int32_t new_handle(sound_data *data) {
    for (int h = 1; h <= MAX_SOUNDS; ++h)
        if (!g_snd.handles[h].data) {
            g_snd.handles[h] = (voice){data, 0, 1.0f, 0.0f, 0, 0, 0};
            return h;
        }
    sound_data_release(data);
    return 0;
}

static float clamp(double x, double low, double high) { return (float)(x < low ? low : x > high ? high : x); }

int32_t rt_sndopen(const char *file) {
    const char *name = rt_file_name(file);
    if (!name) {
        rt_raise_error(RT_ERR_BAD_FILE_NAME);
        return 0;
    }
    audio_start();
    sound_data *data = sound_load(name);
    if (!data) return 0;
    audio_lock();
    int32_t handle = new_handle(data);
    audio_unlock();
    return handle;
}

/* The voice of an open handle with the audio lock held, or NULL (unlocked, the error raised:
 * an error handler may never come back here, so the lock is let go first). */
static voice *locked_voice(int32_t handle) {
    audio_start();
    audio_lock();
    if (handle >= 1 && handle <= MAX_SOUNDS && g_snd.handles[handle].data) return &g_snd.handles[handle];
    audio_unlock();
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return NULL;
}

static void start(int32_t handle, int looping) {
    voice *v = locked_voice(handle);
    if (!v) return;
    if (!v->playing || !v->paused) v->looping = looping;
    v->playing = 1;
    v->paused = 0;
    audio_unlock();
}

void rt_sndplay(int32_t handle) { start(handle, 0); }
void rt_sndloop(int32_t handle) { start(handle, 1); }

void rt_sndstop(int32_t handle) {
    voice *v = locked_voice(handle);
    if (!v) return;
    v->playing = v->paused = 0;
    v->position = 0;
    audio_unlock();
}

void rt_sndpause(int32_t handle) {
    voice *v = locked_voice(handle);
    if (!v) return;
    if (v->playing) v->paused = 1;
    audio_unlock();
}

/* A sound closed while it plays once through is heard to its end. */
void rt_sndclose(int32_t handle) {
    voice *v = locked_voice(handle);
    if (!v) return;
    if (v->playing && !v->paused && !v->looping) play_free(v->data, v->position, v->volume, v->balance);
    else sound_data_release(v->data);
    v->data = NULL;
    audio_unlock();
}

void rt_sndplaycopy(int32_t handle, double volume) {
    voice *v = locked_voice(handle);
    if (!v) return;
    v->data->refs++;
    play_free(v->data, 0, clamp(volume, 0.0, 1.0), v->balance);
    audio_unlock();
}

void rt_sndvol(int32_t handle, double volume) {
    voice *v = locked_voice(handle);
    if (!v) return;
    v->volume = clamp(volume, 0.0, 1.0);
    audio_unlock();
}

/* -1 is the left side only, 1 the right side only. */
void rt_sndbal(int32_t handle, double balance) {
    voice *v = locked_voice(handle);
    if (!v) return;
    v->balance = clamp(balance, -1.0, 1.0);
    audio_unlock();
}

void rt_sndsetpos(int32_t handle, double seconds) {
    voice *v = locked_voice(handle);
    if (!v) return;
    double frame = seconds * AUDIO_RATE;
    v->position = (int64_t)clamp(frame, 0.0, (double)v->data->count);
    audio_unlock();
}

/* The file plays once on a voice of its own and is let go at its end; `sync` has no meaning
 * here. A file that cannot be read or decoded is not found. */
void rt_sndplayfile(const char *file, int32_t sync, double volume) {
    (void)sync;
    audio_start();
    const char *name = rt_file_name(file);
    sound_data *data = name ? sound_load(name) : NULL;
    if (!data) {
        rt_raise_error(name ? ERR_FILE_NOT_FOUND : RT_ERR_BAD_FILE_NAME);
        return;
    }
    audio_lock();
    play_free(data, 0, clamp(volume, 0.0, 1.0), 0.0f);
    audio_unlock();
}

int32_t rt_sndcopy(int32_t handle) {
    voice *v = locked_voice(handle);
    if (!v) return 0;
    v->data->refs++;
    int32_t copy = new_handle(v->data);
    if (copy) g_snd.handles[copy].volume = v->volume;
    audio_unlock();
    return copy;
}

enum query { PLAYING, PAUSED, LENGTH, POSITION };

static double query(int32_t handle, enum query what) {
    voice *v = locked_voice(handle);
    if (!v) return 0.0;
    double answer = 0.0;
    switch (what) {
    case PLAYING: answer = v->playing && !v->paused ? -1.0 : 0.0; break;
    case PAUSED: answer = v->playing && v->paused ? -1.0 : 0.0; break;
    case LENGTH: answer = (double)v->data->count / AUDIO_RATE; break;
    case POSITION: answer = (double)v->position / AUDIO_RATE; break;
    }
    audio_unlock();
    return answer;
}

int32_t rt_sndplaying(int32_t handle) { return (int32_t)query(handle, PLAYING); }
int32_t rt_sndpaused(int32_t handle) { return (int32_t)query(handle, PAUSED); }
double rt_sndlen(int32_t handle) { return query(handle, LENGTH); }
double rt_sndgetpos(int32_t handle) { return query(handle, POSITION); }
