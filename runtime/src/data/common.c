/* The blank COMMON block handed from a program to the program it CHAINs to.
 *
 * Before CHAIN the generated code records the items in order (rt_cmn_out_begin, then one
 * rt_cmn_out_* call per item); rt_cmn_handover writes that record to a new file in the
 * temporary folder and names the file in the environment variable TSL6_COMMON, which the chained
 * program inherits. There the blank COMMON statement asks rt_cmn_pending and takes the items
 * back in the same order with rt_cmn_in_*. The chained program accepts only a file that begins
 * with the record's own mark, and removes it once read; an item whose kind or type differs from
 * the one written is skipped, never read into storage of another shape. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "data/data.h"
#include "rt_public.h"
#include "strings/strings.h"

static const char kMark[8] = {'T', 'S', 'L', '6', 'C', 'M', 'N', '1'};
enum { KIND_VAR = 1, KIND_STR = 2, KIND_FIXED = 3, KIND_ARRAY = 4, MAX_DIMS = 4 };

static rt_text g_out, g_in;
static int64_t g_in_pos;
static int g_in_loaded;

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

/* Called by CHAIN just before the chained program starts: 1 when a record was handed over, 0
 * when there was none, -1 when it could not be written (CHAIN then fails rather than start a
 * program without its COMMON). */
int32_t rt_cmn_handover(void) {
    if (g_out.length <= (int64_t)sizeof kMark) {
        SetEnvironmentVariableA("TSL6_COMMON", NULL);
        return 0;
    }
    char folder[MAX_PATH], path[MAX_PATH];
    DWORD n = GetTempPathA(sizeof folder, folder);
    if (n == 0 || n >= sizeof folder || GetTempFileNameA(folder, "tsc", 0, path) == 0) return -1;
    FILE *f = fopen(path, "wb");
    if (f == NULL) return -1;
    int ok = fwrite(g_out.bytes, 1, (size_t)g_out.length, f) == (size_t)g_out.length;
    ok = fclose(f) == 0 && ok;
    if (!ok) {
        DeleteFileA(path);
        return -1;
    }
    SetEnvironmentVariableA("TSL6_COMMON", path);
    return 1;
}

/* ---- The chained program ---- */

static void load_handover(void) {
    g_in_loaded = 1;
    const char *path = getenv("TSL6_COMMON");
    if (path == NULL || *path == '\0') return;
    char name[MAX_PATH];
    snprintf(name, sizeof name, "%s", path);
    SetEnvironmentVariableA("TSL6_COMMON", NULL);
    FILE *f = fopen(name, "rb");
    if (f == NULL) return;
    char mark[sizeof kMark];
    int ours = fread(mark, 1, sizeof mark, f) == sizeof mark && memcmp(mark, kMark, sizeof mark) == 0;
    char chunk[4096];
    size_t got;
    while (ours && (got = fread(chunk, 1, sizeof chunk, f)) > 0) put(&g_in, chunk, (int64_t)got);
    fclose(f);
    if (ours) DeleteFileA(name);
}

int32_t rt_cmn_pending(void) {
    if (!g_in_loaded) load_handover();
    return g_in_pos < g_in.length;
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
