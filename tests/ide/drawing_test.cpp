// The drawing primitives, the syntax classes, menu geometry, the visible-line model, the font
// and the clipboard's code page conversion.
#include <cstring>
#include <functional>

#include "editor/clipboard.h"
#include "editor/editor_view.h"
#include "editor/visible_lines.h"
#include "ide_test.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "screen_recorder.h"

namespace {

// Checks drawing, layout and text conversion by calling the IDE's own functions and comparing
// results. Drawing calls go through g_screen, which each fixture test points at a recorder of 8 by
// 16 pixel cells, so a test draws at pixel positions and reads back characters and colours by
// column and row. The rest of the state is the shared g_app and g_menus, which tests fill in
// directly before calling the function under test. The window is 640 by 400 unless a test changes
// it. Tests of plain functions and tables do without the fixture.
class DrawingTest : public IdeTest {
protected:
    ScreenRecorder rec{160, 64, 8, 16};
    void SetUp() override {
        IdeTest::SetUp();
        g_app.win_w = 640;
        g_app.win_h = 400;
        rec.clear();
        g_screen = &rec;
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies with it, so the global pointer must be
        // dropped first.
        g_screen = nullptr;
        IdeTest::TearDown();
    }
};

TEST_F(DrawingTest, StringLimitsAndTransparentBackground) {
    // The last argument limits how much is drawn: 0 leaves the cleared blanks, while -1 sets no
    // limit.
    draw_string(0, 0, "ABC", 0xFF112233, 0xFF000001, 0);
    EXPECT_EQ(rec.row_text(0).substr(0, 3), "   ");
    draw_string(0, 0, "ABC", 0xFF112233, 0xFF000001, -1);
    EXPECT_EQ(rec.row_text(0).substr(0, 3), "ABC");
    draw_char(0, 16, 'Z', 0xFFFFFFFF, 0x00FF0000);  // alpha 0: the cell keeps its black
    EXPECT_EQ(rec.at(0, 1).bg, 0xFF000000u);
    draw_char(8, 16, 'Z', 0xFFFFFFFF, 0xFF000000);
    EXPECT_EQ(rec.at(1, 1).bg, 0xFF000000u);
}

TEST_F(DrawingTest, HotkeyLabels) {
    // The ampersand takes no cell of its own, so the marked x lands in column 1 and the text fills
    // four cells.
    draw_hotkey_label(0, 0, "E&xit", 0xFFAAAAAA, kWhite, 0xFF000080);
    EXPECT_EQ(rec.row_text(0).substr(0, 5), "Exit ");
    EXPECT_EQ(rec.at(1, 0).fg, kWhite);
    EXPECT_EQ(rec.at(0, 0).fg, 0xFFAAAAAAu);
    // A doubled ampersand is drawn as one, and that one takes the hotkey colour.
    draw_hotkey_label(0, 16, "A&&B", 0xFFAAAAAA, kWhite, 0xFF000080);
    EXPECT_EQ(rec.row_text(1).substr(0, 4), "A&B ");
    EXPECT_EQ(rec.at(1, 1).fg, kWhite);
    // White would not read on a light bar: the letter takes a dark colour that does.
    draw_hotkey_label(0, 32, "E&xit", kBlack, kWhite, 0xFFE0E0E0);
    EXPECT_NE(rec.at(1, 2).fg, kWhite);
    EXPECT_NE(rec.at(1, 2).fg, kBlack);
}

TEST_F(DrawingTest, BoxOfTwoByTwoIsOnlyCorners) {
    // Width and height count cells and include the frame, so at 2 by 2 no room is left for edges.
    // The blank after each pair shows that nothing spills to the right.
    draw_box(0, 0, 2, 2, 1, 0xFF0000FF);
    EXPECT_EQ(rec.row_text(0).substr(0, 3), "\xDA\xBF ");
    EXPECT_EQ(rec.row_text(1).substr(0, 3), "\xC0\xD9 ");
}

TEST(SyntaxClasses, LinesAsTheEditorColoursThem) {
    // The keyword table must be filled before any line is classified.
    init_keywords();
    struct Case {
        const char* line;
        const char* classes;
    };
    // 0 plain, 1 keyword, 2 string, 3 comment, 4 number
    const Case cases[] = {
        {"PRINT \"a'b\" ' note", "11111022222033333333"},
        {"REMARK = 1", "0000000004"},
        {"REM: x", "111000"},
        {"REM x", "33333"},
        {"rEM x", "11100"},
        {"DATA 1, \"a:b\", 3: PRINT", "11110000222220000011111"},
        {"x = 1.5E3 + &HFF", "0000444000000000"},
        {".5 + a.b", "44000000"},
    };
    // The cases pin the less obvious rules: REM starts a comment before a space but stays a
    // keyword before a colon, numbers in a DATA list are plain, and a colon inside a string does
    // not end the list. In 1.5E3 the number colour covers 1.5, and &HFF stays plain.
    for (const Case& c : cases) {
        std::vector<unsigned char> cls = classify_line(c.line);
        std::string got;
        for (unsigned char k : cls) got += static_cast<char>('0' + k);
        // The expected digits are cut to the result's length, as an entry may hold more digits
        // than its line has characters. A result that is too short would pass here, so the length
        // is compared separately.
        EXPECT_EQ(got, std::string(c.classes).substr(0, got.size())) << c.line;
        EXPECT_EQ(got.size(), std::strlen(c.line));
    }
}

TEST_F(DrawingTest, DropDownGeometryAndHits) {
    init_menus();
    open_menu(0);
    int x, y, w, h;
    // The position comes back in pixels but the size in cells, hence the factor of 8 on w below.
    dropdown_rect(0, x, y, w, h);
    EXPECT_EQ(y, 16);
    EXPECT_EQ(h, static_cast<int>(g_menus[0].items.size()) + 2);
    // A hit test gives the entry's index, -1 inside the box where nothing can be chosen, and -2
    // outside it. Entry i sits i + 1 rows below the top frame, so row 5 is entry 4.
    EXPECT_EQ(dropdown_item_at(x + 1, y + 1), -1);               // top frame row
    EXPECT_EQ(dropdown_item_at(x, y + 16 + 1), 0);               // left frame column of an entry
    EXPECT_EQ(dropdown_item_at(x + 10, y + 5 * 16 + 1), -1);     // the captioned separator
    EXPECT_EQ(dropdown_item_at(x + w * 8 + 1, y + 16 + 1), -2);  // beside the box
    dropdown_rect(6, x, y, w, h);
    // Two columns stay free between the box and the window's right edge.
    EXPECT_EQ(x + (w + 2) * 8, 640);  // Help is pushed left
}

TEST_F(DrawingTest, RecentFilesInTheFileMenu) {
    init_menus();
    size_t plain = g_menus[0].items.size();
    for (int i = 0; i < 10; ++i) g_app.recent.push_back("/p/" + std::to_string(i) + ".BAS");
    // This path has 45 characters, one more than the label shows: it becomes three dots and the
    // last 41 characters.
    g_app.recent[0] = "/" + std::string(44, 'a');
    prepare_menu(0);
    // A reference, so it also sees the menu as rebuilt by the second prepare_menu call.
    const auto& items = g_menus[0].items;
    EXPECT_EQ(items.size(), plain + 9);
    EXPECT_EQ(items[10].label, "&1 ..." + std::string(41, 'a'));
    // Command ids for recent files start at 13, so the eighth file, at index 17, has id 13 + 7 =
    // 20.
    EXPECT_EQ(items[17].id, 20);
    g_app.recent.clear();
    // Preparing the menu again must take out the entries added before, not add to them.
    prepare_menu(0);
    EXPECT_EQ(items.size(), plain);
}

TEST_F(DrawingTest, OptionsCheckMarksFollowTheOptions) {
    init_menus();
    g_app.opt_folding = false;
    g_app.font_scale = 2;
    refresh_options_menu();
    for (const MenuItem& e : g_menus[5].items) {
        // The check mark is held in the shortcut text, so an unchecked entry has an empty one.
        if (e.id == 56 || e.id == 58) {
            EXPECT_EQ(e.shortcut, "") << e.label;
        } else if (e.id == 59 || e.id == 57) {
            EXPECT_EQ(e.shortcut, kCheckMark) << e.label;
        }
    }
}

TEST_F(DrawingTest, VisibleLinesAroundACollapsedFold) {
    std::vector<std::string> lines(30, "x");
    g_app.cur.lines = lines;
    g_app.cur.folds.push_back({10, 20, "SUB", true, ""});
    // A collapsed fold hides the lines strictly between its ends: 11 to 19 are hidden here, while
    // 10 and 20 still show.
    EXPECT_EQ(next_visible_line(11), 20);
    EXPECT_EQ(prev_visible_line(15), 10);
    EXPECT_EQ(step_visible(10, 1), 20);
    EXPECT_EQ(step_visible(29, 5), 29);
    EXPECT_EQ(step_visible(0, -3), 0);
    // A cursor on a hidden line makes scrolling open the fold around it.
    g_app.cur.cursor_line = 15;
    scroll_to_cursor();
    EXPECT_FALSE(g_app.cur.folds[0].collapsed);
}

// Nested, crossing, adjacent and stale folds (one ends past the text): every way of finding the
// visible lines agrees with asking line by line whether a collapsed fold hides the line.
TEST_F(DrawingTest, VisibleLinesAgreeWithHiddenLineByLine) {
    g_app.cur.lines.assign(40, "x");
    g_app.cur.folds = {{2, 30, "SUB", false, ""}, {3, 8, "FOR", true, ""},   {5, 12, "DO", true, ""},
                       {12, 14, "IF", true, ""},  {14, 15, "IF", true, ""},  {20, 25, "DO", false, ""},
                       {21, 23, "FOR", true, ""}, {32, 45, "SUB", true, ""}, {33, 34, "IF", true, ""}};
    int n = static_cast<int>(g_app.cur.lines.size());
    // Gives n when all lines from l to the end are hidden, as from 33 on, because the fold from 32
    // runs past the text.
    auto next = [&](int l) {
        while (l < n && line_hidden(l)) ++l;
        return l;
    };
    auto prev = [&](int l) {
        if (l < 0) return 0;
        while (l > 0 && line_hidden(l)) --l;
        return l;
    };
    // With the outer fold collapsed as well, the visible lines are 0, 1, 2, 30, 31 and 32.
    for (int outer : {0, 1}) {
        g_app.cur.folds[0].collapsed = outer == 1;
        std::vector<int> all;
        for (int l = next(0); l < n; l = next(l + 1)) all.push_back(l);
        for (int l = -2; l < n + 2; ++l) {
            EXPECT_EQ(next_visible_line(l), next(l)) << l;
            EXPECT_EQ(prev_visible_line(l), prev(l)) << l;
            for (int k : {1, 2, 5, 50}) {
                int m = l;
                // The walk stops at the last visible line, so a step of 50 ends there. From a
                // hidden line, the first visible line below counts as one step.
                for (int i = 0; i < k && next(m + 1) < n; ++i) m = next(m + 1);
                if (l >= 0 && l < n) EXPECT_EQ(step_visible(l, k), m) << l << " by " << k;
            }
        }
        for (int first : all) {
            std::vector<int> want;
            // Near the end of the text fewer than six lines remain, and the list is then shorter
            // rather than padded.
            for (int l = first; l < n && want.size() < 6; l = next(l + 1)) want.push_back(l);
            EXPECT_EQ(shown_lines(first, 6), want) << first;
        }
    }
}

// The longest line follows edits that lengthen, shorten, split, join and undo lines, the
// longest among them.
TEST_F(DrawingTest, LongestLineFollowsEdits) {
    // Assigning a new buffer through this reference replaces the contents in place, so the lambdas
    // go on seeing the current text.
    Buffer& b = g_app.cur;
    b = make_buffer({"ab", "abcdef", "abc", "abcdef", "a"});
    auto longest = [&] {
        size_t most = 0;
        for (const std::string& l : b.lines) most = std::max(most, l.size());
        return static_cast<int>(most);
    };
    auto at = [&](int line, int col) { b.cursor_line = line, b.cursor_col = col; };
    // Each edit works on the result of the one before, so their order matters. Two lines start at
    // 6 characters: shortening the first leaves the maximum at 6, and cutting the second to 4
    // drops it to 5. Joining abc and cdef then makes 7, and the three typed letters make 8.
    std::vector<std::function<void()>> edits = {
        [&] { at(0, 2), b.insert_char('x'); },
        [&] { at(1, 0), b.delete_forward(); },
        [&] { at(3, 6), b.insert_newline(false); },
        [&] { at(3, 0), b.delete_forward(), b.delete_forward(); },
        [&] { at(2, 3), b.delete_forward(); },
        [&] { at(1, 0), b.insert_char('y'), b.insert_char('y'), b.insert_char('y'); },
        [&] { b.undo(); },
        [&] { b.redo(); },
        [&] {
            // The selection spans the two longest lines, so the maximum has to be found among what
            // is left, and the undo must bring it back.
            b.sel_anchor_line = 0, b.sel_anchor_col = 0, b.sel_end_line = 3, b.sel_end_col = 1, b.delete_selection();
        },
        [&] { b.undo(); },
    };
    EXPECT_EQ(longest_line_length(), longest());
    for (size_t i = 0; i < edits.size(); ++i) {
        edits[i]();
        EXPECT_EQ(longest_line_length(), longest()) << "after edit " << i;
    }
    b = make_buffer({"short", "a much longer line"});
    EXPECT_EQ(longest_line_length(), 18);
}

TEST_F(DrawingTest, ClampScrollAfterTheWindowGrows) {
    g_app.cur.lines.assign(40, "x");
    g_app.cur.scroll_top = 30;
    clamp_scroll();
    // The furthest scroll position is the one that puts the last line on the bottom row.
    EXPECT_EQ(g_app.cur.scroll_top, 40 - ed_vis_rows());
    g_app.win_h = 800;
    // Now all 40 lines fit, and the scroll position stops at 0 instead of going negative.
    clamp_scroll();
    EXPECT_EQ(g_app.cur.scroll_top, 0);
}

TEST(Font, TellingGlyphs) {
    // A glyph is 16 bytes, one for each pixel row, and the glyphs are stored in order of character
    // code.
    auto glyph = [](int c) { return std::vector<unsigned char>(g_font8x16 + 16 * c, g_font8x16 + 16 * c + 16); };
    EXPECT_EQ(glyph(1), (std::vector<unsigned char>{0, 0, 0x7E, 0x81, 0xA5, 0x81, 0x81, 0xBD, 0x99, 0x81, 0x81, 0x7E, 0,
                                                    0, 0, 0}));
    EXPECT_EQ(glyph(0xB0), (std::vector<unsigned char>{0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11,
                                                       0x44, 0x11, 0x44, 0x11, 0x44}));
    EXPECT_EQ(glyph(0xDB), std::vector<unsigned char>(16, 0xFF));
    EXPECT_EQ(glyph('A')[3], 0x38);
    EXPECT_EQ(glyph(' '), std::vector<unsigned char>(16, 0));
    for (int c : {3, 13, 127, 178, 220, 223}) EXPECT_NE(glyph(c), std::vector<unsigned char>(16, 0)) << c;
}

TEST(Clipboard, CodePageRoundTrip) {
    std::string cp437 = "Caf\x82 \xC4\xB3 \x9C 10\xF8";
    std::string utf8 = cp437_to_utf8(cp437);
    EXPECT_EQ(utf8, "Caf\xC3\xA9 \xE2\x94\x80\xE2\x94\x82 \xC2\xA3 10\xC2\xB0");
    EXPECT_EQ(utf8_to_cp437(utf8), cp437);
    // A carriage return before a line feed is dropped. A character the code page lacks becomes a
    // single question mark however many bytes it had, and so does an invalid byte.
    EXPECT_EQ(utf8_to_cp437("a\r\nb \xE2\x82\xAC \xFF"), "a\nb ? ?");
}

}  // namespace

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <SDL.h>
#include <stb/stb_image_write.h>

