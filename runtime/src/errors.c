/* Run-time errors: the state that error trapping works from, and the end of a program that
 * no handler takes an error for.
 *
 * The state record holds what ON ERROR, RESUME, ERR and ERL need: the error's number and line,
 * the handler's continuation id, the resume id announced by the statement being run, and the
 * pending and unwinding flags that the generated polls read. While no handler is installed an
 * error ends the program: its message and line ("Division by zero in line 20") on standard
 * error in redirected mode (on the screen otherwise, which then waits for a key), and the error
 * number as exit code. */
#include <string.h>

#include "rt_internal.h"

typedef struct error_state {
    int32_t number;      /* ERR */
    int32_t line;        /* ERL */
    int32_t handler_id;  /* continuation of the ON ERROR GOTO handler; 0 for none */
    int32_t resume_cont; /* retry id of the statement being run (n; RESUME NEXT is n + 1) */
    int32_t pending;     /* a trapped error waits for the dispatch to reach its handler */
    int32_t unwinding;   /* a trapped error is leaving the procedures it was raised in */
    int32_t in_handler;  /* an error inside the handler is not trapped again */
} error_state;

static error_state g_error;

static const struct {
    int32_t number;
    const char *text;
} kMessages[] = {
    {2, "Syntax error"}, {3, "RETURN without GOSUB"}, {4, "Out of DATA"}, {5, "Illegal function call"},
    {6, "Overflow"}, {7, "Out of memory"}, {9, "Subscript out of range"},
    {10, "Duplicate definition"}, {11, "Division by zero"}, {13, "Type mismatch"},
    {14, "Out of string space"}, {19, "No RESUME"}, {20, "RESUME without error"},
    {50, "FIELD overflow"}, {51, "Internal error"}, {52, "Bad file name or number"},
    {53, "File not found"}, {54, "Bad file mode"}, {55, "File already open"},
    {57, "Device I/O error"}, {58, "File already exists"}, {61, "Disk full"},
    {62, "Input past end of file"}, {63, "Bad record number"}, {64, "Bad file name"},
    {67, "Too many files"}, {68, "Device unavailable"}, {70, "Permission denied"},
    {71, "Disk not ready"}, {73, "Advanced feature unavailable"},
    {75, "Path/File access error"}, {76, "Path not found"},
};

const char *rt_error_message(int32_t number) {
    for (size_t i = 0; i < sizeof kMessages / sizeof kMessages[0]; ++i)
        if (kMessages[i].number == number) return kMessages[i].text;
    return "Unprintable error";
}

static int is_trapped(void) { return g_error.handler_id != 0 && !g_error.in_handler; }

static void report_and_exit(int32_t number) {
    char line[160];
    const char *message = rt_error_message(number);
    size_t n = strlen(message);
    memcpy(line, message, n);
    int32_t at = rt_error_report_line();
    if (at != 0) {
        memcpy(line + n, " in line ", 9);
        n += 9;
        n += (size_t)rt_format_int64(at, line + n);
    }
    line[n++] = '\r';
    line[n++] = '\n';
    if (rt_output_mode() == RT_OUTPUT_REDIRECTED) {
        rt_err_write(line, (int64_t)n);
    } else {
        if (rt_console()->column != 0) rt_cursor_newline(rt_console());
        rt_con_write(line, (int64_t)n);
        rt_hold_screen();
    }
    rt_exit(number);
}

/* ERROR n with n outside 1 to 255 is itself an illegal function call, as in classic BASIC. */
void rt_raise_error(int32_t number) {
    if (number < 1 || number > 255) number = RT_ERR_ILLEGAL_FUNCTION_CALL;
    g_error.number = number;
    g_error.line = rt_current_basic_line();
    if (is_trapped()) {
        g_error.pending = 1;
        return;
    }
    report_and_exit(number);
}

int32_t rt_onerror_setjmp(void) { return 0; }

int32_t rt_is_error_trapping(void) { return g_error.handler_id != 0; }

int32_t rt_check_error(void) { return g_error.pending; }

int32_t rt_err_unwinding(void) { return g_error.unwinding; }

void rt_set_resume_cont(int32_t id) { g_error.resume_cont = id; }

int32_t rt_err(void) { return g_error.number; }

int32_t rt_erl(void) { return g_error.line; }
