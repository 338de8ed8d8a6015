/* ON KEY and ON TIMER: the traps, their sources and the delivery of an event to its handler.
 *
 * Events are delivered only at the generated program's polls (rt_ev_poll, before statements and
 * at loop heads). A due event of a trap that is on switches to the main program's event frame
 * (event_switch.asm), which branches to the handler like a GOSUB; the handler's RETURN comes back
 * through rt_ev_return, and the program goes on at the poll. While a handler runs no other event
 * is delivered. A trap that is stopped (KEY(n) STOP, TIMER STOP) remembers one event and delivers
 * it when it is switched on again; a trap that is off forgets its events.
 *
 * Keys: 1-10 are F1-F10, 11-14 the arrows up, left, right and down, 15-25 the keys KEY n defines
 * (a shift byte and a scan code), 30 and 31 F11 and F12. They come from the program window, or in
 * redirected mode from standard input, where an extended key is the byte 0 followed by its scan
 * code, as INKEY$ gives it. A trapped key is taken; any other key stays for INKEY$ and INPUT.
 * A key's shift state is read from what it gives: a capital letter is Shift, a control byte
 * Ctrl, the extended codes of Alt with a letter or digit Alt. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "console/console.h"
#include "events/events.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { TRAP_OFF = 0, TRAP_ON = 1, TRAP_STOP = 2 };
enum { KEY_TRAPS = 32, FIRST_USER_KEY = 15, LAST_USER_KEY = 25, SWITCH_MARGIN = 4096 };
enum { SHIFT_KEYS = 1 | 2, CTRL_KEY = 4, ALT_KEY = 8, SOFT_KEYS = 12, SOFT_TEXT = 15 };

typedef struct rt_ev_context {
    uint64_t registers[10];
    uint8_t xmm[160];
    uint32_t mxcsr;
    uint16_t fpu_control;
    uint16_t unused;
    uint64_t kept_bytes;
} rt_ev_context;

typedef struct trap {
    int32_t code;    /* the handler's code; 0 for none */
    int32_t state;   /* TRAP_OFF, TRAP_ON or TRAP_STOP */
    int32_t pending; /* an event came while the trap was stopped */
} trap;

rt_ev_context rt_ev_main_context;
int32_t rt_ev_capture(void);
int64_t rt_ev_stack_depth(void);
int32_t rt_ev_switch_out(rt_ev_context *poll, void *buffer, int64_t capacity);
void rt_ev_switch_back(rt_ev_context *poll, const void *buffer);

static struct {
    int captured;
    int32_t return_id;
    int32_t current; /* the code of the handler being entered */
    int in_handler;
    rt_ev_context poll;
    char *kept_stack;
    trap keys[KEY_TRAPS];
    int user_scan[KEY_TRAPS];            /* scan code of keys 15-25; 0 when undefined */
    int user_shift[KEY_TRAPS];           /* their shift state: SHIFT_KEYS, CTRL_KEY and ALT_KEY bits */
    char soft[SOFT_KEYS][SOFT_TEXT + 1]; /* the texts of F1-F10, F11 and F12 */
    trap timer;
    double interval;     /* seconds */
    ULONGLONG timer_due; /* GetTickCount64 of the next tick */
} g_ev;

/* ---- The event frame ---- */

void rt_ev_set_ret_id(int32_t id) {
    g_ev.return_id = id;
    g_ev.captured = 1;
}

int32_t rt_ev_current(void) { return g_ev.current; }

static void deliver(trap *t) {
    if (t->code == 0 || !g_ev.captured || g_ev.in_handler) return;
    int64_t capacity = rt_ev_stack_depth() + SWITCH_MARGIN;
    char *buffer = malloc((size_t)capacity);
    if (!buffer) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return;
    }
    g_ev.kept_stack = buffer;
    g_ev.current = t->code;
    g_ev.in_handler = 1;
    if (!rt_ev_switch_out(&g_ev.poll, buffer, capacity)) g_ev.in_handler = 0;
    free(g_ev.kept_stack);
    g_ev.kept_stack = NULL;
}

void rt_ev_return(void) {
    if (!g_ev.in_handler) rt_report_and_exit(rt_error_message(3), 3);
    g_ev.in_handler = 0;
    rt_ev_switch_back(&g_ev.poll, g_ev.kept_stack);
}

/* RETURN to a line from a handler leaves the interrupted code behind for good. */
void rt_ev_return_to(int32_t id) {
    if (!g_ev.in_handler || id != g_ev.return_id) return;
    g_ev.in_handler = 0;
    free(g_ev.kept_stack);
    g_ev.kept_stack = NULL;
}

/* RUN with a line number starts the program over in this process: every trap off and its
 * handler forgotten, as in a program just started, and a handler that was running left for good. */
