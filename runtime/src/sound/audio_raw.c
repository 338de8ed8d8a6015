/* _SNDRAW: samples a program computes itself, played in the order given at AUDIO_RATE. */
#include <stdlib.h>
#include <string.h>

#include "audio.h"
#include "program/program.h"
#include "rt_public.h"

static struct {
    float *frames; /* left, right interleaved */
    int64_t start, end, capacity;
} g_raw;

static float clamp_sample(double x) { return (float)(x < -1.0 ? -1.0 : x > 1.0 ? 1.0 : x); }

/* Played frames are dropped from the front before the buffer grows. */
static int make_room(void) {
    if (g_raw.start > 0) {
        memmove(g_raw.frames, g_raw.frames + 2 * g_raw.start, sizeof(float) * 2 * (size_t)(g_raw.end - g_raw.start));
        g_raw.end -= g_raw.start;
        g_raw.start = 0;
    }
    if (g_raw.end < g_raw.capacity) return 1;
    int64_t capacity = g_raw.capacity ? g_raw.capacity * 2 : AUDIO_RATE;
    float *grown = realloc(g_raw.frames, sizeof(float) * 2 * (size_t)capacity);
    if (!grown) return 0;
    g_raw.frames = grown;
    g_raw.capacity = capacity;
    return 1;
}

/* Without a right sample the left one sounds on both sides. The pipe number has no meaning
 * here: every raw sample goes to the one queue. */
void rt_sndraw(double left, double right, int32_t has_right, int32_t pipe) {
    (void)pipe;
    audio_start();
    audio_lock();
    int ok = g_raw.end < g_raw.capacity || make_room();
    if (ok) {
        g_raw.frames[2 * g_raw.end] = clamp_sample(left);
        g_raw.frames[2 * g_raw.end + 1] = clamp_sample(has_right ? right : left);
        g_raw.end++;
    }
    audio_unlock();
    if (!ok) rt_raise_error(RT_ERR_OUT_OF_MEMORY);
}

int audio_raw_mix(float *mix, int frames) {
    int64_t left = g_raw.end - g_raw.start;
    int n = left < frames ? (int)left : frames;
    const float *from = g_raw.frames + 2 * g_raw.start;
    for (int i = 0; i < 2 * n; ++i) mix[i] += from[i];
    g_raw.start += n;
    return n;
}

/* Seconds of raw samples queued and not yet played. */
double rt_sndrawlen(int32_t pipe) {
    (void)pipe;
    audio_start();
    audio_lock();
    double seconds = (double)(g_raw.end - g_raw.start) / AUDIO_RATE;
    audio_unlock();
    return seconds;
}

int32_t rt_sndrate(void) { return AUDIO_RATE; }
