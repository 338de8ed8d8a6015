/* The blank COMMON block handed from a program to the program it CHAINs to.
 *
 * Before CHAIN the generated code records the items in order (rt_cmn_out_begin, then one
 * rt_cmn_out_* call per item). CHAIN offers the record to the one program it starts and to no
 * other: rt_cmn_offer puts it in an unnamed shared memory section whose handle only that start
 * inherits (TSL6_COMMON names the handle), and rt_cmn_offer_end, once the start has been tried,
 * lets go of this program's handle and of the record, so that a later RUN or SHELL hands nothing
 * on. No file is written: the values never lie in a folder where another program could read
 * them or where they could be left behind. The started program takes the section at its start
 * (rt_cmn_adopt), before it can start a program of its own, and its blank COMMON statement asks
 * rt_cmn_pending and takes the items back in the same order with rt_cmn_in_*. It accepts only a
 * section that begins with the record's own mark; an item whose kind or type differs from the
 * one written is skipped, never read into storage of another shape. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "data/data.h"
#include "rt_public.h"
#include "strings/strings.h"

static const char kMark[8] = {'T', 'S', 'L', '6', 'C', 'M', 'N', '1'};
enum { KIND_VAR = 1, KIND_STR = 2, KIND_FIXED = 3, KIND_ARRAY = 4, MAX_DIMS = 4 };

static rt_text g_out;
/* The record this program was handed: the section's view, its items after the mark and length. */
static struct {
    const char *bytes;
    int64_t length;
    void *view;
} g_in;
static int64_t g_in_pos;
/* The section offered to the program being started, while the start is tried. */
static HANDLE g_offer;

static void put(rt_text *b, const void *bytes, int64_t n) { rt_text_add(b, (const char *)bytes, n); }

static void put_i32(rt_text *b, int32_t v) { put(b, &v, 4); }

/* Reading the handed-over record: a short record reads as zeros and ends the items. */
static int take(void *bytes, int64_t n) {
    if (n < 0 || g_in_pos + n > g_in.length) {
        g_in_pos = g_in.length;
        return 0;
    }
    memcpy(bytes, g_in.bytes + g_in_pos, (size_t)n);
    g_in_pos += n;
    return 1;
}

static int32_t take_i32(void) {
    int32_t v = 0;
    take(&v, 4);
    return v;
}

static void skip(int64_t n) { g_in_pos = n < 0 || g_in_pos + n > g_in.length ? g_in.length : g_in_pos + n; }

/* Bytes a scalar of a COMMON type code takes: INTEGER and SINGLE 4, the others 8. */
static int64_t scalar_bytes(int32_t type) { return type == 1 || type == 3 ? 4 : 8; }

static void put_string(rt_text *b, const char *s) {
    int32_t n = rt_str_length(s);
    put_i32(b, n);
    put(b, rt_str_text(s), n);
}

static char *take_string(void) {
    int32_t n = take_i32();
    if (n < 0 || g_in_pos + n > g_in.length) {
        g_in_pos = g_in.length;
        return rt_str_from_bytes("", 0);
    }
    char *s = rt_str_from_bytes(g_in.bytes + g_in_pos, n);
    g_in_pos += n;
    return s;
}

/* ---- The program that CHAINs ---- */

void rt_cmn_out_begin(void) {
    g_out.length = 0;
    put(&g_out, kMark, sizeof kMark);
}

void rt_cmn_out_var(int32_t type, const void *address) {
    char zero[8] = {0};
    put_i32(&g_out, KIND_VAR);
    put_i32(&g_out, type);
    put(&g_out, address ? address : zero, scalar_bytes(type));
}

void rt_cmn_out_str(char **address) {
    put_i32(&g_out, KIND_STR);
    put_i32(&g_out, 6);
    put_string(&g_out, address ? *address : NULL);
}

void rt_cmn_out_fixed(char **address, int32_t width) {
    put_i32(&g_out, KIND_FIXED);
    put_i32(&g_out, 6);
    char *buffer = address ? *address : NULL;
    if (width < 0) width = 0;
    put_i32(&g_out, buffer ? width : 0);
    if (buffer) put(&g_out, buffer, width);
}

static int64_t desc_total(const rt_array_desc *d, int32_t dims) {
    int64_t total = 1;
    for (int32_t k = 0; k < dims; ++k) total *= d->dim[k].count > 0 ? d->dim[k].count : 0;
    return total;
}

