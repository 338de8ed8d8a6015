// Binding IR values to registers. Constants and global addresses go into volatile
// temporaries for the instruction at hand; parameters are read from their argument slot at
// every use; alloca addresses and instruction results are cached in callee-saved registers
// for the rest of the block, results being written through to their home slot. A value that
// lost its register (evicted, or made in another block) is reloaded from its home slot.
#include "codegen/code_generator.h"

#include "codegen/ir_queries.h"
#include "ir/ir.h"

#include <cstring>

namespace ts::codegen {

using ts::ir::IrTypeKind;
using ts::ir::Opcode;

// Gives null when the allocator is of another kind. Eviction, pinning and home slots exist only
// for the simple one, so callers test the result before relying on them.
SimpleRegisterAllocator* CodeGenerator::simple_allocator() const {
    return dynamic_cast<SimpleRegisterAllocator*>(allocator_.get());
}

MemoryOperand CodeGenerator::spill_slot_mem(std::int32_t slot) const {
    // Home slots are 8 bytes each and lie below the locals: with locals_end_ = 40, slot 0 is at
    // rbp - 48 and slot 2 at rbp - 64. reload_spilled writes the same sum as text, so the two must
    // change together.
    return mem_base(Register::RBP, -(static_cast<std::int64_t>(locals_end_) + 8 * slot + 8));
}

MemoryOperand CodeGenerator::frame_mem(std::int32_t d0) const {
    // Distances count downward from rbp, so a negative one lies above it: 40 means rbp - 40 and
    // -16 means rbp + 16.
    return mem_base(Register::RBP, -static_cast<std::int64_t>(d0));
}

// "[rbp - 40]", "[rbp + 16]" or "[rbp]" for the raw lines that carry a size word.
std::string CodeGenerator::frame_text(std::int32_t d0) const {
    if (d0 > 0) return "[rbp - " + std::to_string(d0) + "]";
    if (d0 < 0) return "[rbp + " + std::to_string(-static_cast<std::int64_t>(d0)) + "]";
    return "[rbp]";
}

// Stores the value that the latest allocation evicted into its home slot, while the
// register still holds it.
void CodeGenerator::store_evicted() {
    // Needs the simple allocator, with no null test here. It has to run right after an allocation,
    // before any code writes the new value into the register, or the evicted value is lost.
    SimpleRegisterAllocator* simple = simple_allocator();
    ts::ir::Value* victim = simple->last_spill_value_;
    Register reg = simple->last_spill_reg_;
    std::int32_t slot = simple->last_spill_slot_;
    if (victim != nullptr && reg != Register::NONE && slot >= 0) {
        MemoryOperand m = spill_slot_mem(slot);
        // A float-typed element address is excluded, since what the register holds is a full
        // 8-byte address and movss would keep only half of it.
        if (is_xmm(reg) && kind_of(victim) == IrTypeKind::Float && !is_gep(victim)) asm_.movss(m, reg);
        else if (is_xmm(reg)) asm_.movsd(m, reg);
        else asm_.mov(m, reg);
    }
    // The record is cleared so that a later call, after an allocation that evicted nothing, does
    // not store a register that has since changed hands.
    simple->last_spill_value_ = nullptr;
    simple->last_spill_reg_ = Register::NONE;
    simple->last_spill_slot_ = -1;
}

// Moves a cached value to a register of the other class (nothing is copied: callers do
// this before the register receives the value). A full class is relieved by evicting its
// oldest unpinned register, whose value is stored home first.
Register CodeGenerator::exchange_register(ts::ir::Value* value, Register old_reg, bool want_xmm) {
    // The old binding is removed before the new allocation, so the value is never mapped to two
    // registers. Pinning the register returned is left to the caller.
    SimpleRegisterAllocator* simple = simple_allocator();
    simple->unmap(old_reg);
    simple->value_to_reg_.erase(value);
    simple->release_to_pool(old_reg);
    Register r = simple->allocate_in_class(value, want_xmm);
    store_evicted();
    return r;
}

Register CodeGenerator::cg_alloc(ts::ir::Value* value) {
    Register r = allocator_->allocate(value);
    SimpleRegisterAllocator* simple = simple_allocator();
    if (simple == nullptr) return r;
    store_evicted();
    // Untyped values and element addresses keep whatever class they were given; generate_gep and
    // reload_spilled move an address out of xmm themselves.
    if (has_type(value) && !is_gep(value)) {
        bool want_xmm = is_float_type(value);
        if (is_xmm(r) != want_xmm) r = exchange_register(value, r, want_xmm);
    }
    // Eviction passes over pinned registers, so a further allocation for the same instruction
    // cannot take this one while it is in use.
    simple->pinned_.insert(r);
    return r;
}

Register CodeGenerator::get_operand_reg(ts::ir::Value* value) {
    Register r = get_operand_reg_unpinned(value);
    // This also pins the registers that did not come through cg_alloc, namely temporaries and
    // values found in the cache.
    if (SimpleRegisterAllocator* simple = simple_allocator()) simple->pinned_.insert(r);
    return r;
}

Register CodeGenerator::get_operand_reg_unpinned(ts::ir::Value* value) {
    using Kind = ts::ir::Value::Kind;
    if (value == nullptr) {
        // A missing operand reads as 0, like a missing call argument.
        Register r = allocator_->allocate_temp();
        asm_.mov(r, 0);
        return r;
    }
    if (value->kind == Kind::Constant) {
        auto* constant = static_cast<ts::ir::Constant*>(value);
        if (is_float_type(value)) {
            Register r = cg_alloc(value);
            // The label is looked up by the constant object itself, not by its number.
            auto it = float_labels_.find(constant);
            bool single = kind_of(value) == IrTypeKind::Float;
            if (it != float_labels_.end()) {
                if (single) asm_.movss(r, mem_rip(it->second));
                else asm_.movsd(r, mem_rip(it->second));
            } else {
                // A constant the data section did not see: build its bits in a scratch register.
                std::int64_t bits = 0;
                if (single) {
                    float f = static_cast<float>(constant->as_double());
                    std::int32_t b32;
                    std::memcpy(&b32, &f, 4);
                    // Going through uint32_t keeps the upper half zero: -1.0f has the bits
                    // 0xBF800000, which as a signed value would widen to 0xFFFFFFFFBF800000.
                    bits = static_cast<std::uint32_t>(b32);
                } else {
                    double d = constant->as_double();
                    std::memcpy(&bits, &d, 8);
                }
                asm_.mov(Register::R10, bits);
                gpr_to_xmm(Register::R10, r);
            }
            return r;
        }
        Register r = allocator_->allocate_temp();
        const auto& v = constant->value;
        if (const auto* i32 = std::get_if<std::int32_t>(&v)) {
            asm_.mov(r, static_cast<std::int64_t>(*i32));
        } else if (const auto* i64 = std::get_if<std::int64_t>(&v)) {
            asm_.mov(r, *i64);
        } else if (const auto* b = std::get_if<bool>(&v)) {
            asm_.mov(r, *b ? 1 : 0);
        } else if (std::holds_alternative<std::string>(v)) {
            // A string constant stands for the address of its bytes; without a recorded label its
            // own name serves as the symbol.
            auto it = string_labels_.find(constant->name);
            asm_.lea(r, mem_rip(it != string_labels_.end() ? it->second : constant->name));
        } else {
            asm_.mov(r, constant->as_int64());
        }
        return r;
    }
    if (value->kind == Kind::Global) {
        Register r = allocator_->allocate_temp();
        auto it = string_labels_.find(value->name);
        asm_.lea(r, mem_rip(it != string_labels_.end() ? it->second : global_symbol(value->name)));
        return r;
    }
    auto offset = stack_offsets_.find(value);
    if (value->kind == Kind::Parameter && offset != stack_offsets_.end()) {
        // No cached register is looked for, because generate_store writes a parameter's slot
        // directly and an earlier copy would then be out of date.
        Register r = cg_alloc(value);
        std::int32_t d = offset->second;
        MemoryOperand m = frame_mem(d);
        IrTypeKind kind = kind_of(value);
        if (!has_type(value)) asm_.mov(r, m);
        else if (kind == IrTypeKind::Int32 && !is_xmm(r))
            asm_.emit_raw("    movsxd    " + X64Assembler::reg_name(r) + ", dword " + frame_text(d));
        else if (kind == IrTypeKind::Float) asm_.movss(r, m);
        else if (kind == IrTypeKind::Double || is_xmm(r)) asm_.movsd(r, m);
        else asm_.mov(r, m);
        return r;
    }
    if (offset != stack_offsets_.end()) {
        // The address of a frame slot never changes within the function, so a cached copy stays
        // valid, and a lost one is made again by lea without reading a home slot.
        Register r = allocator_->get_reg(value);
        if (r != Register::NONE) return r;
        r = cg_alloc(value);
        asm_.lea(r, frame_mem(offset->second));
        return r;
    }
    Register r = allocator_->get_reg(value);
    if (r != Register::NONE) return r;
    // A value with a home slot but no register was evicted or made in another block, and
    // write_home or store_evicted is what filled the slot.
    SimpleRegisterAllocator* simple = simple_allocator();
    if (simple != nullptr && simple->get_stack_slot(value) >= 0) return reload_spilled(value);
    return cg_alloc(value);
}

Register CodeGenerator::reload_spilled(ts::ir::Value* value) {
    SimpleRegisterAllocator* simple = simple_allocator();
    if (simple == nullptr) return allocator_->allocate(value);
    std::int32_t slot = simple->get_stack_slot(value);
    Register r = cg_alloc(value);
    // Done before the load, because exchanging registers copies nothing.
    if (is_gep(value) && is_xmm(r)) r = exchange_register(value, r, false);
    if (slot < 0) return r;
    MemoryOperand m = spill_slot_mem(slot);
    IrTypeKind kind = kind_of(value);
    if (!has_type(value)) {
        asm_.mov(r, m);
    } else if (is_float_type(value) && !is_gep(value)) {
        if (!is_xmm(r)) r = exchange_register(value, r, true);
        if (kind == IrTypeKind::Float) asm_.movss(r, m);
        else asm_.movsd(r, m);
    } else if (kind == IrTypeKind::Int32 && !is_gep(value)) {
        // Stores to the slot write 8 bytes, but an i32 reads back the low 4 and sign-extends them,
        // so low bytes 0xFFFFFFFF come back as -1 in the full register.
        asm_.emit_raw("    movsxd    " + X64Assembler::reg_name(r) + ", dword [rbp - " +
                      std::to_string(locals_end_ + 8 * slot + 8) + "]");
    } else {
        asm_.mov(r, m);
    }
    return r;
}

// Writes a result through to its home slot, so that a later block, or a use after eviction, can
// reload it. Without a slot or a current register there is nothing to store.
void CodeGenerator::write_home(ts::ir::Instruction* instruction) {
    SimpleRegisterAllocator* simple = simple_allocator();
    if (simple == nullptr) return;
    std::int32_t slot = simple->get_stack_slot(instruction);
    if (slot < 0) return;
    Register r = allocator_->get_reg(instruction);
    if (r == Register::NONE) return;
    MemoryOperand m = spill_slot_mem(slot);
    if (is_xmm(r) && kind_of(instruction) == IrTypeKind::Float) asm_.movss(m, r);
    else if (is_xmm(r)) asm_.movsd(m, r);
    else asm_.mov(m, r);
}

// Call this before the result is written, since the old register's content is not carried over,
// and use the register returned in place of reg.
Register CodeGenerator::ensure_xmm(ts::ir::Value* value, Register reg) {
    SimpleRegisterAllocator* simple = simple_allocator();
    if (is_xmm(reg) || simple == nullptr) return reg;
    Register x = exchange_register(value, reg, true);
    simple->pinned_.insert(x);
    return x;
}

Register CodeGenerator::gpr_to_xmm(Register source, Register destination) {
    if (is_xmm(source)) return source;
    // movq copies the bits and converts nothing: 0x3FF0000000000000 becomes 1.0. The caller has to
    // go on with the returned register, as an xmm source comes back unchanged and destination is
    // then never written.
    asm_.emit_raw("movq      " + X64Assembler::reg_name(destination) + ", " + X64Assembler::reg_name(source));
    return destination;
}

void CodeGenerator::move_to_reg(ts::ir::Value* value, Register reg) {
    Register r = get_operand_reg(value);
    if (r != reg) asm_.mov(reg, r);
}

void CodeGenerator::move_to_mem(ts::ir::Value* value, Register reg) { asm_.mov(get_operand_mem(value), reg); }

// Frame slots and globals are addressed directly; any other value is taken to be an address and is
// brought into a register to be used as the base. The value must not be null.
MemoryOperand CodeGenerator::get_operand_mem(ts::ir::Value* value) {
    auto offset = stack_offsets_.find(value);
    if (offset != stack_offsets_.end()) return frame_mem(offset->second);
    if (value->kind == ts::ir::Value::Kind::Global) return mem_rip(global_symbol(value->name));
    return mem_base(get_operand_reg(value));
}

std::uint64_t CodeGenerator::get_type_size(const ts::ir::Value* value) const {
    // A value without a type has size 0, which callers must not take for a real width.
    return has_type(value) ? value->type->size_in_bytes() : 0;
}

Register CodeGenerator::get_reg_for_type(const ts::ir::Value* value, bool is_float) const {
    // Names a fixed register of the right class and allocates nothing, so neither pins nor cached
    // values are touched.
    return (is_float || is_float_type(value)) ? Register::XMM0 : Register::RAX;
}

}  // namespace ts::codegen
