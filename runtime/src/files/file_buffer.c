/* The buffer of an open file. Writes gather while they follow one another and reads are served
 * from the last block read, so sequential and record-by-record work costs one host call per
 * block; anything else (a seek, a change of direction) first writes what is waiting. */
#include <stdlib.h>
#include <string.h>

#include "rt_files.h"
#include "rt_public.h"

void rt_fbuf_init(rt_file *f) {
    f->buf = f->unbuffered ? NULL : malloc(RT_FILE_BUFFER);
    if (f->buf == NULL) f->unbuffered = 1;
    f->buf_start = 0;
    f->buf_len = 0;
    f->writing = 0;
}

void rt_fbuf_release(rt_file *f) {
    rt_fbuf_flush(f);
    free(f->buf);
    f->buf = NULL;
    rt_text_release(&f->item);
}

static int failed(int error) {
    if (error) rt_raise_error(error);
    return error != 0;
}

void rt_fbuf_flush(rt_file *f) {
    if (f->writing && f->buf_len > 0) {
        int error = rt_fh_write_at(f->handle, f->buf_start, f->buf, f->buf_len);
        f->buf_len = 0;
        failed(error);
    }
    f->writing = 0;
    f->buf_len = 0;
}

void rt_fbuf_seek(rt_file *f, int64_t pos) {
    if (f->writing && pos != f->buf_start + f->buf_len) rt_fbuf_flush(f);
    f->pos = pos;
}

int64_t rt_fbuf_size(rt_file *f) {
    int64_t size = rt_fh_size(f->handle);
    if (f->writing && f->buf_start + f->buf_len > size) size = f->buf_start + f->buf_len;
    return size;
}

/* ACCESS READ refuses every write and ACCESS WRITE every read. */
static int refused(const rt_file *f, int32_t forbidden) {
    if (f->access != forbidden) return 0;
    rt_raise_error(RT_ERR_PERMISSION_DENIED);
    return 1;
}

int rt_fbuf_read_refused(const rt_file *f) { return refused(f, RT_ACCESS_WRITE); }

static int write_through(rt_file *f, const void *bytes, int64_t count) {
    const char *p = bytes;
    while (count > 0) {
        int32_t part = count > INT32_MAX / 2 ? INT32_MAX / 2 : (int32_t)count;
        if (failed(rt_fh_write_at(f->handle, f->pos, p, part))) return 0;
        f->pos += part;
        p += part;
        count -= part;
    }
    return 1;
}

int rt_fbuf_write(rt_file *f, const void *bytes, int64_t count) {
    if (refused(f, RT_ACCESS_READ)) return 0;
    if (count <= 0) return 1;
    if (f->writing && f->pos != f->buf_start + f->buf_len) rt_fbuf_flush(f);
    if (!f->writing) {
        f->buf_len = 0;
        f->buf_start = f->pos;
        f->writing = 1;
    }
    if (f->unbuffered || count >= RT_FILE_BUFFER) {
        rt_fbuf_flush(f);
        return write_through(f, bytes, count);
    }
    if (f->buf_len + count > RT_FILE_BUFFER) {
        rt_fbuf_flush(f);
        f->writing = 1;
        f->buf_start = f->pos;
    }
    memcpy(f->buf + f->buf_len, bytes, (size_t)count);
    f->buf_len += (int32_t)count;
    f->pos += count;
    return 1;
}

/* Reads the bytes at f->pos into the buffer; 0 at the end of the file or after an error. A read
 * that goes on where the buffer ends fills the whole buffer; one that lands elsewhere (a GET
 * of a record here and there) reads a small window, so jumping about a file costs what its
 * records need and not a full block each. */
static int fill(rt_file *f, int64_t wanted) {
    enum { WINDOW = 4096 };
    int follows = !f->writing && f->pos == f->buf_start + f->buf_len;
    int32_t size = RT_FILE_BUFFER;
    if (!follows && wanted < RT_FILE_BUFFER) size = wanted > WINDOW ? (int32_t)wanted : WINDOW;
    rt_fbuf_flush(f);
    int32_t got = 0;
    if (failed(rt_fh_read_at(f->handle, f->pos, f->buf, size, &got))) return 0;
    f->buf_start = f->pos;
    f->buf_len = got;
    return got > 0;
}

static int64_t read_through(rt_file *f, void *bytes, int64_t count) {
    rt_fbuf_flush(f);
    int32_t got = 0;
    int32_t part = count > INT32_MAX / 2 ? INT32_MAX / 2 : (int32_t)count;
    if (failed(rt_fh_read_at(f->handle, f->pos, bytes, part, &got))) return 0;
    f->pos += got;
    return got;
}

int64_t rt_fbuf_read(rt_file *f, void *bytes, int64_t count) {
    if (refused(f, RT_ACCESS_WRITE)) return 0;
    if (f->unbuffered || count >= RT_FILE_BUFFER) return read_through(f, bytes, count);
    char *out = bytes;
    int64_t done = 0;
    while (done < count) {
        int in_buffer = !f->writing && f->pos >= f->buf_start && f->pos < f->buf_start + f->buf_len;
        if (!in_buffer && !fill(f, count - done)) break;
        int64_t offset = f->pos - f->buf_start;
        int64_t part = f->buf_len - offset;
        if (part > count - done) part = count - done;
        memcpy(out + done, f->buf + offset, (size_t)part);
        done += part;
        f->pos += part;
    }
    return done;
}

int rt_fbuf_peek(rt_file *f) {
    if (refused(f, RT_ACCESS_WRITE)) return -1;
    unsigned char c;
    int in_buffer = !f->writing && f->pos >= f->buf_start && f->pos < f->buf_start + f->buf_len;
    if (in_buffer) {
        c = f->buf[f->pos - f->buf_start];
    } else {
        int64_t pos = f->pos;
        if (rt_fbuf_read(f, &c, 1) != 1) return -1;
        f->pos = pos;
    }
    if (c == 26 && f->mode == RT_FILE_INPUT) return -1;
    return c;
}
