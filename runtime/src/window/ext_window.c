/* The window extensions: hiding and showing the program window, its handle, place, focus and
 * icon, minimizing it, resizing by the user (_RESIZE), the redraw rate (_FPS), which full-screen
 * modes Alt+Enter may switch to (_ALLOWFULLSCREEN), moving the mouse and setting the lock keys.
 * In redirected mode there is no window: the statements change nothing that can be seen and
 * the functions answer 0. */
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <math.h>
#include <windows.h>

#include "console/screen.h"
#include "ext_window.h"
#include "graphics/graphics.h"
#include "program/program.h"
#include "rt_public.h"
#include "window/window.h"

enum { DEFAULT_FRAME_MS = 16, SMOOTH = 2, ALLOW_ALL = 3, NO_HANDLE = -999999 };
enum { LOCK_CAPS, LOCK_NUM, LOCK_SCROLL };
enum { STATE_OFF, STATE_ON, STATE_TOGGLE };

static struct {
    int hidden;
    int resizable; /* -1: as the window opened */
    int scale_mode;
    int resized;
    int32_t resize_width, resize_height;
    uint32_t frame_ms;
    int allowed_fullscreen;
} g_ext = {0, -1, 0, 0, 0, 0, DEFAULT_FRAME_MS, ALLOW_ALL};

static SDL_Window *shown_window(void) {
    SDL_Window *w = rt_window_sdl();
    if (w) rt_window_pump();
    return w;
}

void rt_window_apply_settings(void) {
    SDL_Window *w = rt_window_sdl();
    if (!w) return;
    if (g_ext.resizable >= 0) SDL_SetWindowResizable(w, g_ext.resizable ? SDL_TRUE : SDL_FALSE);
    if (g_ext.hidden) SDL_HideWindow(w);
}

uint32_t rt_window_frame_ms(void) { return g_ext.frame_ms; }
int rt_window_smooth(void) { return g_ext.scale_mode == SMOOTH; }

/* ---- Showing, place, focus, handle ---- */

void rt_screenhide(void) {
    g_ext.hidden = 1;
    if (rt_window_sdl()) SDL_HideWindow(rt_window_sdl());
}

void rt_screenshow(void) {
    g_ext.hidden = 0;
    if (rt_window_sdl()) SDL_ShowWindow(rt_window_sdl());
}

int32_t rt_screenexists(void) { return rt_window_is_open() ? -1 : 0; }

int32_t rt_windowhasfocus(void) {
    SDL_Window *w = shown_window();
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_INPUT_FOCUS) ? -1 : 0;
}

static HWND window_hwnd(void) {
    SDL_Window *w = rt_window_sdl();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return w && SDL_GetWindowWMInfo(w, &info) ? info.info.win.window : NULL;
}

int64_t rt_windowhandle(void) { return (int64_t)(intptr_t)window_hwnd(); }

int32_t rt_screenx(void) {
    int x = 0;
    if (shown_window()) SDL_GetWindowPosition(rt_window_sdl(), &x, NULL);
    return x;
}

int32_t rt_screeny(void) {
    int y = 0;
    if (shown_window()) SDL_GetWindowPosition(rt_window_sdl(), NULL, &y);
    return y;
}

int32_t rt_desktopwidth(void) { return GetSystemMetrics(SM_CXSCREEN); }
int32_t rt_desktopheight(void) { return GetSystemMetrics(SM_CYSCREEN); }

/* ---- Minimizing ---- */

void rt_screenicon_set(void) {
    if (rt_window_sdl()) SDL_MinimizeWindow(rt_window_sdl());
}

int32_t rt_screenicon_get(void) {
    shown_window();
    HWND hwnd = window_hwnd();
    return hwnd && IsIconic(hwnd) ? -1 : 0;
}

/* ---- The icon ---- */

static BOOL CALLBACK first_icon_group(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) {
    (void)module, (void)type;
    *(HICON *)found = LoadImageW(GetModuleHandleW(NULL), name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE);
    return FALSE;
}

/* The EXE's own icon, or the system's application icon when it has none. */
static void use_program_icon(void) {
    HWND hwnd = window_hwnd();
    if (!hwnd) return;
    HICON icon = NULL;
    EnumResourceNamesW(GetModuleHandleW(NULL), (LPCWSTR)RT_GROUP_ICON, first_icon_group, (LONG_PTR)&icon);
    if (!icon) icon = LoadIconW(NULL, (LPCWSTR)IDI_APPLICATION);
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, (LPARAM)icon);
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, (LPARAM)icon);
}

