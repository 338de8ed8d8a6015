/* BSAVE and BLOAD: a memory image in a file, after the classic 7-byte header (the byte &HFD,
 * then the segment, the offset and the length, 2 bytes each).
 *
 * Memory is only ever the destination the program names: an array, seen in its elements'
 * classic widths (the compiler passes the element's address, its view code and the bytes from
 * it to the array's end, or DEF SEG names it through VARSEG), or the DEF SEG area that the
 * runtime keeps. An image that would not fit there is "Illegal function call", and nothing is
 * written; so is a length the array does not have, and a segment that holds nothing. The
 * header records the current DEF SEG segment (0 for the default one) and the offset in it, where
 * BLOAD without an offset puts the bytes back. An array's element saved through VARPTR has no
 * such place (no 64-bit address fits) unless DEF SEG names the array from that element: its
 * header holds segment 0. A file shorter than its header says loads nothing. */
#include <stdlib.h>
#include <string.h>

#include "data/data.h"
#include "devices/devices.h"
#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { HEADER = 7, MAGIC = 0xFD };

/* Where an image came from, as its header records it. */
typedef struct image_origin {
    int32_t segment;
    int64_t offset;
} image_origin;

static int fail(int error) {
    rt_raise_error(error);
    return 0;
}

/* origin: the segment and offset the header records. */
static int save(const char *path, const unsigned char *bytes, int64_t length, image_origin origin) {
    void *h;
    const char *name = rt_file_name(path);
    int error = name ? rt_fh_open(name, RT_FILE_OUTPUT, 0, &h) : RT_ERR_BAD_FILE_NAME;
    if (error) return fail(error);
    int64_t shown = length < 0xFFFF ? length : 0xFFFF;
    int32_t segment = origin.segment;
    int64_t offset = origin.offset;
    unsigned char header[HEADER] = {MAGIC,
                                    (unsigned char)segment,
                                    (unsigned char)(segment >> 8),
                                    (unsigned char)offset,
                                    (unsigned char)(offset >> 8),
                                    (unsigned char)shown,
                                    (unsigned char)(shown >> 8)};
    error = rt_fh_write_at(h, 0, header, HEADER);
    if (!error && length > 0) error = rt_fh_write_at(h, HEADER, bytes, (int32_t)length);
    rt_fh_close(h);
    return error ? fail(error) : 1;
}

/* Opens an image file and reads its header: the bytes it holds and where they came from. A file
 * shorter than its header says is "Input past end of file": nothing of it is loaded. NULL after
 * an error. */
static void *open_image(const char *path, int64_t *count, image_origin *origin) {
    void *h;
    const char *name = rt_file_name(path);
    int error = name ? rt_fh_open(name, RT_FILE_INPUT, 0, &h) : RT_ERR_BAD_FILE_NAME;
    if (error) return fail(error), NULL;
    unsigned char header[HEADER] = {0};
    int32_t got = 0;
    error = rt_fh_read_at(h, 0, header, HEADER, &got);
    if (!error && (got < HEADER || header[0] != MAGIC)) error = RT_ERR_BAD_FILE_MODE;
    int64_t shown = header[5] | header[6] << 8;
    *count = rt_fh_size(h) - HEADER;
    /* 65535 stands for that many bytes or more: the rest of the file. */
    if (!error && *count < shown) error = RT_ERR_INPUT_PAST_END;
    if (error) {
        rt_fh_close(h);
        return fail(error), NULL;
    }
    if (shown < 0xFFFF) *count = shown;
    origin->segment = header[1] | header[2] << 8;
    origin->offset = header[3] | header[4] << 8;
    return h;
}

/* Reads the image into destination[offset ..] within room bytes. */
static void load(const char *path, unsigned char *destination, int64_t room, int64_t offset) {
    int64_t count;
    image_origin origin;
    void *h = open_image(path, &count, &origin);
    if (!h) return;
    int error = 0;
    int32_t got = 0;
    if (destination == NULL || offset < 0 || count > room - offset || count > INT32_MAX)
        error = RT_ERR_ILLEGAL_FUNCTION_CALL;
    if (!error && count > 0) error = rt_fh_read_at(h, HEADER, destination + offset, (int32_t)count, &got);
    rt_fh_close(h);
    if (error) fail(error);
}

/* The array forms: address is an element, room the slot bytes from it to the array's end, and
 * view how the elements look as memory (array_view.c); lengths and offsets count bytes of that
 * view from the element. */
