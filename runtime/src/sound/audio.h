/* The program's audio: one mixer that every sound source feeds, and where its output goes.
 *
 * Sources (the tone queue of SOUND, BEEP and PLAY, the raw samples of _SNDRAW, the voices of
 * the sound files) add stereo float frames at AUDIO_RATE into the mixer's buffer under the
 * audio lock. The output is the SDL2 audio device; with TSL6_AUDIO_DUMP set, or when no device
 * opens, a clock thread pulls the mixer in real time instead, writing what it pulls to the dump
 * file (or nowhere), so that a program sounds, waits and reports playing sounds alike on every
 * machine. The dump holds only frames some source produced: gaps while nothing sounds are not
 * written. */
#ifndef TSL6_AUDIO_H
#define TSL6_AUDIO_H

#include <stdint.h>

enum { AUDIO_RATE = 44100 };

/* Opens the output on first use; every source calls it before it queues anything. */
void audio_start(void);
void audio_lock(void);
void audio_unlock(void);
/* Queued tones and raw samples play to their end, then the output closes (audio.c). */
void rt_audio_shutdown(void);
/* Waits a few milliseconds while keeping the program window alive. */
void audio_idle(void);

/* The mixer's sources: each adds `frames` stereo frames (left, right interleaved) into `mix`
 * and answers how many of them it produced (0 when it has nothing to play). Called with the
 * audio lock held. */
int audio_tones_mix(float *mix, int frames);
int audio_raw_mix(float *mix, int frames);
int sound_voices_mix(float *mix, int frames);

/* The tone queue (audio_tones.c): a square wave of `frequency` Hz (0 or inaudible: silence)
 * for `seconds`. Waits while the queue is full. */
void audio_tone_queue(double frequency, double seconds);
/* MB (background) or MF (foreground) for SOUND and PLAY. */
void audio_set_background(int background);
int audio_background(void);
/* Waits until every queued tone has sounded. */
void audio_tones_wait(void);
void audio_tones_clear(void);
/* Whether tones or raw samples are still queued (the end of the program waits for them). */
int audio_queued(void);

/* PLAY's parser (play_macro.c) hands each note to this: a tone for `sound_seconds`, then
 * silence for `rest_seconds`. */
void audio_play_note(double frequency, double sound_seconds, double rest_seconds);

#endif