static void use_image_icon(const rt_image *img) {
    SDL_Surface *icon = SDL_CreateRGBSurfaceWithFormat(0, img->width, img->height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    for (int32_t y = 0; y < img->height; ++y) {
        uint32_t *row = (uint32_t *)((uint8_t *)icon->pixels + (size_t)y * (size_t)icon->pitch);
        const uint32_t *from = img->pixels + (size_t)y * (size_t)img->width;
        for (int32_t x = 0; x < img->width; ++x)
            row[x] = img->colors == 0 ? from[x] : 0xFF000000u | rt_gfx_rgb(img, from[x]);
    }
    SDL_SetWindowIcon(rt_window_sdl(), icon);
    SDL_FreeSurface(icon);
}

/* _ICON [image [, small image]]: an image handle, or none for the EXE's icon. The window has
 * one icon, so the small image is only checked. */
void rt_icon(int32_t image, int32_t small_image) {
    int given = image != 0 && image != NO_HANDLE;
    rt_image *img = given ? (image < -1 ? rt_image_of(image) : NULL) : NULL;
    int small_ok = small_image == 0 || small_image == NO_HANDLE || (small_image < -1 && rt_image_of(small_image));
    if ((given && !img) || !small_ok) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    if (!rt_window_sdl()) return;
    if (img) use_image_icon(img);
    else use_program_icon();
}

/* ---- Resizing ---- */

/* _RESIZE [ON|OFF] [, _STRETCH|_SMOOTH] and $RESIZE: -1 keeps a setting; the mode is 0 plain,
 * 1 _STRETCH, 2 _SMOOTH. The screen always fills the window; _SMOOTH filters it. */
void rt_resize_set(int32_t on, int32_t mode) {
    if (on < -1 || on > 1 || mode < -1 || mode > SMOOTH) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    if (on >= 0) g_ext.resizable = on;
    if (mode >= 0) g_ext.scale_mode = mode;
    rt_window_apply_settings();
}

void rt_window_note_resize(int32_t width, int32_t height) {
    SDL_Window *w = rt_window_sdl();
    if (w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN)) return;
    g_ext.resized = 1;
    g_ext.resize_width = width;
    g_ext.resize_height = height;
}

/* -1 once after each resize by the user. */
int32_t rt_resize_func(void) {
    shown_window();
    int32_t resized = g_ext.resized ? -1 : 0;
    g_ext.resized = 0;
    return resized;
}

/* The size the user gave the window, or the window's size while none was given. */
static int32_t window_extent(int horizontal) {
    if (g_ext.resize_width > 0) return horizontal ? g_ext.resize_width : g_ext.resize_height;
    int width = 0, height = 0;
    if (shown_window()) SDL_GetWindowSize(rt_window_sdl(), &width, &height);
    return horizontal ? width : height;
}

int32_t rt_resizewidth(void) { return window_extent(1); }
int32_t rt_resizeheight(void) { return window_extent(0); }

/* ---- Frame rate and full screen ---- */

void rt_fps(double per_second) {
    if (!(per_second > 0) || isinf(per_second)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    double ms = floor(1000.0 / per_second + 0.5);
    g_ext.frame_ms = ms < 1 ? 1 : (uint32_t)ms;
}

/* 0 _OFF, 1 _STRETCH, 2 _SQUAREPIXELS, 3 _ALL. */
void rt_allowfullscreen(int32_t mode) {
    if (mode < 0 || mode > ALLOW_ALL) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    g_ext.allowed_fullscreen = mode;
}

int rt_window_fullscreen_key(void) {
    if (g_ext.allowed_fullscreen == 0) return 0;
    if (rt_get_fullscreen_mode() != 0) rt_fullscreen(0, 0);
    else rt_fullscreen(g_ext.allowed_fullscreen == ALLOW_ALL ? 1 : g_ext.allowed_fullscreen, 0);
    return 1;
}

/* ---- Mouse and lock keys ---- */

/* Screen coordinates; a point off the screen goes to its nearest edge. */
void rt_mousemove(int32_t x, int32_t y) {
    SDL_Window *w = rt_window_sdl();
    if (!w) return;
    int32_t width, height;
    rt_screen_pixel_size(&width, &height);
    x = x < 0 ? 0 : x >= width ? width - 1 : x;
    y = y < 0 ? 0 : y >= height ? height - 1 : y;
    int wx = x, wy = y;
    SDL_Renderer *renderer = SDL_GetRenderer(w);
    if (renderer) SDL_RenderLogicalToWindow(renderer, (float)x + 0.5f, (float)y + 0.5f, &wx, &wy);
    SDL_WarpMouseInWindow(w, wx, wy);
    rt_input_mouse_event(x, y, -1, 0);
}

/* The program's own lock state: the desktop's keyboard is left as it is. */
void rt_lockkey_set(int32_t key, int32_t state) {
    static const SDL_Keymod kMask[] = {KMOD_CAPS, KMOD_NUM, KMOD_SCROLL};
    if (key < LOCK_CAPS || key > LOCK_SCROLL || state < STATE_OFF || state > STATE_TOGGLE) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    int32_t mods = rt_input_modifiers();
    int on = state == STATE_TOGGLE ? !(mods & kMask[key]) : state == STATE_ON;
    mods = on ? mods | kMask[key] : mods & ~kMask[key];
    SDL_SetModState((SDL_Keymod)mods);
    rt_input_set_modifiers(mods);
}
