/* The table of open files: OPEN, CLOSE, FREEFILE and the lookups every file statement starts
 * with. File numbers run from 1 to 255. A file may be open under two numbers only when both
 * read it (INPUT) or both are SHARED; anything else is "File already open". */
#include <stdlib.h>
#include <string.h>

#include "console/console.h"
#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

static rt_file g_files[RT_FILE_MAX + 1];
static rt_file *g_cursor_file; /* the file PRINT #'s cursor is writing to */

rt_file *rt_file_lookup(int32_t number, int modes) {
    if (number < 1 || number > RT_FILE_MAX || g_files[number].mode == RT_FILE_CLOSED) {
        rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
        return NULL;
    }
    rt_file *f = &g_files[number];
    if (!(modes & (1 << f->mode))) {
        rt_raise_error(RT_ERR_BAD_FILE_MODE);
        return NULL;
    }
    return f;
}

rt_file *rt_file_by_path(const char *full_path) {
    for (int i = 1; i <= RT_FILE_MAX; ++i)
        if (g_files[i].mode != RT_FILE_CLOSED && g_files[i].full_path != NULL &&
            rt_stricmp(g_files[i].full_path, full_path) == 0)
            return &g_files[i];
    return NULL;
}

static void cursor_write(const char *bytes, int64_t count) {
    if (g_cursor_file != NULL) rt_fbuf_write(g_cursor_file, bytes, count);
}

rt_cursor *rt_file_cursor(rt_file *f) {
    g_cursor_file = f;
    return &f->cursor;
}

/* A second opening of one file is allowed when both read it, or both are SHARED. */
static int open_error(const char *path, enum rt_file_mode mode, int32_t lock_mode, const char *full_path) {
    if (mode < RT_FILE_INPUT || mode > RT_FILE_BINARY) return RT_ERR_BAD_FILE_MODE;
    if (!rt_fh_plain_name(path) || full_path == NULL) return RT_ERR_BAD_FILE_NAME;
    rt_file *other = rt_file_by_path(full_path);
    int both_read = other && other->mode == RT_FILE_INPUT && mode == RT_FILE_INPUT;
    int both_shared = other && other->lock_mode == 1 && lock_mode == 1;
    if (other != NULL && !both_read && !both_shared) return RT_ERR_FILE_ALREADY_OPEN;
    return 0;
}

/* A mode that only writes under ACCESS READ, or only reads under ACCESS WRITE, could do nothing
 * but break the promise (OUTPUT would empty the file). */
static int access_error(enum rt_file_mode mode, int32_t access) {
    if (access < RT_ACCESS_ANY || access > RT_ACCESS_READ_WRITE) return RT_ERR_ILLEGAL_FUNCTION_CALL;
    int writes_only = mode == RT_FILE_OUTPUT || mode == RT_FILE_APPEND;
    if (access == RT_ACCESS_READ && writes_only) return RT_ERR_PERMISSION_DENIED;
    if (access == RT_ACCESS_WRITE && mode == RT_FILE_INPUT) return RT_ERR_PERMISSION_DENIED;
    return 0;
}

static int setup_record(rt_file *f, int32_t record_length) {
    if (f->mode != RT_FILE_RANDOM) return 0;
    if (record_length <= 0 || record_length > 32767) return RT_ERR_ILLEGAL_FUNCTION_CALL;
    f->record_length = record_length;
    f->record = calloc(1, (size_t)record_length);
    return f->record ? 0 : RT_ERR_OUT_OF_MEMORY;
}

/* APPEND goes on after the last byte, or over a Ctrl-Z that ends the file. */
static void place_for_append(rt_file *f) {
    int64_t size = rt_fh_size(f->handle);
    unsigned char last = 0;
    int32_t got = 0;
    if (size > 0 && rt_fh_read_at(f->handle, size - 1, &last, 1, &got) == 0 && got == 1 && last == 26) size--;
    f->pos = size;
}

static void forget(rt_file *f) {
    free(f->full_path);
    free(f->record);
    memset(f, 0, sizeof *f);
}

void rt_file_open(int32_t number, const char *path, int32_t mode, int32_t record_length, int32_t lock_mode,
                  int32_t access) {
    if (number < 1 || number > RT_FILE_MAX) {
        rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
        return;
    }
    if (g_files[number].mode != RT_FILE_CLOSED) {
        rt_raise_error(RT_ERR_FILE_ALREADY_OPEN);
        return;
    }
    const char *text = rt_file_name(path);
    if (!text) {
        rt_raise_error(RT_ERR_BAD_FILE_NAME);
        return;
    }
    char *full_path = rt_fh_full_path(text);
    int error = open_error(text, (enum rt_file_mode)mode, lock_mode, full_path);
    if (!error) error = access_error((enum rt_file_mode)mode, access);
    rt_file *f = &g_files[number];
    if (!error) error = rt_fh_open_access(text, (enum rt_file_mode)mode, lock_mode, access, &f->handle);
    if (error) {
        free(full_path);
        rt_raise_error(error);
        return;
    }
    f->mode = (enum rt_file_mode)mode;
    f->full_path = full_path;
    f->lock_mode = lock_mode;
    f->access = access;
    f->unbuffered = lock_mode == 1;
    f->cursor = (rt_cursor){0, 255, cursor_write};
    error = setup_record(f, record_length);
    if (error) {
        rt_fh_close(f->handle);
        forget(f);
        rt_raise_error(error);
        return;
    }
    rt_fbuf_init(f);
    if (f->mode == RT_FILE_APPEND) place_for_append(f);
}

static void close_one(int32_t number) {
    rt_file *f = &g_files[number];
    rt_fields_detach(number);
    rt_fbuf_release(f);
    rt_fh_close(f->handle);
    if (g_cursor_file == f) g_cursor_file = NULL;
    forget(f);
}

/* CLOSE of a number that is not open does nothing, as in classic BASIC. */
void rt_file_close(int32_t number) {
    if (number == 0) {
        rt_files_close_all();
        return;
    }
    if (number < 0 || number > RT_FILE_MAX) {
        rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
        return;
    }
    if (g_files[number].mode != RT_FILE_CLOSED) close_one(number);
}

void rt_files_close_all(void) {
    for (int i = 1; i <= RT_FILE_MAX; ++i)
        if (g_files[i].mode != RT_FILE_CLOSED) close_one(i);
}

int32_t rt_freefile(void) {
    for (int i = 1; i <= RT_FILE_MAX; ++i)
        if (g_files[i].mode == RT_FILE_CLOSED) return i;
    rt_raise_error(RT_ERR_TOO_MANY_FILES);
    return 0;
}

/* WIDTH #file: the column after which PRINT # starts a new line; 255 never does. */
void rt_width_file(int32_t file, int32_t columns) {
    rt_file *f = rt_file_lookup(file, RT_WRITES_TEXT);
    if (f == NULL) return;
    if (columns < 1 || columns > 255) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    f->cursor.width = columns;
}
