// Integer patterns. Integers, booleans and addresses are held in full 64-bit registers (an i32
// sign-extended); arithmetic works on all 64 bits; comparisons give 0 or -1. Division and
// remainder never fault: a zero divisor gives 0, and a divisor of -1 gives the wrapped
// negation (remainder 0), so the most negative value divided by -1 is itself.
#include "codegen/code_generator.h"

#include "codegen/ir_queries.h"
#include "ir/ir.h"

namespace ts::codegen {

using ts::ir::IrTypeKind;
using ts::ir::Opcode;
using Mnemonic = X64Instruction::Mnemonic;

void CodeGenerator::generate_int_binary(ts::ir::Instruction* instruction, Mnemonic op) {
    Register a = get_operand_reg(instruction->operands[0]);
    copy_register(Register::R10, a);
    Register b = get_operand_reg(instruction->operands[1]);
    copy_register(Register::R11, b);
    Register d = cg_alloc(instruction);
    // A float-typed result (a misuse of the integer opcodes) is computed in r10 and moved over.
    Register target = is_xmm(d) ? Register::R10 : d;
    if (target == d) asm_.mov(d, Register::R10);
    X64Instruction line;
    line.mnemonic = op;
    line.operands = {Operand::make_reg(target), Operand::make_reg(Register::R11)};
    asm_.emit(line);
    if (target != d) copy_register(d, target);
}

void CodeGenerator::set_zero(Register r) {
    if (is_xmm(r)) asm_.emit_raw("    xorps     " + X64Assembler::reg_name(r) + ", " + X64Assembler::reg_name(r));
    else asm_.mov(r, 0);
}

void CodeGenerator::generate_add(ts::ir::Instruction* i) { generate_int_binary(i, Mnemonic::ADD); }
void CodeGenerator::generate_sub(ts::ir::Instruction* i) { generate_int_binary(i, Mnemonic::SUB); }
void CodeGenerator::generate_mul(ts::ir::Instruction* i) { generate_int_binary(i, Mnemonic::IMUL); }
void CodeGenerator::generate_and(ts::ir::Instruction* i) { generate_int_binary(i, Mnemonic::AND); }
void CodeGenerator::generate_or(ts::ir::Instruction* i) { generate_int_binary(i, Mnemonic::OR); }
void CodeGenerator::generate_xor(ts::ir::Instruction* i) { generate_int_binary(i, Mnemonic::XOR); }

void CodeGenerator::generate_div(ts::ir::Instruction* i) { generate_div_mod(i, false); }
void CodeGenerator::generate_idiv(ts::ir::Instruction* i) { generate_div(i); }
void CodeGenerator::generate_mod(ts::ir::Instruction* i) { generate_div_mod(i, true); }

void CodeGenerator::generate_div_mod(ts::ir::Instruction* instruction, bool remainder) {
    Register d = cg_alloc(instruction);
    Register a = get_operand_reg(instruction->operands[0]);
    Register b = get_operand_reg(instruction->operands[1]);
    if (b == Register::RAX || b == Register::RDX || is_xmm(b)) {
        copy_register(Register::R10, b);
        b = Register::R10;
    }
    if (is_xmm(a)) {
        copy_register(Register::R11, a);
        a = Register::R11;
    }
    std::string zero = asm_.unique_label(remainder ? "mod_zero" : "idiv_zero");
    std::string done = asm_.unique_label(remainder ? "mod_done" : "idiv_done");
    std::string minus_one = asm_.unique_label(remainder ? "mod_neg" : "idiv_neg");
    asm_.cmp(b, 0);
    asm_.je(zero);
    asm_.cmp(b, -1);
    asm_.je(minus_one);
    asm_.mov(Register::RAX, a);
    asm_.cqo();
    asm_.idiv(b);
    copy_register(d, remainder ? Register::RDX : Register::RAX);
    asm_.jmp(done);
    // idiv faults on the most negative value divided by -1; x / -1 is -x (wrapping) and x MOD -1 is 0.
    asm_.emit_label(minus_one);
    if (remainder) {
        set_zero(d);
    } else {
        asm_.mov(Register::RAX, a);
        asm_.neg(Register::RAX);
        copy_register(d, Register::RAX);
    }
    asm_.jmp(done);
    asm_.emit_label(zero);
    set_zero(d);
    asm_.emit_label(done);
}

void CodeGenerator::generate_neg(ts::ir::Instruction* instruction) {
    Register d = cg_alloc(instruction);
    Register a = get_operand_reg(instruction->operands[0]);
    if (is_xmm(d) || is_xmm(a)) {
        copy_register(Register::R10, a);
        asm_.neg(Register::R10);
        copy_register(d, Register::R10);
        return;
    }
    if (d != a) asm_.mov(d, a);
    asm_.neg(d);
}

// The complement of an i32 keeps its low 32 bits, sign-extended; wider values keep all 64.
void CodeGenerator::generate_not(ts::ir::Instruction* instruction) {
    Register d = cg_alloc(instruction);
    Register a = get_operand_reg(instruction->operands[0]);
    if (is_xmm(d) || is_xmm(a)) {
        copy_register(Register::R10, a);
        asm_.not_(Register::R10);
        copy_register(d, Register::R10);
        return;
    }
    if (d != a) asm_.mov(d, a);
    asm_.not_(d);
    bool is_i32 = instruction->type && instruction->type->kind == IrTypeKind::Int32;
    bool has_32bit_form = static_cast<int>(d) < 16 && d != Register::RSP && d != Register::RBP;
    if (is_i32 && has_32bit_form)
        asm_.emit_raw("    movsxd " + X64Assembler::reg_name(d) + ", " +
                      X64Assembler::reg_name(X64Assembler::to32bit(d)));
}

void CodeGenerator::generate_icmp(ts::ir::Instruction* instruction) {
    Register a = get_operand_reg(instruction->operands[0]);
    copy_register(Register::R10, a);
    Register b = get_operand_reg(instruction->operands[1]);
    copy_register(Register::R11, b);
    Register d = cg_alloc(instruction);
    asm_.cmp(Register::R10, Register::R11);
    // A float-typed result (a misuse of the comparison opcodes) is built in rax and moved over.
    Register target = is_xmm(d) ? Register::RAX : d;
    Register d8 = X64Assembler::to8bit(target);
    switch (instruction->opcode) {
    case Opcode::ICmpEq: asm_.sete(d8); break;
    case Opcode::ICmpNe: asm_.setne(d8); break;
    case Opcode::ICmpSlt: asm_.setl(d8); break;
    case Opcode::ICmpSle: asm_.setle(d8); break;
    case Opcode::ICmpSgt: asm_.setg(d8); break;
    default: asm_.setge(d8); break;
    }
    asm_.movzx(target, d8);
    asm_.neg(target);
    if (target != d) copy_register(d, target);
}

}  // namespace ts::codegen
