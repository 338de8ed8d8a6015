// The opcode table: text, terminator test and the instruction predicates for every number.
#include <gtest/gtest.h>

#include <set>

#include "ir/ir.h"

using namespace ts::ir;

namespace {

// The number is written out and not taken from the enumerator, so moving an Opcode to another
// value makes the table test fail.
struct OpcodeRow {
    unsigned number;
    const char* text;
};

// Numbers not listed print "unknown".
const OpcodeRow kTexts[] = {
    {0, "ret"},       {1, "br"},
    {2, "cond_br"},   {3, "switch"},
    {4, "add"},       {5, "sub"},
    {6, "mul"},       {7, "div"},
    {8, "idiv"},      {9, "mod"},
    {10, "neg"},      {11, "fadd"},
    {12, "fsub"},     {13, "fmul"},
    {14, "fdiv"},     {15, "fneg"},
    {16, "icmp eq"},  {17, "icmp ne"},
    {18, "icmp slt"}, {19, "icmp sle"},
    {20, "icmp sgt"}, {21, "icmp sge"},
    {22, "fcmp oeq"}, {23, "fcmp one"},
    {24, "fcmp olt"}, {25, "fcmp ole"},
    {26, "fcmp ogt"}, {27, "fcmp oge"},
    {28, "and"},      {29, "or"},
    {30, "xor"},      {31, "eqv"},
    {32, "imp"},      {33, "not"},
    {34, "alloca"},   {35, "load"},
    {36, "store"},    {37, "getelementptr"},
    {38, "trunc"},    {39, "zext"},
    {40, "sext"},     {43, "fptosi"},
    {44, "sitofp"},   {47, "call"},
    {52, "phi"},      {53, "debug_loc"},
};

// 55 ends a block although it has no row in kTexts and so prints "unknown".
const std::set<unsigned> kTerminators = {0, 1, 2, 3, 55};
// The comparisons (16 to 27) take two operands but do not count as binary here, nor do eqv (31)
// and imp (32).
const std::set<unsigned> kBinary = {4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 28, 29, 30};
// A subset of kBinary: swapping the operands of sub, a division or mod would change the result.
const std::set<unsigned> kCommutative = {4, 6, 11, 13, 28, 29, 30};
// 41, 42, 45 and 46 are casts without a text of their own, so the flag cannot be derived from
// kTexts.
const std::set<unsigned> kCasts = {38, 39, 40, 41, 42, 43, 44, 45, 46};

TEST(Opcode, EveryNumberHasItsTextAndFlags) {
    // Going up to 255 also covers the gaps and the numbers past the last row, which must print
    // "unknown" and, unless a set lists them, answer false.
    for (unsigned n = 0; n < 256; ++n) {
        SCOPED_TRACE(n);
        auto op = static_cast<Opcode>(n);
        const char* expected = "unknown";
        for (const auto& row : kTexts) {
            if (row.number == n) expected = row.text;
        }
        EXPECT_STREQ(opcode_text(op), expected);
        EXPECT_EQ(is_terminator(op), kTerminators.count(n) == 1);

        // The type is the same void for each number, so the predicates have to answer from the
        // opcode alone.
        Instruction inst(op, IrType::get_void());
        EXPECT_EQ(inst.is_binary(), kBinary.count(n) == 1);
        EXPECT_EQ(inst.is_commutative(), kCommutative.count(n) == 1);
        EXPECT_EQ(inst.is_cast(), kCasts.count(n) == 1);
    }
}

TEST(Instruction, ConstructionDefaults) {
    auto type = IrType::get_int32();
    Instruction named(Opcode::Add, type, "sum");
    EXPECT_EQ(named.kind, Value::Kind::Instruction);
    // Compares pointers: the instruction shares the type object it was given and holds no equal
    // copy.
    EXPECT_EQ(named.type.get(), type.get());
    EXPECT_EQ(named.name, "sum");
    EXPECT_TRUE(named.operands.empty());
    EXPECT_EQ(named.parent, nullptr);
    EXPECT_TRUE(named.comment().empty());
    EXPECT_EQ(named.debug_loc().start.line, 1u);
    EXPECT_EQ(named.debug_loc().start.column, 1u);
    EXPECT_EQ(named.debug_loc().end.line, 1u);
    EXPECT_EQ(named.debug_loc().end.column, 1u);

    Instruction unnamed(Opcode::Store, IrType::get_void());
    EXPECT_TRUE(unnamed.name.empty());
    // Ids grow in order of construction; only the order is checked, since the values depend on
    // what was built before.
    EXPECT_GT(unnamed.id, named.id);
}

TEST(Instruction, TextShowsNameOpcodeAndOperands) {
    Module module("m");
    Function* callee = module.create_function("rt_x", IrType::get_int32());
    Function* f = module.create_function("f", IrType::get_void());
    BasicBlock* target = f->create_block("then");
    Value* global = module.create_global("x", IrType::get_int32());
    auto five = Constant::int32(5);
    Value unnamed(Value::Kind::Parameter, IrType::get_int64(), "");

    Instruction call(Opcode::Call, IrType::get_int32(), "r");
    // One operand for each printed form: a function with @, a constant as its bare value, a global
    // with %, a null pointer as <null>, a block as a label, and an unnamed value by its id.
    call.operands = {callee, five.get(), global, nullptr, target, &unnamed};
    EXPECT_EQ(call.to_string(), "%r = call @rt_x, 5, %x, <null>, label %then, %" + std::to_string(unnamed.id));
    EXPECT_EQ(call.to_llvm(), call.to_string());

    Instruction ret(Opcode::Ret, IrType::get_void());
    // The space after the opcode stays even when no operands follow.
    EXPECT_EQ(ret.to_string(), "ret ");
    Instruction fpext(Opcode::FPExt, IrType::get_double(), "w");
    fpext.operands = {five.get()};
    // An opcode without a text still prints its name and operands, so the line remains readable.
    EXPECT_EQ(fpext.to_string(), "%w = unknown 5");
}

}  // namespace
