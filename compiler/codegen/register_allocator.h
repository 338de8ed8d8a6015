// The register cache of one function. Values live in callee-saved registers for the rest of
// their basic block; every value-producing instruction also owns a home slot in the frame, so
// a register can be taken away (evicted) at any time and the value reloaded from its slot.
#pragma once

#include "codegen/x64_types.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ts::ir {
class Value;
}

namespace ts::codegen {

struct RegisterHash {
    std::size_t operator()(Register r) const { return static_cast<std::size_t>(r); }
};

class RegisterAllocator {
public:
    virtual ~RegisterAllocator() = default;
    virtual Register allocate(ts::ir::Value* value) = 0;
    virtual Register allocate_temp() = 0;
    virtual void free(Register reg) = 0;
    virtual Register get_reg(ts::ir::Value* value) = 0;
    virtual bool is_allocated(ts::ir::Value* value) const = 0;
};

class SimpleRegisterAllocator : public RegisterAllocator {
public:
    SimpleRegisterAllocator();
    ~SimpleRegisterAllocator() override = default;

    Register allocate(ts::ir::Value* value) override;
    Register allocate_temp() override;
    void free(Register reg) override;
    Register get_reg(ts::ir::Value* value) override;
    bool is_allocated(ts::ir::Value* value) const override;

    // A register of the given class for the value, by the same rules as allocate (pool,
    // then eviction of the oldest unpinned register). Used where a value must change class.
    Register allocate_in_class(ts::ir::Value* value, bool xmm);

    void reset_pools();
    void reset_tracking();
    // The home slot allocate_stack_frame gave an instruction of the function being written
    // (its codegen_number); -1 for any other value.
    std::int32_t get_stack_slot(ts::ir::Value* value) const;
    std::int32_t get_stack_offset(ts::ir::Value* value) const;
    bool is_spilled(ts::ir::Value* value) const;
    bool needs_xmm(ts::ir::Value* value) const;

    // Removes the register's assignment (both maps and every use-order entry) without
    // returning it to a pool.
    void unmap(Register reg);
    // Enters value and register in both maps and the use order.
    void assign(ts::ir::Value* value, Register reg);
    // Returns a register to the pool of its class.
    void release_to_pool(Register reg);

    std::unordered_set<Register, RegisterHash> pinned_;
    std::vector<Register> free_gprs_;
    std::vector<Register> free_xmms_;
    std::vector<Register> temp_regs_;
    std::unordered_map<ts::ir::Value*, Register> value_to_reg_;
    std::unordered_map<Register, ts::ir::Value*, RegisterHash> reg_to_value_;
    ts::ir::Value* last_spill_value_ = nullptr;
    Register last_spill_reg_ = Register::NONE;
    std::int32_t last_spill_slot_ = -1;
    std::vector<Register> use_order_;

private:
    void clear_eviction_record();
    void evict(Register reg);
    Register take_oldest(bool xmm);
    Register take_from_map(bool xmm);
};

}  // namespace ts::codegen
