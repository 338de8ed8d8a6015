/* RESET and IOCTL until numbered files exist: no file can be open, so RESET has nothing to close
 * and IOCTL names a file that is not open ("Bad file name or number"). The file table replaces
 * both. */
#include "rt_internal.h"

void rt_reset(void) {}

void rt_ioctl_stmt(int32_t file, const char *text) {
    (void)file;
    (void)text;
    rt_raise_error(RT_ERR_BAD_FILE_NUMBER);
}
