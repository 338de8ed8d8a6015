// Editing with undo and redo: the elementary edits, every edit kind and how steps coalesce.
#include "ide_test.h"

namespace {

// Goes through insert_char one byte at a time, as keystrokes would, so the typed text is subject
// to undo coalescing. A single call can therefore leave several undo steps behind.
void type(Buffer& b, const std::string& text) {
    for (char c : text) b.insert_char(c);
}

std::string text_of(const Buffer& b) { return b.joined_text(); }

// The space opens the second step and the following word joins it: "ab cd" is stored as "ab" and
// then " cd", so the first undo leaves "ab" with no trailing space. The third undo meets an empty
// history and must change nothing, which is why two redos are enough to get everything back.
TEST(BufferEdit, WordsAndTheirSpaceFormOneUndoStepEach) {
    Buffer b;
    type(b, "ab cd");
    EXPECT_EQ(text_of(b), "ab cd");
    b.undo();
    EXPECT_EQ(text_of(b), "ab");
    b.undo();
    EXPECT_EQ(text_of(b), "");
    b.undo();
    EXPECT_EQ(text_of(b), "");
    b.redo();
    b.redo();
    EXPECT_EQ(text_of(b), "ab cd");
    EXPECT_EQ(b.cursor_col, 5);
}

// The cursor stays at column 1 while "b", "c" and "d" vanish in front of it, and an unchanged
// position is what lets the deletions share a step. In the second half the column is set to 2
// between two deletions, so the "d" of "acdef" goes in a step of its own and one undo brings back
// just that letter.
TEST(BufferEdit, SingleDeletesCoalesceUntilTheCursorMoves) {
    Buffer b = make_buffer({"abcdef"});
    b.cursor_col = 1;
    b.delete_forward();
    b.delete_forward();
    b.delete_forward();
    EXPECT_EQ(text_of(b), "aef");
    b.undo();
    EXPECT_EQ(text_of(b), "abcdef");
    EXPECT_TRUE(b.undo_stack.empty());

    b.cursor_col = 1;
    b.delete_forward();
    b.cursor_col = 2;  // moved: a new step
    b.delete_forward();
    EXPECT_EQ(text_of(b), "acef");
    EXPECT_EQ(b.undo_stack.size(), 2u);
    b.undo();
    EXPECT_EQ(text_of(b), "acdef");
}

// A change of edit kind ends a step even where the position would allow merging: after "a" is
// deleted the cursor is still at column 0, where "y" is typed. The three undos therefore pass
// through "bcx" and "abcx" before reaching "abc".
TEST(BufferEdit, TypingAfterDeletingStartsANewStep) {
    Buffer b = make_buffer({"abc"});
    b.cursor_col = 3;
    type(b, "x");  // kind 1
    b.cursor_col = 0;
    b.delete_forward();  // kind 2
    type(b, "y");        // kind 1 again, though the cursor did not move
    EXPECT_EQ(text_of(b), "ybcx");
    b.undo();
    EXPECT_EQ(text_of(b), "bcx");
    b.undo();
    EXPECT_EQ(text_of(b), "abcx");
    b.undo();
    EXPECT_EQ(text_of(b), "abc");
}

TEST(BufferEdit, JoiningLinesIsAStepOfItsOwn) {
    Buffer b = make_buffer({"PRINT", "x"});
    // Column 8 lies three past the end of "PRINT", so the join first pads the line with three
    // spaces and then appends "x". The undo has to take back padding and join together.
    b.cursor_col = 8;
    b.delete_forward();
    EXPECT_EQ(b.lines, std::vector<std::string>{"PRINT   x"});
    // Kind 0 matches neither typing (1) nor single deletion (2), so a following edit cannot merge
    // into the join.
    EXPECT_EQ(b.last_edit_kind, 0);
    b.undo();
    EXPECT_EQ(b.lines, (std::vector<std::string>{"PRINT", "x"}));
}

TEST(BufferEdit, DeleteAtTheEndOfTheLastLineChangesNothing) {
    Buffer b = make_buffer({"ab"});
    // The cursor is past the end here too, but with no line below to pull up, the padding must not
    // happen either: no spaces, no dirty flag and no undo step.
    b.cursor_col = 5;
    b.delete_forward();
    EXPECT_EQ(text_of(b), "ab");
    EXPECT_FALSE(b.dirty);
    EXPECT_TRUE(b.undo_stack.empty());
}

// The gap from column 3 to column 10 is filled with seven spaces, so the character lands exactly
// where the cursor stood and the cursor ends one further, at 11.
TEST(BufferEdit, InsertingBeyondTheLineEndPadsWithSpaces) {
    Buffer b = make_buffer({"abc"});
    b.cursor_col = 10;
    b.insert_char('x');
    EXPECT_EQ(b.lines[0], "abc       x");
    EXPECT_EQ(b.cursor_col, 11);
    EXPECT_TRUE(b.dirty);
}

TEST(BufferEdit, InsertingOnAMissingLineAppendsLines) {
    Buffer b;
    b.cursor_line = 2;
    b.insert_char('q');
    EXPECT_EQ(b.lines, (std::vector<std::string>{"", "", "q"}));
}

TEST(BufferEdit, TwoHundredStepsAreKept) {
    Buffer b;
    // A fresh buffer has one line and each Enter is a separate step, so 201 of them give 202
    // lines. The limit drops the oldest step, which puts the one-line state out of reach.
    for (int i = 0; i < 201; ++i) b.insert_newline(false);
    EXPECT_EQ(b.undo_stack.size(), 200u);
    for (int i = 0; i < 200; ++i) b.undo();
    EXPECT_EQ(b.lines.size(), 2u);  // the state after the first Enter
    b.undo();
    EXPECT_EQ(b.lines.size(), 2u);
    for (int i = 0; i < 200; ++i) b.redo();
    EXPECT_EQ(b.lines.size(), 202u);
    // Undo and redo move a step from one stack to the other, so the sum stays at the limit
    // wherever the history stands.
    EXPECT_EQ(b.undo_stack.size() + b.redo_stack.size(), 200u);
}

TEST(BufferEdit, AnEditAfterUndoEmptiesTheRedoHistory) {
    Buffer b;
    type(b, "ab cd");
    b.undo();
    ASSERT_EQ(b.redo_stack.size(), 1u);
    type(b, "x");
    EXPECT_TRUE(b.redo_stack.empty());
    EXPECT_EQ(text_of(b), "abx");
}

TEST(BufferEdit, CompoundEditIsOneStep) {
    Buffer b = make_buffer({"pr"});
    b.cursor_col = 2;
    // The group opens while the cursor is still at column 2, and that is the position undo returns
    // to. Ungrouped, the same edits would make three steps: the two deletions, "PRINT" and " x".
    b.begin_group();
    b.cursor_col = 0;
    b.delete_forward();
    b.delete_forward();
    type(b, "PRINT x");
    b.end_group();
    EXPECT_EQ(text_of(b), "PRINT x");
    EXPECT_EQ(b.undo_stack.size(), 1u);
    b.undo();
    EXPECT_EQ(text_of(b), "pr");
    EXPECT_EQ(b.cursor_col, 2);
}

// The anchor may lie after the end, as in a selection made backwards. The last two fields give the
// cursor expected after the deletion; for an empty selection that is simply where it already was.
struct SelectionCase {
    int anchor_line, anchor_col, end_line, end_col;
    std::string selected;
    std::vector<std::string> after_delete;
    int cursor_line, cursor_col;
};

class Selection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, TextAndDeletion) {
    const SelectionCase& c = GetParam();
    Buffer b = make_buffer({"abcd", "ef", "ghi"});
    b.sel_anchor_line = c.anchor_line;
    b.sel_anchor_col = c.anchor_col;
    b.sel_end_line = c.end_line;
    b.sel_end_col = c.end_col;
    EXPECT_EQ(b.get_selection_text(), c.selected);
    b.delete_selection();
    EXPECT_EQ(b.lines, c.after_delete);
    EXPECT_EQ(b.cursor_line, c.cursor_line);
    EXPECT_EQ(b.cursor_col, c.cursor_col);
    EXPECT_FALSE(b.has_selection());
    // An empty selection must not leave a step behind, or the user's next undo would appear to do
    // nothing.
    if (c.selected.empty()) {
        EXPECT_TRUE(b.undo_stack.empty());
    } else {
        b.undo();
        EXPECT_EQ(b.lines, (std::vector<std::string>{"abcd", "ef", "ghi"}));
    }
}

