// Values and constants: numbering, references, every constant kind with its text and predicates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ir/ir.h"

using namespace ts::ir;

namespace {

// Ids come from one count that functions, blocks, instructions and constants share in order of
// creation, so moving any of these declarations shifts the numbers below. The second round expects
// 1 to 4 again, which holds only if constructing a Module restarts the count. The instruction and
// the constant are made without being handed the module, yet they still take the next ids, 3 and
// 4.
TEST(Value, NumberingStartsAtOneWithEveryModule) {
    for (int round = 0; round < 2; ++round) {
        Module module("m");
        Function* f = module.create_function("f", IrType::get_void());
        BasicBlock* b = f->create_block("");
        Instruction inst(Opcode::Ret, IrType::get_void());
        auto c = Constant::int32(7);
        EXPECT_EQ(f->id, 1u);
        EXPECT_EQ(b->id, 2u);
        EXPECT_EQ(inst.id, 3u);
        EXPECT_EQ(c->id, 4u);
    }
}

// An empty name falls back to the id, read from the value itself so that the test does not depend
// on what was numbered before it. A Global prints with the same percent sign as a parameter, and
// being a Global does not by itself set holds_address.
TEST(Value, ReferencePrintsNameOrId) {
    Module module("m");
    Value unnamed(Value::Kind::Parameter, IrType::get_int64(), "");
    Value named(Value::Kind::Global, IrType::get_int64(), "x");
    EXPECT_EQ(unnamed.to_string(), "%" + std::to_string(unnamed.id));
    EXPECT_EQ(unnamed.to_llvm(), unnamed.to_string());
    EXPECT_EQ(named.to_string(), "%x");
    EXPECT_FALSE(named.holds_address);
}

// One constant and the answers it must give. The maker is a plain function pointer, so the lambdas
// in the table must not capture; each constant is built when its row runs, not when the table is
// initialized.
struct ConstantRow {
    // Shown as the trace label when an expectation of the row fails.
    const char* what;
    std::unique_ptr<Constant> (*make)();
    const char* type_text;
    const char* text;
    bool zero, one;
    int64_t as_int;
    // May be NaN, which the test compares in its own way.
    double as_real;
};

// Currency stays a raw count: 12345 reads back as 12345.0, not 1.2345. Real values lose their
// fraction toward zero in as_int64, so 2.9 gives 2 and -2.9 gives -2, and NaN gives 0. A float
// prints briefly as 0.1, but as_double returns the widened float, hence the casts in the last
// column. Strings print between quotes with nothing escaped inside, and even an empty string is
// neither zero nor one.
const ConstantRow kConstants[] = {
    {"int32", [] { return Constant::int32(-42); }, "i32", "-42", false, false, -42, -42.0},
    {"int32 zero", [] { return Constant::int32(0); }, "i32", "0", true, false, 0, 0.0},
    {"int32 one", [] { return Constant::int32(1); }, "i32", "1", false, true, 1, 1.0},
    {"int32 min", [] { return Constant::int32(std::numeric_limits<int32_t>::min()); }, "i32", "-2147483648", false,
     false, -2147483648LL, -2147483648.0},
    {"int64", [] { return Constant::int64(9000000000LL); }, "i64", "9000000000", false, false, 9000000000LL, 9e9},
    {"int64 one", [] { return Constant::int64(1); }, "i64", "1", false, true, 1, 1.0},
    {"currency counts ten-thousandths", [] { return Constant::currency(12345); }, "i64", "12345", false, false, 12345,
     12345.0},
    {"float", [] { return Constant::float32(2.9f); }, "f32", "2.9", false, false, 2, static_cast<double>(2.9f)},
    {"negative float truncates toward zero", [] { return Constant::float32(-2.9f); }, "f32", "-2.9", false, false, -2,
     static_cast<double>(-2.9f)},
    {"float 0.1 hides its error", [] { return Constant::float32(0.1f); }, "f32", "0.1", false, false, 0,
     static_cast<double>(0.1f)},
    {"float one", [] { return Constant::float32(1.0f); }, "f32", "1", false, true, 1, 1.0},
    {"double", [] { return Constant::float64(0.5); }, "f64", "0.5", false, false, 0, 0.5},
    {"negative zero", [] { return Constant::float64(-0.0); }, "f64", "-0", true, false, 0, -0.0},
    {"NaN is not zero", [] { return Constant::float64(std::nan("")); }, "f64", "nan", false, false, 0, std::nan("")},
    {"string", [] { return Constant::string_val("a\"b\\c\n"); }, "string", "\"a\"b\\c\n\"", false, false, 0, 0.0},
    {"empty string", [] { return Constant::string_val(""); }, "string", "\"\"", false, false, 0, 0.0},
    {"true", [] { return Constant::boolean(true); }, "i1", "true", false, true, 1, 1.0},
    {"false", [] { return Constant::boolean(false); }, "i1", "false", true, false, 0, 0.0},
    {"null pointer", [] { return Constant::null(make_type(IrTypeKind::Pointer, IrType::get_int32())); }, "i32*", "0",
     true, false, 0, 0.0},
};

TEST(Constant, EveryKindPrintsAndAnswersItsPredicates) {
    for (const auto& row : kConstants) {
        SCOPED_TRACE(row.what);
        auto c = row.make();
        EXPECT_EQ(c->kind, Value::Kind::Constant);
        EXPECT_TRUE(c->name.empty());
        EXPECT_EQ(c->type->to_string(), row.type_text);
        EXPECT_EQ(c->to_string(), row.text);
        // For constants both renderings are the same text.
        EXPECT_EQ(c->to_llvm(), row.text);
        EXPECT_EQ(c->is_zero(), row.zero);
        EXPECT_EQ(c->is_one(), row.one);
        EXPECT_EQ(c->as_int64(), row.as_int);
        // NaN compares unequal even to itself, so EXPECT_EQ would fail on a correct result. The
        // opposite holds for -0.0, which equals 0.0: there only the printed "-0" proves that the
        // sign survived.
        if (std::isnan(row.as_real)) EXPECT_TRUE(std::isnan(c->as_double()));
        else EXPECT_EQ(c->as_double(), row.as_real);
    }
}

// The index tells which alternative of the stored value a factory fills. An int64 and a currency
// share alternative 1, so only the type's kind tells them apart, and a null is stored as
// alternative 0 like an int32. Reordering the alternatives breaks code that relies on these
// positions.
TEST(Constant, FactoriesStoreTheirAlternative) {
    EXPECT_EQ(Constant::int32(1)->value.index(), 0u);
    EXPECT_EQ(Constant::int64(1)->value.index(), 1u);
    EXPECT_EQ(Constant::currency(1)->value.index(), 1u);
    EXPECT_EQ(Constant::currency(1)->type->kind, IrTypeKind::Currency);
    EXPECT_EQ(Constant::float32(1)->value.index(), 2u);
    EXPECT_EQ(Constant::float64(1)->value.index(), 3u);
    EXPECT_EQ(Constant::string_val("")->value.index(), 4u);
    EXPECT_EQ(Constant::boolean(true)->value.index(), 5u);
    EXPECT_EQ(Constant::null(IrType::get_int64())->value.index(), 0u);
}

// Compares addresses, not contents: the constant must hold the very type object it was given and
// not an equal copy.
TEST(Constant, NullSharesTheGivenType) {
    auto type = make_type(IrTypeKind::Pointer, IrType::get_double());
    auto c = Constant::null(type);
    EXPECT_EQ(c->type.get(), type.get());
}

// Converting a double outside the int64_t range is undefined behaviour in C++, so as_int64 has to
// test the range before it casts. 1e300 and infinity end at the maximum, -1e300 at the minimum.
TEST(Constant, OutOfRangeFloatsClampInsteadOfOverflowing) {
    EXPECT_EQ(Constant::float64(1e300)->as_int64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Constant::float64(-1e300)->as_int64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Constant::float32(std::numeric_limits<float>::infinity())->as_int64(),
              std::numeric_limits<int64_t>::max());
}

TEST(Constant, DoublesPrintLikePercentG) {
    const std::pair<double, const char*> rows[] = {
        {0.5, "0.5"},
        {1.0, "1"},
        {1234567.0, "1.23457e+06"},
        {0.00001, "1e-05"},
        {0.0001, "0.0001"},
        {123456.0, "123456"},
        {999999.5, "1e+06"},
        {-3.25, "-3.25"},
        {1e100, "1e+100"},
        {0.0, "0"},
        {100.0, "100"},
        {3.14159265, "3.14159"},
        {1.5e-300, "1.5e-300"},
        {-1e-7, "-1e-07"},
    };
    for (auto [value, text] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Constant::float64(value)->to_string(), text);
    }
}

}  // namespace
