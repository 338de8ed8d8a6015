/* What the runtime's own files share: the output mode chosen at start-up and the way out. */
#ifndef TSL6_RT_INTERNAL_H
#define TSL6_RT_INTERNAL_H

#include <stdint.h>

/* Where the program's text goes: redirected standard output (a file or a pipe) takes CP437
 * bytes through WriteFile and no window ever opens; otherwise the program shows its screen in
 * its own window. */
enum rt_output_mode { RT_OUTPUT_WINDOW = 0, RT_OUTPUT_REDIRECTED = 1 };

enum rt_output_mode rt_output_mode(void);
void rt_con_write(const char *bytes, int64_t count);
/* Ends the process after the runtime's own clean-up; never returns. */
void rt_exit(int code);

#endif
