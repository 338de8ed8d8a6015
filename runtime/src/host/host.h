/* The process: its end and the folder it started in. */
#ifndef TSL6_RT_HOST_H
#define TSL6_RT_HOST_H

#include <stdint.h>

/* Ends the process after the runtime's own clean-up; never returns. */
void rt_exit(int code);

/* The same for a program whose place another has taken: the final screen is that one's, so
 * none is dumped here. */
void rt_exit_handed_on(int code);

/* RUN and CHAIN (run_relay.c): rt_relay_adopt takes part in the relay this program was started
 * under, if any (at its start); rt_relay_start starts `path` with `command_line`, suspended, to
 * take this program's place (0 when it could not be started), and rt_relay_hand_on lets it run
 * and ends this program. */
struct _PROCESS_INFORMATION;
void rt_relay_adopt(void);
int rt_relay_start(const char *path, char *command_line, struct _PROCESS_INFORMATION *process);
void rt_relay_hand_on(struct _PROCESS_INFORMATION *process);

/* Starts a program that writes where this one's text goes, with `flags` for CreateProcess;
 * 0 when it could not be started (shell_run.c). */
int rt_start_process(const char *path, char *command_line, unsigned long flags, struct _PROCESS_INFORMATION *process);

/* "<message> in line <n>" (the message alone for line 0; "... in line <n> of <file>" when file
 * is not NULL) where the program's text goes, then the end with `exit_code` (error_ending.c):
 * the error ending that the program's start sets. */
void rt_show_error_and_exit(const char *message, int32_t line, const char *file, int32_t exit_code);

/* Memory faults of library routines become a run-time report (library_fault.c). */
void rt_library_faults_catch(void);

/* Extension paths (ext_paths.c). */
void rt_remember_start_dir(void);

#endif
