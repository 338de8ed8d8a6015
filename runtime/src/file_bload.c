/* BSAVE and BLOAD: a memory image in a file, after the classic 7-byte header (the byte &HFD,
 * then the segment, the offset and the length, 2 bytes each).
 *
 * Memory is only ever the destination the program names: an array (the compiler passes the
 * element's address and the bytes from it to the array's end) or the DEF SEG area that the
 * runtime keeps. An image that would not fit there is "Illegal function call", and nothing is
 * written; so is a length the array does not have. */
#include <stdlib.h>
#include <string.h>

#include "rt_files.h"

enum { HEADER = 7, MAGIC = 0xFD };

static int fail(int error) {
    rt_raise_error(error);
    return 0;
}

static int save(const char *path, const unsigned char *bytes, int64_t length, int64_t offset) {
    void *h;
    const char *name = rt_file_name(path);
    int error = name ? rt_fh_open(name, RT_FILE_OUTPUT, 0, &h) : RT_ERR_BAD_FILE_NAME;
    if (error) return fail(error);
    int64_t shown = length < 0xFFFF ? length : 0xFFFF;
    unsigned char header[HEADER] = {MAGIC, 0, 0, (unsigned char)offset, (unsigned char)(offset >> 8),
                                    (unsigned char)shown, (unsigned char)(shown >> 8)};
    error = rt_fh_write_at(h, 0, header, HEADER);
    if (!error && length > 0) error = rt_fh_write_at(h, HEADER, bytes, (int32_t)length);
    rt_fh_close(h);
    return error ? fail(error) : 1;
}

/* Reads the image into destination[offset ..] within room bytes; offset -1 takes the file's. */
static void load(const char *path, unsigned char *destination, int64_t room, int64_t offset) {
    void *h;
    const char *name = rt_file_name(path);
    int error = name ? rt_fh_open(name, RT_FILE_INPUT, 0, &h) : RT_ERR_BAD_FILE_NAME;
    if (error) {
        fail(error);
        return;
    }
    unsigned char header[HEADER];
    int32_t got = 0;
    int64_t size = rt_fh_size(h);
    error = rt_fh_read_at(h, 0, header, HEADER, &got);
    if (!error && (got < HEADER || header[0] != MAGIC)) error = RT_ERR_BAD_FILE_MODE;
    int64_t count = size - HEADER, shown = header[5] | header[6] << 8;
    if (shown < 0xFFFF && shown < count) count = shown;
    if (offset == -1) offset = header[3] | header[4] << 8;
    if (!error && (destination == NULL || offset < 0 || count > room - offset || count > INT32_MAX))
        error = RT_ERR_ILLEGAL_FUNCTION_CALL;
    if (!error && count > 0) error = rt_fh_read_at(h, HEADER, destination + offset, (int32_t)count, &got);
    rt_fh_close(h);
    if (error) fail(error);
}

/* The array forms: address is an element, room the bytes from it to the array's end. */
void rt_bsave_array(const char *path, int64_t address, int64_t room, int64_t length) {
    if (address == 0 || length < 0 || length > room || length > INT32_MAX) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    save(path, (const unsigned char *)(intptr_t)address, length, 0);
}

void rt_bload_array(const char *path, int64_t address, int64_t room, int64_t unused) {
    (void)unused;
    load(path, (unsigned char *)(intptr_t)address, room, 0);
}

/* The DEF SEG forms: address is an offset into the area. */
void rt_bsave(const char *path, int64_t offset, int64_t length) {
    size_t size = 0;
    unsigned char *area = rt_defseg_area(&size);
    if (area == NULL || offset < 0 || length < 0 || offset + length > (int64_t)size || length > INT32_MAX) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    save(path, area + offset, length, offset);
}

void rt_bload(const char *path, int64_t offset, int64_t unused) {
    (void)unused;
    size_t size = 0;
    unsigned char *area = rt_defseg_area(&size);
    if (area == NULL) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    load(path, area, (int64_t)size, offset);
    rt_defseg_commit();  /* the screen areas are staged copies */
}
