/* The string model (the block layout is in string_block.h).
 *
 * rt_string_free frees only tagged heap strings. Spare room kept behind a string's text (its
 * capacity, in the header's second word) lets A$ = A$ + B$ grow the string in place, so
 * building a string piece by piece takes linear time. Short strings come from per-size free
 * lists: the temporaries of MID$, LEFT$ and + are made and dropped millions of times, and the
 * C heap under Wine costs far more per pair than a list push and pop. */
#include <stdlib.h>
#include <string.h>

#include "program/program.h"
#include "rt_public.h"
#include "strings/string_block.h"
#include "strings/strings.h"

static void mark(str_header *h, uint32_t flags, int64_t length) {
    char *text = (char *)(h + 1);
    h->flags = flags;
    h->capacity = (uint32_t)length;
    h->length = (uint32_t)length;
    h->tag = str_tag_for(text);
    text[length] = '\0';
}

int32_t rt_str_length(const char *s) { return str_length(s); }

const char *rt_str_text(const char *s) { return str_text(s); }

/* Every file name on its way to the host passes here. A zero byte inside would end the C text
 * early and name another file ("x.txt" + CHR$(0) + "evil" is not x.txt); control characters and
 * < > " | can stand in no Windows file name. */
const char *rt_file_name(const char *s) {
    const char *text = str_text(s);
    int32_t length = str_length(s);
    for (int32_t i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c < 32 || c == '<' || c == '>' || c == '"' || c == '|') return NULL;
    }
    return text;
}

/* Size classes of whole blocks (header, text room and the zero byte) and their free blocks;
 * each class keeps at most POOL_KEEP blocks so a burst of strings does not hold memory for good.
 * A pooled block keeps its class in the flags' second byte. */
enum { POOL_CLASSES = 4, POOL_SMALLEST = 32, POOL_KEEP = 1024, CLASS_SHIFT = 8 };
enum { POOL_LONGEST = (POOL_SMALLEST << (POOL_CLASSES - 1)) - (int)sizeof(str_header) - 1 };
static struct {
    str_header *first; /* linked through the header's first bytes */
    int32_t kept;
    uint64_t head; /* the first two words of a new header: flags, then capacity */
} g_pool[POOL_CLASSES];

/* The class of a text of count bytes (at most POOL_LONGEST): blocks of 32 << class bytes. */
static int pool_class(int64_t count) {
    int top = 63 - __builtin_clzll((uint64_t)count + sizeof(str_header)); /* 4 for blocks up to 32 */
    return top - 4;
}

static uint32_t pool_room(int c) { return ((uint32_t)POOL_SMALLEST << c) - (uint32_t)sizeof(str_header) - 1; }

#ifdef RT_COUNT_LIVE
/* The test build counts the strings made and not yet let go (a block kept in a free list, or a
 * result kept in the ring below, counts as let go), so that a test can show a loop's strings
 * do not pile up. */
static int64_t g_live_strings;
#define LIVE(n) (g_live_strings += (n))
int64_t rt_live_strings(void) { return g_live_strings; }
#else
#define LIVE(n) ((void)0)
#endif

#ifdef RT_POISON_FREED
/* The test build never frees a string: it fills the text with 0xFE and keeps the block, so that
 * any later read of it shows in the output instead of another string's text. */
static void poison_block(str_header *h) {
    uint32_t room = h->capacity > h->length ? h->capacity : h->length;
    char *text = (char *)(h + 1);
    h->tag = 0;
    h->flags = 0;
    memset(text, 0xFE, room);
    text[room] = '\0';
}
#endif

/* Frees a runtime string's block, or keeps it for the next string of its size. */
static inline void release_block(str_header *h) {
    LIVE(-1);
#ifdef RT_POISON_FREED
    poison_block(h);
    return;
#endif
    uint32_t flags = h->flags;
    h->tag = 0;
    int c = (int)((flags >> CLASS_SHIFT) & (POOL_CLASSES - 1));
    if (!(flags & STR_POOLED) || g_pool[c].kept >= POOL_KEEP) {
        free(h);
        return;
    }
    memcpy(h, &g_pool[c].first, sizeof h);
    g_pool[c].first = h;
    g_pool[c].kept++;
}

/* Writes a pooled block's header and the zero byte after its text. */
static inline char *stamp(str_header *h, int c, int64_t count) {
    char *text = (char *)(h + 1);
    uint64_t tail = (uint32_t)count | (uint64_t)str_tag_for(text) << 32; /* length, then tag */
    uint64_t head = g_pool[c].head;
    /* Two stores, never merged into one 16-byte store: the length and tag are read back soon
     * after as 4-byte loads, which a 16-byte store cannot hand on without a stall. */
    __asm__("" : "+r"(head), "+r"(tail));
    memcpy(h, &head, 8);
    memcpy((char *)h + 8, &tail, 8);
    text[count] = '\0';
    return text;
}

