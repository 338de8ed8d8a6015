/* The string model.
 *
 * A string reference is a char* to zero-terminated CP437 text. Strings the runtime makes are
 * malloc'd with a 16-byte header just before the text: flags, length and a tag derived from
 * the text's own address, so that a foreign pointer (a constant of the program, whose 32-bit
 * byte count sits right before it, a fixed-length buffer, a caller's C string) is never taken
 * for one. rt_string_free frees only tagged heap strings. The header also keeps the length,
 * which lets text hold CHR$(0); other strings end at their zero byte. Spare room kept behind
 * a string's text (its capacity, in the header's second word) lets A$ = A$ + B$ grow the
 * string in place, so building a string piece by piece takes linear time. Short strings come
 * from per-size free lists: the temporaries of MID$, LEFT$ and + are made and dropped millions
 * of times, and the C heap under Wine costs far more per pair than a list push and pop. */
#include <stdlib.h>
#include <string.h>

#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

/* STR_POOLED: the block is one of a size class's and goes back to its free list. */
enum { STR_HEAP = 1, STR_STATIC = 2, STR_POOLED = 4 };

typedef struct str_header {
    uint32_t flags;
    uint32_t capacity; /* bytes of text room beyond which the string cannot grow in place */
    uint32_t length;
    uint32_t tag;
} str_header;

static uint32_t tag_for(const char *text) {
    uint32_t low = (uint32_t)(uintptr_t)text;
    /* Bit 31 set: no constant's byte count (always below 2^31) can look like a tag. */
    return ((low * 2654435761u) ^ 0x5B0C1DE5u) | 0x80000000u;
}

static str_header *header_of(const char *text) { return (str_header *)(void *)(text - sizeof(str_header)); }

/* Only the 4 bytes before the text are read until the tag matches: for a constant of the
 * program they are its byte count, and foreign text may sit at any alignment. */
static const str_header *runtime_header(const char *text) {
    if (text == NULL) return NULL;
    uint32_t tag;
    memcpy(&tag, text - sizeof tag, sizeof tag);
    return tag == tag_for(text) ? header_of(text) : NULL;
}

static void mark(str_header *h, uint32_t flags, int64_t length) {
    char *text = (char *)(h + 1);
    h->flags = flags;
    h->capacity = (uint32_t)length;
    h->length = (uint32_t)length;
    h->tag = tag_for(text);
    text[length] = '\0';
}

int32_t rt_str_length(const char *s) {
    if (s == NULL) return 0;
    const str_header *h = runtime_header(s);
    if (h) return (int32_t)h->length;
    /* A constant is mostly short: a library call would cost more than counting it here. */
    for (int32_t n = 0; n < 16; ++n)
        if (s[n] == '\0') return n;
    return (int32_t)(16 + strlen(s + 16));
}

const char *rt_str_text(const char *s) { return s ? s : ""; }

/* Every file name on its way to the host passes here. A zero byte inside would end the C text
 * early and name another file ("x.txt" + CHR$(0) + "evil" is not x.txt); control characters and
 * < > " | can stand in no Windows file name. */
const char *rt_file_name(const char *s) {
    const char *text = rt_str_text(s);
    int32_t length = rt_str_length(s);
    for (int32_t i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c < 32 || c == '<' || c == '>' || c == '"' || c == '|') return NULL;
    }
    return text;
}

/* Size classes of whole blocks (header, text room and the zero byte) and their free lists;
 * each list keeps at most POOL_KEEP blocks so a burst of strings does not hold memory for good.
 * A pooled block keeps its class in the flags' second byte. */
enum { POOL_CLASSES = 4, POOL_SMALLEST = 32, POOL_KEEP = 1024, CLASS_SHIFT = 8 };
static struct {
    str_header *first; /* linked through the header's first bytes */
    int32_t kept;
} g_pool[POOL_CLASSES];

static int pool_class(int64_t count) {
    int64_t block = (int64_t)sizeof(str_header) + count + 1;
    if (block <= POOL_SMALLEST) return 0;
    if (block <= POOL_SMALLEST * 2) return 1;
    if (block <= POOL_SMALLEST * 4) return 2;
    if (block <= POOL_SMALLEST * 8) return 3;
    return -1;
}

static size_t pool_room(int c) { return ((size_t)POOL_SMALLEST << c) - sizeof(str_header) - 1; }

static str_header *pool_take(int c) {
    str_header *h = g_pool[c].first;
    if (h != NULL) {
        memcpy(&g_pool[c].first, h, sizeof h);
        g_pool[c].kept--;
    } else {
        h = malloc(pool_room(c) + sizeof(str_header) + 1);
    }
    return h;
}

/* Frees a runtime string's block, or keeps it for the next string of its size. */
static void release_block(str_header *h) {
    int c = (h->flags & STR_POOLED) ? (int)((h->flags >> CLASS_SHIFT) & 0xFF) : -1;
    h->tag = 0;
    if (c < 0 || g_pool[c].kept >= POOL_KEEP) {
        free(h);
        return;
    }
    memcpy(h, &g_pool[c].first, sizeof h);
    g_pool[c].first = h;
    g_pool[c].kept++;
}

