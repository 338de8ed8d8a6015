/* take_focus WINDOW: gives an X window the focus as a window manager does, by the ICCCM message
 * WM_TAKE_FOCUS. Wine activates its window on that message (or a click), not when the X focus
 * merely moves there, so on a display without a window manager nothing else gives a program's
 * window the focus back once another window took it. Exit code 0 when the message went out. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

static int g_failed;

/* A window that is gone is no reason to stop: the test sees the program end on its own. */
static int note_error(Display *display, XErrorEvent *error) {
    (void)display;
    (void)error;
    g_failed = 1;
    return 0;
}

int main(int argc, char **argv) {
    char *end = NULL;
    unsigned long window = argc == 2 ? strtoul(argv[1], &end, 0) : 0;
    if (window == 0 || *end != '\0') {
        fprintf(stderr, "usage: take_focus WINDOW (an X window id)\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "take_focus: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(note_error);
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_TAKE_FOCUS", False);
    event.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display, window, False, NoEventMask, &event)) g_failed = 1;
    XSync(display, False);
    XCloseDisplay(display);
    return g_failed;
}
