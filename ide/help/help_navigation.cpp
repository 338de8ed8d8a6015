// The help viewer's navigation (topics, history, links, views), its keys and typed text, and
// copying its text to the clipboard.
#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "editor/clipboard.h"
#include "help_viewer.h"

// An anchor of -1 means that no selection has been started; extend_selection and the copying rely
// on it.
static void clear_selection(HelpViewerState& st) {
    st.sel_active = false;
    st.sel_anchor = st.sel_end = -1;
}

// Switches to the topic view and lays the topic out from its top. History and topic_name are left
// to the callers, because opening a topic adds an entry while going back only moves among the
// existing ones.
static void show_topic(const HelpTopic* topic, HelpViewerState& st, int width) {
    st.topic = topic;
    st.topic_open = true;
    st.search_open = st.index_open = false;
    st.scroll = 0;
    st.link_focus = -1;
    clear_selection(st);
    HelpViewer::BuildRenderedLines(topic, st, width);
}

// Opens a topic under one of its names and records that name in the history.
static void open_named(const HelpTopic* topic, const std::string& name, HelpViewerState& st) {
    st.built_width = 76;
    st.built_height = 30;
    show_topic(topic, st, 76);
    st.topic_name = name;
    // A null topic is shown but leaves no history entry.
    if (!topic) return;
    int last = static_cast<int>(st.history.size()) - 1;
    // Opening a topic after going back drops the entries ahead: with A, B, C and position 0,
    // opening D leaves A, D and position 1.
    if (st.history_pos >= 0 && st.history_pos < last) st.history.resize(st.history_pos + 1);
    st.history.push_back(name);
    st.history_pos = static_cast<int>(st.history.size()) - 1;
}

void HelpViewer::Open(const HelpTopic* topic, HelpViewerState& st) {
    open_named(topic, topic ? topic->name : std::string(), st);
}

// An unknown name changes nothing. FoundName stores the index's own spelling, so a topic reached
// through an alias or a type suffix enters the history under its indexed name.
void HelpViewer::NavigateTo(const std::string& name, HelpViewerState& st, HelpDatabase& db) {
    if (const HelpTopic* t = db.FindTopic(name)) open_named(t, db.FoundName(name), st);
}

// Moves the position without adding or removing entries, so Forward can return. Position 0 is the
// oldest entry. As show_topic closes the list views, this also works from the search or the index.
void HelpViewer::Back(HelpViewerState& st, HelpDatabase& db) {
    if (st.history_pos <= 0) return;
    --st.history_pos;
    const std::string& name = st.history[st.history_pos];
    if (const HelpTopic* t = db.FindTopic(name)) {
        show_topic(t, st, st.built_width);
        st.topic_name = db.FoundName(name);
    }
}

void HelpViewer::Forward(HelpViewerState& st, HelpDatabase& db) {
    // The cast to int matters for an empty history: the bound becomes -1 instead of a huge
    // unsigned number, and the function returns here.
    if (st.history_pos >= static_cast<int>(st.history.size()) - 1) return;
    ++st.history_pos;
    const std::string& name = st.history[st.history_pos];
    const HelpTopic* t = db.FindTopic(name);
    if (!t) return;
    st.topic = t;
    st.topic_name = db.FoundName(name);
    st.scroll = 0;
    st.link_focus = -1;
    BuildRenderedLines(t, st, st.built_width);
}

// The history survives closing. The null topic tells f1_key and leave_list_view that there is no
// topic to step from or return to.
void HelpViewer::Close(HelpViewerState& st) {
    st.topic_open = st.search_open = st.index_open = false;
    st.topic = nullptr;
    clear_selection(st);
}

// Takes a fresh copy of the sorted names. st.topic is kept, which lets Escape go back to the topic
// that was being read.
void help_open_index(HelpViewerState& st, const HelpDatabase& db) {
    st.index_open = true;
    st.topic_open = st.search_open = false;
    st.index_names = db.GetIndex();
    st.index_sel = st.index_top = 0;
}