void rt_ev_clear(void) {
    for (int32_t k = 1; k < KEY_TRAPS; ++k) g_ev.keys[k] = (trap){0, TRAP_OFF, 0};
    g_ev.timer = (trap){0, TRAP_OFF, 0};
    g_ev.interval = 0.0;
    if (g_ev.in_handler) {
        g_ev.in_handler = 0;
        free(g_ev.kept_stack);
        g_ev.kept_stack = NULL;
    }
}

/* ---- Traps ---- */

static void switch_trap(trap *t, int32_t action) {
    if (action == TRAP_ON) {
        t->state = TRAP_ON;
    } else if (action == TRAP_STOP) {
        t->state = TRAP_STOP;
    } else {
        t->state = TRAP_OFF;
        t->pending = 0;
    }
}

/* An event of a trap: delivered when it is on, remembered when it is stopped. */
static void trap_event(trap *t) {
    if (t->state == TRAP_ON) deliver(t);
    else if (t->state == TRAP_STOP) t->pending = 1;
}

static void deliver_pending(trap *t) {
    if (t->state != TRAP_ON || !t->pending || g_ev.in_handler) return;
    t->pending = 0;
    deliver(t);
}

static int valid_key(int32_t key) { return key >= 1 && key < KEY_TRAPS && (key <= LAST_USER_KEY || key >= 30); }

static int trap_takes(int key);

