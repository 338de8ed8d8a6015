/* The DEF SEG memory area that BLOAD and BSAVE may reach. No such area exists yet, so a BLOAD
 * or BSAVE that does not name an array is an illegal function call rather than a write to an
 * address the program does not own. */
#include "rt_internal.h"

unsigned char *rt_defseg_area(size_t *len) {
    if (len) *len = 0;
    return NULL;
}
