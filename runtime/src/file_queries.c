/* The functions that ask about open files: EOF, LOF, LOC, SEEK, FILEATTR, INPUT$ from a file
 * and FREEFILE.
 *
 * No file can be opened yet, so every file number names a file that is not open: Bad file
 * name or number. FREEFILE therefore always gives the lowest number, 1. */
#include "rt_internal.h"

static int64_t not_open(int32_t file) {
    (void)file;
    rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
    return 0;
}

int32_t rt_eof(int32_t file) { return (int32_t)not_open(file); }
int64_t rt_lof(int32_t file) { return not_open(file); }
int64_t rt_loc(int32_t file) { return not_open(file); }
int64_t rt_seek_pos(int32_t file) { return not_open(file); }

int32_t rt_fileattr(int32_t file, int32_t attribute) {
    (void)attribute;
    return (int32_t)not_open(file);
}

char *rt_input_str_file(int32_t count, int32_t file) {
    (void)count;
    not_open(file);
    return rt_str_unowned("", 0);
}

int32_t rt_freefile(void) { return 1; }
