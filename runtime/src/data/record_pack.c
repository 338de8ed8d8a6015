/* A record handed to a C routine as a struct: the compiler lays the struct out and moves each
 * field in and out of a buffer through these routines, which write and read the C widths. */
#include <stdlib.h>
#include <string.h>

#include "data/data.h"
#include "rt_public.h"
#include "strings/strings.h"

int64_t rt_cstruct_alloc(int64_t bytes) {
    void *buffer = calloc(1, bytes > 0 ? (size_t)bytes : 1);
    if (!buffer) rt_raise_error(7);
    else COUNT_BLOCKS(1);
    return (int64_t)(intptr_t)buffer;
}

void rt_cstruct_free(int64_t buffer) {
    if (buffer != 0) COUNT_BLOCKS(-1);
    free((void *)(intptr_t)buffer);
}

static unsigned char *at(int64_t buffer, int64_t offset) { return (unsigned char *)(intptr_t)buffer + offset; }

void rt_cstruct_put_int(int64_t buffer, int64_t offset, int64_t width, int64_t value) {
    uint64_t bits = (uint64_t)value;
    for (int64_t i = 0; i < width; ++i) at(buffer, offset)[i] = (unsigned char)(bits >> (8 * i));
}

int64_t rt_cstruct_get_int(int64_t buffer, int64_t offset, int64_t width, int64_t is_unsigned) {
    uint64_t bits = 0;
    for (int64_t i = 0; i < width; ++i) bits |= (uint64_t)at(buffer, offset)[i] << (8 * i);
    if (!is_unsigned && width > 0 && width < 8 && (bits >> (8 * width - 1)) & 1) bits |= ~0ULL << (8 * width);
    return (int64_t)bits;
}

void rt_cstruct_put_real(int64_t buffer, int64_t offset, int64_t width, double value) {
    if (width == 4) {
        float f = (float)value;
        memcpy(at(buffer, offset), &f, sizeof f);
    } else {
        memcpy(at(buffer, offset), &value, sizeof value);
    }
}

double rt_cstruct_get_real(int64_t buffer, int64_t offset, int64_t width) {
    if (width == 4) {
        float f;
        memcpy(&f, at(buffer, offset), sizeof f);
        return f;
    }
    double d;
    memcpy(&d, at(buffer, offset), sizeof d);
    return d;
}

/* STRING * n: n bytes, padded with spaces. */
void rt_cstruct_put_text(int64_t buffer, int64_t offset, int64_t length, const char *text) {
    int64_t have = text ? rt_str_length(text) : 0;
    if (have > length) have = length;
    if (have > 0) memcpy(at(buffer, offset), rt_str_text(text), (size_t)have);
    memset(at(buffer, offset) + have, ' ', (size_t)(length - have));
}

char *rt_cstruct_get_text(int64_t buffer, int64_t offset, int64_t length) {
    return rt_str_from_bytes((const char *)at(buffer, offset), length);
}
