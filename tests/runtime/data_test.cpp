// The DATA table: items read in order as text or numbers, RESTORE, Out of DATA, and text that
// is no number.
#include <gtest/gtest.h>

#include <string>

#include "rt_numeric_kinds.h"
#include "test_host.h"

namespace {

class Data : public ::testing::Test {
protected:
    void SetUp() override {
        rt_test_reset();
        // Both line numbers are zero so that a message carries no "in line" part; the syntax error
        // test compares the whole text.
        rt_update_line(0);
        rt_src_line(0);
        // Positions count from 0, so rt_data_seek(5) lands on 12abc and rt_data_seek(6) on 1D400.
        for (const char* item : {"12", " -3.5E2 ", "&H10", "", "Smith, John", "12abc", "1D400"}) rt_data_push(item);
        rt_restore();
    }
    void TearDown() override { rt_data_seek(rt_data_count()); }
    static std::string read_text() {
        char* s = rt_read_str();
        std::string text = rt_str_text(s);
        rt_string_free(s);
        return text;
    }
};

TEST_F(Data, ItemsReadAsNumbersAndAsText) {
    EXPECT_EQ(rt_read_int(), 12);
    EXPECT_EQ(rt_read_double(), -350.0);
    EXPECT_EQ(rt_read_int(), 16);
    // The empty item reads as zero rather than as an error.
    EXPECT_EQ(rt_read_double(), 0.0);
    EXPECT_EQ(read_text(), "Smith, John");
    rt_restore_to(1);
    // Read as text, the item keeps the outer blanks that the number read skipped.
    EXPECT_EQ(read_text(), " -3.5E2 ");
    EXPECT_EQ(rt_data_pos(), 2);
}

TEST_F(Data, TextThatIsNoNumberIsASyntaxError) {
    rt_data_seek(5);
    EXPECT_EQ(rt_test_catch_exit([] { rt_read_double(); }), 2);
    EXPECT_STREQ(rt_test_stderr(), "Syntax error\r\n");
}

TEST_F(Data, ANumberBeyondDoubleIsOverflow) {
    rt_data_seek(6);
    EXPECT_EQ(rt_test_catch_exit([] { rt_read_double(); }), 6);
}

// READ into a place of a kind: the item's exact value rounded once, the place untouched after
// an error.
int64_t read_into(int32_t kind) {
    static int64_t place;
    // A read that stores nothing would show up as 7. A kind that fills only the low four bytes
    // still compares right, because the upper half is zero.
    place = 7;
    rt_read_number(reinterpret_cast<int64_t>(&place), kind);
    return place;
}

TEST_F(Data, ReadsIntoAKindKeepEveryDigit) {
    // The new items go after those already in the table, so their positions are counted from the
    // size before the push.
    const int32_t first = rt_data_count();
    for (const char* item : {"5000000000", "-9223372036854775808", " 18446744073709551615 ", "2.5E3", "-2.5",
                             "922337203685477.5807", "300"})
        rt_data_push(item);
    rt_data_seek(first);
    EXPECT_EQ(read_into(RT_KIND_INTEGER64), 5000000000LL);
    EXPECT_EQ(read_into(RT_KIND_INTEGER64), INT64_MIN);
    EXPECT_EQ(static_cast<uint64_t>(read_into(RT_KIND_UINTEGER64)), 18446744073709551615ULL);
    EXPECT_EQ(read_into(RT_KIND_INTEGER64), 2500);
    // -2.5 lies halfway between two whole numbers and goes to the even one.
    EXPECT_EQ(read_into(RT_KIND_INTEGER64), -2);
    EXPECT_EQ(read_into(RT_KIND_CURRENCY), INT64_MAX);
    // 300 wraps in a BYTE: 300 - 256 = 44.
    EXPECT_EQ(read_into(RT_KIND_BYTE), 44);
    // The item that just fitted UINTEGER64 is too large for INTEGER64.
    rt_data_seek(first + 2);
    EXPECT_EQ(rt_test_catch_exit([] { read_into(RT_KIND_INTEGER64); }), 6);
    rt_data_seek(5);
    EXPECT_EQ(rt_test_catch_exit([] { read_into(RT_KIND_LONG); }), 2);
}

TEST_F(Data, ReadingPastTheLastItemIsOutOfData) {
    rt_data_seek(rt_data_count());
    EXPECT_EQ(rt_test_catch_exit([] { rt_string_free(rt_read_str()); }), 4);
}

}  // namespace
