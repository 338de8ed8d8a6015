// The first window size: as large as the settings ask (or 1000x704 cells' worth of pixels at
// the font scale) but inside the usable desktop, in whole cells, never below 640x400 cells'
// pixels; the font scale drops until that minimum fits.
#pragma once

// area: the usable desktop; frame: what the window system adds around the client area.
void fit_window_size(int area_w, int area_h, int frame_w, int frame_h, int& w, int& h);
void choose_window_size(int& w, int& h);