#include "host/host_window.h"

namespace {

TEST_F(DrawingTest, SplashImageDecodesToArgbOrNothing) {
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::string png = file("flash.png");
    // The final 8 is the length of a row in bytes: two pixels of four.
    ASSERT_TRUE(stbi_write_png(png.c_str(), 2, 1, 4, rgba, 8));
    SDL_Surface* s = host::load_image(png);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
    const auto* px = static_cast<const uint32_t*>(s->pixels);
    EXPECT_EQ(px[0], 0xFFFF0000u);
    // The half-transparent blue keeps its full 0xFF, so colours are not multiplied by alpha.
    EXPECT_EQ(px[1], 0x800000FFu);
    // The caller owns the surface that load_image returns.
    SDL_FreeSurface(s);
    EXPECT_EQ(host::load_image(file("missing.png")), nullptr);
    // The file begins like a PNG, so the failure has to come from decoding the rest.
    spit(file("broken.png"), "\x89PNG not really");
    EXPECT_EQ(host::load_image(file("broken.png")), nullptr);
    EXPECT_EQ(host::load_image(dir.string()), nullptr);
}

}  // namespace

#include "screen/window_size.h"

namespace {

TEST_F(DrawingTest, FirstWindowSize) {
    struct Case {
        int scale, saved_w, saved_h, area_w, area_h, frame_w, frame_h, scale_out, w, h;
    };
    const Case cases[] = {
        {3, 0, 0, 1350, 690, 0, 0, 1, 1000, 688},  // neither 1920x1200 nor 1280x800 fits
        {2, 0, 0, 2560, 1440, 0, 0, 2, 2000, 1408},
        {1, 900, 500, 1024, 768, 0, 0, 1, 896, 496},  // the saved size, in whole cells
        {1, 0, 0, 1024, 720, 16, 39, 1, 1000, 672},   // a frame takes its share
        {1, 0, 0, 300, 200, 0, 0, 1, 640, 400},       // never below the minimum
    };
    for (const Case& c : cases) {
        // The scale is both input and output: the call may lower it until 640 by 400 times the
        // scale fits the area, so it is set anew for each case.
        g_app.font_scale = c.scale;
        g_app.saved_win_w = c.saved_w;
        g_app.saved_win_h = c.saved_h;
        int w, h;
        // Sizes come out in whole cells of 8 by 16 times the scale. With a frame of 39 in a height
        // of 720, 681 pixels remain, which hold 42 rows, or 672.
        fit_window_size(c.area_w, c.area_h, c.frame_w, c.frame_h, w, h);
        EXPECT_EQ(g_app.font_scale, c.scale_out) << c.area_w << "x" << c.area_h;
        EXPECT_EQ(w, c.w) << c.area_w << "x" << c.area_h;
        EXPECT_EQ(h, c.h) << c.area_w << "x" << c.area_h;
    }
}

}  // namespace
