// The frame's change detection and the formatting of the line the cursor left.
#include "editor/change_watch.h"
#include "ide_test.h"

#include <functional>

namespace {

class ChangeWatch : public IdeTest {};

TEST_F(ChangeWatch, OnlyRealEditsMarkTheProgramEdited) {
    g_app.cur = make_buffer({"FOR i = 1 TO 3", "NEXT"});
    g_app.edited_since_compile = false;
    g_buffer_swapped = true;  // as after loading a module
    analyze_buffer_if_changed();
    EXPECT_FALSE(g_app.edited_since_compile);
    EXPECT_FALSE(g_buffer_swapped);
    EXPECT_EQ(g_app.cur.folds.size(), 1u);

    g_app.syntax_errors = {"marker"};
    analyze_buffer_if_changed();  // nothing changed: no check
    EXPECT_EQ(g_app.syntax_errors, std::vector<std::string>{"marker"});

    g_app.cur.cursor_line = 1;  // only the cursor moved
    analyze_buffer_if_changed();
    EXPECT_TRUE(g_app.syntax_errors.empty());
    EXPECT_FALSE(g_app.edited_since_compile);

    g_app.status_lines = {"Compiling..."};
    g_app.job_running = true;
    g_app.cur.lines[1] = "";
    g_app.cur.touch();
    analyze_buffer_if_changed();
    EXPECT_TRUE(g_app.edited_since_compile);
    EXPECT_EQ(g_app.status_lines.size(), 1u);
    EXPECT_EQ(g_app.syntax_errors, std::vector<std::string>{"Line 1: FOR without NEXT"});

    g_app.job_running = false;
    g_app.cur.lines[1] = "NEXT";
    g_app.cur.touch();
    analyze_buffer_if_changed();
    EXPECT_TRUE(g_app.status_lines.empty());

    g_app.opt_folding = false;
    analyze_buffer_if_changed();
    EXPECT_TRUE(g_app.cur.folds.empty());
}

TEST_F(ChangeWatch, LeavingAnEditedLineFormatsItOnce) {
    Buffer b = make_buffer({"FOR i = 1 TO 2", "x = 1", "    y = 2", "NEXT"});
    b.cursor_line = 1;
    format_line_left(b, true);
    EXPECT_EQ(b.tracked_line, 1);
    EXPECT_EQ(b.tracked_line_text, "x = 1");
    b.lines[1] = "x = 10";
    format_line_left(b, true);  // still on the line
    EXPECT_EQ(b.lines[1], "x = 10");
    b.cursor_line = 2;
    format_line_left(b, true);
    EXPECT_EQ(b.lines[1], "    x = 10");
    b.lines[2] = "  y = 2";
    b.cursor_line = 3;
    format_line_left(b, true);
    EXPECT_EQ(b.lines[2], "    y = 2");
    b.cursor_line = 0;
    format_line_left(b, true);  // line 3 unchanged: left as it is
    EXPECT_EQ(b.lines[3], "NEXT");
    b.cursor_line = 9;
    format_line_left(b, true);
    EXPECT_EQ(b.tracked_line_text, "");
    EXPECT_TRUE(b.undo_stack.empty());
}

// Lines added or taken away while the cursor is on a line move the line it left: what gets
// formatted is that line where it now stands, and nothing when it went into another line.
TEST_F(ChangeWatch, TheLineLeftIsFollowedAcrossAddedAndJoinedLines) {
    struct Case {
        const char* name;
        std::function<void(Buffer&)> edit;  // on line 2, "print 2", the line being tracked
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"joined to the line above",
         [](Buffer& b) {
             b.lines[1] += b.lines[2];
             b.lines.erase(b.lines.begin() + 2);
             b.cursor_line = 1;
             b.touch(1, 2, 1);
         },
         {"print 0", "print 1print 2", "print 3", "print 4"}},
        {"a line added above",
         [](Buffer& b) {
             b.lines[2] = "print 22";
             b.touch(2, 1, 1);
             b.lines.insert(b.lines.begin(), "print -1");
             b.touch(0, 0, 1);
             b.cursor_line = 0;
         },
         {"print -1", "print 0", "print 1", "PRINT 22", "print 3", "print 4"}},
        {"lines taken away above",
         [](Buffer& b) {
             b.lines[2] = "print 22";
             b.touch(2, 1, 1);
             b.lines.erase(b.lines.begin(), b.lines.begin() + 2);
             b.touch(0, 2, 0);
             b.cursor_line = 2;
         },
         {"PRINT 22", "print 3", "print 4"}},
        {"split by Enter",
         [](Buffer& b) {
             b.lines.insert(b.lines.begin() + 3, "2");
             b.lines[2] = "print ";
             b.touch(2, 1, 2);
             b.cursor_line = 3;
         },
         {"print 0", "print 1", "PRINT ", "2", "print 3", "print 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buffer b = make_buffer({"print 0", "print 1", "print 2", "print 3", "print 4"});
        b.cursor_line = 2;
        format_line_left(b, true);
        c.edit(b);
        format_line_left(b, true);
        EXPECT_EQ(b.lines, c.after);
    }
}

}  // namespace
