// The help window's display lines and drawing.
#include "help_viewer.h"

#include <algorithm>

#include "help_text.h"
#include "screen/screen.h"

// Turns a help topic into a flat list of display lines and draws them, along with the search view,
// the index view and the right-click menu. BuildRenderedLines fills three parallel vectors in the
// state, wrapping paragraphs and aligning tables on the way. Render rebuilds them when the frame
// size has changed, then draws the rows from the scroll position on. The drawing functions take a
// const state but store the frame layout, scroll position and list geometry in its mutable fields.
// Each view calls begin_view before its own content, because that sets the layout and paints the
// background.
const char* const g_help_nav[] = {"Index", "Back", "Search", nullptr};
const char* const g_help_rclick_items[] = {"Copy Selection   Ctrl+C", "Copy Code Blocks", "Select All       Ctrl+A",
                                           nullptr};
// Needs one entry for each name in g_help_nav, as help_nav_row uses the same index for both. A
// label is its name plus a marker byte on each side: "Index" takes columns 2 to 8, so "Back" at 11
// leaves a gap of two.
const int g_help_nav_cols[3] = {2, 11, 19};

// ---- Rendered lines

static void add_line(HelpViewerState& st, const std::string& text, int kind, const std::string& link = "") {
    // The three vectors share one index, so they have to grow together; draw_topic_line looks up
    // the kind of line i in line_kinds[i].
    st.lines.push_back(text);
    st.line_kinds.push_back(kind);
    st.line_links.push_back(link);
}

// Greedy wrap: each piece ends at the last space that keeps it within w characters. "ab cd ef" at
// width 5 becomes "ab cd" and "ef". w must be at least 1, or p would not advance past a character
// that is no space.
void help_wrap(const std::string& s, int w, int kind, HelpViewerState& st) {
    size_t p = 0, n = s.size();
    for (;;) {
        // The rest fits. An empty s ends here too and still yields one empty line, so an empty
        // table cell has a piece to show.
        if (n <= p + w) {
            add_line(st, s.substr(p), kind);
            return;
        }
        // The search starts one past the width, at s[p + w], so that a word ending exactly at the
        // width is kept whole.
        size_t e = p + w, i = e;
        while (i > p && s[i] != ' ') --i;
        if (i > p) {
            add_line(st, s.substr(p, i - p), kind);
            e = i;
        } else {
            // No space to break at, so the word itself is cut: "abcdefgh" at width 3 gives "abc",
            // "def" and "gh".
            add_line(st, s.substr(p, w), kind);
        }
        // The space at the break is dropped, but just one; further spaces open the next piece. If
        // that space ended the text, the check below returns without adding an empty line.
        p = s[e] == ' ' ? e + 1 : e;
        if (p >= n) return;
    }
}

static std::string without_bold_marks(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        // This step and the loop's own skip both stars of a pair. A single star stays, so "2 * 3"
        // is unchanged and "***" leaves one.
        if (line[i] == '*' && i + 1 < line.size() && line[i + 1] == '*') ++i;
        else out += line[i];
    }
    return out;
}

// ---- Tables: rows written "| a | b |" become aligned columns, each cell wrapped within its
// column, the whole table within the text width.

using TableRow = std::vector<std::string>;  // no cells: the rule under a header

// True as well for an empty string and for a row whose cells are all blank, since a space and a
// bar are among the accepted characters.
static bool is_rule(const std::string& u) { return u.find_first_not_of("| -:=") == std::string::npos; }

// Expects trimmed text that starts with a bar, hence the start at index 1. In "| a | b |" the
// closing bar at index 8 is the end: the cells are cut at 4 and 8, giving "a" and "b". Without a
// closing bar the end of the text serves instead.
static TableRow table_cells(const std::string& u) {
    TableRow cells;
    if (is_rule(u)) return cells;
    size_t from = 1, end = u.size() > 1 && u.back() == '|' ? u.size() - 1 : u.size();
    // With from equal to end there is still an empty last cell to take: "|a||" gives "a" and "".
    while (from <= end) {
        size_t bar = u.find('|', from);
        if (bar == std::string::npos || bar > end) bar = end;
        cells.push_back(trim(u.substr(from, bar - from)));
        from = bar + 1;
    }
    return cells;
}

