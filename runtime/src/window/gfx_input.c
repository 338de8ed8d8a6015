/* The mouse and the keyboard as polling programs see them: _MOUSEINPUT steps through the
 * mouse events queued since the last call (_MOUSEX, _MOUSEY, _MOUSEBUTTON and _MOUSEWHEEL read
 * the current one), _KEYDOWN tells whether a key is held, _KEYHIT gives each press (positive)
 * and release (negative) in turn. Key codes are those of the extension functions: the
 * character for keys that type one, 256 * scan code for the cursor and function keys, and
 * 100000 upward for the modifier keys. */
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>

#include "ext_window.h"
#include "program/program.h"
#include "rt_public.h"
#include "window/window.h"

enum { QUEUE = 256, HELD = 64 };

typedef struct mouse_event {
    int32_t x, y, buttons, wheel;
} mouse_event;

static struct {
    mouse_event events[QUEUE];
    int head, count;
    mouse_event current;
    mouse_event last; /* the newest event queued */
    int32_t hits[QUEUE];
    int hit_head, hit_count;
    int32_t held[HELD];
    int held_count;
    int32_t modifiers;
} g_in;

/* Each event keeps the position and buttons of the one before it unless it changes them. */
void rt_input_mouse_event(int32_t x, int32_t y, int32_t buttons, int32_t wheel) {
    mouse_event e = {x < 0 ? g_in.last.x : x, y < 0 ? g_in.last.y : y, buttons < 0 ? g_in.last.buttons : buttons,
                     wheel};
    g_in.last = e;
    if (g_in.count == QUEUE) {
        g_in.head = (g_in.head + 1) % QUEUE;
        g_in.count--;
    }
    g_in.events[(g_in.head + g_in.count++) % QUEUE] = e;
}

void rt_input_mouse_button(int32_t x, int32_t y, int32_t mask, int down) {
    int32_t buttons = down ? g_in.last.buttons | mask : g_in.last.buttons & ~mask;
    rt_input_mouse_event(x, y, buttons, 0);
}

static int32_t key_code(int32_t key, int32_t modifiers) {
    static const struct {
        int32_t sdl, code;
    } kSpecial[] = {
        {SDLK_UP, 18432},     {SDLK_DOWN, 20480},   {SDLK_LEFT, 19200},    {SDLK_RIGHT, 19712},
        {SDLK_HOME, 18176},   {SDLK_END, 20224},    {SDLK_PAGEUP, 18688},  {SDLK_PAGEDOWN, 20736},
        {SDLK_INSERT, 20992}, {SDLK_DELETE, 21248}, {SDLK_LSHIFT, 100304}, {SDLK_RSHIFT, 100303},
        {SDLK_LCTRL, 100306}, {SDLK_RCTRL, 100305}, {SDLK_LALT, 100308},   {SDLK_RALT, 100307},
        {SDLK_KP_ENTER, 13},  {SDLK_F11, 34048},    {SDLK_F12, 34304},
    };
    for (size_t i = 0; i < sizeof kSpecial / sizeof kSpecial[0]; ++i)
        if (kSpecial[i].sdl == key) return kSpecial[i].code;
    if (key >= SDLK_F1 && key <= SDLK_F10) return (59 + (key - SDLK_F1)) * 256;
    if (key >= SDLK_a && key <= SDLK_z && (modifiers & (KMOD_SHIFT | KMOD_CAPS))) return key - 32;
    return key < 256 ? key : 0;
}

static void hold(int32_t code, int down) {
    for (int i = 0; i < g_in.held_count; ++i)
        if (g_in.held[i] == code) {
            if (!down) g_in.held[i] = g_in.held[--g_in.held_count];
            return;
        }
    if (down && g_in.held_count < HELD) g_in.held[g_in.held_count++] = code;
}

void rt_input_key_event(int32_t sdl_key, int32_t modifiers, int down) {
    g_in.modifiers = modifiers;
    int32_t code = key_code(sdl_key, modifiers);
    if (code == 0) return;
    if (code >= 'A' && code <= 'Z') hold(code + 32, down);
    else if (code >= 'a' && code <= 'z') hold(code - 32, down);
    hold(code, down);
    if (g_in.hit_count < QUEUE) g_in.hits[(g_in.hit_head + g_in.hit_count++) % QUEUE] = down ? code : -code;
}

int32_t rt_mouseinput(void) {
    rt_window_pump();
    if (g_in.count == 0) return 0;
    g_in.current = g_in.events[g_in.head];
    g_in.head = (g_in.head + 1) % QUEUE;
    g_in.count--;
    return -1;
}

int32_t rt_mousex(void) { return g_in.current.x; }
int32_t rt_mousey(void) { return g_in.current.y; }
int32_t rt_mousewheel(void) { return -g_in.current.wheel; }

/* Buttons 1 left, 2 right, 3 middle. */
int32_t rt_mousebutton(int32_t n) {
    static const int32_t kMask[4] = {0, SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK};
    if (n < 1 || n > 3) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    return (g_in.current.buttons & kMask[n]) ? -1 : 0;
}

int32_t rt_keydown(int32_t code) {
    rt_window_pump();
    for (int i = 0; i < g_in.held_count; ++i)
        if (g_in.held[i] == code) return -1;
    return 0;
}

int32_t rt_keyhit(void) {
    rt_window_pump();
    if (g_in.hit_count == 0) return 0;
    int32_t code = g_in.hits[g_in.hit_head];
    g_in.hit_head = (g_in.hit_head + 1) % QUEUE;
    g_in.hit_count--;
    return code;
}

/* The BIOS keyboard flags: shifts, Ctrl, Alt and the three locks. */
int32_t rt_keyboard_flags(void) {
    rt_window_pump();
    int32_t m = g_in.modifiers, flags = 0;
    if (m & KMOD_RSHIFT) flags |= 1;
    if (m & KMOD_LSHIFT) flags |= 2;
    if (m & KMOD_CTRL) flags |= 4;
    if (m & KMOD_ALT) flags |= 8;
    if (m & KMOD_SCROLL) flags |= 16;
    if (m & KMOD_NUM) flags |= 32;
    if (m & KMOD_CAPS) flags |= 64;
    return flags;
}

int32_t rt_capslock(void) { return (g_in.modifiers & KMOD_CAPS) ? -1 : 0; }
int32_t rt_numlock(void) { return (g_in.modifiers & KMOD_NUM) ? -1 : 0; }
int32_t rt_scrolllock(void) { return (g_in.modifiers & KMOD_SCROLL) ? -1 : 0; }

void rt_input_set_modifiers(int32_t modifiers) { g_in.modifiers = modifiers; }
int32_t rt_input_modifiers(void) { return g_in.modifiers; }

/* The mouse as INT &H33 reads it: the latest position and buttons, whatever was polled. */
int32_t rt_mouse_x_now(void) {
    rt_window_pump();
    int x = 0;
    SDL_GetMouseState(&x, NULL);
    return x;
}

int32_t rt_mouse_y_now(void) {
    rt_window_pump();
    int y = 0;
    SDL_GetMouseState(NULL, &y);
    return y;
}

int32_t rt_mouse_buttons_now(void) {
    rt_window_pump();
    uint32_t b = SDL_GetMouseState(NULL, NULL);
    return ((b & SDL_BUTTON_LMASK) ? 1 : 0) | ((b & SDL_BUTTON_RMASK) ? 2 : 0) | ((b & SDL_BUTTON_MMASK) ? 4 : 0);
}
