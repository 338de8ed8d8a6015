/* GET and PUT: records of RANDOM files and values at byte positions of BINARY files.
 *
 * A RANDOM file reads and writes whole records through its record buffer, which FIELD binds
 * strings to; a value or a TYPE record put there fills the front of the buffer and zeros the
 * rest (no stale bytes of an earlier record reach the file), and GET of one reads it from the
 * front. A BINARY file reads and writes exactly the value's bytes at the
 * position. Values keep the byte layout of their type: INTEGER 2 bytes, LONG and SINGLE 4,
 * DOUBLE and CURRENCY 8 (the raw count of ten-thousandths), the extension integer kinds their
 * own width, little-endian. A variable-length string takes its length in a 2-byte prefix in a
 * RANDOM record, and in a BINARY file exactly as many bytes as it holds. A GET that runs past
 * the end of the file reads zeros for the missing bytes and makes EOF true. */
#include <stdlib.h>
#include <string.h>

#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

/* Records and byte positions count from 1; a left-out one is the next. */
int rt_record_place(rt_file *f, int64_t record) {
    if (record < 1 && record != RT_LEFT_OUT64) {
        rt_raise_error(RT_ERR_BAD_RECORD_NUMBER);
        return 0;
    }
    if (f->mode == RT_FILE_RANDOM) {
        if (record == RT_LEFT_OUT64) record = f->pos / f->record_length + 1;
        rt_fbuf_seek(f, (record - 1) * f->record_length);
        f->last_record = record;
    } else if (record != RT_LEFT_OUT64) {
        rt_fbuf_seek(f, record - 1);
    }
    return 1;
}

/* Reads count bytes at the place, zeros past the end. */
static void read_place(rt_file *f, void *bytes, int64_t count) {
    int64_t got = rt_fbuf_read(f, bytes, count);
    f->short_read = got < count;
    if (got < count) memset((char *)bytes + got, 0, (size_t)(count - got));
}

/* The file for a GET or PUT of `count` bytes, placed; NULL after an error. RANDOM files also
 * read the record (GET) so that the buffer holds it. A GET that the file's ACCESS refuses
 * changes nothing: the place, the record buffer and the variable stay as they were. */
static rt_file *record_file(int32_t file, int64_t record, int64_t count, int reading) {
    rt_file *f = rt_file_lookup(file, RT_HOLDS_RECORDS);
    if (f == NULL) return NULL;
    int64_t pos = f->pos, last = f->last_record;
    if (!rt_record_place(f, record)) return NULL;
    if (f->mode == RT_FILE_RANDOM && count > f->record_length) {
        rt_raise_error(RT_ERR_FIELD_OVERFLOW);
        return NULL;
    }
    if (reading && rt_fbuf_read_refused(f)) {
        rt_fbuf_seek(f, pos);
        f->last_record = last;
        return NULL;
    }
    return f;
}

int rt_record_get(int32_t file, int64_t record, void *bytes, int64_t count) {
    rt_file *f = record_file(file, record, count, 1);
    if (f == NULL) return 0;
    if (f->mode == RT_FILE_RANDOM) {
        int64_t start = f->pos;
        read_place(f, f->record, f->record_length);
        f->pos = start + f->record_length;
        memcpy(bytes, f->record, (size_t)count);
        rt_fields_refresh(file);
    } else {
        read_place(f, bytes, count);
    }
    return 1;
}

void rt_record_put(int32_t file, int64_t record, const void *bytes, int64_t count) {
    rt_file *f = record_file(file, record, count, 0);
    if (f == NULL) return;
    if (f->mode == RT_FILE_RANDOM) {
        memcpy(f->record, bytes, (size_t)count);
        memset(f->record + count, 0, (size_t)(f->record_length - count));
        rt_fbuf_write(f, f->record, f->record_length);
        rt_fields_refresh(file);
    } else {
        rt_fbuf_write(f, bytes, count);
    }
}

/* GET and PUT without a variable: the record buffer itself. */
void rt_get_random(int32_t file, int64_t record) {
    rt_file *f = rt_file_lookup(file, 1 << RT_FILE_RANDOM);
    if (f) rt_record_get(file, record, f->record, 0);
}

void rt_put_random(int32_t file, int64_t record) {
    rt_file *f = rt_file_lookup(file, 1 << RT_FILE_RANDOM);
    if (f == NULL || !rt_record_place(f, record)) return;
    rt_fbuf_write(f, f->record, f->record_length);
}

/* ---- Plain variables ---- */

int64_t rt_le_signed(const unsigned char *b, int count) {
    uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | b[i];
    if (count < 8 && (b[count - 1] & 0x80)) v |= ~(uint64_t)0 << (8 * count);
    return (int64_t)v;
}

void rt_get_random_int(int32_t file, int64_t record, int32_t *address) {
    unsigned char b[2];
    if (rt_record_get(file, record, b, 2)) *address = (int32_t)rt_le_signed(b, 2);
}

void rt_get_random_long64(int32_t file, int64_t record, int64_t *address) {
    unsigned char b[4];
    if (rt_record_get(file, record, b, 4)) *address = rt_le_signed(b, 4);
}

void rt_get_random_long(int32_t file, int64_t record, int64_t *address) { rt_get_random_long64(file, record, address); }

void rt_get_random_single(int32_t file, int64_t record, float *address) {
    float v;
    if (rt_record_get(file, record, &v, 4)) *address = v;
}

void rt_get_random_double(int32_t file, int64_t record, double *address) {
    double v;
    if (rt_record_get(file, record, &v, 8)) *address = v;
}

