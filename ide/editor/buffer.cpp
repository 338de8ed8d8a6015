// Elementary edits, the selection and line-level undo of Buffer.
#include "editor/buffer.h"

#include <algorithm>
#include <cstddef>

void Buffer::ensure_line(int line) {
    while (static_cast<int>(lines.size()) <= line) lines.emplace_back();
}

void Buffer::clear_selection() { sel_anchor_line = sel_anchor_col = sel_end_line = sel_end_col = -1; }

void Buffer::record_edit_position() {
    last_edit_line = cursor_line;
    last_edit_col = cursor_col;
}

void Buffer::insert_char(char c) {
    cursor_line = std::max(cursor_line, 0);
    cursor_col = std::max(cursor_col, 0);
    const int had = static_cast<int>(lines.size());
    // The lines a character beyond the end adds belong to its step: undo takes them away too.
    if (c == ' ') {
        checkpoint(0);
        last_edit_kind = 1;  // the word typed after a space joins the space's step
    } else {
        checkpoint(1);
    }
    ensure_line(cursor_line);
    std::string& s = lines[cursor_line];
    if (cursor_col > static_cast<int>(s.size())) s.resize(cursor_col, ' ');
    s.insert(s.begin() + cursor_col, c);
    if (cursor_line < had) touch(cursor_line, 1, 1);
    else touch(had, 0, cursor_line + 1 - had);
    ++cursor_col;
    record_edit_position();
}

void Buffer::delete_forward() {
    if (!valid_line(cursor_line)) return;
    cursor_col = std::max(cursor_col, 0);
    std::string& s = lines[cursor_line];
    if (cursor_col < static_cast<int>(s.size())) {
        checkpoint(2);
        s.erase(cursor_col, 1);
        touch(cursor_line, 1, 1);
    } else if (cursor_line + 1 < static_cast<int>(lines.size())) {
        checkpoint(0);
        s.resize(cursor_col, ' ');
        s += lines[cursor_line + 1];
        lines.erase(lines.begin() + cursor_line + 1);
        touch(cursor_line, 2, 1);
        last_edit_kind = 0;
    }
    record_edit_position();
}

namespace {
struct Pos {
    int line, col;
};

// The selection's ends in text order (the anchor first when both are equal).
void ordered_ends(const Buffer& b, Pos& first, Pos& last) {
    Pos a{b.sel_anchor_line, b.sel_anchor_col}, e{b.sel_end_line, b.sel_end_col};
    bool anchor_first = a.line < e.line || (a.line == e.line && a.col <= e.col);
    first = anchor_first ? a : e;
    last = anchor_first ? e : a;
}

Pos clamped(const Buffer& b, Pos p) {
    p.line = std::clamp(p.line, 0, static_cast<int>(b.lines.size()) - 1);
    p.col = std::clamp(p.col, 0, static_cast<int>(b.lines[p.line].size()));
    return p;
}
}  // namespace

void Buffer::delete_selection() {
    if (!has_selection()) return;
    Pos first, last;
    ordered_ends(*this, first, last);
    first = clamped(*this, first);
    last = clamped(*this, last);
    if (first.line != last.line || first.col != last.col) {
        checkpoint(0);
        if (first.line == last.line) {
            lines[first.line].erase(first.col, last.col - first.col);
        } else {
            lines[first.line] = lines[first.line].substr(0, first.col) + lines[last.line].substr(last.col);
            lines.erase(lines.begin() + first.line + 1, lines.begin() + last.line + 1);
        }
        touch(first.line, last.line - first.line + 1, 1);
        cursor_line = first.line;
        cursor_col = first.col;
        last_edit_kind = 0;
    }
    mouse_selecting = false;
    clear_selection();
}

