// X64Assembler accumulates the NASM text of one module, one complete line per call. It knows
// nothing of the IR and checks nothing: it formats exactly what it is given. Lines are appended
// to one growing string, so writing a module is linear in its size.
#pragma once

#include "codegen/x64_types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ts::codegen {

// The texts without a string copy; "???" for values without one.
const char* register_text(Register r);
const char* mnemonic_text(X64Instruction::Mnemonic m);

class X64Assembler {
public:
    using Mnemonic = X64Instruction::Mnemonic;

    X64Assembler();

    void reset();
    std::string get_assembly() const;
    void reserve(std::size_t bytes) { output_.reserve(bytes); }
    // Hands the text over without a copy; the assembler is empty afterwards.
    std::string take_assembly();
    // The text written since the last clear_text, which empties it but keeps its room.
    std::string_view text() const { return output_; }
    void clear_text() { output_.clear(); }

    // Register conversions and tests (pure).
    static Register to64bit(Register r);
    static Register to32bit(Register r);
    static Register to16bit(Register r);
    static Register to8bit(Register r);
    static bool is_float_reg(Register r);
    static int reg_size(Register r);
    static bool is_64bit(Register r);
    static bool is_32bit(Register r);
    static std::string reg_name(Register r);
    static std::string mnemonic_name(Mnemonic m);

    static std::string format_memory(const MemoryOperand& m);
    static std::string format_operand(const Operand& op);

    std::string unique_label(const std::string& prefix);

    // Line writers.
    void emit_label(const std::string& name);
    void emit_comment(const std::string& text);
    void emit_raw(const std::string& text);
    void emit_directive(const std::string& text);
    void emit_global(const std::string& name);
    void emit_extern(const std::string& name);
    void emit_section(const std::string& name, const std::string& flags = "");
    void emit_data(const std::string& label, const std::vector<std::uint8_t>& bytes);
    void emit_string(const std::string& label, const std::string& text);
    void emit(const X64Instruction& instruction);

    // Per-mnemonic methods.
    void ret();
    void cdqe();
    void cqo();

    void push(Register r);
    void pop(Register r);
    void idiv(Register r);
    void neg(Register r);
    void not_(Register r);
    void call(Register r);
    void sete(Register r);
    void setne(Register r);
    void setl(Register r);
    void setle(Register r);
    void setg(Register r);
    void setge(Register r);
    void setb(Register r);
    void setbe(Register r);
    void seta(Register r);
    void setae(Register r);

    void jmp(const std::string& label);
    void je(const std::string& label);
    void jne(const std::string& label);
    void jl(const std::string& label);
    void jle(const std::string& label);
    void jg(const std::string& label);
    void jge(const std::string& label);
    void call(const std::string& label);

    void mov(Register dst, std::int64_t imm);
    void add(Register dst, std::int64_t imm);
    void sub(Register dst, std::int64_t imm);
    void imul(Register dst, std::int64_t imm);
    void cmp(Register dst, std::int64_t imm);

    void mov(Register dst, Register src);
    void movzx(Register dst, Register src);
    void add(Register dst, Register src);
    void sub(Register dst, Register src);
    void imul(Register dst, Register src);
    void and_(Register dst, Register src);
    void or_(Register dst, Register src);
    void xor_(Register dst, Register src);
    void addss(Register dst, Register src);
    void subss(Register dst, Register src);
    void mulss(Register dst, Register src);
    void divss(Register dst, Register src);
    void cvtsi2ss(Register dst, Register src);
    void cvtss2si(Register dst, Register src);
    void comiss(Register dst, Register src);
    void addsd(Register dst, Register src);
    void subsd(Register dst, Register src);
    void mulsd(Register dst, Register src);
    void divsd(Register dst, Register src);
    void cvtsi2sd(Register dst, Register src);
    void cvtsd2si(Register dst, Register src);
    void cmp(Register dst, Register src);
    void test(Register dst, Register src);
    void movss(Register dst, Register src);
    void movsd(Register dst, Register src);

    void mov(Register dst, const MemoryOperand& src);
    void lea(Register dst, const MemoryOperand& src);
    void movss(Register dst, const MemoryOperand& src);
    void movsd(Register dst, const MemoryOperand& src);

    void mov(const MemoryOperand& dst, Register src);
    void movss(const MemoryOperand& dst, Register src);
    void movsd(const MemoryOperand& dst, Register src);

private:
    void indent();
    void emit_ops(Mnemonic m, std::vector<Operand> ops);
    void emit_scalar_move(Mnemonic m, Register dst, Register src);

    std::string output_;
    std::int32_t label_counter_ = 0;
    std::int32_t indent_level_ = 0;
};

}  // namespace ts::codegen
