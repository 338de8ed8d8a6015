// The status panel with the Immediate line, the info bar, the start-up splash and the ASCII
// chart window.
#pragma once

#include <cstdint>
#include <string>

void render_status_panel();
// Scrolls the panel's messages by that many rows (negative: towards the first).
void scroll_status_panel(int rows);
// True when the pixel row y lies on the panel's message rows.
bool in_status_panel(int y);
void render_info_bar();
void render_splash();
void render_ascii_chart();
// Text at scale 1 (8x16 cells) whatever the font scale.
void chart_str(int x, int y, const char* text, uint32_t fg, uint32_t bg);

// The lock keys the info bar shows; the program reads them from SDL, the tests set them.
struct LockKeys {
    bool caps = false;
    bool num = false;
};
extern LockKeys (*g_lock_keys)();
// The developer credit of the splash and the About box.
extern const char* const kDeveloperCredit;
