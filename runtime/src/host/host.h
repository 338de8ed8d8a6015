/* The process: its end and the folder it started in. */
#ifndef TSL6_RT_HOST_H
#define TSL6_RT_HOST_H

#include <stdint.h>

/* Ends the process after the runtime's own clean-up; never returns. */
void rt_exit(int code);
/* The exit code of the END whose screen waits for its key (0 otherwise): closing the window
 * then ends the program with it. */
int rt_ending_code(void);
/* A program with forms opens its text window only when it first shows text or wants a key. */
void rt_open_deferred_window(void);

/* "<message> in line <n>" (the message alone for line 0; "... in line <n> of <file>" when file
 * is not NULL) where the program's text goes, then the end with `exit_code` (error_ending.c):
 * the error ending that the program's start sets. */
void rt_show_error_and_exit(const char *message, int32_t line, const char *file, int32_t exit_code);

/* The window's close button and Ctrl+Break, which end the program unless it took over closing
 * with _EXIT; the end of that take-over once the program is over (exit_request.c). */
void rt_window_close_request(void);
void rt_window_break_request(void);
void rt_close_ends_program(void);

/* Memory faults of library routines become a run-time report (library_fault.c). */
void rt_library_faults_catch(void);

/* Extension paths (ext_paths.c). */
void rt_remember_start_dir(void);

#endif
