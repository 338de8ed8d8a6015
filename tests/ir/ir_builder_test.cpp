// The builder: every operation's opcode, operands, result type and temporary name, as the text form
// shows them, plus the naming counter and the control-flow edges of branches.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "ir/ir.h"

using namespace ts::ir;

namespace {

// One module with a function and a block to build into, and a few operands of each type.
struct Bench {
    // Members are initialised in the order they are declared, so module has to stay first: the
    // builder, the functions and the globals below are all made from it.
    Module module{"m"};
    IrBuilder builder{module, nullptr};
    Function* fn = module.create_function("f", IrType::get_void());
    Function* rt_i32 = module.create_function("rt_i32", IrType::get_int32());
    Function* rt_void = module.create_function("rt_void", IrType::get_void());
    BasicBlock* block = nullptr;
    BasicBlock* other = nullptr;
    // Bench owns these constants and the rows pass them on as raw pointers, so a Bench has to
    // outlive any printing of the instructions built from them.
    std::unique_ptr<Constant> i3 = Constant::int32(3), i4 = Constant::int32(4);
    std::unique_ptr<Constant> d1 = Constant::float64(1.5), d2 = Constant::float64(-0.25);
    std::unique_ptr<Constant> s = Constant::string_val("hi");
    Value* gi = module.create_global("gi", IrType::get_int32());
    Value* gd = module.create_global("gd", IrType::get_double());

