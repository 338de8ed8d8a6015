// INPUT and LINE INPUT: prompts, reply fields, "Redo from start", the end of standard input,
// and the window's line editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt_numeric_kinds.h"
#include "test_host.h"

namespace {

// Strings the runtime hands out are listed in owned and released in TearDown, so they are freed
// even when a check fails. A test must list the final pointer, after the runtime has replaced the
// target's string.
class Input : public ::testing::Test {
protected:
    void SetUp() override { rt_test_reset(); }
    void TearDown() override {
        for (char* s : owned) rt_string_free(s);
    }
    // The bytes are copied into a member before their address is passed on, so they stay in place
    // for the whole test even when the caller gave a temporary.
    void stdin_is(const std::string& bytes) {
        input = bytes;
        rt_test_set_stdin(input.data(), input.size());
    }
    static std::string out() { return rt_test_stdout(); }
    std::string input;
    std::vector<char*> owned;
};

TEST_F(Input, NumbersAndStringsInOneReply) {
    // Quotes protect the comma in the name, blanks around an unquoted field are dropped while the
    // one inside stays, and -2.5e1 is read as -25.
    stdin_is("7, \"Smith, John\" ,  x y  , -2.5e1\r\n");
    int32_t a = 0;
    char* name = nullptr;
    char* word = nullptr;
    double d = 0;
    rt_input_prompt("Values", 1);
    rt_input_int(&a);
    rt_input_string(&name);
    rt_input_string(&word);
    rt_input_double(&d);
    rt_input_done();
    owned = {name, word};
    EXPECT_EQ(a, 7);
    EXPECT_STREQ(name, "Smith, John");
    EXPECT_STREQ(word, "x y");
    EXPECT_EQ(d, -25.0);
    EXPECT_EQ(out(), "Values? ");
}

// The second argument of rt_input_prompt chooses the question mark: 1 adds "? " even to an empty
// prompt, 0 prints the prompt alone.
TEST_F(Input, PromptsWithAndWithoutQuestionMark) {
    stdin_is("1\n2\n");
    float x = 0;
    rt_input_prompt("", 1);
    rt_input_single(&x);
    rt_input_done();
    rt_input_prompt("Width", 0);
    rt_input_single(&x);
    rt_input_done();
    EXPECT_EQ(out(), "? Width");
    EXPECT_EQ(x, 2.0f);
}

TEST_F(Input, ABadReplyAsksAgainAndStoresNothingUntilOneFits) {
    // Besides text in place of a number, the replies have too many fields, too few, a quoted
    // number, or a value out of range. In "1,32767.5" the half rounds to the even 32768, one above
    // the INTEGER limit, so it is refused after the first field was fine.
    struct Case {
        const char* bad;
    } cases[] = {{"abc"},           {"1,2,3"}, {"1"},       {"\"1\",2"},  {"1e99999,2"},
                 {"99999999999,2"}, {"1 2,3"}, {"32768,2"}, {"1,32767.5"}};
    for (const Case& c : cases) {
        // Each case starts from a clean runtime, because the whole captured output is compared at
        // its end.
        rt_test_reset();
        stdin_is(std::string(c.bad) + "\n4,5\n");
        int32_t a = -1, b = -1;
        rt_input_prompt("Two", 1);
        rt_input_int(&a);
        rt_input_int(&b);
        rt_input_done();
        EXPECT_EQ(a, 4) << c.bad;
        EXPECT_EQ(b, 5) << c.bad;
        EXPECT_EQ(out(), "Two? \r\nRedo from start\r\nTwo? ") << c.bad;
    }
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. CURRENCY counts
// ten-thousandths: 1.23456 is 12345.6 of them and rounds to 12346.
TEST_F(Input, NumbersRoundToTheTargetAndBlankIsZero) {
    stdin_is(",2.5,&HFF,3.5,1.23456\n");
    // a starts at -1 so that the blank field must really store its zero.
    int32_t a = -1, b = -1, h = 0;
    int64_t l = 0, cur = 0;
    rt_input_prompt("", 1);
    rt_input_int(&a);
    rt_input_int(&b);
    rt_input_int(&h);
    rt_input_long(&l);
    rt_input_currency(&cur);
    rt_input_done();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(h, 255);
    EXPECT_EQ(l, 4);
    EXPECT_EQ(cur, 12346);
}

// INTEGER and LONG take their classic ranges; the extension kinds of the same registers take
// any value those hold.
TEST_F(Input, EachIntegerKindTakesItsOwnRange) {
    // The refused rows each exceed one limit by one: -32769 for INTEGER, 2147483648 for LONG and
    // 9223372036854775808 for 64 bits. Since the whole reply is then asked again, all the targets
    // take their values from the second line, 1,2,3,4.
    struct Case {
        const char* reply;
        bool fits;
    } cases[] = {{"-32768,-2147483648,70000,5000000000", true},
                 {"-32769,0,0,0", false},
                 {"0,2147483648,0,0", false},
                 {"0,0,0,9223372036854775808", false}};
    for (const Case& c : cases) {
        rt_test_reset();
        stdin_is(std::string(c.reply) + "\n1,2,3,4\n");
        int32_t integer = 0;
        int64_t lng = 0, ext = 0, ext64 = 0;
        rt_input_prompt("", 1);
        rt_input_int(&integer);
        rt_input_long(&lng);
        rt_input_kind(&ext, RT_KIND_UINTEGER);  // wraps, as its assignments do
        rt_input_kind(&ext64, RT_KIND_INTEGER64);
        rt_input_done();
        EXPECT_EQ(out(), c.fits ? "? " : "? \r\nRedo from start\r\n? ") << c.reply;
        EXPECT_EQ(integer, c.fits ? -32768 : 1) << c.reply;
        // 70000 is accepted and wraps to 16 bits: 70000 - 65536 = 4464.
        EXPECT_EQ(ext, c.fits ? 4464 : 3) << c.reply;
        EXPECT_EQ(ext64, c.fits ? INT64_C(5000000000) : 4) << c.reply;
    }
}

// The lambda captures nothing and keeps its target local, as the exit-catching helper is given a
// plain callable with no arguments. The caller must leave standard input empty.
static int ended_by_input_past_end() {
    return rt_test_catch_exit([] {
        int32_t a;
        rt_input_prompt("", 1);
        rt_input_int(&a);
        rt_input_done();
    });
}

TEST_F(Input, PastTheEndOfStandardInputIsError62) {
    rt_update_line(0);
    rt_src_line(3);
    EXPECT_EQ(ended_by_input_past_end(), 62);
    EXPECT_STREQ(rt_test_stderr(), "Input past end of file in line 3\r\n");
}

TEST_F(Input, LineInputTakesTheWholeLineAndTheLastLineMayLackItsEnd) {
    stdin_is("  a, \"b\"  \r\nlast");
    char* first = rt_line_input_console();
    char* second = rt_line_input_console();
    owned = {first, second};
    EXPECT_STREQ(first, "  a, \"b\"  ");
    EXPECT_STREQ(second, "last");
    // An unfinished last line counts as a line; only the call after it, with no bytes left, raises
    // error 62.
    EXPECT_EQ(rt_test_catch_exit([] { rt_string_free(rt_line_input_console()); }), 62);
}

TEST_F(Input, AStringTargetGetsItsNewStringBeforeTheOldIsReleased) {
    stdin_is("new\n");
    char* s = rt_strdup_pub("old");
    rt_input_prompt("", 1);
    rt_input_string(&s);
    rt_input_done();
    owned = {s};
    EXPECT_STREQ(s, "new");
}

// At the end of input the two differ: rt_inkey returns null, while rt_input_chars cannot deliver
// its byte and raises error 62.
TEST_F(Input, InkeyTakesAByteWhenOneIsThere) {
    stdin_is("xy");
    EXPECT_STREQ(rt_inkey(), "x");
    EXPECT_STREQ(rt_input_chars(1), "y");
    EXPECT_EQ(rt_inkey(), nullptr);
    EXPECT_EQ(rt_test_catch_exit([] { rt_input_chars(1); }), 62);
}

TEST_F(Input, InTheWindowInkeyGivesKeysAndExtendedKeysAsChr0AndTheirScanCode) {
    rt_test_set_window_mode(1);
    // Scan codes 72 and 80 are also the character codes of H and P, hence the "\0H" and "\0P"
    // expected below.
    const int keys[] = {'a', RT_KEY_EXTENDED + 72, RT_KEY_EXTENDED + 80, 'b', 'c'};
    rt_test_type_keys(keys, 5);
    EXPECT_STREQ(rt_inkey(), "a");
    char* up = rt_inkey();
    EXPECT_EQ(rt_len(up), 2);
    // The text begins with a zero byte, so it is compared by length; a C string comparison would
    // stop at once.
    EXPECT_EQ(std::string(up, 2), std::string("\0H", 2));
    // Three bytes are not three keys here: the extended key supplies two of them and b the third.
    char* chars = rt_input_chars(3);
    EXPECT_EQ(std::string(chars, 3), std::string("\0Pb", 3));
    EXPECT_STREQ(rt_inkey(), "c");
    EXPECT_EQ(rt_inkey(), nullptr);
}

enum {
    LEFT = RT_KEY_EXTENDED + 75,
    RIGHT = RT_KEY_EXTENDED + 77,
    HOME = RT_KEY_EXTENDED + 71,
    END = RT_KEY_EXTENDED + 79,
    DEL = RT_KEY_EXTENDED + 83
};

// Row and column count from 0 here, whereas rt_locate counts from 1. The text must be copied by
// length because the screen's cells are one continuous array without terminators.
static std::string row_text(int row, int from, int count) {
    rt_screen* s = rt_screen_state();
    return std::string(reinterpret_cast<char*>(s->chars) + row * s->cols + from, count);
}

TEST_F(Input, TheWindowEditsTheReplyAndEchoesItOnTheScreen) {
    rt_test_set_window_mode(1);
    // The reply grows as ac, abc after LEFT and b, abcd after END and d, then abc after the
    // backspace (8). HOME and DEL leave bc, X makes Xbc, two RIGHTs reach the end and y gives
    // Xbcy.
    const int keys[] = {'a', 'c', LEFT, 'b', END, 'd', 8, HOME, DEL, 'X', RIGHT, RIGHT, 'y', 13};
    rt_test_type_keys(keys, sizeof keys / sizeof keys[0]);
    char* s = nullptr;
    rt_input_prompt("Go", 1);
    rt_input_string(&s);
    rt_input_done();
    owned = {s};
    EXPECT_STREQ(s, "Xbcy");
    EXPECT_EQ(row_text(0, 0, 9), "Go? Xbcy ");
    EXPECT_EQ(rt_screen_state()->row, 1);
    EXPECT_EQ(rt_screen_state()->col, 0);
}

TEST_F(Input, InKeyboardInputSameLineKeepsTheCursorAfterTheReply) {
    rt_test_set_window_mode(1);
    const int keys[] = {'4', '2', 13};
    rt_test_type_keys(keys, 3);
    int32_t n = 0;
    rt_input_same_line();
    rt_input_prompt("", 1);
    rt_input_int(&n);
    rt_input_done();
    EXPECT_EQ(n, 42);
    EXPECT_EQ(rt_screen_state()->row, 0);
    // The cursor stays on row 0, after two columns of "? " and two digits.
    EXPECT_EQ(rt_screen_state()->col, 4);
}

TEST_F(Input, AReplyAtTheBottomScrollsTheScreenAndTheEditorFollows) {
    rt_test_set_window_mode(1);
    // Column 75 leaves six cells on the bottom row, so 012345 fits and 6789 wraps, which scrolls
    // the screen. HOME must then go to the row where the reply now starts, one higher than before,
    // for # to land in front.
    rt_locate(25, 75);
    std::vector<int> keys;
    for (char c : std::string("0123456789")) keys.push_back(c);
    keys.push_back(HOME);
    keys.push_back('#');
    keys.push_back(13);
    rt_test_type_keys(keys.data(), static_cast<int>(keys.size()));
    char* line = rt_line_input_console();
    owned = {line};
    EXPECT_STREQ(line, "#0123456789");
    // the reply scrolled the screen once, and its line end once more
    EXPECT_EQ(row_text(22, 74, 6), "#01234");
    // Inserting # pushed the 5 over the row's edge, so the second row holds 56789.
    EXPECT_EQ(row_text(23, 0, 6), "56789 ");
}

}  // namespace

namespace {

// What a STRING * 5 target compiles to: the reply goes to a temporary that starts as the
// buffer's own text, and is then copied into the buffer, which is never released.
TEST_F(Input, AFixedLengthTargetKeepsItsBuffer) {
    stdin_is("much longer than five\n");
    // Five characters and the terminating zero that the string comparison at the end relies on.
    char buffer[6];
    rt_str_fixed_assign(buffer, 5, "abc");
    char* temp = rt_fixed_to_str(buffer, 5);
    rt_input_prompt("", 1);
    rt_input_string(&temp);
    rt_input_done();
    // The copy cuts the reply to five characters, "much ". Only the temporary is freed afterwards,
    // since the buffer is on the stack.
    rt_str_fixed_assign(buffer, 5, temp);
    rt_string_free(temp);
    EXPECT_STREQ(buffer, "much ");
}

}  // namespace
