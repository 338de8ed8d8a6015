// Array blocks: sizes and their errors, REDIM PRESERVE moving elements between shapes, STATIC
// blocks that grow, blocks the runtime does not own being left alone, and elements seen as
// classic memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "test_host.h"

extern "C" int64_t rt_live_strings(void);  // strings.c, counted in this build

namespace {

int64_t* elems(int64_t block) { return reinterpret_cast<int64_t*>(block); }

int64_t text(const char* s) { return reinterpret_cast<int64_t>(rt_str_from_bytes(s, static_cast<int64_t>(strlen(s)))); }

// A block of n strings of the runtime's.
int64_t strings_block(int64_t n) {
    int64_t block = rt_array_alloc_str(n * 8);
    for (int64_t i = 0; i < n; ++i) elems(block)[i] = text("element");
    return block;
}

// A block of rows x cols elements holding r * 100 + c, the row number varying fastest.
int64_t filled(int64_t rows, int64_t cols) {
    int64_t block = rt_array_alloc(rows * cols * 8);
    for (int64_t r = 0; r < rows; ++r)
        for (int64_t c = 0; c < cols; ++c) elems(block)[c * rows + r] = r * 100 + c;
    return block;
}

TEST(ArrayBlocks, ExtentsAndTotalsOutOfRangeAreErrors) {
    struct Case {
        void (*fn)();
        int code;
    } cases[] = {
        {[] { rt_array_extent(0, -1); }, 9},
        {[] { rt_array_extent(5, 3); }, 9},
        {[] { rt_array_extent(0, int64_t{3000000000}); }, 9},
        {[] { rt_array_total(2000000001, 2000000001); }, 7},
        // A negative size comes only after the extent check has raised its error: no second one.
        {[] { rt_array_alloc(-8); }, -1},
        {[] { rt_array_extent(-3, 3); }, -1},
    };
    for (const auto& c : cases) {
        rt_test_reset();
        EXPECT_EQ(rt_test_catch_exit(c.fn), c.code);
    }
    EXPECT_EQ(rt_array_extent(-3, 3), 7);
    EXPECT_EQ(rt_array_total(6, 7), 42);
}

TEST(ArrayBlocks, PreserveKeepsEveryElementInsideBothShapes) {
    struct Case {
        int64_t old_rows, old_cols, new_rows, new_cols;
    } cases[] = {{2, 3, 4, 4}, {4, 4, 2, 3}, {3, 5, 3, 8}, {3, 5, 5, 5}, {1, 4, 3, 2}};
    for (const auto& c : cases) {
        int64_t block = filled(c.old_rows, c.old_cols);
        rt_array_reshape_dim(c.old_rows, c.new_rows);
        rt_array_reshape_dim(c.old_cols, c.new_cols);
        int64_t moved = rt_array_reshape(block, 0, 0);
        for (int64_t r = 0; r < c.new_rows; ++r)
            for (int64_t col = 0; col < c.new_cols; ++col) {
                int64_t want = r < c.old_rows && col < c.old_cols ? r * 100 + col : 0;
                EXPECT_EQ(elems(moved)[col * c.new_rows + r], want) << r << "," << col;
            }
        rt_erase_dynamic(&moved);
        EXPECT_EQ(moved, 0);
    }
}

TEST(ArrayBlocks, PreserveOfFixedLengthStringsPadsTheNewElements) {
    int64_t block = rt_array_alloc(16);
    rt_array_fixed_init(block, 2, 3);
    rt_array_reshape_dim(2, 4);
    int64_t grown = rt_array_reshape(block, 3, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::string(reinterpret_cast<char*>(elems(grown)[i])), "   ");
    rt_erase_array(grown, 32, 1);
    EXPECT_EQ(elems(grown)[3], 0);
    rt_erase_dynamic(&grown);
}

// A count or size worked out from bounds that a REDIM elsewhere left stale stays inside the block.
TEST(ArrayBlocks, SizesFromStaleBoundsStayInsideTheBlock) {
    int64_t block = rt_array_alloc(4 * 8);
    EXPECT_EQ(rt_array_fit(block, block + 8, 1000), 24);
    EXPECT_EQ(rt_array_fit(block, block, 16), 16);
    rt_array_fixed_init(block, 1000, 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::string(reinterpret_cast<char*>(elems(block)[i])), "  ");
    rt_erase_array(block, 8, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(elems(block)[i], 0);
    rt_erase_dynamic(&block);
}

// The callee reads an array parameter's number of dimensions through field 19: the descriptor's
// own count, or the caller's rank slot once given.
TEST(ArrayDescriptors, TheRankIsReadWhereTheCallerKeepsIt) {
    int64_t slot = 0, rank = 3;
    int64_t desc = rt_arrdesc_new(&slot, 2, 0);
    int64_t** fields = reinterpret_cast<int64_t**>(desc);
    EXPECT_EQ(*fields[19], 2);
    rt_arrdesc_rank(desc, &rank);
    EXPECT_EQ(fields[19], &rank);
    rt_arrdesc_free(desc);
}

TEST(ArrayBlocks, AStaticBlockGrowsAndKeepsItsElements) {
    int64_t slot = 0;
    rt_static_array_fit(&slot, 3, 0, 0);
    elems(slot)[2] = 7;
    const int64_t first = slot;
    rt_static_array_fit(&slot, 2, 0, 0);
    EXPECT_EQ(slot, first);
    rt_static_array_fit(&slot, 5000, 0, 0);
    EXPECT_EQ(elems(slot)[2], 7);
    EXPECT_EQ(elems(slot)[4999], 0);
    rt_erase_dynamic(&slot);
}

TEST(ArrayBlocks, MemoryTheRuntimeDoesNotOwnIsNeverReleased) {
    int64_t stack_elements[4] = {1, 2, 3, 4};
    int64_t slot = reinterpret_cast<int64_t>(&stack_elements[2]);
    rt_erase_dynamic(&slot);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(stack_elements[2], 3);
    int64_t desc = rt_arrdesc_new(&slot, 1, 1);
    slot = reinterpret_cast<int64_t>(stack_elements);
    rt_arrdesc_dim(desc, 0, 0, 4);
    rt_erase_param(desc);
    EXPECT_EQ(stack_elements[3], 0);
    rt_arrdesc_free(desc);
}

// A block of strings owns them: they go with the block, when REDIM PRESERVE cuts them off, and,
// for a block dropped while an element of it was passed by reference, when that call returns.
TEST(ArrayBlocks, AStringBlockLetsItsStringsGo) {
    struct Case {
        const char* what;
        int64_t (*run)();  // leaves a block (or 0) behind; the strings it still holds stay alive
        int64_t alive;     // strings alive after run, beyond the block's
    } cases[] = {
        {"erased",
         [] {
             int64_t slot = strings_block(3);
             rt_erase_dynamic(&slot);
             return slot;
         },
         0},
        {"cut short",
         [] {
             rt_array_reshape_dim(4, 2);
             return rt_array_reshape(strings_block(4), 0, 1);
         },
         2},
        {"grown",
         [] {
             rt_array_reshape_dim(2, 5);
             return rt_array_reshape(strings_block(2), 0, 1);
         },
         2},
        {"erased while pinned",
         [] {
             int64_t slot = strings_block(2), block = slot;
             rt_array_pin(block);
             rt_erase_dynamic(&slot);
             EXPECT_NE(elems(block)[1], 0);  // the procedure still holds the element
             rt_array_unpin(block);
             return slot;
         },
         0},
        {"cut short while pinned",
         [] {
             int64_t old = strings_block(3);
             rt_array_pin(old);
             rt_array_reshape_dim(3, 1);
             int64_t block = rt_array_reshape(old, 0, 1);
             rt_array_unpin(old);
             return block;
         },
         1},
        {"grown in place and again while pinned",
         [] {
             int64_t slot = 0;
             rt_static_array_fit(&slot, 2, 0, 1);
             elems(slot)[1] = text("kept");
             rt_static_array_fit(&slot, 40, 0, 1);
             int64_t old = slot;
             rt_array_pin(old);
             rt_static_array_fit(&slot, 5000, 0, 1);
             rt_array_unpin(old);
             return slot;
         },
         1},
    };
    for (const auto& c : cases) {
        const int64_t before = rt_live_strings();
        int64_t block = c.run();
        EXPECT_EQ(rt_live_strings(), before + c.alive) << c.what;
        rt_erase_dynamic(&block);
        EXPECT_EQ(rt_live_strings(), before) << c.what;
    }
}

// ERASE of a string array parameter kept in the caller's stack slots lets its strings go; a
// STRING * n array's elements are blank again.
TEST(ArrayBlocks, ErasingAStringParameterInStackSlotsLetsItsStringsGo) {
    const int64_t before = rt_live_strings();
    int64_t slots[3] = {text("a"), text("b"), text("c")};
    int64_t slot = reinterpret_cast<int64_t>(slots);
    int64_t desc = rt_arrdesc_new(&slot, 1, 1);
    rt_arrdesc_dim(desc, 0, 0, 3);
    rt_erase_param_str(desc, 0);
    EXPECT_EQ(slots[2], 0);
    EXPECT_EQ(rt_live_strings(), before);
    slots[1] = text("bb");
    rt_erase_param_str(desc, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(slots[1])), "  ");
    rt_erase_array(reinterpret_cast<int64_t>(slots), 24, 1);
    EXPECT_EQ(rt_live_strings(), before);
    rt_arrdesc_free(desc);
}

// GET, PUT, BSAVE and BLOAD see each 8-byte slot as its element's classic bytes, and back.
TEST(ArrayView, SlotsPackToClassicBytesAndBack) {
    struct Case {
        int32_t view;
        int64_t slot;       // the slot's 64 bits as the program stored the element
        const char* bytes;  // its classic bytes
        int64_t back;       // the slot after unpacking those bytes
    } cases[] = {
        {2, 0x0201, "\x01\x02", 0x0201},                            // INTEGER
        {2, 0xFFFFFFFE, "\xFE\xFF", -2},                            // INTEGER -2 in an i32 slot
        {2 | 32, 0xFFFE, "\xFE\xFF", 0xFFFE},                       // _UNSIGNED INTEGER
        {4 | 64, -131071, "\x01\x00\xFE\xFF", -131071},             // LONG
        {4 | 64 | 32, 0xFFFE0001, "\x01\x00\xFE\xFF", 0xFFFE0001},  // _UNSIGNED LONG
        {1, 0xFF, "\xFF", -1},                                      // _BYTE
        {4 | 16, 0x3FC00000, "\x00\x00\xC0\x3F", 0x3FC00000},       // SINGLE 1.5
        {8 | 16 | 64, 0x3FF8000000000000, "\x00\x00\x00\x00\x00\x00\xF8\x3F", 0x3FF8000000000000},
    };
    for (const auto& c : cases) {
        const int64_t width = rt_view_width(c.view);
        unsigned char packed[8] = {0};
        rt_view_pack(&c.slot, c.view, 1, packed);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(packed), width), std::string(c.bytes, width)) << c.view;
        int64_t slot = 0;
        rt_view_unpack(packed, c.view, 1, &slot);
        if (c.view == (4 | 16)) slot &= int64_t{0xFFFFFFFF};  // a SINGLE slot holds 4 bytes
        EXPECT_EQ(slot, c.back) << c.view;
    }
    EXPECT_FALSE(rt_view_valid(0));
    EXPECT_FALSE(rt_view_valid(-8));
    EXPECT_FALSE(rt_view_valid(3));
}

}  // namespace
