/* The process: its end and the folder it started in. */
#ifndef TSL6_RT_HOST_H
#define TSL6_RT_HOST_H

#include <stdint.h>

/* Ends the process after the runtime's own clean-up; never returns. */
void rt_exit(int code);

/* "<message> in line <n>" (the message alone for line 0; "... in line <n> of <file>" when file
 * is not NULL) where the program's text goes, then the end with `exit_code` (error_ending.c):
 * the error ending that the program's start sets. */
void rt_show_error_and_exit(const char *message, int32_t line, const char *file, int32_t exit_code);

/* Memory faults of library routines become a run-time report (library_fault.c). */
void rt_library_faults_catch(void);

/* Extension paths (ext_paths.c). */
void rt_remember_start_dir(void);

#endif
