/* The fake host the native runtime tests link with: captured standard output, standard error
 * and printer output, and rt_exit turned into a return to rt_test_catch_exit. */
#ifndef TSL6_RT_TEST_HOST_H
#define TSL6_RT_TEST_HOST_H

#ifdef __cplusplus
extern "C" {
#endif

#include "console/console.h"
#include "console/screen.h"
#include "data/data.h"
#include "graphics/graphics.h"
#include "host/host.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"
#include "window/window.h"

#include <stddef.h>

/* Clears the captured output and puts the console and printer cursors back to column 0; the
 * program runs redirected, with empty standard input and a fresh screen. */
void rt_test_reset(void);
/* Standard input holds these bytes (kept by the caller). */
void rt_test_set_stdin(const char *bytes, size_t count);
/* Window mode: the screen is all the output, keys come from rt_test_type_keys, and waiting for a
 * key when none is left ends the program with exit code 99. */
void rt_test_set_window_mode(int window);
void rt_test_type_keys(const int *keys, int count);
const char *rt_test_stdout(void);
const char *rt_test_stderr(void);
const char *rt_test_printer(void);
/* Runs fn; returns the exit code when it ended the program, else -1. */
int rt_test_catch_exit(void (*fn)(void));

#ifdef __cplusplus
}
#endif

#endif
