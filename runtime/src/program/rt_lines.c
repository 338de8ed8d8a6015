/* The line that is executing, for ERL and for run-time error messages: the BASIC line number of
 * the numbered line last entered, and the source line of the statement being run with the
 * included file that holds it (none for the main file).
 *
 * A numbered line announces its number before the source line of its first statement, so the
 * number is bound to the next source line reported; an error report names the BASIC number
 * only while the program is still on that source line. */
#include <stddef.h>
#include <stdint.h>

#include "program/program.h"
#include "rt_public.h"

static int32_t g_basic_line;
static int32_t g_basic_line_source;
static int g_binding_pending;
static int32_t g_source_line;
static const char *g_source_file;

void rt_update_line(int32_t line) {
    g_basic_line = line;
    g_binding_pending = 1;
}

void rt_src_line(int32_t line) { rt_src_line_in(line, NULL); }

void rt_src_line_in(int32_t line, const char *file) {
    g_source_line = line;
    g_source_file = file;
    if (g_binding_pending) {
        g_basic_line_source = line;
        g_binding_pending = 0;
    }
}

int32_t rt_current_basic_line(void) { return g_basic_line; }

int32_t rt_current_source_line(void) { return g_source_line; }

int32_t rt_basic_line_source(void) { return g_basic_line_source; }

const char *rt_error_report_file(void) { return g_source_file; }

int32_t rt_error_report_line(void) {
    int on_numbered_line = g_binding_pending || g_basic_line_source == g_source_line;
    if (g_basic_line != 0 && (on_numbered_line || g_source_line == 0)) return g_basic_line;
    return g_source_line;
}