    // The function is set before the block because selecting a function clears the current block.
    // The first block has no name and prints as bb0, which is the label the branch rows expect.
    Bench() {
        builder.set_current_function(fn);
        block = fn->create_block("");
        other = fn->create_block("next");
        builder.set_current_block(block);
    }
    // Reads the newest instruction, so for an operation that emits several it shows the outer one.
    std::string last_line() const { return block->instructions.back()->to_string(); }
};

struct BuildRow {
    const char* text;       // the instruction's line
    const char* type_text;  // the result's type
    Opcode opcode;
    // Runs against a fresh Bench and returns the built value, or nullptr when the operation has no
    // result to check.
    std::function<Value*(Bench&)> build;
};

// The expression may contain commas because they all sit inside the parentheses of the call, where
// the preprocessor does not split arguments. The lambda captures nothing and reaches its operands
// through t.
#define ROW(text, type, op, expr)                                       \
    {                                                                   \
        text, type, Opcode::op, [](Bench& t) -> Value* { return expr; } \
    }
// For operations run only for their effect. The nullptr it returns tells the test to expect an
// instruction without a name, and the type is fixed as void.
#define VOID_ROW(text, op, stmt)                           \
    {                                                      \
        text, "void", Opcode::op, [](Bench& t) -> Value* { \
            stmt;                                          \
            return nullptr;                                \
        }                                                  \
    }

// Temporary names end in 1 because each row starts with a new counter. The eqv and imp rows end in
// 2, since an inner instruction took number 1 first. Rows with "unknown" are casts whose opcode
// has no text, so there the opcode column is what tells them apart. A new opcode text in the table
// must be repeated here.
const BuildRow kRows[] = {
    ROW("%alloca1 = alloca ", "i32*", Alloca, t.builder.make_alloca(IrType::get_int32())),
    ROW("%slot = alloca ", "string*", Alloca, t.builder.make_global_alloca(IrType::get_string(), "slot")),
    ROW("%add1 = add 3, 4", "i32", Add, t.builder.create_add(t.i3.get(), t.i4.get())),
    ROW("%sub1 = sub 3, 4", "i32", Sub, t.builder.create_sub(t.i3.get(), t.i4.get())),
    ROW("%mul1 = mul 3, 4", "i32", Mul, t.builder.create_mul(t.i3.get(), t.i4.get())),
    ROW("%div1 = div 3, 4", "i32", Div, t.builder.create_div(t.i3.get(), t.i4.get())),
    ROW("%idiv1 = idiv 3, 4", "i32", IDiv, t.builder.create_idiv(t.i3.get(), t.i4.get())),
    ROW("%mod1 = mod 3, 4", "i32", Mod, t.builder.create_mod(t.i3.get(), t.i4.get())),
    ROW("%neg1 = neg 3", "i32", Neg, t.builder.create_neg(t.i3.get())),
    ROW("%fadd1 = fadd 1.5, -0.25", "f64", FAdd, t.builder.create_fadd(t.d1.get(), t.d2.get())),
    ROW("%fsub1 = fsub 1.5, -0.25", "f64", FSub, t.builder.create_fsub(t.d1.get(), t.d2.get())),
    ROW("%fmul1 = fmul 1.5, -0.25", "f64", FMul, t.builder.create_fmul(t.d1.get(), t.d2.get())),
    ROW("%fdiv1 = fdiv 1.5, -0.25", "f64", FDiv, t.builder.create_fdiv(t.d1.get(), t.d2.get())),
    ROW("%fneg1 = fneg 1.5", "f64", FNeg, t.builder.create_fneg(t.d1.get())),
    ROW("%cmp1 = icmp eq 3, 4", "i1", ICmpEq, t.builder.create_icmp_eq(t.i3.get(), t.i4.get())),
    ROW("%cmp1 = icmp ne 3, 4", "i1", ICmpNe, t.builder.create_icmp_ne(t.i3.get(), t.i4.get())),
    ROW("%cmp1 = icmp slt 3, 4", "i1", ICmpSlt, t.builder.create_icmp_slt(t.i3.get(), t.i4.get())),
    ROW("%cmp1 = icmp sle 3, 4", "i1", ICmpSle, t.builder.create_icmp_sle(t.i3.get(), t.i4.get())),
    ROW("%cmp1 = icmp sgt 3, 4", "i1", ICmpSgt, t.builder.create_icmp_sgt(t.i3.get(), t.i4.get())),
    ROW("%cmp1 = icmp sge 3, 4", "i1", ICmpSge, t.builder.create_icmp_sge(t.i3.get(), t.i4.get())),
    ROW("%fcmp1 = fcmp oeq 1.5, -0.25", "i1", FCmpOeq, t.builder.create_fcmp_oeq(t.d1.get(), t.d2.get())),
    ROW("%fcmp1 = fcmp one 1.5, -0.25", "i1", FCmpOne, t.builder.create_fcmp_one(t.d1.get(), t.d2.get())),
    ROW("%fcmp1 = fcmp olt 1.5, -0.25", "i1", FCmpOlt, t.builder.create_fcmp_olt(t.d1.get(), t.d2.get())),
    ROW("%fcmp1 = fcmp ole 1.5, -0.25", "i1", FCmpOle, t.builder.create_fcmp_ole(t.d1.get(), t.d2.get())),
    ROW("%fcmp1 = fcmp ogt 1.5, -0.25", "i1", FCmpOgt, t.builder.create_fcmp_ogt(t.d1.get(), t.d2.get())),
    ROW("%fcmp1 = fcmp oge 1.5, -0.25", "i1", FCmpOge, t.builder.create_fcmp_oge(t.d1.get(), t.d2.get())),
    ROW("%and1 = and 3, 4", "i32", And, t.builder.create_and(t.i3.get(), t.i4.get())),
    ROW("%or1 = or 3, 4", "i32", Or, t.builder.create_or(t.i3.get(), t.i4.get())),
    ROW("%xor1 = xor 3, 4", "i32", Xor, t.builder.create_xor(t.i3.get(), t.i4.get())),
    ROW("%not1 = not 3", "i32", Not, t.builder.create_not(t.i3.get())),
    ROW("%not2 = not %xor_tmp1", "i32", Not, t.builder.create_eqv(t.i3.get(), t.i4.get())),
    ROW("%or2 = or %not_tmp1, 4", "i32", Or, t.builder.create_imp(t.i3.get(), t.i4.get())),
    ROW("%load1 = load %gi", "i32", Load, t.builder.create_load(t.gi)),
    VOID_ROW("store 3, %gi", Store, t.builder.create_store(t.i3.get(), t.gi)),
    ROW("%gep1 = getelementptr %gd, 3", "f64", GetElementPtr, t.builder.create_gep(t.gd, t.i3.get())),
    ROW("%gep1 = getelementptr %gd, 3, 4", "f64", GetElementPtr,
        t.builder.create_gep(t.gd, std::vector<Value*>{t.i3.get(), t.i4.get()})),
    ROW("%trunc1 = trunc 3", "i32", Trunc, t.builder.create_trunc(t.i3.get(), IrType::get_int32())),
    ROW("%zext1 = zext 3", "i64", ZExt, t.builder.create_zext(t.i3.get(), IrType::get_int64())),
    ROW("%sext1 = sext 3", "i64", SExt, t.builder.create_sext(t.i3.get(), IrType::get_int64())),
    ROW("%fptrunc1 = unknown 1.5", "f32", FPTrunc, t.builder.create_fptrunc(t.d1.get(), IrType::get_float())),
    ROW("%fpext1 = unknown 1.5", "f64", FPExt, t.builder.create_fpext(t.d1.get(), IrType::get_double())),
    ROW("%fptosi1 = fptosi 1.5", "i64", FPToSI, t.builder.create_fptosi(t.d1.get(), IrType::get_int64())),
    ROW("%sitofp1 = sitofp 3", "f64", SIToFP, t.builder.create_sitofp(t.i3.get(), IrType::get_double())),
    ROW("%ptrtoint1 = unknown %gi", "i64", PtrToInt, t.builder.create_ptrtoint(t.gi, IrType::get_int64())),
    ROW("%inttoptr1 = unknown 3", "i32*", IntToPtr,
        t.builder.create_inttoptr(t.i3.get(), make_type(IrTypeKind::Pointer, IrType::get_int32()))),
    ROW("%call1 = call @rt_i32, 3, \"hi\"", "i32", Call, t.builder.create_call(t.rt_i32, {t.i3.get(), t.s.get()})),
    ROW("%call1 = call @rt_void", "void", Call, t.builder.create_call(t.rt_void, {})),
    ROW("%phi1 = phi ", "f64", Phi, t.builder.create_phi(IrType::get_double())),
    VOID_ROW("ret 3", Ret, t.builder.create_ret(t.i3.get())),
    VOID_ROW("ret ", Ret, t.builder.create_ret(nullptr)),
    VOID_ROW("ret ", Ret, t.builder.create_ret_void()),
    VOID_ROW("debug_loc ", DebugLoc, t.builder.create_debug_loc({})),
    VOID_ROW("br label %next", Br, t.builder.create_br(t.other)),
    VOID_ROW("cond_br 3, label %next, label %bb0", CondBr, t.builder.create_cond_br(t.i3.get(), t.other, t.block)),
    VOID_ROW("switch 3, label %next, 4, label %bb0, 3, label %next", Switch,
             t.builder.create_switch(t.i3.get(), t.other, {{t.i4.get(), t.block}, {t.i3.get(), t.other}})),
};

TEST(IrBuilder, EveryOperationBuildsItsInstruction) {
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.text);
        // A new Bench for each row restarts the numbering and leaves the block empty, so rows can
        // be added or reordered freely.
        Bench t;
        Value* result = row.build(t);
        // Only the last instruction is examined; the inner ones of eqv and imp are covered by the
        // test of composite operations.
        Instruction* last = t.block->instructions.back().get();
        EXPECT_EQ(t.last_line(), row.text);
        EXPECT_EQ(last->opcode, row.opcode);
        EXPECT_EQ(last->parent, t.block);
        // Stops here when the type is missing, as the next line dereferences it.
        ASSERT_TRUE(last->type);
        EXPECT_EQ(last->type->to_string(), row.type_text);
        // The call to rt_void takes the first branch: it has type void but still returns its
        // instruction, which is named call1.
        if (result) EXPECT_EQ(result, last);
        else EXPECT_TRUE(last->name.empty());
    }
}

