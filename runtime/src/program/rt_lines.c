/* The line that is executing, for ERL and for run-time error messages: the BASIC line number of
 * the numbered line last entered, and the source line of the statement being run with the
 * included file that holds it (none for the main file).
 *
 * A numbered line announces its number before the source line of its first statement, so the
 * number is bound to the next source line reported; an error report names the BASIC number
 * only while the program is still on that source line.
 *
 * In a program with line numbers, a line that no numbered line precedes announces 0: its ERL is 0,
 * while a message still names its source line.
 *
 * A procedure's statements move the line; on its way out it gives its caller's line back, so
 * that an error later in the calling statement names that statement. The callers' lines are
 * kept by call depth: a depth past what could be stored keeps no line, and a procedure left
 * without its exit (the program restarted) is forgotten at the next exit of one outside it. */
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "program/program.h"
#include "rt_public.h"

static int32_t g_basic_line;
static int32_t g_basic_line_source;
static int g_binding_pending;
static int g_before_numbers;
static int32_t g_source_line;
static const char *g_source_file;

void rt_update_line(int32_t line) {
    g_basic_line = line;
    g_binding_pending = 1;
    g_before_numbers = line == 0;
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

typedef struct line_state {
    int32_t basic_line, basic_line_source, source_line;
    int binding_pending, before_numbers;
    const char *source_file;
} line_state;

static line_state *g_saved;
static int64_t g_saved_room, g_depth;

int64_t rt_line_enter(void) {
    const int64_t depth = g_depth++;
    if (depth >= g_saved_room) {
        int64_t room = g_saved_room ? g_saved_room * 2 : 64;
        line_state *grown = realloc(g_saved, (size_t)room * sizeof *grown);
        if (grown) g_saved = grown, g_saved_room = room;
    }
    if (depth < g_saved_room)
        g_saved[depth] = (line_state){g_basic_line,      g_basic_line_source, g_source_line,
                                      g_binding_pending, g_before_numbers,    g_source_file};
    return depth;
}

void rt_line_leave(int64_t saved) {
    if (saved < 0 || saved >= g_depth) return;
    g_depth = saved;
    if (saved >= g_saved_room) return;
    const line_state *s = &g_saved[saved];
    g_basic_line = s->basic_line;
    g_basic_line_source = s->basic_line_source;
    g_source_line = s->source_line;
    g_binding_pending = s->binding_pending;
    g_before_numbers = s->before_numbers;
    g_source_file = s->source_file;
}

int32_t rt_current_basic_line(void) { return g_basic_line; }

int32_t rt_current_source_line(void) { return g_source_line; }

int32_t rt_basic_line_source(void) { return g_basic_line_source; }

const char *rt_error_report_file(void) { return g_source_file; }

int32_t rt_error_erl(void) { return g_before_numbers ? 0 : rt_error_report_line(); }

int32_t rt_error_report_line(void) {
    int on_numbered_line = g_binding_pending || g_basic_line_source == g_source_line;
    if (g_basic_line != 0 && (on_numbered_line || g_source_line == 0)) return g_basic_line;
    return g_source_line;
}
