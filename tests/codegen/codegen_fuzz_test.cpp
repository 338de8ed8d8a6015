// Random IR expression trees (seeded, a bounded count): every generated file must assemble, and
// the program must print what a reference evaluator computes from the same trees. Trees mix
// i64, i32, f64 and f32 values, comparisons, conversions, loads of variables, calls, and block
// breaks that force values to be reloaded from their home slots.
#include "codegen_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace codegen_test {
namespace {

using ts::ir::IrBuilder;

// The order of the enumerators matters: compare and run_seed cast a random number from 0 to 3 to
// this type, and compare treats 0 and 1 as integers and 2 as f64.
enum class K { I64, I32, F64, F32 };

// A value as the generated code holds it: integers in 64 bits (i32 sign-extended), floats exact.
struct Val {
    // The kind says which of the other members counts; the make functions leave the unused ones at
    // zero.
    K kind = K::I64;
    std::int64_t i = 0;
    double d = 0;
    float f = 0;
};

// Serves both integer kinds, so the caller names the kind; v must already be the sign-extended
// value.
Val make_i(K kind, std::int64_t v) { return Val{kind, v, 0, 0}; }
Val make_d(double v) { return Val{K::F64, 0, v, 0}; }
Val make_f(float v) { return Val{K::F32, 0, 0, v}; }

bool fits_i32(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Goes through unsigned arithmetic because signed overflow is undefined in C++. The largest value
// plus 1 becomes the smallest, as a 64-bit register add gives.
std::int64_t wrap_add(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrap_sub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
std::int64_t wrap_mul(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
// A zero divisor yields 0. A divisor of -1 becomes a wrapping negation, since the smallest value
// divided by -1 overflows; here it stays the smallest value. Other quotients truncate toward zero,
// so -13 / 2 is -6.
std::int64_t guarded_div(std::int64_t a, std::int64_t b) {
    if (b == 0) return 0;
    if (b == -1) return wrap_sub(0, a);
    return a / b;
}
// The remainder by -1 is 0 for any dividend, and answering it here avoids the overflowing case.
// Otherwise the sign follows the dividend: -13 % 7 is -6.
std::int64_t guarded_mod(std::int64_t a, std::int64_t b) { return (b == 0 || b == -1) ? 0 : a % b; }

// cvtsd2si / cvtss2si: round to nearest even; NaN and out-of-range give the most negative value.
std::int64_t to_int(double v) {
    // The upper bound is 2^63 and is excluded, because the largest int64 has no exact double;
    // -2^63 itself is allowed. NaN needs its own test, as both comparisons are false for it and
    // the cast below would be undefined.
    if (std::isnan(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    // nearbyint follows the current rounding mode, by default nearest with ties to even: 2.5 gives
    // 2 and 3.5 gives 4. A bare cast would truncate instead.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

template <typename T>
T fdiv(T a, T b) {
    // A divisor of either zero, or a NaN (the one value unequal to itself), gives +0.0. So 1.0 /
    // 0.0 is 0 here, not infinity; a NaN dividend still passes through the division.
    return (b == 0 || b != b) ? T(0) : a / b;
}

// Pairs a memory location with the value main stored there. The trees load from it but do not
// store to it, so the recorded value holds at whatever point a load is emitted.
struct Var {
    Value* address;
    Val value;
};

// Builds a tree and evaluates it in the same recursion: each generator emits IR into the current
// block and returns the IR value together with the result expected from it. Emission and
// evaluation must stay in step, because the expected output comes solely from the second half of
// the pair.
class TreeGen {
public:
    TreeGen(IrFixture& ir, Function* main, std::uint64_t seed) : ir_(ir), b_(ir.b), main_(main), rng_(seed) {}

    void add_var(Value* address, Val v) { vars_.push_back({address, v}); }
    // Must run before gen, since the call cases use these pointers and they start out null.
    void set_ids(Function* id_i64, Function* id_f64, Function* id_f32, Function* sum5) {
        id_i64_ = id_i64;
        id_f64_ = id_f64;
        id_f32_ = id_f32;
        sum5_ = sum5;
    }

    std::pair<Value*, Val> gen(K kind, int depth) {
        // Depth 0 ends the recursion, and about a fifth of the deeper nodes end early as well. The
        // test is for exactly 0, so callers must not pass a negative depth.
        if (depth == 0 || chance(0.2)) return leaf(kind);
        switch (kind) {
        case K::I64: return gen_i64(depth);
        case K::I32: return gen_i32(depth);
        case K::F64: return gen_float<double>(depth);
        case K::F32: return gen_float<float>(depth);
        }
        return leaf(kind);
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    // Gives 0 to n - 1 inclusive, so n must be at least 1 and match the table or case count it
    // indexes.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Continue in a new block now and then, so that operands come from another block.
    void maybe_break_block() {
        if (!chance(0.08)) return;
        BasicBlock* next = ir_.block(main_);
        // The branch has to be emitted while the old block is still current, as it ends that
        // block. The new block has this one predecessor, so values computed earlier remain defined
        // in it.
        b_.create_br(next);
        ir_.at(next);
    }

    std::pair<Value*, Val> leaf(K kind) {
        // Three times in ten a variable of the wanted kind is tried first; when none matches, a
        // constant is produced below.
        if (chance(0.3)) {
            std::vector<const Var*> matching;
            for (const Var& v : vars_)
                if (v.value.kind == kind) matching.push_back(&v);
            if (!matching.empty()) {
                const Var* v = matching[pick(static_cast<int>(matching.size()))];
                return {b_.create_load(v->address), v->value};
            }
        }
        switch (kind) {
        case K::I64: {
            // The pool holds extremes that wrap on the next operation, such as the largest value
            // plus 1, and values wider than 32 bits. The count given to pick must equal the number
            // of entries.
            static const std::int64_t pool[] = {0,
                                                1,
                                                -1,
                                                2,
                                                7,
                                                -13,
                                                1000003,
                                                -99999999999LL,
                                                std::numeric_limits<std::int64_t>::min(),
                                                std::numeric_limits<std::int64_t>::max(),
                                                1LL << 40};
            std::int64_t v =
                chance(0.5) ? pool[pick(11)] : std::uniform_int_distribution<std::int64_t>(-1000, 1000)(rng_);
            return {ir_.c64(v), make_i(K::I64, v)};
        }
        case K::I32: {
            // Small constants keep most simple results inside 32 bits: even 300 * 300 is just
            // 90000. Larger i32 values enter through variables and nested operations.
            int v = std::uniform_int_distribution<int>(-300, 300)(rng_);
            return {ir_.c32(v), make_i(K::I32, v)};
        }
        case K::F64: {
            static const double pool[] = {0.0, -0.0, 1.0, 0.1, -2.75, 1e300, -1e-300, 3.0, 0.5, 1e18};
            double v = chance(0.6) ? pool[pick(10)] : std::uniform_real_distribution<double>(-100, 100)(rng_);
            // About one double constant in fifty is a NaN. The f32 case has no such step, but a
            // NaN can still reach it through fptrunc.
            if (chance(0.02)) v = std::numeric_limits<double>::quiet_NaN();
            return {ir_.cf64(v), make_d(v)};
        }
        case K::F32: {
            static const float pool[] = {0.0f, -0.0f, 1.0f, 0.1f, -2.75f, 1e30f, 3.0f, 0.5f};
            float v = chance(0.6) ? pool[pick(8)] : std::uniform_real_distribution<float>(-100, 100)(rng_);
            return {ir_.cf32(v), make_f(v)};
        }
        }
        return {ir_.c64(0), make_i(K::I64, 0)};
    }

    std::pair<Value*, Val> gen_i64(int depth) {
        // Operations 0 to 7 are the binary ones and share the numbering of int_binary; 8 to 12 are
        // handled one by one, and 13 falls through to the identity call at the end.
        int op = pick(14);
        if (op <= 7) {
            // Two separate statements fix the order of emission and of the random draws. As
            // arguments of one call, the operands could be generated in either order, and a seed
            // would not name one tree.
            auto [a, av] = gen(K::I64, depth - 1);
            auto [c, cv] = gen(K::I64, depth - 1);
            maybe_break_block();
            return int_binary(op, a, av.i, c, cv.i, K::I64);
        }
        if (op == 8) {
            auto [a, av] = gen(K::I64, depth - 1);
            maybe_break_block();
            // Negation wraps, so the smallest 64-bit value is its own negation.
            return {b_.create_neg(a), make_i(K::I64, wrap_sub(0, av.i))};
        }
        if (op == 9) {
            auto [a, av] = gen(K::I64, depth - 1);
            maybe_break_block();
            return {b_.create_not(a), make_i(K::I64, ~av.i)};
        }
        if (op == 10) return compare(depth);
        if (op == 11) {
            auto [a, av] = gen(K::I32, depth - 1);
            // The reference value is already sign-extended, so widening changes the kind and
            // leaves the number as it is.
            return {b_.create_sext(a, i64()), make_i(K::I64, av.i)};
        }
        if (op == 12) {
            bool wide = chance(0.5);
            auto [a, av] = gen(wide ? K::F64 : K::F32, depth - 1);
            maybe_break_block();
            // An f32 converts to double exactly, so one reference function serves both source
            // widths.
            return {b_.create_fptosi(a, i64()), make_i(K::I64, to_int(wide ? av.d : av.f))};
        }
        auto [a, av] = gen(K::I64, depth - 1);
        return {ir_.call(id_i64_, {a}), av};
    }

    std::pair<Value*, Val> int_binary(int op, Value* a, std::int64_t x, Value* c, std::int64_t y, K kind) {
        using Op = Value* (IrBuilder::*)(Value*, Value*, std::string);
        // The position in this table and the case number in the switch below must name the same
        // operation; the last entry, xor, is the default case.
        static const Op ops[] = {&IrBuilder::create_add,  &IrBuilder::create_sub, &IrBuilder::create_mul,
                                 &IrBuilder::create_idiv, &IrBuilder::create_mod, &IrBuilder::create_and,
                                 &IrBuilder::create_or,   &IrBuilder::create_xor};
        std::int64_t r = 0;
        switch (op) {
        case 0: r = wrap_add(x, y); break;
        case 1: r = wrap_sub(x, y); break;
        case 2: r = wrap_mul(x, y); break;
        case 3: r = guarded_div(x, y); break;
        case 4: r = guarded_mod(x, y); break;
        case 5: r = x & y; break;
        case 6: r = x | y; break;
        default: r = x ^ y; break;
        }
        // An i32 result must stay in range: a reload from its home slot reads 32 bits.
        if (kind == K::I32 && !fits_i32(r)) return leaf(K::I32);
        // The third argument is spelled out because default arguments are not available through a
        // pointer to member.
        return {(b_.*ops[op])(a, c, ""), make_i(kind, r)};
    }

    std::pair<Value*, Val> compare(int depth) {
        using Op = Value* (IrBuilder::*)(Value*, Value*, std::string);
        int which = pick(6);
        int domain = pick(4);
        // Both operands share one kind, drawn from all four, while the result is i64 whatever the
        // operands were.
        auto [a, av] = gen(static_cast<K>(domain), depth - 1);
        auto [c, cv] = gen(static_cast<K>(domain), depth - 1);
        maybe_break_block();
        bool r = false;
        if (domain <= 1) {
            static const Op ops[] = {&IrBuilder::create_icmp_eq,  &IrBuilder::create_icmp_ne,
                                     &IrBuilder::create_icmp_slt, &IrBuilder::create_icmp_sle,
                                     &IrBuilder::create_icmp_sgt, &IrBuilder::create_icmp_sge};
            std::int64_t x = av.i, y = cv.i;
            const bool results[] = {x == y, x != y, x<y, x <= y, x> y, x >= y};
            // True is -1, with all bits set, and false is 0, so a comparison can feed the bitwise
            // operations as an ordinary integer.
            return {(b_.*ops[which])(a, c, ""), make_i(K::I64, results[which] ? -1 : 0)};
        }
        static const Op ops[] = {&IrBuilder::create_fcmp_oeq, &IrBuilder::create_fcmp_one, &IrBuilder::create_fcmp_olt,
                                 &IrBuilder::create_fcmp_ole, &IrBuilder::create_fcmp_ogt, &IrBuilder::create_fcmp_oge};
        // Widening an f32 to double is exact and keeps the order, so the comparison can be made in
        // double for both kinds.
        double x = domain == 2 ? av.d : av.f, y = domain == 2 ? cv.d : cv.f;
        // comisd: unordered sets ZF, PF and CF together.
        bool unordered = std::isnan(x) || std::isnan(y);
        bool zf = unordered || x == y, cf = unordered || x < y;
        // The entries follow the order eq, ne, lt, le, gt, ge. With a NaN operand, zf and cf are
        // both set, so eq, lt and le come out true and ne, gt and ge false, unlike the C++
        // operators.
        const bool results[] = {zf, !zf, cf, cf || zf, !cf && !zf, !cf};
        r = results[which];
        return {(b_.*ops[which])(a, c, ""), make_i(K::I64, r ? -1 : 0)};
    }

    std::pair<Value*, Val> gen_i32(int depth) {
        int op = pick(11);
        if (op <= 7) {
            auto [a, av] = gen(K::I32, depth - 1);
            auto [c, cv] = gen(K::I32, depth - 1);
            maybe_break_block();
            return int_binary(op, a, av.i, c, cv.i, K::I32);
        }
        if (op == 8) {
            auto [a, av] = gen(K::I32, depth - 1);
            // The negation is done in 64 bits and cannot overflow there. The one i32 value it
            // rejects is -2147483648, whose negation is one above the i32 maximum.
            if (!fits_i32(-av.i)) return leaf(K::I32);
            return {b_.create_neg(a), make_i(K::I32, -av.i)};
        }
        if (op == 9) {
            auto [a, av] = gen(K::I32, depth - 1);
            // No range check is needed: complementing maps the i32 range onto itself, for example
            // 2147483647 to -2147483648.
            return {b_.create_not(a), make_i(K::I32, ~av.i)};
        }
        auto [a, av] = gen(K::I64, depth - 1);
        // Truncation is emitted just for values that fit, where the narrow and the full 64-bit
        // value are the same number.
        if (!fits_i32(av.i)) return leaf(K::I32);
        return {b_.create_trunc(a, i32()), make_i(K::I32, av.i)};
    }

    template <typename T>
    std::pair<Value*, Val> gen_float(int depth) {
        constexpr bool wide = std::is_same_v<T, double>;
        const K kind = wide ? K::F64 : K::F32;
        auto value_of = [](const Val& v) -> T { return wide ? static_cast<T>(v.d) : static_cast<T>(v.f); };
        auto make = [](T v) { return wide ? make_d(static_cast<double>(v)) : make_f(static_cast<float>(v)); };
        // Cases 0 to 3 index the operation table. Case 8 calls sum5 for f64; for f32 it falls
        // through to the identity call, like case 9.
        int op = pick(10);
        if (op <= 3) {
            using Op = Value* (IrBuilder::*)(Value*, Value*, std::string);
            static const Op ops[] = {&IrBuilder::create_fadd, &IrBuilder::create_fsub, &IrBuilder::create_fmul,
                                     &IrBuilder::create_fdiv};
            auto [a, av] = gen(kind, depth - 1);
            auto [c, cv] = gen(kind, depth - 1);
            maybe_break_block();
            T x = value_of(av), y = value_of(cv);
            // The arithmetic is done in T, so f32 results are rounded to single precision at every
            // node, as single-precision instructions would. Working in double and narrowing later
            // could differ in the last bit.
            const T results[] = {x + y, x - y, x * y, fdiv(x, y)};
            return {(b_.*ops[op])(a, c, ""), make(results[op])};
        }
        if (op == 4) {
            auto [a, av] = gen(kind, depth - 1);
            maybe_break_block();
            // Subtracting from zero differs from the unary minus for +0.0: 0 - 0 is +0.0, where
            // the unary minus would give -0.0, and the output compares bit patterns.
            return {b_.create_fneg(a), make(T(0) - value_of(av))};
        }
        if (op == 5 || op == 6) {
            auto [a, av] = gen(op == 5 ? K::I64 : K::I32, depth - 1);
            // The integer converts straight to T with one rounding. Going through double on the
            // way to f32 could round twice.
            return {b_.create_sitofp(a, wide ? f64() : f32()), make(static_cast<T>(av.i))};
        }
        if (op == 7) {
            auto [a, av] = gen(wide ? K::F32 : K::F64, depth - 1);
            if (wide) return {b_.create_fpext(a, f64()), make_d(static_cast<double>(av.f))};
            return {b_.create_fptrunc(a, f32()), make_f(static_cast<float>(av.d))};
        }
        if (op == 8 && wide) {
            std::vector<Value*> args;
            double sum = 0;
            for (int k = 0; k < 5; ++k) {
                // Five subtrees at once grow quickly, so they get two levels less. At depth 1 that
                // would be -1, which gen would not stop at, hence the clamp to 0.
                auto [a, av] = gen(K::F64, depth - 2 < 0 ? 0 : depth - 2);
                args.push_back(a);
                // The first argument is taken as it is, not added to 0: 0.0 + -0.0 is +0.0, while
                // the callee starts from its first parameter and keeps the sign.
                sum = k == 0 ? av.d : sum + av.d;
            }
            return {ir_.call(sum5_, args), make_d(sum)};
        }
        auto [a, av] = gen(kind, depth - 1);
        return {ir_.call(wide ? id_f64_ : id_f32_, {a}), av};
    }

    IrFixture& ir_;
    IrBuilder& b_;
    Function* main_;
    // Shared by the whole recursion, so adding, removing or reordering a draw changes the rest of
    // a seed's trees.
    std::mt19937_64 rng_;
    std::vector<Var> vars_;
    Function* id_i64_ = nullptr;
    Function* id_f64_ = nullptr;
    Function* id_f32_ = nullptr;
    Function* sum5_ = nullptr;
};

Function* identity(IrFixture& ir, const std::string& name, std::shared_ptr<IrType> type) {
    Function* f = ir.define(name, type, {type});
    ir.b.create_ret(ir.param(f, 0));
    return f;
}

// sum5(a..e) = (((a + b) + c) + d) + e; the fifth argument travels on the stack.
Function* sum5(IrFixture& ir) {
    Function* f = ir.define("sum5", f64(), {f64(), f64(), f64(), f64(), f64()});
    Value* acc = ir.param(f, 0);
    // Adds from left to right in the order that the sum5 case of gen_float uses; floating addition
    // is not associative, so another grouping could change the last bits.
    for (int k = 1; k < 5; ++k) acc = ir.b.create_fadd(acc, ir.param(f, k));
    ir.b.create_ret(acc);
    return f;
}

// Floats are compared as bit patterns, which tells -0.0 from +0.0 and hides no rounding
// difference. Both integer kinds print as decimal numbers.
std::string expected_line(const Val& v) {
    switch (v.kind) {
    case K::F64: return f64_bits(v.d);
    case K::F32: return f32_bits(v.f);
    default: return std::to_string(v.i);
    }
}

void run_seed(std::uint64_t seed, int trees, int max_depth) {
    IrFixture ir;
    Function* put_i64 = ir.declare("put_i64", void_type());
    Function* put_f64 = ir.declare("put_f64", void_type());
    Function* put_f32 = ir.declare("put_f32", void_type());
    Function* id_i64 = identity(ir, "id_i64", i64());
    Function* id_f64 = identity(ir, "id_f64", f64());
    Function* id_f32 = identity(ir, "id_f32", f32());
    Function* s5 = sum5(ir);
    // Defined after the helpers, because define makes the new function's first block current and
    // what follows must land in main.
    Function* main = ir.define("main", i64());
    TreeGen gen(ir, main, seed);
    gen.set_ids(id_i64, id_f64, id_f32, s5);
    // Variables in frame slots and in globals, each stored once.
    auto var = [&](Value* address, Value* init, Val v) {
        // The store is emitted in main before any tree, so later loads find the value.
        ir.b.create_store(init, address);
        gen.add_var(address, v);
    };
    var(ir.b.make_alloca(i64()), ir.c64(-5000000000LL), make_i(K::I64, -5000000000LL));
    var(ir.b.make_alloca(i32()), ir.c32(-77), make_i(K::I32, -77));
    var(ir.b.make_alloca(f64()), ir.cf64(6.25), make_d(6.25));
    var(ir.b.make_alloca(f32()), ir.cf32(-0.375f), make_f(-0.375f));
    var(ir.module.create_global("g_i64", i64()), ir.c64(123456789012LL), make_i(K::I64, 123456789012LL));
    var(ir.module.create_global("g_i32", i32()), ir.c32(-2147483647), make_i(K::I32, -2147483647));
    var(ir.module.create_global("g_f64", f64()), ir.cf64(-1e-3), make_d(-1e-3));
    var(ir.module.create_global("g_f32", f32()), ir.cf32(1e-3f), make_f(1e-3f));

    std::string expected;
    // A second generator chooses kinds and depths, so these draws do not disturb the stream inside
    // TreeGen.
    std::mt19937_64 kinds(seed ^ 0x5eed);
    for (int t = 0; t < trees; ++t) {
        K kind = static_cast<K>(kinds() % 4);
        // The depth runs from 1 to max_depth.
        auto [value, v] = gen.gen(kind, 1 + static_cast<int>(kinds() % max_depth));
        // Both integer kinds print through put_i64, so an i32 must reach the call correctly
        // sign-extended.
        Function* put = kind == K::F64 ? put_f64 : kind == K::F32 ? put_f32 : put_i64;
        ir.call(put, {value});
        expected += expected_line(v) + "\n";
    }
    ir.b.create_ret(ir.c64(0));
    std::string name = "fuzz_" + std::to_string(seed);
    RunResult r = build_and_run(name, ir.generate());
    // A failed tool step leaves run_seed at once, as there is no output to compare; the caller's
    // loop still goes on to the next seed.
    ASSERT_EQ(r.failure, "") << "seed " << seed;
    EXPECT_EQ(r.output, expected) << "seed " << seed << " (IR in " << name << ".asm's module)";
    EXPECT_EQ(r.exit_code, 0);
}

TEST(CodegenFuzz, RandomExpressionTreesComputeTheReferenceValues) {
    for (std::uint64_t seed : {1u, 2u, 3u}) run_seed(seed, 80, 6);
}

}  // namespace
}  // namespace codegen_test