TEST(IrBuilder, GivenNamesAreKeptAndDoNotAdvanceTheCounter) {
    Bench t;
    // One counter serves all prefixes, so the names run add1, load2, cmp3 and not add1, load1,
    // cmp1. The named load and call in between use up no number.
    EXPECT_EQ(t.builder.create_add(t.i3.get(), t.i4.get())->name, "add1");
    EXPECT_EQ(t.builder.create_load(t.gi)->name, "load2");
    EXPECT_EQ(t.builder.create_load(t.gi, "x")->name, "x");
    EXPECT_EQ(t.builder.create_icmp_slt(t.i3.get(), t.i4.get())->name, "cmp3");
    EXPECT_EQ(t.builder.create_call(t.rt_i32, {}, "r")->name, "r");
    EXPECT_EQ(t.builder.create_eqv(t.i3.get(), t.i4.get(), "e")->name, "e");
    // The given name goes to the outer not only. The inner xor, second from the end, still takes
    // number 4, which is why the next comparison is fcmp5.
    EXPECT_EQ(t.block->instructions[t.block->instructions.size() - 2]->name, "xor_tmp4");
    EXPECT_EQ(t.builder.create_fcmp_oge(t.d1.get(), t.d2.get())->name, "fcmp5");
}

TEST(IrBuilder, NumberingGoesOnAcrossFunctionsAndRestartsWithAModule) {
    Bench t;
    t.builder.create_add(t.i3.get(), t.i4.get());
    Function* g = t.module.create_function("g", IrType::get_void());
    t.builder.set_current_function(g);
    EXPECT_EQ(t.builder.current_function, g);
    // Changing the function drops the block, so that code cannot go on being added to a block of
    // the previous function. A block has to be selected again before anything is built.
    EXPECT_EQ(t.builder.current_block, nullptr);
    t.builder.set_current_block(g->create_block(""));
    // The counter belongs to the builder and not to the function, so the first add in g continues
    // after add1 in f.
    EXPECT_EQ(t.builder.create_add(t.i3.get(), t.i4.get())->name, "add2");

    Bench fresh;
    EXPECT_EQ(fresh.builder.create_add(fresh.i3.get(), fresh.i4.get())->name, "add1");
}

