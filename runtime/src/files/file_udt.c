/* GET and PUT of a whole TYPE record: begin, one call per field in layout order, end. The
 * fields are gathered in (or taken from) a staging area of the record's byte size, which then
 * goes to the file in one write, or came from it in one read, through the GET and PUT of a
 * string of bytes. An error at the begin leaves the staging area empty: the field calls then
 * give zeros and the end writes nothing. */
#include <stdlib.h>
#include <string.h>

#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"

typedef struct staging {
    int active;
    int32_t file;
    int64_t record;
    unsigned char *bytes;
    int64_t size, at;
} staging;

static staging g_stage;
static int g_record_read; /* the last record GET read its record */

static void stage_begin(int32_t file, int64_t record, int32_t size) {
    free(g_stage.bytes);
    memset(&g_stage, 0, sizeof g_stage);
    if (size < 0) size = 0;
    g_stage.bytes = calloc(1, (size_t)size + 1);
    if (g_stage.bytes == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return;
    }
    g_stage.file = file;
    g_stage.record = record;
    g_stage.size = size;
    g_stage.active = 1;
}

/* The next count bytes of the staging area, or NULL past its end. */
static unsigned char *next(int64_t count) {
    if (!g_stage.active || g_stage.at + count > g_stage.size) return NULL;
    unsigned char *p = g_stage.bytes + g_stage.at;
    g_stage.at += count;
    return p;
}

/* Reads the record as a BINARY file would read a fixed string of its size. */
void rt_udt_get_begin(int32_t file, int64_t record, int32_t size) {
    g_record_read = 0;
    stage_begin(file, record, size);
    if (!g_stage.active) return;
    if (!rt_record_get(file, record, g_stage.bytes, size)) g_stage.active = 0;
    g_record_read = g_stage.active;
}

/* A GET that failed leaves the record variable as it was: its fields are read only after this. */
int32_t rt_udt_got(void) { return g_record_read; }

static int64_t get_signed(int count) {
    unsigned char *p = next(count);
    return p ? rt_le_signed(p, count) : 0;
}

int32_t rt_udt_get_int(void) { return (int32_t)get_signed(2); }
int64_t rt_udt_get_long(void) { return get_signed(4); }
int64_t rt_udt_get_currency(void) { return get_signed(8); }

float rt_udt_get_single(void) {
    float v = 0;
    unsigned char *p = next(4);
    if (p) memcpy(&v, p, 4);
    return v;
}

double rt_udt_get_double(void) {
    double v = 0;
    unsigned char *p = next(8);
    if (p) memcpy(&v, p, 8);
    return v;
}

/* `slot` holds the field's STRING * length buffer. */
void rt_udt_get_fixed(char **slot, int32_t length) {
    unsigned char *p = next(length);
    if (p == NULL || slot == NULL || length <= 0) return;
    if (*slot == NULL) *slot = rt_str_fixed_pad(NULL, length);
    memcpy(*slot, p, (size_t)length);
    (*slot)[length] = '\0';
}

int64_t rt_udt_get_ts(int32_t kind) {
    unsigned char *p = next(rt_kind_bytes(kind));
    return p ? rt_kind_value(p, kind) : 0;
}

void rt_udt_get_end(void) { g_stage.active = 0; }

void rt_udt_put_begin(int32_t file, int64_t record, int32_t size) { stage_begin(file, record, size); }

static void put_le(int64_t value, int count) {
    unsigned char *p = next(count);
    for (int i = 0; p && i < count; ++i) p[i] = (unsigned char)((uint64_t)value >> (8 * i));
}

void rt_udt_put_int(int32_t value) {
    if (value < -32768 || value > 32767) rt_raise_error(RT_ERR_OVERFLOW);
    put_le(value, 2);
}

void rt_udt_put_long(int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) rt_raise_error(RT_ERR_OVERFLOW);
    put_le(value, 4);
}

void rt_udt_put_currency(int64_t count) { put_le(count, 8); }

void rt_udt_put_ts(int64_t value, int32_t kind) { put_le(rt_tsint_wrap(value, kind), rt_kind_bytes(kind)); }

void rt_udt_put_single(float value) {
    unsigned char *p = next(4);
    if (p) memcpy(p, &value, 4);
}

void rt_udt_put_double(double value) {
    unsigned char *p = next(8);
    if (p) memcpy(p, &value, 8);
}

/* `buffer` is the field's STRING * length buffer: all its bytes go, CHR$(0) among them. */
void rt_udt_put_str(const char *buffer, int32_t length) {
    unsigned char *p = next(length);
    if (p == NULL || length <= 0) return;
    if (buffer != NULL) memcpy(p, buffer, (size_t)length);
    else memset(p, ' ', (size_t)length);
}

void rt_udt_put_end(void) {
    if (g_stage.active) rt_record_put(g_stage.file, g_stage.record, g_stage.bytes, g_stage.size);
    g_stage.active = 0;
}

/* LSET of one record to another: the source's fields are put into a staging area of its size,
 * which is then cut or zero-filled to the target's size and read back field by field. */
void rt_udt_copy_begin(int32_t size) { stage_begin(0, 0, size); }

void rt_udt_copy_turn(int32_t size) {
    if (!g_stage.active) return;
    if (size < 0) size = 0;
    unsigned char *bytes = calloc(1, (size_t)size + 1);
    if (bytes == NULL) {
        g_stage.active = 0;
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return;
    }
    memcpy(bytes, g_stage.bytes, (size_t)(size < g_stage.size ? size : g_stage.size));
    free(g_stage.bytes);
    g_stage.bytes = bytes;
    g_stage.size = size;
    g_stage.at = 0;
}
