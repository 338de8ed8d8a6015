// The per-mnemonic methods of the assembly text writer: each builds one instruction record
// from its arguments, in NASM order, and emits it.
#include "codegen/x64_assembler.h"

#include <utility>

namespace ts::codegen {

namespace {
// Gives the code generator one method per instruction form and reduces each to a record for
// emit(). The one-letter helpers wrap a register, memory reference, immediate or label as an
// Operand, and emit_ops() joins these with the mnemonic. Overloads choose the operand form from
// the argument types, with the destination first. Register moves of scalar floats take a detour
// through emit_scalar_move(). Operand widths and register classes are otherwise passed on as
// given, so the caller must choose registers the instruction accepts.
Operand R(Register r) { return Operand::make_reg(r); }
Operand M(const MemoryOperand& m) { return Operand::make_mem(m); }
Operand I(std::int64_t v) { return Operand::make_imm(v); }
Operand L(const std::string& l) { return Operand::make_label(l); }
}  // namespace

void X64Assembler::emit_ops(Mnemonic m, std::vector<Operand> ops) {
    X64Instruction instruction;
    instruction.mnemonic = m;
    // The list is owned by this call and can be moved. The record's comment stays empty, so these
    // methods write lines without a trailing comment.
    instruction.operands = std::move(ops);
    emit(instruction);
}

// movss/movsd between two general registers is a plain mov (or nothing for one register).
void X64Assembler::emit_scalar_move(Mnemonic m, Register dst, Register src) {
    // Both registers must be non-float for the switch to mov; one xmm register is enough to keep
    // the scalar mnemonic.
    if (!is_float_reg(dst) && !is_float_reg(src)) {
        // A general register moved to itself writes no line. Thus movss(EAX, EAX) does not clear
        // the upper half of RAX, as a real mov eax, eax would.
        if (dst != src) emit_ops(Mnemonic::MOV, {R(dst), R(src)});
        return;
    }
    emit_ops(m, {R(dst), R(src)});
}

void X64Assembler::movss(Register dst, Register src) { emit_scalar_move(Mnemonic::MOVSS, dst, src); }
void X64Assembler::movsd(Register dst, Register src) { emit_scalar_move(Mnemonic::MOVSD, dst, src); }

void X64Assembler::ret() { emit_ops(Mnemonic::RET, {}); }
// Sign-extends EAX into RAX, so a 32-bit result must be in EAX beforehand.
void X64Assembler::cdqe() { emit_ops(Mnemonic::CDQE, {}); }
// Spreads the sign of RAX over RDX. It belongs directly before a signed 64-bit idiv and overwrites
// whatever RDX held.
void X64Assembler::cqo() { emit_ops(Mnemonic::CQO, {}); }
void X64Assembler::push(Register r) { emit_ops(Mnemonic::PUSH, {R(r)}); }
void X64Assembler::pop(Register r) { emit_ops(Mnemonic::POP, {R(r)}); }
// The dividend is implicit: for a 64-bit divisor it is RDX:RAX, with the quotient left in RAX and
// the remainder in RDX. The divisor must therefore not be in RDX after cqo().
void X64Assembler::idiv(Register r) { emit_ops(Mnemonic::IDIV, {R(r)}); }
void X64Assembler::neg(Register r) { emit_ops(Mnemonic::NEG, {R(r)}); }
// The underscore is needed because not, and, or and xor are operator tokens in C++.
void X64Assembler::not_(Register r) { emit_ops(Mnemonic::NOT, {R(r)}); }
// An indirect call through the address in the register; the overload taking a string calls a label
// by name.
void X64Assembler::call(Register r) { emit_ops(Mnemonic::CALL, {R(r)}); }
// The set methods need an 8-bit register, so pass a wider one through to8bit() first. Only that
// byte is written; movzx() can then widen it.
void X64Assembler::sete(Register r) { emit_ops(Mnemonic::SETE, {R(r)}); }
void X64Assembler::setne(Register r) { emit_ops(Mnemonic::SETNE, {R(r)}); }
// The l and g forms read the flags as a signed comparison.
void X64Assembler::setl(Register r) { emit_ops(Mnemonic::SETL, {R(r)}); }
void X64Assembler::setle(Register r) { emit_ops(Mnemonic::SETLE, {R(r)}); }
void X64Assembler::setg(Register r) { emit_ops(Mnemonic::SETG, {R(r)}); }
void X64Assembler::setge(Register r) { emit_ops(Mnemonic::SETGE, {R(r)}); }
// The b and a forms read the flags as an unsigned comparison, which is also how comiss reports its
// order.
void X64Assembler::setb(Register r) { emit_ops(Mnemonic::SETB, {R(r)}); }
void X64Assembler::setbe(Register r) { emit_ops(Mnemonic::SETBE, {R(r)}); }
void X64Assembler::seta(Register r) { emit_ops(Mnemonic::SETA, {R(r)}); }
void X64Assembler::setae(Register r) { emit_ops(Mnemonic::SETAE, {R(r)}); }
// Jump targets are written exactly as given, so a name from unique_label() must reach emit_label()
// unchanged.
void X64Assembler::jmp(const std::string& label) { emit_ops(Mnemonic::JMP, {L(label)}); }
void X64Assembler::je(const std::string& label) { emit_ops(Mnemonic::JE, {L(label)}); }
void X64Assembler::jne(const std::string& label) { emit_ops(Mnemonic::JNE, {L(label)}); }
void X64Assembler::jl(const std::string& label) { emit_ops(Mnemonic::JL, {L(label)}); }
void X64Assembler::jle(const std::string& label) { emit_ops(Mnemonic::JLE, {L(label)}); }
void X64Assembler::jg(const std::string& label) { emit_ops(Mnemonic::JG, {L(label)}); }
void X64Assembler::jge(const std::string& label) { emit_ops(Mnemonic::JGE, {L(label)}); }
void X64Assembler::call(const std::string& label) { emit_ops(Mnemonic::CALL, {L(label)}); }
// mov can load a full 64-bit immediate into a 64-bit register.
void X64Assembler::mov(Register dst, std::int64_t imm) { emit_ops(Mnemonic::MOV, {R(dst), I(imm)}); }
// Unlike mov, the arithmetic and cmp forms encode at most a sign-extended 32-bit immediate; larger
// constants must go through a register.
void X64Assembler::add(Register dst, std::int64_t imm) { emit_ops(Mnemonic::ADD, {R(dst), I(imm)}); }
void X64Assembler::sub(Register dst, std::int64_t imm) { emit_ops(Mnemonic::SUB, {R(dst), I(imm)}); }
// NASM takes the two-operand form as shorthand: imul rax, 5 multiplies rax by 5 in place.
void X64Assembler::imul(Register dst, std::int64_t imm) { emit_ops(Mnemonic::IMUL, {R(dst), I(imm)}); }
void X64Assembler::cmp(Register dst, std::int64_t imm) { emit_ops(Mnemonic::CMP, {R(dst), I(imm)}); }
void X64Assembler::mov(Register dst, Register src) { emit_ops(Mnemonic::MOV, {R(dst), R(src)}); }
// The source must be an 8-bit or 16-bit register. A 32-bit value needs no movzx, since writing a
// 32-bit register clears the upper half.
void X64Assembler::movzx(Register dst, Register src) { emit_ops(Mnemonic::MOVZX, {R(dst), R(src)}); }
void X64Assembler::add(Register dst, Register src) { emit_ops(Mnemonic::ADD, {R(dst), R(src)}); }
void X64Assembler::sub(Register dst, Register src) { emit_ops(Mnemonic::SUB, {R(dst), R(src)}); }
void X64Assembler::imul(Register dst, Register src) { emit_ops(Mnemonic::IMUL, {R(dst), R(src)}); }
void X64Assembler::and_(Register dst, Register src) { emit_ops(Mnemonic::AND, {R(dst), R(src)}); }
void X64Assembler::or_(Register dst, Register src) { emit_ops(Mnemonic::OR, {R(dst), R(src)}); }
void X64Assembler::xor_(Register dst, Register src) { emit_ops(Mnemonic::XOR, {R(dst), R(src)}); }
void X64Assembler::addss(Register dst, Register src) { emit_ops(Mnemonic::ADDSS, {R(dst), R(src)}); }
void X64Assembler::subss(Register dst, Register src) { emit_ops(Mnemonic::SUBSS, {R(dst), R(src)}); }
void X64Assembler::mulss(Register dst, Register src) { emit_ops(Mnemonic::MULSS, {R(dst), R(src)}); }
void X64Assembler::divss(Register dst, Register src) { emit_ops(Mnemonic::DIVSS, {R(dst), R(src)}); }
// The destination is an xmm register and the source a general one, whose width decides how many
// integer bits are read.
void X64Assembler::cvtsi2ss(Register dst, Register src) { emit_ops(Mnemonic::CVTSI2SS, {R(dst), R(src)}); }
// Rounds by the current MXCSR mode instead of truncating: under the default mode 2.5 becomes 2.
void X64Assembler::cvtss2si(Register dst, Register src) { emit_ops(Mnemonic::CVTSS2SI, {R(dst), R(src)}); }
// Sets the flags like an unsigned compare, so follow it with setb or seta, not setl or setg. An
// unordered result (NaN) sets ZF, PF and CF together, so sete also yields 1.
void X64Assembler::comiss(Register dst, Register src) { emit_ops(Mnemonic::COMISS, {R(dst), R(src)}); }
void X64Assembler::addsd(Register dst, Register src) { emit_ops(Mnemonic::ADDSD, {R(dst), R(src)}); }
void X64Assembler::subsd(Register dst, Register src) { emit_ops(Mnemonic::SUBSD, {R(dst), R(src)}); }
void X64Assembler::mulsd(Register dst, Register src) { emit_ops(Mnemonic::MULSD, {R(dst), R(src)}); }
void X64Assembler::divsd(Register dst, Register src) { emit_ops(Mnemonic::DIVSD, {R(dst), R(src)}); }
void X64Assembler::cvtsi2sd(Register dst, Register src) { emit_ops(Mnemonic::CVTSI2SD, {R(dst), R(src)}); }
void X64Assembler::cvtsd2si(Register dst, Register src) { emit_ops(Mnemonic::CVTSD2SI, {R(dst), R(src)}); }
void X64Assembler::cmp(Register dst, Register src) { emit_ops(Mnemonic::CMP, {R(dst), R(src)}); }
// Sets flags from the bitwise AND and discards the result; test(r, r) followed by sete checks for
// zero.
void X64Assembler::test(Register dst, Register src) { emit_ops(Mnemonic::TEST, {R(dst), R(src)}); }
// No size keyword is written for mov, so the register sets the width: EAX loads four bytes, RAX
// eight.
void X64Assembler::mov(Register dst, const MemoryOperand& src) { emit_ops(Mnemonic::MOV, {R(dst), M(src)}); }
// Computes the address without reading memory; with mem_rip() it yields the address of a label.
void X64Assembler::lea(Register dst, const MemoryOperand& src) { emit_ops(Mnemonic::LEA, {R(dst), M(src)}); }
// Memory forms skip emit_scalar_move(), so the register must be an xmm one here.
void X64Assembler::movss(Register dst, const MemoryOperand& src) { emit_ops(Mnemonic::MOVSS, {R(dst), M(src)}); }
void X64Assembler::movsd(Register dst, const MemoryOperand& src) { emit_ops(Mnemonic::MOVSD, {R(dst), M(src)}); }
// A store: the memory reference comes first because NASM puts the destination on the left.
void X64Assembler::mov(const MemoryOperand& dst, Register src) { emit_ops(Mnemonic::MOV, {M(dst), R(src)}); }
void X64Assembler::movss(const MemoryOperand& dst, Register src) { emit_ops(Mnemonic::MOVSS, {M(dst), R(src)}); }
void X64Assembler::movsd(const MemoryOperand& dst, Register src) { emit_ops(Mnemonic::MOVSD, {M(dst), R(src)}); }

}  // namespace ts::codegen