TEST(IrBuilder, CompositeOperationsNumberInnerThenOuter) {
    Bench t;
    t.builder.create_eqv(t.i3.get(), t.i4.get());
    t.builder.create_imp(t.i3.get(), t.i4.get());
    std::vector<std::string> lines;
    for (const auto& i : t.block->instructions) lines.push_back(i->to_string());
    // eqv is the not of a xor and imp is (not a) or b, and the inner step takes its number first.
    // For 3 and 4, eqv computes 3 xor 4 = 7 and then not 7 = -8; imp computes not 3 = -4 and then
    // -4 or 4 = -4. Inner names carry _tmp, which sets them apart from instructions asked for
    // directly.
    EXPECT_EQ(lines, (std::vector<std::string>{"%xor_tmp1 = xor 3, 4", "%not2 = not %xor_tmp1", "%not_tmp3 = not 3",
                                               "%or4 = or %not_tmp3, 4"}));
}

TEST(IrBuilder, ResultsShareTheOperandTypeOrGetTheirOwn) {
    Bench t;
    Value* sum = t.builder.create_add(t.i3.get(), t.i4.get());
    // Pointer comparison: arithmetic reuses the operand's type object instead of making a new one.
    EXPECT_EQ(sum->type.get(), t.i3->type.get());
    Value* neg = t.builder.create_neg(t.i4.get());
    EXPECT_EQ(neg->type.get(), t.i4->type.get());
    Value* call = t.builder.create_call(t.rt_i32, {});
    // A function value's type is its return type, so a call can take it over as it is.
    EXPECT_EQ(call->type.get(), t.rt_i32->type.get());
    Value* c1 = t.builder.create_icmp_eq(t.i3.get(), t.i4.get());
    // A comparison does not inherit the operands' i32 but gets the Bool kind, which prints as i1.
    EXPECT_EQ(c1->type->kind, IrTypeKind::Bool);
    Value* slot = t.builder.make_alloca(IrType::get_int64());
    // The slot has a pointer type, and the load yields what it points to: i64* becomes i64.
    EXPECT_EQ(t.builder.create_load(slot)->type->kind, IrTypeKind::Int64);
}

TEST(IrBuilder, BranchesRecordEdgesReturnsDoNot) {
    Bench t;
    BasicBlock* third = t.fn->create_block("third");
    // Both targets are the same block, yet the edge is recorded once on each side. Code that walks
    // the predecessors would otherwise count this block twice.
    t.builder.create_cond_br(t.i3.get(), t.other, t.other);
    EXPECT_EQ(t.block->successors, (std::vector<BasicBlock*>{t.other}));
    EXPECT_EQ(t.other->predecessors, (std::vector<BasicBlock*>{t.block}));

    t.builder.set_current_block(t.other);
    t.builder.create_cond_br(t.i3.get(), third, t.block);
    // Successors keep the order of the operands, with the target for true first.
    EXPECT_EQ(t.other->successors, (std::vector<BasicBlock*>{third, t.block}));
    EXPECT_EQ(t.block->predecessors, (std::vector<BasicBlock*>{t.other}));

    t.builder.set_current_block(third);
    t.builder.create_switch(t.i3.get(), t.other, {{t.i3.get(), t.block}, {t.i4.get(), t.other}});
    // The default target comes first, then the cases in order. The second case goes to the default
    // block again and adds nothing, so three targets give two successors.
    EXPECT_EQ(third->successors, (std::vector<BasicBlock*>{t.other, t.block}));
    EXPECT_NE(third->get_terminator(), nullptr);

    // The variable now stands for a new block, because the previous one already ends in a switch.
    // A return has no target and so no edge, but it still counts as a terminator.
    third = t.fn->create_block("fourth");
    t.builder.set_current_block(third);
    t.builder.create_ret_void();
    EXPECT_TRUE(third->successors.empty());
    EXPECT_NE(third->get_terminator(), nullptr);
}

