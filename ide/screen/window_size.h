// The first window size: as large as the settings ask (or 1000x704 cells' worth of pixels at
// the font scale) but inside the usable desktop, in whole cells, never below 640x400 cells'
// pixels; the font scale drops until that minimum fits.
#pragma once

// area: the usable desktop; frame: what the window system adds around the client area.
void fit_window_size(int area_w, int area_h, int frame_w, int frame_h, int& w, int& h);
void choose_window_size(int& w, int& h);

// The window's least size. The window system keeps to it where it can; where nothing does (an X
// server without a window manager) the IDE grows the window back itself.
constexpr int kMinWindowW = 640, kMinWindowH = 400;
// Re-reads the window's size into g_app, first growing a window made smaller than the least size.
void follow_window_size();
