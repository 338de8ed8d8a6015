// The editor's keys and typed text, the dialogs' keys, and the mouse in the text and scrollbars.
#include <SDL.h>

#include <chrono>
#include <functional>
#include <thread>

#include "boxes/dialogs.h"
#include "core/events.h"
#include "core/input.h"
#include "editor/change_watch.h"
#include "editor/editor_mouse.h"
#include "editor/visible_lines.h"
#include "ide_test.h"
#include "program/modules.h"
#include "screen/screen.h"

namespace {

class EditorInput : public IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        g_app.win_w = 640;
        g_app.win_h = 400;
    }
    void key(int k, bool ctrl = false, bool shift = false, bool alt = false) { handle_key(k, ctrl, shift, alt); }
    Buffer& b() { return g_app.cur; }
    void at(std::initializer_list<const char*> lines, int line, int col) {
        g_app.cur = make_buffer(lines);
        b().cursor_line = line;
        b().cursor_col = col;
    }
};

TEST_F(EditorInput, CursorKeys) {
    struct Case {
        const char* line;
        int col;
        int key;
        bool ctrl;
        int want;
    };
    const std::string long_line(300, 'x');
    const Case cases[] = {{"    x = 1", 7, SDLK_HOME, false, 4},
                          {"    x = 1", 4, SDLK_HOME, false, 0},
                          {"    x = 1", 0, SDLK_HOME, false, 4},
                          {"PRINT a$, b", 0, SDLK_RIGHT, true, 6},
                          {"PRINT a$, b", 6, SDLK_RIGHT, true, 10},
                          {"PRINT a$, b", 10, SDLK_LEFT, true, 6},
                          {"ab", 255, SDLK_RIGHT, false, 255},
                          {long_line.c_str(), 0, SDLK_END, false, 300},
                          {long_line.c_str(), 299, SDLK_RIGHT, false, 300},
                          {"ab", 0, SDLK_LEFT, false, 0}};
    for (const Case& c : cases) {
        at({c.line}, 0, c.col);
        key(c.key, c.ctrl);
        EXPECT_EQ(b().cursor_col, c.want) << c.line << " from " << c.col;
    }
}

// Each character arrives as a key followed by its text, as from a keyboard; past column 255 the
// text stays in the order typed and End then Enter leaves the line whole.
TEST_F(EditorInput, TypingPastColumn255KeepsTheLineInOrder) {
    at({""}, 0, 0);
    g_app.opt_auto_case = g_app.opt_auto_space = false;
    const std::string typed = "'" + std::string(252, 'x') + "ABCDEFGH";
    for (char c : typed) {
        key(c);
        handle_textinput(std::string(1, c));
    }
    EXPECT_EQ(b().lines[0], typed);
    EXPECT_EQ(b().cursor_col, 261);
    key(SDLK_HOME);
    key(SDLK_END);
    key(SDLK_RETURN);
    ASSERT_EQ(b().lines.size(), 2u);
    EXPECT_EQ(b().lines[0], typed);
    EXPECT_EQ(b().lines[1], "");
}

// Alt alone toggles the menu bar when it went down in the IDE's window; an Alt that was held
// when the window got the keyboard (SDL reports it as pressed there) only ends.
TEST_F(EditorInput, AltFromAnotherWindowLeavesTheMenuAlone) {
    auto send = [](Uint32 type, SDL_Keycode key, Uint8 window_event, Uint16 mods) {
        SDL_SetModState(static_cast<SDL_Keymod>(mods));
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) e.window.event = window_event;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mods;
        bool drop_text = false;
        dispatch_event(e, drop_text);
    };
    g_app.splash_on = false;
    send(SDL_WINDOWEVENT, 0, SDL_WINDOWEVENT_FOCUS_GAINED, KMOD_LALT);
    send(SDL_KEYDOWN, SDLK_LALT, 0, KMOD_LALT);
    send(SDL_KEYUP, SDLK_LALT, 0, KMOD_NONE);
    EXPECT_FALSE(g_app.menu_active);
    send(SDL_KEYDOWN, SDLK_LALT, 0, KMOD_LALT);
    send(SDL_KEYUP, SDLK_LALT, 0, KMOD_NONE);
    EXPECT_TRUE(g_app.menu_active);
    send(SDL_WINDOWEVENT, 0, SDL_WINDOWEVENT_FOCUS_GAINED, KMOD_NONE);
    send(SDL_KEYDOWN, SDLK_LALT, 0, KMOD_LALT);
    send(SDL_KEYUP, SDLK_LALT, 0, KMOD_NONE);
    EXPECT_FALSE(g_app.menu_active);
}

