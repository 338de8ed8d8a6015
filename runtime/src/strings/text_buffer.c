/* A growable byte buffer for text that is built piece by piece (USING fields, WRITE items).
 * It doubles its capacity, so building text stays linear. */
#include <stdlib.h>
#include <string.h>

#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

/* Every append passes one capacity check that grows the block first, then copies to the end of the
   text. A zeroed rt_text is a valid empty buffer, and no closing zero is stored, so length alone
   marks the end. */
static void reserve(rt_text *t, int64_t extra) {
    if (t->length + extra <= t->capacity) return;
    /* With capacity 64, length 60 and 100 more bytes, 160 are needed: 64 goes to 128, then 256. */
    int64_t capacity = t->capacity ? t->capacity : 64;
    while (capacity < t->length + extra) capacity *= 2;
    char *grown = realloc(t->bytes, (size_t)capacity);
    if (grown == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return;
    }
    t->bytes = grown;
    t->capacity = capacity;
}

void rt_text_add(rt_text *t, const char *bytes, int64_t count) {
    if (count <= 0) return;
    reserve(t, count);
    /* A failed reserve shows only as too small a capacity; the piece is then dropped whole and
       earlier text stays. */
    if (t->length + count > t->capacity) return;
    memcpy(t->bytes + t->length, bytes, (size_t)count);
    t->length += count;
}

void rt_text_add_char(rt_text *t, char c) {
    if (t->length < t->capacity) {
        t->bytes[t->length++] = c;
        return;
    }
    rt_text_add(t, &c, 1);
}

void rt_text_add_repeat(rt_text *t, char c, int64_t count) {
    if (count <= 0) return;
    reserve(t, count);
    if (t->length + count > t->capacity) return;
    memset(t->bytes + t->length, c, (size_t)count);
    t->length += count;
}

void rt_text_release(rt_text *t) {
    free(t->bytes);
    t->bytes = NULL;
    t->length = t->capacity = 0;
}
