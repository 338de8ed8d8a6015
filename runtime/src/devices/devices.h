/* The classic PC memory that other families reach. */
#ifndef TSL6_RT_DEVICES_H
#define TSL6_RT_DEVICES_H

#include <stddef.h>
#include <stdint.h>

/* ---- The DEF SEG memory area (defseg.c) ---- */

/* The current segment's bytes and their count. The text and VGA screens come as staged copies:
 * rt_defseg_commit writes a changed copy back. */
unsigned char *rt_defseg_area(size_t *len);
void rt_defseg_commit(void);
/* The array the current segment names (VARSEG of one of its elements): that element's address,
 * the slot bytes from it to the array's end and the view code; 0 when it names none. */
int rt_defseg_array(int64_t *element, int64_t *room, int32_t *view);
/* The segment a BSAVE file records: the current DEF SEG, 0 for the default one. */
int32_t rt_defseg_segment(void);
/* DEF SEG as it stands (-1 for the default segment), to be put back after a statement that
 * works in another segment. */
int32_t rt_defseg_current(void);
void rt_defseg_restore(int32_t current);

#endif
