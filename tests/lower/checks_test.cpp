// The compiler's own checks (Overflow at stores, Division by zero, Subscript out of range) in the
// generated assembly: each is one test and one conditional jump, and a function raises each
// error from one stub, however many checks it has.
#include <gtest/gtest.h>

#include <regex>

#include "codegen/code_generator.h"
#include "lower_fixture.h"

namespace {

std::string assembly(lower_test::Lowered& l) {
    ts::codegen::CodeGenerator generator(l.module);
    return generator.generate();
}

int count(const std::string& text, const std::string& pattern) {
    std::regex re(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

const char* const kProgram = R"(DEFLNG A-Z
DIM a(10)
x% = 1: y = 2: s! = 1
FOR i = 1 TO 3
  x% = x% + i
  y = y * i
  s! = s! * 2
  a(i) = i \ y
  a(i + 1) = i MOD y
  x% = x% * 2: y = y + x%
NEXT i
p 5
SUB p (n)
  q% = n + 1
  r = n \ n
END SUB
)";

}  // namespace

TEST(Checks, RaiseEachErrorFromOneStubPerFunction) {
    lower_test::Lowered l(kProgram);
    const std::string text = assembly(l);
    // main: Overflow (6), Subscript out of range (9), Division by zero (11); P: 6 and 11. The
    // FOR counter's check raises its own, after the line of NEXT.
    EXPECT_EQ(count(text, "call +rt_raise_error"), 6) << text;
    EXPECT_EQ(count(text, R"(\n\.L_main_raise6:)"), 1);
    EXPECT_EQ(count(text, R"(\n\.L_main_raise9:)"), 1);
    EXPECT_EQ(count(text, R"(\n\.L_main_raise11:)"), 1);
    // Each check jumps out of line to a raise site of its resume block, which jumps to the stub.
    EXPECT_GE(count(text, R"(jne +\.L_main_site[0-9]+\n)"), 4);
    EXPECT_GE(count(text, R"(\n\.L_main_site[0-9]+:\n *lea +r11, \[rel [^\]]+\]\n *jmp +\.L_main_raise6\n)"), 2);
}

TEST(Checks, AreOneTestAndOneJump) {
    lower_test::Lowered l(kProgram);
    const std::string text = assembly(l);
    // INTEGER and LONG places: the value's low 16 or 32 bits sign-extended and compared with it.
    EXPECT_GE(count(text, R"(movsx +r1[01], [a-z0-9]+w?\n *cmp +r1[01], [a-z0-9]+\n *jne +\.L_main_site[0-9]+\n)"), 1)
        << text;
    EXPECT_GE(count(text, R"(movsxd +r1[01], [a-z0-9]+\n *cmp +r1[01], [a-z0-9]+\n *jne +\.L_main_site[0-9]+\n)"), 1);
    // SINGLE places: infinity and NaN are the bit patterns at or above the all-ones exponent.
    EXPECT_GE(
        count(text,
              R"(movd +r10d, xmm[0-9]+\n *add +r10d, r10d\n *cmp +r10d, 0xFF000000\n *jae +\.L_main_site[0-9]+\n)"),
        1);
    EXPECT_GE(count(text, R"(test +([a-z0-9]+), \1\n *je +\.L_main_site[0-9]+\n)"), 1);
    EXPECT_GE(count(text, R"(test +([a-z0-9]+), \1\n *js +\.L_main_site[0-9]+\n)"), 1);
    EXPECT_GE(count(text, R"(\n\.L_main_site[0-9]+:\n *lea +r11, \[rel [^\]]+\]\n *jmp +\.L_main_raise11\n)"), 1);
    EXPECT_GE(count(text, R"(\n\.L_main_site[0-9]+:\n *lea +r11, \[rel [^\]]+\]\n *jmp +\.L_main_raise9\n)"), 1);
}

TEST(Checks, ADivisorWrittenAsAConstantIsNotTested) {
    lower_test::Lowered l("DEFLNG A-Z\nx = 7\ny = x MOD 13\nz = x \\ 4\nw% = x% MOD 3\n");
    const std::string text = assembly(l);
    EXPECT_EQ(count(text, "raise11"), 0) << text;
    EXPECT_EQ(count(text, "call +rt_raise_error"), 1) << text;  // the stores' Overflow stub
}
