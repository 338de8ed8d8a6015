// One module of the program being edited: its lines, file, cursor, selection, snapshot undo and
// redo, bookmarks, fold regions and IntelliSense popup state. Everything the module carries
// lives here, so switching modules moves whole Buffers and each keeps its own history.
//
// Undo keeps at most 200 steps. Typed characters and single-character deletes
// coalesce into one step per word or run; compound edits group their elementary edits into one
// step through undo_group_depth. Text is 8-bit code page 437; a line holds no line end.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "editor/keywords.h"

// Replaces the lines from `first` that read `old_lines` with `new_lines`.
struct LinePatch {
    int first = 0;
    std::vector<std::string> old_lines;
    std::vector<std::string> new_lines;
};

// One undo or redo step. A step holds only the lines that differ from its neighbour nearer
// the present, so a key costs the lines it touched, not a copy of the module: the patches,
// applied in order to the text the step borders on, give the text of the step.
struct UndoSnap {
    std::vector<LinePatch> patches;
    int line = 0;
    int col = 0;
};

class Buffer {
public:
    struct FoldRegion {
        int start = 0;
        int end = 0;
        std::string keyword;
        bool collapsed = false;
        std::string first_line_text;
    };
    struct IntelliSenseItem {
        std::string text;
        std::string kind;
    };

    std::vector<std::string> lines{std::string()};
    std::string path;
    std::string filename;
    bool dirty = false;
    // Differs after every edit of the text, and between Buffers: the frame compares it instead
    // of the text.
    uint64_t revision = next_revision();
    int cursor_line = 0;
    int cursor_col = 0;
    int sel_anchor_line = -1;
    int sel_anchor_col = -1;
    int sel_end_line = -1;
    int sel_end_col = -1;
    bool mouse_selecting = false;
    int scroll_top = 0;
    int scroll_left = 0;
    std::vector<UndoSnap> undo_stack;
    std::vector<UndoSnap> redo_stack;
    int last_edit_kind = 0;
    int last_edit_line = -1;
    int last_edit_col = -1;
    int undo_group_depth = 0;
    // The line the cursor took up last and its text then: the line as it was before the edits on it.
    int tracked_line = -1;
    std::string tracked_line_text;
    uint64_t tracked_mark = 0;  // when the line was taken up: edits since tell where it went
    // The tracked line as it was last looked at, and for each of its bytes whether it stood in a
    // string literal, comment, REM text or DATA items at some look since the line was taken up.
    std::string seen_text;
    std::vector<char> seen_kept;
    std::unordered_set<int> bookmarks;
    bool vscroll_dragging = false;
    bool hscroll_dragging = false;
    std::vector<IntelliSenseItem> intellisense_items;
    bool intellisense_open = false;
    int intellisense_sel = -1;
    int intellisense_top = 0;
    int intellisense_x = 0;
    int intellisense_y = 0;
    // The identifier the list was opened for: its line and the column where it starts.
    int intellisense_line = -1;
    int intellisense_start = 0;
    std::vector<FoldRegion> folds;

    Buffer() = default;
    Buffer(Buffer&&) = default;
    Buffer& operator=(Buffer&&) = default;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    static constexpr size_t kUndoLimit = 200;

    // Every change of the text goes through here: the module is modified and gets a new revision.
    // Without a place the change may lie anywhere; with one, the lines from first on changed:
    // removed lines there became added lines. Those who follow the text then look at those only.
    void touch() {
        note_change();
        edits_.clear();
        edits_start_ = edit_seq_;
    }
    void touch(int first, int removed, int added) {
        note_change();
        edits_.push_back(LineEdit{first, removed, added});
        if (edits_.size() > kEditLog) {
            edits_.erase(edits_.begin(), edits_.begin() + kEditLog / 2);
            edits_start_ += kEditLog / 2;
        }
    }
    // Names this module while it is this Buffer: a Buffer moved from gets a new name.
    uint64_t identity() const { return identity_.value; }
    uint64_t edit_mark() const { return edit_seq_; }
    // The lines that stayed the same at both ends since the mark, for a text of old_n lines then:
    // false when some edit since then did not say where it was.
    bool unchanged_ends_since(uint64_t mark, size_t old_n, size_t& head, size_t& tail) const;
    // Where line of the text at the mark stands now: false when some edit since then did not say
    // where it was; line -1 when an edit took it away (joined it to another, deleted it).
    bool follow_line_since(uint64_t mark, int& line) const;

    // Elementary edits and the selection.
    void ensure_line(int line);
    void insert_char(char c);
    void delete_forward();
    void delete_selection();
    std::string get_selection_text() const;
    bool has_selection() const { return sel_anchor_line >= 0; }
    void clear_selection();

    // Undo and redo.
    void checkpoint(int kind);
    void undo();
    void redo();
    void restore_snap(const UndoSnap& snap);
    // The text as it stands becomes the one undo compares with, as for a file just read: the first
    // edit of a large module then copies nothing.
    void settle_undo_base() { sync_undo_base(); }
    // Opens and closes a compound edit that forms one undo step.
    void begin_group();
    void end_group();
    std::string joined_text() const;

