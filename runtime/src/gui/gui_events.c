/* GUI events: the form's window procedure queues an event code for each click, change and
 * unload; the generated event loop takes them one at a time and calls the handler SUBs. The
 * loop ends once every form is closed and every queued event has been taken. */
#include "gui_internal.h"
#include "console/console.h"
#include "rt_public.h"
#include "window/window.h"

enum { QUEUE_SIZE = 256 };

static int32_t g_queue[QUEUE_SIZE];
static int g_head, g_count;
static int32_t g_current;

/* A full queue drops the newest event: the user clicked faster than the program could take. */
void rt_gui_post_event(int32_t id, int32_t event) {
    if (g_count == QUEUE_SIZE) return;
    g_queue[(g_head + g_count) % QUEUE_SIZE] = id * 16 + event;
    ++g_count;
}

static int take_event(void) {
    if (g_count == 0) return 0;
    g_current = g_queue[g_head];
    g_head = (g_head + 1) % QUEUE_SIZE;
    --g_count;
    return 1;
}

/* Tab and the arrow keys move between a form's controls as in a dialog box. */
static void dispatch(MSG *msg) {
    HWND top = msg->hwnd != NULL ? GetAncestor(msg->hwnd, GA_ROOT) : NULL;
    if (top != NULL && rt_gui_control_of(top) >= 0 && IsDialogMessageW(top, msg)) return;
    TranslateMessage(msg);
    DispatchMessageW(msg);
}

void rt_gui_pump(void) {
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) dispatch(&msg);
}

void rt_gui_init(void) { rt_gui_script_load(); }

/* Blocks until an event is queued (1) or no form is left to raise one (0). */
int32_t rt_gui_wait_event(void) {
    rt_gui_show_startup_form();
    for (;;) {
        rt_gui_pump();
        if (take_event()) return 1;
        if (rt_gui_forms_open() == 0) return 0;
        if (rt_gui_script_step()) continue;
        WaitMessage();
    }
}

int32_t rt_gui_next_event(void) {
    rt_gui_pump();
    return take_event();
}

int32_t rt_gui_event(void) { return g_current; }

/* Serves the window messages waiting; with a test script, an idle program takes its next step. */
void rt_gui_doevents(void) {
    rt_gui_show_startup_form();
    rt_gui_pump();
    if (g_count == 0 && rt_gui_script_step()) rt_gui_pump();
}

/* Only the program's end follows: its text window, if it has one, closes with the forms rather
 * than waiting for a key the user has no reason to press. */
void rt_gui_finish(void) {
    rt_gui_destroy_all();
    rt_gui_pump();
    if (rt_output_mode() == RT_OUTPUT_WINDOW) rt_window_close();
}