void help_open_search(HelpViewerState& st) {
    st.search_open = true;
    st.topic_open = st.index_open = false;
    st.query.clear();
    st.results.clear();
    st.result_sel = 0;
}

void help_select_all(HelpViewerState& st) {
    st.sel_active = true;
    st.sel_anchor = 0;
    // With no lines this is -1, which CopySelectionToClipboard treats as nothing to copy.
    st.sel_end = st.line_count - 1;
}

static int index_of_name(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (CIEqualHelp()(names[i], name)) return static_cast<int>(i);
    return -1;
}

static void index_at_topic(HelpViewerState& st, const HelpDatabase& db) {
    // Opening the index resets the selection to row 0, so the topic's row must be looked up after
    // it.
    help_open_index(st, db);
    if (!st.topic) return;
    int i = index_of_name(st.index_names, st.topic->name);
    if (i >= 0) st.index_sel = i;
}

// Steps to the neighbouring index name and wraps at both ends. The caller must make sure that
// st.topic is not null.
static void adjacent_topic(HelpViewerState& st, HelpDatabase& db, int dir) {
    std::vector<std::string> names = db.GetIndex();
    if (names.empty()) return;
    int n = static_cast<int>(names.size()), i = index_of_name(names, st.topic->name);
    // Adding n before the second % keeps the row non-negative: with 5 names, row 0 and dir -1, (-1
    // + 5) % 5 gives 4. A topic missing from the index leads to the first name.
    std::string target = i < 0 ? names[0] : names[((i + dir) % n + n) % n];
    HelpViewer::NavigateTo(target, st, db);
}

// The F1 combinations that act in every view; false for the others.
static bool f1_key(int key, bool ctrl, bool shift, bool alt, HelpViewerState& st, HelpDatabase& db) {
    // Plain F1 is refused here so that the index and topic views can use it like Return. Shift is
    // tested before Alt, and Alt before Ctrl; Ctrl+F1 goes to the next topic and Ctrl+Shift+F1 to
    // the previous one.
    if (key != SDLK_F1) return false;
    if (shift && !ctrl) {
        index_at_topic(st, db);
        return true;
    }
    if (alt) {
        HelpViewer::Back(st, db);
        return true;
    }
    if (ctrl && st.topic) {
        adjacent_topic(st, db, shift ? -1 : +1);
        return true;
    }
    return false;
}

static void run_search(HelpViewerState& st, const HelpDatabase& db) {
    st.results = db.Search(st.query);
    // The old row belonged to the previous results and could lie past the end of the new ones.
    st.result_sel = 0;
}

// Returns to the topic that was open before the list, or closes the help window if there was none.
static void leave_list_view(HelpViewerState& st) {
    st.search_open = st.index_open = false;
    st.topic_open = st.topic != nullptr;
}

// Up, Down, Page Up and Page Down in a list of n rows; false for other keys.
static bool list_key(int key, int& sel, int n, int page) {
    switch (key) {
    case SDLK_UP:
        if (sel > 0) --sel;
        return true;
    case SDLK_DOWN:
        if (sel < n - 1) ++sel;
        return true;
    case SDLK_PAGEUP: sel = std::max(sel - page, 0); return true;
    // For an empty list n - 1 is -1; the outer max brings the row back to 0, and callers compare
    // it with n before reading an entry.
    case SDLK_PAGEDOWN: sel = std::max(std::min(sel + page, n - 1), 0); return true;
    default: return false;
    }
}

static void search_key(int key, HelpViewerState& st, HelpDatabase& db) {
    int n = static_cast<int>(st.results.size());
    // A page counts as at least one row, so the page keys still move when list_rows is 0.
    if (list_key(key, st.result_sel, n, std::max(st.list_rows, 1))) return;
    switch (key) {
    case SDLK_RETURN:
        if (st.result_sel < n) HelpViewer::NavigateTo(st.results[st.result_sel]->name, st, db);
        break;
    case SDLK_ESCAPE: leave_list_view(st); break;
    case SDLK_BACKSPACE:
        if (!st.query.empty()) {
            st.query.pop_back();
            run_search(st, db);
        }
        break;
    default: break;
    }
}