/* Short texts are copied byte by byte: a library call costs more than the copy itself. */
static void copy_text(char *to, const char *from, int64_t count) {
    if (count > 16) {
        memcpy(to, from, (size_t)count);
        return;
    }
    for (int64_t i = 0; i < count; ++i) to[i] = from[i];
}

/* A new string's header, or NULL after the error was raised. */
static str_header *new_string(int64_t count) {
    if (count < 0 || count > INT32_MAX) {
        rt_raise_error(RT_ERR_OUT_OF_STRING_SPACE);
        return NULL;
    }
    int c = pool_class(count);
    str_header *h = c >= 0 ? pool_take(c) : malloc(sizeof(str_header) + (size_t)count + 1);
    if (h == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return NULL;
    }
    mark(h, STR_HEAP, count);
    if (c >= 0) {
        h->flags |= STR_POOLED | ((uint32_t)c << CLASS_SHIFT);
        h->capacity = (uint32_t)pool_room(c);
    }
    return h;
}

static char g_empty_after_error[1];

char *rt_str_alloc(int64_t count) {
    str_header *h = new_string(count);
    return h ? (char *)(h + 1) : g_empty_after_error;
}

/* A FIELD variable's string: its binding keeps it for good, so no release frees it. */
char *rt_str_alloc_kept(int64_t count) {
    char *s = rt_str_alloc(count);
    str_header *h = (str_header *)runtime_header(s);
    if (h != NULL) h->flags = STR_STATIC;
    return s;
}

char *rt_str_from_bytes(const char *bytes, int64_t count) {
    str_header *h = new_string(count);
    if (h == NULL) return g_empty_after_error;
    copy_text((char *)(h + 1), bytes, count);
    return (char *)(h + 1);
}

char *rt_strdup_pub(const char *s) { return rt_str_from_bytes(rt_str_text(s), rt_str_length(s)); }

int rt_str_writable(const char *s) {
    const str_header *h = runtime_header(s);
    return h != NULL && (h->flags & STR_HEAP);
}

int rt_str_constant(const char *s) {
    const str_header *h = runtime_header(s);
    return h != NULL && (h->flags & STR_STATIC);
}

void rt_string_free(char *s) {
    str_header *h = (str_header *)runtime_header(s);
    if (h == NULL || !(h->flags & STR_HEAP)) return;
    release_block(h);
}

/* left's text followed by right's. left must be owned by the caller, who gives it up: the result
 * replaces it. Growth doubles the room, so n appends copy O(n) bytes in all. right may be left
 * itself. */
char *rt_str_append(char *left, const char *right) {
    str_header *h = (str_header *)runtime_header(left);
    if (h == NULL || !(h->flags & STR_HEAP)) return rt_concat(left, right);
    int64_t a = h->length, b = rt_str_length(right);
    if (b == 0) return left;
    int64_t needed = a + b;
    if (needed > INT32_MAX) {
        rt_raise_error(RT_ERR_OUT_OF_STRING_SPACE);
        return left;
    }
    if (needed > h->capacity) {
        int64_t room = needed < INT32_MAX / 2 ? needed * 2 : INT32_MAX;
        int self = right == left;
        h->tag = 0;
        str_header *grown = realloc(h, sizeof(str_header) + (size_t)room + 1);
        if (grown == NULL) {
            h->tag = tag_for(left);
            rt_raise_error(RT_ERR_OUT_OF_MEMORY);
            return left;
        }
        left = (char *)(grown + 1);
        mark(grown, STR_HEAP, a);
        grown->capacity = (uint32_t)room;
        h = grown;
        if (self) right = left;
    }
    copy_text(left + a, rt_str_text(right), b); /* right may be left itself: the two never overlap */
    h->length = (uint32_t)needed;
    left[needed] = '\0';
    return left;
}

/* Results the program never releases (DATE$, TIME$, INKEY$, ENVIRON$ of a name, ...) live in
 * a ring: each stays valid until RING_SIZE later ones were made, far longer than any
 * expression holds them, and memory stays bounded however often they are read. */
char *rt_str_unowned(const char *bytes, int64_t count) { return rt_str_make_unowned(rt_str_from_bytes(bytes, count)); }

char *rt_str_make_unowned(char *s) {
    enum { RING_SIZE = 64 };
    static char *ring[RING_SIZE];
    static int next;
    str_header *h = (str_header *)runtime_header(s);
    if (h == NULL) return s;
    h->flags = STR_STATIC | (h->flags & ~(uint32_t)(STR_HEAP | STR_STATIC));
    if (ring[next] != NULL) release_block(header_of(ring[next]));
    ring[next] = s;
    next = (next + 1) % RING_SIZE;
    return s;
}

char *rt_concat(const char *left, const char *right) {
    int64_t a = rt_str_length(left), b = rt_str_length(right);
    str_header *h = new_string(a + b);
    if (h == NULL) return g_empty_after_error;
    char *s = (char *)(h + 1);
    copy_text(s, rt_str_text(left), a);
    copy_text(s + a, rt_str_text(right), b);
    return s;
}

int32_t rt_len(const char *s) { return rt_str_length(s); }

