/*
 * Connects the IDE shell to the help window. Keys, text and topic requests are handed to the
 * viewer code with the one shared state and topic store, while mouse and wheel input is worked out
 * here. Pixel positions become rows through the cell size and the frame, text and list origins
 * kept in HelpViewerState, so a press is judged by the layout stored there. Init must succeed
 * before OpenTopic or OpenContextHelp does anything.
 */
#include "help_manager.h"

#include <algorithm>

#include "help_parser.h"

HelpManager g_help;

bool HelpManager::Init(const std::string& folder) {
    loaded = db.Load(folder);
    return loaded;
}

void HelpManager::Render(int cell_w, int cell_h, int scale, int win_w, int win_h) {
    HelpViewer::Render(state, cell_w, cell_h, scale, win_w, win_h);
    HelpViewer::RenderSearch(state, cell_w, cell_h, scale, win_w, win_h);
    HelpViewer::RenderIndex(state, cell_w, cell_h, scale, win_w, win_h);
}

bool HelpManager::HandleKey(int key, bool ctrl, bool shift, bool alt) {
    return HelpViewer::HandleKey(key, ctrl, shift, alt, state, db);
}

bool HelpManager::HandleTextInput(const char* text) { return HelpViewer::HandleTextInput(text, state, db); }

void HelpManager::OpenIndex() { help_open_index(state, db); }

void HelpManager::OpenSearch() { help_open_search(state); }

void HelpManager::CloseHelp() {
    HelpViewer::Close(state);
    // HelpViewer::Close leaves this flag alone; if it stayed set, the next left press would be
    // taken as a press on the menu.
    state.ctx_menu_open = false;
}

void HelpManager::OpenTopic(const std::string& name) {
    if (loaded) HelpViewer::NavigateTo(name, state, db);
}

void HelpManager::OpenContextHelp(const std::string& line, int column) {
    if (!loaded) return;
    HelpToken t = HelpParser::GetTokenAt(line, column, db);
    if (t.text.empty()) {
        OpenIndex();
    } else if (db.FindTopic(t.text)) {
        HelpViewer::NavigateTo(t.text, state, db);
    } else {
        // Opening the search clears query and results, so the word is filled in only afterwards.
        help_open_search(state);
        state.query = t.text;
        state.results = db.Search(state.query);
    }
}

// ---- Mouse and wheel

static bool inside(int x, int y, int left, int top, int w, int h) {
    return x >= left && x < left + w && y >= top && y < top + h;
}

static void context_menu_press(HelpViewerState& st, int x, int y) {
    int cw = st.cell_w, ch = st.cell_h;
    st.ctx_menu_open = false;
    if (!inside(x, y, st.ctx_menu_x, st.ctx_menu_y, 26 * cw, 3 * ch)) return;
    // With 16-pixel cells, a press 35 pixels below the menu's top gives 35 / 16 = 2, the row that
    // selects all.
    switch ((y - st.ctx_menu_y) / ch) {
    case 0: HelpViewer::CopySelectionToClipboard(st); break;
    case 1: HelpViewer::CopyCodeBlocksToClipboard(st); break;
    default: help_select_all(st); break;
    }
}

// True when the press hit one of the navigation buttons' row.
static bool nav_row_press(HelpManager& h, int x, int y) {
    HelpViewerState& st = h.state;
    if (y < st.frame_y + st.cell_h || y >= st.frame_y + 2 * st.cell_h) return false;
    int col = (x - st.frame_x) / st.cell_w;
    for (int i = 0; g_help_nav[i]; ++i) {
        // A button is two columns wider than its label: five characters cover 7 columns.
        int start = g_help_nav_cols[i], len = static_cast<int>(std::string(g_help_nav[i]).size()) + 2;
        if (col < start || col >= start + len) continue;
        if (i == 0) h.OpenIndex();
        else if (i == 1) HelpViewer::Back(st, h.db);
        else h.OpenSearch();
    }
    // A press between two buttons also counts as handled, so it never reaches the view below.
    return true;
}

