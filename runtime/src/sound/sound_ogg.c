/* OGG Vorbis through stb_vorbis (Debian's libstb-dev), kept in a file of its own because the
 * decoder is compiled here whole. */
#include <stdlib.h>

#include "sound_files.h"

#ifdef TSL6_HAVE_STB_VORBIS
#include <stb_vorbis.h>

int64_t sound_decode_ogg(const unsigned char *bytes, int size, int *channels, int *rate, short **samples) {
    int frames = stb_vorbis_decode_memory(bytes, size, channels, rate, samples);
    return frames < 0 ? -1 : frames;
}
#else
int64_t sound_decode_ogg(const unsigned char *bytes, int size, int *channels, int *rate, short **samples) {
    (void)bytes;
    (void)size;
    (void)channels;
    (void)rate;
    *samples = NULL;
    return -1;
}
#endif
