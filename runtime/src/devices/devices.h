/* The classic PC memory that other families reach. */
#ifndef TSL6_RT_DEVICES_H
#define TSL6_RT_DEVICES_H

#include <stddef.h>

/* ---- The DEF SEG memory area (defseg.c) ---- */

/* The current segment's bytes and their count. The text and VGA screens come as staged copies:
 * rt_defseg_commit writes a changed copy back. */
unsigned char *rt_defseg_area(size_t *len);
void rt_defseg_commit(void);

#endif
