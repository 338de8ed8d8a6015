// Whole screens drawn into the recording target and compared with golden dumps in golden/.
// TSL6_UPDATE_GOLDEN=1 rewrites the dumps (then read the diff before committing).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "boxes/dialogs.h"
#include "boxes/file_dialog.h"
#include "screen/frame.h"
#include "help_manager.h"
#include "core/input.h"
#include "ide_test.h"
#include "editor/intellisense.h"
#include "menus/menus.h"
#include "boxes/modal_keys.h"
#include "boxes/native_box.h"
#include "screen/panels.h"
#include "screen/screen.h"
#include "screen_recorder.h"
#include "editor/visible_lines.h"
#include "program/paths.h"

namespace {

// A program with every syntax class: keywords, strings, comments, numbers, DATA and REM.
const std::initializer_list<const char*> kProgram = {"' Colours of every token",
                                                     "DIM total AS INTEGER, name$",
                                                     "name$ = \"it's a string\" ' a note",
                                                     "FOR i = 1 TO 10 STEP 2: total = total + i * 1.5: NEXT",
                                                     "DATA 1, \"a:b\", 3: PRINT total",
                                                     "REM the end",
                                                     "IF total > &HFF THEN PRINT 1.5E3 ELSE PRINT \"small\"",
                                                     "END"};

// Relative luminance and contrast ratio of two opaque colours (the usual sRGB formula).
double luminance(uint32_t argb) {
    // Takes one 8-bit channel to linear light, 0 staying 0 and 255 becoming 1. The short straight
    // piece near black is part of the curve, not a shortcut.
    auto channel = [](uint32_t v) {
        double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1. The top byte, the alpha, is not
    // looked at.
    return 0.2126 * channel((argb >> 16) & 255) + 0.7152 * channel((argb >> 8) & 255) + 0.0722 * channel(argb & 255);
}

// The order of the arguments does not matter, as the brighter one goes on top. Equal colours give
// 1 and black against white gives 1.05 / 0.05 = 21; the 0.05 also keeps the division finite when
// one colour is black.
double contrast(uint32_t a, uint32_t b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Base of the screen tests. A test fills g_app and the other globals, draw() renders them through
// g_screen into a recorder, and the test then reads the dump or asks rec about cells, rows and
// fills.
class ScreensTest : public IdeTest {
protected:
    // Owns the recorder of the latest draw(); g_screen is only a raw pointer to it. References
    // taken from it, such as cells and fill runs, die at the next draw().
    std::unique_ptr<ScreenRecorder> rec;

    // The base fixture goes first, since the lines below adjust the state it leaves. Derived
    // fixtures call this one in the same way.
    void SetUp() override {
        IdeTest::SetUp();
        init_menus();
        // With cells of 8 by 16 pixels at font scale 1 this is a grid of 80 columns by 25 rows, on
        // which the golden dumps and the expected positions rest.
        g_app.win_w = 640;
        g_app.win_h = 400;
        g_app.opt_syntax_check = true;
        // A fixed answer in place of the keyboard's real lock keys, so that the info bar comes out
        // the same on whatever machine runs the test.
        g_lock_keys = [] { return LockKeys(); };
        // Rendering fills this map from text rows to program lines; emptying it keeps a test from
        // reading rows that an earlier one left.
        g_row_line.clear();
    }

    void TearDown() override {
        // Cleared while the recorder still exists, since rec is only destroyed with the fixture
        // and g_screen must not outlive it. It also drops the pointer to a test's local target.
        g_screen = nullptr;
        IdeTest::TearDown();
    }

    // Replaces the whole buffer, so cursor, selection, bookmarks and folds have to be set after
    // this call, not before. The file name is fixed because the title row shows it and
    // EditorTitleReads searches for it.
    void program(std::initializer_list<const char*> lines) {
        g_app.cur = make_buffer(lines);
        g_app.cur.filename = "COLOURS.BAS";
    }

    // Builds a new recorder each time from the current window and cell size, so a test may change
    // win_w, win_h or font_scale between two calls and simply draw again.
    std::string draw() {
        rec = std::make_unique<ScreenRecorder>(g_app.win_w, g_app.win_h, cell_w(), cell_h());
        g_screen = rec.get();
        render_frame();
        return rec->dump();
    }

    // Draws afresh, so state changed between two calls shows in the second. The name is also the
    // file name of the golden dump, and renaming a screen means renaming its file.
    void expect_screen(const std::string& name) {
        std::string got = draw();
        std::string path = std::string(IDE_GOLDEN_DIR) + "/" + name + ".txt";
        // The mere presence of the variable counts, even with the value 0. The dump is written
        // before it is read back below, so in this mode the comparison is between the new text and
        // itself.
        if (std::getenv("TSL6_UPDATE_GOLDEN")) spit(path, got);
        EXPECT_EQ(slurp(path), got) << "screen " << name << " differs from " << path;
    }
};

TEST_F(ScreensTest, SplashWithoutAndWithImage) {
    g_app.splash_on = true;
    expect_screen("splash");
    g_app.splash_tex = fake_texture(320, 200);
    expect_screen("splash_image");
}

// The parameter is an index into the colour schemes. The one instantiation below also serves the
// parameterised tests of this suite that are defined further down: title, caret and hotkeys.
class SchemeScreens : public ScreensTest, public ::testing::WithParamInterface<int> {};

TEST_P(SchemeScreens, EditorInEveryScheme) {
    program(kProgram);
    g_scheme_idx = GetParam();
    g_app.cur.cursor_line = 2;
    g_app.cur.cursor_col = 4;
    // Lines and columns count from 0, so the selection runs from column 4 of the FOR line to
    // column 6 of the DATA line, across a line end, while the cursor stays outside it on the name$
    // line.
    g_app.cur.sel_anchor_line = 3;
    g_app.cur.sel_anchor_col = 4;
    g_app.cur.sel_end_line = 4;
    g_app.cur.sel_end_col = 6;
    g_app.cur.bookmarks.insert(1);
    expect_screen("editor_scheme_" + std::to_string(GetParam()));
}

// Range leaves out its upper end, so this runs schemes 0 to 11. A scheme added to the table is not
// covered until this bound and the one for SchemeContrast are raised.
INSTANTIATE_TEST_SUITE_P(Schemes, SchemeScreens, ::testing::Range(0, 12));

TEST_F(ScreensTest, EditorWithoutHighlightingOrLineNumbers) {
    program(kProgram);
    g_app.opt_syntax_hl = false;
    g_app.opt_line_numbers = false;
    expect_screen("editor_plain");
}

TEST_F(ScreensTest, InfoBarOvertypeAndKeywordHint) {
    program({"PRINT CHR$(65)", "x = 1"});
    g_app.insert_mode = false;
    g_lock_keys = [] { return LockKeys{true, false}; };
    // Column 8 is the R of CHR$, inside the keyword, which is what brings up its hint.
    g_app.cur.cursor_col = 8;
    expect_screen("info_bar_hint_overtype");
    std::string last = rec->row_text(rec->rows() - 1);
    EXPECT_NE(last.find(" CHR$(ascii-code%)"), std::string::npos);
    EXPECT_EQ(last.substr(last.size() - 19), "C  OVR \xB3 00001:009 ");
}

TEST_F(ScreensTest, StatusPanelAfterFailedCompile) {
    program({"PRINT \"hi\""});
    g_app.status_lines = {"Compiling module: MAIN.BAS", "Syntax error: expected THEN at 3:9", "COMPILATION FAILED",
                          "EXE created: nothing"};
    g_app.imm_text = "PRINT 1 + 2";
    // The text is 11 characters long, so the cursor sits just behind its last one.
    g_app.imm_cursor = 11;
    expect_screen("status_failed_compile");
}

TEST_F(ScreensTest, StatusPanelShowsSyntaxMessagesAndImmediateFocus) {
    program({"FOR i = 1 TO 3"});
    g_app.syntax_errors = {"Line 1: FOR without NEXT", "Line 9: second", "Line 12: third", "Line 14: fourth"};
    g_app.imm_focus = true;
    expect_screen("status_syntax_immediate");
}

// The parameter is an index into g_menus, used both to open the menu and to name its golden dump.
class MenuScreens : public ScreensTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuScreens, EachMenuDroppedDown) {
    program(kProgram);
    g_app.recent = {"/home/user/basic/GAMES/SNAKE.BAS", "/home/user/a/very/long/folder/name/with/many/parts/PROG.BAS"};
    g_app.opt_auto_case = false;
    g_app.font_scale = 1;
    open_menu(GetParam());
    g_app.menu_item = 2;
    // The file name comes from the menu's title, so a menu that is renamed looks for another
    // golden file.
    expect_screen("menu_" + g_menus[GetParam()].title);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuScreens, ::testing::Range(0, 7));

TEST_F(ScreensTest, GreyedEntryAndMenuModeTitle) {
    program(kProgram);
    open_menu(1);
    // Greyed only after the menu is open, so that nothing open_menu does to the entries can undo
    // it.
    g_menus[1].items[3].enabled = false;
    expect_screen("menu_greyed");
    g_app.menu_open = -1;
    g_app.menu_title_sel = 3;
    expect_screen("menu_mode");
}

TEST_F(ScreensTest, RightClickMenuNearTheCorner) {
    program(kProgram);
    g_app.rclick_open = true;
    // The click is 10 pixels from the right and from the bottom edge, far too close for the menu
    // to open down and to the right of it.
    g_app.rclick_x = 630;
    g_app.rclick_y = 390;
    g_app.rclick_hover = 4;
    expect_screen("rclick_menu");
    int x, y, w, h, n;
    rclick_rect(x, y, w, h, n);
    // The menu is 30 cells wide and 17 high, 240 by 272 pixels, so it has to be moved back to x =
    // 400 and y = 128 to end exactly at the window's corner.
    EXPECT_EQ(x, 640 - 30 * 8);
    EXPECT_EQ(y, 400 - 17 * 16);
}

// One dialog to draw. The name becomes part of the golden file name and, through the last argument
// of the instantiation, the name of the test, so it must be unique and hold only letters, digits
// and underscores.
struct DialogCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they work on
    // globals alone. They are called in the test body, after the fixture has set up the state, not
    // when the table is built.
    void (*open)();
};

class DialogScreens : public ScreensTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogScreens, EveryDialog) {
    program(kProgram);
    GetParam().open();
    expect_screen(std::string("dialog_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogScreens,
    ::testing::Values(
        DialogCase{"find",
                   [] {
                       g_app.find_open = true;
                       // 53 characters with a tail unlike the rest, so the dump shows which end of
                       // a long text the field keeps in view.
                       g_app.dlg_text = std::string(50, 'x') + "END";
                   }},
        DialogCase{"change",
                   [] {
                       g_app.change_open = true;
                       g_app.dlg_text = "total";
                       g_app.change_to = "sum";
                       g_app.change_focus = 1;
                   }},
        DialogCase{"goto",
                   [] {
                       g_app.goto_open = true;
                       g_app.dlg_text = "42";
                   }},
        DialogCase{"command",
                   [] {
                       g_app.cmdline_open = true;
                       g_app.dlg_text = "-v input.txt";
                   }},
        DialogCase{"message", [] { show_msg("About", "Tarsel Basic 7.1\nVexil\n\n" + std::string(100, '-')); }},
        DialogCase{"message_empty",
                   [] {
                       // Opened by its fields instead of show_msg, so the box has a title but is
                       // given no text.
                       g_app.msg_open = true;
                       g_app.msg_title = "Empty";
                   }},
        DialogCase{"subs",
                   [] {
                       g_app.subs_open = true;
                       // The number -1 goes with the module names and sets them apart from the
                       // procedures below them. The selection, 1, is SUB Draw.
                       g_app.subs_items = {{"MAIN.BAS", -1}, {"SUB Draw", 11}, {"FUNCTION Area", 30}, {"UTIL.BAS", -1}};
                       g_app.subs_sel = 1;
                   }},
        DialogCase{"new_function",
                   [] {
                       g_app.newsub_open = true;
                       g_app.newsub_is_sub = false;
                       g_app.newsub_name = "Area";
                       g_app.newsub_params = "w AS SINGLE, h AS SINGLE";
                       g_app.newsub_static = true;
                       g_app.newsub_focus = 2;
                   }},
        DialogCase{"chart_page1",
                   [] {
                       g_app.chart_open = true;
                       // Pages count from 0 here but from 1 in the names, so chart_page1 is page 0
                       // and chart_page4 is page 3.
                       g_app.chart_page = 0;
                   }},
        DialogCase{"chart_page2",
                   [] {
                       g_app.chart_open = true;
                       g_app.chart_page = 1;
                   }},
        DialogCase{"chart_page3",
                   [] {
                       g_app.chart_open = true;
                       g_app.chart_page = 2;
                   }},
        DialogCase{"chart_page4",
                   [] {
                       g_app.chart_open = true;
                       g_app.chart_page = 3;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows of the screen that hold text, in order.
std::vector<int> rows_with(const ScreenRecorder& rec, const std::string& text) {
    // A row is listed once even if it holds the text twice. A size of 1 therefore means one row,
    // and an empty result means that the text is nowhere on the screen.
    std::vector<int> rows;
    for (int r = 0; r < rec.rows(); ++r)
        if (rec.row_text(r).find(text) != std::string::npos) rows.push_back(r);
    return rows;
}

// A box with more lines than the window holds fits the window, its button in sight, and its
// text scrolls with the keys and the wheel: the IDE's message box and the boxes the IDE draws
// in place of the system's alike.
TEST_F(ScreensTest, BoxTallerThanTheWindowScrolls) {
    program(kProgram);
    std::string text = "These modules could not be loaded:";
    // With the heading this makes 61 lines, more than twice the 25 rows of the window.
    for (int i = 1; i <= 60; ++i) text += "\n  M" + std::to_string(i) + ".BAS";
    // Both boxes go through the same steps; only opening them and sending them keys differ.
    for (bool native : {false, true}) {
        SCOPED_TRACE(native ? "native box" : "message box");
        if (native) {
            // The message box of the first pass is still open, and would otherwise be up together
            // with the native one.
            g_app.msg_open = false;
            g_native_box_state = NativeBoxState{};
            g_native_box_state.open = true;
            g_native_box_state.title = "Tarsel Basic 7.1";
            // Splits the text at its line feeds, as the native box state takes separate lines. For
            // the last piece lf is npos; p then wraps round to 0, but the condition ends the loop
            // before it is used.
            for (size_t p = 0, lf = 0; lf != std::string::npos; p = lf + 1) {
                lf = text.find('\n', p);
                g_native_box_state.lines.push_back(text.substr(p, lf == std::string::npos ? lf : lf - p));
            }
            g_native_box_state.buttons = {host::BoxReply::ok};
        } else {
            show_msg("Load", text);
        }
        // Sends the key to whichever box is under test, since each has its own key handler.
        auto key = [native](int k) {
            if (native) native_box_key(k, false);
            else handle_key(k, false, false, false);
        };
        draw();
        // The button must be drawn while the text is still longer than the box, so it cannot be
        // part of what scrolls.
        EXPECT_EQ(rows_with(*rec, "< OK >").size(), 1u);
        EXPECT_EQ(rows_with(*rec, "could not be loaded").size(), 1u);
        EXPECT_TRUE(rows_with(*rec, " M60.BAS").empty());
        // The End key brings the last line into view and must push the heading out, which shows
        // that the text moved rather than the box growing.
        key(SDLK_END);
        draw();
        EXPECT_EQ(rows_with(*rec, " M60.BAS").size(), 1u);
        EXPECT_TRUE(rows_with(*rec, "could not be loaded").empty());
        key(SDLK_HOME);
        // Home goes back to the heading and one Down moves by a single line: the heading is gone,
        // but M1, the line right behind it, is still there.
        key(SDLK_DOWN);
        draw();
        EXPECT_TRUE(rows_with(*rec, "could not be loaded").empty());
        EXPECT_EQ(rows_with(*rec, " M1.BAS").size(), 1u);
        key(SDLK_PAGEDOWN);
        draw();
        EXPECT_TRUE(rows_with(*rec, " M1.BAS").empty());
        // A hundred lines up is more than the whole text, so this also checks that scrolling stops
        // at the first line instead of running past it.
        scroll_box_text(-100);
        draw();
        EXPECT_EQ(rows_with(*rec, "could not be loaded").size(), 1u);
        // None of the scrolling keys may have closed the box.
        EXPECT_EQ(native ? g_native_box_state.open : g_app.msg_open, true);
    }
    // This state is a global of its own outside g_app, so it is put back by hand; a box left open
    // would show up in later screens.
    g_native_box_state = NativeBoxState{};
}

TEST_F(ScreensTest, IntelliSensePopup) {
    program({"PR"});
    g_app.cur.cursor_col = 2;
    update_intellisense();
    // Chosen after the list is built, so that building it cannot move the selection.
    g_app.cur.intellisense_sel = 2;
    expect_screen("intellisense");
    ASSERT_TRUE(g_app.cur.intellisense_open);
}

// Makes count program lines of at least width characters. The pointers returned lead into a static
// store and are good only until the next call, so callers copy the lines into the buffer at once.
std::vector<const char*> numbered_lines(int count, int width) {
    static std::vector<std::string> store;
    store.clear();
    for (int i = 0; i < count; ++i) {
        std::string s = "PRINT " + std::to_string(i + 1) + " ' ";
        while (static_cast<int>(s.size()) < width) s += static_cast<char>('a' + s.size() % 26);
        store.push_back(s);
    }
    // The pointers are collected in a second loop because a growing vector may move its strings,
    // which would leave pointers taken earlier dangling.
    std::vector<const char*> out;
    for (auto& s : store) out.push_back(s.c_str());
    return out;
}

TEST_F(ScreensTest, ScrolledVerticallyAndHorizontally) {
    auto lines = numbered_lines(60, 120);
    g_app.cur.lines.assign(lines.begin(), lines.end());
    g_app.cur.cursor_line = 40;
    g_app.cur.cursor_col = 100;
    expect_screen("scrolled");
    // The cursor's line lies far below the first page, and the view scrolls just far enough to put
    // it on the last text row.
    EXPECT_EQ(g_row_line.back(), 40);
    EXPECT_GT(g_app.cur.scroll_left, 0);
}

TEST_F(ScreensTest, FoldsCollapsed) {
    program({"SUB Draw", "  PRINT 1", "  PRINT 2", "END SUB", "FOR i = 1 TO 2", "  PRINT i", "NEXT"});
    // The folds come from the syntax check, so it has to run before one can be collapsed.
    run_syntax_check();
    // Stops the test here if there are no folds, as the next line indexes the first one.
    ASSERT_FALSE(g_app.cur.folds.empty());
    g_app.cur.folds[0].collapsed = true;
    // The cursor is put on the FOR line, outside the collapsed SUB.
    g_app.cur.cursor_line = 4;
    expect_screen("folds_collapsed");
    EXPECT_EQ(g_row_line[0], 0);
    EXPECT_EQ(g_row_line[1], 3);
}

TEST_F(ScreensTest, GridFollowsTheWindowSize) {
    auto lines = numbered_lines(60, 20);
    g_app.cur.lines.assign(lines.begin(), lines.end());
    g_app.cur.cursor_line = 59;
    draw();
    // Kept now, because the next draw overwrites the row map.
    int rows_small = static_cast<int>(g_row_line.size());
    g_app.win_w = 800;
    g_app.win_h = 600;
    draw();
    EXPECT_EQ(rec->cols(), 100);
    // 600 / 16 is 37.5, and the half row at the bottom is not counted.
    EXPECT_EQ(rec->rows(), 37);
    EXPECT_EQ(rows_small, 17);
    // Eight rows go to everything but the text at either size: 25 - 17 before and 37 - 29 now. All
    // the added height goes to the editor.
    EXPECT_EQ(static_cast<int>(g_row_line.size()), 29);
    EXPECT_EQ(g_row_line.back(), 59);  // the last line stays on the last row
    g_app.win_h = 5 * 16;              // too low for any text row
    draw();
    EXPECT_TRUE(g_row_line.empty());
}

TEST_F(ScreensTest, FontScaleTwoKeepsTheLayout) {
    program(kProgram);
    g_app.font_scale = 2;
    // Twice the window for twice the font keeps the grid at 80 by 25 cells, so the layout should
    // match that of scale 1.
    g_app.win_w = 1280;
    g_app.win_h = 800;
    expect_screen("editor_scale2");
}

// The help window's three views and its right-click menu, from a small topic database.
class HelpScreens : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        program(kProgram);
        // The help manager is a global outside g_app, so the base fixture's state does not cover
        // it here; it starts empty and is emptied again in TearDown.
        g_help = HelpManager();
        HelpTopic t;
        t.name = t.title = "PRINT";
        t.category = "Console";
        std::string body;
        // Thirty lines are more than the window has rows, so the topic can be scrolled.
        for (int i = 1; i <= 30; ++i) body += "Line " + std::to_string(i) + " of a **long** description.\n";
        t.sections = {{"Syntax", "PRINT [expressions]"}, {"Description", body}, {"See Also", ""}};
        // WRITE is a topic of this small database, while the second entry names none, so the list
        // holds a link with a target and one without.
        t.see_also = {"WRITE", "LPRINT ..."};
        g_help.db.topics = {t};
        HelpTopic w;
        w.name = w.title = "WRITE";
        g_help.db.topics.push_back(w);
        // Lookup by name goes through this index, which stores positions in topics. It is built
        // after both topics are in; inserting or reordering topics later would make it point to
        // the wrong ones.
        for (size_t i = 0; i < g_help.db.topics.size(); ++i)
            g_help.db.name_index[g_help.db.topics[i].name] = static_cast<int>(i);
        g_help.loaded = true;
    }
    void TearDown() override {
        g_help = HelpManager();
        ScreensTest::TearDown();
    }
};

TEST_F(HelpScreens, TopicSearchIndexAndMenu) {
    // Column 2 lies in the word print, which finds the topic PRINT although it is written in small
    // letters.
    g_help.OpenContextHelp("print x", 2);
    // The scroll, focus and selection numbers fit the layout of the topic built in SetUp. Changing
    // its sections or the length of its text can shift what they point at.
    g_help.state.scroll = 30;
    g_help.state.link_focus = 36;
    g_help.state.sel_active = true;
    g_help.state.sel_anchor = 32;
    g_help.state.sel_end = 33;
    expect_screen("help_topic");
    g_help.MouseDown(100, 100, true, 1);
    // The right click above opens the menu; moving the mouse two rows down lights one of its
    // entries.
    g_help.MouseMotion(120, 100 + 2 * cell_h(), false);
    expect_screen("help_menu");
    g_help.OpenContextHelp("wri", 1);  // no such topic: the search view with the word
    expect_screen("help_search");
    // Typed text is added to the word already in the search field, which leaves nothing that
    // matches.
    g_help.HandleTextInput("zz");
    expect_screen("help_search_none");
    g_help.OpenIndex();
    g_help.state.index_sel = 1;
    expect_screen("help_index");
}

// Every glyph that is read (all but the lines, shades and blocks of frames and tracks) stands
// out from its cell at 4.5:1 at least, in every scheme, on every kind of screen the IDE draws:
// the syntax classes, line numbers, selection, fold summaries, the panel's messages of either
// kind, menus with greyed entries and their help, dialogs and their default buttons, the
// completion list, the info bar, the help's headings, code, links, selection, search and index.
struct ContrastScreen {
    // Appears in the failure message, to say on which screen a faint glyph was found.
    const char* name;
    // Called on a fresh g_app with kProgram loaded and the help closed, so it sets only what its
    // own screen needs.
    void (*show)();
};

// An entry added here is measured in all the schemes of SchemeContrast. Before each one the test
// resets g_app and the help's state but no other globals, so an entry that changes others must not
// rely on them being put back.
const ContrastScreen kContrastScreens[] = {
    {"editor",
     [] {
         g_app.cur.cursor_line = 2;
         g_app.cur.sel_anchor_line = 3;
         g_app.cur.sel_anchor_col = 0;
         g_app.cur.sel_end_line = 4;
         g_app.cur.sel_end_col = 30;
         g_app.cur.bookmarks.insert(1);
         g_app.syntax_errors = {"Line 1: Expected: )", "Line 4: FOR without NEXT"};
         g_app.imm_text = "PRINT 1";
     }},
    {"fold summary",
     [] {
         g_app.cur = make_buffer({"SUB Draw", "  PRINT 1", "END SUB", "x = 1"});
         // The check makes the folds that the next line indexes, and it has to run on the new
         // buffer, not on the program loaded before.
         run_syntax_check();
         g_app.cur.folds[0].collapsed = true;
         g_app.cur.cursor_line = 3;
     }},
    {"compile lines",
     [] {
         g_app.panel_rows = 6;
         g_app.status_lines = {"Compiling module: MAIN.BAS", "Syntax error: expected THEN at 3:9",
                               "EXE created: MAIN.EXE", "Compiled: MAIN.BAS", "Running MAIN.EXE"};
         g_app.imm_focus = true;
         g_app.imm_text = "PRINT 1";
     }},
    {"menu",
     [] {
         open_menu(1);
         g_app.menu_item = 2;
     }},
    {"menu with help", [] { open_menu(0); }},
    {"menu mode",
     [] {
         g_app.menu_active = true;
         g_app.menu_title_sel = 3;
     }},
    {"right-click menu",
     [] {
         g_app.rclick_open = true;
         g_app.rclick_x = 96;
         g_app.rclick_y = 96;
         g_app.rclick_hover = 2;
     }},
    {"message box", [] { show_msg("About", "Tarsel Basic 7.1"); }},
    {"change",
     [] {
         g_app.change_open = true;
         g_app.dlg_text = "total";
         g_app.change_to = "sum";
     }},
    {"subs",
     [] {
         g_app.subs_open = true;
         g_app.subs_items = {{"MAIN.BAS", -1}, {"SUB Draw", 11}, {"FUNCTION Area", 30}};
         g_app.subs_sel = 1;
     }},
    {"new sub",
     [] {
         g_app.newsub_open = true;
         g_app.newsub_name = "Area";
         g_app.newsub_focus = 2;
     }},
    {"completion",
     [] {
         g_app.cur = make_buffer({"PR"});
         g_app.cur.cursor_col = 2;
         update_intellisense();
         g_app.cur.intellisense_sel = 1;
     }},
    {"info bar hint", [] { g_app.cur.cursor_col = 3; }},
    {"help topic", [] { g_help.OpenContextHelp("print x", 2); }},
    {"help links and selection",
     [] {
         g_help.OpenContextHelp("print x", 2);
         g_help.state.scroll = 30;
         g_help.state.link_focus = 36;
         g_help.state.sel_active = true;
         g_help.state.sel_anchor = 32;
         g_help.state.sel_end = 33;
     }},
    {"help search",
     [] {
         g_help.OpenContextHelp("wri", 1);
         g_help.state.result_sel = 0;
     }},
    {"help index",
     [] {
         g_help.OpenIndex();
         g_help.state.index_sel = 1;
     }},
    {"help right-click menu",
     [] {
         g_help.OpenContextHelp("print x", 2);
         g_help.MouseDown(96, 96, true, 1);
         g_help.MouseMotion(120, 96 + 2 * cell_h(), false);
     }},
};

// All glyphs but the blank ones and the lines, shades and blocks of frames and tracks.
bool read_glyph(unsigned char ch) { return ch != ' ' && ch != 0 && ch != 255 && (ch < 0xB0 || ch > 0xDF); }

// Built on HelpScreens because several of the screens need its topics; the parameter is the scheme
// index.
class SchemeContrast : public HelpScreens, public ::testing::WithParamInterface<int> {};

TEST_P(SchemeContrast, EveryReadGlyphStandsOutFromItsCell) {
    // A set, so a letter drawn many times in the same colours on one screen is reported once, and
    // the report comes out sorted.
    std::set<std::string> faint;
    auto measure = [&](const char* screen, unsigned char ch, uint32_t fg, uint32_t bg) {
        double ratio = contrast(fg, bg);
        // Only failures are collected, not asserted one by one, so a single run lists all the
        // faint glyphs of a scheme.
        if (ratio >= 4.5) return;
        char line[160];
        std::snprintf(line, sizeof line, "%s: '%c' %06X on %06X is %.2f:1", screen, ch, fg & 0xFFFFFFu, bg & 0xFFFFFFu,
                      ratio);
        faint.insert(line);
    };
    for (const ContrastScreen& screen : kContrastScreens) {
        // Wipes what the last screen left, and with it the window size and options from SetUp,
        // which is why those are set again here.
        g_app = AppState();
        g_app.win_w = 640;
        g_app.win_h = 400;
        g_app.opt_syntax_check = true;
        g_scheme_idx = GetParam();
        // Must follow the reset above, since the program is stored in g_app.
        program(kProgram);
        g_help.CloseHelp();
        // Only the viewer's state is renewed; the topic database in g_help stays, so the help
        // screens still find their topics.
        g_help.state = HelpViewerState();
        screen.show();
        draw();
        for (int r = 0; r < rec->rows(); ++r)
            for (int c = 0; c < rec->cols(); ++c) {
                // First the glyphs on the cell grid, each against the background of its own cell.
                const ScreenRecorder::Cell& cell = rec->at(c, r);
                if (read_glyph(cell.ch)) measure(screen.name, cell.ch, cell.fg, cell.bg);
            }
        // Then text recorded as runs at pixel positions. A run has a colour but no background, so
        // its characters are measured against the cell under the run's start.
        for (const ScreenRecorder::TextRun& run : rec->text_runs())
            for (char ch : run.text)
                if (read_glyph(static_cast<unsigned char>(ch)))
                    measure(screen.name, static_cast<unsigned char>(ch), run.colour,
                            rec->at(run.x / cell_w(), run.y / cell_h()).bg);
    }
    std::string all;
    for (const std::string& f : faint) all += "\n  " + f;
    // Comparing with the empty string makes the failure print the whole list.
    EXPECT_EQ(all, "") << "scheme " << GetParam() << " (" << g_schemes[GetParam()].name << ")";
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeContrast, ::testing::Range(0, 12));

TEST_F(ScreensTest, FileDialog) {
    file_dialog_begin(FileDialogKind::save_as, dir.string());
    // Folder and entries are replaced by fixed ones, because the test's own directory would put a
    // changing path into the golden dump.
    g_file_dlg.folder = "/some/folder";
    g_file_dlg.entries = {"../", "games/", "hello.bas", "world.bas"};
    g_file_dlg.sel = 2;
    g_file_dlg.name = "hello.bas";
    expect_screen("file_dialog_save");
    // The dialog has the keyboard: the editor's caret is not drawn under it.
    g_app.caret_on = true;
    draw();
    // The text starts on row 2, and the insert caret would be a fill two pixels above the bottom
    // of the cursor's cell: at 16-pixel cells y = 32 + 14 = 46. The dump must have no such entry.
    int x = text_x0() + g_app.cur.cursor_col * cell_w(), y = 2 * cell_h();
    EXPECT_EQ(rec->dump().find("fill x=" + std::to_string(x) + " y=" + std::to_string(y + cell_h() - 2)),
              std::string::npos);
    // The dialog's state is a global outside g_app, so it is closed here rather than left up for
    // the next test.
    g_file_dlg.open = false;
}

// A name that Windows cannot hold is refused where it is typed, in each file dialog, before any
// question about replacing it: the dialog stays up and says which character; a good name goes on.
TEST_F(ScreensTest, FileDialogsRefuseNamesWindowsCannotHold) {
    // Written beforehand so that saving under the first two names would have a file to ask about;
    // the order of refusal and question can then be told apart.
    spit(file("say \"hi\".bas"), "PRINT 1\r\n");
    spit(file("a:b.bas"), "PRINT 2\r\n");
    spit(file("good.bas"), "PRINT 3\r\n");
    const struct {
        const char* typed;
        const char* error;
    } names[] = {
        {"say \"hi\".bas", "Windows names cannot hold '\"' (in say \"hi\".bas)"},
        {"a:b.bas", "Windows names cannot hold ':' (in a:b.bas)"},
        {"what?.bas", "Windows names cannot hold '?' (in what?.bas)"},
    };
    for (FileDialogKind kind : {FileDialogKind::open, FileDialogKind::save_as, FileDialogKind::create_file}) {
        std::string chosen;
        // Emptied for each kind of dialog, because the check after the loop expects that no
        // question at all was asked for the refused names.
        yes_no.clear();
        for (const auto& n : names) {
            file_dialog_begin(kind, dir.string());
            // Set after file_dialog_begin on each turn. It records the path that the dialog hands
            // on, so an empty string means that nothing was accepted.
            g_file_dlg.then = [&](const std::string& path) { chosen = path; };
            file_dialog_text(n.typed);
            file_dialog_key(SDLK_RETURN);
            EXPECT_TRUE(g_file_dlg.open) << n.typed;
            EXPECT_EQ(g_file_dlg.error, n.error);
            EXPECT_EQ(chosen, "");
        }
        EXPECT_EQ(yes_no, std::vector<std::string>{});
        file_dialog_begin(kind, dir.string());
        g_file_dlg.then = [&](const std::string& path) { chosen = path; };
        file_dialog_text("good.bas");
        // good.bas exists, so a kind that asks before replacing a file gets a yes; without this
        // answer the dialog could not be counted on to go through.
        answers = {BoxAnswer::yes};
        file_dialog_key(SDLK_RETURN);
        EXPECT_FALSE(g_file_dlg.open);
        // Only the last part is compared, as the folder is the test's own directory.
        EXPECT_EQ(file_name_of(chosen), "good.bas");
    }
}

// Which pixels of the window's rightmost column some fill covers.
class EdgeCoverage : public ScreenTarget {
public:
    // Keeps the x of the last pixel column, w - 1, and one flag for each pixel row of the window.
    explicit EdgeCoverage(int w, int h) : x_(w - 1), covered_(static_cast<size_t>(h), false) {}
    void fill(int x, int y, int w, int h, uint32_t) override {
        // A fill covers x up to but not including x + w. In a window 1004 wide the last column is
        // 1003: a fill at 1000 reaches it with a width of 4 but not of 3.
        if (x > x_ || x + w <= x_) return;
        // Cut to the window's height, since a fill may start above it or end below it and the
        // flags have no place for such rows.
        for (int r = std::max(y, 0); r < std::min(y + h, static_cast<int>(covered_.size())); ++r) covered_[r] = true;
    }
    // Blended fills, glyphs and images do not count as cover: the column has to be painted by
    // opaque fills.
    void blend_fill(int, int, int, int, uint32_t) override {}
    void glyph(int, int, int, int, unsigned char, uint32_t, bool) override {}
    void image(SDL_Texture*, int, int, int, int) override {}
    bool image_size(SDL_Texture*, int&, int&) override { return false; }
    // Forgets what was covered, so only fills made after the last clear count.
    void clear() override { std::fill(covered_.begin(), covered_.end(), false); }
    // Gives the topmost pixel row without cover, or -1 if the column is painted from top to
    // bottom.
    int first_gap() const {
        for (size_t r = 0; r < covered_.size(); ++r)
            if (!covered_[r]) return static_cast<int>(r);
        return -1;
    }

private:
    int x_;
    std::vector<bool> covered_;
};

// A window whose width is no whole number of cells is drawn to its right edge, at every font
// size.
TEST_F(ScreensTest, RightEdgeIsDrawnWhateverTheWidth) {
    program(kProgram);
    for (int scale : {1, 2, 3}) {
        g_app.font_scale = scale;
        g_app.win_w = 1000 + 4 * scale;
        g_app.win_h = 400 * scale;
        EdgeCoverage edge(g_app.win_w, g_app.win_h);
        // A local target in place of the recorder, so render_frame is called directly; draw()
        // would put a recorder back into g_screen. TearDown clears the pointer.
        g_screen = &edge;
        render_frame();
        EXPECT_EQ(edge.first_gap(), -1) << "font scale " << scale;
    }
}

// The editor's title reads in every scheme, with the keyboard in the editor or not.
TEST_P(SchemeScreens, EditorTitleReads) {
    program({"PRINT 1"});
    g_scheme_idx = GetParam();
    for (bool imm : {false, true}) {
        g_app.imm_focus = imm;
        draw();
        // Row 0 is the menu bar; the editor's title is on the row below it.
        std::string row = rec->row_text(1);
        size_t at = row.find("COLOURS.BAS");
        // Stops here if the name is missing, since npos would be turned into a meaningless column
        // below.
        ASSERT_NE(at, std::string::npos);
        const ScreenRecorder::Cell& c = rec->at(static_cast<int>(at), 1);
        EXPECT_GE(contrast(c.fg, c.bg), 3.0) << "scheme " << GetParam() << (imm ? ", Immediate focused" : "");
    }
}

// The caret stands out at 3:1 from the cell it is on, a bar or a blended block, on the cursor's
// line or on a selected cell, in every scheme; where the schemes' white does so, it stays white.
TEST_P(SchemeScreens, CaretStandsOutFromItsCell) {
    program({"PRINT total"});
    g_scheme_idx = GetParam();
    // The cell under cursor column 3: the text starts at text_x0() pixels across and on row 2 of
    // the screen.
    const int col = text_x0() / cell_w() + 3, row = 2;
    for (bool insert : {true, false})
        for (bool selected : {false, true}) {
            g_app.insert_mode = insert;
            g_app.cur.cursor_col = 3;
            // The state carries over from turn to turn, so a selection made in the last one has to
            // go.
            g_app.cur.clear_selection();
            if (selected) {
                // Selected backwards, from column 6 to the cursor at 3. Columns 3 to 5 are then
                // selected, so the caret's cell is one of them.
                g_app.cur.sel_anchor_line = g_app.cur.sel_end_line = 0;
                g_app.cur.sel_anchor_col = 6;
                g_app.cur.sel_end_col = 3;
            }
            draw();
            const std::string where = std::string(insert ? "insert" : "overtype") + (selected ? ", selected" : "");
            const ScreenRecorder::Cell& cell = rec->at(col, row);
            int found = 0;
            for (const ScreenRecorder::FillRun& f : rec->fill_runs()) {
                // Picks the caret out of the recorded fills: it starts at the left edge of the
                // cell and stays within the cell's height.
                if (f.x != col * cell_w() || f.y < row * cell_h() || f.y + f.h > (row + 1) * cell_h()) continue;
                ++found;
                // The insert caret is an opaque bar; the overtype one is a see-through block, so
                // the letter under it can still be read.
                EXPECT_EQ(f.blended, !insert) << where;
                uint32_t shown = f.colour;
                if (f.blended) {
                    // Works out the colour the eye sees, channel by channel, by weighing the
                    // caret's colour with its alpha and the cell's with the rest. White at alpha
                    // 128 over black gives 255 * 128 / 255 = 128 in each channel.
                    int a = static_cast<int>(f.colour >> 24);
                    shown = 0xFF000000u;
                    for (int shift : {16, 8, 0})
                        shown |= ((f.colour >> shift & 255) * a + (cell.bg >> shift & 255) * (255 - a)) / 255 << shift;
                }
                EXPECT_GE(contrast(shown, cell.bg), 3.0) << "scheme " << GetParam() << ", " << where;
                // Another colour is allowed only where white would be too faint on this
                // background. The top byte is left out of the comparison, as the blended block
                // carries its alpha there.
                if (contrast(kWhite, cell.bg) >= 3.0) {
                    EXPECT_EQ(f.colour & 0xFFFFFFu, 0xFFFFFFu) << where;
                }
            }
            // Without this count the checks above would pass unnoticed if no fill matched at all.
            EXPECT_EQ(found, 1) << "scheme " << GetParam() << ", " << where;
        }
}

// The hotkey letters of the menu bar and of a drop-down read in every scheme, on the plain and
// on the highlighted background.
TEST_P(SchemeScreens, HotkeyLettersRead) {
    program({"PRINT 1"});
    g_scheme_idx = GetParam();
    auto expect_reads = [&](int col, int row, const char* where) {
        const ScreenRecorder::Cell& c = rec->at(col, row);
        EXPECT_GE(contrast(c.fg, c.bg), 3.0) << "scheme " << GetParam() << ", " << where << " '" << c.ch << "'";
    };
    // menu_title_x gives pixels; the extra column steps over the blank before the title, so the
    // cells read are the first letters of the titles.
    int file_col = menu_title_x(0) / cell_w() + 1, edit_col = menu_title_x(1) / cell_w() + 1;
    for (bool menu_mode : {false, true}) {
        g_app.menu_active = menu_mode;
        // In menu mode title 0 is lit while title 1 stays plain, so both backgrounds are seen; -1
        // lights none.
        g_app.menu_title_sel = menu_mode ? 0 : -1;
        draw();
        expect_reads(file_col, 0, menu_mode ? "lit title" : "title");
        expect_reads(edit_col, 0, "title");
    }
    open_menu(0);
    g_app.menu_item = 1;
    draw();
    int x, y, w, h;
    dropdown_rect(0, x, y, w, h);
    for (int item : {0, 1}) {
        const std::string& label = g_menus[0].items[item].label;
        // The & in a label marks the next character as the hotkey and is not drawn itself, so its
        // index is the letter's column: in a label such as E&xit it is 1, where the x appears.
        size_t amp = label.find('&');
        ASSERT_NE(amp, std::string::npos) << label;
        // The entry's text starts two columns in from the drop-down's left edge, and its first
        // entry is one row below the top. Entry 1 is the highlighted one.
        expect_reads(x / cell_w() + 2 + static_cast<int>(amp), y / cell_h() + 1 + item, item ? "lit entry" : "entry");
    }
}

// The Keyboard Shortcuts box shows its lines as they are written, each centred in the box on its
// own (a line of the message box starts at column (w - its length) / 2 of the box).
// Without a help folder, Topic and Index say where one goes: next to the program, named as it
// runs (this test's own program here, where no tsl6ide.exe runs).
TEST_F(ScreensTest, MissingHelpNamesTheProgramAsItRuns) {
#ifdef _WIN32
    const std::string self = "ide_screen_tests.exe";
#else
    const std::string self = "ide_screen_tests";
#endif
    // An empty manager with no topics loaded, as when there is no help folder.
    g_help = HelpManager();
    for (int id : {67, 68}) {
        // Closed again before each command, so that an open box proves that this command opened it
        // and not the one before.
        g_app.msg_open = false;
        execute_command(id);
        ASSERT_TRUE(g_app.msg_open) << id;
        EXPECT_EQ(g_app.msg_lines,
                  (std::vector<std::string>{"Help files not found.", "Place the help folder next to " + self + "."}));
    }
}

TEST_F(ScreensTest, KeyboardShortcutsAreCentredLineByLine) {
    program({""});
    g_app.win_w = 800;
    g_app.win_h = 600;
    execute_command(69);
    draw();
    // Three of the box's lines, of 43, 54 and 37 characters; different lengths show whether each
    // is centred by itself.
    const std::vector<std::string> lines = {"F1 Help on keyword      Shift+F1 Help index",
                                            "F2 SUBs                 Shift+F2/Ctrl+F2 Next/prev SUB",
                                            "Shift+Del Cut           Ctrl+Ins Copy"};
    const int n = g_app.win_w / cell_w();
    // The box is as wide as its longest line and 6 columns more, so here 54 + 6 = 60.
    const int w = static_cast<int>(lines[1].size()) + 6;  // the longest of the fourteen
    for (const std::string& line : lines) {
        // Stays -1 if no row holds the line, which can never equal the expected column.
        int found = -1;
        for (int r = 0; r < rec->rows() && found < 0; ++r) {
            std::string row = rec->row_text(r);
            if (row.find(line) != std::string::npos) found = static_cast<int>(row.find(line));
        }
        // The box starts at column (100 - 60) / 2 = 20. The longest line then starts at 20 + 6 / 2
        // = 23 and the first at 20 + 17 / 2 = 28, the odd column being dropped.
        EXPECT_EQ(found, (n - w) / 2 + (w - static_cast<int>(line.size())) / 2) << line;
    }
}

}  // namespace
