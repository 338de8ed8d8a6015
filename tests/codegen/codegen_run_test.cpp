// Generated programs run: hand-built IR modules are generated, assembled with nasm, linked with
// MinGW and run under Wine; their printed results and exit codes are checked. Each test builds
// one program that prints many results, because a Wine start costs far more than a case.
#include "codegen_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace codegen_test {
namespace {

using ts::ir::IrBuilder;

// A main program whose checks print through the support file; each check records the line
// it must print.
struct Program : IrFixture {
    // The base fixture is constructed before these members, so the initializers can already
    // declare functions in its module.
    Function* put_i64_fn = declare("put_i64", void_type());
    Function* put_f64_fn = declare("put_f64", void_type());
    Function* put_f32_fn = declare("put_f32", void_type());
    Function* put_str_fn = declare("put_str", void_type());
    // Null until start_main runs; blocks for main can be created just after that.
    Function* main_fn = nullptr;
    std::string expected;

    // Makes main's first block current. Callees are defined before this call, or the test has to
    // switch back to main afterwards.
    void start_main() { main_fn = define("main", i64()); }

    void expect_i64(Value* v, long long want) {
        // Emits the print call into the current block and records its line at the same time. The
        // order of the expect calls is therefore the order of the output, provided the blocks run
        // in the order they were filled.
        call(put_i64_fn, {v});
        expected += std::to_string(want) + "\n";
    }
    void expect_f64(Value* v, double want) {
        call(put_f64_fn, {v});
        // Compares bit patterns instead of decimal text, so a wrong last bit or a wrong sign of
        // zero shows up.
        expected += f64_bits(want) + "\n";
    }
    void expect_f32(Value* v, float want) {
        call(put_f32_fn, {v});
        expected += f32_bits(want) + "\n";
    }
    void expect_str(Value* v, const std::string& want) {
        call(put_str_fn, {v});
        // The byte count is printed before the text, which separates an empty string ("0" and an
        // empty line) from missing output and exposes a text cut short.
        expected += std::to_string(want.size()) + "\n" + want + "\n";
    }

