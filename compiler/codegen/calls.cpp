// The Windows x64 call sequence. Every argument is staged in the outgoing area first and the
// argument registers are loaded only after the last one is staged, so loading a later argument
// may use any volatile register as scratch. Cached values live in callee-saved registers and
// in their home slots, so nothing is saved around the call.
#include "codegen/code_generator.h"

#include "codegen/ir_queries.h"
#include "ir/ir.h"

#include <algorithm>
#include <unordered_set>

namespace ts::codegen {

using ts::ir::IrTypeKind;
using ts::ir::Opcode;

namespace {

// The opcode is tested before the type: an address calculation counts as a pointer whatever type
// its result carries, so stage_argument sends it through a general register.
bool is_pointer_like(const ts::ir::Value* v) {
    const ts::ir::Instruction* inst = as_instruction(v);
    if (inst && (inst->opcode == Opcode::GetElementPtr || inst->opcode == Opcode::PtrToInt)) return true;
    return kind_of(v) == IrTypeKind::Pointer;
}

const std::unordered_set<std::string>& str_cmp_fns() {
    static const std::unordered_set<std::string> names = {"rt_str_eq", "rt_str_ne", "rt_str_lt",
                                                          "rt_str_le", "rt_str_gt", "rt_str_ge"};
    return names;
}

// Routines whose result is taken from rax even when the call is typed as floating point.
// take_call_result consults this set before the type; a string routine left out of it and typed
// Double would have its result read from xmm0.
const std::unordered_set<std::string>& str_returning() {
    static const std::unordered_set<std::string> names = {"INKEY_",
                                                          "rt_inkey",
                                                          "rt_chr",
                                                          "rt_concat",
                                                          "rt_left",
                                                          "rt_right",
                                                          "rt_mid",
                                                          "rt_ucase",
                                                          "rt_lcase",
                                                          "rt_ltrim",
                                                          "rt_rtrim",
                                                          "rt_space",
                                                          "rt_string_n",
                                                          "rt_string_s",
                                                          "rt_str_val_fn",
                                                          "rt_hex",
                                                          "rt_oct",
                                                          "rt_mki",
                                                          "rt_mkl",
                                                          "rt_mks",
                                                          "rt_mkd",
                                                          "rt_time_str",
                                                          "rt_date_str",
                                                          "rt_environ_str",
                                                          "rt_strdup_pub",
                                                          "rt_input_chars",
                                                          "rt_read_str",
                                                          "rt_file_line_input",
                                                          "rt_common_str_load",
                                                          "rt_fixed_to_str",
                                                          "rt_str_fixed_pad",
                                                          "rt_error_string"};
    return names;
}

std::string call_symbol(const std::string& name) {
    // Runtime and startup names go out exactly as they are; only the remaining names take the
    // reference_symbol spelling.
    if (name == "_start" || name == "init_console" || name == "main" || name.rfind("rt_", 0) == 0) return name;
    return CodeGenerator::reference_symbol(name);
}

// A string comparison receives VAL's string itself, not the number VAL made of it.
void unwrap_val_arguments(ts::ir::Instruction* call) {
    // Operand 0 is the callee, so the arguments start at 1.
    for (std::size_t i = 1; i < call->operands.size(); ++i) {
        ts::ir::Value* arg = call->operands[i];
        const ts::ir::Instruction* inner = as_instruction(arg);
        if (!is_float_type(arg) || inner == nullptr || inner->opcode != Opcode::Call) continue;
        if (inner->operands.size() < 2 || inner->operands[0] == nullptr) continue;
        const std::string& callee = inner->operands[0]->name;
        // Only this operand is redirected. The inner call stays in the IR as an instruction of its
        // own.
        if (callee == "rt_val" || callee == "VAL") call->operands[i] = inner->operands[1];
    }
}

}  // namespace

// rt_str_val_fn of a value that is not floating point is the value itself, as an i64.
bool CodeGenerator::fold_str_val_fn(ts::ir::Instruction* call) {
    // All the tests that return false come before the first emitted instruction, so after a false
    // result generate_call can still write the ordinary call.
    if (call->operands.size() != 2 || kind_of(call) == IrTypeKind::Void || !call->type) return false;
    ts::ir::Value* arg = call->operands[1];
    if (arg == nullptr || !arg->type || is_float_type(arg)) return false;
    Register src = get_operand_reg(arg);
    Register dst = cg_alloc(call);
    call->type = ts::ir::IrType::get_int64();
    // The first register was picked under the call's old type and may be an xmm one. It is given
    // back and another requested now that the type is i64; retyping has to come first.
    if (is_xmm(dst)) {
        allocator_->free(dst);
        dst = cg_alloc(call);
    }
    if (is_xmm(src)) {
        // Copies the raw 64 bits through memory, without a numeric conversion. Allocas get frame
        // offsets from 40 upwards, so this store doesn't touch one.
        asm_.movsd(mem_base(Register::RBP, -8), src);
        asm_.mov(dst, mem_base(Register::RBP, -8));
    } else {
        asm_.mov(dst, src);
    }
    return true;
}

// Stores one argument into its outgoing slot; returns whether it travels in an xmm register.
bool CodeGenerator::stage_argument(ts::ir::Value* arg, const MemoryOperand& slot) {
    // A null argument is passed as integer zero, which keeps the later arguments in their
    // positions.
    if (arg == nullptr) {
        asm_.mov(Register::RAX, 0);
        asm_.mov(slot, Register::RAX);
        return false;
    }
    Register reg = get_operand_reg(arg);
    bool single = kind_of(arg) == IrTypeKind::Float;
    bool is_float = false;
    // A pointer must arrive in a general register. If its value is cached in an xmm register, the
    // bits go through the slot into rax, and is_float stays false.
    if (is_pointer_like(arg)) {
        if (is_xmm(reg)) {
            if (single) asm_.movss(slot, reg);
            else asm_.movsd(slot, reg);
            asm_.mov(Register::RAX, slot);
            reg = Register::RAX;
        }
    } else if (!arg->type) {
        is_float = false;
    } else if (is_float_type(arg) && !is_xmm(reg)) {
        // The reverse case: a floating-point value held in a general register has its bits moved
        // to xmm0 by way of the slot. Using xmm0 is fine here because no argument register has
        // been loaded yet.
        asm_.mov(slot, reg);
        if (single) asm_.movss(Register::XMM0, slot);
        else asm_.movsd(Register::XMM0, slot);
        reg = Register::XMM0;
        is_float = true;
    } else if (is_float_type(arg)) {
        is_float = true;
    }
    if (is_xmm(reg) && single) asm_.movss(slot, reg);
    else if (is_xmm(reg)) asm_.movsd(slot, reg);
    else asm_.mov(slot, reg);
    return is_float;
}

void CodeGenerator::generate_call(ts::ir::Instruction* call) {
    if (call->operands.empty() || call->operands[0] == nullptr) return;
    std::string symbol = call_symbol(call->operands[0]->name);
    std::size_t n = call->operands.size() - 1;
    if (str_cmp_fns().count(symbol) != 0 && n >= 1) unwrap_val_arguments(call);
    // A folded call ends here, before rsp has been moved, so there is no area to give back.
    if (symbol == "rt_str_val_fn" && fold_str_val_fn(call)) return;

    // The convention wants at least 32 bytes of outgoing area, even for a call without arguments,
    // and rsp must stay a multiple of 16. Up to 4 arguments give 40 / 16 * 16 = 32 bytes, 5 give
    // 48 / 16 * 16 = 48, and 7 give 64 / 16 * 16 = 64.
    std::int64_t area = static_cast<std::int64_t>((8 * std::max<std::size_t>(n, 4) + 8) / 16 * 16);
    asm_.sub(Register::RSP, area);
    std::vector<bool> in_xmm(n, false);
    SimpleRegisterAllocator* simple = simple_allocator();
    for (std::size_t i = 0; i < n; ++i) {
        // Slot i lies at rsp + 8 * i, which is where the callee expects the fifth and later
        // arguments, so those need no further move.
        in_xmm[i] = stage_argument(call->operands[i + 1], mem_base(Register::RSP, 8 * static_cast<std::int64_t>(i)));
        // The argument is in memory now, so the registers pinned while fetching it need not stay
        // reserved for the next one.
        if (simple != nullptr) simple->pinned_.clear();
    }
    // Registers go by position, not by a separate count for each class: for (integer, double,
    // integer) the loads use arg_regs_[0], arg_regs_float_[1] and arg_regs_[2]. The flag from
    // stage_argument picks the class, since a pointer-like value may have a floating-point type
    // and still belong in a general register.
    for (std::size_t i = 0; i < n && i < 4; ++i) {
        MemoryOperand slot = mem_base(Register::RSP, 8 * static_cast<std::int64_t>(i));
        if (!in_xmm[i]) asm_.mov(arg_regs_[i], slot);
        else if (kind_of(call->operands[i + 1]) == IrTypeKind::Float) asm_.movss(arg_regs_float_[i], slot);
        else asm_.movsd(arg_regs_float_[i], slot);
    }
    asm_.call(symbol);
    asm_.add(Register::RSP, area);
    if (call->type && kind_of(call) != IrTypeKind::Void) take_call_result(call, symbol);
}

// Moves the result from rax or xmm0 into a register owned by the call's value. Runs only for calls
// with a non-void type; the string check outranks the floating-point types, as those routines
// return a pointer in rax.
void CodeGenerator::take_call_result(ts::ir::Instruction* call, const std::string& symbol) {
    Register dst = cg_alloc(call);
    IrTypeKind kind = kind_of(call);
    bool string_result = str_returning().count(symbol) != 0;
    if (!string_result && kind == IrTypeKind::Double) {
        asm_.movsd(dst, Register::XMM0);
        return;
    }
    if (!string_result && kind == IrTypeKind::Float) {
        asm_.movss(dst, Register::XMM0);
        return;
    }
    if (is_xmm(dst)) {
        // The result arrives in rax: give the value a general register and an i64 type.
        allocator_->free(dst);
        // The type changes before the second cg_alloc, so that the request is made for an integer
        // value.
        call->type = ts::ir::IrType::get_int64();
        dst = cg_alloc(call);
        asm_.mov(dst, Register::RAX);
        return;
    }
    // A 32-bit result defines only eax, so it is sign-extended to fill the 64-bit register:
    // 0xFFFFFFFF becomes -1 and not 4294967295. The remaining results are copied as the whole of
    // rax.
    if (!string_result && kind == IrTypeKind::Int32 && call->type->size == 0)
        asm_.emit_raw("    movsxd    " + X64Assembler::reg_name(X64Assembler::to64bit(dst)) + ", eax");
    else asm_.mov(dst, Register::RAX);
}

}  // namespace ts::codegen