    // Where the tracked line stands now; -1 when an edit took it away.
    int tracked_line_now() const;
    // Takes the tracked line as it stands into what has been seen of it: its string literals,
    // comment, REM text and DATA items join the bytes kept. The key handling looks before each
    // typed character, so a literal typed on the line is kept like one that stood there.
    void look_at_tracked_line();
    // For the tracked line: which bytes of it stood, unchanged since, in a string literal, comment,
    // REM text or DATA items at some look since the cursor took it up (1) and which not (0).
    // Typing elsewhere on the line (an opening quote in front of them) may make them read as
    // code: auto-case leaves them alone. Empty for any other line.
    std::vector<char> untouched_text(int line) const;

    // Line formatting.
    void insert_newline(bool auto_indent);
    void auto_format_line(int line, bool auto_case);
    void beautify(bool auto_case);

    // Auto-case and the print shortcut.
    using VariableMap = std::unordered_map<std::string, std::string, CIHash, CIEqual>;
    template <class F>
    static void for_each_word(const std::string& line, F&& callback);
    template <class F, class T>
    static void walk_line(const std::string& line, F&& callback, T&& text);
    void build_variable_map(VariableMap& map) const;
    // The map for the names of one line only: the module is read up to where each has been seen.
    // Words of the line that touch a kept byte (untouched_text) are left out, as below.
    void build_variable_map_for(int line, VariableMap& map, const std::vector<char>* kept = nullptr) const;
    void autocase_single_line(int line, const VariableMap& map, const std::vector<char>* kept = nullptr);
    // Auto-case of the line as it is edited: bytes kept by untouched_text stay as they are.
    void autocase_line(int line);
    // A kept "?" stays; kept then follows the bytes to where the expansion moved them.
    void expand_print_shortcut(int line, std::vector<char>* kept = nullptr);

    bool valid_line(int line) const { return line >= 0 && line < static_cast<int>(lines.size()); }
    // The cursor stands anywhere up to column 255, and on a longer line up to its end: keys never
    // leave it inside such a line's text while the text grows behind it.
    static constexpr int kMaxColumn = 255;
    int column_limit(int line) const {
        int len = valid_line(line) ? static_cast<int>(lines[line].size()) : 0;
        return len > kMaxColumn ? len : kMaxColumn;
    }

private:
    static uint64_t next_revision() {
        static uint64_t last = 0;
        return ++last;
    }
    struct Identity {
        uint64_t value = next_revision();
        Identity() = default;
        Identity(Identity&& o) noexcept : value(o.value) { o.value = next_revision(); }
        Identity& operator=(Identity&& o) noexcept {
            value = o.value;
            o.value = next_revision();
            return *this;
        }
    };
    struct LineEdit {
        int first, removed, added;
    };
    // Enough for a paste of a few pages, one edit a character, to be followed by its lines.
    static constexpr size_t kEditLog = 8192;
    void note_change() {
        dirty = true;
        revision = next_revision();
        ++edit_seq_;
    }
    Identity identity_;
    uint64_t edit_seq_ = 0;
    // The edits from edits_start_ on, each with its place; an edit without one empties the list.
    std::vector<LineEdit> edits_;
    uint64_t edits_start_ = 0;
    // The edit mark at which undo_base_ was last brought up to the lines; none at first, since
    // a new Buffer's lines are filled in without edits.
    static constexpr uint64_t kNoMark = ~uint64_t{0};
    uint64_t undo_mark_ = kNoMark;
    void record_edit_position();
    void sync_undo_base();
    void step_to(std::vector<UndoSnap>& from, std::vector<UndoSnap>& to);

    // The text as undo last saw it: the steps next to the present are patches of it, and
    // comparing it with the lines finds what the edits since then changed.
    std::vector<std::string> undo_base_{std::string()};
};

// The characters of an auto-case word after its first (letters, digits and _ ! # $ % &).
inline bool autocase_word_char(char c) {
    return ascii_alnum(c) || c == '_' || c == '!' || c == '#' || c == '$' || c == '%' || c == '&';
}

// Words of a BASIC line: strings, comments, REM tails, DATA items and numbers are no words.
// text(from, to) receives each stretch of the line that is text rather than code: a string
// literal with its quotes (to the end of the line when it is not closed), a comment, what
// follows REM, the items of DATA.
template <class F, class T>
void Buffer::walk_line(const std::string& line, F&& callback, T&& text) {
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == '"') {
            size_t close = line.find('"', i + 1);
            size_t end = close == std::string::npos ? n : close + 1;
            text(i, end);
            i = end;
            continue;
        }
        if (c == '\'') {
            text(i, n);
            return;
        }
        if (ascii_alpha(c) || c == '_') {
            size_t start = i++;
            while (i < n && autocase_word_char(line[i])) ++i;
            std::string word = line.substr(start, i - start);
            callback(static_cast<int>(start), word);
            if (CIEqual()(word, "REM")) {
                text(i, n);
                return;
            }
            if (CIEqual()(word, "DATA")) {
                size_t items = i;
                bool q = false;
                while (i < n && (q || line[i] != ':')) {
                    if (line[i] == '"') q = !q;
                    ++i;
                }
                text(items, i);
            }
            continue;
        }
        if ((c >= '0' && c <= '9') || c == '&') {
            ++i;
            while (i < n && (ascii_alnum(line[i]) || line[i] == '.')) ++i;
            continue;
        }
        ++i;
    }
}

template <class F>
void Buffer::for_each_word(const std::string& line, F&& callback) {
    walk_line(line, callback, [](size_t, size_t) {});
}
