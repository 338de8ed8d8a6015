/* What the file families share: the table of open files, their buffers and the host calls.
 *
 * A file number names one slot of the table. Every open file reads and writes through one
 * buffer of its own, so a program that prints a line at a time costs one host write per buffer
 * and not one per line; a file opened SHARED, or one with a LOCK in force, goes straight to the
 * host instead, so that other programs see each record as it is put. Positions are 0-based byte
 * offsets here; the BASIC functions add 1 where the program counts from 1. */
#ifndef TSL6_RT_FILES_H
#define TSL6_RT_FILES_H

#include <stddef.h>

#include "console/console.h"
#include "rt_public.h"
#include "strings/strings.h"

enum rt_file_mode {
    RT_FILE_CLOSED = 0,
    RT_FILE_INPUT = 1,
    RT_FILE_OUTPUT = 2,
    RT_FILE_APPEND = 3,
    RT_FILE_RANDOM = 4,
    RT_FILE_BINARY = 5,
};

/* Masks of modes a statement accepts; any other mode is "Bad file mode". */
enum {
    RT_READS_TEXT = 1 << RT_FILE_INPUT | 1 << RT_FILE_BINARY,
    RT_WRITES_TEXT = 1 << RT_FILE_OUTPUT | 1 << RT_FILE_APPEND | 1 << RT_FILE_BINARY,
    RT_HOLDS_RECORDS = 1 << RT_FILE_RANDOM | 1 << RT_FILE_BINARY,
    RT_ANY_MODE = 0x3E,
};

/* OPEN's ACCESS clause. */
enum { RT_ACCESS_ANY = 0, RT_ACCESS_READ = 1, RT_ACCESS_WRITE = 2, RT_ACCESS_READ_WRITE = 3 };

enum {
    RT_ERR_FIELD_OVERFLOW = 50,
    RT_ERR_FILE_NOT_FOUND = 53,
    RT_ERR_BAD_FILE_MODE = 54,
    RT_ERR_FILE_ALREADY_OPEN = 55,
    RT_ERR_DEVICE_IO = 57,
    RT_ERR_FILE_EXISTS = 58,
    RT_ERR_DISK_FULL = 61,
    RT_ERR_BAD_RECORD_NUMBER = 63,
    RT_ERR_TOO_MANY_FILES = 67,
    RT_ERR_PERMISSION_DENIED = 70,
    RT_ERR_PATH_ACCESS = 75,
    RT_ERR_PATH_NOT_FOUND = 76,
    RT_FILE_MAX = 255,
    RT_FILE_BUFFER = 65536,
};

typedef struct rt_file {
    enum rt_file_mode mode;
    void *handle;
    int32_t record_length; /* RANDOM: bytes per record */
    int32_t lock_mode;     /* as OPEN gives it: 0 none, 1 SHARED, 2-4 LOCK READ/WRITE/READ WRITE */
    int32_t access;        /* as OPEN gives it: 0 none, 1 READ, 2 WRITE, 3 READ WRITE */
    int32_t locks;         /* LOCK ranges in force */
    int unbuffered;
    char *full_path;
    /* One buffer for both directions: while `writing`, buf[0..buf_len) waits to be written at
     * buf_start; otherwise it holds the file's bytes from buf_start. */
    unsigned char *buf;
    int64_t buf_start;
    int32_t buf_len;
    int writing;
    int64_t pos;
    rt_text item;          /* INPUT #'s item text, kept from item to item */
    rt_cursor cursor;      /* PRINT #'s column and WIDTH # */
    unsigned char *record; /* RANDOM: the record buffer FIELD binds to */
    int64_t last_record;   /* LOC of a RANDOM file */
    int short_read;        /* EOF of RANDOM and BINARY: the last GET ran past the end */
} rt_file;

/* The open file behind a number whose mode is one of `modes`; NULL after raising "Bad file
 * name or number" or "Bad file mode". */
rt_file *rt_file_lookup(int32_t number, int modes);
/* Any open file with this full path, or NULL (file_table.c). */
rt_file *rt_file_by_path(const char *full_path);
/* PRINT #'s cursor for the file, which its writes then reach. */
rt_cursor *rt_file_cursor(rt_file *f);
/* Writes what the open files hold back and closes them (file_table.c); rt_exit calls it. */
void rt_files_close_all(void);