TEST_F(EditorInput, ShiftMovesSelectAndTabIndents) {
    at({"l0", "l1", "l2", "l3", "l4", "l5", "l6"}, 2, 3);
    key(SDLK_DOWN, false, true);
    key(SDLK_DOWN, false, true);
    key(SDLK_DOWN, false, true);
    key(SDLK_HOME, false, true);
    EXPECT_EQ(b().sel_anchor_line, 2);
    EXPECT_EQ(b().sel_end_line, 5);
    EXPECT_EQ(b().sel_end_col, 0);
    key(SDLK_TAB);
    EXPECT_EQ(b().lines[2], "    l2");
    EXPECT_EQ(b().lines[4], "    l4");
    EXPECT_EQ(b().lines[5], "l5");
    EXPECT_EQ(b().cursor_line, 5);
    EXPECT_EQ(b().sel_anchor_col, 0);
    key(SDLK_TAB, false, true);
    EXPECT_EQ(b().lines[2], "l2");
    key(SDLK_z, true);  // one undo step per indent
    EXPECT_EQ(b().lines[3], "    l3");
}

TEST_F(EditorInput, TabStopsAndOvertype) {
    at({"abcdefgh"}, 0, 5);
    key(SDLK_TAB);
    EXPECT_EQ(b().lines[0], "abcde   fgh");
    b().cursor_col = 8;
    key(SDLK_TAB);
    EXPECT_EQ(b().cursor_col, 12);
    b().cursor_col = 5;
    key(SDLK_TAB, false, true);
    EXPECT_EQ(b().cursor_col, 4);
    key(SDLK_TAB, false, true);
    EXPECT_EQ(b().cursor_col, 0);
    at({"abc"}, 0, 1);
    key(SDLK_INSERT);
    handle_textinput("XY");
    EXPECT_EQ(b().lines[0], "aXY");
    handle_textinput("Z");
    EXPECT_EQ(b().lines[0], "aXYZ");
}

TEST_F(EditorInput, TypedTextBecomesCodePage437) {
    at({""}, 0, 0);
    g_app.opt_auto_case = false;
    handle_textinput("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");  // é, €, an emoji
    EXPECT_EQ(b().lines[0], "\x82??");
}

TEST_F(EditorInput, BackspaceJoinsAndEnterSplitsInOneStep) {
    at({"qq", "zz"}, 1, 0);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(b().lines, std::vector<std::string>{"qqzz"});
    EXPECT_EQ(b().cursor_col, 2);
    key(SDLK_RETURN);
    EXPECT_EQ(b().lines, (std::vector<std::string>{"qq", "zz"}));
    key(SDLK_z, true);
    EXPECT_EQ(b().lines, std::vector<std::string>{"qqzz"});
    // With the completion popup open on a typed prefix, Enter takes the entry instead.
    at({"pri"}, 0, 3);
    handle_textinput("n");
    ASSERT_TRUE(b().intellisense_open);
    key(SDLK_RETURN);
    EXPECT_EQ(b().lines, std::vector<std::string>{"PRINT"});
}

