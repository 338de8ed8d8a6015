// CodeGenerator turns one finished IR module into the text of one NASM source file for 64-bit
// Windows. It does no register allocation across a function: every value-producing
// instruction owns an 8-byte home slot in a fixed frame, results are written there the moment
// they are computed, and registers are a per-block cache of values (register_allocator.h).
// Instruction selection is one fixed pattern per opcode. The generator only reads the module,
// except that the call sequence may replace an argument or retype a call's result.
//
// The members are spread over several files by concern: file layout and data section
// (code_generator.cpp), frames (frame.cpp), calls (calls.cpp), value homes (value_homes.cpp),
// instruction selection (select_*.cpp) and symbol names (symbol_names.cpp).
#pragma once

#include "codegen/register_allocator.h"
#include "codegen/x64_assembler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ts::ir {
class BasicBlock;
class Constant;
class Function;
class Instruction;
class Module;
class Value;
}  // namespace ts::ir

namespace ts::codegen {

// The runtime routine a procedure's entry calls when the thread's stack is nearly spent.
inline constexpr const char* kStackOverflowRoutine = "rt_stack_overflow";

class CodeGenError : public std::exception {
public:
    explicit CodeGenError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class CodeGenerator {
public:
    explicit CodeGenerator(ts::ir::Module& module);
    ~CodeGenerator();
    CodeGenerator(const CodeGenerator&) = delete;
    CodeGenerator& operator=(const CodeGenerator&) = delete;

    std::string generate();
    // The same text, handed to `sink` a piece at a time (about a megabyte, cut between blocks and
    // data items) instead of returned whole: a large program's text never sits in memory at once.
    using TextSink = std::function<void(std::string_view)>;
    void generate(const TextSink& sink);

    void set_error_handler(std::function<void(const CodeGenError&)> handler);
    void report_error(const std::string& message);
    std::int32_t error_count() const { return error_count_; }

    static std::string mangle_asm_symbol(const std::string& name);
    // The symbol as an operand or extern name: an outside name with NASM's "$" in front.
    static std::string reference_symbol(const std::string& name);
    std::string global_symbol(const std::string& name) const;

    // File layout.
    void generate_module();
    void generate_data_section();
    void generate_text_section();

    // Frames.
    void generate_function(ts::ir::Function* function);
    void allocate_stack_frame();
    void generate_prologue();
    void generate_stack_check();
    void generate_epilogue();
    std::string get_block_label(ts::ir::BasicBlock* block);
    std::string make_label(const std::string& prefix);

    // Calls.
    void generate_call(ts::ir::Instruction* call);

    // Register cache and value homes.
    Register cg_alloc(ts::ir::Value* value);
    Register get_operand_reg(ts::ir::Value* value);
    Register get_operand_reg_unpinned(ts::ir::Value* value);
    Register reload_spilled(ts::ir::Value* value);
    void write_home(ts::ir::Instruction* instruction);
    Register ensure_xmm(ts::ir::Value* value, Register reg);
    Register gpr_to_xmm(Register source, Register destination);
    MemoryOperand spill_slot_mem(std::int32_t slot) const;
    void move_to_reg(ts::ir::Value* value, Register reg);
    void move_to_mem(ts::ir::Value* value, Register reg);
    MemoryOperand get_operand_mem(ts::ir::Value* value);
    std::uint64_t get_type_size(const ts::ir::Value* value) const;
    Register get_reg_for_type(const ts::ir::Value* value, bool is_float) const;

    // Instruction selection.
    void generate_block(ts::ir::BasicBlock* block);
    void generate_instruction(ts::ir::Instruction* instruction);
    // The comment that stands for an instruction without a pattern.
    void emit_unhandled(const ts::ir::Instruction* instruction);
    void generate_ret(ts::ir::Instruction* instruction);
    void generate_br(ts::ir::Instruction* instruction);
    void generate_cond_br(ts::ir::Instruction* instruction);
    void generate_switch(ts::ir::Instruction* instruction);
    // A cond_br of the lowering's checks (IrBuilder::create_check_br); false for any other.
    bool generate_check_br(ts::ir::Instruction* instruction);
    std::string raise_stub_label(std::int32_t error);
    std::string raise_site_label(std::int32_t error, ts::ir::BasicBlock* resume);
    void generate_raise_stubs();
    void generate_add(ts::ir::Instruction* instruction);
    void generate_sub(ts::ir::Instruction* instruction);
    void generate_mul(ts::ir::Instruction* instruction);
    void generate_div(ts::ir::Instruction* instruction);
    void generate_idiv(ts::ir::Instruction* instruction);
    void generate_mod(ts::ir::Instruction* instruction);
    void generate_neg(ts::ir::Instruction* instruction);
    void generate_fadd(ts::ir::Instruction* instruction);
    void generate_fsub(ts::ir::Instruction* instruction);
    void generate_fmul(ts::ir::Instruction* instruction);
    void generate_fdiv(ts::ir::Instruction* instruction);
    void generate_fneg(ts::ir::Instruction* instruction);
    void generate_icmp(ts::ir::Instruction* instruction);
    void generate_fcmp(ts::ir::Instruction* instruction);
    void generate_and(ts::ir::Instruction* instruction);
    void generate_or(ts::ir::Instruction* instruction);
    void generate_xor(ts::ir::Instruction* instruction);
    void generate_not(ts::ir::Instruction* instruction);
    void generate_load(ts::ir::Instruction* instruction);
    void generate_store(ts::ir::Instruction* instruction);
    void generate_gep(ts::ir::Instruction* instruction);
    void generate_alloca(ts::ir::Instruction* instruction);
    void generate_phi(ts::ir::Instruction* instruction);

private:
    void start_generation();
    // Hands the text written so far to the sink once there is enough of it (or, forced, whatever
    // there is).
    void pass_text(bool force = false);
    SimpleRegisterAllocator* simple_allocator() const;
    Register exchange_register(ts::ir::Value* value, Register old_reg, bool want_xmm);
    void store_evicted();
    void generate_int_binary(ts::ir::Instruction* instruction, X64Instruction::Mnemonic op);
    void generate_div_mod(ts::ir::Instruction* instruction, bool remainder);
    struct FloatOperands {
        Register d, a, b;
        bool wide;
    };
    FloatOperands float_operands(ts::ir::Instruction* instruction);
    void generate_float_binary(ts::ir::Instruction* instruction, X64Instruction::Mnemonic single,
                               X64Instruction::Mnemonic dbl);
    void generate_conversion(ts::ir::Instruction* instruction);
    void copy_register(Register dst, Register src);
    void set_zero(Register r);
    void generate_data_globals();
    void generate_float_constants();
    void generate_extern_lines();
    void generate_entry_code();
    bool stage_argument(ts::ir::Value* arg, const MemoryOperand& slot);
    bool fold_str_val_fn(ts::ir::Instruction* call);
    void take_call_result(ts::ir::Instruction* call, const std::string& symbol);
    std::string frame_text(std::int32_t d0) const;
    MemoryOperand frame_mem(std::int32_t d0) const;
    std::vector<ts::ir::BasicBlock*> frame_visit_order() const;
    void forget_numbers();

    ts::ir::Module& module_;
    X64Assembler asm_;
    const TextSink* sink_ = nullptr;  // set while generate hands its text on
    std::unique_ptr<RegisterAllocator> allocator_;
    std::function<void(const CodeGenError&)> error_handler_;
    std::int32_t error_count_ = 0;
    ts::ir::Function* current_function_ = nullptr;
    std::string block_label_stem_;              // ".L_<function>_bb", before each block's number
    ts::ir::BasicBlock* next_block_ = nullptr;  // the block written after the current one
    std::vector<std::int32_t> raise_stubs_;     // errors the current function's checks raise
    // The current function's raise sites in order of first use: label, the block execution
    // resumes at, the error; and each site's place in that list by error and resume block.
    struct RaiseSite {
        std::string label, resume;
        std::int32_t error;
    };
    struct RaiseSiteKeyHash {
        std::size_t operator()(const std::pair<std::int32_t, const ts::ir::BasicBlock*>& key) const {
            return std::hash<const void*>()(key.second) * 31 + static_cast<std::size_t>(key.first);
        }
    };
    std::vector<RaiseSite> raise_sites_;
    std::unordered_map<std::pair<std::int32_t, const ts::ir::BasicBlock*>, std::size_t, RaiseSiteKeyHash>
        raise_site_index_;
    std::unordered_map<ts::ir::Value*, std::int32_t> stack_offsets_;
    std::int32_t frame_size_ = 0;
    std::int32_t locals_end_ = 0;
    std::int32_t final_frame_size_ = 0;
    std::unordered_map<std::string, std::string> string_labels_;
    std::unordered_map<const ts::ir::Constant*, std::string> float_labels_;

    static const std::vector<Register> arg_regs_;
    static const std::vector<Register> arg_regs_float_;
    static const Register return_reg_;
    static const Register return_reg_float_;
};

}  // namespace ts::codegen
