// Built-in function calls: which routine each argument kind selects, and that every string
// temporary an argument made is released after the call that read it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lower_fixture.h"

using lower_test::calls_of;
using lower_test::Lowered;

namespace {

// Whether `want` occurs in `calls` in this order, each right after the one before or later.
bool in_order(const std::vector<std::string>& calls, const std::vector<std::string>& want) {
    // Counts how many wanted names have been met so far, which is also the index of the next one
    // to look for. Taking the first match is enough, since an earlier match leaves more calls for
    // the names that follow.
    size_t next = 0;
    for (const std::string& c : calls)
        if (next < want.size() && c == want[next]) ++next;
    // Other calls in between do not matter, and an empty list is met at once. With a single name
    // this just asks whether the routine is called at all, which the negative checks below rely
    // on.
    return next == want.size();
}

struct ReleaseCase {
    const char* source;
    std::vector<std::string> calls;
};

TEST(BuiltinCalls, ArgumentTemporariesAreReleasedAfterTheCall) {
    // The lists name the calls whose order matters, not the full sequence. Numbers count as well:
    // ASC(12, 2) first turns 12 into a string with rt_str_val_fn, and that temporary must be freed
    // like a concatenation.
    const ReleaseCase cases[] = {
        {"a$ = \"x\": PRINT STRING$(3, a$ + a$)", {"rt_concat", "rt_string_s", "rt_string_free"}},
        {"a$ = \"x\": PRINT ASC(a$ + a$, 2)", {"rt_concat", "rt_asc2", "rt_string_free"}},
        {"PRINT ASC(12, 2)", {"rt_str_val_fn", "rt_asc2", "rt_string_free"}},
        {"a$ = \"x\": PRINT CVD(a$ + a$ + a$ + a$ + a$ + a$ + a$ + a$)", {"rt_cvd", "rt_string_free"}},
        {"a$ = \"x\": PRINT VAL(a$ + a$)", {"rt_concat", "rt_val", "rt_string_free"}},
        {"a$ = \"x\": PRINT LEN(a$ + a$)", {"rt_concat", "rt_len", "rt_string_free"}},
        {"a$ = \"x\": PRINT SADD(a$ + a$)", {"rt_concat", "rt_sadd", "rt_string_free"}},
        {"a$ = \"x\": PRINT ENVIRON$(a$ + a$)", {"rt_concat", "rt_environ_str", "rt_string_free"}},
        {"PRINT SHELL(5)", {"rt_str_val_fn", "rt_shell_func", "rt_string_free"}},
        {"a$ = \"x\": PRINT FRE(a$ + a$)", {"rt_concat", "rt_fre", "rt_string_free"}},
    };
    for (const auto& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.errors, "") << c.source;
        EXPECT_TRUE(in_order(calls_of(l), c.calls)) << c.source;
    }
}

struct KindCase {
    const char* source;
    const char* routine;
    ts::ir::IrTypeKind result;
    bool long_argument;
};

TEST(BuiltinCalls, LongValuesKeepTheirWidth) {
    using K = ts::ir::IrTypeKind;
    // 4294967296 is 2^32, whose low 32 bits are all zero. Cut to 32 bits it would be 0, and SGN
    // would give 0 where 1 is right; so the argument must be Int64 even where the result is Int32.
    const KindCase cases[] = {
        {"PRINT SGN(4294967296&)", "rt_sgn_long", K::Int32, true},
        {"PRINT CLNG(2.5)", "rt_clng_dbl", K::Int64, false},
        {"PRINT CVL(\"abcd\")", "rt_cvl", K::Int64, false},
        {"PRINT ABS(4294967296&)", "rt_abs_int", K::Int64, true},
        {"PRINT MKL$(4294967296&)", "rt_mkl", K::String, true},
    };
    for (const auto& c : cases) {
        Lowered l(c.source);
        // Without this flag a program that never called the routine would pass, as the checks
        // inside the loop would not run.
        bool found = false;
        for (const auto& block : l.function("main")->blocks)
            for (const auto& inst : block->instructions)
                if (inst->opcode == ts::ir::Opcode::Call && inst->operands[0]->name == c.routine) {
                    found = true;
                    EXPECT_EQ(inst->type->kind, c.result) << c.source;
                    // Operand 0 is the routine called, so the first argument is operand 1.
                    if (c.long_argument) EXPECT_EQ(inst->operands[1]->type->kind, K::Int64) << c.source;
                }
        EXPECT_TRUE(found) << c.source;
    }
}

TEST(BuiltinCalls, IgnoredArgumentsAreNotEvaluated) {
    // The argument holds a concatenation as a marker: if it were evaluated, rt_concat would show
    // up among the calls.
    for (const char* source : {"PRINT INKEY$(LEN(\"a\" + \"b\"))", "PRINT COMMAND$(LEN(\"a\" + \"b\"))",
                               "PRINT CSRLIN(LEN(\"a\" + \"b\"))", "PRINT VARSEG(LEN(\"a\" + \"b\"))"}) {
        Lowered l(source);
        EXPECT_FALSE(in_order(calls_of(l), {"rt_concat"})) << source;
    }
}

TEST(BuiltinCalls, AppendingToAStringGrowsItInPlace) {
    Lowered grows("s$ = \"\": FOR i = 1 TO 3: s$ = s$ + CHR$(65) + \"-\": NEXT");
    // The two parts after s$ are appended one by one, so no joined temporary is built.
    EXPECT_TRUE(in_order(calls_of(grows), {"rt_chr", "rt_str_append", "rt_str_append"}));
    EXPECT_FALSE(in_order(calls_of(grows), {"rt_concat"}));
    // Here s$ is read again after the first append would have changed it: "a" would become "ab"
    // and then "abab" in place of "aba". The joins must therefore go through temporaries.
    Lowered reads_itself("s$ = \"a\": s$ = s$ + \"b\" + s$");
    EXPECT_FALSE(in_order(calls_of(reads_itself), {"rt_str_append"}));
    EXPECT_TRUE(in_order(calls_of(reads_itself), {"rt_concat", "rt_concat"}));
}

}  // namespace