// The live check looks again only when the text's revision moved: every key that edits must
// move it, and keys that only move the cursor must not mark the program edited.
TEST_F(EditorInput, EveryEditingKeyReachesTheLiveCheck) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool edits;
    };
    static auto press = [](int k, bool ctrl = false, bool shift = false) { handle_key(k, ctrl, shift, false); };
    const Case cases[] = {
        {"typing", [] { handle_textinput("x"); }, true},
        {"Backspace", [] { press(SDLK_BACKSPACE); }, true},
        {"Backspace joining", [] { press(SDLK_HOME), press(SDLK_HOME), press(SDLK_BACKSPACE); }, true},
        {"Delete", [] { press(SDLK_HOME), press(SDLK_DELETE); }, true},
        {"Enter", [] { press(SDLK_RETURN); }, true},
        {"Tab over a selection", [] { press(SDLK_UP, false, true), press(SDLK_TAB); }, true},
        {"overtype", [] { press(SDLK_INSERT), press(SDLK_HOME), handle_textinput("y"); }, true},
        {"undo", [] { handle_textinput("x"), press(SDLK_z, true); }, true},
        {"cursor keys", [] { press(SDLK_LEFT), press(SDLK_HOME); }, false},
    };
    for (const Case& c : cases) {
        at({"FOR i = 1 TO 2", "NEXT"}, 1, 4);
        g_app.insert_mode = true;
        g_buffer_swapped = true;
        analyze_buffer_if_changed();
        g_app.edited_since_compile = false;
        g_app.syntax_errors = {"marker"};
        c.act();
        analyze_buffer_if_changed();
        EXPECT_EQ(g_app.edited_since_compile, c.edits) << c.what;
        EXPECT_EQ(g_app.syntax_errors != std::vector<std::string>{"marker"}, c.edits || b().cursor_line != 1) << c.what;
    }
}

// The completion list belongs to the identifier it was opened for: every key that takes the
// cursor away from it, every search and every dialog close it, so that Enter then breaks the line
// where the cursor is instead of putting an entry there.
TEST_F(EditorInput, CompletionListClosesWhenTheCursorLeavesItsWord) {
    struct Case {
        const char* what;
        SDL_Keycode key;
        Uint16 mod;
        bool stays;
    };
    const Case cases[] = {{"Left inside the word", SDLK_LEFT, 0, true},
                          {"Home", SDLK_HOME, 0, false},
                          {"End", SDLK_END, 0, false},
                          {"Page Up", SDLK_PAGEUP, 0, false},
                          {"Page Down", SDLK_PAGEDOWN, 0, false},
                          {"Ctrl+Home", SDLK_HOME, KMOD_LCTRL, false},
                          {"Ctrl+End", SDLK_END, KMOD_LCTRL, false},
                          {"Find Next", SDLK_F3, 0, false},
                          {"Go To Line", SDLK_g, KMOD_LCTRL, false},
                          {"Find", SDLK_f, KMOD_LCTRL, false},
                          {"Next SUB", SDLK_F2, KMOD_LSHIFT, false},
                          {"Immediate window", SDLK_F6, 0, false}};
    for (const Case& c : cases) {
        g_app.cur = Buffer();
        b().lines.assign(60, "x = 1");
        b().lines[30] = "    = 2";
        b().lines[40] = "SUB s";
        b().cursor_line = 30;
        b().cursor_col = 4;
        g_app.find_text = "x";
        handle_textinput("pr");
        ASSERT_TRUE(b().intellisense_open) << c.what;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        e.key.keysym.mod = c.mod;
        bool drop_text = false;
        dispatch_event(e, drop_text);
        EXPECT_EQ(b().intellisense_open, c.stays) << c.what;
        if (any_dialog_open()) key(SDLK_ESCAPE);
        if (g_app.imm_focus) key(SDLK_F6);
        if (c.stays) continue;
        int line = b().cursor_line;
        key(SDLK_RETURN);
        EXPECT_EQ(b().lines.size(), 61u) << c.what;
        EXPECT_EQ(b().cursor_line, line + 1) << c.what;
    }
}

