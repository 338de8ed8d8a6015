// Memory patterns. Addresses are globals ([rel symbol]), frame slots of allocas and parameters
// ([rbp - d]; through the slot when a parameter holds the caller's address) or computed values
// (through r10/r11). Integer accesses move 8 bytes except i32 loads, which read 4 and
// sign-extend; f32 moves 4 bytes and f64 8. Element addresses scale one index by 8.
#include "codegen/code_generator.h"

#include "codegen/ir_queries.h"
#include "ir/ir.h"

namespace ts::codegen {

using ts::ir::IrTypeKind;
using Kind = ts::ir::Value::Kind;

namespace {

bool is_float_kind(IrTypeKind k) { return k == IrTypeKind::Float || k == IrTypeKind::Double; }

// The type a load reads: its own, else the pointee of its address, else the address's type.
std::shared_ptr<ts::ir::IrType> loaded_type(const ts::ir::Instruction* load) {
    // The instruction's own type wins because it also decides the register class of the result;
    // the address is consulted only when the load carries no type.
    if (load->type) return load->type;
    const ts::ir::Value* p = load->operands[0];
    if (p == nullptr || !p->type) return nullptr;
    return p->type->element_type ? p->type->element_type : p->type;
}

// The address decides the width, not the stored value: the pointee type if there is one, else the
// address's own type. An address without a type gives false, so an xmm value is then stored as 8
// bytes.
bool stores_single(const ts::ir::Value* p) {
    if (p == nullptr || !p->type) return false;
    if (p->type->element_type) return p->type->element_type->kind == IrTypeKind::Float;
    return p->type->kind == IrTypeKind::Float;
}

}  // namespace

void CodeGenerator::generate_load(ts::ir::Instruction* instruction) {
    ts::ir::Value* p = instruction->operands[0];
    auto t = loaded_type(instruction);
    IrTypeKind kind = t ? t->kind : IrTypeKind::Void;
    // The type read, not the allocator's first choice, fixes the register class: a float load is
    // forced into xmm here.
    Register d = is_float_kind(kind) ? ensure_xmm(instruction, cg_alloc(instruction)) : cg_alloc(instruction);
    MemoryOperand m;
    // The same address as m, in text form, for the raw movsxd line that needs the dword size word.
    std::string text;
    auto offset = stack_offsets_.find(p);
    if (is_global(p)) {
        m = mem_rip(global_symbol(p->name));
        text = X64Assembler::format_memory(m);
    } else if (offset != stack_offsets_.end() && p != nullptr && p->holds_address) {
        // The slot holds an address rather than the value, so this takes two steps: the address
        // goes into r11 and the load then reads through it.
        asm_.mov(Register::R11, frame_mem(offset->second));
        m = mem_base(Register::R11);
        text = "[r11]";
    } else if (offset != stack_offsets_.end()) {
        m = frame_mem(offset->second);
        text = frame_text(offset->second);
    } else {
        Register r = get_operand_reg(p);
        copy_register(Register::R10, r);
        m = mem_base(Register::R10);
        text = "[r10]";
    }
    if (is_xmm(d) && kind == IrTypeKind::Float) asm_.movss(d, m);
    else if (is_xmm(d)) asm_.movsd(d, m);
    else if (kind == IrTypeKind::Int32) asm_.emit_raw("    movsxd    " + X64Assembler::reg_name(d) + ", dword " + text);
    else asm_.mov(d, m);
}

void CodeGenerator::generate_store(ts::ir::Instruction* instruction) {
    Register v = get_operand_reg(instruction->operands[0]);
    ts::ir::Value* p = instruction->operands[1];
    bool single = stores_single(p);
    auto offset = stack_offsets_.find(p);
    if (is_global(p) || offset != stack_offsets_.end()) {
        MemoryOperand m = is_global(p) ? mem_rip(global_symbol(p->name)) : frame_mem(offset->second);
        if (is_xmm(v) && single) asm_.movss(m, v);
        else if (is_xmm(v)) asm_.movsd(m, v);
        else asm_.mov(m, v);
        return;
    }
    if (!is_xmm(v)) {
        // Value and address go to separate scratch registers, r10 and r11, so the final mov
        // depends on neither operand's own register. The value is saved first, before fetching the
        // address can emit code of its own.
        asm_.mov(Register::R10, v);
        Register r = get_operand_reg(p);
        copy_register(Register::R11, r);
        asm_.mov(mem_base(Register::R11), Register::R10);
        return;
    }
    // movss/movsd between two xmm registers is written even when both are xmm0.
    if (single) asm_.movss(Register::XMM0, v);
    else asm_.movsd(Register::XMM0, v);
    Register r = get_operand_reg(p);
    copy_register(Register::R10, r);
    if (single) asm_.movss(mem_base(Register::R10), Register::XMM0);
    else asm_.movsd(mem_base(Register::R10), Register::XMM0);
}

void CodeGenerator::generate_gep(ts::ir::Instruction* instruction) {
    const auto& ops = instruction->operands;
    if (ops.size() < 2) return;
    ts::ir::Value* base = ops[0];
    auto offset = stack_offsets_.find(base);
    if (ops.size() == 2) {
        Register i = get_operand_reg(ops[1]);
        // The index is copied to r10 before d is allocated, because it is scaled in place below
        // and its own register must keep the unscaled value.
        copy_register(Register::R10, i);
        Register d = cg_alloc(instruction);
        // cg_alloc makes no class check for element addresses, so one with a float type may arrive
        // in xmm; an address needs a general register. The exchanged register is not pinned yet,
        // which the next line does.
        if (is_xmm(d)) d = exchange_register(instruction, d, false);
        if (auto* simple = simple_allocator()) simple->pinned_.insert(d);
        if (is_global(base)) {
            asm_.lea(Register::R11, mem_rip(global_symbol(base->name)));
        } else if (offset != stack_offsets_.end()) {
            asm_.lea(Register::R11, frame_mem(offset->second));
        } else {
            Register r = get_operand_reg(base);
            if (r != Register::R11) copy_register(Register::R11, r);
        }
        // Elements are 8 bytes apart, upward from a global and downward from any other base. Index
        // 3 scales to 24: a global base gives base + 24, while a frame slot at rbp - 40 gives rbp
        // - 64.
        asm_.imul(Register::R10, 8);
        asm_.mov(d, Register::R11);
        if (is_global(base)) asm_.add(d, Register::R10);
        else asm_.sub(d, Register::R10);
        return;
    }
    Register d = cg_alloc(instruction);
    if (is_xmm(d)) d = exchange_register(instruction, d, false);
    if (auto* simple = simple_allocator()) simple->pinned_.insert(d);
    if (offset != stack_offsets_.end()) asm_.lea(d, frame_mem(offset->second));
    else if (is_global(base)) asm_.lea(d, mem_rip(global_symbol(base->name)));
    else copy_register(d, get_operand_reg(base));
    // With more than one index nothing is scaled: each is added to the base as a byte offset,
    // upward for every kind of base. Offsets 16 and 4 give base + 20.
    for (std::size_t k = 1; k < ops.size(); ++k) {
        Register index = get_operand_reg(ops[k]);
        if (is_xmm(index)) {
            copy_register(Register::R10, index);
            index = Register::R10;
        }
        asm_.add(d, index);
    }
}

}  // namespace ts::codegen
