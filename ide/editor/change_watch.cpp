#include "editor/change_watch.h"

#include "core/app_state.h"

void format_line_left(Buffer& b, bool auto_case) {
    // Lines added or taken away above the tracked line move it; joined to another it is gone,
    // its text now part of a line still to be left.
    int line = b.tracked_line_now();
    if (line == b.cursor_line) {
        b.tracked_line = line;
        b.tracked_mark = b.edit_mark();
        b.look_at_tracked_line();
        return;
    }
    if (b.valid_line(line) && b.lines[line] != b.tracked_line_text) b.auto_format_line(line, auto_case);
    b.tracked_line = b.cursor_line;
    b.tracked_line_text = b.valid_line(b.cursor_line) ? b.lines[b.cursor_line] : std::string();
    b.tracked_mark = b.edit_mark();
    b.seen_text.clear();
    b.seen_kept.clear();
    b.look_at_tracked_line();
}

void analyze_buffer_if_changed() {
    static uint64_t last_revision = 0;
    static bool last_folding = false;
    static int last_cursor = -1;
    uint64_t revision = g_app.cur.revision;
    if (revision == last_revision && !g_buffer_swapped && g_app.opt_folding == last_folding &&
        g_app.cur.cursor_line == last_cursor)
        return;
    if (revision != last_revision && !g_buffer_swapped && last_revision != 0) {
        g_app.edited_since_compile = true;
        if (!g_app.job_running) g_app.status_lines.clear();
    }
    g_buffer_swapped = false;
    last_revision = revision;
    last_folding = g_app.opt_folding;
    last_cursor = g_app.cur.cursor_line;
    run_syntax_check();
}
