// The text screen: printing, wrapping and scrolling, LOCATE, COLOR, CLS, VIEW PRINT, WIDTH, and
// the screen dumps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "test_host.h"

namespace {

// Each case prints in window mode and then reads the screen's character and attribute cells
// directly. Rows and columns count from 0 in row and attr_at but from 1 in LOCATE and VIEW PRINT,
// so text placed with rt_locate(3, 10) is found at row(2), index 9.
class Screen : public ::testing::Test {
protected:
    void SetUp() override {
        rt_test_reset();
        rt_test_set_window_mode(1);
    }
    static void print(const std::string& s) { rt_print(0, s.c_str(), 0); }
    // The cells are one flat array without terminators, so the length is given. The width is read
    // on each call, which keeps this right after a WIDTH.
    static std::string row(int r) {
        rt_screen* s = rt_screen_state();
        return std::string(reinterpret_cast<char*>(s->chars) + r * s->cols, s->cols);
    }
    static int attr_at(int r, int c) { return rt_screen_state()->attrs[r * rt_screen_state()->cols + c]; }
    static int errors_raised(void (*fn)()) { return rt_test_catch_exit(fn); }
};

// An attribute holds the foreground in its low four bits, the background above them and blinking
// in the top bit. Foreground 20 is 16 + 4, blinking colour 4, and background 1 stays: 0x94.
TEST_F(Screen, LocateAndColorPlaceTextInItsColours) {
    rt_locate(3, 10);
    rt_color(14, 1);
    print("hi");
    rt_color_fg_only(20);
    print("!");
    EXPECT_EQ(row(2).substr(9, 3), "hi!");
    EXPECT_EQ(attr_at(2, 9), 0x1E);
    EXPECT_EQ(attr_at(2, 11), 0x80 | 0x10 | 4);
    // The stored column counts from 0: three characters from column 10 leave the cursor at column
    // 13, kept as 12.
    EXPECT_EQ(rt_console()->column, 12);
}

// The viewport has three rows, so the line end after "c" pushes "a" out and moves "b" up to the
// viewport's first row.
TEST_F(Screen, ALineEndAtTheBottomScrollsTheViewportOnly) {
    rt_view_print(2, 4);
    print("a");
    rt_println();
    print("b");
    rt_println();
    print("c");
    rt_println();
    print("d");
    EXPECT_EQ(row(1)[0], 'b');
    EXPECT_EQ(row(2)[0], 'c');
    EXPECT_EQ(row(3)[0], 'd');
    // LOCATE can leave the viewport; the CLS after it clears the viewport only and brings the
    // cursor back to its first row.
    rt_locate(1, 1);
    print("top");
    rt_cls();
    EXPECT_EQ(row(0).substr(0, 3), "top");
    EXPECT_EQ(row(1)[0], ' ');
    EXPECT_EQ(rt_screen_state()->row, 1);
}

TEST_F(Screen, ClsModesChooseTheRowsTheyClear) {
    // The text screen has no graphics viewport: CLS 1 clears what CLS 0 clears.
    struct Case {
        // -1 is this table's own mark for a CLS with a colour and no mode, which acts like mode 2.
        int mode;
        bool keeps_row_outside_view;
    } cases[] = {{0, false}, {1, false}, {2, true}, {-1, true}};
    for (const Case& c : cases) {
        rt_test_reset();
        rt_test_set_window_mode(1);
        print("top");
        rt_view_print(2, 4);
        print("in view");
        if (c.mode < 0) rt_cls_color(2);  // CLS , 2: no mode
        else rt_cls_mode(c.mode, 2);
        EXPECT_EQ(row(0).substr(0, 3), c.keeps_row_outside_view ? "top" : "   ") << c.mode;
        EXPECT_EQ(row(1).substr(0, 7), "       ") << c.mode;
        EXPECT_EQ(attr_at(1, 0) >> 4, 2) << c.mode;
        // Even when the whole screen is cleared the cursor goes to the viewport's top row, not the
        // screen's.
        EXPECT_EQ(rt_screen_state()->row, 1) << c.mode;
    }
}

// The 80th character leaves the wrap pending and the line end uses it up; an immediate wrap would
// put "y" on row(2).
TEST_F(Screen, EightyCharactersEndTheLineOnce) {
    print(std::string(80, 'x'));
    rt_println();
    print("y");
    EXPECT_EQ(row(1)[0], 'y');
}

TEST_F(Screen, WidthChangesTheScreenAndClearsIt) {
    print("gone");
    rt_width_console(40, 50);
    EXPECT_EQ(rt_screen_state()->cols, 40);
    EXPECT_EQ(rt_screen_state()->rows, 50);
    EXPECT_EQ(row(0), std::string(40, ' '));
    // One character more than the new width, to show that wrapping follows it.
    print(std::string(41, 'z'));
    EXPECT_EQ(row(1)[0], 'z');
}

// Several operands lie one past a limit: row 26 and column 81 on a 25 by 80 screen, foreground 32,
// background 16. VIEW PRINT 5 TO 3 has its rows in the wrong order.
TEST_F(Screen, OperandsOutOfRangeAreIllegalFunctionCalls) {
    void (*calls[])() = {[] { rt_locate(26, 1); },
                         [] { rt_locate(1, 81); },
                         [] { rt_color(32, 0); },
                         [] { rt_color_bg_only(16); },
                         [] { rt_width_console(60, 0); },
                         [] { rt_view_print(5, 3); },
                         [] { rt_locate_cursor3(2, -1, -1); },
                         [] { rt_cls_color(-1); },
                         [] { rt_color_fg_only(-1); },
                         [] { rt_cls_mode(3, -1); },
                         [] { rt_cls_mode(-1, -1); },
                         [] { rt_cls_mode(2, 16); }};
    for (auto call : calls) EXPECT_EQ(errors_raised(call), 5);
}

// The prompt goes on the screen's last row whatever the viewport or height. If that row holds
// text, the screen scrolls first, so "tail" ends up just above the prompt. An empty row_above
// compares no characters and so checks nothing.
TEST_F(Screen, TheEndPromptTakesTheLastRowWithoutCoveringText) {
    const std::string prompt = "Press any key to continue";
    struct Case {
        const char* name;
        void (*setup)();
        int prompt_row;
        const char* row_above;  // the start of the row above the prompt afterwards
    } cases[] = {
        {"output at the top", [] { rt_print(0, "done", 0); }, 24, ""},
        {"cursor on the last row",
         [] {
             rt_locate(25, 1);
             rt_print(0, "tail", 0);
         },
         24, "tail"},
        {"inside a small VIEW PRINT",
         [] {
             rt_view_print(2, 5);
             rt_print(0, "view", 0);
         },
         24, ""},
        {"a 50-row screen", [] { rt_width_console(80, 50); }, 49, ""},
    };
    for (const Case& c : cases) {
        // The setups change the viewport and the screen size, so each one needs a fresh screen.
        rt_test_reset();
        rt_test_set_window_mode(1);
        c.setup();
        rt_screen_end_prompt();
        EXPECT_EQ(row(c.prompt_row).substr(0, prompt.size() + 1), prompt + " ") << c.name;
        EXPECT_EQ(row(c.prompt_row - 1).substr(0, strlen(c.row_above)), c.row_above) << c.name;
        EXPECT_EQ(rt_console()->column, static_cast<int>(prompt.size())) << c.name;
    }
    // Text left on the last row is scrolled up with the rest, not overwritten.
    rt_test_reset();
    rt_test_set_window_mode(1);
    rt_locate(25, 70);
    print("corner");
    // The cursor is moved away from the last row, so the scroll has to come from the text found
    // there and not from the cursor's position.
    rt_locate(3, 1);
    rt_screen_end_prompt();
    EXPECT_EQ(row(23).substr(69, 6), "corner");
}

// With window mode off, the column counts only what was printed: "ab" and "c" make 3, and LOCATE
// and CLS neither change it nor write anything to the output. The screen cells do follow them, so
// "c" lands in the top left corner.
TEST_F(Screen, RedirectedOutputKeepsItsColumnWhileTheScreenMoves) {
    rt_test_set_window_mode(0);
    print("ab");
    rt_locate(10, 40);
    rt_cls();
    print("c");
    EXPECT_EQ(rt_console()->column, 3);
    EXPECT_STREQ(rt_test_stdout(), "abc");
    EXPECT_EQ(row(0)[0], 'c');
}

static std::string read_file(const char* path) {
    // Binary mode keeps line ends and bitmap bytes as they are in the file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dump has three blocks with an empty line between them: characters as UTF-8, foregrounds,
// backgrounds. Each colour is one digit that goes on into letters, a for 10, so the blinking
// foreground 28 is "s". Untouched cells are 7 on 0.
TEST_F(Screen, TheTextDumpShowsCharactersAndColours) {
    rt_width_console(40, 25);
    rt_color(28, 2);
    print("\xC9\xCD");
    const char* path = "screen_test_dump.txt";
    ASSERT_TRUE(rt_screen_dump_text(path));
    std::string dump = read_file(path);
    // Removed before the comparison, so a mismatch leaves no file behind.
    std::remove(path);
    std::string blank_row(40, ' ');
    std::string expected = "\xE2\x95\x94\xE2\x95\x90" + std::string(38, ' ') + "\n";
    for (int r = 1; r < 25; ++r) expected += blank_row + "\n";
    expected += "\nss" + std::string(38, '7') + "\n";
    for (int r = 1; r < 25; ++r) expected += std::string(40, '7') + "\n";
    expected += "\n22" + std::string(38, '0') + "\n";
    for (int r = 1; r < 25; ++r) expected += std::string(40, '0') + "\n";
    EXPECT_EQ(dump, expected);
}

TEST_F(Screen, TheImageDumpIsABitmapOfEightBySixteenCells) {
    rt_color(15, 4);
    print("A");
    const char* path = "screen_test_dump.bmp";
    ASSERT_TRUE(rt_screen_dump_bmp(path));
    std::string bmp = read_file(path);
    std::remove(path);
    // 54 bytes of headers, then 80 * 8 by 25 * 16 pixels of three bytes. A row is 1920 bytes, a
    // multiple of four, so it needs no padding. The bytes read below depend on this size, hence
    // the ASSERT.
    ASSERT_EQ(bmp.size(), 54u + 640u * 400u * 3u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // BMP rows go bottom up: the image's top-left pixel, in B G R, is cell (0, 0)'s red background
    size_t top_left = 54 + 399u * 640u * 3u;
    EXPECT_EQ(static_cast<unsigned char>(bmp[top_left + 2]), 0xAA);
    EXPECT_EQ(static_cast<unsigned char>(bmp[top_left]), 0x00);
}

}  // namespace
