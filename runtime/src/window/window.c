/* The program window: the text screen in an SDL2 window, and the keyboard behind it.
 *
 * The window opens at start-up when output is not redirected (a program with forms: when first
 * needed). Output only marks the screen as
 * changed; the window redraws at most once a frame while the program prints, and at once when
 * it waits for a key, so that a program printing many lines is not slowed down by drawing.
 * While waiting, the window keeps blinking text and the cursor alive. Keys are queued as they
 * arrive, whether or not the program is reading, for INKEY$, INPUT$ and the line editor.
 * Closing the window ends the program (unless it asks _EXIT). In redirected mode there is no window and no key. */
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "console/console.h"
#include "console/screen.h"
#include "events/events.h"
#include "ext_window.h"
#include "graphics/graphics.h"
#include "window/window.h"

enum { BLINK_MS = 267, CURSOR_BLINK_MS = 133, WAIT_MS = 20, KEY_QUEUE = 64 };

static struct {
    SDL_Window *window;
    SDL_Renderer *renderer;
    SDL_Texture *texture;
    int32_t texture_width, texture_height;
    uint32_t shown_changes;
    uint32_t shown_at;
    int shown_phase;
    int keys[KEY_QUEUE];
    int key_head, key_count;
    int last_down_repeats; /* the latest key down repeats a key held down */
    int at_end_prompt;     /* which counts only keys that went down while it shows */
    uint32_t *pixels;
} g_win;

/* The EXE's name without folder and extension, as the window's title. */
static void program_title(char *title, DWORD size) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, sizeof path);
    if (n == 0 || n >= sizeof path) n = 0;
    path[n] = '\0';
    const char *name = path;
    for (const char *p = path; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    strncpy(title, *name ? name : "TarselBASIC", size - 1);
    title[size - 1] = '\0';
    char *dot = strrchr(title, '.');
    if (dot && dot != title) *dot = '\0';
}

/* Ctrl+Break arrives as VK_CANCEL, which SDL passes on as whatever key its scan code names
 * (Num Lock or Scroll Lock with Ctrl): only the window message tells it apart. */
static volatile int g_break_typed;

static void SDLCALL watch_for_break(void *unused, void *window, unsigned int message, Uint64 key, Sint64 info) {
    (void)unused;
    (void)window;
    (void)info;
    if (message == WM_KEYDOWN && key == VK_CANCEL) g_break_typed = 1;
}

void rt_window_hook_console(void) {
    static const rt_console_hooks hooks = {.show_screen = rt_show_screen,
                                           .pump = rt_window_pump,
                                           .key_peek = rt_key_peek,
                                           .key_poll = rt_key_poll,
                                           .key_wait = rt_key_wait,
                                           .key_wait_serving_events = rt_key_wait_serving_events};
    rt_console_set_hooks(&hooks);
}

int rt_window_open(void) {
    rt_window_hook_console();
    char title[MAX_PATH];
    program_title(title, sizeof title);
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 0;
    SDL_SetWindowsMessageHook(watch_for_break, NULL);
    const rt_screen *s = rt_screen_state();
    int32_t width, height;
    rt_screen_pixel_size(&width, &height);
    g_win.window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (g_win.window) g_win.renderer = SDL_CreateRenderer(g_win.window, -1, 0);
    if (!g_win.renderer) {
        rt_window_close();
        return 0;
    }
    SDL_StartTextInput();
    rt_window_apply_settings();
    g_win.shown_changes = s->changes - 1;
    rt_show_screen(1);
    return 1;
}

/* A deferred window opens when it is first needed. */
static int window_ready(void) {
    if (!g_win.window) rt_open_deferred_window();
    return g_win.window != NULL;
}

int rt_window_is_open(void) { return g_win.window != NULL; }

struct SDL_Window *rt_window_sdl(void) {
    return g_win.window;
}

void rt_window_close(void) {
    if (g_win.texture) SDL_DestroyTexture(g_win.texture);
    if (g_win.renderer) SDL_DestroyRenderer(g_win.renderer);
    if (g_win.window) SDL_DestroyWindow(g_win.window);
    g_win.texture = NULL;
    g_win.renderer = NULL;
    g_win.window = NULL;
    SDL_Quit();
}

/* A new screen size resizes the window: small graphics modes are shown at least 640 x 400. */
static void fit_window(int32_t width, int32_t height) {
    if (SDL_GetWindowFlags(g_win.window) & SDL_WINDOW_FULLSCREEN) return;
    int32_t sx = (640 + width - 1) / width, sy = (400 + height - 1) / height;
    SDL_SetWindowSize(g_win.window, width * (sx > 1 ? sx : 1), height * (sy > 1 ? sy : 1));
}

