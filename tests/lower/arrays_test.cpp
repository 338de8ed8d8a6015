// Whole arrays passed to procedures: the descriptor the caller builds and the bound slots it
// shares, on arrays declared by a lowered program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "lower_fixture.h"

using lower_test::Lowered;

namespace {

size_t count_calls(const std::vector<std::string>& code, const std::string& routine) {
    return static_cast<size_t>(std::count_if(code.begin(), code.end(), [&](const std::string& line) {
        return line.find("call") != std::string::npos && line.find(routine) != std::string::npos;
    }));
}

// Positions the builder in a fresh block of the program function, after everything lowered.
void probe_block(Lowered& l) {
    ts::ir::Function* fn = l.function("main");
    l.lowerer->builder.set_current_function(fn);
    l.lowerer->builder.set_current_block(fn->create_block("probe"));
}

// A callee sees an array whose bounds can change in the caller's own bound slots, so nothing is
// read back after the call; a small array in element stack slots passes a temporary slot.
TEST(ArrayArguments, DescribeEachArrayAndShareTheBoundSlotsOfOneThatCanChange) {
    Lowered l("DIM A(2, 3)\nN = 5\nREDIM B(N, 4, 1, 1, 1)\n");
    probe_block(l);
    std::vector<BasicLowerer::ArrayArgTmp> temps;
    ts::ast::FunctionCallExpr small, dynamic;
    small.name = "a";
    dynamic.name = "B";
    l.lowerer->build_array_arg(&small, temps);
    l.lowerer->build_array_arg(&dynamic, temps);
    ASSERT_EQ(temps.size(), 2u);
    EXPECT_EQ(temps[0].key, "");
    EXPECT_EQ(temps[0].ndims, 0);
    EXPECT_EQ(temps[1].key, "B");
    EXPECT_EQ(temps[1].ndims, 0);
    l.lowerer->finish_array_args(temps);
    EXPECT_TRUE(temps.empty());
    auto code = l.code("main", "probe");
    EXPECT_EQ(count_calls(code, "rt_arrdesc_new"), 2u);
    EXPECT_EQ(count_calls(code, "rt_arrdesc_dim"), 6u);
    EXPECT_EQ(count_calls(code, "rt_arrdesc_bounds"), 4u);  // five dimensions, four described
    EXPECT_EQ(count_calls(code, "rt_arrdesc_free"), 2u);
    for (const std::string& line : code) EXPECT_EQ(line.find("adesc_v"), std::string::npos) << line;
    EXPECT_EQ(l.lowerer->error_count, 0);
}

TEST(ArrayArguments, ANameThatIsNoArrayIsAnErrorAtTheArgument) {
    Lowered l("X = 1\n");
    probe_block(l);
    std::vector<BasicLowerer::ArrayArgTmp> temps;
    ts::ast::IdentifierExpr x("X");
    x.span.start.line = 7;
    x.span.start.column = 12;
    testing::internal::CaptureStderr();
    l.lowerer->build_array_arg(&x, temps);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(l.lowerer->error_count, 1);
    EXPECT_NE(errors.find("Array expected at 7:12"), std::string::npos) << errors;
    EXPECT_TRUE(temps.empty());
}

TEST(ArrayArguments, AWholeArrayIsNoScalarArgument) {
    Lowered l("DIM A(3)\n");
    probe_block(l);
    ts::ast::FunctionCallExpr whole, element;
    whole.name = "A";
    element.name = "A";
    auto one = std::make_unique<ts::ast::LiteralExpr>();
    one->value.kind = ts::lexer::NumericValue::Integer;
    one->value.int_value = 1;
    element.arguments.push_back(std::move(one));
    testing::internal::CaptureStderr();
    EXPECT_EQ(l.lowerer->callstmt_array_arg_ptr(&whole).address, nullptr);
    const auto taken = l.lowerer->callstmt_array_arg_ptr(&element);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(l.lowerer->error_count, 1);
    EXPECT_NE(taken.address, nullptr);
    EXPECT_NE(taken.type, nullptr);
}

// The DIM trace names the width written after STRING *, in the AS clause or after the name.
// Lowering on its own (semantic analysis refuses a REDIM of literal bounds first): REDIM refuses
// an array in element stack slots or made by STATIC, and resizes a constant-bounds array that DIM
// placed in a block for its size. ERASE warns of an array it does not know and erases the next.
TEST(RedimAndErase, FollowWhereTheArrayLives) {
    const std::string refused =
        "REDIM of 'A': array was dimensioned $STATIC and cannot be resized. Put it under 'REM $DYNAMIC', or size "
        "it with a variable.";
    for (const char* source : {"DIM A(10)\nREDIM A(20)\n", "SUB S\nSTATIC A(5)\nREDIM A(9)\nEND SUB\n"}) {
        Lowered l(source);
        EXPECT_EQ(l.lowerer->error_count, 1) << source;
        EXPECT_NE(l.errors.find(refused), std::string::npos) << l.errors;
    }
    Lowered large("DIM B(2000)\nREDIM B(10)\n");
    EXPECT_EQ(large.lowerer->error_count, 0) << large.errors;
    Lowered erase("DIM B(5)\nERASE C, B\n");
    EXPECT_EQ(erase.lowerer->error_count, 0);
    EXPECT_NE(erase.errors.find("Warning: ERASE: array 'C' not declared"), std::string::npos) << erase.errors;
    EXPECT_NE(erase.listing().find("rt_erase_array"), std::string::npos);
}

// Only an array whose number of dimensions a REDIM may change under its references keeps that
// number at run time (its rank slot A_nd_gbl): one REDIMmed with two numbers, or given to a
// procedure that REDIMs that parameter, itself or by giving it on, with another number.
TEST(ArrayRanks, OnlyArraysWhoseNumberOfDimensionsCanChangeKeepIt) {
    struct Case {
        const char* source;
        bool kept;
    } cases[] = {
        {"REDIM A(5, 5)\nA(1, 1) = 2\nREDIM A(7, 7)\n", false},
        {"REDIM A(5, 5)\nFOR I = 1 TO 2\nA(1, 1) = 2\nREDIM A(7)\nNEXT\n", true},
        {"REDIM A(5, 5)\nS A()\nA(1, 1) = 2\nSUB S (B())\nREDIM B(9, 9)\nEND SUB\n", false},
        {"REDIM A(5, 5)\nS A()\nA(1, 1) = 2\nSUB S (B())\nREDIM B(9)\nEND SUB\n", true},
        {"REDIM A(5, 5)\nS A()\nSUB S (B())\nB(1, 1) = 0\nEND SUB\nSUB T (C())\nREDIM C(4)\nEND SUB\n", false},
        {"REDIM A(5, 5)\nS 1, A()\nSUB S (N, B())\nT B()\nEND SUB\nSUB T (C())\nREDIM C(3)\nEND SUB\n", true},
    };
    for (const Case& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.lowerer->error_count, 0) << c.source << l.errors;
        EXPECT_EQ(l.listing().find("A_nd_gbl") != std::string::npos, c.kept) << c.source;
    }
}

TEST(DimTrace, ShowsEachEntrysWrittenAndResolvedWidth) {
    setenv("TSL6_DIMTRACE", "1", 1);
    Lowered l("DIM A(1 TO 5, 3) AS STRING * 8\nB(1) = 0\nDIM C AS STRING * 4, D$ * 3\n");
    unsetenv("TSL6_DIMTRACE");
    for (const char* line : {"[dim] name=A dims=2 fixed_string_length=8 type_fixed_length=8 resolved_width=8\n",
                             "[dim] name=B dims=1 fixed_string_length=0 type_fixed_length=-1 resolved_width=0\n",
                             "[dim] name=C dims=0 fixed_string_length=4 type_fixed_length=4 resolved_width=4\n",
                             "[dim] name=D$ dims=0 fixed_string_length=3 type_fixed_length=3 resolved_width=3\n"})
        EXPECT_NE(l.errors.find(line), std::string::npos) << l.errors;
}

}  // namespace
