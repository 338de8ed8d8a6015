// Drawing of the menu bar, the open drop-down and the right-click menu.
#include <algorithm>

#include "core/app_state.h"
#include "menus/menus.h"
#include "screen/screen.h"

void render_menu_bar() {
    int ch = cell_h();
    fill_rect(0, 0, g_app.win_w, ch, g_cs->c[kMenuBg]);
    for (int i = 0; i < static_cast<int>(g_menus.size()); ++i) {
        // A title is lit when its drop-down is open. The selected title counts only while the bar
        // is active with nothing open, so two titles are not lit at once.
        bool lit = i == g_app.menu_open || (g_app.menu_active && g_app.menu_open < 0 && i == g_app.menu_title_sel);
        int x = menu_title_x(i), w = (static_cast<int>(g_menus[i].title.size()) + 2) * cell_w();
        uint32_t bg = lit ? g_cs->c[kHighlightBg] : g_cs->c[kMenuBg];
        fill_rect(x, 0, w, ch, bg);
        draw_hotkey_label(x + cell_w(), 0, "&" + g_menus[i].title, lit ? g_cs->c[kHighlightText] : g_cs->c[kMenuText],
                          kWhite, bg);
    }
}

// Shadow and frame shared by the drop-down and the right-click menu.
static void menu_box(int x, int y, int w, int h) {
    // The right strip starts one row down and the bottom strip two cells in, which gives the
    // shadow its offset. Box and shadow together take w + 2 by h + 1 cells, the space
    // dropdown_rect and rclick_rect allow for when they shift a menu back into the window.
    int cw = cell_w(), ch = cell_h();
    fill_rect(x + w * cw, y + ch, 2 * cw, h * ch, kBlack);
    fill_rect(x + 2 * cw, y + h * ch, w * cw, ch, kBlack);
    draw_box(x, y, w, h, g_cs->c[kMenuText], g_cs->c[kMenuBg]);
}

// The end characters land on the frame columns that menu_box drew, so the box has to be drawn
// first.
static void separator_row(int x, int y, int w) {
    int cw = cell_w();
    draw_char(x, y, 195, g_cs->c[kMenuText], g_cs->c[kMenuBg]);
    for (int i = 1; i < w - 1; ++i) draw_char(x + i * cw, y, 196, g_cs->c[kMenuText], g_cs->c[kMenuBg]);
    draw_char(x + (w - 1) * cw, y, 180, g_cs->c[kMenuText], g_cs->c[kMenuBg]);
}

// The help text beside an entry, at three quarters of the cell size from the smooth atlas.
static void draw_help_text(const std::string& text, int x, int row_y, uint32_t colour, uint32_t bg) {
    // A glyph is 6s by 12s in a row 16s high, and the 2s offset centres it. At scale 2 that is 12
    // by 24 pixels, set 4 pixels down.
    int s = g_app.font_scale;
    colour = legible(colour | 0xFF000000u, bg | 0xFF000000u);
    for (size_t i = 0; i < text.size(); ++i)
        g_screen->glyph(x + static_cast<int>(i) * 6 * s, row_y + 2 * s, 6 * s, 12 * s,
                        static_cast<unsigned char>(text[i]), colour, true);
}

// Columns counted from x: 0 is the frame, 1 the tick, 2 the start of the label. Shortcuts are
// right-aligned to end before column w - 2, which stays blank beside the frame. Help texts share
// one column, two cells after the longest label that has help. dropdown_width must leave room for
// this layout.
static void dropdown_entry(const MenuItem& e, bool lit, int x, int y, int w, int help_label) {
    int cw = cell_w();
    uint32_t bg = lit ? g_cs->c[kHighlightBg] : g_cs->c[kMenuBg];
    // Being disabled takes precedence over being lit: the row still gets the highlight background,
    // but its text stays grey.
    uint32_t fg = !e.enabled ? 0xFF555555 : lit ? g_cs->c[kHighlightText] : g_cs->c[kMenuText];
    fill_rect(x + cw, y, (w - 2) * cw, cell_h(), bg);
    if (e.shortcut == kCheckMark) draw_char(x + cw, y, 7, fg, bg);
    draw_hotkey_label(x + 2 * cw, y, e.label, fg, e.enabled ? kWhite : fg, bg);
    if (!e.shortcut.empty() && e.shortcut != kCheckMark)
        draw_string(x + (w - 2 - static_cast<int>(e.shortcut.size())) * cw, y, e.shortcut.c_str(), fg, bg);
    if (!e.help.empty()) draw_help_text(e.help, x + (help_label + 4) * cw, y, lit ? fg : 0xFF404040, bg);
}

void render_dropdown(int menu) {
    // Ticks are refreshed before the box is measured and on each draw, so an option changed while
    // the menu is open shows at once.
    refresh_options_menu();
    if (menu < 0 || menu >= static_cast<int>(g_menus.size())) return;
    int x, y, w, h, cw = cell_w(), ch = cell_h();
    dropdown_rect(menu, x, y, w, h);
    menu_box(x, y, w, h);
    int help_label, help_width;
    help_widths(g_menus[menu], help_label, help_width);
    const auto& items = g_menus[menu].items;
    for (size_t k = 0; k < items.size(); ++k) {
        // Row 0 is the top frame, so item k sits in row k + 1; dropdown_item_at reverses this
        // mapping.
        int row_y = y + (static_cast<int>(k) + 1) * ch;
        const MenuItem& e = items[k];
        if (!e.separator) {
            dropdown_entry(e, static_cast<int>(k) == g_app.menu_item, x, row_y, w, help_label);
            continue;
        }
        separator_row(x, row_y, w);
        if (!e.label.empty()) {
            // The caption overwrites the middle of the line just drawn. " Module options " has 16
            // cells, so in a box 44 wide it starts at cell 14.
            std::string caption = " " + e.label + " ";
            draw_string(x + ((w - static_cast<int>(caption.size())) / 2) * cw, row_y, caption.c_str(),
                        g_cs->c[kMenuText], g_cs->c[kMenuBg]);
        }
    }
}

void render_rclick_menu() {
    if (!g_app.rclick_open) return;
    int x, y, w, h, n, cw = cell_w(), ch = cell_h();
    rclick_rect(x, y, w, h, n);
    menu_box(x, y, w, h);
    for (int k = 0; k < n; ++k) {
        int row_y = y + (k + 1) * ch;
        // An empty label in g_rc stands for a separator; the count n already excludes the null
        // entry that ends the table.
        if (g_rc[k].label[0] == '\0') {
            separator_row(x, row_y, w);
            continue;
        }
        bool lit = k == g_app.rclick_hover;
        uint32_t bg = lit ? g_cs->c[kHighlightBg] : g_cs->c[kMenuBg];
        fill_rect(x + cw, row_y, (w - 2) * cw, ch, bg);
        draw_string(x + 2 * cw, row_y, g_rc[k].label, lit ? g_cs->c[kHighlightText] : g_cs->c[kMenuText], bg);
    }
}