/* A new string of count bytes from its class's free list, or NULL when the text is too long for
 * the pool or the list is empty. It makes no call, so the routines that start with it need no
 * saved registers on their common path. */
static inline char *pool_take(int64_t count) {
    if ((uint64_t)count > POOL_LONGEST) return NULL;
    int c = pool_class(count);
    str_header *h = g_pool[c].first;
    if (h == NULL) return NULL;
    memcpy(&g_pool[c].first, h, sizeof h);
    g_pool[c].kept--;
    LIVE(1);
    return stamp(h, c, count);
}

/* Any new string of count bytes, its text left to the caller; NULL after the error was raised. */
static __attribute__((noinline)) char *new_string(int64_t count) {
    char *text = pool_take(count);
    if (text != NULL) return text;
    if (count < 0 || count > INT32_MAX) {
        rt_raise_error(RT_ERR_OUT_OF_STRING_SPACE);
        return NULL;
    }
    int c = count <= POOL_LONGEST ? pool_class(count) : -1;
    str_header *h = malloc(c >= 0 ? (size_t)POOL_SMALLEST << c : sizeof(str_header) + (size_t)count + 1);
    if (h == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return NULL;
    }
    LIVE(1);
    if (c < 0) {
        mark(h, STR_HEAP, count);
        return (char *)(h + 1);
    }
    if (g_pool[c].head == 0) {
        uint32_t flags = STR_HEAP | STR_POOLED | ((uint32_t)c << CLASS_SHIFT);
        g_pool[c].head = flags | (uint64_t)pool_room(c) << 32;
    }
    return stamp(h, c, count);
}

static char g_empty_after_error[1];

char *rt_str_alloc(int64_t count) {
    char *text = new_string(count);
    return text ? text : g_empty_after_error;
}

/* A FIELD variable's string belongs to its binding: when the program lets it go (an assignment,
 * the end of a procedure, an array's release) the binding ends and frees it. */
static void (*g_unbind)(char *text);

char *rt_str_alloc_bound(int64_t count, void (*unbind)(char *text)) {
    char *s = rt_str_alloc(count);
    str_header *h = (str_header *)str_runtime_header(s);
    if (h == NULL) return s;
    h->flags = STR_STATIC | STR_BOUND;
    g_unbind = unbind;
    return s;
}

void rt_str_free_bound(char *s) {
    str_header *h = (str_header *)str_runtime_header(s);
    if (h != NULL && (h->flags & STR_BOUND)) release_block(h);
}

char *rt_str_fixed_buffer(int64_t length) {
    str_header *h = length >= 0 && length < INT32_MAX ? calloc(1, sizeof *h + (size_t)length + 2) : NULL;
    if (h == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return NULL;
    }
    mark(h, 0, length);
    return (char *)(h + 1);
}

void rt_str_fixed_buffer_free(char *buffer) {
    if (buffer != NULL) free(str_header_of(buffer));
}

static __attribute__((noinline)) char *from_bytes_slowly(const char *bytes, int64_t count) {
    char *text = new_string(count);
    if (text == NULL) return g_empty_after_error;
    return memcpy(text, bytes, (size_t)count);
}

char *rt_str_from_bytes(const char *bytes, int64_t count) {
    char *text = pool_take(count);
    if (text == NULL) return from_bytes_slowly(bytes, count);
    if (count > 32) return memcpy(text, bytes, (size_t)count);
    str_copy(text, bytes, count);
    return text;
}

void rt_str_replace(char **slot, char *text) {
    char *old = *slot;
    *slot = text;
    rt_string_free(old);
}

char *rt_strdup_pub(const char *s) { return rt_str_from_bytes(str_text(s), str_length(s)); }

int rt_str_writable(const char *s) {
    const str_header *h = str_runtime_header(s);
    return h != NULL && (h->flags & STR_HEAP);
}

int rt_str_constant(const char *s) {
    const str_header *h = str_runtime_header(s);
    return h != NULL && (h->flags & STR_STATIC);
}

void rt_string_free(char *s) {
    str_header *h = str_runtime_header(s);
    if (h == NULL) return;
    if (h->flags & STR_HEAP) release_block(h);
    else if ((h->flags & STR_BOUND) && g_unbind != NULL) g_unbind(s);
}