void rt_get_random_currency(int32_t file, int64_t record, int64_t *address) {
    int64_t v;
    if (rt_record_get(file, record, &v, 8)) *address = v;
}

void rt_put_random_int(int32_t file, int64_t record, int32_t value) {
    if (value < -32768 || value > 32767) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return;
    }
    int16_t v = (int16_t)value;
    rt_record_put(file, record, &v, 2);
}

void rt_put_random_long(int32_t file, int64_t record, int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return;
    }
    int32_t v = (int32_t)value;
    rt_record_put(file, record, &v, 4);
}

void rt_put_random_single(int32_t file, int64_t record, double value) {
    float v = (float)value;
    rt_record_put(file, record, &v, 4);
}

void rt_put_random_double(int32_t file, int64_t record, double value) { rt_record_put(file, record, &value, 8); }

void rt_put_random_currency(int32_t file, int64_t record, int64_t count) { rt_record_put(file, record, &count, 8); }

/* The extension integer kinds: bytes on file and whether the kind is signed. */
int rt_kind_bytes(int32_t kind) {
    switch (kind & 0xFF) {
    case 3: return 2;
    case 4: return 4;
    case 5:
    case 6: return 8;
    case 7:
    case 8: {
        int width = (kind >> 8) & 0xFF;
        return width == 0 ? 1 : (width + 7) / 8;
    }
    default: return 1;
    }
}

static int kind_signed(int32_t kind) {
    int k = kind & 0xFF;
    return k == 1 || k == 5 || k == 7;
}

int64_t rt_kind_value(const unsigned char *b, int32_t kind) {
    int n = rt_kind_bytes(kind);
    int64_t v = rt_le_signed(b, n);
    if (!kind_signed(kind) && n < 8) v &= ((int64_t)1 << (8 * n)) - 1;
    return rt_tsint_wrap(v, kind);
}

void rt_get_random_ts(int32_t file, int64_t record, void *address, int32_t width, int32_t kind) {
    unsigned char b[8] = {0};
    if (!rt_record_get(file, record, b, rt_kind_bytes(kind))) return;
    int64_t v = rt_kind_value(b, kind);
    if (width == 8) *(int64_t *)address = v;
    else *(int32_t *)address = (int32_t)v;
}

void rt_put_random_ts(int32_t file, int64_t record, int64_t value, int32_t kind) {
    unsigned char b[8];
    uint64_t v = (uint64_t)rt_tsint_wrap(value, kind);
    for (int i = 0; i < 8; ++i) b[i] = (unsigned char)(v >> (8 * i));
    rt_record_put(file, record, b, rt_kind_bytes(kind));
}

/* ---- Strings ---- */

/* A RANDOM record holds the 2-byte length, then the text. */
static char *get_prefixed(int32_t file, int64_t record) {
    rt_file *f = rt_file_lookup(file, RT_HOLDS_RECORDS);
    unsigned char b[2];
    if (f == NULL || !rt_record_get(file, record, b, 2)) return NULL;
    int64_t length = (uint16_t)rt_le_signed(b, 2);
    if (length > f->record_length - 2) length = f->record_length - 2;
    return rt_str_from_bytes((const char *)f->record + 2, length);
}

/* GET #file, record, A$: with a width above 1 (A$ was fielded so), that many bytes; else a
 * RANDOM record's prefixed string, or in a BINARY file as many bytes as A$ holds now. The new
 * string is stored before the old one is released. */
void rt_get_random_str(int32_t file, int64_t record, char **address, int32_t length) {
    rt_file *f = rt_file_lookup(file, RT_HOLDS_RECORDS);
    if (f == NULL) return;
    char *text;
    if (f->mode == RT_FILE_RANDOM && length <= 1) {
        text = get_prefixed(file, record);
    } else {
        int64_t count = length > 1 ? length : rt_str_length(*address);
        text = rt_str_alloc(count);
        if (!rt_record_get(file, record, text, count)) {
            rt_string_free(text);
            text = NULL;
        }
    }
    if (text != NULL) rt_str_replace(address, text);
}

void rt_put_random_str(int32_t file, int64_t record, const char *value) {
    rt_file *f = rt_file_lookup(file, RT_HOLDS_RECORDS);
    if (f == NULL) return;
    int64_t length = rt_str_length(value);
    if (f->mode != RT_FILE_RANDOM) {
        rt_record_put(file, record, rt_str_text(value), length);
        return;
    }
    if (length + 2 > f->record_length) {
        rt_raise_error(RT_ERR_FIELD_OVERFLOW);
        return;
    }
    unsigned char *b = malloc((size_t)length + 2);
    if (b == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return;
    }
    b[0] = (unsigned char)length;
    b[1] = (unsigned char)(length >> 8);
    memcpy(b + 2, rt_str_text(value), (size_t)length);
    rt_record_put(file, record, b, length + 2);
    free(b);
}

/* STRING * n variables: exactly n bytes, straight into their buffer. */
void rt_get_random_fixed(int32_t file, int64_t record, char *buffer, int32_t length) {
    if (buffer == NULL || length <= 0) return;
    if (rt_record_get(file, record, buffer, length)) buffer[length] = '\0';
}

void rt_put_random_fixed(int32_t file, int64_t record, const char *buffer, int32_t length) {
    if (length <= 0) return;
    if (buffer != NULL) {
        rt_record_put(file, record, buffer, length);
        return;
    }
    char *blanks = rt_str_fixed_pad(NULL, length);
    rt_record_put(file, record, blanks, length);
    rt_string_free(blanks);
}