/* Buffered access at f->pos (file_buffer.c). Each raises the file error itself and returns
 * what was done: bytes read, or 0/1. */
int64_t rt_fbuf_read(rt_file *f, void *bytes, int64_t count);
int rt_fbuf_write(rt_file *f, const void *bytes, int64_t count);
/* The next byte without taking it, or -1 at the end. */
int rt_fbuf_peek(rt_file *f);
void rt_fbuf_flush(rt_file *f);
void rt_fbuf_seek(rt_file *f, int64_t pos);
int64_t rt_fbuf_size(rt_file *f);
/* 1 (after raising "Permission denied") when the file's ACCESS forbids reading it. */
int rt_fbuf_read_refused(const rt_file *f);
void rt_fbuf_init(rt_file *f);
void rt_fbuf_release(rt_file *f);

/* rt_fbuf_peek without a call while the byte is in the buffer. */
static inline int rt_fbuf_look(rt_file *f) {
    if (!f->writing && f->pos >= f->buf_start && f->pos < f->buf_start + f->buf_len) {
        int c = f->buf[f->pos - f->buf_start];
        return c == 26 && f->mode == RT_FILE_INPUT ? -1 : c;
    }
    return rt_fbuf_peek(f);
}

/* The next byte of a text file, -1 at its end; a Ctrl-Z ends an INPUT file. */
static inline int rt_fbuf_getc(rt_file *f) {
    if (!f->writing && f->pos >= f->buf_start && f->pos < f->buf_start + f->buf_len) {
        int c = f->buf[f->pos - f->buf_start];
        if (c == 26 && f->mode == RT_FILE_INPUT) return -1;
        f->pos++;
        return c;
    }
    int c = rt_fbuf_peek(f);
    if (c >= 0) f->pos++;
    return c;
}

/* The host (file_host.c): each returns 0 or the BASIC error number. */
int rt_fh_open(const char *path, enum rt_file_mode mode, int32_t lock_mode, void **handle);
/* The same with OPEN's ACCESS clause (RT_ACCESS_*): a handle that only reads or only writes. */
int rt_fh_open_access(const char *path, enum rt_file_mode mode, int32_t lock_mode, int32_t access, void **handle);
int rt_fh_read_at(void *handle, int64_t pos, void *bytes, int32_t count, int32_t *got);
int rt_fh_write_at(void *handle, int64_t pos, const void *bytes, int32_t count);
int64_t rt_fh_size(void *handle);
void rt_fh_close(void *handle);
int rt_fh_lock(void *handle, int64_t start, int64_t length, int lock);
/* The absolute form of a path, a new malloc'd C string, or NULL. */
char *rt_fh_full_path(const char *path);
/* 0 when the path is empty or holds wildcards, which no OPEN, NAME, MKDIR or CHDIR takes. */
int rt_fh_plain_name(const char *path);
int32_t rt_fh_os_handle(void *handle);
/* The BASIC error for the host's last failure. */
int rt_fh_last_error(void);

/* FIELD bindings (file_fields.c): the strings of file `number` show its record buffer again;
 * its bindings let go of it when it closes. */
void rt_fields_refresh(int32_t number);
void rt_fields_detach(int32_t number);

/* A record read or written at record `record` (0: the next one) of a RANDOM file, or at byte
 * `record` (0: the current position) of a BINARY file (file_records.c). */
int rt_record_place(rt_file *f, int64_t record);
/* GET and PUT of count bytes there; a RANDOM record takes them at its front. */
int rt_record_get(int32_t file, int64_t record, void *bytes, int64_t count);
void rt_record_put(int32_t file, int64_t record, const void *bytes, int64_t count);
/* Little-endian bytes: a signed number of count bytes; an extension integer kind's width on
 * file and its value. */
int64_t rt_le_signed(const unsigned char *b, int count);
int rt_kind_bytes(int32_t kind);
int64_t rt_kind_value(const unsigned char *b, int32_t kind);

/* The names a pattern matches, sorted with letters case folded, without "." and "..": a folder
 * ends in `folder_mark`, or is left out when that is NULL (file_listing.c). 0 or the BASIC
 * error; a search that matches only folders left out gives an empty list. */
typedef struct rt_name_list {
    char **names;
    size_t count, capacity;
} rt_name_list;
int rt_list_names(const char *pattern, const char *folder_mark, rt_name_list *list);
void rt_name_list_release(rt_name_list *list);

#endif