static void save_view(const char *path, int64_t address, int64_t room, int32_t view, int64_t offset, int64_t length,
                      int32_t segment) {
    int64_t width = rt_view_valid(view) ? rt_view_width(view) : 0;
    if (address == 0 || width == 0 || offset < 0 || length < 0 || offset > INT32_MAX || length > INT32_MAX ||
        offset + length > room / 8 * width || offset + length > INT32_MAX) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    int64_t used = (offset + length + width - 1) / width;
    unsigned char *bytes = rt_view_buffer(used * width);
    if (!bytes) return;
    rt_view_pack((const void *)(intptr_t)address, view, used, bytes);
    save(path, bytes + offset, length, (image_origin){segment, offset});
}

static void load_view(const char *path, int64_t address, int64_t room, int32_t view, int64_t offset) {
    int64_t width = rt_view_valid(view) ? rt_view_width(view) : 0;
    if (address == 0 || width == 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    int64_t count;
    image_origin origin;
    void *h = open_image(path, &count, &origin);
    if (!h) return;
    int64_t used = 0;
    unsigned char *bytes = NULL;
    int error = 0;
    if (offset < 0 || offset > INT32_MAX || offset + count > room / 8 * width || offset + count > INT32_MAX)
        error = RT_ERR_ILLEGAL_FUNCTION_CALL;
    else if (used = (offset + count + width - 1) / width, !(bytes = rt_view_buffer(used * width)))
        error = -1; /* error 7 is raised already */
    void *slots = (void *)(intptr_t)address;
    int32_t got = 0;
    if (bytes) {
        rt_view_pack(slots, view, used, bytes); /* the elements keep what the file leaves of them */
        if (count > 0) error = rt_fh_read_at(h, HEADER, bytes + offset, (int32_t)count, &got);
    }
    rt_fh_close(h);
    if (error > 0) fail(error);
    else if (bytes) rt_view_unpack(bytes, view, used, slots);
}

void rt_bsave_array(const char *path, int64_t address, int64_t room, int32_t view, int64_t length) {
    /* The header can say where the element is only when DEF SEG names the array from it on. */
    int64_t element, from;
    int32_t named;
    int32_t segment = rt_defseg_array(&element, &from, &named) && element == address ? rt_defseg_segment() : 0;
    save_view(path, address, room, view, 0, length, segment);
}

void rt_bload_array(const char *path, int64_t address, int64_t room, int32_t view) {
    load_view(path, address, room, view, 0);
}

/* The DEF SEG forms: address is an offset into the area, or into the array VARSEG named. */
void rt_bsave(const char *path, int64_t offset, int64_t length) {
    int64_t element, room;
    int32_t view;
    if (rt_defseg_array(&element, &room, &view)) {
        save_view(path, element, room, view, offset, length, rt_defseg_segment());
        return;
    }
    size_t size = 0;
    unsigned char *area = rt_defseg_area(&size);
    if (area == NULL || offset < 0 || length < 0 || offset + length > (int64_t)size || length > INT32_MAX) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    save(path, area + offset, length, (image_origin){rt_defseg_segment(), offset});
}

static void load_in_segment(const char *path, int64_t offset) {
    int64_t element, room;
    int32_t view;
    if (rt_defseg_array(&element, &room, &view)) {
        load_view(path, element, room, view, offset);
        return;
    }
    size_t size = 0;
    unsigned char *area = rt_defseg_area(&size);
    if (area == NULL) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    load(path, area, (int64_t)size, offset);
    rt_defseg_commit(); /* the screen areas are staged copies */
}

/* BLOAD without an offset: back to the segment and offset the header records, whatever DEF SEG
 * says now. An array's image saved through VARPTR records segment 0, since no 64-bit address
 * fits the header: there is nowhere to go back to. */
static void load_where_saved(const char *path) {
    int64_t count;
    image_origin origin;
    void *h = open_image(path, &count, &origin);
    if (!h) return;
    rt_fh_close(h);
    if (origin.segment == 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    int32_t was = rt_defseg_current();
    rt_def_seg(origin.segment);
    load_in_segment(path, origin.offset);
    rt_defseg_restore(was);
}

/* offset -1: none was given. */
void rt_bload(const char *path, int64_t offset, int64_t unused) {
    (void)unused;
    if (offset == -1) load_where_saved(path);
    else load_in_segment(path, offset);
}