static void topic_press(HelpManager& h, int y) {
    HelpViewerState& st = h.state;
    if (y < st.text_y) return;
    int line = st.scroll + (y - st.text_y) / st.cell_h;
    if (line < 0 || line >= st.line_count) return;
    if (st.line_kinds[line] == kHelpLink) {
        if (!st.line_links[line].empty()) HelpViewer::NavigateTo(st.line_links[line], st, h.db);
        return;
    }
    st.sel_active = true;
    st.sel_anchor = st.sel_end = line;
}

static int list_row(const HelpViewerState& st, int y) {
    // Tested before dividing: integer division rounds toward zero and would turn a press just
    // above the list into row 0.
    if (y < st.list_y) return -1;
    int row = (y - st.list_y) / st.cell_h;
    return row < st.list_rows ? row : -1;
}

static void index_press(HelpManager& h, int x, int y, int clicks) {
    HelpViewerState& st = h.state;
    int row = list_row(st, y);
    if (row < 0 || st.index_top + row >= static_cast<int>(st.index_names.size())) return;
    st.index_sel = st.index_top + row;
    // A single click in the first three columns only selects the row; farther right, or with a
    // double click, it opens the topic.
    if (clicks >= 2 || x >= st.list_x + 3 * st.cell_w) HelpViewer::NavigateTo(st.index_names[st.index_sel], st, h.db);
}

static void search_press(HelpManager& h, int y) {
    HelpViewerState& st = h.state;
    int row = list_row(st, y);
    // The top row is derived from the selection: with result 12 selected and 10 rows shown it is
    // 3, so a press on row 2 picks entry 5.
    int entry = std::max(st.result_sel - st.list_rows + 1, 0) + row;
    if (row < 0 || entry >= static_cast<int>(st.results.size())) return;
    st.result_sel = entry;
    HelpViewer::NavigateTo(st.results[entry]->name, st, h.db);
}

void HelpManager::MouseDown(int x, int y, bool right_button, int clicks) {
    HelpViewerState& st = state;
    if (right_button) {
        if (!st.topic_open) return;
        st.ctx_menu_open = true;
        st.ctx_menu_x = x;
        st.ctx_menu_y = y;
        st.ctx_menu_hover = -1;
        return;
    }
    // An open menu takes the press first, even outside the frame, where a press would otherwise
    // close the help.
    if (st.ctx_menu_open) return context_menu_press(st, x, y);
    if (!inside(x, y, st.frame_x, st.frame_y, st.frame_cols * st.cell_w, st.frame_rows * st.cell_h)) return CloseHelp();
    if (nav_row_press(*this, x, y)) return;
    if (st.index_open) index_press(*this, x, y, clicks);
    else if (st.search_open) search_press(*this, y);
    else if (st.topic_open) topic_press(*this, y);
}

void HelpManager::MouseMotion(int x, int y, bool left_down) {
    HelpViewerState& st = state;
    if (st.ctx_menu_open) {
        bool in = inside(x, y, st.ctx_menu_x, st.ctx_menu_y, 26 * st.cell_w, 3 * st.cell_h);
        st.ctx_menu_hover = in ? (y - st.ctx_menu_y) / st.cell_h : -1;
        return;
    }
    if (!st.topic_open || st.search_open || st.index_open || y < st.text_y) return;
    // Without lines this yields 0, which is no valid line, hence the test against line_count
    // before line_kinds is read.
    int line = std::max(std::min(st.scroll + (y - st.text_y) / st.cell_h, st.line_count - 1), 0);
    if (left_down && st.sel_active) st.sel_end = line;
    else if (line < st.line_count && st.line_kinds[line] == kHelpLink) st.link_focus = line;
}

void HelpManager::Wheel(int dy) {
    HelpViewerState& st = state;
    if (st.search_open) {
        st.result_sel = std::max(std::min(st.result_sel - dy, static_cast<int>(st.results.size()) - 1), 0);
    } else if (st.index_open) {
        int n = static_cast<int>(st.index_names.size());
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires. The
        // selection is then pulled into the visible rows.
        st.index_top = std::clamp(st.index_top - 3 * dy, 0, std::max(n - st.list_rows, 0));
        st.index_sel = std::max(std::min(st.index_sel, st.index_top + st.list_rows - 1), st.index_top);
    } else if (st.topic_open) {
        int max_scroll = std::max(st.line_count - std::max(st.text_rows, 1), 0);
        st.scroll = std::max(std::min(st.scroll - 3 * dy, max_scroll), 0);
    }
}
