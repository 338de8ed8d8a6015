// The per-block register cache. Pools hand registers out from the back; when a class is
// exhausted the oldest unpinned register is taken from its value (an eviction, recorded so the
// generator can store the victim into its home slot before the register is reused).
#include "codegen/register_allocator.h"

#include "codegen/x64_assembler.h"
#include "ir/instruction.h"

#include <algorithm>

namespace ts::codegen {

namespace {

// Shared by all allocators on the thread and left alone by reset_tracking, so the rotation of
// temporaries runs on from one block to the next.
thread_local std::uint64_t temp_cursor = 0;

bool is_xmm(Register r) { return X64Assembler::is_float_reg(r); }

}  // namespace

// The temporaries and the two pools have no register in common, so a temporary does not clobber a
// cached value that came from a pool.
SimpleRegisterAllocator::SimpleRegisterAllocator() {
    temp_regs_ = {Register::RAX, Register::RCX, Register::RDX, Register::R8, Register::R9};
    reset_pools();
}

// Refills both pools without looking at the maps, so it must not run alone while values are still
// assigned: a register in use would be handed out again. As pools are taken from the back, R15 and
// XMM15 go first.
void SimpleRegisterAllocator::reset_pools() {
    free_gprs_ = {Register::RBX, Register::RSI, Register::RDI, Register::R12,
                  Register::R13, Register::R14, Register::R15};
    free_xmms_.clear();
    for (int r = static_cast<int>(Register::XMM6); r <= static_cast<int>(Register::XMM15); ++r)
        free_xmms_.push_back(static_cast<Register>(r));
}

void SimpleRegisterAllocator::reset_tracking() {
    value_to_reg_.clear();
    reg_to_value_.clear();
    use_order_.clear();
    pinned_.clear();
    clear_eviction_record();
    reset_pools();
}

void SimpleRegisterAllocator::clear_eviction_record() {
    last_spill_value_ = nullptr;
    last_spill_reg_ = Register::NONE;
    last_spill_slot_ = -1;
}

bool SimpleRegisterAllocator::needs_xmm(ts::ir::Value* value) const {
    return value != nullptr && value->type && value->type->is_float();
}

// Order matters here: the value's entry is erased through the iterator before that iterator's own
// element goes. The use-order sweep runs even for an unmapped register, which clears stale
// entries.
void SimpleRegisterAllocator::unmap(Register reg) {
    auto it = reg_to_value_.find(reg);
    if (it != reg_to_value_.end()) {
        value_to_reg_.erase(it->second);
        reg_to_value_.erase(it);
    }
    use_order_.erase(std::remove(use_order_.begin(), use_order_.end(), reg), use_order_.end());
}

// Expects a register that holds nothing, since an earlier value's entry is not undone. A later
// lookup does not move the register within use_order_, so "oldest" means assigned longest ago, not
// least recently read.
void SimpleRegisterAllocator::assign(ts::ir::Value* value, Register reg) {
    value_to_reg_[value] = reg;
    reg_to_value_[reg] = value;
    use_order_.push_back(reg);
}

// Only registers of the two pools go back to them: a temporary or scratch register that a
// last resort handed out must never become a cached value's home.
void SimpleRegisterAllocator::release_to_pool(Register reg) {
    bool pool_reg = is_xmm(reg) ? reg >= Register::XMM6
                                : (reg == Register::RBX || reg == Register::RSI || reg == Register::RDI ||
                                   (reg >= Register::R12 && reg <= Register::R15));
    std::vector<Register>& pool = is_xmm(reg) ? free_xmms_ : free_gprs_;
    // The search keeps a register from entering the pool twice; a duplicate would later give one
    // register to two values.
    if (pool_reg && std::find(pool.begin(), pool.end(), reg) == pool.end()) pool.push_back(reg);
}

// Takes the register from the value it holds and records the eviction.
void SimpleRegisterAllocator::evict(Register reg) {
    // The register must hold a value, because at() throws otherwise. It does not return to the
    // pool: the caller takes it over at once.
    ts::ir::Value* victim = reg_to_value_.at(reg);
    last_spill_value_ = victim;
    last_spill_reg_ = reg;
    last_spill_slot_ = get_stack_slot(victim);
    unmap(reg);
}

// Example: with use order RBX, XMM6, RSI and RBX pinned, a request for a general register skips
// the first two and evicts RSI. Entries whose register no longer holds a value are dropped on the
// way, without advancing the index.
Register SimpleRegisterAllocator::take_oldest(bool xmm) {
    for (std::size_t i = 0; i < use_order_.size();) {
        Register r = use_order_[i];
        if (is_xmm(r) != xmm || pinned_.count(r) != 0) {
            ++i;
            continue;
        }
        if (reg_to_value_.count(r) == 0) {
            use_order_.erase(use_order_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        evict(r);
        return r;
    }
    return Register::NONE;
}

Register SimpleRegisterAllocator::take_from_map(bool xmm) {
    for (const auto& [r, value] : reg_to_value_) {
        if (is_xmm(r) == xmm && pinned_.count(r) == 0) {
            // The key is copied because evict erases the map node that r refers to; returning at
            // once also avoids stepping an invalid iterator.
            Register taken = r;
            evict(taken);
            return taken;
        }
    }
    return Register::NONE;
}

// A value already in a register keeps it, and the eviction record is then left untouched; only
// allocate_in_class resets it.
Register SimpleRegisterAllocator::allocate(ts::ir::Value* value) {
    auto it = value_to_reg_.find(value);
    if (it != value_to_reg_.end()) return it->second;
    return allocate_in_class(value, needs_xmm(value));
}

// Does not check whether the value already has a register, so a caller changing its class must
// release the old one first.
Register SimpleRegisterAllocator::allocate_in_class(ts::ir::Value* value, bool xmm) {
    clear_eviction_record();
    std::vector<Register>& pool = xmm ? free_xmms_ : free_gprs_;
    Register r = Register::NONE;
    if (!pool.empty()) {
        r = pool.back();
        pool.pop_back();
    }
    if (r == Register::NONE) r = take_oldest(xmm);
    if (r == Register::NONE) r = take_from_map(xmm);
    // Reached when the pool is empty and each assigned register of the class is pinned. The
    // fallback lies outside the pools, so release_to_pool will not keep it afterwards.
    if (r == Register::NONE) {
        r = xmm ? Register::XMM0 : Register::RAX;
        if (reg_to_value_.count(r) != 0) evict(r);
    }
    assign(value, r);
    return r;
}

// Nothing is recorded for a temporary, so it is not reserved: the rotation only delays its reuse.
// With the cursor at 7 the search starts at index 2, R8, and the next call starts at R9.
Register SimpleRegisterAllocator::allocate_temp() {
    std::uint64_t c = temp_cursor;
    for (std::uint64_t k = 0; k < 5; ++k) {
        Register r = temp_regs_[(c + k) % 5];
        if (reg_to_value_.count(r) == 0) {
            temp_cursor = c + k + 1;
            return r;
        }
    }
    temp_cursor = c + 1;
    return temp_regs_[c % 5];
}

void SimpleRegisterAllocator::free(Register reg) {
    if (reg_to_value_.count(reg) == 0) return;
    unmap(reg);
    release_to_pool(reg);
}

Register SimpleRegisterAllocator::get_reg(ts::ir::Value* value) {
    auto it = value_to_reg_.find(value);
    return it == value_to_reg_.end() ? Register::NONE : it->second;
}

bool SimpleRegisterAllocator::is_allocated(ts::ir::Value* value) const { return value_to_reg_.count(value) != 0; }

std::int32_t SimpleRegisterAllocator::get_stack_slot(ts::ir::Value* value) const {
    if (value == nullptr || value->kind != ts::ir::Value::Kind::Instruction) return -1;
    return value->codegen_number;
}

std::int32_t SimpleRegisterAllocator::get_stack_offset(ts::ir::Value* value) const {
    std::int32_t slot = get_stack_slot(value);
    // Slot 0 lies at offset 32 and slot 3 at 56; -1 means the value has no slot.
    return slot < 0 ? -1 : 32 + 8 * slot;
}

// Tells only that the value has a home slot and no register now; it also holds for an instruction
// whose code has not been generated yet.
bool SimpleRegisterAllocator::is_spilled(ts::ir::Value* value) const {
    return get_stack_slot(value) >= 0 && !is_allocated(value);
}

}  // namespace ts::codegen