int32_t rt_strcmp(const char *a, const char *b) {
    int32_t la = rt_str_length(a), lb = rt_str_length(b);
    int32_t shorter = la < lb ? la : lb;
    int c = shorter > 0 ? memcmp(rt_str_text(a), rt_str_text(b), (size_t)shorter) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

static unsigned char fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? (unsigned char)(c - 32) : c; }

int32_t rt_stricmp(const char *a, const char *b) {
    int32_t la = rt_str_length(a), lb = rt_str_length(b);
    const unsigned char *pa = (const unsigned char *)rt_str_text(a);
    const unsigned char *pb = (const unsigned char *)rt_str_text(b);
    for (int32_t i = 0; i < la && i < lb; ++i) {
        unsigned char ca = fold(pa[i]), cb = fold(pb[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

/* Texts of different lengths are never equal, whatever their bytes. */
static int same_text(const char *a, const char *b) {
    int32_t la = rt_str_length(a), lb = rt_str_length(b);
    if (la != lb) return 0;
    const char *pa = rt_str_text(a), *pb = rt_str_text(b);
    if (la > 16) return memcmp(pa, pb, (size_t)la) == 0;
    for (int32_t i = 0; i < la; ++i)
        if (pa[i] != pb[i]) return 0;
    return 1;
}

int32_t rt_str_eq(const char *a, const char *b) { return same_text(a, b); }
int32_t rt_str_ne(const char *a, const char *b) { return !same_text(a, b); }
int32_t rt_str_lt(const char *a, const char *b) { return rt_strcmp(a, b) < 0; }
int32_t rt_str_gt(const char *a, const char *b) { return rt_strcmp(a, b) > 0; }
int32_t rt_str_le(const char *a, const char *b) { return rt_strcmp(a, b) <= 0; }
int32_t rt_str_ge(const char *a, const char *b) { return rt_strcmp(a, b) >= 0; }

char *rt_space(int32_t count) {
    if (count < 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        count = 0;
    }
    char *s = rt_str_alloc(count);
    memset(s, ' ', (size_t)rt_str_length(s));
    return s;
}

/* CHR$ results are never released by the program, so each code has one shared string. */
char *rt_chr(int32_t code) {
    static struct {
        str_header header;
        char text[16];
    } table[256];
    static char empty_after_error[1];
    if (code < 0 || code > 255) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return empty_after_error;
    }
    if (table[code].header.tag == 0) {
        table[code].text[0] = (char)code;
        mark(&table[code].header, STR_STATIC, 1);
    }
    return table[code].text;
}

/* An extended key as INKEY$ gives it, CHR$(0) + CHR$(scan); shared like CHR$'s strings. */
char *rt_chr0(int32_t scan) {
    static struct {
        str_header header;
        char text[16];
    } table[256];
    uint8_t code = (uint8_t)scan;
    if (table[code].header.tag == 0) {
        table[code].text[0] = '\0';
        table[code].text[1] = (char)code;
        mark(&table[code].header, STR_STATIC, 2);
    }
    return table[code].text;
}

/* The buffer holds length bytes and a zero byte after them (length + 1 were allocated); the
 * value is cut or padded with blanks, as LSET does. */
void rt_str_fixed_assign(char *buffer, int32_t length, const char *value) {
    if (buffer == NULL || length < 0) return;
    int32_t n = rt_str_length(value);
    if (n > length) n = length;
    memmove(buffer, rt_str_text(value), (size_t)n); /* the value may be this buffer */
    memset(buffer + n, ' ', (size_t)(length - n));
    buffer[length] = '\0';
}

/* RSET into a STRING * n buffer: the value's right end at the buffer's, blanks before it; a
 * value that is too long loses its right end, as LSET's does. */
void rt_str_fixed_rset(char *buffer, int32_t length, const char *value) {
    if (buffer == NULL || length < 0) return;
    int32_t n = rt_str_length(value);
    if (n > length) n = length;
    memmove(buffer + length - n, rt_str_text(value), (size_t)n); /* the value may be this buffer */
    memset(buffer, ' ', (size_t)(length - n));
    buffer[length] = '\0';
}

char *rt_str_fixed_pad(const char *value, int32_t length) {
    if (length < 0) length = 0;
    char *s = rt_str_alloc(length);
    rt_str_fixed_assign(s, rt_str_length(s), value);
    return s;
}

/* The buffer itself is the string: it ends in the zero byte rt_str_fixed_assign keeps after
 * it, and rt_string_free leaves it alone. A buffer holding CHR$(0) reads as a copy instead,
 * which is never released (the program does not release this result). */
char *rt_fixed_to_str(char *buffer, int32_t length) {
    static char empty[1];
    if (buffer == NULL || length <= 0) return empty;
    if (memchr(buffer, 0, (size_t)length) == NULL && buffer[length] == '\0') return buffer;
    return rt_str_from_bytes(buffer, length);
}

/* A program constant ends at its zero byte for every other routine, so one holding CHR$(0)
 * becomes a runtime string with its whole length first. */
char *rt_str_literal(const char *text, int32_t length) { return rt_str_from_bytes(text, length < 0 ? 0 : length); }
