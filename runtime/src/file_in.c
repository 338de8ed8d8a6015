/* INPUT # and LINE INPUT #. No file can be open yet (OPEN is not built), so every file number
 * is "Bad file name or number" rather than input that silently reads nothing. */
#include "rt_internal.h"

static void no_such_file(int32_t file) {
    (void)file;
    rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
}

void rt_file_input_int(int32_t file, int64_t address) { (void)address; no_such_file(file); }
void rt_file_input_long(int32_t file, int64_t address) { (void)address; no_such_file(file); }
void rt_file_input_single(int32_t file, int64_t address) { (void)address; no_such_file(file); }
void rt_file_input_double(int32_t file, int64_t address) { (void)address; no_such_file(file); }
void rt_file_input_currency(int32_t file, int64_t address) { (void)address; no_such_file(file); }
void rt_file_input_string(int32_t file, int64_t address) { (void)address; no_such_file(file); }

char *rt_file_line_input(int32_t file) {
    no_such_file(file);
    return rt_str_alloc(0);
}
