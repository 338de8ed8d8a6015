/* Array blocks, their bounds checks and the descriptors of array arguments.
 *
 * Every element takes an 8-byte slot (a number, or a string reference). A block carries a
 * 16-byte header just before element 0: its byte count and a tag derived from its address, so
 * that a routine handed an address can tell a block of its own from anything else (the element
 * stack slots of a small array, a caller's memory) and never frees or resizes what it does not
 * own. Sizes are 64-bit; a block that cannot exist is "Out of memory", an upper bound below its
 * lower bound "Subscript out of range". */
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "data/data.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

typedef struct block_header {
    int64_t bytes;
    uint64_t tag;
    int32_t pins;     /* elements of the block passed by reference to a procedure now running */
    int16_t released; /* ERASE or REDIM dropped it while pinned: freed at the last unpin */
    int8_t strings;   /* it owns the strings it holds: they go when it goes */
    int8_t arrived;   /* COMMON brought it, and no DIM has met it yet */
} block_header;

enum { MAX_SHAPE_DIMS = 64 };
static const int64_t kMaxElements = (int64_t)1 << 36;

static uint64_t tag_of(const block_header *h) { return (uint64_t)(uintptr_t)h ^ 0x7473366172726179ull; }

static block_header *header_of(int64_t block) {
    if (block == 0 || (block & 7) != 0) return NULL;
    block_header *h = (block_header *)(intptr_t)block - 1;
    return h->tag == tag_of(h) ? h : NULL;
}

static int64_t *elements(int64_t block) { return (int64_t *)(intptr_t)block; }

static void free_strings(int64_t *slots, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        rt_string_free((char *)(intptr_t)slots[i]);
        slots[i] = 0;
    }
}

static void pad_empty(int64_t *slots, int64_t count, int32_t width) {
    for (int64_t i = 0; i < count; ++i)
        if (slots[i] == 0) slots[i] = (int64_t)(intptr_t)rt_str_fixed_pad(NULL, width);
}

/* A size that failed is -1 from here on: the error is raised once, and no block is made of it. */
int64_t rt_array_extent(int64_t lower, int64_t upper) {
    if (lower < INT32_MIN || upper > INT32_MAX || upper < lower) {
        rt_raise_error(RT_ERR_SUBSCRIPT_OUT_OF_RANGE);
        return -1;
    }
    return upper - lower + 1;
}

/* LBOUND and UBOUND of a dynamic array that ERASE released (or no DIM made yet). */
void rt_array_need_block(int64_t block) {
    if (block == 0) rt_raise_error(RT_ERR_SUBSCRIPT_OUT_OF_RANGE);
}

int64_t rt_array_total(int64_t total, int64_t count) {
    if (total < 0 || count < 0) return -1;
    if (count != 0 && total > kMaxElements / count) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return -1;
    }
    return total * count;
}

/* 0 when the block cannot be made: the caller keeps what it had. */
int64_t rt_array_alloc(int64_t bytes) {
    if (bytes < 0) return 0;
    if (bytes > kMaxElements * 8) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return 0;
    }
    block_header *h = calloc(1, sizeof(block_header) + (size_t)bytes);
    if (h == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return 0;
    }
    h->bytes = bytes;
    h->tag = tag_of(h);
    COUNT_BLOCKS(1);
    return (int64_t)(intptr_t)(h + 1);
}

/* A block of string elements: the strings go when the block goes (ERASE, REDIM, a procedure's
 * return) or when REDIM PRESERVE cuts them off. */
int64_t rt_array_alloc_str(int64_t bytes) {
    int64_t block = rt_array_alloc(bytes);
    if (block != 0) header_of(block)->strings = 1;
    return block;
}

void rt_array_set_arrived(int64_t block, int arrived) {
    block_header *h = header_of(block);
    if (h != NULL) h->arrived = (int8_t)(arrived != 0);
}

int rt_array_arrived(int64_t block) {
    const block_header *h = header_of(block);
    return h != NULL && h->arrived;
}

static int64_t alloc_of(int64_t bytes, int32_t strings) {
    return strings ? rt_array_alloc_str(bytes) : rt_array_alloc(bytes);
}

/* The bytes from element to the end of its block; 0 when block is none of the runtime's or
 * element lies outside it (BLOAD and BSAVE stay inside the array they are given). */
