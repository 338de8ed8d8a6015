/*
 * Chooses the first window size from the desktop area and keeps g_app's size in step with the real
 * window afterwards. choose_window_size gathers the measurements and fit_window_size does the
 * arithmetic, which may also lower g_app.font_scale.
 */
#include "screen/window_size.h"

#include <SDL.h>

#include <algorithm>

#include "core/app_state.h"
#include "host/host_window.h"

void fit_window_size(int area_w, int area_h, int frame_w, int frame_h, int& w, int& h) {
    int aw = std::max(area_w - frame_w, 320), ah = std::max(area_h - frame_h, 240);
    int& s = g_app.font_scale;
    while (s > 1 && (640 * s > aw || 400 * s > ah)) --s;
    int want_w = g_app.saved_win_w > 0 ? g_app.saved_win_w : 1000 * s;
    int want_h = g_app.saved_win_h > 0 ? g_app.saved_win_h : 704 * s;
    // Rounds down to whole cells: at scale 2, a wish of 2000 in an area of 1904 gives 1904, a
    // multiple of 16.
    w = std::max(std::min(want_w, aw) / (8 * s) * (8 * s), 640 * s);
    h = std::max(std::min(want_h, ah) / (16 * s) * (16 * s), 400 * s);
}

void choose_window_size(int& w, int& h) {
    SDL_Rect area;
    SDL_DisplayMode mode;
    int aw = 1024, ah = 768;
    if (SDL_GetDisplayUsableBounds(0, &area) == 0) {
        aw = area.w;
        ah = area.h;
    } else if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        aw = mode.w;
        ah = mode.h;
    }
    int fw = 0, fh = 0;
    host::window_frame_size(fw, fh);
    fit_window_size(aw, ah, fw, fh, w, h);
}

void follow_window_size() {
    int w = 0, h = 0;
    SDL_GetWindowSize(g_app.window, &w, &h);
    if ((w < kMinWindowW || h < kMinWindowH) && !(SDL_GetWindowFlags(g_app.window) & SDL_WINDOW_MINIMIZED)) {
        SDL_SetWindowSize(g_app.window, std::max(w, kMinWindowW), std::max(h, kMinWindowH));
        // Read again because the window system may not grant the requested size.
        SDL_GetWindowSize(g_app.window, &w, &h);
    }
    g_app.win_w = w;
    g_app.win_h = h;
}