/* left's text followed by right's. left must be owned by the caller, who gives it up: the result
 * replaces it. Growth doubles the room, so n appends copy O(n) bytes in all. right may be left
 * itself. */
char *rt_str_append(char *left, const char *right) {
    str_header *h = (str_header *)str_runtime_header(left);
    if (h == NULL || !(h->flags & STR_HEAP)) {
        char *joined = rt_concat(left, right);
        if (h != NULL && (h->flags & STR_BOUND)) rt_string_free(left); /* the variable lets it go */
        return joined;
    }
    int64_t a = h->length, b = str_length(right);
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
#ifdef RT_POISON_FREED
        str_header *grown = malloc(sizeof(str_header) + (size_t)room + 1);
        if (grown != NULL) {
            memcpy(grown, h, sizeof(str_header) + (size_t)a);
            poison_block(h);
        }
#else
        str_header *grown = realloc(h, sizeof(str_header) + (size_t)room + 1);
#endif
        if (grown == NULL) {
            h->tag = str_tag_for(left);
            rt_raise_error(RT_ERR_OUT_OF_MEMORY);
            return left;
        }
        left = (char *)(grown + 1);
        mark(grown, STR_HEAP, a);
        grown->capacity = (uint32_t)room;
        h = grown;
        if (self) right = left;
    }
    str_copy(left + a, str_text(right), b); /* right may be left itself: the two never overlap */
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
    str_header *h = (str_header *)str_runtime_header(s);
    if (h == NULL || !(h->flags & STR_HEAP)) return s; /* a shared or bound string stays where it is */
    h->flags = STR_STATIC | (h->flags & ~(uint32_t)(STR_HEAP | STR_STATIC));
    LIVE(-1);
    if (ring[next] != NULL) {
        LIVE(1);
        release_block(str_header_of(ring[next]));
    }
    ring[next] = s;
    next = (next + 1) % RING_SIZE;
    return s;
}

static __attribute__((noinline)) char *concat_slowly(const char *left, const char *right) {
    int64_t a = str_length(left), b = str_length(right);
    char *s = new_string(a + b);
    if (s == NULL) return g_empty_after_error;
    memcpy(s, str_text(left), (size_t)a);
    memcpy(s + a, str_text(right), (size_t)b);
    return s;
}

char *rt_concat(const char *left, const char *right) {
    int32_t a = str_length_quick(left), b = str_length_quick(right);
    if ((uint32_t)a > 32 || (uint32_t)b > 32) return concat_slowly(left, right);
    char *s = pool_take(a + b);
    if (s == NULL) return concat_slowly(left, right);
    str_copy(s, str_text(left), a);
    str_copy(s + a, str_text(right), b);
    return s;
}

int32_t rt_len(const char *s) { return str_length(s); }

int32_t rt_strcmp(const char *a, const char *b) {
    int32_t la = str_length(a), lb = str_length(b);
    int32_t shorter = la < lb ? la : lb;
    int c = shorter > 0 ? memcmp(str_text(a), str_text(b), (size_t)shorter) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

static unsigned char fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? (unsigned char)(c - 32) : c; }