TEST_F(EditorInput, DialogKeys) {
    at({"banana", "x"}, 0, 0);
    execute_command(35);
    g_app.dlg_text = "a";
    key(SDLK_TAB);
    handle_textinput("aa");
    key(SDLK_RETURN);
    EXPECT_EQ(b().lines[0], "baanaanaa");
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"3 occurrence(s) changed."});
    key(SDLK_F5);  // the message box takes every key
    EXPECT_FALSE(g_app.job_running);
    key(SDLK_SPACE);
    EXPECT_FALSE(g_app.msg_open);
    for (const char* text : {"0", "9", "x", " +2"}) {
        b().cursor_line = 0;
        execute_command(37);
        handle_textinput(text);
        key(SDLK_RETURN);
        EXPECT_EQ(b().cursor_line, std::string(text) == " +2" ? 1 : 0) << text;
    }
    execute_command(42);
    handle_textinput("Foo");
    key(SDLK_TAB);
    handle_textinput("x AS INTEGER");
    key(SDLK_TAB);
    key(SDLK_SPACE);
    key(SDLK_BACKSPACE);  // the check box has the focus: no field loses a character
    key(SDLK_RETURN);
    EXPECT_EQ(b().lines,
              (std::vector<std::string>{"baanaanaa", "x", "", "SUB Foo (x AS INTEGER) STATIC", "    ", "END SUB", ""}));
    EXPECT_EQ(b().cursor_line, 4);
}

// A dialog opens with its suggestion as plain text: typing goes to its end, the keys that move a
// cursor elsewhere move none here, and Backspace takes the last character.
TEST_F(EditorInput, DialogSuggestionsAreTypedAfter) {
    struct Case {
        int command;
        const char* want;
    };
    const Case cases[] = {{34, "bananax"}, {35, "peax"}, {47, "-vx"}};
    for (const Case& c : cases) {
        at({"banana"}, 0, 2);
        g_app.find_text = "pea";
        g_app.command_params = "-v";
        execute_command(c.command);
        handle_textinput("x");
        for (int k : {SDLK_HOME, SDLK_LEFT, SDLK_DELETE}) key(k);
        handle_textinput("y");
        key(SDLK_BACKSPACE);
        EXPECT_EQ(g_app.dlg_text, c.want) << c.command;
        key(SDLK_ESCAPE);
    }
}

TEST_F(EditorInput, ImmediateLineEditing) {
    key(SDLK_F6);
    ASSERT_TRUE(g_app.imm_focus);
    handle_textinput("PRINT 1");
    key(SDLK_HOME);
    key(SDLK_DELETE);
    EXPECT_EQ(g_app.imm_text, "RINT 1");
    key(SDLK_y, true);
    EXPECT_EQ(g_app.imm_text, "");
    key(SDLK_s, true);  // other Ctrl shortcuts do nothing here
    EXPECT_TRUE(g_app.imm_focus);
    key(SDLK_ESCAPE);
    EXPECT_FALSE(g_app.imm_focus);
}

TEST_F(EditorInput, MouseInTextColumnsAndScrollbars) {
    std::vector<const char*> many(40, "line");
    g_app.cur = Buffer();
    b().lines.assign(many.begin(), many.end());
    g_row_line.clear();
    for (int i = 0; i < ed_vis_rows(); ++i) g_row_line.push_back(i);
    int cw = cell_w(), ch = cell_h();
    // A click in the line-number column toggles that line's bookmark.
    handle_editor_click(cw, 2 * ch + 3 * ch + 1, false);
    EXPECT_EQ(b().bookmarks.count(3), 1u);
    // Click, drag and release: the selection runs from the click to the pointer.
    handle_editor_click(text_x0() + 2 * cw, 2 * ch, false);
    handle_editor_drag(text_x0() + 2 * cw, 2 * ch);
    EXPECT_FALSE(b().has_selection());
    handle_editor_drag(text_x0() + 40 * cw, 2 * ch + 2 * ch);
    EXPECT_EQ(b().sel_anchor_col, 2);
    EXPECT_EQ(b().sel_end_line, 2);
    EXPECT_EQ(b().cursor_col, 40);
    // Scrollbar arrows: up from 1 gives 0; down never passes the last page.
    b().scroll_top = 1;
    EXPECT_TRUE(handle_scrollbar_click(g_app.win_w - 1, 2 * ch));
    EXPECT_EQ(b().scroll_top, 0);
    for (int i = 0; i < 40; ++i) handle_scrollbar_click(g_app.win_w - 1, panel_top() - 1);
    EXPECT_EQ(b().scroll_top, 40 - ed_vis_rows());
    EXPECT_FALSE(handle_scrollbar_click(100, 100));
}

