// Every function key, command key and menu accelerator reaches its command: the keys of the
// shortcut table, and every shortcut that a menu entry shows, read from the menus themselves.
#include <SDL.h>

#include <sstream>

#include "core/input.h"
#include "ide_test.h"
#include "menus/menus.h"

namespace {

struct KeyPress {
    int key = 0;
    bool ctrl = false, shift = false, alt = false;
};

std::vector<int> g_seen;

class KeyTableTest : public IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        init_menus();
        g_app.cur = make_buffer({"PRINT 1", "x = 2"});
        g_seen.clear();
        g_command_seen = [](int id) { g_seen.push_back(id); };
    }
    void TearDown() override {
        g_command_seen = nullptr;
        IdeTest::TearDown();
    }
    // The first command a key press ran, 0 when none.
    int command_of(const KeyPress& k) {
        g_seen.clear();
        g_app.msg_open = false;
        handle_key(k.key, k.ctrl, k.shift, k.alt);
        return g_seen.empty() ? 0 : g_seen.front();
    }
};

// A shortcut as the menus show it: "Ctrl+Shift+Z", "Shift+F5", "Alt+Backspace", "F11", "Del".
KeyPress parse_shortcut(const std::string& text) {
    KeyPress k;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        if (part == "Ctrl") k.ctrl = true;
        else if (part == "Shift") k.shift = true;
        else if (part == "Alt") k.alt = true;
        else if (part == "Del") k.key = SDLK_DELETE;
        else if (part == "Ins") k.key = SDLK_INSERT;
        else if (part == "Esc") k.key = SDLK_ESCAPE;
        else if (part.size() == 1) k.key = part[0] - 'A' + 'a';
        else k.key = SDL_GetKeyFromName(part.c_str());
    }
    return k;
}

TEST_F(KeyTableTest, FunctionAndCommandKeysReachTheirCommands) {
    struct Case {
        const char* keys;
        int id;
    };
    const Case cases[] = {{"F1", 67},
                          {"Shift+F1", 68},
                          {"F2", 30},
                          {"Shift+F2", 31},
                          {"Ctrl+F2", 32},
                          {"F3", 36},
                          {"F4", 30},
                          {"Shift+F4", 30},
                          {"Ctrl+F4", 30},
                          {"F5", 44},
                          {"Shift+F5", 44},
                          {"F11", 45},
                          {"Alt+Backspace", 21},
                          {"Ctrl+Alt+Backspace", 21},
                          {"Alt+Shift+Backspace", 21},
                          {"Shift+Del", 23},
                          {"Shift+Ins", 25},
                          {"Ctrl+Ins", 24},
                          {"Ctrl+A", 27},
                          {"Ctrl+B", 28},
                          {"Ctrl+C", 24},
                          {"Ctrl+F", 34},
                          {"Ctrl+G", 37},
                          {"Ctrl+H", 35},
                          {"Ctrl+J", 40},
                          {"Ctrl+L", 46},
                          {"Ctrl+M", 41},
                          {"Ctrl+N", 1},
                          {"Ctrl+O", 2},
                          {"Ctrl+S", 3},
                          {"Ctrl+T", 61},
                          {"Ctrl+V", 25},
                          {"Ctrl+X", 23},
                          {"Ctrl+Y", 29},
                          {"Ctrl+Z", 21},
                          {"Ctrl+Shift+Z", 22},
                          {"Ctrl+Q", 0},
                          {"Alt+F4", 0},
                          {"F7", 0},
                          {"F12", 0},
                          {"Shift+F10", 0}};
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(command_of(parse_shortcut(c.keys)), c.id) << c.keys;
    }
}

TEST_F(KeyTableTest, EveryMenuShortcutReachesItsEntry) {
    int checked = 0;
    for (const Menu& m : g_menus)
        for (const MenuItem& e : m.items) {
            if (e.separator || e.shortcut.empty() || e.shortcut == kCheckMark) continue;
            SetUp();
            KeyPress k = parse_shortcut(e.shortcut);
            if (e.shortcut == "Alt+F4") {
                // The window system closes the window; the key itself does nothing in the IDE.
                EXPECT_EQ(command_of(k), 0);
            } else if (e.id == 26) {
                // Del clears the selection directly, as the Clear entry does.
                g_app.cur.sel_anchor_line = g_app.cur.sel_end_line = 0;
                g_app.cur.sel_anchor_col = 0;
                g_app.cur.sel_end_col = 6;
                command_of(k);
                EXPECT_EQ(g_app.cur.lines[0], "1");
            } else if (e.id == 33) {
                command_of(k);
                EXPECT_TRUE(g_app.imm_focus) << e.label;
            } else if (e.id == kCancelCompile) {
                g_app.job_running = true;  // no worker: the cancel only marks the job
                command_of(k);
                EXPECT_EQ(g_app.status_lines.back(), "Cancelling the compile...");
                g_app.job_running = false;
            } else {
                EXPECT_EQ(command_of(k), e.id) << m.title << " " << e.label << " " << e.shortcut;
            }
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

TEST_F(KeyTableTest, AltLettersAndMenuKeysOpenAndChooseEntries) {
    for (size_t i = 0; i < g_menus.size(); ++i) {
        SetUp();
        handle_key(static_cast<unsigned char>(g_menus[i].hotkey) - 'A' + 'a', false, false, true);
        EXPECT_EQ(g_app.menu_open, static_cast<int>(i)) << g_menus[i].title;
    }
    // F10 enters menu mode; Right, Enter opens Edit; End and Enter choose its last entry.
    SetUp();
    handle_key(SDLK_F10, false, false, false);
    EXPECT_TRUE(g_app.menu_active);
    handle_key(SDLK_RIGHT, false, false, false);
    handle_key(SDLK_RETURN, false, false, false);
    EXPECT_EQ(g_app.menu_open, 1);
    handle_key(SDLK_END, false, false, false);
    EXPECT_EQ(command_of({SDLK_RETURN}), 28);
    EXPECT_FALSE(g_app.menu_active);
    // In a drop-down a letter chooses the entry marked with it; Down skips separators and wraps.
    SetUp();
    handle_key('s', false, false, true);
    EXPECT_EQ(command_of({'g'}), 37);
    SetUp();
    open_menu(4);
    handle_key(SDLK_UP, false, false, false);
    EXPECT_EQ(g_menus[4].items[g_app.menu_item].id, kCancelCompile);
    handle_key(SDLK_DOWN, false, false, false);
    EXPECT_EQ(g_app.menu_item, 0);
}

}  // namespace
