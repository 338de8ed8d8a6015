/* The program window that shows the text screen, and the keys and mouse behind it. */
#ifndef TSL6_RT_WINDOW_H
#define TSL6_RT_WINDOW_H

#include <stdint.h>

#include "console/console.h"

/* The program window (window.c); its keys are the console's (RT_KEY_NONE, RT_KEY_EXTENDED).
 * 0 when no window can open here. Opening registers the window's console hooks. */
int rt_window_open(void);
/* The console's hooks alone: a deferred window opens at the first text shown or key wanted. */
void rt_window_hook_console(void);
/* The window at the program's start (window_start.c): opened, or for a program with forms
 * deferred until first needed; 0 when it cannot open. */
int rt_window_start(void);
void rt_open_deferred_window(void);
void rt_window_close(void);
int rt_window_is_open(void);
/* Shows the screen's changes (at most once a frame unless `now`) and handles window events. */
void rt_show_screen(int now);
int rt_key_poll(void);
/* The next key without taking it, or RT_KEY_NONE. */
int rt_key_peek(void);
/* Waits for a key; with `edit_cursor` the text cursor blinks at the screen's cursor meanwhile. */
int rt_key_wait(int edit_cursor);
/* The same for INPUT$, serving ON KEY and ON TIMER traps meanwhile. */
int rt_key_wait_serving_events(void);
/* END and an unhandled error: the window keeps the screen until a key is pressed. */
void rt_hold_screen(void);
/* Window control (window.c) and the window's mouse and key events (gfx_input.c). Mouse
 * positions are in window pixels (-1 when not moved); `buttons` is SDL's button mask. */
void rt_window_set_title(const char *title);
void rt_window_place(int32_t x, int32_t y);
void rt_window_fullscreen(int on);
void rt_window_pump(void);
void rt_input_key_event(int32_t sdl_key, int32_t modifiers, int down);
void rt_input_mouse_event(int32_t x, int32_t y, int32_t buttons, int32_t wheel); /* -1 keeps */
void rt_input_mouse_button(int32_t x, int32_t y, int32_t mask, int down);

/* The window's close button and Ctrl+Break, which end the program through the ending the
 * program's start registers unless the program took over closing with _EXIT; the end of that
 * take-over once the program is over (exit_request.c). */
void rt_set_close_ending(void (*end_program)(void));
void rt_window_close_request(void);
void rt_window_break_request(void);
void rt_close_ends_program(void);

#endif