int64_t rt_array_room(int64_t block, int64_t element) {
    block_header *h = header_of(block);
    if (h == NULL || element < block || element >= block + h->bytes) return 0;
    return block + h->bytes - element;
}

/* A size worked out from an array's bounds, kept inside its block whatever the bounds say. */
int64_t rt_array_fit(int64_t block, int64_t element, int64_t bytes) {
    if (header_of(block) == NULL) return bytes;
    int64_t room = rt_array_room(block, element);
    return bytes < room ? bytes : room;
}

/* The test build never frees a block: it fills it with 0xFE and keeps it, so that a stale
 * element address reads that pattern and writes into nothing that is still in use. */
#ifdef RT_COUNT_LIVE
static int64_t g_live_blocks;
void rt_count_blocks(int64_t change) { g_live_blocks += change; }
int64_t rt_live_blocks(void) { return g_live_blocks; }
#endif

static void free_block(block_header *h) {
    COUNT_BLOCKS(-1);
    h->tag = 0;
#ifdef RT_POISON_FREED
    memset(h + 1, 0xFE, (size_t)h->bytes);
    return;
#endif
    free(h);
}

/* A block with a pinned element leaves the array now and is freed, with the strings it owns,
 * when the call that holds the element returns, so that the procedure's write-back lands in
 * memory that still exists. */
void rt_erase_dynamic(int64_t *slot) {
    if (slot == NULL) return;
    block_header *h = header_of(*slot);
    if (h != NULL && h->pins > 0) {
        h->released = 1;
    } else if (h != NULL) {
        if (h->strings) free_strings(elements(*slot), h->bytes / 8);
        free_block(h);
    }
    *slot = 0;
}

void rt_array_pin(int64_t block) {
    block_header *h = header_of(block);
    if (h != NULL) h->pins++;
}

void rt_array_unpin(int64_t block) {
    block_header *h = header_of(block);
    if (h == NULL || h->pins <= 0) return;
    if (--h->pins > 0 || !h->released) return;
    if (h->strings) free_strings(elements(block), h->bytes / 8);
    free_block(h);
}

void rt_erase_array(int64_t block, int64_t bytes, int32_t strings) {
    block_header *h = header_of(block);
    if (h != NULL) bytes = h->bytes; /* all of its elements, whatever bounds it was last given */
    if (block == 0 || bytes <= 0) return;
    if (strings) free_strings(elements(block), bytes / 8);
    memset(elements(block), 0, (size_t)bytes);
}

void rt_array_fixed_init(int64_t block, int64_t count, int32_t width) {
    block_header *h = header_of(block);
    if (h != NULL && count > h->bytes / 8) count = h->bytes / 8;
    if (block != 0 && width > 0) pad_empty(elements(block), count, width);
}

/* A STRING * n buffer, of bytes = n + 1 (the zero byte after the text counted). */
void *rt_far_alloc(int64_t bytes) { return rt_str_fixed_buffer(bytes - 1); }

/* A procedure's STRING * n buffer, released at its exit; the slot may still be empty when the
 * DIM was never reached. */
void rt_fixed_buffer_free(int64_t *slot) {
    if (slot == NULL || *slot == 0) return;
    rt_str_fixed_buffer_free((char *)(intptr_t)*slot);
    *slot = 0;
}

/* A STRING * n field of a record passed BYVAL: a buffer of the procedure's own with the
 * caller's bytes, CHR$(0) among them, released at the procedure's exit. */
int64_t rt_fixed_buffer_copy(const char *buffer, int32_t length) {
    if (length < 0) length = 0;
    char *copy = rt_far_alloc((int64_t)length + 1);
    if (copy == NULL) return 0;
    if (buffer != NULL) memcpy(copy, buffer, (size_t)length);
    else memset(copy, ' ', (size_t)length);
    copy[length] = '\0';
    return (int64_t)(intptr_t)copy;
}

/* A block dropped while pinned keeps copies of the strings it hands on to its successor, so that
 * no text is owned twice: the procedure holding the element still reads and writes it. A block
 * that hands its strings on owns none of them any more. */
static int64_t string_copy(int64_t s) {
    return s == 0 ? 0 : (int64_t)(intptr_t)rt_strdup_pub((const char *)(intptr_t)s);
}

/* A STATIC array keeps its block from one execution to the next; it grows when an execution
 * asks for more elements than the block holds, keeping the elements it has. */