void rt_cmn_out_array(int64_t desc, int32_t type) {
    const rt_array_desc *d = (const rt_array_desc *)(intptr_t)desc;
    int32_t dims = d && d->slot && *d->slot ? (int32_t)(d->dims < MAX_DIMS ? d->dims : MAX_DIMS) : 0;
    put_i32(&g_out, KIND_ARRAY);
    put_i32(&g_out, type);
    put_i32(&g_out, dims);
    for (int32_t k = 0; k < dims; ++k) {
        put_i32(&g_out, d->dim[k].lower);
        put_i32(&g_out, d->dim[k].count);
    }
    if (dims == 0) return;
    const int64_t *elements = (const int64_t *)(intptr_t)*d->slot;
    int64_t total = desc_total(d, dims);
    for (int64_t i = 0; i < total; ++i) {
        if (type == 6) put_string(&g_out, (const char *)(intptr_t)elements[i]);
        else put(&g_out, &elements[i], 8);
    }
}

/* The record's section: the mark, the length of the items, then the items. */
enum { HEAD_BYTES = sizeof kMark + 8 };

static void withdraw_offer(void) {
    SetEnvironmentVariableA("TSL6_COMMON", NULL);
    if (g_offer != NULL) CloseHandle(g_offer);
    g_offer = NULL;
}

int rt_cmn_offer(void) {
    withdraw_offer();
    if (g_out.length <= (int64_t)sizeof kMark) return 0;
    const int64_t items = g_out.length - (int64_t)sizeof kMark;
    const uint64_t size = (uint64_t)(HEAD_BYTES + items);
    HANDLE section =
        CreateFileMappingA(INVALID_HANDLE_VALUE, NULL, PAGE_READWRITE, (DWORD)(size >> 32), (DWORD)size, NULL);
    if (section == NULL) return -1;
    char *view = MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, 0);
    if (view == NULL) {
        CloseHandle(section);
        return -1;
    }
    memcpy(view, kMark, sizeof kMark);
    memcpy(view + sizeof kMark, &items, 8);
    memcpy(view + HEAD_BYTES, g_out.bytes + sizeof kMark, (size_t)items);
    UnmapViewOfFile(view);
    char text[32];
    snprintf(text, sizeof text, "%llx", (unsigned long long)(uintptr_t)section);
    if (!SetHandleInformation(section, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) ||
        !SetEnvironmentVariableA("TSL6_COMMON", text)) {
        CloseHandle(section);
        return -1;
    }
    g_offer = section;
    return 1;
}

/* The started program holds its own handle on the section; a start that failed leaves it to
 * no one. Either way the record is gone from here. */
void rt_cmn_offer_end(void) {
    withdraw_offer();
    g_out.length = 0;
}

/* ---- The chained program ---- */

static void release_handover(void) {
    if (g_in.view != NULL) UnmapViewOfFile(g_in.view);
    g_in.view = NULL;
    g_in.bytes = NULL;
    g_in.length = 0;
    g_in_pos = 0;
}

/* At the program's start, before anything can start a program of its own: the section this
 * program inherited, if any, leaves the environment and its handle is closed (its view stays
 * until the items have been taken). */
void rt_cmn_adopt(void) {
    char text[32];
    DWORD n = GetEnvironmentVariableA("TSL6_COMMON", text, sizeof text);
    if (n == 0) return;
    SetEnvironmentVariableA("TSL6_COMMON", NULL);
    unsigned long long value = 0;
    char end = 0;
    if (n >= sizeof text || sscanf(text, "%llx%c", &value, &end) != 1 || value == 0) return;
    HANDLE section = (HANDLE)(uintptr_t)value;
    char *view = MapViewOfFile(section, FILE_MAP_READ, 0, 0, 0);
    if (view == NULL) return;
    MEMORY_BASIC_INFORMATION region;
    int64_t items = -1;
    if (VirtualQuery(view, &region, sizeof region) == sizeof region && region.RegionSize >= HEAD_BYTES &&
        memcmp(view, kMark, sizeof kMark) == 0)
        memcpy(&items, view + sizeof kMark, 8);
    if (items < 0 || (uint64_t)items > region.RegionSize - HEAD_BYTES) {
        UnmapViewOfFile(view); /* no record of ours: the handle is not ours to close */
        return;
    }
    CloseHandle(section); /* the view keeps the section while it is read */
    g_in.view = view;
    g_in.bytes = view + HEAD_BYTES;
    g_in.length = items;
    g_in_pos = 0;
}

/* Once every item has been taken the section goes. */
int32_t rt_cmn_pending(void) {
    if (g_in_pos < g_in.length) return 1;
    if (g_in.view != NULL) release_handover();
    return 0;
}

