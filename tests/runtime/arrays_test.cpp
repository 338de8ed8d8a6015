// Array blocks: sizes and their errors, REDIM PRESERVE moving elements between shapes, STATIC
// blocks that grow, and blocks the runtime does not own being left alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_host.h"

namespace {

int64_t* elems(int64_t block) { return reinterpret_cast<int64_t*>(block); }

// A block of rows x cols elements holding r * 100 + c.
int64_t filled(int64_t rows, int64_t cols) {
    int64_t block = rt_array_alloc(rows * cols * 8);
    for (int64_t r = 0; r < rows; ++r)
        for (int64_t c = 0; c < cols; ++c) elems(block)[r * cols + c] = r * 100 + c;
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
        {[] { rt_array_alloc(-8); }, 7},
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
                EXPECT_EQ(elems(moved)[r * c.new_cols + col], want) << r << "," << col;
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

TEST(ArrayBlocks, AStaticBlockGrowsAndKeepsItsElements) {
    int64_t slot = 0;
    rt_static_array_fit(&slot, 3, 0);
    elems(slot)[2] = 7;
    const int64_t first = slot;
    rt_static_array_fit(&slot, 2, 0);
    EXPECT_EQ(slot, first);
    rt_static_array_fit(&slot, 5000, 0);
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

}  // namespace