void rt_static_array_fit(int64_t *slot, int64_t total, int32_t width, int32_t strings) {
    int64_t bytes = rt_array_total(total, 8);
    block_header *h = header_of(*slot);
    if (bytes < 0) return;
    if (h == NULL) {
        *slot = alloc_of(bytes, strings);
        if (*slot == 0) return;
    } else if (h->bytes < bytes && h->pins > 0) {
        int64_t block = alloc_of(bytes, strings);
        if (block == 0) return;
        memcpy(elements(block), elements(*slot), (size_t)h->bytes);
        for (int64_t i = 0; strings && i < h->bytes / 8; ++i) elements(*slot)[i] = string_copy(elements(*slot)[i]);
        h->strings = (int8_t)(strings != 0);
        h->released = 1;
        *slot = block;
    } else if (h->bytes < bytes) {
#ifdef RT_POISON_FREED
        block_header *grown = malloc(sizeof(block_header) + (size_t)bytes);
        if (grown != NULL) {
            memcpy(grown, h, sizeof(block_header) + (size_t)h->bytes);
            free_block(h);
            COUNT_BLOCKS(1);
        }
#else
        block_header *grown = realloc(h, sizeof(block_header) + (size_t)bytes);
#endif
        if (grown == NULL) {
            rt_raise_error(RT_ERR_OUT_OF_MEMORY);
            return;
        }
        memset((char *)(grown + 1) + grown->bytes, 0, (size_t)(bytes - grown->bytes));
        grown->bytes = bytes;
        grown->tag = tag_of(grown);
        *slot = (int64_t)(intptr_t)(grown + 1);
    }
    if (width > 0) pad_empty(elements(*slot), total, width);
}

/* REDIM PRESERVE: the shape is announced one dimension at a time (old and new element count),
 * then rt_array_reshape moves every element that lies in both shapes to its new place. */
static struct {
    int32_t count;
    int32_t failed; /* a new count that could not be made (-1): the array stays as it was */
    int64_t old_counts[MAX_SHAPE_DIMS];
    int64_t new_counts[MAX_SHAPE_DIMS];
} g_shape;

void rt_array_reshape_dim(int64_t old_count, int64_t new_count) {
    if (new_count < 0) g_shape.failed = 1;
    if (g_shape.count >= MAX_SHAPE_DIMS) return;
    g_shape.old_counts[g_shape.count] = old_count < 0 ? 0 : old_count;
    g_shape.new_counts[g_shape.count] = new_count < 0 ? 0 : new_count;
    g_shape.count++;
}

/* The new linear index of old element `index`, or -1 when it lies outside the new shape. */
static int64_t moved_index(int64_t index) {
    int64_t target = 0, scale = 1;
    for (int32_t d = 0; d < g_shape.count; ++d) { /* the first subscript varies fastest */
        int64_t old_n = g_shape.old_counts[d];
        int64_t i = old_n > 0 ? index % old_n : 0;
        index = old_n > 0 ? index / old_n : 0;
        if (i >= g_shape.new_counts[d]) return -1;
        target += i * scale;
        scale *= g_shape.new_counts[d];
    }
    return target;
}

int64_t rt_array_reshape(int64_t old_block, int32_t width, int32_t strings) {
    int64_t old_total = 1, new_total = 1;
    for (int32_t d = 0; d < g_shape.count; ++d) {
        old_total = rt_array_total(old_total, g_shape.old_counts[d]);
        new_total = rt_array_total(new_total, g_shape.new_counts[d]);
    }
    int64_t block = new_total < 0 || g_shape.failed ? 0 : alloc_of(new_total * 8, strings);
    g_shape.failed = 0;
    if (block == 0) { /* the old block stays as it was */
        g_shape.count = 0;
        return 0;
    }
    block_header *old = header_of(old_block);
    if (old != NULL && old->bytes / 8 < old_total) old_total = old->bytes / 8;
    if (old != NULL) {
        int keep = strings && old->pins > 0;
        int64_t *from = elements(old_block), *to = elements(block);
        for (int64_t i = 0; i < old_total; ++i) {
            int64_t j = moved_index(i);
            if (j >= 0 && j < new_total) {
                to[j] = from[i];
                if (keep) from[i] = string_copy(from[i]);
            } else if (strings && !keep) {
                rt_string_free((char *)(intptr_t)from[i]);
            }
        }
        old->strings = (int8_t)keep;
        rt_erase_dynamic(&old_block);
    }
    if (width > 0) pad_empty(elements(block), new_total, width);
    g_shape.count = 0;
    return block;
}

