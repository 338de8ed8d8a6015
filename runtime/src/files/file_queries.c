/* The functions that ask about open files (EOF, LOF, LOC, SEEK, FILEATTR) and the SEEK
 * statement.
 *
 * EOF of a file read as text is true at its end or at a Ctrl-Z; of a RANDOM or BINARY file,
 * when the last GET ran past the end, as in classic BASIC; of a file being written, always.
 * LOC is the last record read or written (RANDOM), the bytes before the position (BINARY), or
 * that count in 128-byte blocks (sequential files). SEEK gives and takes 1-based positions:
 * record numbers for RANDOM files, bytes for the others. */
#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"

int32_t rt_eof(int32_t file) {
    rt_file *f = rt_file_lookup(file, RT_ANY_MODE);
    if (f == NULL) return 0;
    switch (f->mode) {
    case RT_FILE_INPUT: return rt_fbuf_peek(f) < 0 ? -1 : 0;
    case RT_FILE_RANDOM:
    case RT_FILE_BINARY: return f->short_read ? -1 : 0;
    default: return -1;
    }
}

int64_t rt_lof(int32_t file) {
    rt_file *f = rt_file_lookup(file, RT_ANY_MODE);
    return f ? rt_fbuf_size(f) : 0;
}

int64_t rt_loc(int32_t file) {
    rt_file *f = rt_file_lookup(file, RT_ANY_MODE);
    if (f == NULL) return 0;
    if (f->mode == RT_FILE_RANDOM) return f->last_record;
    if (f->mode == RT_FILE_BINARY) return f->pos;
    return f->pos / 128;
}

int64_t rt_seek_pos(int32_t file) {
    rt_file *f = rt_file_lookup(file, RT_ANY_MODE);
    if (f == NULL) return 0;
    if (f->mode == RT_FILE_RANDOM) return f->pos / f->record_length + 1;
    return f->pos + 1;
}

void rt_seek(int32_t file, int64_t position) {
    rt_file *f = rt_file_lookup(file, RT_ANY_MODE);
    if (f == NULL) return;
    if (position < 1 || position > ((int64_t)1 << 48)) {
        rt_raise_error(RT_ERR_BAD_RECORD_NUMBER);
        return;
    }
    int64_t bytes = f->mode == RT_FILE_RANDOM ? (position - 1) * f->record_length : position - 1;
    f->short_read = 0;
    rt_fbuf_seek(f, bytes);
}

/* FILEATTR(file, 1): the mode as classic BASIC numbers it; FILEATTR(file, 2): the operating
 * system's handle of the file. */
int32_t rt_fileattr(int32_t file, int32_t attribute) {
    static const int32_t kModeBits[] = {0, 1, 2, 8, 4, 32};
    rt_file *f = rt_file_lookup(file, RT_ANY_MODE);
    if (f == NULL) return 0;
    if (attribute == 1) return kModeBits[f->mode];
    if (attribute == 2) return rt_fh_os_handle(f->handle);
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return 0;
}