// Lines are joined with CR LF in the selected text. In the first case "cd", "ef" and "g" are
// taken, the remains "ab" and "hi" close up to "abhi", and the cursor goes to the earlier end,
// 0/2. In the last case column 9 is cut to the line lengths 2 and 3, so the selection is the line
// break plus "ghi".
INSTANTIATE_TEST_SUITE_P(
    BufferSelection, Selection,
    ::testing::Values(SelectionCase{0, 2, 2, 1, "cd\r\nef\r\ng", {"abhi"}, 0, 2},
                      SelectionCase{2, 1, 0, 2, "cd\r\nef\r\ng", {"abhi"}, 0, 2},  // made backwards
                      SelectionCase{1, 0, 1, 2, "ef", {"abcd", "", "ghi"}, 1, 0},
                      SelectionCase{0, 4, 1, 0, "\r\n", {"abcdef", "ghi"}, 0, 4},
                      SelectionCase{0, 1, 0, 1, "", {"abcd", "ef", "ghi"}, 0, 0},    // empty: nothing happens
                      SelectionCase{1, 9, 2, 9, "\r\nghi", {"abcd", "ef"}, 1, 2}));  // columns past the end

TEST(BufferSnap, RestoreAppliesTheStepAndKeepsTheCursorInside) {
    Buffer b;
    b.restore_snap(UndoSnap{{LinePatch{0, {""}, {"a", ""}}}, 7, 9});
    EXPECT_EQ(b.lines, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(b.cursor_line, 1);
    EXPECT_EQ(b.cursor_col, 0);
    // This patch removes every line, yet one empty line must remain, since the buffer never ends
    // up with no line to put the cursor on. Negative positions are raised to 0.
    b.restore_snap(UndoSnap{{LinePatch{0, {"a", ""}, {}}}, -3, -3});
    EXPECT_EQ(b.lines, std::vector<std::string>{""});
    EXPECT_EQ(b.cursor_line, 0);
    EXPECT_EQ(b.cursor_col, 0);
    b.restore_snap(UndoSnap{{LinePatch{0, {""}, {"one", "two"}}}, 0, 99});
    EXPECT_EQ(b.cursor_col, 3);
    EXPECT_TRUE(b.dirty);
    EXPECT_EQ(b.last_edit_kind, 0);
}

// Every edit below is a step of its own; undoing them one by one must give back each text in
// turn, and redoing them each text again.
struct MixedEditsCase {
    // Becomes part of the test's name through the generator passed at instantiation, so it has to
    // be unique and made of letters and digits.
    const char* name;
    // Plain function pointers, so the lambdas cannot capture anything and work purely on the
    // buffer they are given. Each must produce exactly one undo step, because the test pairs one
    // undo with one entry.
    std::vector<void (*)(Buffer&)> edits;
};

// Sets the position without any bounds check; some cases rely on that to edit beyond the last line
// or column.
void at(Buffer& b, int line, int col) {
    b.cursor_line = line;
    b.cursor_col = col;
}
void select(Buffer& b, int l1, int c1, int l2, int c2) {
    b.sel_anchor_line = l1;
    b.sel_anchor_col = c1;
    b.sel_end_line = l2;
    b.sel_end_col = c2;
}

class MixedEdits : public ::testing::TestWithParam<MixedEditsCase> {};

// texts[i] is the text after i edits, with texts[0] the start. An edit that made two steps, or
// none, would shift the undos against this list and fail at the first mismatch.
TEST_P(MixedEdits, UndoAndRedoWalkTheSameTexts) {
    Buffer b = make_buffer({"FOR i = 1 TO 3", "  PRINT i", "NEXT", "END"});
    std::vector<std::string> texts{text_of(b)};
    for (auto edit : GetParam().edits) {
        edit(b);
        texts.push_back(text_of(b));
    }
    for (size_t i = texts.size() - 1; i > 0; --i) {
        b.undo();
        EXPECT_EQ(text_of(b), texts[i - 1]) << "undo to " << i - 1;
    }
    // One undo more than there are steps, which must leave the starting text alone.
    b.undo();
    EXPECT_EQ(text_of(b), texts[0]);
    for (size_t i = 1; i < texts.size(); ++i) {
        b.redo();
        EXPECT_EQ(text_of(b), texts[i]) << "redo to " << i;
    }
    // Back half way, then a new edit: the rest of the way back is unchanged.
    size_t half = texts.size() / 2;
    // With three edits there are four texts and half is 2, so a single undo leads back to
    // texts[2]. The newline then replaces the redo history with a new step on top of the two that
    // remain.
    for (size_t i = texts.size() - 1; i > half; --i) b.undo();
    at(b, 0, 0);
    b.insert_newline(false);
    // Runs half + 1 times, the first undo taking back the newline itself. The comparison comes
    // before the decrement, so the unsigned index still reaches 0 inside the body and the loop
    // ends there.
    for (size_t i = half + 1; i-- > 0;) {
        b.undo();
        EXPECT_EQ(text_of(b), texts[i]) << "undo after new edit to " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BufferUndo, MixedEdits,
    ::testing::Values(MixedEditsCase{"TypeThenDelete",
                                     {[](Buffer& b) { at(b, 1, 9), type(b, "x"); },
                                      [](Buffer& b) { at(b, 1, 2), b.delete_forward(); },
                                      [](Buffer& b) { at(b, 1, 2), type(b, "y"); }}},
                      MixedEditsCase{"LinesComeAndGo",
                                     {[](Buffer& b) { at(b, 0, 4), b.insert_newline(false); },
                                      [](Buffer& b) { at(b, 3, 4), b.delete_forward(); },
                                      [](Buffer& b) { select(b, 0, 2, 2, 3), b.delete_selection(); },
                                      [](Buffer& b) { at(b, 1, 0), b.insert_newline(false); },
                                      [](Buffer& b) { at(b, 2, 1), b.insert_newline(false); }}},
                      MixedEditsCase{"GroupsAcrossLines",
                                     {[](Buffer& b) {
                                          at(b, 3, 0);
                                          b.begin_group();
                                          b.insert_newline(false);
                                          b.insert_newline(false);
                                          type(b, "SUB s");
                                          b.end_group();
                                      },
                                      [](Buffer& b) {
                                          b.begin_group();
                                          // Takes everything up to and including the "S" of "SUB
                                          // sEND" and leaves the cursor at 0/0, so the typing that
                                          // follows turns the remainder into "CLSUB sEND".
                                          select(b, 0, 0, 5, 1), b.delete_selection();
                                          type(b, "CLS");
                                          b.end_group();
                                      },
                                      [](Buffer& b) { at(b, 0, 0), b.delete_forward(); }}},
                      MixedEditsCase{"BeyondTheEnd",
                                     {[](Buffer& b) { at(b, 6, 2), type(b, "z"); },
                                      [](Buffer& b) { at(b, 8, 0), b.insert_newline(false); },
                                      [](Buffer& b) { at(b, 1, 4), b.insert_newline(false); },
                                      [](Buffer& b) { at(b, 0, 0), b.delete_forward(), b.delete_forward(); },
                                      [](Buffer& b) { at(b, 6, 0), b.delete_forward(); }}},
                      MixedEditsCase{"EverythingRemoved",
                                     {[](Buffer& b) { select(b, 0, 0, 3, 3), b.delete_selection(); },
                                      [](Buffer& b) { at(b, 0, 0), type(b, "a"); },
                                      [](Buffer& b) { at(b, 0, 0), b.insert_newline(false); }}}),
    [](const ::testing::TestParamInfo<MixedEditsCase>& info) { return std::string(info.param.name); });

TEST(BufferUndo, AnEditOutsideTheHistoryIsUndoneWithTheStepBefore) {
    Buffer b = make_buffer({"a", "b", "c"});
    at(b, 1, 1);
    type(b, "x");
    // The undo step for "x" knows nothing of these two changes when it is made. Undo must still
    // arrive at the text before the step, so it takes them back as well, and redo has to return
    // them along with the "x".
    b.lines[2] = "changed";  // as code that edits without a checkpoint does
    b.lines.push_back("more");
    b.undo();
    EXPECT_EQ(b.lines, (std::vector<std::string>{"a", "b", "c"}));
    b.redo();
    EXPECT_EQ(b.lines, (std::vector<std::string>{"a", "bx", "changed", "more"}));
    b.undo();
    b.lines[0] = "z";  // told, as every edit is, but without a checkpoint
    b.touch(0, 1, 1);
    b.redo();
    EXPECT_EQ(b.lines, (std::vector<std::string>{"a", "bx", "changed", "more"}));
    b.undo();
    EXPECT_EQ(b.lines, (std::vector<std::string>{"z", "b", "c"}));
}

TEST(BufferSnap, UndoRestoresNeitherSelectionNorBookmarks) {
    Buffer b = make_buffer({"abc"});
    b.bookmarks.insert(0);
    b.cursor_col = 3;
    type(b, "d");
    b.sel_anchor_line = 0;
    b.sel_anchor_col = 0;
    b.sel_end_line = 0;
    b.sel_end_col = 2;
    b.undo();
    EXPECT_FALSE(b.has_selection());
    EXPECT_EQ(b.bookmarks.count(0), 1u);
    EXPECT_EQ(b.lines[0], "abc");
}

TEST(BufferMove, MovingTransfersTheHistory) {
    Buffer a;
    type(a, "hello");
    Buffer b = std::move(a);
    EXPECT_EQ(b.lines[0], "hello");
    EXPECT_EQ(b.undo_stack.size(), 1u);
    // The moved steps must work on the new buffer's own lines, so the undo is run on b after the
    // move and a is not touched again.
    b.undo();
    EXPECT_EQ(b.lines[0], "");
}

}  // namespace