// Column widths within avail: narrow columns keep their width, the others share what is left.
static std::vector<int> column_widths(const std::vector<TableRow>& rows, size_t cols, int avail) {
    // A natural width starts at 1 so that a column of empty cells still has room; a width of 0
    // marks a column not settled yet.
    std::vector<int> natural(cols, 1), width(cols, 0);
    for (const TableRow& r : rows)
        for (size_t c = 0; c < r.size(); ++c) natural[c] = std::max(natural[c], static_cast<int>(r[c].size()));
    size_t open = cols;
    // Each pass settles the columns that fit an equal share, which leaves more for the rest, until
    // a pass settles none. Natural widths 3, 10 and 40 in 40 columns: the share is 13, so 3 and 10
    // settle; the share is then 27, and the third column is left open to receive 27.
    for (bool settled = true; open > 0; settled = true) {
        // The share is fixed before the columns are looked at, so that all of them are measured
        // against the same value in one pass.
        int share = std::max(avail / static_cast<int>(open), 1);
        for (size_t c = 0; c < cols; ++c)
            if (width[c] == 0 && natural[c] <= share) {
                width[c] = natural[c];
                avail -= natural[c];
                --open;
                settled = false;
            }
        if (settled) break;
    }
    // Dividing again after each column hands out the rounding remainder: 10 left for three columns
    // becomes 3, 3 and 4.
    for (size_t c = 0, left = open; c < cols; ++c)
        if (width[c] == 0) {
            width[c] = std::max(avail / static_cast<int>(left), 1);
            avail -= width[c];
            --left;
        }
    return width;
}