/* A texture and pixels of the screen's size; WIDTH and SCREEN change it. */
static int fit_texture(int32_t width, int32_t height) {
    if (g_win.texture && g_win.texture_width == width && g_win.texture_height == height) return 1;
    if (g_win.texture) SDL_DestroyTexture(g_win.texture);
    free(g_win.pixels);
    g_win.pixels = malloc((size_t)width * (size_t)height * sizeof *g_win.pixels);
    g_win.texture = g_win.pixels ? SDL_CreateTexture(g_win.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STREAMING, width, height)
                                 : NULL;
    if (g_win.texture_width != 0) fit_window(width, height);
    g_win.texture_width = width;
    g_win.texture_height = height;
    SDL_RenderSetLogicalSize(g_win.renderer, width, height);
    return g_win.texture != NULL;
}

static void present(int cursor_on) {
    const rt_screen *s = rt_screen_state();
    int32_t width, height;
    rt_screen_pixel_size(&width, &height);
    if (!fit_texture(width, height)) return;
    uint32_t now = SDL_GetTicks();
    rt_screen_show_pixels(g_win.pixels, (now / BLINK_MS) % 2 == 0, cursor_on);
    SDL_UpdateTexture(g_win.texture, NULL, g_win.pixels, width * (int)sizeof(uint32_t));
    SDL_SetRenderDrawColor(g_win.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_win.renderer);
    SDL_SetTextureScaleMode(g_win.texture, rt_window_smooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopy(g_win.renderer, g_win.texture, NULL, NULL);
    SDL_RenderPresent(g_win.renderer);
    g_win.shown_changes = s->changes;
    g_win.shown_at = now;
}

static void queue_key(int key) {
    if (g_win.key_count == KEY_QUEUE) return;
    if (g_win.at_end_prompt && g_win.last_down_repeats) return;
    g_win.keys[(g_win.key_head + g_win.key_count++) % KEY_QUEUE] = key;
}

static int unicode_to_cp437(uint32_t u) {
    if (u >= 32 && u < 127) return (int)u;
    for (int b = 128; b < 256; ++b)
        if (cp437_unicode[b] == u) return b;
    return -1;
}

/* Typed text arrives as UTF-8; characters code page 437 lacks are dropped. */
static void queue_text(const char *utf8) {
    const unsigned char *p = (const unsigned char *)utf8;
    while (*p) {
        uint32_t u = *p++;
        int extra = u >= 0xF0 ? 3 : u >= 0xE0 ? 2 : u >= 0xC0 ? 1 : 0;
        u &= extra ? 0x3Fu >> extra : 0x7Fu;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra) u = (u << 6) | (*p++ & 0x3Fu);
        int code = unicode_to_cp437(u);
        if (code >= 0) queue_key(code);
    }
}

/* The PC's scan codes of the keys that INKEY$ gives as CHR$(0) + scan code. */
static int scan_code(SDL_Keycode key) {
    switch (key) {
    case SDLK_UP: return 72;
    case SDLK_DOWN: return 80;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_HOME: return 71;
    case SDLK_END: return 79;
    case SDLK_PAGEUP: return 73;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    case SDLK_F11: return 133;
    case SDLK_F12: return 134;
    default: return key >= SDLK_F1 && key <= SDLK_F10 ? 59 + (int)(key - SDLK_F1) : -1;
    }
}

/* Keys that produce no text: line keys, control and Alt combinations and the extended keys.
 * Alt with Ctrl is left to Ctrl: AltGr arrives as both and types text of its own. */
static void queue_keydown(const SDL_KeyboardEvent *k) {
    SDL_Keycode key = k->keysym.sym;
    int scan = scan_code(key);
    int alt_scan =
        key < 128 && (k->keysym.mod & KMOD_ALT) && !(k->keysym.mod & KMOD_CTRL) ? rt_alt_scan_of_char((int)key) : 0;
    if (scan >= 0) queue_key(RT_KEY_EXTENDED + scan);
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) queue_key(13);
    else if (key == SDLK_BACKSPACE) queue_key(8);
    else if (key == SDLK_TAB) queue_key(9);
    else if (key == SDLK_ESCAPE) queue_key(27);
    else if (alt_scan) queue_key(RT_KEY_EXTENDED + alt_scan);
    else if ((k->keysym.mod & KMOD_CTRL) && key >= SDLK_a && key <= SDLK_z) queue_key((int)(key - SDLK_a) + 1);
}

static int is_alt_enter(const SDL_KeyboardEvent *k) {
    return (k->keysym.sym == SDLK_RETURN || k->keysym.sym == SDLK_KP_ENTER) && (k->keysym.mod & KMOD_ALT) && !k->repeat;
}

