/* _READFILE$ and _WRITEFILE: a whole file as one string, byte for byte (CHR$(0) and Ctrl-Z
 * included), read or written in one pass. A name that OPEN would refuse is refused here too. */
#include <stdlib.h>
#include <string.h>

#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { CHUNK = 1 << 30 };

static int name_error(const char *path) {
    if (!path || !rt_fh_plain_name(path)) return RT_ERR_BAD_FILE_NAME;
    char *full = rt_fh_full_path(path);
    if (full == NULL) return RT_ERR_BAD_FILE_NAME;
    int open = rt_file_by_path(full) != NULL;
    free(full);
    return open ? RT_ERR_FILE_ALREADY_OPEN : 0;
}

/* Reads up to `size` bytes into s; the count read. */
static int64_t read_all(void *h, char *s, int64_t size, int *error) {
    int64_t done = 0;
    while (done < size && !*error) {
        int32_t got = 0;
        int64_t left = size - done;
        *error = rt_fh_read_at(h, done, s + done, (int32_t)(left < CHUNK ? left : CHUNK), &got);
        if (got == 0) break;
        done += got;
    }
    return done;
}

/* The result is the caller's: a variable takes it over without a copy, so a large file is held
 * once. */
const char *rt_readfile(const char *path) {
    void *h = NULL;
    const char *name = rt_file_name(path);
    int error = name && rt_fh_plain_name(name) ? 0 : RT_ERR_BAD_FILE_NAME;
    if (!error) error = rt_fh_open(name, RT_FILE_INPUT, 0, &h);
    if (error) {
        rt_raise_error(error);
        return rt_str_alloc(0);
    }
    int64_t size = rt_fh_size(h);
    char *s = rt_str_alloc(size);
    if (rt_str_length(s) != size) {
        rt_fh_close(h);
        return s;
    }
    int64_t got = read_all(h, s, size, &error);
    rt_fh_close(h);
    if (error) rt_raise_error(error);
    if (got == size) return s;
    char *shorter = rt_str_from_bytes(s, got); /* the file shrank while it was read */
    rt_string_free(s);
    return shorter;
}

/* The host handle of a whole-file routine; NULL after raising the error. */
static void *open_whole(const char *path, enum rt_file_mode mode) {
    void *h = NULL;
    const char *name = rt_file_name(path);
    int error = name_error(name);
    if (!error) error = rt_fh_open(name, mode, 0, &h);
    if (!error) return h;
    rt_raise_error(error);
    return NULL;
}

/* Replaces the file with exactly the bytes of text. */
void rt_writefile(const char *path, const char *text) {
    void *h = open_whole(path, RT_FILE_OUTPUT);
    if (!h) return;
    int error = 0;
    const char *bytes = rt_str_text(text);
    int64_t size = rt_str_length(text);
    for (int64_t done = 0; done < size && !error; done += CHUNK)
        error = rt_fh_write_at(h, done, bytes + done, (int32_t)(size - done < CHUNK ? size - done : CHUNK));
    rt_fh_close(h);
    if (error) rt_raise_error(error);
}

/* ---- BSORTFILE: the lines of a text file in byte order ---- */

typedef struct line_ref {
    const char *text;
    int64_t length;
} line_ref;

static int compare_lines(const void *a, const void *b) {
    const line_ref *x = a, *y = b;
    int64_t common = x->length < y->length ? x->length : y->length;
    int order = memcmp(x->text, y->text, (size_t)common);
    if (order != 0) return order;
    return (x->length > y->length) - (x->length < y->length);
}

/* The lines of bytes[0..size), without their CR LF or LF ends; NULL when memory runs out. */
static line_ref *split_lines(const char *bytes, int64_t size, int64_t *count) {
    int64_t capacity = 1;
    for (int64_t i = 0; i < size; ++i) capacity += bytes[i] == '\n';
    line_ref *lines = malloc((size_t)capacity * sizeof *lines);
    if (!lines) return NULL;
    *count = 0;
    for (int64_t start = 0; start < size;) {
        const char *end = memchr(bytes + start, '\n', (size_t)(size - start));
        int64_t stop = end ? end - bytes : size;
        int64_t length = stop - start;
        if (length > 0 && bytes[start + length - 1] == '\r') length--;
        lines[(*count)++] = (line_ref){bytes + start, length};
        start = stop + 1;
    }
    return lines;
}

/* Sorts the lines of `path` and writes them, each ended by CR LF, to `out_path`, or back to
 * `path` when out_path is empty; descending reverses the order. */
void rt_bsortfile(const char *path, int32_t descending, const char *out_path) {
    void *h = open_whole(path, RT_FILE_INPUT);
    if (!h) return;
    int error = 0;
    int64_t size = rt_fh_size(h);
    char *bytes = malloc((size_t)size + 1);
    int64_t got = bytes ? read_all(h, bytes, size, &error) : 0;
    rt_fh_close(h);
    int64_t count = 0;
    line_ref *lines = bytes && !error ? split_lines(bytes, got, &count) : NULL;
    if (!error && !lines) error = RT_ERR_OUT_OF_MEMORY;
    if (error) {
        free(bytes);
        rt_raise_error(error);
        return;
    }
    qsort(lines, (size_t)count, sizeof *lines, compare_lines);
    rt_text sorted = {0};
    for (int64_t i = 0; i < count; ++i) {
        const line_ref *line = &lines[descending ? count - 1 - i : i];
        rt_text_add(&sorted, line->text, line->length);
        rt_text_add(&sorted, "\r\n", 2);
    }
    char *text = rt_str_from_bytes(sorted.bytes ? sorted.bytes : "", sorted.length);
    rt_writefile(rt_str_length(out_path) > 0 ? out_path : path, text);
    rt_string_free(text);
    rt_text_release(&sorted);
    free(lines);
    free(bytes);
}
