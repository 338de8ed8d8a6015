// Floating-point patterns on scalar SSE. Precision follows the instruction's type (f64 double,
// anything else single). Division by 0.0 or by a NaN gives 0.0; negation is 0.0 minus the
// operand. A float operand that sits in a general register is copied to xmm0/xmm1 first.
#include "codegen/code_generator.h"

#include "codegen/ir_queries.h"
#include "ir/ir.h"

namespace ts::codegen {

using ts::ir::IrTypeKind;
using ts::ir::Opcode;
using Mnemonic = X64Instruction::Mnemonic;

namespace {

// A null value or one without a type counts as not double, so it takes the single-precision forms.
bool is_double(const ts::ir::Value* v) { return v != nullptr && v->type && v->type->kind == IrTypeKind::Double; }

X64Instruction reg_reg(Mnemonic m, Register dst, Register src) {
    X64Instruction line;
    line.mnemonic = m;
    line.operands = {Operand::make_reg(dst), Operand::make_reg(src)};
    return line;
}

}  // namespace

// Result and operand registers of a two-operand float pattern, all xmm.
CodeGenerator::FloatOperands CodeGenerator::float_operands(ts::ir::Instruction* instruction) {
    // The result register is settled before the operands are fetched, and each of these calls pins
    // what it returns, so that fetching b does not evict a or d. Only then are operands held in
    // general registers moved to xmm0 and xmm1.
    FloatOperands r;
    r.d = ensure_xmm(instruction, cg_alloc(instruction));
    r.a = get_operand_reg(instruction->operands[0]);
    r.b = get_operand_reg(instruction->operands[1]);
    r.a = gpr_to_xmm(r.a, Register::XMM0);
    r.b = gpr_to_xmm(r.b, Register::XMM1);
    r.wide = is_double(instruction);
    return r;
}

void CodeGenerator::generate_float_binary(ts::ir::Instruction* instruction, Mnemonic single, Mnemonic dbl) {
    auto [d, a, b, wide] = float_operands(instruction);
    // SSE arithmetic overwrites its first operand, so a has to be in d beforehand: with d = xmm6,
    // a = xmm7 and b = xmm8, a double subtraction becomes movsd xmm6, xmm7 and then subsd xmm6,
    // xmm8.
    if (a != d) {
        if (wide) asm_.movsd(d, a);
        else asm_.movss(d, a);
    }
    asm_.emit(reg_reg(wide ? dbl : single, d, b));
}

void CodeGenerator::generate_fadd(ts::ir::Instruction* i) {
    generate_float_binary(i, Mnemonic::ADDSS, Mnemonic::ADDSD);
}
void CodeGenerator::generate_fsub(ts::ir::Instruction* i) {
    generate_float_binary(i, Mnemonic::SUBSS, Mnemonic::SUBSD);
}
void CodeGenerator::generate_fmul(ts::ir::Instruction* i) {
    generate_float_binary(i, Mnemonic::MULSS, Mnemonic::MULSD);
}

void CodeGenerator::generate_fdiv(ts::ir::Instruction* instruction) {
    auto [d, a, b, wide] = float_operands(instruction);
    std::string zero = asm_.unique_label("fdiv_zero");
    std::string done = asm_.unique_label("fdiv_done");
    asm_.emit_raw("    xorps xmm2, xmm2");
    asm_.emit(reg_reg(wide ? Mnemonic::COMISD : Mnemonic::COMISS, b, Register::XMM2));
    // comiss and comisd set ZF for equal and also for unordered operands, so this one je sends
    // 0.0, -0.0 and NaN divisors to the zero path.
    asm_.je(zero);
    if (a != d) {
        if (wide) asm_.movsd(d, a);
        else asm_.movss(d, a);
    }
    asm_.emit(reg_reg(wide ? Mnemonic::DIVSD : Mnemonic::DIVSS, d, b));
    asm_.jmp(done);
    asm_.emit_label(zero);
    // xmm2 still holds the zero made for the comparison, as the path that divides jumps over this
    // store.
    if (wide) asm_.movsd(d, Register::XMM2);
    else asm_.movss(d, Register::XMM2);
    asm_.emit_label(done);
}

void CodeGenerator::generate_fneg(ts::ir::Instruction* instruction) {
    Register a = get_operand_reg(instruction->operands[0]);
    Register d = ensure_xmm(instruction, cg_alloc(instruction));
    a = gpr_to_xmm(a, Register::XMM0);
    // The conversion below fills d with 0.0 before the subtraction reads a, so the two must be
    // different registers; a is fetched, and thereby pinned, before d is allocated.
    asm_.xor_(Register::R10, Register::R10);
    if (is_double(instruction)) {
        asm_.cvtsi2sd(d, Register::R10);
        asm_.subsd(d, a);
    } else {
        asm_.cvtsi2ss(d, Register::R10);
        asm_.subss(d, a);
    }
}

void CodeGenerator::generate_fcmp(ts::ir::Instruction* instruction) {
    Register a = get_operand_reg(instruction->operands[0]);
    Register b = get_operand_reg(instruction->operands[1]);
    Register d = cg_alloc(instruction);
    // The width comes from the operands, since the result is a truth value and its type says
    // nothing about the precision compared.
    bool wide = instruction->operands.size() >= 2 &&
                (is_double(instruction->operands[0]) || is_double(instruction->operands[1]));
    a = gpr_to_xmm(a, Register::XMM0);
    b = gpr_to_xmm(b, Register::XMM1);
    asm_.emit(reg_reg(wide ? Mnemonic::COMISD : Mnemonic::COMISS, a, b));
    // A float-typed result (a misuse of the comparison opcodes) is built in rax and moved over.
    Register target = is_xmm(d) ? Register::RAX : d;
    Register d8 = X64Assembler::to8bit(target);
    // comiss and comisd report order through CF and ZF as an unsigned compare does, hence setb and
    // seta where the integer comparisons use setl and setg.
    switch (instruction->opcode) {
    case Opcode::FCmpOeq: asm_.sete(d8); break;
    case Opcode::FCmpOne: asm_.setne(d8); break;
    case Opcode::FCmpOlt: asm_.setb(d8); break;
    case Opcode::FCmpOle: asm_.setbe(d8); break;
    case Opcode::FCmpOgt: asm_.seta(d8); break;
    default: asm_.setae(d8); break;
    }
    // setcc writes only the low byte, so movzx clears the rest before neg turns 1 into -1: for 1.5
    // < 2.0 the target goes 1, then -1 with all 64 bits set.
    asm_.movzx(target, d8);
    asm_.neg(target);
    if (target != d) copy_register(d, target);
}

}  // namespace ts::codegen
