// The checks the compiler adds of its own (Overflow, Division by zero, Subscript out of range):
// a checked cond_br is one test and one conditional jump out of line, to a raise site that puts
// the block where execution continues after the error into r11 and jumps to a stub that the
// function shares with every check of the same error; the stub raises the error and goes on at
// r11. The path that passes the test runs only the test and the jump.
#include "codegen/code_generator.h"

#include <algorithm>

#include "codegen/ir_queries.h"
#include "ir/ir.h"
#include "ir/program_symbols.h"

namespace ts::codegen {

using ts::ir::CheckTest;

namespace {

std::int64_t constant_operand(const ts::ir::Value* v) {
    const auto* c = dynamic_cast<const ts::ir::Constant*>(v);
    return c ? c->as_int64() : 0;
}

std::string line(const std::string& mnemonic, const std::string& operands) {
    std::string text = "    " + mnemonic;
    text.resize(std::max<std::size_t>(text.size() + 1, 14), ' ');
    return text + operands;
}

std::string name64(Register r) { return X64Assembler::reg_name(X64Assembler::to64bit(r)); }
std::string name32(Register r) { return X64Assembler::reg_name(X64Assembler::to32bit(X64Assembler::to64bit(r))); }

// rax -> ax, r12 -> r12w.
std::string name16(Register r) {
    std::string wide = name64(r);
    if (wide.size() >= 2 && wide[0] == 'r' && wide[1] >= '0' && wide[1] <= '9') return wide + "w";
    return wide.substr(1);
}

}  // namespace

// One site per error and resume block of the function (a block's label names it alone).
std::string CodeGenerator::raise_site_label(std::int32_t error, ts::ir::BasicBlock* resume) {
    auto [at, added] = raise_site_index_.try_emplace({error, resume}, raise_sites_.size());
    if (!added) return raise_sites_[at->second].label;
    std::string label =
        ".L_" + mangle_asm_symbol(current_function_->name) + "_site" + std::to_string(raise_sites_.size());
    raise_sites_.push_back({label, get_block_label(resume), error});
    return label;
}

std::string CodeGenerator::raise_stub_label(std::int32_t error) {
    if (std::find(raise_stubs_.begin(), raise_stubs_.end(), error) == raise_stubs_.end()) raise_stubs_.push_back(error);
    return ".L_" + mangle_asm_symbol(current_function_->name) + "_raise" + std::to_string(error);
}

bool CodeGenerator::generate_check_br(ts::ir::Instruction* instruction) {
    const auto& ops = instruction->operands;
    if (ops.size() < 5 || ops[0] == nullptr || !dynamic_cast<const ts::ir::Constant*>(ops[3])) return false;
    const auto test = static_cast<CheckTest>(constant_operand(ops[3]));
    if (test < CheckTest::Fits16 || test > CheckTest::FiniteDouble) return false;
    auto* ok = static_cast<ts::ir::BasicBlock*>(ops[1]);
    auto* failed = static_cast<ts::ir::BasicBlock*>(ops[2]);
    const auto error = static_cast<std::int32_t>(constant_operand(ops[4]));
    Register v = get_operand_reg(ops[0]);
    if (is_xmm(v) && test != CheckTest::FiniteSingle) {
        asm_.emit_raw(line("movq", "r10, " + X64Assembler::reg_name(v)));
        v = Register::R10;
    } else if (test == CheckTest::FiniteDouble) {
        asm_.mov(Register::R10, X64Assembler::to64bit(v));
        v = Register::R10;
    }
    std::string jump = "jne";
    switch (test) {
    case CheckTest::Fits16:
    case CheckTest::Fits32: {
        Register s = X64Assembler::to64bit(v) == Register::R10 ? Register::R11 : Register::R10;
        if (test == CheckTest::Fits16) asm_.emit_raw(line("movsx", name64(s) + ", " + name16(v)));
        else asm_.emit_raw(line("movsxd", name64(s) + ", " + name32(v)));
        asm_.cmp(s, X64Assembler::to64bit(v));
        break;
    }
    case CheckTest::FiniteSingle:
        // Without its sign, a float's bits reach the all-ones exponent only for infinity and NaN.
        if (is_xmm(v)) asm_.emit_raw(line("movd", "r10d, " + X64Assembler::reg_name(v)));
        else asm_.emit_raw(line("mov", "r10d, " + name32(v)));
        asm_.emit_raw(line("add", "r10d, r10d"));
        asm_.emit_raw(line("cmp", "r10d, 0xFF000000"));
        jump = "jae";
        break;
    case CheckTest::FiniteDouble:
        // The same with 11 exponent bits, against a limit kept in the data section.
        asm_.emit_raw(line("add", "r10, r10"));
        asm_.emit_raw(line("cmp", "r10, [rel " + ts::ir::generator_symbol("finite_limit") + "]"));
        jump = "jae";
        break;
    case CheckTest::NonZero:
    case CheckTest::NonNegative:
    case CheckTest::Zero:
        asm_.test(X64Assembler::to64bit(v), X64Assembler::to64bit(v));
        jump = test == CheckTest::NonZero ? "je" : test == CheckTest::Zero ? "jne" : "js";
        break;
    }
    if (error == 0) {
        asm_.emit_raw(line(jump, get_block_label(failed)));
        if (ok != next_block_) asm_.jmp(get_block_label(ok));
        return true;
    }
    // A failed block that only jumps on is skipped: the stub goes on where it jumps.
    ts::ir::BasicBlock* resume = failed;
    if (failed->instructions.size() == 1 && failed->instructions[0]->opcode == ts::ir::Opcode::Br &&
        !failed->instructions[0]->operands.empty())
        resume = static_cast<ts::ir::BasicBlock*>(failed->instructions[0]->operands[0]);
    asm_.emit_raw(line(jump, raise_site_label(error, resume)));
    if (ok != next_block_) asm_.jmp(get_block_label(ok));
    return true;
}

// rsp is 16-aligned in a function's body, so the stub keeps it so for the call.
void CodeGenerator::generate_raise_stubs() {
    for (const RaiseSite& site : raise_sites_) {
        asm_.emit_label(site.label);
        asm_.emit_raw(line("lea", "r11, [rel " + site.resume + "]"));
        asm_.emit_raw(line("jmp", raise_stub_label(site.error)));
        pass_text();
    }
    raise_sites_.clear();
    raise_site_index_.clear();
    for (std::int32_t error : raise_stubs_) {
        asm_.emit_label(".L_" + mangle_asm_symbol(current_function_->name) + "_raise" + std::to_string(error));
        asm_.emit_raw(line("sub", "rsp, 48"));
        asm_.emit_raw(line("mov", "[rsp + 32], r11"));
        asm_.emit_raw(line("mov", "ecx, " + std::to_string(error)));
        asm_.emit_raw(line("call", "rt_raise_error"));
        asm_.emit_raw(line("mov", "r11, [rsp + 32]"));
        asm_.emit_raw(line("add", "rsp, 48"));
        asm_.emit_raw(line("jmp", "r11"));
    }
    raise_stubs_.clear();
}

}  // namespace ts::codegen