/* The next item, when it is of this kind and type; otherwise it is passed over. */
static int next_item(int32_t kind, int32_t type) {
    if (!rt_cmn_pending()) return 0;
    int32_t k = take_i32(), t = take_i32();
    if (k == kind && t == type) return 1;
    if (k == KIND_VAR) {
        skip(scalar_bytes(t));
    } else if (k == KIND_STR || k == KIND_FIXED) {
        skip(take_i32());
    } else if (k == KIND_ARRAY) {
        int32_t dims = take_i32();
        int64_t total = dims > 0 ? 1 : 0;
        for (int32_t d = 0; d < dims && d < MAX_DIMS; ++d) {
            take_i32();
            int32_t count = take_i32();
            total *= count > 0 ? count : 0;
        }
        for (int64_t i = 0; i < total && g_in_pos < g_in.length; ++i) skip(t == 6 ? take_i32() : 8);
    } else {
        skip(-1);
    }
    return 0;
}

void rt_cmn_in_var(int32_t type, void *address) {
    if (!next_item(KIND_VAR, type)) return;
    char value[8] = {0};
    take(value, scalar_bytes(type));
    if (address) memcpy(address, value, (size_t)scalar_bytes(type));
}

void rt_cmn_in_str(char **address) {
    if (!next_item(KIND_STR, 6)) return;
    char *s = take_string();
    if (address == NULL) {
        rt_string_free(s);
        return;
    }
    rt_str_replace(address, s);
}

void rt_cmn_in_fixed(char **address, int32_t width) {
    if (!next_item(KIND_FIXED, 6)) return;
    char *s = take_string();
    if (address && *address) rt_str_fixed_assign(*address, width, s);
    rt_string_free(s);
}

/* The array takes the handed-over shape: a block of its own replaces the old one and the
 * descriptor carries the new bounds back to the bound slots. An array kept in stack slots
 * keeps its shape and takes the elements that fit. */
void rt_cmn_in_array(int64_t desc, int32_t type, int32_t width, int32_t runtime_lower) {
    (void)runtime_lower;
    if (!next_item(KIND_ARRAY, type)) return;
    rt_array_desc *d = (rt_array_desc *)(intptr_t)desc;
    int32_t dims = take_i32();
    int32_t lower[MAX_DIMS] = {0}, count[MAX_DIMS] = {0};
    int64_t total = dims > 0 ? 1 : 0;
    for (int32_t k = 0; k < dims && k < MAX_DIMS; ++k) {
        lower[k] = take_i32();
        count[k] = take_i32();
        total = rt_array_total(total, count[k] > 0 ? count[k] : 0);
    }
    int64_t room = total;
    int64_t *elements = NULL;
    if (d && d->slot && d->temporary != 1 && dims == (d->dims < MAX_DIMS ? d->dims : MAX_DIMS)) {
        rt_erase_dynamic(d->slot);
        int64_t bytes = total < 0 ? -1 : total * 8;
        *d->slot = type == 6 ? rt_array_alloc_str(bytes) : rt_array_alloc(bytes);
        rt_array_set_arrived(*d->slot, 1);
        elements = (int64_t *)(intptr_t)*d->slot;
        for (int32_t k = 0; k < dims; ++k) rt_arrdesc_dim(desc, k, lower[k], count[k]);
    } else if (d && d->slot && *d->slot) {
        elements = (int64_t *)(intptr_t)*d->slot;
        room = desc_total(d, (int32_t)(d->dims < MAX_DIMS ? d->dims : MAX_DIMS));
    }
    for (int64_t i = 0; i < total; ++i) {
        int64_t value = 0;
        if (type == 6) {
            char *s = take_string();
            if (width > 0) {
                char *padded = rt_str_fixed_pad(s, width);
                rt_string_free(s);
                s = padded;
            }
            value = (int64_t)(intptr_t)s;
        } else {
            take(&value, 8);
        }
        if (elements && i < room) {
            if (type == 6) rt_string_free((char *)(intptr_t)elements[i]);
            elements[i] = value;
        } else if (type == 6) {
            rt_string_free((char *)(intptr_t)value);
        }
    }
}

/* The DIM that meets an array COMMON brought: 1 the first time (the DIM then keeps the block
 * when its bounds are the ones that arrived), 0 for any other block. */
int32_t rt_cmn_arrived(int64_t block) {
    if (!rt_array_arrived(block)) return 0;
    rt_array_set_arrived(block, 0);
    return 1;
}
