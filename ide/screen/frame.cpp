/*
 * Draws one frame of the IDE, from the cleared screen up to the message boxes, and places and
 * paints the completion popup. Later calls paint over earlier ones, so the order in render_frame
 * is the stacking order. The popup takes its list and wanted position from the buffer on screen
 * and its size from the cell size.
 */
#include "screen/frame.h"

#include <algorithm>

#include "boxes/dialogs.h"
#include "boxes/file_dialog.h"
#include "boxes/native_box.h"
#include "core/app_state.h"
#include "editor/editor_view.h"
#include "help_manager.h"
#include "menus/menus.h"
#include "screen/panels.h"
#include "screen/screen.h"

void intellisense_origin(int& x, int& y) {
    const Buffer& b = g_app.cur;
    int ch = cell_h();
    int rows = std::min(8, static_cast<int>(b.intellisense_items.size()));
    x = b.intellisense_x;
    y = b.intellisense_y;
    if (x + 20 * cell_w() > g_app.win_w) x = g_app.win_w - 20 * cell_w();
    // Four rows at the bottom stay free. With 16-pixel rows, a window height of 480 and 8 items,
    // the lower edge may reach 416, so y = 400 moves up to 288.
    if (y + rows * ch > g_app.win_h - 4 * ch) y = g_app.win_h - 4 * ch - rows * ch;
    // Comes last so that in a window smaller than the popup its top left corner stays visible.
    x = std::max(x, 0);
    y = std::max(y, 0);
}

void render_intellisense_popup() {
    const Buffer& b = g_app.cur;
    if (!b.intellisense_open || b.intellisense_items.empty()) return;
    int cw = cell_w(), ch = cell_h(), s = g_app.font_scale;
    int count = static_cast<int>(b.intellisense_items.size());
    int rows = std::min(8, count), width = 20 * cw, height = rows * ch;
    int x, y;
    intellisense_origin(x, y);
    fill_rect(x, y, width, height, g_cs->c[kInfoBarBg]);
    fill_rect(x, y, width, 1, g_cs->c[kFrameLines]);
    int end = std::min(b.intellisense_top + 8, count);
    for (int i = std::max(b.intellisense_top, 0); i < end; ++i) {
        int row_y = y + (i - b.intellisense_top) * ch;
        bool sel = i == b.intellisense_sel;
        uint32_t bg = sel ? g_cs->c[kCursorLineBg] : g_cs->c[kInfoBarBg];
        fill_rect(x, row_y, width, ch, bg);
        draw_string(x + 4 * s, row_y, b.intellisense_items[i].text.c_str(),
                    sel ? g_cs->c[kEditorText] : g_cs->c[kInfoBarText], bg, 19);
    }
}

void render_frame() {
    // Selected first because the drawing below takes its colours from the scheme.
    select_scheme(g_scheme_idx);
    g_screen->clear();
    g_dlg_hits.clear();
    if (g_app.splash_on) {
        render_splash();
        return;
    }
    render_editor();
    render_scrollbars();
    render_fold_marks();
    render_status_panel();
    render_info_bar();
    render_menu_bar();
    if (g_app.menu_open >= 0) render_dropdown(g_app.menu_open);
    render_rclick_menu();
    render_intellisense_popup();
    render_dialog();
    render_sub_func_dialog();
    render_new_sub_func_dialog();
    render_ascii_chart();
    if (g_help.IsOpen()) {
        g_help.Render(8, 16, g_app.font_scale, g_app.win_w, g_app.win_h);
        HelpViewer::RenderContextMenu(g_help.state, 8, 16, g_app.font_scale);
    }
    render_file_dialog();
    render_msg_box();
    render_native_box();
}
