/* The layout of the runtime's own strings, shared by the files of the strings family only: the
 * string functions read a length and copy text inline, since a loop of MID$ or + makes and
 * drops a temporary at every step and a call per step would cost more than the work.
 *
 * A runtime string is malloc'd with a 16-byte header just before the text: flags, capacity,
 * length and a tag derived from the text's own address, so that a foreign pointer (a constant
 * of the program, whose 32-bit byte count sits right before it, a fixed-length buffer, a
 * caller's C string) is never taken for one. */
#ifndef TSL6_RT_STRING_BLOCK_H
#define TSL6_RT_STRING_BLOCK_H

#include <stdint.h>
#include <string.h>

/* STR_POOLED: the block is one of a size class's and goes back to its free list. STR_BOUND: a
 * FIELD variable's string, which its binding frees when the program lets it go. */
enum { STR_HEAP = 1, STR_STATIC = 2, STR_POOLED = 4, STR_BOUND = 8 };

typedef struct str_header {
    uint32_t flags;
    uint32_t capacity; /* bytes of text room beyond which the string cannot grow in place */
    uint32_t length;
    uint32_t tag;
} str_header;

static inline uint32_t str_tag_for(const char *text) {
    uint32_t low = (uint32_t)(uintptr_t)text;
    /* Bit 31 set: no constant's byte count (always below 2^31) can look like a tag. */
    return ((low * 2654435761u) ^ 0x5B0C1DE5u) | 0x80000000u;
}

static inline str_header *str_header_of(const char *text) { return (str_header *)(void *)(text - sizeof(str_header)); }

/* Only the 4 bytes before the text are read until the tag matches: for a constant of the
 * program they are its byte count, and foreign text may sit at any alignment. */
static inline str_header *str_runtime_header(const char *text) {
    if (text == NULL) return NULL;
    uint32_t tag;
    memcpy(&tag, text - sizeof tag, sizeof tag);
    return tag == str_tag_for(text) ? str_header_of(text) : NULL;
}

/* The header keeps a runtime string's length, which lets its text hold CHR$(0); other strings
 * end at their zero byte. A constant is mostly short: a library call would cost more than
 * counting it here. -1 for foreign text longer than 16 bytes, which the caller takes on a
 * slower path: a call on the common path would cost it saved registers. */
static inline int32_t str_length_quick(const char *s) {
    const str_header *h = str_runtime_header(s);
    if (h != NULL) return (int32_t)h->length;
    if (s == NULL) return 0;
    for (int32_t n = 0; n < 16; ++n)
        if (s[n] == '\0') return n;
    return -1;
}

static inline int32_t str_length(const char *s) {
    int32_t n = str_length_quick(s);
    return n >= 0 ? n : (int32_t)(16 + strlen(s + 16));
}

static inline const char *str_text(const char *s) { return s ? s : ""; }

/* Short texts are copied in a few overlapping word moves: a library call, or a loop whose trip
 * count changes from call to call, costs more than the copy itself. The two never overlap. */
static inline void str_copy(char *to, const char *from, int64_t count) {
    if (count >= 8) {
        if (count > 16) {
            if (count > 32) {
                memcpy(to, from, (size_t)count);
                return;
            }
            uint64_t a, b, c, d;
            memcpy(&a, from, 8);
            memcpy(&b, from + 8, 8);
            memcpy(&c, from + count - 16, 8);
            memcpy(&d, from + count - 8, 8);
            memcpy(to, &a, 8);
            memcpy(to + 8, &b, 8);
            memcpy(to + count - 16, &c, 8);
            memcpy(to + count - 8, &d, 8);
            return;
        }
        uint64_t a, b;
        memcpy(&a, from, 8);
        memcpy(&b, from + count - 8, 8);
        memcpy(to, &a, 8);
        memcpy(to + count - 8, &b, 8);
    } else if (count >= 4) {
        uint32_t a, b;
        memcpy(&a, from, 4);
        memcpy(&b, from + count - 4, 4);
        memcpy(to, &a, 4);
        memcpy(to + count - 4, &b, 4);
    } else if (count > 0) {
        char a = from[0], b = from[count >> 1], c = from[count - 1];
        to[0] = a;
        to[count >> 1] = b;
        to[count - 1] = c;
    }
}

#endif
