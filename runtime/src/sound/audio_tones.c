/* The tone queue behind SOUND, BEEP and PLAY: square waves like the PC speaker's, and rests.
 *
 * In foreground music (MF, the default) SOUND waits until the sounds before it have ended and
 * PLAY until its own notes have; in background music (MB) both only queue, waiting only while
 * the queue is full. */
#include <math.h>

#include "audio.h"
#include "program/program.h"
#include "rt_public.h"

enum { TONE_QUEUE = 4096, BEEP_HZ = 800, SOUND_MIN_HZ = 37, SOUND_MAX_HZ = 32767, SOUND_MAX_TICKS = 65535 };

/* Above this a tone is inaudible; it is played as silence rather than folded into noise. */
static const double kHighestAudible = 20000.0;
static const double kAmplitude = 0.25;
static const double kTicksPerSecond = 18.2;
static const double kBeepSeconds = 0.25;

typedef struct tone {
    double frequency;
    int64_t frames;
} tone;

static struct {
    tone queue[TONE_QUEUE];
    int head, count;
    int64_t head_done;  /* frames of the head tone already played */
    double phase;       /* 0 to 1 through the current wave */
    double frame_carry; /* the fraction of a frame that rounding left over */
    int background;
} g_tones;

void audio_set_background(int background) { g_tones.background = background; }
int audio_background(void) { return g_tones.background; }

static void synthesize(float *mix, int frames, double frequency) {
    if (frequency <= 0.0 || frequency > kHighestAudible) return;
    const double step = frequency / AUDIO_RATE;
    for (int i = 0; i < frames; ++i) {
        float value = (float)(g_tones.phase < 0.5 ? kAmplitude : -kAmplitude);
        mix[2 * i] += value;
        mix[2 * i + 1] += value;
        g_tones.phase += step;
        g_tones.phase -= floor(g_tones.phase);
    }
}

int audio_tones_mix(float *mix, int frames) {
    int produced = 0;
    while (produced < frames && g_tones.count > 0) {
        tone *t = &g_tones.queue[g_tones.head];
        int64_t left = t->frames - g_tones.head_done;
        int n = left < frames - produced ? (int)left : frames - produced;
        synthesize(mix + 2 * produced, n, t->frequency);
        produced += n;
        g_tones.head_done += n;
        if (g_tones.head_done >= t->frames) {
            g_tones.head = (g_tones.head + 1) % TONE_QUEUE;
            g_tones.count--;
            g_tones.head_done = 0;
            g_tones.phase = 0.0;
        }
    }
    return produced;
}

void audio_tone_queue(double frequency, double seconds) {
    audio_start();
    double exact = seconds * AUDIO_RATE + g_tones.frame_carry;
    int64_t frames = (int64_t)floor(exact + 0.5);
    g_tones.frame_carry = exact - (double)frames;
    if (frames <= 0) return;
    for (;;) {
        audio_lock();
        if (g_tones.count < TONE_QUEUE) break;
        audio_unlock();
        audio_idle();
    }
    g_tones.queue[(g_tones.head + g_tones.count) % TONE_QUEUE] = (tone){frequency, frames};
    g_tones.count++;
    audio_unlock();
}

static int tones_pending(void) {
    audio_lock();
    int pending = g_tones.count;
    audio_unlock();
    return pending;
}

void audio_tones_wait(void) {
    audio_start();
    while (tones_pending()) audio_idle();
}

void audio_tones_clear(void) {
    audio_start();
    audio_lock();
    g_tones.count = 0;
    g_tones.head_done = 0;
    g_tones.frame_carry = 0.0;
    audio_unlock();
}

int audio_queued(void) {
    audio_lock();
    int queued = g_tones.count > 0;
    audio_unlock();
    return queued || rt_sndrawlen(0) > 0.0;
}

void audio_play_note(double frequency, double sound_seconds, double rest_seconds) {
    audio_tone_queue(frequency, sound_seconds);
    audio_tone_queue(0.0, rest_seconds);
}

/* The duration is in clock ticks; 0 ends the sound that is playing. */
void rt_sound(int32_t frequency, double ticks) {
    if (frequency < SOUND_MIN_HZ || frequency > SOUND_MAX_HZ || ticks < 0.0 || ticks > SOUND_MAX_TICKS) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    if (ticks == 0.0) {
        audio_tones_clear();
        return;
    }
    if (!g_tones.background) audio_tones_wait();
    audio_tone_queue(frequency, ticks / kTicksPerSecond);
}

void rt_beep(void) {
    if (!g_tones.background) audio_tones_wait();
    audio_tone_queue(BEEP_HZ, kBeepSeconds);
    if (!g_tones.background) audio_tones_wait();
}
