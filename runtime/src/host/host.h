/* The process: where its text goes, its end, and the folder it started in. */
#ifndef TSL6_RT_HOST_H
#define TSL6_RT_HOST_H

/* Where the program's text goes: redirected standard output (a file or a pipe) takes CP437
 * bytes through WriteFile and no window ever opens; otherwise the program shows its screen in
 * its own window. */
enum rt_output_mode { RT_OUTPUT_WINDOW = 0, RT_OUTPUT_REDIRECTED = 1 };

enum rt_output_mode rt_output_mode(void);
/* Ends the process after the runtime's own clean-up; never returns. */
void rt_exit(int code);
/* The exit code of the END whose screen waits for its key (0 otherwise): closing the window
 * then ends the program with it. */
int rt_ending_code(void);
/* A program with forms opens its text window only when it first shows text or wants a key. */
void rt_open_deferred_window(void);

/* Memory faults of library routines become a run-time report (library_fault.c). */
void rt_library_faults_catch(void);

/* Extension paths (ext_paths.c). */
void rt_remember_start_dir(void);

#endif
