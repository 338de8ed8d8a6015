/* What the program window (window.c) and the window extensions (ext_window.c) share: the
 * program's settings for its window, applied when the window opens and read as it runs. */
#ifndef TSL6_EXT_WINDOW_H
#define TSL6_EXT_WINDOW_H

#include <stdint.h>

struct SDL_Window;

/* window.c: the program window, NULL while there is none. */
struct SDL_Window *rt_window_sdl(void);

/* ext_window.c */
void rt_window_apply_settings(void);                       /* a window just opened */
uint32_t rt_window_frame_ms(void);                         /* _FPS: the least time between redraws */
int rt_window_smooth(void);                                /* _RESIZE ..., _SMOOTH: scale with filtering */
void rt_window_note_resize(int32_t width, int32_t height); /* the user or the desktop resized it */
int rt_window_fullscreen_key(void);                        /* Alt+Enter: 1 when it switched full screen */
/* gfx_input.c: the modifier and lock keys as the extension functions read them. */
void rt_input_set_modifiers(int32_t modifiers);
int32_t rt_input_modifiers(void);

#endif
