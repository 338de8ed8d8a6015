/* Sound files decoded into the mixer's format (sound_load.c, sound_ogg.c). */
#ifndef TSL6_SOUND_FILES_H
#define TSL6_SOUND_FILES_H

#include <stdint.h>

/* Stereo float frames at AUDIO_RATE, shared by every voice that plays them. */
typedef struct sound_data {
    float *frames;
    int64_t count;
    int refs;
} sound_data;

/* The file's sound with one reference, or NULL when it cannot be read or decoded. */
sound_data *sound_load(const char *path);
void sound_data_release(sound_data *data);
/* Interleaved 16-bit samples that the caller frees with free(); the frame count, or -1. */
int64_t sound_decode_ogg(const unsigned char *bytes, int size, int *channels, int *rate, short **samples);

#endif
