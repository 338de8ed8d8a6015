/* _DEST: the image that drawing and printing go to. Only the screen, image 0, exists here: no
 * statement makes images yet, so any other handle is an Illegal function call. */
#include "rt_internal.h"

int32_t rt_get_dest(void) { return 0; }

void rt_dest(int32_t image) {
    if (image != 0) rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
}
