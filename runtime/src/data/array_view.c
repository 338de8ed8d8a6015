/* An array as graphics GET and PUT, BSAVE and BLOAD see it. Every element lives in an 8-byte
 * slot, but programs build images and files element by element for the classic layout, where
 * an INTEGER element is one 16-bit word, a LONG or SINGLE 4 bytes and a DOUBLE or CURRENCY 8.
 * These statements therefore pack the slots they use into those bytes and unpack them again.
 * The compiler describes the element by a view code: its byte width, whether it is a
 * floating-point or an unsigned value, and whether its slot holds 64 bits. */
#include <stdlib.h>
#include <string.h>

#include "data/data.h"
#include "program/program.h"
#include "rt_public.h"

int rt_view_valid(int32_t view) {
    int32_t width = view & RT_VIEW_WIDTH;
    return view > 0 && (width == 1 || width == 2 || width == 4 || width == 8);
}

int64_t rt_view_width(int32_t view) { return view & RT_VIEW_WIDTH; }

static int64_t slot_integer(const unsigned char *slot, int32_t view) {
    if (view & RT_VIEW_SLOT64) {
        int64_t v;
        memcpy(&v, slot, 8);
        return v;
    }
    int32_t v;
    memcpy(&v, slot, 4);
    return v;
}

static void pack_one(const unsigned char *slot, int32_t view, unsigned char *out) {
    int32_t width = view & RT_VIEW_WIDTH;
    if (view & RT_VIEW_FLOAT) {
        memcpy(out, slot, (size_t)width);
        return;
    }
    uint64_t v = (uint64_t)slot_integer(slot, view);
    for (int32_t i = 0; i < width; ++i) out[i] = (unsigned char)(v >> (8 * i));
}

static void unpack_one(const unsigned char *in, int32_t view, unsigned char *slot) {
    int32_t width = view & RT_VIEW_WIDTH;
    if (view & RT_VIEW_FLOAT) {
        memcpy(slot, in, (size_t)width);
        return;
    }
    uint64_t v = 0;
    for (int32_t i = 0; i < width; ++i) v |= (uint64_t)in[i] << (8 * i);
    if (width < 8 && !(view & RT_VIEW_UNSIGNED) && (v >> (8 * width - 1)) & 1) v |= ~0ull << (8 * width);
    int64_t value = (int64_t)v;
    memcpy(slot, &value, 8);
}

void rt_view_pack(const void *slots, int32_t view, int64_t count, unsigned char *out) {
    const unsigned char *from = slots;
    int64_t width = rt_view_width(view);
    for (int64_t i = 0; i < count; ++i) pack_one(from + 8 * i, view, out + width * i);
}

void rt_view_unpack(const unsigned char *in, int32_t view, int64_t count, void *slots) {
    unsigned char *to = slots;
    int64_t width = rt_view_width(view);
    for (int64_t i = 0; i < count; ++i) unpack_one(in + width * i, view, to + 8 * i);
}

/* One buffer for the packed bytes, reused from statement to statement: a program that PUTs its
 * sprites every frame does not allocate each time. NULL (and error 7) when memory runs out. */
unsigned char *rt_view_buffer(int64_t bytes) {
    static unsigned char *buffer;
    static int64_t capacity;
    if (bytes > capacity) {
        unsigned char *grown = bytes <= SIZE_MAX ? realloc(buffer, (size_t)bytes) : NULL;
        if (!grown) {
            rt_raise_error(RT_ERR_OUT_OF_MEMORY);
            return NULL;
        }
        buffer = grown;
        capacity = bytes;
    }
    return buffer;
}
