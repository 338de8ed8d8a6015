/* RESET and IOCTL. RESET writes out and closes every open file. No file here is a device that
 * takes control strings, so IOCTL on an open file is "Bad file mode" and on any other number
 * "Bad file name or number". */
#include "rt_files.h"
#include "rt_public.h"

void rt_reset(void) { rt_files_close_all(); }

void rt_ioctl_stmt(int32_t file, const char *text) {
    (void)text;
    /* The lookup raises "Bad file name or number" for a number that is not open. */
    if (rt_file_lookup(file, ~0) != NULL) rt_raise_error(RT_ERR_BAD_FILE_MODE);
}