TEST(IrBuilder, DebugLocCarriesTheSourceRange) {
    Bench t;
    ts::ast::SourceSpan span;
    span.start.line = 12;
    span.start.column = 5;
    span.end.line = 12;
    span.end.column = 9;
    // The range is stored in the instruction itself and not as operands, so the printed line is
    // only "debug_loc " and a test of the text would not notice a wrong position.
    t.builder.create_debug_loc(span);
    const Instruction* last = t.block->instructions.back().get();
    EXPECT_EQ(last->opcode, Opcode::DebugLoc);
    EXPECT_TRUE(last->operands.empty());
    EXPECT_TRUE(last->name.empty());
    EXPECT_EQ(last->debug_loc().start.line, 12u);
    EXPECT_EQ(last->debug_loc().start.column, 5u);
    EXPECT_EQ(last->debug_loc().end.column, 9u);
}

TEST(IrBuilder, ConstantFactoriesHandOutOwnedConstants) {
    Bench t;
    EXPECT_EQ(t.builder.make_int32(-1)->to_string(), "-1");
    EXPECT_EQ(t.builder.make_int64(1LL << 40)->to_string(), "1099511627776");
    // The text is the short form 0.1 and not the longer digits that appear when the float is
    // widened to double.
    EXPECT_EQ(t.builder.make_float(0.1f)->to_string(), "0.1");
    EXPECT_EQ(t.builder.make_double(1e-5)->to_string(), "1e-05");
    EXPECT_EQ(t.builder.make_boolean(false)->to_string(), "false");
    EXPECT_EQ(t.builder.make_string("a b")->to_string(), "\"a b\"");
    auto type = IrType::get_string();
    auto null = t.builder.make_null(type);
    // The null constant keeps the very type object passed in, and counts as zero whatever that
    // type is printed as.
    EXPECT_EQ(null->type.get(), type.get());
    EXPECT_TRUE(null->is_zero());
    // Making constants emits nothing, so it is possible at any point without changing the block.
    EXPECT_TRUE(t.block->instructions.empty());
}

TEST(IrBuilder, PhiIncomingAppendsValueThenBlock) {
    Bench t;
    Value* phi = t.builder.create_phi(IrType::get_int32());
    t.builder.add_phi_incoming(phi, t.i3.get(), t.other);
    t.builder.add_phi_incoming(phi, t.i4.get(), t.block);
    // Each call appends two operands to the phi, so value k is at index 2k and its block at 2k +
    // 1. The phi is created empty and completed later, and the pairs keep the order of the calls.
    EXPECT_EQ(t.last_line(), "%phi1 = phi 3, label %next, 4, label %bb0");
}

}  // namespace

namespace {

TEST(IrBuilder, CreatingWithoutABlockFailsLoudly) {
    Module module("m");
    IrBuilder builder(module);
    auto one = Constant::int32(1);
    // No block is selected yet, and the builder throws instead of dropping the instruction or
    // dereferencing null.
    EXPECT_THROW(builder.create_add(one.get(), one.get()), std::logic_error);
    EXPECT_THROW(builder.create_ret_void(), std::logic_error);
    Function* f = module.create_function("f", IrType::get_void());
    builder.set_current_function(f);
    // A current function is not enough: the new block is only the branch target and has not been
    // made the current block.
    EXPECT_THROW(builder.create_br(f->create_block("")), std::logic_error);
    // The failed branch must leave no trace. Were the edge recorded before the check for a current
    // block, the target would list a predecessor that never branches to it.
    EXPECT_TRUE(f->blocks[0]->predecessors.empty());
}

TEST(IrBuilder, MissingOperandsPrintInsteadOfCrashing) {
    Bench t;
    Value* sum = t.builder.create_add(nullptr, t.i4.get());
    // The result type comes from the first operand, so it stays null although the second operand
    // has one. Anything that reads the type of such a value has to check it first.
    EXPECT_FALSE(sum->type);
    EXPECT_EQ(t.last_line(), "%add1 = add <null>, 4");
    EXPECT_FALSE(t.builder.create_load(nullptr)->type);
    EXPECT_FALSE(t.builder.create_load(t.i3.get())->type);  // not a pointer
    EXPECT_FALSE(t.builder.create_call(nullptr, {t.i3.get()})->type);
    // Building with missing operands uses up numbers as usual: add1, the two loads as 2 and 3,
    // then call4.
    EXPECT_EQ(t.last_line(), "%call4 = call <null>, 3");
    t.builder.add_phi_incoming(t.i3.get(), t.i4.get(), t.block);  // not a phi: ignored
    EXPECT_TRUE(t.i3->name.empty());
}

}  // namespace