void rt_on_key_gosub(int32_t key, int32_t code) {
    if (!valid_key(key)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    g_ev.keys[key].code = code;
    rt_keyboard_set_trap_filter(trap_takes);
}

/* KEY(0) switches every key trap. */
void rt_key_trap(int32_t key, int32_t action) {
    if (key == 0) {
        for (int32_t k = 1; k < KEY_TRAPS; ++k) switch_trap(&g_ev.keys[k], action);
        return;
    }
    if (!valid_key(key)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    switch_trap(&g_ev.keys[key], action);
}

/* Either Shift counts as Shift; other bits of a definition (the lock keys) are not read. */
static int shift_state(int bits) { return ((bits & SHIFT_KEYS) ? 1 : 0) | (bits & (CTRL_KEY | ALT_KEY)); }

/* The soft text's slot of a function key, or -1. */
static int soft_slot(int32_t key) { return key >= 1 && key <= 10 ? key - 1 : key == 30 || key == 31 ? key - 20 : -1; }

/* KEY n, text: for keys 15-25 the text is a shift byte and a scan code; for the function keys it
 * is the key's soft text (its first 15 characters), which KEY LIST shows. */
void rt_key_define(int32_t key, const char *text) {
    if (key >= FIRST_USER_KEY && key <= LAST_USER_KEY) {
        if (rt_str_length(text) != 2) {
            rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
            return;
        }
        g_ev.user_shift[key] = shift_state((unsigned char)rt_str_text(text)[0]);
        g_ev.user_scan[key] = (unsigned char)rt_str_text(text)[1];
        return;
    }
    int slot = soft_slot(key);
    if (slot < 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    int64_t length = rt_str_length(text);
    if (length > SOFT_TEXT) length = SOFT_TEXT;
    memcpy(g_ev.soft[slot], rt_str_text(text), (size_t)length);
    g_ev.soft[slot][length] = '\0';
}

/* KEY LIST: one line per function key, its name and its text; control characters show as blanks
 * so that a text ending in CHR$(13) keeps to its line. */
void rt_key_list(void) {
    for (int slot = 0; slot < SOFT_KEYS; ++slot) {
        char line[8 + SOFT_TEXT];
        int n = snprintf(line, 8, "F%d ", slot + 1);
        for (const char *p = g_ev.soft[slot]; *p; ++p) line[n++] = (unsigned char)*p < 32 ? ' ' : *p;
        rt_cursor_text(rt_console(), line, n);
        rt_cursor_newline(rt_console());
    }
}

int32_t rt_on_timer(double interval, int32_t code, int32_t unused, int32_t timer) {
    (void)unused;
    (void)timer;
    if (!(interval > 0.0) || interval > 86400.0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    g_ev.interval = interval;
    g_ev.timer.code = code;
    g_ev.timer_due = GetTickCount64() + (ULONGLONG)(interval * 1000.0);
    return 0;
}

/* Switching the timer on starts its interval afresh; a stopped timer keeps counting. */
int32_t rt_timer_on(int32_t timer) {
    (void)timer;
    if (g_ev.timer.state == TRAP_OFF) g_ev.timer_due = GetTickCount64() + (ULONGLONG)(g_ev.interval * 1000.0);
    switch_trap(&g_ev.timer, TRAP_ON);
    return 0;
}

void rt_timer_off(void) { switch_trap(&g_ev.timer, TRAP_OFF); }

int32_t rt_timer_stop(int32_t timer) {
    (void)timer;
    switch_trap(&g_ev.timer, TRAP_STOP);
    return 0;
}

int32_t rt_kill_timer(int32_t timer) {
    (void)timer;
    switch_trap(&g_ev.timer, TRAP_OFF);
    g_ev.timer.code = 0;
    return 0;
}

/* ---- Sources ---- */

static void poll_timer(void) {
    if (g_ev.timer.state == TRAP_OFF || g_ev.interval <= 0.0) return;
    ULONGLONG now = GetTickCount64();
    if (now < g_ev.timer_due) return;
    ULONGLONG step = (ULONGLONG)(g_ev.interval * 1000.0);
    g_ev.timer_due = g_ev.timer_due + step > now ? g_ev.timer_due + step : now + step;
    trap_event(&g_ev.timer);
}

/* The scan code and shift state of a key that is not a function key or an arrow. */
static int scan_and_state(int key, int *state) {
    *state = 0;
    if (key >= RT_KEY_EXTENDED) {
        int scan = key - RT_KEY_EXTENDED;
        if (!rt_is_alt_scan(scan)) return scan;
        *state = ALT_KEY; /* 120-131 stand for the keys 1 to = */
        return scan >= 120 ? scan - 118 : scan;
    }
    if (key >= 1 && key <= 26 && key != 8 && key != 9 && key != 13) {
        *state = CTRL_KEY;
        return rt_scan_of_char('a' + key - 1);
    }
    if (key >= 'A' && key <= 'Z') *state = 1;
    return rt_scan_of_char(key);
}

/* The trap number of a key, or 0. */
static int32_t key_trap_of(int key) {
    int state = 0;
    int scan = scan_and_state(key, &state);
    if (key >= RT_KEY_EXTENDED) {
        if (scan >= 59 && scan <= 68) return scan - 58;
        if (scan == 133 || scan == 134) return scan - 103;
        static const int arrows[] = {72, 75, 77, 80};
        for (int32_t i = 0; i < 4; ++i)
            if (scan == arrows[i]) return 11 + i;
    }
    for (int32_t k = FIRST_USER_KEY; k <= LAST_USER_KEY; ++k)
        if (scan != 0 && g_ev.user_scan[k] == scan && g_ev.user_shift[k] == state) return k;
    return 0;
}

static int any_key_trap(void) {
    for (int32_t k = 1; k < KEY_TRAPS; ++k)
        if (g_ev.keys[k].state != TRAP_OFF && g_ev.keys[k].code != 0) return 1;
    return 0;
}

/* The next key without taking it, and how many bytes of standard input it takes. */
static int peek_key(int *bytes) {
    *bytes = 0;
    if (rt_output_mode() == RT_OUTPUT_WINDOW) return rt_console_key_peek();
    if (!rt_stdin_ready()) return RT_KEY_NONE;
    int first = rt_stdin_peek(0);
    if (first != 0) {
        *bytes = 1;
        return first < 0 ? RT_KEY_NONE : first;
    }
    int scan = rt_stdin_peek(1);
    if (scan < 0) return RT_KEY_NONE;
    *bytes = 2;
    return RT_KEY_EXTENDED + scan;
}

static void take_key(int bytes) {
    if (rt_output_mode() == RT_OUTPUT_WINDOW) rt_console_key_poll();
    for (int i = 0; i < bytes; ++i) rt_stdin_byte();
}

/* A key INKEY$ got from the window that a trap is on or stopped for: the trap's event. */
/* The trap that is on or stopped for a key, or NULL. */
static trap *trap_of_key(int key) {
    int32_t k = key_trap_of(key);
    if (k == 0 || g_ev.keys[k].state == TRAP_OFF || g_ev.keys[k].code == 0) return NULL;
    return &g_ev.keys[k];
}

static int trap_takes(int key) {
    trap *t = g_ev.captured ? trap_of_key(key) : NULL;
    if (t) t->pending = 1;
    return t != NULL;
}

static void poll_keys(void) {
    if (!any_key_trap()) return;
    int bytes = 0;
    int key = peek_key(&bytes);
    trap *t = key == RT_KEY_NONE ? NULL : trap_of_key(key);
    if (!t) return;
    take_key(bytes);
    trap_event(t);
}

void rt_ev_poll(void) {
    if (!g_ev.captured || g_ev.in_handler) return;
    deliver_pending(&g_ev.timer);
    for (int32_t k = 1; k < KEY_TRAPS; ++k) deliver_pending(&g_ev.keys[k]);
    poll_timer();
    poll_keys();
}

/* Whether a trap that is on has an event waiting: SLEEP ends early for it. */
int rt_ev_due(void) {
    if (!g_ev.captured || g_ev.in_handler) return 0;
    if (g_ev.timer.state == TRAP_ON && g_ev.interval > 0.0 && GetTickCount64() >= g_ev.timer_due) return 1;
    if (!any_key_trap()) return 0;
    int bytes = 0;
    int key = peek_key(&bytes);
    int32_t k = key == RT_KEY_NONE ? 0 : key_trap_of(key);
    return k != 0 && g_ev.keys[k].state == TRAP_ON;
}