TEST_F(EditorInput, FoldColumnCollapsesAndMovesTheCursorOut) {
    at({"FOR i = 1 TO 3", "  a", "  b", "NEXT"}, 2, 1);
    b().folds.push_back({0, 3, "FOR", false, "FOR i = 1 TO 3"});
    g_row_line = {0, 1, 2, 3};
    int fold_x = 6 * cell_w() + 1;
    handle_editor_click(fold_x, 2 * cell_h(), false);
    EXPECT_TRUE(b().folds[0].collapsed);
    EXPECT_EQ(b().cursor_line, 0);
    EXPECT_EQ(b().cursor_col, 0);
    handle_editor_click(fold_x, 2 * cell_h(), false);
    EXPECT_FALSE(b().folds[0].collapsed);
    handle_editor_click(fold_x, 3 * cell_h(), false);  // no region starts there: a bookmark
    EXPECT_EQ(b().bookmarks.count(1), 1u);
}

// A double click on a fold mark folds and unfolds and selects nothing, wherever the caret is.
TEST_F(EditorInput, DoubleClickOnAFoldMarkSelectsNothing) {
    at({"FOR i = 1 TO 3", "  a", "  bword", "NEXT"}, 2, 4);
    b().folds.push_back({0, 3, "FOR", false, "FOR i = 1 TO 3"});
    g_row_line = {0, 1, 2, 3};
    g_app.splash_on = false;
    for (int clicks : {1, 2}) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.clicks = static_cast<Uint8>(clicks);
        e.button.x = 6 * cell_w() + 1;
        e.button.y = 2 * cell_h() + 1;
        bool drop_text = false;
        dispatch_event(e, drop_text);
    }
    EXPECT_FALSE(b().folds[0].collapsed);
    EXPECT_FALSE(b().has_selection());
}

// The desktop programs start from an argument vector found on the PATH, or are said missing.
TEST_F(EditorInput, OutsideProgramsStartOrAreSaidMissing) {
    std::filesystem::path bin = dir / "bin";
    std::filesystem::create_directories(bin);
    std::string old_path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", bin.string().c_str(), 1);
    execute_command(64);
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"A calculator is not available on this system."});
    g_app.msg_open = false;
    // The first name the terminal is looked for by, in the first folder of the PATH.
    std::filesystem::create_symlink(IDE_TEST_FAKE_WINE, bin / "x-terminal-emulator");
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    std::string log = file("tool.log");
    setenv("TSL6_FAKE_WINE_LOG", log.c_str(), 1);
    g_app.cur.path = (dir / "prog.bas").string();
    execute_command(65);
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_FALSE(g_app.msg_open);
    for (int i = 0; i < 6000 && !std::filesystem::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(slurp(log), "cwd: " + dir.string() + "\n");  // in the module's folder, no arguments
}

// A recent file opens as chosen, though saving the changes first moves the saved file to the
// front of the list.
TEST_F(EditorInput, RecentFileOpensAsChosenAfterSavingFirst) {
    for (const char* name : {"a.bas", "b.bas", "c.bas", "cur.bas"}) spit(file(name), "PRINT 1\r\n");
    ASSERT_TRUE(load_file(file("cur.bas"), false));
    g_app.recent = {file("a.bas"), file("b.bas"), file("c.bas"), file("cur.bas")};
    g_app.cur.dirty = true;
    answers = {BoxAnswer::yes};
    execute_command(13 + 2);
    EXPECT_EQ(g_app.cur.path, file("c.bas"));
    EXPECT_EQ(g_app.recent[0], file("c.bas"));
}

}  // namespace