std::string Buffer::get_selection_text() const {
    if (!has_selection()) return {};
    Pos first, last;
    ordered_ends(*this, first, last);
    int top = static_cast<int>(lines.size()) - 1;
    first.line = std::clamp(first.line, 0, top);
    last.line = std::clamp(last.line, 0, top);
    std::string out;
    for (int l = first.line; l <= last.line; ++l) {
        const std::string& s = lines[l];
        size_t from = l == first.line ? static_cast<size_t>(std::max(first.col, 0)) : 0;
        size_t to = l == last.line ? std::min(static_cast<size_t>(std::max(last.col, 0)), s.size()) : s.size();
        if (from < to) out.append(s, from, to - from);
        if (l != last.line) out += "\r\n";
    }
    return out;
}

std::string Buffer::joined_text() const {
    size_t total = 0;
    for (const std::string& s : lines) total += s.size() + 1;
    std::string text;
    text.reserve(total);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

namespace {

// Applies the patch; first, removed and added say which lines it changed, as Buffer::touch takes them.
void apply_patch(std::vector<std::string>& text, const LinePatch& p, int& first, int& removed, int& added) {
    size_t from = std::min(static_cast<size_t>(std::max(p.first, 0)), text.size());
    size_t count = std::min(p.old_lines.size(), text.size() - from);
    first = static_cast<int>(from);
    removed = static_cast<int>(count);
    added = static_cast<int>(p.new_lines.size());
    auto at = text.begin() + static_cast<std::ptrdiff_t>(from);
    // As many lines as before: replaced where they stand, the rest of the text stays put.
    if (count == p.old_lines.size() && count == p.new_lines.size()) {
        std::copy(p.new_lines.begin(), p.new_lines.end(), at);
        return;
    }
    at = text.erase(at, at + static_cast<std::ptrdiff_t>(count));
    text.insert(at, p.new_lines.begin(), p.new_lines.end());
    if (text.empty()) {
        text.emplace_back();
        ++added;
    }
}

void apply_patch(std::vector<std::string>& text, const LinePatch& p) {
    int first, removed, added;
    apply_patch(text, p, first, removed, added);
}

// The patches that take the text a step gives back to the text it was applied to.
std::vector<LinePatch> reversed(const std::vector<LinePatch>& patches) {
    std::vector<LinePatch> out;
    out.reserve(patches.size());
    for (auto it = patches.rbegin(); it != patches.rend(); ++it)
        out.push_back({it->first, it->new_lines, it->old_lines});
    return out;
}

}  // namespace

bool Buffer::unchanged_ends_since(uint64_t mark, size_t old_n, size_t& head, size_t& tail) const {
    if (mark < edits_start_ || mark > edit_seq_) return false;
    size_t n = old_n;
    head = tail = n;
    for (size_t i = static_cast<size_t>(mark - edits_start_); i < edits_.size(); ++i) {
        const LineEdit& e = edits_[i];
        if (e.first < 0 || e.removed < 0 || e.added < 0 || static_cast<size_t>(e.first + e.removed) > n) return false;
        head = std::min(head, static_cast<size_t>(e.first));
        tail = std::min(tail, n - static_cast<size_t>(e.first + e.removed));
        n = n - static_cast<size_t>(e.removed) + static_cast<size_t>(e.added);
    }
    if (n != lines.size()) return false;
    size_t both = std::min(old_n, n);
    head = std::min(head, both);
    tail = std::min(tail, both - head);
    return true;
}

bool Buffer::follow_line_since(uint64_t mark, int& line) const {
    if (mark < edits_start_ || mark > edit_seq_) return false;
    for (size_t i = static_cast<size_t>(mark - edits_start_); i < edits_.size() && line >= 0; ++i) {
        const LineEdit& e = edits_[i];
        if (line < e.first) continue;
        if (line >= e.first + e.removed) line += e.added - e.removed;
        else if (line - e.first >= e.added) line = -1;  // its stretch got fewer lines
    }
    return true;
}

// Brings the base up to the lines. What changed since it was last seen is one run of lines
// between an unchanged head and tail, known from the edits' places or found by comparing; the
// steps next to the present learn how to undo it.
void Buffer::sync_undo_base() {
    // No step to tell of the changes yet: the base is the text as it stands, taken whole once.
    if (undo_mark_ == kNoMark && undo_stack.empty() && redo_stack.empty()) {
        // With room to grow: the first key that adds a line moves nothing to a new place.
        undo_base_.clear();
        undo_base_.reserve(lines.size() + lines.size() / 8 + 16);
        undo_base_.insert(undo_base_.end(), lines.begin(), lines.end());
        undo_mark_ = edit_seq_;
        return;
    }
    size_t old_n = undo_base_.size(), new_n = lines.size(), both = std::min(old_n, new_n);
    size_t head = 0, tail = 0;
    if (undo_mark_ == kNoMark || !unchanged_ends_since(undo_mark_, old_n, head, tail)) {
        head = tail = 0;
        while (head < both && undo_base_[head] == lines[head]) ++head;
        while (tail < both - head && undo_base_[old_n - 1 - tail] == lines[new_n - 1 - tail]) ++tail;
    }
    undo_mark_ = edit_seq_;
    if (head + tail == old_n && old_n == new_n) return;
    auto old_from = undo_base_.begin() + static_cast<std::ptrdiff_t>(head);
    auto new_from = lines.begin() + static_cast<std::ptrdiff_t>(head);
    LinePatch back{static_cast<int>(head),
                   {new_from, lines.end() - static_cast<std::ptrdiff_t>(tail)},
                   {old_from, undo_base_.end() - static_cast<std::ptrdiff_t>(tail)}};
    for (std::vector<UndoSnap>* stack : {&undo_stack, &redo_stack})
        if (!stack->empty()) stack->back().patches.insert(stack->back().patches.begin(), back);
    apply_patch(undo_base_, LinePatch{back.first, std::move(back.new_lines), std::move(back.old_lines)});
}

void Buffer::checkpoint(int kind) {
    if (undo_group_depth > 0) return;
    if (kind != 0 && kind == last_edit_kind && cursor_line == last_edit_line && cursor_col == last_edit_col) return;
    sync_undo_base();
    undo_stack.push_back(UndoSnap{{}, cursor_line, cursor_col});
    if (undo_stack.size() > kUndoLimit) undo_stack.erase(undo_stack.begin());
    redo_stack.clear();
    last_edit_kind = kind;
}

// Moves the present one step: the step taken from `from` is applied and the way back goes
// onto `to`.
void Buffer::step_to(std::vector<UndoSnap>& from, std::vector<UndoSnap>& to) {
    if (from.empty()) return;
    sync_undo_base();
    UndoSnap snap = std::move(from.back());
    from.pop_back();
    to.push_back(UndoSnap{reversed(snap.patches), cursor_line, cursor_col});
    restore_snap(snap);
    // The base took the same patches: it stands where the lines do.
    undo_mark_ = edit_seq_;
}

void Buffer::undo() { step_to(undo_stack, redo_stack); }

void Buffer::redo() { step_to(redo_stack, undo_stack); }

void Buffer::restore_snap(const UndoSnap& snap) {
    // Each patch tells where it changed the lines: those who follow the text look at those only.
    // A step without patches still counts as an edit.
    if (snap.patches.empty()) touch(0, 0, 0);
    for (const LinePatch& p : snap.patches) {
        int first, removed, added;
        apply_patch(lines, p, first, removed, added);
        touch(first, removed, added);
        apply_patch(undo_base_, p);
    }
    cursor_line = std::max(std::min(snap.line, static_cast<int>(lines.size()) - 1), 0);
    cursor_col = std::clamp(snap.col, 0, static_cast<int>(lines[cursor_line].size()));
    clear_selection();
    mouse_selecting = false;
    last_edit_kind = 0;
}

void Buffer::begin_group() {
    checkpoint(0);
    ++undo_group_depth;
}

void Buffer::end_group() {
    if (undo_group_depth > 0) --undo_group_depth;
    last_edit_kind = 0;
}