/* ---- Descriptors of whole arrays passed to procedures (rt_array_desc, data.h) ---- */

int64_t rt_arrdesc_new(int64_t *slot, int32_t dims, int32_t temporary) {
    rt_array_desc *d = calloc(1, sizeof(rt_array_desc));
    if (d == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return 0;
    }
    d->slot = slot;
    d->dims = dims;
    d->temporary = temporary;
    for (int32_t k = 0; k < RT_DESC_DIMS; ++k) {
        d->bound[k].lower = &d->own[k][0];
        d->bound[k].upper = &d->own[k][1];
    }
    d->rank = &d->dims;
    COUNT_BLOCKS(1);
    return (int64_t)(intptr_t)d;
}

_Static_assert(offsetof(rt_array_desc, width) == 8 * 24, "the lowering reads the width at field 24");

/* An array of STRING * n passed whole: a parameter declared without the width still stores
 * every element cut or padded to n (rt_str_fit_place). */
void rt_arrdesc_width(int64_t desc, int32_t width) {
    rt_array_desc *a = (rt_array_desc *)(intptr_t)desc;
    if (a != NULL && width > 0) a->width = width;
}

void rt_arrdesc_rank(int64_t desc, int64_t *rank) {
    rt_array_desc *a = (rt_array_desc *)(intptr_t)desc;
    if (a != NULL && rank != NULL) a->rank = rank;
}

/* REDIM of a parameter array: the caller's array must be one whose bounds it reads back. */
void rt_arrdesc_resizable(int64_t desc) {
    const rt_array_desc *a = (const rt_array_desc *)(intptr_t)desc;
    if (a != NULL && a->temporary != 0) rt_raise_error(RT_ERR_DUPLICATE_DEFINITION);
}

void rt_arrdesc_bounds(int64_t desc, int32_t d, int32_t *lower, int32_t *upper) {
    rt_array_desc *a = (rt_array_desc *)(intptr_t)desc;
    if (a == NULL || d < 0 || d >= RT_DESC_DIMS || lower == NULL || upper == NULL) return;
    a->bound[d].lower = lower;
    a->bound[d].upper = upper;
}

void rt_arrdesc_dim(int64_t desc, int32_t d, int32_t lower, int32_t count) {
    rt_array_desc *a = (rt_array_desc *)(intptr_t)desc;
    if (a == NULL || d < 0 || d >= RT_DESC_DIMS) return;
    a->dim[d].lower = lower;
    a->dim[d].count = count;
    *a->bound[d].lower = lower;
    *a->bound[d].upper = (int32_t)((int64_t)lower + count - 1);
}

void rt_arrdesc_free(int64_t desc) {
    if (desc != 0) COUNT_BLOCKS(-1);
    free((void *)(intptr_t)desc);
}

/* ERASE of an array parameter: a block of the runtime is released, with the strings it owns, and
 * the array left with no elements. Elements kept elsewhere (the stack slots of a small array)
 * are cleared: strings let go, STRING * n elements blank again (width > 0). */
static void erase_param(int64_t desc, int32_t strings, int32_t width) {
    rt_array_desc *a = (rt_array_desc *)(intptr_t)desc;
    if (a == NULL || a->slot == NULL) return;
    if (header_of(*a->slot) != NULL) {
        rt_erase_dynamic(a->slot);
        for (int64_t d = 0; d < a->dims && d < RT_DESC_DIMS; ++d) a->dim[d].count = 0;
        return;
    }
    int64_t total = 1;
    for (int64_t d = 0; d < a->dims && d < RT_DESC_DIMS; ++d) total *= a->dim[d].count > 0 ? a->dim[d].count : 0;
    if (*a->slot == 0) return;
    rt_erase_array(*a->slot, total * 8, strings);
    if (strings) rt_array_fixed_init(*a->slot, total, width);
}

void rt_erase_param(int64_t desc) { erase_param(desc, 0, 0); }

void rt_erase_param_str(int64_t desc, int32_t width) {
    const rt_array_desc *a = (const rt_array_desc *)(intptr_t)desc;
    erase_param(desc, 1, width > 0 || a == NULL ? width : (int32_t)a->width);
}
