/* Reading sound files: WAV through SDL2, OGG Vorbis through stb_vorbis, both converted to the
 * mixer's stereo float frames at AUDIO_RATE. */
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "audio.h"
#include "sound_files.h"

/* Turns a path into a shared, reference-counted block of stereo float frames. The file is read
   whole into memory, its first four bytes choose the decoder, and both decoders pass their samples
   through one conversion step. File bytes and decoded samples are freed before the load returns,
   so only the converted block survives. */
enum { MAX_FILE_BYTES = 512 * 1024 * 1024 };

static unsigned char *read_whole_file(const char *path, long *size) {
    FILE *f = fopen(path, "rb");
    if (!f) return NULL;
    unsigned char *bytes = NULL;
    /* The chain stops at the first failure with bytes still NULL; an empty file fails too, and a
       short read drops the buffer. */
    if (fseek(f, 0, SEEK_END) == 0 && (*size = ftell(f)) > 0 && *size <= MAX_FILE_BYTES && fseek(f, 0, SEEK_SET) == 0 &&
        (bytes = malloc((size_t)*size)) != NULL && fread(bytes, 1, (size_t)*size, f) != (size_t)*size) {
        free(bytes);
        bytes = NULL;
    }
    fclose(f);
    return bytes;
}

/* Any SDL audio format, rate and channel count to the mixer's own. */
static sound_data *convert(const void *samples, uint32_t bytes, SDL_AudioFormat format, int channels, int rate) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, (Uint8)channels, rate, AUDIO_F32SYS, 2, AUDIO_RATE) < 0) return NULL;
    cvt.len = (int)bytes;
    /* SDL converts in place, so the buffer needs room for the largest intermediate stage, len_mult
       times the input. */
    cvt.buf = malloc((size_t)bytes * (size_t)(cvt.len_mult > 0 ? cvt.len_mult : 1));
    if (!cvt.buf) return NULL;
    memcpy(cvt.buf, samples, bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        free(cvt.buf);
        return NULL;
    }
    sound_data *data = malloc(sizeof *data);
    if (!data) {
        free(cvt.buf);
        return NULL;
    }
    /* SDL sets len_cvt only when it converts. A frame is two floats, so 800 bytes make 100 frames. */
    int converted = cvt.needed ? cvt.len_cvt : cvt.len;
    data->frames = (float *)cvt.buf;
    data->count = converted / (int64_t)(2 * sizeof(float));
    data->refs = 1;
    return data;
}

static sound_data *decode_wav(const unsigned char *bytes, long size) {
    SDL_AudioSpec spec;
    Uint8 *samples = NULL;
    Uint32 length = 0;
    /* The 1 makes SDL close the memory stream, even on failure; bytes stays the caller's. */
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes, (int)size), 1, &spec, &samples, &length)) return NULL;
    sound_data *data = convert(samples, length, spec.format, spec.channels, spec.freq);
    SDL_FreeWAV(samples);
    return data;
}

static sound_data *decode_ogg(const unsigned char *bytes, long size) {
    int channels = 0, rate = 0;
    short *samples = NULL;
    int64_t frames = sound_decode_ogg(bytes, (int)size, &channels, &rate, &samples);
    sound_data *data = NULL;
    if (frames >= 0 && channels > 0)
        data = convert(samples, (uint32_t)(frames * channels * (int64_t)sizeof(short)), AUDIO_S16SYS, channels, rate);
    free(samples);
    return data;
}

sound_data *sound_load(const char *path) {
    long size = 0;
    unsigned char *bytes = read_whole_file(path, &size);
    if (!bytes) return NULL;
    sound_data *data = size >= 4 && memcmp(bytes, "OggS", 4) == 0 ? decode_ogg(bytes, size) : decode_wav(bytes, size);
    free(bytes);
    return data;
}

/* Frees the frames only with the last reference. The count is a plain int, so voices sharing it
   change it under the audio lock. */
void sound_data_release(sound_data *data) {
    if (!data || --data->refs > 0) return;
    free(data->frames);
    free(data);
}