int32_t rt_stricmp(const char *a, const char *b) {
    int32_t la = str_length(a), lb = str_length(b);
    const unsigned char *pa = (const unsigned char *)str_text(a);
    const unsigned char *pb = (const unsigned char *)str_text(b);
    for (int32_t i = 0; i < la && i < lb; ++i) {
        unsigned char ca = fold(pa[i]), cb = fold(pb[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

/* n bytes at a and at b the same; short texts are compared in overlapping words, as str_copy
 * copies them. */
static int same_bytes(const char *a, const char *b, int64_t n) {
    if (n >= 8) {
        if (n > 16) return memcmp(a, b, (size_t)n) == 0;
        uint64_t a0, a1, b0, b1;
        memcpy(&a0, a, 8);
        memcpy(&a1, a + n - 8, 8);
        memcpy(&b0, b, 8);
        memcpy(&b1, b + n - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (n >= 4) {
        uint32_t a0, a1, b0, b1;
        memcpy(&a0, a, 4);
        memcpy(&a1, a + n - 4, 4);
        memcpy(&b0, b, 4);
        memcpy(&b1, b + n - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (n == 0) return 1;
    return ((a[0] ^ b[0]) | (a[n >> 1] ^ b[n >> 1]) | (a[n - 1] ^ b[n - 1])) == 0;
}

/* A runtime string's n bytes against text that ends at its zero byte (a constant, mostly): read
 * together, so the text is never counted first and never read past its end. */
static int same_as_foreign(const char *text, int64_t n, const char *foreign) {
    if (foreign == NULL) return n == 0;
    for (int64_t i = 0; i < n; ++i)
        if (foreign[i] != text[i] || foreign[i] == '\0') return 0;
    return foreign[n] == '\0';
}

/* Texts of different lengths are never equal, whatever their bytes. */
static int same_text(const char *a, const char *b) {
    const str_header *ha = str_runtime_header(a), *hb = str_runtime_header(b);
    if (ha != NULL && hb != NULL) return ha->length == hb->length && same_bytes(a, b, ha->length);
    if (ha != NULL) return same_as_foreign(a, ha->length, b);
    if (hb != NULL) return same_as_foreign(b, hb->length, a);
    return strcmp(str_text(a), str_text(b)) == 0;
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
    memset(s, ' ', (size_t)str_length(s));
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
    int32_t n = str_length(value);
    if (n > length) n = length;
    memmove(buffer, str_text(value), (size_t)n); /* the value may be this buffer */
    memset(buffer + n, ' ', (size_t)(length - n));
    buffer[length] = '\0';
}

/* RSET into a STRING * n buffer: the value's right end at the buffer's, blanks before it; a
 * value that is too long loses its right end, as LSET's does. */
void rt_str_fixed_rset(char *buffer, int32_t length, const char *value) {
    if (buffer == NULL || length < 0) return;
    int32_t n = str_length(value);
    if (n > length) n = length;
    memmove(buffer + length - n, str_text(value), (size_t)n); /* the value may be this buffer */
    memset(buffer, ' ', (size_t)(length - n));
    buffer[length] = '\0';
}

char *rt_str_fixed_pad(const char *value, int32_t length) {
    if (length < 0) length = 0;
    char *s = rt_str_alloc(length);
    rt_str_fixed_assign(s, str_length(s), value);
    return s;
}

/* The buffer itself is the string: its header gives its length, and rt_string_free leaves it
 * alone. A buffer of another making ends in the zero byte rt_str_fixed_assign keeps after it,
 * and one holding CHR$(0) reads as a copy instead, which the program does not release either: it
 * goes into the ring of unowned results. */
char *rt_fixed_to_str(char *buffer, int32_t length) {
    static char empty[1];
    if (buffer == NULL || length <= 0) return empty;
    const str_header *h = str_runtime_header(buffer);
    if (h != NULL && h->length == (uint32_t)length) return buffer;
    if (memchr(buffer, 0, (size_t)length) == NULL && buffer[length] == '\0') return buffer;
    return rt_str_unowned(buffer, length);
}

/* A STRING * n variable's text for a procedure that takes a STRING: all n bytes, a zero byte
 * among them as much as any other. */
char *rt_fixed_copy(const char *buffer, int32_t length) {
    return rt_str_from_bytes(buffer != NULL ? buffer : "", buffer != NULL && length > 0 ? length : 0);
}

/* After the call of a procedure that took a STRING * n variable, field (holder: the slot of its
 * buffer) or element (holder: the element's slot) as a string of its own: the procedure's text
 * goes back, cut or padded to n, only when it differs from the text the procedure was given, so
 * that a change another name made meanwhile stays. Both strings are let go. */
void rt_fixed_arg_back(int64_t *holder, char *copy, char *was, int32_t length, int32_t element) {
    const int32_t n = str_length(copy);
    const int changed = n != str_length(was) || memcmp(str_text(copy), str_text(was), (size_t)n) != 0;
    if (changed && holder != NULL && length > 0) {
        if (element) {
            char *old = (char *)(intptr_t)*holder;
            *holder = (int64_t)(intptr_t)rt_str_fixed_pad(copy, length);
            rt_string_free(old);
        } else if (*holder != 0) {
            rt_str_fixed_assign((char *)(intptr_t)*holder, length, copy);
        }
    }
    rt_string_free(copy);
    rt_string_free(was);
}

/* An element of an array of STRING * n that a name without the width (a parameter declared
 * x() AS STRING) stored into: its string is cut or padded to n again. Nothing changes for a
 * length of 0 (an array of variable-length strings) or a string of the right length. */
void rt_str_fit_place(char **slot, int32_t length) {
    if (slot == NULL || length <= 0 || (*slot != NULL && str_length(*slot) == length)) return;
    char *old = *slot;
    *slot = rt_str_fixed_pad(old, length);
    rt_string_free(old);
}

/* A program constant ends at its zero byte for every other routine, so one holding CHR$(0)
 * becomes a runtime string with its whole length first. */
char *rt_str_literal(const char *text, int32_t length) { return rt_str_from_bytes(text, length < 0 ? 0 : length); }