    void run(const std::string& name, int exit_code = 0) {
        // Ends the current block with main's return, so this is the last step of a test. The exit
        // code comes back as a low byte and has to lie between 0 and 255.
        b.create_ret(c64(exit_code));
        RunResult r = build_and_run(name, generate());
        ASSERT_EQ(r.failure, "");
        EXPECT_EQ(r.output, expected);
        EXPECT_EQ(r.exit_code, exit_code);
    }
};

using Op = Value* (IrBuilder::*)(Value*, Value*, std::string);

constexpr long long kMin64 = std::numeric_limits<long long>::min();
constexpr long long kMax64 = std::numeric_limits<long long>::max();

// Checks each result twice: straight after its computation, and again in a following block where
// it has to be reloaded.
TEST(CodegenRun, IntegerArithmeticOfBothWidths) {
    Program p;
    p.start_main();
    struct Case {
        Op op;
        // Selects 64-bit operands; otherwise both values are cut to int and must fit it.
        bool wide;
        long long a, b, want;
    };
    // Division truncates toward zero, so -7 / 2 is -3 with remainder -1, and a zero divisor gives
    // 0 for both. The i32 product -46341 * 46340 = -2147441940 lies just inside the range. The
    // 64-bit square of 3037000500 is 9223372037000250000, which passes 2^63 and wraps by 2^64 to
    // -9223372036709301616.
    const Case cases[] = {
        {&IrBuilder::create_add, false, 2000000000, -2000000001, -1},
        {&IrBuilder::create_sub, false, -7, 8, -15},
        {&IrBuilder::create_mul, false, -46341, 46340, -2147441940},
        {&IrBuilder::create_idiv, false, -7, 2, -3},
        {&IrBuilder::create_div, false, 7, -2, -3},
        {&IrBuilder::create_mod, false, -7, 2, -1},
        {&IrBuilder::create_mod, false, 7, -2, 1},
        {&IrBuilder::create_idiv, false, 7, 0, 0},
        {&IrBuilder::create_mod, false, 7, 0, 0},
        {&IrBuilder::create_and, false, 0x0ff0, 0x00ff, 0x00f0},
        {&IrBuilder::create_or, false, 0x0f00, -256, -256},
        {&IrBuilder::create_xor, false, -1, 5, -6},
        {&IrBuilder::create_add, true, kMax64, 1, kMin64},
        {&IrBuilder::create_sub, true, kMin64, 1, kMax64},
        {&IrBuilder::create_mul, true, 3037000500LL, 3037000500LL, -9223372036709301616LL},
        {&IrBuilder::create_idiv, true, 9000000000000000000LL, 7, 1285714285714285714LL},
        {&IrBuilder::create_mod, true, -9000000000000000000LL, 7, -2},
        {&IrBuilder::create_idiv, true, kMin64, -1, kMin64},
        {&IrBuilder::create_mod, true, kMin64, -1, 0},
        {&IrBuilder::create_idiv, true, 42, -1, -42},
        {&IrBuilder::create_idiv, true, kMin64, 0, 0},
        {&IrBuilder::create_and, true, 0x123456789LL, 0xFFFF0000FLL, 0x123456789LL & 0xFFFF0000FLL},
        {&IrBuilder::create_xor, true, 1LL << 40, -1, ~(1LL << 40)},
    };
    std::vector<std::pair<Value*, long long>> results;
    for (const Case& c : cases) {
        Value* a = c.wide ? p.c64(c.a) : p.c32(static_cast<int>(c.a));
        Value* b = c.wide ? p.c64(c.b) : p.c32(static_cast<int>(c.b));
        Value* v = (p.b.*c.op)(a, b, "");
        // Keeps the IR value beside its expectation for the second round after the block change.
        results.emplace_back(v, c.want);
        p.expect_i64(v, c.want);
    }
    // Unary operations; NOT complements all 64 bits of a 64-bit value, the low 32 of an i32.
    auto unary = [&](Value* v, long long want) {
        results.emplace_back(v, want);
        p.expect_i64(v, want);
    };
    unary(p.b.create_neg(p.c32(5)), -5);
    // 0 minus the smallest value wraps back to the smallest value.
    unary(p.b.create_neg(p.c64(kMin64)), kMin64);
    unary(p.b.create_not(p.c32(0)), -1);
    unary(p.b.create_not(p.c32(0x7fffffff)), -2147483647 - 1);
    // The expected -4294967297 needs the complement of the upper half too: bit 32 is set in the
    // operand and has to be cleared.
    unary(p.b.create_not(p.c64(1LL << 32)), ~(1LL << 32));
    unary(p.b.create_not(p.c64(0)), -1);
    // Here the operand is a computed result, where the lines above complement constants.
    unary(p.b.create_not(p.b.create_add(p.c64(1LL << 40), p.c64(5))), ~((1LL << 40) + 5));
    // Casts: trunc and zext copy the register, sext widens an i32.
    Value* wide = p.b.create_add(p.c32(-3), p.c32(1));
    // -3 + 1 is negative, so a widening that filled the upper half with zeros would print
    // 4294967294 instead of -2.
    unary(p.b.create_sext(wide, i64()), -2);
    unary(p.b.create_trunc(p.c64(77), i32()), 77);
    // The same results reloaded from their home slots in the next block.
    BasicBlock* next = p.block(p.main_fn, "reload");
    p.b.create_br(next);
    p.at(next);
    // Uses the same IR values without recomputing them, in the original order, so the recorded
    // lines repeat.
    for (auto& [v, want] : results) p.expect_i64(v, want);
    // A nonzero exit code shows that main's return value reaches the process, which 0 could not
    // tell apart from a default.
    p.run("int_arith", 3);
}

TEST(CodegenRun, Comparisons) {
    Program p;
    p.start_main();
    struct Case {
        Op op;
        long long a, b, want;
    };
    // True is -1, not 1. The pair of largest and smallest value needs a signed comparison done
    // without subtraction: unsigned order would reverse it, and the difference would overflow.
    const Case cases[] = {
        {&IrBuilder::create_icmp_slt, 1, 2, -1},
        {&IrBuilder::create_icmp_slt, 2, 1, 0},
        {&IrBuilder::create_icmp_slt, -1, 0, -1},
        {&IrBuilder::create_icmp_sle, 2, 2, -1},
        {&IrBuilder::create_icmp_sgt, kMax64, kMin64, -1},
        {&IrBuilder::create_icmp_sge, 1, 2, 0},
        {&IrBuilder::create_icmp_eq, 5, 5, -1},
        {&IrBuilder::create_icmp_ne, 5, 5, 0},
    };
    // The operation comes from a pointer to member, which carries no default arguments, so the
    // third argument is written out.
    for (const Case& c : cases) p.expect_i64((p.b.*c.op)(p.c64(c.a), p.c64(c.b), ""), c.want);
    // i32 operands compare as their sign-extended values.
    p.expect_i64(p.b.create_icmp_slt(p.c32(-5), p.c32(3)), -1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct FCase {
        Op op;
        double a, b;
        long long want;
    };
    const FCase fcases[] = {
        {&IrBuilder::create_fcmp_olt, 1.0, 2.0, -1},
        {&IrBuilder::create_fcmp_olt, 2.0, 1.0, 0},
        {&IrBuilder::create_fcmp_ole, 2.0, 2.0, -1},
        {&IrBuilder::create_fcmp_ogt, 3.0, -3.0, -1},
        {&IrBuilder::create_fcmp_oge, -3.0, 3.0, 0},
        {&IrBuilder::create_fcmp_oeq, 0.5, 0.5, -1},
        {&IrBuilder::create_fcmp_one, 0.5, 0.25, -1},
        // Unordered operands set ZF, PF and CF.
        {&IrBuilder::create_fcmp_oeq, nan, 1.0, -1},
        {&IrBuilder::create_fcmp_one, nan, 1.0, 0},
        {&IrBuilder::create_fcmp_olt, nan, 1.0, -1},
        {&IrBuilder::create_fcmp_ogt, nan, 1.0, 0},
    };
    for (const FCase& c : fcases) {
        p.expect_i64((p.b.*c.op)(p.cf64(c.a), p.cf64(c.b), ""), c.want);
        // The numbers in the table are exact in single precision, and a NaN stays a NaN, so the
        // f32 comparison must give the same answer.
        p.expect_i64((p.b.*c.op)(p.cf32(static_cast<float>(c.a)), p.cf32(static_cast<float>(c.b)), ""), c.want);
    }
    p.run("compare");
}

TEST(CodegenRun, FloatArithmeticAndConversions) {
    Program p;
    p.start_main();
    using FOp = Value* (IrBuilder::*)(Value*, Value*, std::string);
    struct Case {
        FOp op;
        double a, b;
    };
    // The last three rows divide by +0.0, -0.0 and NaN, for which the expected quotient is +0.0
    // instead of an infinity or a NaN.
    const Case cases[] = {
        {&IrBuilder::create_fadd, 0.1, 0.2},
        {&IrBuilder::create_fsub, 1.0, 3.5},
        {&IrBuilder::create_fmul, -1.25, 1e10},
        {&IrBuilder::create_fdiv, 1.0, 3.0},
        {&IrBuilder::create_fdiv, 1.0, 0.0},
        {&IrBuilder::create_fdiv, -2.0, -0.0},
        {&IrBuilder::create_fdiv, 2.0, std::numeric_limits<double>::quiet_NaN()},
    };
    // The parameters are generic so that the same formula is evaluated in double and in float. The
    // operation is recognised by comparing member pointers, and anything but the first three
    // counts as division.
    auto reference = [](FOp op, auto a, auto b) -> decltype(a) {
        if (op == &IrBuilder::create_fadd) return a + b;
        if (op == &IrBuilder::create_fsub) return a - b;
        if (op == &IrBuilder::create_fmul) return a * b;
        return (b == 0 || b != b) ? 0 : a / b;
    };
    for (const Case& c : cases) {
        p.expect_f64((p.b.*c.op)(p.cf64(c.a), p.cf64(c.b), ""), reference(c.op, c.a, c.b));
        // The operands are narrowed before the reference is computed. For 0.1 + 0.2 the
        // expectation is thus the single-precision sum of the narrowed inputs, not the double sum
        // rounded afterwards.
        float fa = static_cast<float>(c.a), fb = static_cast<float>(c.b);
        p.expect_f32((p.b.*c.op)(p.cf32(fa), p.cf32(fb), ""), reference(c.op, fa, fb));
    }
    // Negation is 0.0 minus the operand, so +0.0 stays +0.0.
    p.expect_f64(p.b.create_fneg(p.cf64(1.5)), -1.5);
    // A sign-bit flip would give -0.0 here, and the bit comparison would catch it.
    p.expect_f64(p.b.create_fneg(p.cf64(0.0)), 0.0);
    p.expect_f32(p.b.create_fneg(p.cf32(-2.25f)), 2.25f);
    // Conversions; fptosi rounds to nearest, halves to even.
    p.expect_f64(p.b.create_sitofp(p.c64(-(1LL << 53) - 1), f64()), static_cast<double>(-(1LL << 53) - 1));
    // 16777217 is 2^24 + 1, one more than a float can hold exactly; the tie goes to the even
    // neighbour 16777216.
    p.expect_f32(p.b.create_sitofp(p.c32(16777217), f32()), 16777216.0f);
    p.expect_i64(p.b.create_fptosi(p.cf64(2.5), i64()), 2);
    // Together with 2.5 giving 2, this shows ties going to even: truncation would give 3 here, and
    // rounding halves up would give 3 for 2.5.
    p.expect_i64(p.b.create_fptosi(p.cf64(3.5), i64()), 4);
    p.expect_i64(p.b.create_fptosi(p.cf64(-2.5), i32()), -2);
    p.expect_i64(p.b.create_fptosi(p.cf32(7.75f), i32()), 8);
    // Widening is exact, so the expectation is the double value of 0.1f, which differs from the
    // double 0.1.
    p.expect_f64(p.b.create_fpext(p.cf32(0.1f), f64()), static_cast<double>(0.1f));
    p.expect_f32(p.b.create_fptrunc(p.cf64(0.1), f32()), 0.1f);
    // Mixed chains keep their intermediate values in xmm registers.
    Value* x = p.b.create_fmul(p.cf64(3.0), p.b.create_sitofp(p.c32(7), f64()));
    // x is 21 and is used twice here, so y is 21 - 5.25 = 15.75; the conversion below rounds it to
    // 16.
    Value* y = p.b.create_fsub(x, p.b.create_fdiv(x, p.cf64(4.0)));
    p.expect_f64(y, 21.0 - 21.0 / 4.0);
    p.expect_i64(p.b.create_fptosi(y, i64()), 16);
    // And again from their home slots.
    BasicBlock* next = p.block(p.main_fn, "reload");
    p.b.create_br(next);
    p.at(next);
    p.expect_f64(y, 21.0 - 21.0 / 4.0);
    // x has not been used since the block change, so this addition needs both operands from
    // memory: 21 + 15.75 = 36.75.
    p.expect_f64(p.b.create_fadd(x, y), 21.0 + (21.0 - 21.0 / 4.0));
    p.run("float_arith");
}

// More live values than the register cache holds: the oldest are evicted and reloaded.
TEST(CodegenRun, EvictionUnderRegisterPressure) {
    Program p;
    p.start_main();
    std::vector<Value*> ints, doubles, singles;
    // The three loops create their values before any is printed, so they are live at the same
    // time. The integers are 1001 * k, distinct enough to reveal a mixed-up slot.
    for (int k = 0; k < 12; ++k) ints.push_back(p.b.create_add(p.c64(1000 * k), p.c64(k)));
    for (int k = 0; k < 14; ++k) doubles.push_back(p.b.create_fadd(p.cf64(k), p.cf64(0.5)));
    for (int k = 0; k < 12; ++k) singles.push_back(p.b.create_fmul(p.cf32(k), p.cf32(0.25f)));
    // Reads in order of creation, starting with the values that have waited longest.
    for (int k = 0; k < 12; ++k) p.expect_i64(ints[k], 1000 * k + k);
    for (int k = 0; k < 14; ++k) p.expect_f64(doubles[k], k + 0.5);
    for (int k = 0; k < 12; ++k) p.expect_f32(singles[k], k * 0.25f);
    // One instruction whose operands are all old values.
    Value* sum = ints[0];
    // The running sum is new at each step while ints[k] is old. The total is 1001 * (0 + 1 + ... +
    // 11) = 1001 * 66 = 66066.
    for (int k = 1; k < 12; ++k) sum = p.b.create_add(sum, ints[k]);
    p.expect_i64(sum, 1001 * 66);
    p.run("eviction");
}

// Loops over allocas, a float loop and a float branch condition.
TEST(CodegenRun, LoopsAndBranches) {
    Program p;
    p.start_main();
    Function* f = p.main_fn;
    IrBuilder& b = p.b;
    // The counter and the sum live in memory, so the back edge from body to cond carries no IR
    // value, and both can be read after the loop.
    Value* sum = b.make_alloca(i64());
    Value* i = b.make_alloca(i32());
    b.create_store(p.c64(0), sum);
    b.create_store(p.c32(1), i);
    // The blocks are created before they are filled, because the branches need their targets,
    // including one that leads forward to done.
    BasicBlock* cond = p.block(f, "cond");
    BasicBlock* body = p.block(f, "body");
    BasicBlock* done = p.block(f, "done");
    b.create_br(cond);
    p.at(cond);
    b.create_cond_br(b.create_icmp_sle(b.create_load(i), p.c32(100)), body, done);
    p.at(body);
    // Loaded once and used twice, for the sum and for the increment, so the store to i cannot
    // change what is added.
    Value* iv = b.create_load(i);
    b.create_store(b.create_add(b.create_load(sum), b.create_sext(iv, i64())), sum);
    b.create_store(b.create_add(iv, p.c32(1)), i);
    b.create_br(cond);
    p.at(done);
    p.expect_i64(b.create_load(sum), 5050);
    // The loop leaves on the first value above 100, so the counter ends one past the limit.
    p.expect_i64(b.create_load(i), 101);

    // Nested loops counting down, with a float accumulator: sum of 0.1 over 10 x 10 steps.
    Value* acc = b.make_alloca(f64());
    Value* outer = b.make_alloca(i64());
    Value* inner = b.make_alloca(i64());
    b.create_store(p.cf64(0.0), acc);
    b.create_store(p.c64(10), outer);
    BasicBlock* outer_head = p.block(f, "outer_head");
    BasicBlock* inner_head = p.block(f, "inner_head");
    BasicBlock* inner_body = p.block(f, "inner_body");
    BasicBlock* outer_next = p.block(f, "outer_next");
    BasicBlock* finish = p.block(f, "finish");
    b.create_br(outer_head);
    p.at(outer_head);
    // The inner counter is reset on each arrival at the outer head, including the last one, where
    // the outer counter is 0 and the loop ends.
    b.create_store(p.c64(10), inner);
    b.create_cond_br(b.create_icmp_sgt(b.create_load(outer), p.c64(0)), inner_head, finish);
    p.at(inner_head);
    // Tests for unequal to zero, which ends the loop because the counter goes down by exactly 1
    // from 10.
    b.create_cond_br(b.create_icmp_ne(b.create_load(inner), p.c64(0)), inner_body, outer_next);
    p.at(inner_body);
    b.create_store(b.create_fadd(b.create_load(acc), p.cf64(0.1)), acc);
    b.create_store(b.create_sub(b.create_load(inner), p.c64(1)), inner);
    b.create_br(inner_head);
    p.at(outer_next);
    b.create_store(b.create_sub(b.create_load(outer), p.c64(1)), outer);
    b.create_br(outer_head);
    p.at(finish);
    double want = 0.0;
    // Repeats the additions, because a hundred rounded steps of 0.1 do not end at exactly 10.0;
    // the expectation has to carry the same rounding.
    for (int k = 0; k < 100; ++k) want += 0.1;
    p.expect_f64(b.create_load(acc), want);

    // A float condition is true when it is not 0.0, and for a NaN.
    const double conditions[] = {0.0, -0.0, 2.5, std::numeric_limits<double>::quiet_NaN()};
    for (double c : conditions) {
        BasicBlock* yes = p.block(f);
        BasicBlock* no = p.block(f);
        BasicBlock* join = p.block(f);
        Value* flag = b.make_alloca(i64());
        // The addition makes the condition a computed value. For -0.0 it gives +0.0, so both zeros
        // take the second branch.
        b.create_cond_br(b.create_fadd(p.cf64(c), p.cf64(0.0)), yes, no);
        p.at(yes);
        b.create_store(p.c64(1), flag);
        b.create_br(join);
        p.at(no);
        b.create_store(p.c64(0), flag);
        b.create_br(join);
        // The next round starts from this join block, so the four tests form one chain through
        // main.
        p.at(join);
        p.expect_i64(b.create_load(flag), (c != 0.0 || c != c) ? 1 : 0);
    }

    // A switch takes the case of its value, the default for any other: close cases (a table, here
    // with a gap and far from 0), cases spread apart, and 64-bit cases beyond 32 bits.
    struct SwitchCase {
        std::vector<std::pair<long long, long long>> cases;  // value -> what the case stores
        bool wide;
        std::vector<long long> values;
    };
    // For the first switch, 1000002 falls into the gap and must take the default, as must the
    // neighbours 999999 and 1000004. In the last one, 0 has the same low 32 bits as 1LL << 40, so
    // a comparison of just the lower half would pick case 1 instead of the default.
    const SwitchCase switches[] = {
        {{{1000000, 10}, {1000001, 11}, {1000003, 13}},
         false,
         {999999, 1000000, 1000001, 1000002, 1000003, 1000004, -5}},
        {{{5000, 3}, {-7, 1}, {0, 2}}, false, {-7, 0, 5000, 4999, 1}},
        {{{1LL << 40, 1}, {(1LL << 40) + 1, 2}}, true, {1LL << 40, (1LL << 40) + 1, 0}},
    };
    for (const SwitchCase& sw : switches) {
        // One switch is built for each probed value, with its own blocks and its own flag.
        for (long long v : sw.values) {
            Value* flag = b.make_alloca(i64());
            Value* slot = b.make_alloca(sw.wide ? i64() : i32());
            // The selector passes through memory, so the switch works on a loaded value and not on
            // a constant.
            b.create_store(sw.wide ? p.c64(v) : p.c32(static_cast<int>(v)), slot);
            BasicBlock* join = p.block(f);
            BasicBlock* otherwise = p.block(f);
            std::vector<std::pair<Value*, BasicBlock*>> arms;
            // Starts as the number the default block stores; a matching case replaces it in the
            // loop below.
            long long want = -1;
            for (const auto& [value, stored] : sw.cases) {
                BasicBlock* arm = p.block(f);
                arms.emplace_back(sw.wide ? p.c64(value) : p.c32(static_cast<int>(value)), arm);
                if (value == v) want = stored;
                // Filling an arm changes the current block. The dispatching block is remembered
                // and restored, so that the load and the switch end up in it.
                BasicBlock* here = b.current_block;
                p.at(arm);
                b.create_store(p.c64(stored), flag);
                b.create_br(join);
                p.at(here);
            }
            // Emitted after the arms are collected, since it needs the full list of cases; it ends
            // the dispatching block.
            b.create_switch(b.create_load(slot), otherwise, arms);
            p.at(otherwise);
            b.create_store(p.c64(-1), flag);
            b.create_br(join);
            p.at(join);
            p.expect_i64(b.create_load(flag), want);
        }
    }
    p.run("loops");
}

TEST(CodegenRun, CallsWithZeroToTenArguments) {
    Program p;
    Function* mix_i0 = p.declare("mix_i0", i64());
    Function* mix_i10 = p.declare("mix_i10", i64());
    Function* mix_f10 = p.declare("mix_f10", f64());
    Function* mix_if7 = p.declare("mix_if7", f64());
    Function* mix_i32_ret = p.declare("mix_i32_ret", i32());
    Function* mix_f32_ret = p.declare("mix_f32_ret", f32());

    // A generated callee with ten mixed parameters: four in registers, six on the stack.
    std::vector<std::shared_ptr<IrType>> types = {i64(), f64(), i32(), f32(), i64(), f64(), i32(), f32(), i64(), f64()};
    Function* sum10 = p.define("sum10", f64(), types);
    Value* total = p.cf64(0.0);
    for (std::size_t k = 0; k < types.size(); ++k) {
        Value* v = p.param(sum10, k);
        // Widens a float and converts the integers, while a double parameter is used as it comes,
        // so the sum is formed in f64.
        if (types[k]->kind == ts::ir::IrTypeKind::Float) v = p.b.create_fpext(v, f64());
        else if (types[k]->kind != ts::ir::IrTypeKind::Double) v = p.b.create_sitofp(v, f64());
        // The weight is the position, so two arguments that swap places change the total, which a
        // plain sum would hide.
        total = p.b.create_fadd(total, p.b.create_fmul(v, p.cf64(static_cast<double>(k + 1))));
    }
    p.b.create_ret(total);
    Function* zero_args = p.define("zero_args", i32());
    p.b.create_ret(p.c32(-9));

    // Comes after the two generated callees, as each define moves the builder to its own function.
    p.start_main();
    p.expect_i64(p.call(mix_i0, {}), 7);
    p.expect_i64(p.call(zero_args, {}), -9);
    std::vector<Value*> ints;
    for (int k = 1; k <= 10; ++k) ints.push_back(p.c64(k));
    // With k passed in position k, the weighted sum is 1*1 + 2*2 + ... + 10*10 = 385.
    p.expect_i64(p.call(mix_i10, ints), 385);
    // Doubles and floats alternate, so f32 arguments occur both among the first four and further
    // on. The expected sum again weights each argument by its position.
    p.expect_f64(
        p.call(mix_f10, {p.cf64(1.5), p.cf32(2.5f), p.cf64(-3), p.cf32(4.25f), p.cf64(5), p.cf32(6), p.cf64(7.125),
                         p.cf32(8), p.cf64(9), p.cf32(0.5f)}),
        1.5 + 2 * 2.5f + 3 * -3.0 + 4 * 4.25f + 5 * 5.0 + 6 * 6.0f + 7 * 7.125 + 8 * 8.0f + 9 * 9.0 + 10 * 0.5f);
    p.expect_f64(p.call(mix_if7, {p.c64(1), p.cf64(0.5), p.c32(-3), p.cf32(1.5f), p.c64(10), p.cf64(0.25), p.cf32(2)}),
                 1.0 + 2 * 0.5 + 3 * -3 + 4 * 1.5f + 5 * 10.0 + 6 * 0.25 + 7 * 2.0f);
    // A negative i32 result is printed as 64 bits, so it must arrive sign-extended to read -4.
    p.expect_i64(p.call(mix_i32_ret, {p.c32(5), p.c32(9)}), -4);
    p.expect_f32(p.call(mix_f32_ret, {p.cf32(1.5f), p.c64(3)}), 4.5f);
    std::vector<Value*> args = {p.c64(1),     p.cf64(0.5), p.c32(-3),  p.cf32(1.5f), p.c64(10),
                                p.cf64(0.25), p.c32(7),    p.cf32(-2), p.c64(100),   p.cf64(1e-3)};
    double want = 0.0;
    const double plain[] = {1, 0.5, -3, 1.5, 10, 0.25, 7, -2, 100, 1e-3};
    // Accumulates from 0.0 in the same order as the generated callee, so that the rounding of the
    // 1e-3 term agrees bit for bit.
    for (int k = 0; k < 10; ++k) want = want + plain[k] * (k + 1);
    p.expect_f64(p.call(sum10, args), want);
    // Arguments that are results of earlier calls and values in callee-saved registers.
    Value* r1 = p.call(mix_i32_ret, {p.c32(100), p.c32(1)});
    Value* r2 = p.call(mix_i0, {});
    // r1 is 99 and r2 is 7. The odd positions add up to 25 and the even ones to 30, so the result
    // is 2475 + 210 = 2685.
    p.expect_i64(p.call(mix_i10, {r1, r2, r1, r2, r1, r2, r1, r2, r1, r2}), 99 * 25 + 7 * 30);
    p.run("calls");
}

TEST(CodegenRun, RecursionAndLargeFrames) {
    Program p;
    // fib(n) = n < 2 ? n : fib(n - 1) + fib(n - 2)
    Function* fib = p.define("fib", i64(), {i64()});
    BasicBlock* small = p.block(fib, "small");
    BasicBlock* big = p.block(fib, "big");
    p.b.create_cond_br(p.b.create_icmp_slt(p.param(fib, 0), p.c64(2)), small, big);
    p.at(small);
    // The parameter is read in a block other than the entry, so its value has to outlive the first
    // comparison.
    p.b.create_ret(p.param(fib, 0));
    p.at(big);
    Value* f1 = p.call(fib, {p.b.create_sub(p.param(fib, 0), p.c64(1))});
    // Runs after the first recursive call, so n must survive that call, and f1 must survive this
    // one until the addition.
    Value* f2 = p.call(fib, {p.b.create_sub(p.param(fib, 0), p.c64(2))});
    p.b.create_ret(p.b.create_add(f1, f2));

    // fact(x) = x <= 1 ? 1 : x * fact(x - 1), in doubles, with a type-suffixed BASIC name.
    Function* fact = p.define("FACT#", f64(), {f64()});
    BasicBlock* base = p.block(fact, "base");
    BasicBlock* step = p.block(fact, "step");
    p.b.create_cond_br(p.b.create_fcmp_ole(p.param(fact, 0), p.cf64(1.0)), base, step);
    p.at(base);
    p.b.create_ret(p.cf64(1.0));
    p.at(step);
    Value* rest = p.call(fact, {p.b.create_fsub(p.param(fact, 0), p.cf64(1.0))});
    // x is multiplied after the recursive call returns, so it has to be preserved across it, this
    // time as a floating value.
    p.b.create_ret(p.b.create_fmul(p.param(fact, 0), rest));

    // A frame far above one page needs the stack probe.
    Function* wide = p.define("wide", i64(), {i64()});
    Value* acc = p.param(wide, 0);
    // No array is allocated: the chain of 700 additions, each a new IR value, is what makes the
    // frame large.
    for (int k = 0; k < 700; ++k) acc = p.b.create_add(acc, p.c64(k));
    p.b.create_ret(acc);

    p.start_main();
    p.expect_i64(p.call(fib, {p.c64(20)}), 6765);
    double want = 1;
    // 20! has enough factors of two to be exact in a double, as are the smaller products, so both
    // sides agree without rounding.
    for (int k = 2; k <= 20; ++k) want *= k;
    p.expect_f64(p.call(fact, {p.cf64(20.0)}), want);
    // The constants 0 to 699 add up to 244650, so the result is 244655.
    p.expect_i64(p.call(wide, {p.c64(5)}), 5 + 699 * 700 / 2);
    p.run("recursion");
}

TEST(CodegenRun, StringsGlobalsAndMemory) {
    Program p;
    p.start_main();
    IrBuilder& b = p.b;
    // Covers texts that assembler syntax could garble: an empty string, control bytes, a line
    // break, both kinds of quote, a backslash, bytes above 127 and a semicolon, which starts a
    // comment in nasm.
    const std::string texts[] = {
        "Hello, world",   "", "\x1a", "a\r\nb\tc", "\"quoted\" and 'single'", "back\\slash", "\xc4\xcd\xb3\x7f\x01",
        "; not a comment"};
    for (const std::string& t : texts) p.expect_str(p.cstr(t), t);

    // Globals of every scalar width: an i32 store writes 8 bytes, the load reads 4 and sign-extends.
    Value* gi32 = p.module.create_global("var_n", i32());
    Value* gi64 = p.module.create_global("var_big", i64());
    // The # and ! in these names are not ordinary identifier characters, so the globals also
    // exercise symbol naming.
    Value* gf64 = p.module.create_global("var_x#", f64());
    Value* gf32 = p.module.create_global("var_y!", f32());
    b.create_store(p.c32(-123456), gi32);
    b.create_store(p.c64(1LL << 50), gi64);
    b.create_store(p.cf64(2.75), gf64);
    b.create_store(p.cf32(-0.5f), gf32);
    BasicBlock* later = p.block(p.main_fn, "later");
    b.create_br(later);
    p.at(later);
    p.expect_i64(b.create_load(gi32), -123456);
    p.expect_i64(b.create_load(gi64), 1LL << 50);
    p.expect_f64(b.create_load(gf64), 2.75);
    p.expect_f32(b.create_load(gf32), -0.5f);

    // Element addresses: one index scales by 8 (up from a global, down from an alloca); two or
    // more indices add byte offsets.
    Value* cells[3];
    // The checks below rely on these globals lying one after another, 8 bytes apart, in order of
    // creation.
    for (int k = 0; k < 3; ++k) cells[k] = p.module.create_global("cell" + std::to_string(k), i64());
    // Index 2 moves 16 bytes up from cell0 and so lands on cell2.
    b.create_store(p.c64(11), b.create_gep(cells[0], p.c64(2)));
    p.expect_i64(b.create_load(cells[2]), 11);
    // Two indices are added as bytes, 4 + 4 = 8, which is cell1; scaled by 8 they would point far
    // past it.
    b.create_store(p.c64(12), b.create_gep(cells[0], std::vector<Value*>{p.c64(4), p.c64(4)}));
    p.expect_i64(b.create_load(cells[1]), 12);
    Value* slots[3];
    // Consecutive allocas run downward in the frame, so index 2 from the first slot means 16 bytes
    // lower, the third slot.
    for (int k = 0; k < 3; ++k) slots[k] = b.make_alloca(i64());
    b.create_store(p.c64(21), slots[2]);
    Value* elem = b.create_gep(slots[0], p.c64(2));
    Value* loaded = b.create_load(elem);
    p.expect_i64(b.create_add(loaded, p.c64(0)), 21);
    // Writes through the address that was used for the load, then reads by the slot's own name to
    // prove that both mean the same memory.
    b.create_store(p.c64(22), elem);
    p.expect_i64(b.create_load(slots[2]), 22);
    // Through a pointer value held in a register.
    Value* addr = b.create_gep(cells[0], p.c64(1));
    // The same computed address serves the load and the store; cell1 held 12 and becomes 13.
    b.create_store(p.b.create_add(b.create_load(addr), p.c64(1)), addr);
    p.expect_i64(b.create_load(cells[1]), 13);
    // Float through a computed pointer.
    Value* fslots[2];
    for (int k = 0; k < 2; ++k) fslots[k] = b.make_alloca(f64());
    Value* fp = b.create_gep(fslots[0], p.c64(1));
    b.create_store(p.cf64(6.5), fp);
    p.expect_f64(b.create_load(fslots[1]), 6.5);

    // A parameter that holds the caller's address is read through.
    Function* deref = p.define("deref", i64(), {pointer_to(i64())});
    // The parameter is an address to read through, not a number, so the load below fetches what
    // the caller's variable holds.
    p.param(deref, 0)->holds_address = true;
    p.b.create_ret(p.b.create_load(p.param(deref, 0)));
    // Defining deref moved the builder away from main, so both the function and the block are set
    // back before the call is emitted.
    p.b.set_current_function(p.main_fn);
    p.at(later);
    // Passes the global itself, without a load, so the callee receives its address and returns the
    // 1LL << 50 stored earlier.
    p.expect_i64(p.call(deref, {gi64}), 1LL << 50);
    p.run("memory");
}

}  // namespace
}  // namespace codegen_test
