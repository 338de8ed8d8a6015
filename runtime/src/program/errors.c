/* Run-time errors: the state that error trapping works from, and the end of a program that
 * no handler takes an error for.
 *
 * The state record holds what ON ERROR, RESUME, ERR and ERL need: the error's number and line,
 * the handler's continuation id and the function that owns it, the resume ids announced by the
 * statement being run, and the pending flag that the generated polls read. While no handler is
 * installed an error ends the program: its message and line ("Division by zero in line 20") on
 * standard error in redirected mode (on the screen otherwise, which then waits for a key), and
 * the error number as exit code.
 *
 * A trapped error is only marked pending here; the routine that raised it returns a neutral
 * value, and the next poll of the generated code takes over: a procedure's poll leaves the
 * procedure (unless the handler is the procedure's own), and the main program's poll puts the
 * handler's id on the GOSUB stack so that its dispatch block enters the handler. An error
 * raised while a handler runs is not trapped again: it ends the program, as in classic BASIC. */
#include <stdlib.h>
#include <string.h>

#include "program/program.h"
#include "rt_public.h"

enum { RESUME_WITHOUT_ERROR = 20, NO_RESUME = 19 };

typedef struct error_state {
    int32_t number;        /* ERR */
    int32_t line;          /* the line its message names */
    int32_t erl;           /* ERL */
    int32_t handler_id;    /* continuation of the ON ERROR GOTO handler; 0 for none */
    int32_t handler_owner; /* 0: the main program owns the handler; else the procedure's token */
    int32_t resume_next;   /* ON ERROR RESUME NEXT is in force */
    int32_t resume_owner;  /* 0: the main program switched it on; else the procedure's token */
    int32_t resume_cont;   /* retry id of the main program's statement (RESUME NEXT: + 1) */
    int32_t local_resume;  /* the same for the statement of a procedure that owns its handler */
    int32_t pending;       /* a trapped error waits for a poll to take it */
    int32_t in_handler;    /* a handler runs; RESUME ends it */
    const char *file;      /* the included file that holds the failed line; NULL for the main one */
} error_state;

static error_state g_error;