// Works on the whole table at once because the column widths depend on the longest cell of each
// column. Rows may have fewer cells than the widest one; the missing cells are drawn blank.
static void add_table(HelpViewerState& st, const std::vector<TableRow>& rows, int w) {
    size_t cols = 0;
    for (const TableRow& r : rows) cols = std::max(cols, r.size());
    // A table of rule rows alone has no columns and adds no lines; this also keeps cols - 1 below
    // from wrapping around.
    if (cols == 0) return;
    const std::string gap = std::string(" ") + static_cast<char>(0xB3) + " ";
    // Each gap between columns is three characters wide, so three columns in 76 leave 70 for the
    // cells.
    std::vector<int> width = column_widths(rows, cols, w - 3 * static_cast<int>(cols - 1));
    for (const TableRow& r : rows) {
        if (r.empty()) {
            // The join between two columns is three bytes wide like gap, so its middle byte falls
            // in the same column as the bar in the rows.
            std::string rule;
            for (size_t c = 0; c < cols; ++c)
                rule += (c ? std::string(1, static_cast<char>(0xC4)) + static_cast<char>(0xC5) + static_cast<char>(0xC4)
                           : std::string()) +
                        std::string(static_cast<size_t>(width[c]), static_cast<char>(0xC4));
            add_line(st, rule, kHelpTable);
            continue;
        }
        std::vector<std::vector<std::string>> pieces(cols);
        size_t height = 1;
        for (size_t c = 0; c < cols; ++c) {
            // help_wrap writes into a viewer state, so a throwaway one collects the pieces of this
            // cell.
            HelpViewerState cell;
            help_wrap(c < r.size() ? r[c] : std::string(), width[c], kHelpTable, cell);
            pieces[c] = cell.lines;
            height = std::max(height, pieces[c].size());
        }
        for (size_t k = 0; k < height; ++k) {
            std::string line;
            for (size_t c = 0; c < cols; ++c) {
                std::string piece = k < pieces[c].size() ? pieces[c][k] : std::string();
                // The pieces are no longer than the column, so the resize just pads and keeps the
                // following bars aligned.
                piece.resize(static_cast<size_t>(width[c]), ' ');
                line += (c ? gap : std::string()) + piece;
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            add_line(st, line, kHelpTable);
        }
    }
}

static void add_text_line(HelpViewerState& st, const std::string& line, int w) {
    std::string s = without_bold_marks(line), u = trim(s);
    // A line with a bar further in is kept unwrapped with its leading spaces, because wrapping
    // would break columns aligned by hand. Lines that start with a bar were already taken as table
    // rows by add_section_body.
    if (!u.empty() && u.find('|') != std::string::npos) return add_line(st, s, kHelpTable);
    int kind = u.size() >= 2 && u.compare(0, 2, "- ") == 0 ? kHelpBullet : kHelpText;
    if (static_cast<int>(s.size()) <= w) add_line(st, s, kind);
    else help_wrap(s, w, kind, st);
}

// Splits the body at line feeds and sorts each line into table row, code, blank or text. Table
// rows are held back in table until another kind of line or the end of the body shows that the
// table is complete.
static void add_section_body(HelpViewerState& st, const std::string& body, bool code_section, int w) {
    bool fence = false;
    size_t start = 0;
    std::vector<TableRow> table;
    // Running up to and including body.size() yields the empty line after a final line feed: "a\n"
    // gives "a" and a blank line. A last line without a line feed sets start one past the size,
    // which ends the loop.
    while (start <= body.size()) {
        size_t nl = body.find('\n', start);
        std::string line = body.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        start = nl == std::string::npos ? body.size() + 1 : nl + 1;
        std::string u = trim(without_bold_marks(line));
        // In a code section or between fences a leading bar is part of the code and starts no
        // table.
        bool row = !code_section && !fence && !u.empty() && u[0] == '|';
        if (row) {
            table.push_back(table_cells(u));
            continue;
        }
        // The held rows have to go out before the current line is added, or the table would appear
        // below the text that follows it.
        if (!table.empty()) {
            add_table(st, table, w);
            table.clear();
        }
        // A fence line switches the state and is not shown itself. Text after the three backquotes
        // is ignored, and a fence left open makes the rest of the section code.
        if (trim(line).compare(0, 3, "```") == 0) {
            fence = !fence;
            continue;
        }
        // Code takes the raw line, so double stars and indentation survive.
        if (code_section || fence) add_line(st, line, line.empty() ? kHelpBlank : kHelpCode);
        else if (line.empty()) add_line(st, "", kHelpBlank);
        else add_text_line(st, line, w);
    }
    if (!table.empty()) add_table(st, table, w);
}

// The link target is the part before "...", trimmed: "NAME...note" shows in full but links to
// "NAME". An entry without dots is its own target.
static void add_see_also(HelpViewerState& st, const HelpTopic& t) {
    for (const std::string& e : t.see_also) {
        size_t dots = e.find("...");
        add_line(st, "  " + e, kHelpLink, trim(dots == std::string::npos ? e : e.substr(0, dots)));
    }
}

void HelpViewer::BuildRenderedLines(const HelpTopic* topic, HelpViewerState& st, int width) {
    st.lines.clear();
    st.line_kinds.clear();
    st.line_links.clear();
    // A null topic thus leaves a consistent empty state, with no lines and a count of 0.
    st.line_count = 0;
    if (!topic) return;
    // In an 80-column frame Render passes 78, so text wraps at 74, within the 75 columns that
    // draw_topic_line allows. The minimum of 20 keeps the wrapping usable in a tiny window.
    int w = std::max(width - 4, 20);
    add_line(st, topic->title, kHelpHeading);
    if (!topic->category.empty()) add_line(st, topic->category, kHelpText);
    add_line(st, "", kHelpBlank);
    for (const HelpSection& sec : topic->sections) {
        std::string h = to_upper(sec.heading);
        // The category already stands under the title.
        if (h == "CATEGORY") continue;
        add_line(st, sec.heading, kHelpHeading);
        // The entries come from the topic's see_also list, and the body of that section is not
        // used. Of the others, "SYNTAX" and headings containing "EXAMPLE" are shown as code.
        if (h == "SEE ALSO") add_see_also(st, *topic);
        else if (sec.body.empty()) add_line(st, "", kHelpBlank);
        else add_section_body(st, sec.body, h.find("EXAMPLE") != std::string::npos || h == "SYNTAX", w);
        add_line(st, "", kHelpBlank);
    }
    st.line_count = static_cast<int>(st.lines.size());
}

// ---- Drawing

static HelpColors colours() {
    HelpColors c;
    // The heading and link colours are not passed, so they keep the defaults of HelpColors.
    help_get_colors(c.bg, c.text, c.border, c.code, c.sel_bg, c.sel_text);
    return c;
}

// Reserves one row above and one below the frame. With 8 by 16 cells in a 640 by 480 window the
// frame has 80 columns and 28 rows; the top border, the buttons, the separator and the bottom
// border take 4, leaving 24 text rows from y = 64. The minimum of 8 frame rows keeps at least 4
// for text. Cell sizes must not be zero.
static void help_layout(const HelpViewerState& st, int cw, int ch, int win_w, int win_h) {
    st.cell_w = cw;
    st.cell_h = ch;
    st.frame_x = 0;
    st.frame_y = ch;
    st.frame_cols = win_w / cw;
    st.frame_rows = std::max(win_h / ch - 2, 8);
    st.text_y = 4 * ch;
    st.text_rows = st.frame_rows - 4;
    st.list_x = 2 * cw;
    st.list_cols = std::max(st.frame_cols - 4, 10);
}

static void help_frame(int x, int y, int cols, int rows, int cw, int ch, int scale, const std::string& title,
                       uint32_t fg, uint32_t bg) {
    help_fill_rect(x, y, cols * cw, rows * ch, bg);
    for (int c = 1; c < cols - 1; ++c) {
        help_draw_char(x + c * cw, y, 0xC4, fg, bg, scale);
        help_draw_char(x + c * cw, y + (rows - 1) * ch, 0xC4, fg, bg, scale);
    }
    for (int r = 1; r < rows - 1; ++r) {
        help_draw_char(x, y + r * ch, 0xB3, fg, bg, scale);
        help_draw_char(x + (cols - 1) * cw, y + r * ch, 0xB3, fg, bg, scale);
    }
    help_draw_char(x, y, 0xDA, fg, bg, scale);
    help_draw_char(x + (cols - 1) * cw, y, 0xBF, fg, bg, scale);
    help_draw_char(x, y + (rows - 1) * ch, 0xC0, fg, bg, scale);
    help_draw_char(x + (cols - 1) * cw, y + (rows - 1) * ch, 0xD9, fg, bg, scale);
    if (title.empty()) return;
    std::string t = " " + title + " ";
    int len = static_cast<int>(t.size());
    // Centres the title, or starts it right after the corner when it is too long. "HELP: Search"
    // with its two spaces is 14 wide, so in 80 columns it starts at column 33.
    int col = cols - len > 3 ? (cols - len) / 2 : 1;
    help_draw_string(x + col * cw, y, t.c_str(), bg, fg, cols - 2);
}

static void help_nav_row(const HelpViewerState& st, const HelpColors& c, int scale) {
    int cw = st.cell_w, y = st.frame_y + st.cell_h;
    for (int i = 0; g_help_nav[i]; ++i) {
        std::string label = std::string("\x11") + g_help_nav[i] + "\x10";
        help_draw_string(st.frame_x + g_help_nav_cols[i] * cw, y, label.c_str(), c.link, c.bg, -1);
    }
    int sep_y = y + st.cell_h;
    help_draw_char(st.frame_x, sep_y, 0xC3, c.border, c.bg, scale);
    for (int col = 1; col < st.frame_cols - 1; ++col)
        help_draw_char(st.frame_x + col * cw, sep_y, 0xC4, c.border, c.bg, scale);
    help_draw_char(st.frame_x + (st.frame_cols - 1) * cw, sep_y, 0xB4, c.border, c.bg, scale);
}

static void begin_view(const HelpViewerState& st, const HelpColors& c, int cw, int ch, int scale, int win_w, int win_h,
                       const std::string& title) {
    // The layout comes first because the two calls after it read the frame fields; the frame comes
    // before the buttons because it fills the whole area.
    help_layout(st, cw, ch, win_w, win_h);
    help_frame(st.frame_x, st.frame_y, st.frame_cols, st.frame_rows, cw, ch, scale, title, c.border, c.bg);
    help_nav_row(st, c, scale);
}

// n must not be zero; callers draw the bar just when n exceeds rows. For 24 rows of 96 lines at
// position 36 the thumb is 6 rows high and starts at row 18 * 36 / 72 = 9. At the last position,
// 72, it ends at the bottom row.
static void scroll_bar(const HelpViewerState& st, const HelpColors& c, int scale, int top_y, int rows, int n, int pos) {
    int x = st.frame_x + (st.frame_cols - 1) * st.cell_w;
    for (int r = 0; r < rows; ++r) help_draw_char(x, top_y + r * st.cell_h, 0xB0, c.border, c.bg, scale);
    int th = std::max(rows * rows / n, 1), max_pos = std::max(n - rows, 1);
    help_fill_rect(x, top_y + ((rows - th) * pos / max_pos) * st.cell_h, st.cell_w, th * st.cell_h, c.border);
}

static bool line_selected(const HelpViewerState& st, int i) {
    if (!st.sel_active || st.sel_anchor < 0 || st.sel_end < 0) return false;
    return i >= std::min(st.sel_anchor, st.sel_end) && i <= std::max(st.sel_anchor, st.sel_end);
}

static void draw_topic_line(const HelpViewerState& st, const HelpColors& c, int i, int y) {
    int cw = st.cell_w, x = st.frame_x + 2 * cw, max = st.frame_cols - 5, kind = st.line_kinds[i];
    bool selected = line_selected(st, i);
    uint32_t bg = selected ? c.sel_bg : c.bg;
    uint32_t fg = selected ? c.sel_text : kind == kHelpHeading ? c.heading : kind == kHelpCode ? c.code : c.text;
    // The bar starts one column before the text and ends in the last column the text may use:
    // columns 1 to 76 of an 80-column frame.
    if (selected) help_fill_rect(st.frame_x + cw, y, (st.frame_cols - 4) * cw, st.cell_h, c.sel_bg);
    const std::string& text = st.lines[i];
    if (kind == kHelpLink) {
        size_t lead = text.find_first_not_of(' ');
        // The marker bytes take the place of the indentation that add_see_also put in front.
        std::string shown = "\x11" + (lead == std::string::npos ? text : text.substr(lead)) + "\x10";
        bool focused = i == st.link_focus;
        help_draw_string(x, y, shown.c_str(), focused ? bg : c.link, focused ? c.link : bg, max);
    } else if (!text.empty()) {
        help_draw_string(x, y, text.c_str(), fg, bg, max);
    }
}

void HelpViewer::Render(const HelpViewerState& st, int cell_w, int cell_h, int scale, int win_w, int win_h) {
    if (!st.topic_open || !st.topic) return;
    HelpColors c = colours();
    // The layout is needed before the rebuild test, which compares the frame size with the one the
    // lines were built for.
    help_layout(st, cell_w * scale, cell_h * scale, win_w, win_h);
    // Compares sizes alone, so a change of topic does not rebuild the lines here; whoever sets the
    // topic has to do that.
    if (st.built_width != st.frame_cols - 2 || st.built_height != st.text_rows + 3) {
        st.built_width = st.frame_cols - 2;
        st.built_height = st.text_rows + 3;
        BuildRenderedLines(st.topic, const_cast<HelpViewerState&>(st), st.built_width);
    }
    // A rebuild at a greater width can leave fewer lines, so the old scroll position may lie past
    // the end and is pulled back before drawing.
    int max_scroll = std::max(st.line_count - st.text_rows, 0);
    st.scroll = std::min(st.scroll, max_scroll);
    begin_view(st, c, cell_w * scale, cell_h * scale, scale, win_w, win_h,
               "HELP: " + (st.topic_name.empty() ? st.topic->name : st.topic_name));
    for (int r = 0; r < st.text_rows && st.scroll + r < st.line_count; ++r)
        draw_topic_line(st, c, st.scroll + r, st.text_y + r * st.cell_h);
    if (st.line_count > st.text_rows) scroll_bar(st, c, scale, st.text_y, st.text_rows, st.line_count, st.scroll);
}

static std::string result_label(const HelpTopic* t) {
    return t->category.empty() ? t->name : t->name + "  (" + t->category + ")";
}

void HelpViewer::RenderSearch(const HelpViewerState& st, int cell_w, int cell_h, int scale, int win_w, int win_h) {
    if (!st.search_open) return;
    HelpColors c = colours();
    int cw = cell_w * scale, ch = cell_h * scale;
    begin_view(st, c, cw, ch, scale, win_w, win_h, "HELP: Search");
    help_draw_string(st.frame_x + 2 * cw, st.text_y, "Search for:", c.heading, c.bg, 12);
    // The box begins after the 11-character label at column 2 and fills the row up to column 76 in
    // an 80-column frame.
    int bx = st.frame_x + 14 * cw, bw = std::max(st.frame_cols - 17, 10);
    help_fill_rect(bx, st.text_y, bw * cw, ch, c.border);
    help_draw_string(bx, st.text_y, st.query.c_str(), c.bg, c.border, bw);
    // The cursor bar is an eighth of the cell height but at least 2: 16 gives 2, 32 gives 4.
    int bar_h = ch <= 23 ? 2 : ch / 8;
    // When the query is longer than the box, the cursor stays in the last cell.
    int cursor = std::min(static_cast<int>(st.query.size()), bw - 1);
    help_fill_rect(bx + cursor * cw, st.text_y + ch - bar_h, cw, bar_h, c.bg);
    st.list_y = st.text_y + 2 * ch;
    st.list_rows = std::max(st.text_rows - 2, 1);
    // The list scrolls just far enough to show the selection in its last row: with 22 rows and
    // result 30 selected, it starts at result 9.
    int n = static_cast<int>(st.results.size()), first = std::max(st.result_sel - st.list_rows + 1, 0);
    for (int r = 0; r < st.list_rows && first + r < n; ++r) {
        bool sel = first + r == st.result_sel;
        int y = st.list_y + r * ch;
        help_fill_rect(st.list_x, y, st.list_cols * cw, ch, sel ? c.link : c.bg);
        help_draw_string(st.list_x + cw, y, result_label(st.results[first + r]).c_str(), sel ? c.bg : c.text,
                         sel ? c.link : c.bg, st.list_cols - 2);
    }
    if (n == 0 && !st.query.empty())
        help_draw_string(st.list_x + cw, st.list_y, "No matching topics.", c.text, c.bg, st.list_cols - 2);
}

// Folds a to z to capitals and leaves other characters as they are, so digits and signs form
// groups of their own. Callers check for an empty name first.
static char group_letter(const std::string& name) {
    char c = name[0];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

void HelpViewer::RenderIndex(const HelpViewerState& st, int cell_w, int cell_h, int scale, int win_w, int win_h) {
    if (!st.index_open) return;
    HelpColors c = colours();
    int cw = cell_w * scale, ch = cell_h * scale;
    begin_view(st, c, cw, ch, scale, win_w, win_h, "HELP: Keyword Index");
    st.list_y = st.text_y;
    st.list_rows = st.text_rows;
    // Moves the top by the least that brings the selection into view. With 24 rows and the top at
    // 0, selecting entry 30 makes the top 7.
    if (st.index_sel < st.index_top) st.index_top = st.index_sel;
    if (st.index_sel >= st.index_top + st.list_rows) st.index_top = st.index_sel - st.list_rows + 1;
    int n = static_cast<int>(st.index_names.size());
    char prev = 0;
    // Starts from the letter of the name just above the view, so that a group continued from there
    // does not get its letter again in the first row.
    if (st.index_top > 0 && st.index_top <= n && !st.index_names[st.index_top - 1].empty())
        prev = group_letter(st.index_names[st.index_top - 1]);
    for (int r = 0; r < st.list_rows && st.index_top + r < n; ++r) {
        int i = st.index_top + r, y = st.list_y + r * ch;
        const std::string& name = st.index_names[i];
        // A letter is drawn wherever it differs from the one before, so the names must be sorted
        // by first letter for each group to be headed once.
        if (!name.empty() && group_letter(name) != prev) {
            prev = group_letter(name);
            help_draw_char(st.list_x, y, static_cast<unsigned char>(prev), c.heading, c.bg, scale);
        }
        bool sel = i == st.index_sel;
        std::string shown = "\x11" + name + "\x10";
        help_draw_string(st.list_x + 3 * cw, y, shown.c_str(), sel ? c.bg : c.link, sel ? c.link : c.bg,
                         st.list_cols - 4);
    }
    // The position is capped at the last full page, which keeps the thumb inside the bar.
    if (n > st.list_rows)
        scroll_bar(st, c, scale, st.list_y, st.list_rows, n, std::min(st.index_top, n - st.list_rows));
}

void HelpViewer::RenderContextMenu(const HelpViewerState& st, int cell_w, int cell_h, int scale) {
    if (!st.ctx_menu_open) return;
    int cw = cell_w * scale, ch = cell_h * scale, x = st.ctx_menu_x, y = st.ctx_menu_y;
    // The shadow is drawn first, two columns right and one row down, so that the menu covers all
    // but its edge.
    help_fill_rect(x + 2 * cw, y + ch, 26 * cw, 3 * ch, 0xFF000000);
    help_fill_rect(x, y, 26 * cw, 3 * ch, 0xFFAAAAAA);
    bool no_selection = !st.sel_active || st.sel_anchor < 0;
    for (int i = 0; i < 3; ++i) {
        bool hover = i == st.ctx_menu_hover;
        uint32_t bg = hover ? 0xFF000000 : 0xFFAAAAAA;
        // The first item keeps its dimmed text colour without a selection, even under the pointer.
        // The three rows here have to match the entries of g_help_rclick_items.
        uint32_t fg = i == 0 && no_selection ? 0xFF555555 : hover ? 0xFFFFFFFF : 0xFF000000;
        if (hover) help_fill_rect(x, y + i * ch, 26 * cw, ch, bg);
        help_draw_string(x + cw, y + i * ch, g_help_rclick_items[i], fg, bg, 24);
    }
}