static void index_key(int key, bool ctrl, HelpViewerState& st, HelpDatabase& db) {
    int n = static_cast<int>(st.index_names.size());
    if (list_key(key, st.index_sel, n, std::max(st.list_rows, 1))) return;
    switch (key) {
    case SDLK_HOME: st.index_sel = 0; break;
    case SDLK_END: st.index_sel = std::max(n - 1, 0); break;
    case SDLK_RETURN:
    case SDLK_F1:
        if (st.index_sel < n) HelpViewer::NavigateTo(st.index_names[st.index_sel], st, db);
        break;
    case SDLK_ESCAPE: leave_list_view(st); break;
    default:
        if (ctrl && key == SDLK_f) help_open_search(st);
        break;
    }
}

static void scroll_into_view(HelpViewerState& st, int line, int rows) {
    if (line < st.scroll) st.scroll = line;
    else if (line >= st.scroll + rows) st.scroll = line - rows + 1;
}

static void focus_link(HelpViewerState& st, int dir, int rows) {
    int n = st.line_count;
    if (n == 0) return;
    // Without a focused link the search starts just outside the text, so the first line tried is 0
    // going forward and n - 1 going backward. The loop wraps and tries each line once, ending at
    // the starting link itself.
    int start = st.link_focus >= 0 ? st.link_focus : dir > 0 ? -1 : n;
    for (int k = 1; k <= n; ++k) {
        int i = ((start + dir * k) % n + n) % n;
        if (st.line_kinds[i] == kHelpLink) {
            st.link_focus = i;
            scroll_into_view(st, i, rows);
            return;
        }
    }
}

static void extend_selection(HelpViewerState& st, int dir, int rows) {
    if (st.sel_anchor < 0) {
        st.sel_anchor = st.sel_end = dir > 0 ? st.scroll : std::min(st.line_count, st.scroll + rows) - 1;
        st.sel_active = true;
        if (dir > 0) return;
    } else if (dir > 0 && st.sel_end < st.line_count - 1) {
        ++st.sel_end;
    } else if (dir < 0 && st.sel_end > 0) {
        --st.sel_end;
    }
    if (st.sel_end >= st.scroll + rows) st.scroll = st.sel_end - rows + 1;
    if (st.sel_end < st.scroll) st.scroll = st.sel_end;
}

static void follow_focused_link(HelpViewerState& st, HelpDatabase& db) {
    if (st.link_focus < 0 || st.link_focus >= st.line_count) return;
    // Copied because NavigateTo rebuilds the rendered lines, to which this string belongs.
    std::string target = st.line_links[st.link_focus];
    if (!target.empty()) HelpViewer::NavigateTo(target, st, db);
}

