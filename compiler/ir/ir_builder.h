// The IR builder: the one way lowering emits instructions.
//
// It holds an insertion point (current function and block), names every result left unnamed with a
// numbered temporary ("add1", "load2", "cmp3": one counter for the whole module, whatever the prefix),
// builds the instruction with its result type, appends it to the current block and, for branches,
// records the control-flow edges. It checks nothing: operand types, counts and terminators are the
// caller's duty, and a current block must be set before any instruction is created.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ir/basic_block.h"
#include "ir/function.h"
#include "ir/instruction.h"
#include "ir/module.h"
#include "ir/value.h"

namespace ts::ir {

class IrBuilder {
public:
    Module& module;
    Function* current_function;
    BasicBlock* current_block = nullptr;
    int32_t temp_counter = 0;
    // Calls and check branches emitted so far: the points after which the generated code may
    // have raised a run-time error.
    int64_t raise_points = 0;
    // Told of the value every store writes, when set: a store may take over what the lowering
    // holds (a string that a variable now owns).
    std::function<void(Value*)> on_store;

    explicit IrBuilder(Module& module, Function* function = nullptr);

    // Also clears the current block; the temporary numbering goes on.
    void set_current_function(Function* function);
    void set_current_block(BasicBlock* block);
    std::string get_temp_name(const std::string& prefix);
    void insert_instruction(std::unique_ptr<Instruction> inst);

    // Constants owned by the caller.
    std::unique_ptr<Constant> make_int32(int v);
    std::unique_ptr<Constant> make_int64(long long v);
    std::unique_ptr<Constant> make_float(float v);
    std::unique_ptr<Constant> make_double(double v);
    std::unique_ptr<Constant> make_boolean(bool v);
    std::unique_ptr<Constant> make_null(std::shared_ptr<IrType> type);
    std::unique_ptr<Constant> make_string(const std::string& text);

    // A stack slot; the result is its address (a pointer to type).
    Value* make_alloca(std::shared_ptr<IrType> type, std::string name = {});
    Value* make_global_alloca(std::shared_ptr<IrType> type, std::string name = {});

    // Arithmetic and bitwise operations: the result has the very type object of lhs (or operand).
    Value* create_add(Value* lhs, Value* rhs, std::string name = {});
    Value* create_sub(Value* lhs, Value* rhs, std::string name = {});
    Value* create_mul(Value* lhs, Value* rhs, std::string name = {});
    Value* create_div(Value* lhs, Value* rhs, std::string name = {});
    Value* create_idiv(Value* lhs, Value* rhs, std::string name = {});
    Value* create_mod(Value* lhs, Value* rhs, std::string name = {});
    Value* create_neg(Value* operand, std::string name = {});
    Value* create_fadd(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fsub(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fmul(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fdiv(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fneg(Value* operand, std::string name = {});
    Value* create_and(Value* lhs, Value* rhs, std::string name = {});
    Value* create_or(Value* lhs, Value* rhs, std::string name = {});
    Value* create_xor(Value* lhs, Value* rhs, std::string name = {});
    Value* create_not(Value* operand, std::string name = {});
    // not(xor(lhs, rhs)) and or(not(lhs), rhs); the inner instruction is always a temporary.
    Value* create_eqv(Value* lhs, Value* rhs, std::string name = {});
    Value* create_imp(Value* lhs, Value* rhs, std::string name = {});

    // Comparisons give a new Bool (i1) value.
    Value* create_icmp_eq(Value* lhs, Value* rhs, std::string name = {});
    Value* create_icmp_ne(Value* lhs, Value* rhs, std::string name = {});
    Value* create_icmp_slt(Value* lhs, Value* rhs, std::string name = {});
    Value* create_icmp_sle(Value* lhs, Value* rhs, std::string name = {});
    Value* create_icmp_sgt(Value* lhs, Value* rhs, std::string name = {});
    Value* create_icmp_sge(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fcmp_oeq(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fcmp_one(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fcmp_olt(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fcmp_ole(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fcmp_ogt(Value* lhs, Value* rhs, std::string name = {});
    Value* create_fcmp_oge(Value* lhs, Value* rhs, std::string name = {});

    // Memory: load gives the pointee type; gep gives the base's element type.
    Value* create_load(Value* pointer, std::string name = {});
    void create_store(Value* value, Value* pointer);
    Value* create_gep(Value* base, const std::vector<Value*>& indices, std::string name = {});
    Value* create_gep(Value* base, Value* index, std::string name = {});

    // Conversions to the given type.
    Value* create_trunc(Value* operand, std::shared_ptr<IrType> type, std::string name = {});
    Value* create_zext(Value* operand, std::shared_ptr<IrType> type, std::string name = {});
    Value* create_sext(Value* operand, std::shared_ptr<IrType> type, std::string name = {});
    Value* create_fptrunc(Value* operand, std::shared_ptr<IrType> type, std::string name = {});
    Value* create_fpext(Value* operand, std::shared_ptr<IrType> type, std::string name = {});
    Value* create_fptosi(Value* operand, std::shared_ptr<IrType> type, std::string name = {});
    Value* create_sitofp(Value* operand, std::shared_ptr<IrType> type, std::string name = {});
    Value* create_ptrtoint(Value* operand, std::shared_ptr<IrType> type, std::string name = {});
    Value* create_inttoptr(Value* operand, std::shared_ptr<IrType> type, std::string name = {});

    // Operands: the callee, then the arguments; the result has the callee's return type and is
    // named like every other result, also for a void callee.
    Value* create_call(Function* callee, const std::vector<Value*>& args, std::string name = {});

    // Terminators. Branches record the control-flow edges; ret does not.
    void create_ret(Value* value);
    void create_ret_void();
    void create_br(BasicBlock* target);
    void create_cond_br(Value* condition, BasicBlock* if_true, BasicBlock* if_false);
    // A cond_br with two more operands, the test (a CheckTest number) and an error code: goes to
    // if_ok when the value passes the test, else raises the error and goes on in if_failed.
    void create_check_br(Value* value, Value* test, Value* error_code, BasicBlock* if_ok, BasicBlock* if_failed);

    // Goes to the block paired with the value's constant, to default_block for any other value.
    void create_switch(Value* value, BasicBlock* default_block,
                       const std::vector<std::pair<Value*, BasicBlock*>>& cases);

    Value* create_phi(std::shared_ptr<IrType> type, std::string name = {});
    // A debug_loc instruction that carries the source range; it has no operands and no result.
    void create_debug_loc(const ts::ast::SourceSpan& span);
    // Appends the pair (value, block) to the phi's operands.
    void add_phi_incoming(Value* phi, Value* value, BasicBlock* block);

private:
    Instruction* emit(Opcode op, std::shared_ptr<IrType> type, std::string name, const char* prefix,
                      std::vector<Value*> operands);
    void emit_void(Opcode op, std::vector<Value*> operands);
    Value* binary(Opcode op, Value* lhs, Value* rhs, std::string name, const char* prefix);
    Value* compare(Opcode op, Value* lhs, Value* rhs, std::string name, const char* prefix);
    Value* cast(Opcode op, Value* operand, std::shared_ptr<IrType> type, std::string name, const char* prefix);
};

}  // namespace ts::ir