static void handle_event(const SDL_Event *e) {
    switch (e->type) {
    case SDL_QUIT: rt_window_close_request(); break;
    case SDL_KEYDOWN:
        g_win.last_down_repeats = e->key.repeat != 0;
        if (is_alt_enter(&e->key) && rt_window_fullscreen_key()) break;
        queue_keydown(&e->key);
        rt_input_key_event(e->key.keysym.sym, e->key.keysym.mod, 1);
        break;
    case SDL_KEYUP: rt_input_key_event(e->key.keysym.sym, e->key.keysym.mod, 0); break;
    case SDL_TEXTINPUT: queue_text(e->text.text); break;
    case SDL_MOUSEMOTION: rt_input_mouse_event(e->motion.x, e->motion.y, (int)e->motion.state, 0); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        rt_input_mouse_button(e->button.x, e->button.y, (int32_t)SDL_BUTTON(e->button.button),
                              e->type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: rt_input_mouse_event(-1, -1, -1, e->wheel.y); break;
    case SDL_WINDOWEVENT:
        if (e->window.event == SDL_WINDOWEVENT_RESIZED) rt_window_note_resize(e->window.data1, e->window.data2);
        g_win.shown_changes--; /* exposed or resized: draw again */
        break;
    default: break;
    }
}

static void pump_events(void) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(&e);
    if (g_break_typed) {
        g_break_typed = 0;
        rt_window_break_request();
    }
}

/* Blinking text and the cursor have phases of their own; a redraw is due when the screen or a
 * phase changed, and at most once a frame unless `now`. */
static void present_if_due(int now, int edit_cursor) {
    const rt_screen *s = rt_screen_state();
    uint32_t ticks = SDL_GetTicks();
    int cursor_on = (edit_cursor || s->cursor_visible) && (ticks / CURSOR_BLINK_MS) % 2 == 0;
    int phase = (int)((ticks / BLINK_MS) % 2) * 2 + cursor_on;
    if (s->changes == g_win.shown_changes && phase == g_win.shown_phase) return;
    if (!now && ticks - g_win.shown_at < rt_window_frame_ms()) return;
    present(cursor_on);
    g_win.shown_phase = phase;
}

void rt_show_screen(int now) {
    if (!window_ready()) return;
    pump_events();
    present_if_due(now, 0);
}

static int take_key(void) {
    if (g_win.key_count == 0) return RT_KEY_NONE;
    int key = g_win.keys[g_win.key_head];
    g_win.key_head = (g_win.key_head + 1) % KEY_QUEUE;
    g_win.key_count--;
    return key;
}

int rt_key_peek(void) {
    if (!g_win.window) return RT_KEY_NONE;
    rt_show_screen(0);
    return g_win.key_count == 0 ? RT_KEY_NONE : g_win.keys[g_win.key_head];
}

int rt_key_poll(void) {
    if (!window_ready()) return RT_KEY_NONE;
    rt_show_screen(0);
    return take_key();
}

/* Keys reach the window only while it has the keyboard focus, which another window may have
 * taken while the program ran: a wait is ready for a key once the focus is back. */
static int takes_keys(void) { return SDL_GetKeyboardFocus() == g_win.window; }

/* TSL6_READY_LOG names a file that gets a line each time the program starts to wait for a key
 * ("key", and "end" at the end prompt), so that a test types only once the program is ready. */
static void log_ready(const char *what) {
    char path[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("TSL6_READY_LOG", path, sizeof path);
    if (n == 0 || n >= sizeof path) return;
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    char line[8];
    size_t length = strlen(what);
    memcpy(line, what, length);
    line[length] = '\n';
    DWORD written;
    WriteFile(file, line, (DWORD)length + 1, &written, NULL);
    CloseHandle(file);
}

/* With serve_events, ON KEY and ON TIMER traps are served while the key is awaited: a trapped
 * key goes to its handler, any other key ends the wait. */
static int wait_for_key(int edit_cursor, int serve_events, const char *ready) {
    if (!window_ready()) return RT_KEY_NONE;
    for (;;) {
        pump_events();
        if (serve_events) rt_ev_poll();
        int key = take_key();
        if (key != RT_KEY_NONE) return key;
        present_if_due(1, edit_cursor);
        if (ready && takes_keys()) {
            log_ready(ready);
            ready = NULL;
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, WAIT_MS)) handle_event(&e);
    }
}

int rt_key_wait(int edit_cursor) { return wait_for_key(edit_cursor, 0, "key"); }

int rt_key_wait_serving_events(void) { return wait_for_key(0, 1, "key"); }

/* The end prompt is ended by a key pressed while it shows. Keys typed before it, the repeats of a
 * key held down since before it, and events that are not keys (focus, exposure, the mouse, key
 * releases) all leave it waiting. */
void rt_hold_screen(void) {
    if (!g_win.window) return;
    rt_close_ends_program();
    rt_gfx_end_in_view();
    rt_screen_end_prompt();
    pump_events();
    g_win.key_count = 0;
    g_win.at_end_prompt = 1;
    wait_for_key(0, 0, "end");
}

/* Window control for the extension statements: the title, the place on the desktop, full
 * screen, and the events of a program that only polls. */
void rt_window_set_title(const char *title) {
    if (g_win.window) SDL_SetWindowTitle(g_win.window, title);
}

void rt_window_place(int32_t x, int32_t y) {
    if (g_win.window) SDL_SetWindowPosition(g_win.window, x, y);
}

void rt_window_fullscreen(int on) {
    if (g_win.window) SDL_SetWindowFullscreen(g_win.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void rt_window_pump(void) {
    if (g_win.window) pump_events();
}