static void topic_key(int key, bool ctrl, bool shift, bool alt, HelpViewerState& st, HelpDatabase& db) {
    // While the menu is open, a key only closes it and has no other effect.
    if (st.ctx_menu_open) {
        st.ctx_menu_open = false;
        return;
    }
    // Other keys without Shift or Ctrl clear the selection below. These return first, so pressing
    // Shift to extend a selection does not lose it.
    bool keeps_selection = key == SDLK_c || key == SDLK_LSHIFT || key == SDLK_RSHIFT;
    if (!shift && !ctrl && keeps_selection) return;
    if (!shift && !ctrl) clear_selection(st);
    int rows = std::max(st.text_rows, 1), max_scroll = std::max(st.line_count - rows, 0);
    switch (key) {
    case SDLK_UP:
        if (shift && !ctrl) extend_selection(st, -1, rows);
        else if (st.scroll > 0) --st.scroll;
        break;
    case SDLK_DOWN:
        if (shift && !ctrl) extend_selection(st, +1, rows);
        else if (st.scroll < max_scroll) ++st.scroll;
        break;
    case SDLK_PAGEUP: st.scroll = std::max(st.scroll - rows, 0); break;
    case SDLK_PAGEDOWN: st.scroll = std::min(st.scroll + rows, max_scroll); break;
    case SDLK_HOME: st.scroll = 0; break;
    case SDLK_END: st.scroll = max_scroll; break;
    case SDLK_RETURN:
    case SDLK_F1: follow_focused_link(st, db); break;
    case SDLK_TAB: focus_link(st, shift && !ctrl ? -1 : +1, rows); break;
    case SDLK_ESCAPE: HelpViewer::Close(st); break;
    case SDLK_LEFT:
        if (alt) HelpViewer::Back(st, db);
        break;
    case SDLK_RIGHT:
        if (alt) HelpViewer::Forward(st, db);
        break;
    case SDLK_f:
        if (ctrl) help_open_search(st);
        break;
    case SDLK_a:
        if (ctrl) help_select_all(st);
        break;
    case SDLK_c:
    case SDLK_INSERT:
        if (!ctrl) break;
        // With nothing selected, the copy keys take all code lines of the topic instead.
        if (st.sel_active) HelpViewer::CopySelectionToClipboard(st);
        else HelpViewer::CopyCodeBlocksToClipboard(st);
        break;
    default: break;
    }
}

bool HelpViewer::HandleKey(int key, bool ctrl, bool shift, bool alt, HelpViewerState& st, HelpDatabase& db) {
    // Tried before the views, so these combinations work even with the help closed. An open view
    // then claims every key, including those it ignores; false means that no view is open.
    if (f1_key(key, ctrl, shift, alt, st, db)) return true;
    if (st.search_open) search_key(key, st, db);
    else if (st.index_open) index_key(key, ctrl, st, db);
    else if (st.topic_open) topic_key(key, ctrl, shift, alt, st, db);
    else return false;
    return true;
}

// The first index entry at or after the typed letter, compared as signed bytes.
static int type_ahead_row(const HelpViewerState& st, signed char c) {
    for (size_t i = 0; i < st.index_names.size(); ++i) {
        const std::string& name = st.index_names[i];
        if (name.empty()) {
            if (c == 0 || c < 0) return static_cast<int>(i);
            continue;
        }
        signed char f = static_cast<signed char>(std::toupper(static_cast<unsigned char>(name[0])));
        // Without an exact match the next higher letter is taken: Q lands on R if no name starts
        // with Q. Names with '_' stand last in the index, and '_' is greater than 'Z', so they
        // must not count as "higher".
        if (f == c || (f > c && f != '_' && c != '_')) return static_cast<int>(i);
    }
    return -1;
}

bool HelpViewer::HandleTextInput(const char* text, HelpViewerState& st, HelpDatabase& db) {
    if (st.search_open) {
        st.query += text;
        run_search(st, db);
    } else if (st.index_open && text[0]) {
        signed char c = static_cast<signed char>(std::toupper(static_cast<unsigned char>(text[0])));
        int row = type_ahead_row(st, c);
        // Setting both puts the found row at the top of the list.
        if (row >= 0) st.index_sel = st.index_top = row;
    }
    return true;
}

// An empty text never replaces what the clipboard holds.
static void put_on_clipboard(const std::string& text) {
    if (!text.empty()) clipboard_put_text(text);
}

void HelpViewer::CopySelectionToClipboard(HelpViewerState& st) {
    if (!st.sel_active || st.sel_anchor < 0 || st.sel_end < 0) return;
    int first = std::min(st.sel_anchor, st.sel_end),
        last = std::min(std::max(st.sel_anchor, st.sel_end), st.line_count - 1);
    std::string text;
    for (int i = first; i <= last; ++i) text += (i > first ? "\r\n" : "") + st.lines[i];
    put_on_clipboard(text);
}

void HelpViewer::CopyCodeBlocksToClipboard(HelpViewerState& st) {
    std::string text;
    for (int i = 0; i < st.line_count; ++i)
        if (st.line_kinds[i] == kHelpCode) text += st.lines[i] + "\r\n";
    put_on_clipboard(text);
}