static const struct {
    int32_t number;
    const char *text;
} kMessages[] = {
    {2, "Syntax error"},
    {3, "RETURN without GOSUB"},
    {4, "Out of DATA"},
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {10, "Duplicate definition"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {16, "String formula too complex"},
    {19, "No RESUME"},
    {20, "RESUME without error"},
    {28, "Out of stack space"},
    {50, "FIELD overflow"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {73, "Advanced feature unavailable"},
    {75, "Path/File access error"},
    {76, "Path not found"},
};

const char *rt_error_message(int32_t number) {
    for (size_t i = 0; i < sizeof kMessages / sizeof kMessages[0]; ++i)
        if (kMessages[i].number == number) return kMessages[i].text;
    return "Unprintable error";
}

static int is_trapped(void) { return (g_error.handler_id != 0 || g_error.resume_next) && !g_error.in_handler; }

static rt_error_ending g_ending;

void rt_set_error_ending(rt_error_ending ending) { g_ending = ending; }

/* The program's last words: "<message> in line <n>" (or the message alone when no line is
 * known), shown by the ending the program's start registered. Without one the runtime was
 * never started and nothing can show them. */
void rt_report_and_exit(const char *message, int32_t exit_code) {
    if (g_ending == NULL) abort();
    g_ending(message, rt_error_report_line(), rt_error_report_file(), exit_code);
}

static void report_and_exit(int32_t number) { rt_report_and_exit(rt_error_message(number), number); }

/* A trapped error that ends the program after all names the line that failed, wherever the
 * program has got to since. */
static void report_trapped_and_exit(void) {
    if (g_ending == NULL) abort();
    g_ending(rt_error_message(g_error.number), g_error.line, g_error.file, g_error.number);
}

/* ERROR n with n outside 1 to 255 is itself an illegal function call, as in classic BASIC. */
void rt_raise_error(int32_t number) {
    /* The first error of a statement is the one its handler sees; what the rest of the statement
     * raises on the neutral values it then gets is not news. */
    if (g_error.pending) return;
    if (number < 1 || number > 255) number = RT_ERR_ILLEGAL_FUNCTION_CALL;
    g_error.number = number;
    /* ERL names the line the report would: the failing statement's own line in a program
     * without line numbers, not the line of the block around it. */
    g_error.line = rt_error_report_line();
    g_error.erl = rt_error_erl();
    g_error.file = rt_error_report_file();
    if (is_trapped()) {
        g_error.pending = 1;
        return;
    }
    report_and_exit(number);
}

/* An error no handler may take: the program cannot go on where it stands (its stack is spent). */
void rt_fatal_error(int32_t number) {
    g_error.number = number;
    g_error.line = g_error.erl = rt_current_basic_line();
    report_and_exit(number);
}

/* A procedure's entry found its thread's stack nearly spent (the generated prologue's check). */
void rt_stack_overflow(void) { rt_fatal_error(RT_ERR_OUT_OF_STACK_SPACE); }

void rt_on_error_goto(int32_t id, int32_t owner) {
    g_error.handler_id = id;
    g_error.handler_owner = owner;
    g_error.resume_next = 0;
}

void rt_on_error_resume_next(void) {
    g_error.handler_id = 0;
    g_error.resume_next = 1;
    g_error.resume_owner = 0;
}

/* ON ERROR RESUME NEXT inside a procedure: its errors go on with the procedure's next statement. */
void rt_on_error_resume_next_in(int32_t owner) {
    rt_on_error_resume_next();
    g_error.resume_owner = owner;
}

/* Inside a handler, switching trapping off makes the error being handled end the program. */
void rt_on_error_goto_0(void) {
    g_error.handler_id = 0;
    g_error.resume_next = 0;
    if (g_error.in_handler) report_trapped_and_exit();
}

int32_t rt_onerror_setjmp(void) { return 0; }

int32_t rt_is_error_trapping(void) { return g_error.handler_id != 0 || g_error.resume_next; }

/* The main program's poll. A handler of a procedure that is no longer running cannot take the
 * error, so the error ends the program. */
int32_t rt_check_error(void) {
    if (!g_error.pending) return 0;
    g_error.pending = 0;
    if (g_error.resume_next) {
        rt_gosub_push(g_error.resume_cont + 1);
        return 1;
    }
    if (g_error.handler_owner != 0) report_trapped_and_exit();
    g_error.in_handler = 1;
    rt_gosub_push(g_error.handler_id);
    return 1;
}

/* A procedure's poll: a pending error leaves it, unless the procedure owns the handler. */
int32_t rt_err_unwinding(void) { return g_error.pending; }

/* The poll of a procedure that owns a handler or ON ERROR RESUME NEXT (`owner` is its token):
 * takes the error when the trap is this procedure's. */
int32_t rt_err_take_local(int32_t owner) {
    if (!g_error.pending) return 0;
    if (g_error.resume_next) {
        if (g_error.resume_owner != owner) return 0;
        g_error.pending = 0;
        rt_gosub_push(g_error.local_resume + 1);
        return 1;
    }
    if (g_error.handler_owner != owner) return 0;
    g_error.pending = 0;
    g_error.in_handler = 1;
    rt_gosub_push(g_error.handler_id);
    return 1;
}

/* The statements of a running handler do not move the place RESUME goes back to. */
void rt_set_resume_cont(int32_t id) {
    if (!g_error.in_handler) g_error.resume_cont = id;
}

void rt_set_local_resume_cont(int32_t id) {
    if (!g_error.in_handler) g_error.local_resume = id;
}

/* Every RESUME first ends the handler; without one running it is "RESUME without error", and
 * the RESUME does not jump (0), so that a trap takes that error at the RESUME itself. ERR and
 * ERL go back to 0. */
int32_t rt_resume_next(void) {
    if (!g_error.in_handler) {
        rt_raise_error(RESUME_WITHOUT_ERROR);
        return 0;
    }
    g_error.in_handler = 0;
    g_error.number = 0;
    g_error.line = g_error.erl = 0;
    return 1;
}

static int32_t resume_id(void) { return g_error.handler_owner != 0 ? g_error.local_resume : g_error.resume_cont; }

void rt_resume_push_cont(void) { rt_gosub_push(resume_id()); }

void rt_resume_push_cont_next(void) { rt_gosub_push(resume_id() + 1); }

/* The main program ran off its end while a handler was still running. */
void rt_err_program_end(void) {
    if (g_error.in_handler) {
        g_error.in_handler = 0;
        report_and_exit(NO_RESUME);
    }
}

/* The trap in force when a procedure with a trap of its own was called, given back when it
 * returns: its handler names blocks of that call only. An error that is leaving it for an outer
 * handler keeps the trap that took it. */
typedef struct saved_trap {
    int32_t handler_id, handler_owner, resume_next, resume_owner, local_resume, in_handler;
} saved_trap;

static saved_trap *g_saved;
static size_t g_saved_count, g_saved_cap, g_saved_depth;

void rt_err_enter_local(void) {
    if (g_saved_depth++ != g_saved_count) return; /* inside a call that could keep no record */
    if (g_saved_count == g_saved_cap) {
        size_t cap = g_saved_cap ? g_saved_cap * 2 : 16;
        saved_trap *grown = realloc(g_saved, cap * sizeof *grown);
        if (grown == NULL) return; /* this call's trap then stays in force after it */
        g_saved = grown;
        g_saved_cap = cap;
    }
    g_saved[g_saved_count++] = (saved_trap){g_error.handler_id,   g_error.handler_owner, g_error.resume_next,
                                            g_error.resume_owner, g_error.local_resume,  g_error.in_handler};
}

void rt_err_leave_local(void) {
    if (g_saved_depth == 0) return;
    /* Calls deeper than the saved records go back without a record of their own. */
    if (g_saved_depth-- > g_saved_count) return;
    saved_trap t = g_saved[--g_saved_count];
    if (g_error.pending) return;
    g_error.handler_id = t.handler_id;
    g_error.handler_owner = t.handler_owner;
    g_error.resume_next = t.resume_next;
    g_error.resume_owner = t.resume_owner;
    g_error.local_resume = t.local_resume;
    g_error.in_handler = t.in_handler;
}

/* RUN starts the program over: no handler, no error. */
void rt_clear_error(void) {
    memset(&g_error, 0, sizeof g_error);
    g_saved_count = g_saved_depth = 0;
}

int32_t rt_err(void) { return g_error.number; }

int32_t rt_erl(void) { return g_error.erl; }
