/* The fake host the native runtime tests link with: captured standard output, standard error
 * and printer output, and rt_exit turned into a return to rt_test_catch_exit. */
#ifndef TSL6_RT_TEST_HOST_H
#define TSL6_RT_TEST_HOST_H

#ifdef __cplusplus
extern "C" {
#endif

#include "rt_internal.h"

/* Clears the captured output and puts the console and printer cursors back to column 0. */
void rt_test_reset(void);
const char *rt_test_stdout(void);
const char *rt_test_stderr(void);
const char *rt_test_printer(void);
/* Runs fn; returns the exit code when it ended the program, else -1. */
int rt_test_catch_exit(void (*fn)(void));

#ifdef __cplusplus
}
#endif

#endif
