/*
 * Turns the lowering's requests into instructions appended to the current block. Operations with a
 * result go through emit, mostly by way of binary, compare or cast, which settle the result type;
 * those without one go through emit_void, and both end in insert_instruction, which hands
 * ownership to the block. Branches also record the successor edges of the current block before
 * their instruction is added. A current block must therefore be set before anything is emitted,
 * and again after each change of function. One counter numbers the temporaries, and another counts
 * the calls and checked branches.
 */
#include "ir/ir_builder.h"

#include <stdexcept>

namespace ts::ir {

namespace {
// The type of an operand; empty for a missing operand, which the caller should not have passed.
std::shared_ptr<IrType> type_of(const Value* v) { return v ? v->type : nullptr; }

// A pointer type's element type; empty for any other type (the caller's error).
std::shared_ptr<IrType> pointee(const Value* pointer) {
    return pointer && pointer->type ? pointer->type->element_type : nullptr;
}
}  // namespace

IrBuilder::IrBuilder(Module& module, Function* function) : module(module), current_function(function) {}

// Clears the block too, so that code for the new function cannot land in a block of the previous
// one. Until set_current_block is called, emitting throws.
void IrBuilder::set_current_function(Function* function) {
    current_function = function;
    current_block = nullptr;
}

void IrBuilder::set_current_block(BasicBlock* block) { current_block = block; }

// One counter serves every prefix and is not reset on a change of function. With the counter at 4,
// a request for "add" gives "add5" and a following one for "cmp" gives "cmp6".
std::string IrBuilder::get_temp_name(const std::string& prefix) { return prefix + std::to_string(++temp_counter); }

// Emitting without a block is a fault in the lowering; it fails the compilation as a crash of that
// phase instead of writing through a null pointer or losing the code without a word.
void IrBuilder::insert_instruction(std::unique_ptr<Instruction> inst) {
    if (!current_block) throw std::logic_error("IR builder: instruction created without a current block");
    current_block->add_instruction(std::move(inst));
}

// The make_ functions only build a constant: nothing is inserted into a block, and the caller owns
// the result. Operand lists do not own their values, so the constant must be kept alive as long as
// an instruction refers to it.
std::unique_ptr<Constant> IrBuilder::make_int32(int v) { return Constant::int32(v); }
std::unique_ptr<Constant> IrBuilder::make_int64(long long v) { return Constant::int64(v); }
std::unique_ptr<Constant> IrBuilder::make_float(float v) { return Constant::float32(v); }
std::unique_ptr<Constant> IrBuilder::make_double(double v) { return Constant::float64(v); }
std::unique_ptr<Constant> IrBuilder::make_boolean(bool v) { return Constant::boolean(v); }
std::unique_ptr<Constant> IrBuilder::make_null(std::shared_ptr<IrType> type) { return Constant::null(std::move(type)); }
std::unique_ptr<Constant> IrBuilder::make_string(const std::string& text) { return Constant::string_val(text); }

// The temporary name is drawn before anything else is built, so nested operations number their
// inner instruction first.
Instruction* IrBuilder::emit(Opcode op, std::shared_ptr<IrType> type, std::string name, const char* prefix,
                             std::vector<Value*> operands) {
    if (name.empty()) name = get_temp_name(prefix);
    auto inst = std::make_unique<Instruction>(op, std::move(type), std::move(name));
    inst->operands = std::move(operands);
    // Taken before the move, which leaves inst empty. The block owns the instruction from then on,
    // and the returned pointer is valid only while the block keeps it.
    Instruction* result = inst.get();
    insert_instruction(std::move(inst));
    return result;
}

// Draws no temporary name, so instructions without a result leave the numbering untouched.
void IrBuilder::emit_void(Opcode op, std::vector<Value*> operands) {
    auto inst = std::make_unique<Instruction>(op, IrType::get_void());
    inst->operands = std::move(operands);
    insert_instruction(std::move(inst));
}

// The result takes the type of the left operand, and the right one is not compared with it.
// Callers must bring both to a common type first; a null left operand leaves the result without a
// type.
Value* IrBuilder::binary(Opcode op, Value* lhs, Value* rhs, std::string name, const char* prefix) {
    return emit(op, type_of(lhs), std::move(name), prefix, {lhs, rhs});
}

// The result is Bool whatever the operands are, unlike binary, where the left operand decides.
Value* IrBuilder::compare(Opcode op, Value* lhs, Value* rhs, std::string name, const char* prefix) {
    return emit(op, make_type(IrTypeKind::Bool), std::move(name), prefix, {lhs, rhs});
}

Value* IrBuilder::cast(Opcode op, Value* operand, std::shared_ptr<IrType> type, std::string name, const char* prefix) {
    return emit(op, std::move(type), std::move(name), prefix, {operand});
}

// The result is a pointer to the given type, and that element type is what create_load later reads
// back as the type of the loaded value.
Value* IrBuilder::make_alloca(std::shared_ptr<IrType> type, std::string name) {
    return emit(Opcode::Alloca, make_type(IrTypeKind::Pointer, std::move(type)), std::move(name), "alloca", {});
}

// Emits the same Alloca into the current block as make_alloca does, so it needs a current block as
// well.
Value* IrBuilder::make_global_alloca(std::shared_ptr<IrType> type, std::string name) {
    return make_alloca(std::move(type), std::move(name));
}

Value* IrBuilder::create_add(Value* l, Value* r, std::string n) {
    return binary(Opcode::Add, l, r, std::move(n), "add");
}
Value* IrBuilder::create_sub(Value* l, Value* r, std::string n) {
    return binary(Opcode::Sub, l, r, std::move(n), "sub");
}
Value* IrBuilder::create_mul(Value* l, Value* r, std::string n) {
    return binary(Opcode::Mul, l, r, std::move(n), "mul");
}
Value* IrBuilder::create_div(Value* l, Value* r, std::string n) {
    return binary(Opcode::Div, l, r, std::move(n), "div");
}
Value* IrBuilder::create_idiv(Value* l, Value* r, std::string n) {
    return binary(Opcode::IDiv, l, r, std::move(n), "idiv");
}
Value* IrBuilder::create_mod(Value* l, Value* r, std::string n) {
    return binary(Opcode::Mod, l, r, std::move(n), "mod");
}
// Integer and floating-point operations have separate functions, and nothing here looks at the
// operand types to choose between them. The caller picks the right family.
Value* IrBuilder::create_fadd(Value* l, Value* r, std::string n) {
    return binary(Opcode::FAdd, l, r, std::move(n), "fadd");
}
Value* IrBuilder::create_fsub(Value* l, Value* r, std::string n) {
    return binary(Opcode::FSub, l, r, std::move(n), "fsub");
}
Value* IrBuilder::create_fmul(Value* l, Value* r, std::string n) {
    return binary(Opcode::FMul, l, r, std::move(n), "fmul");
}
Value* IrBuilder::create_fdiv(Value* l, Value* r, std::string n) {
    return binary(Opcode::FDiv, l, r, std::move(n), "fdiv");
}
Value* IrBuilder::create_and(Value* l, Value* r, std::string n) {
    return binary(Opcode::And, l, r, std::move(n), "and");
}
Value* IrBuilder::create_or(Value* l, Value* r, std::string n) { return binary(Opcode::Or, l, r, std::move(n), "or"); }
Value* IrBuilder::create_xor(Value* l, Value* r, std::string n) {
    return binary(Opcode::Xor, l, r, std::move(n), "xor");
}

Value* IrBuilder::create_neg(Value* v, std::string n) {
    return emit(Opcode::Neg, type_of(v), std::move(n), "neg", {v});
}
Value* IrBuilder::create_fneg(Value* v, std::string n) {
    return emit(Opcode::FNeg, type_of(v), std::move(n), "fneg", {v});
}
Value* IrBuilder::create_not(Value* v, std::string n) {
    return emit(Opcode::Not, type_of(v), std::move(n), "not", {v});
}

// Built from two instructions instead of the Eqv opcode: the xor marks the bits that differ, and
// the not turns that into the bits that agree. Taken bitwise, 5 and 3 give 6 and then -7. The xor
// always draws a temporary name; with the counter at 6 and an empty name, the results are
// "xor_tmp7" and "not8".
Value* IrBuilder::create_eqv(Value* lhs, Value* rhs, std::string name) {
    Value* x = create_xor(lhs, rhs, get_temp_name("xor_tmp"));
    return create_not(x, std::move(name));
}

// Computes (not lhs) or rhs instead of emitting the Imp opcode. Taken bitwise, 5 and 3 give -6 and
// then -5. The order of the operands matters, since only the left one is inverted.
Value* IrBuilder::create_imp(Value* lhs, Value* rhs, std::string name) {
    Value* n = create_not(lhs, get_temp_name("not_tmp"));
    return create_or(n, rhs, std::move(name));
}

Value* IrBuilder::create_icmp_eq(Value* l, Value* r, std::string n) {
    return compare(Opcode::ICmpEq, l, r, std::move(n), "cmp");
}
Value* IrBuilder::create_icmp_ne(Value* l, Value* r, std::string n) {
    return compare(Opcode::ICmpNe, l, r, std::move(n), "cmp");
}
Value* IrBuilder::create_icmp_slt(Value* l, Value* r, std::string n) {
    return compare(Opcode::ICmpSlt, l, r, std::move(n), "cmp");
}
Value* IrBuilder::create_icmp_sle(Value* l, Value* r, std::string n) {
    return compare(Opcode::ICmpSle, l, r, std::move(n), "cmp");
}
Value* IrBuilder::create_icmp_sgt(Value* l, Value* r, std::string n) {
    return compare(Opcode::ICmpSgt, l, r, std::move(n), "cmp");
}
Value* IrBuilder::create_icmp_sge(Value* l, Value* r, std::string n) {
    return compare(Opcode::ICmpSge, l, r, std::move(n), "cmp");
}
Value* IrBuilder::create_fcmp_oeq(Value* l, Value* r, std::string n) {
    return compare(Opcode::FCmpOeq, l, r, std::move(n), "fcmp");
}
Value* IrBuilder::create_fcmp_one(Value* l, Value* r, std::string n) {
    return compare(Opcode::FCmpOne, l, r, std::move(n), "fcmp");
}
Value* IrBuilder::create_fcmp_olt(Value* l, Value* r, std::string n) {
    return compare(Opcode::FCmpOlt, l, r, std::move(n), "fcmp");
}
Value* IrBuilder::create_fcmp_ole(Value* l, Value* r, std::string n) {
    return compare(Opcode::FCmpOle, l, r, std::move(n), "fcmp");
}
Value* IrBuilder::create_fcmp_ogt(Value* l, Value* r, std::string n) {
    return compare(Opcode::FCmpOgt, l, r, std::move(n), "fcmp");
}
Value* IrBuilder::create_fcmp_oge(Value* l, Value* r, std::string n) {
    return compare(Opcode::FCmpOge, l, r, std::move(n), "fcmp");
}

// The loaded type comes from the pointer's element type, so the operand must be of a pointer type;
// otherwise the load is left without a type.
Value* IrBuilder::create_load(Value* pointer, std::string name) {
    return emit(Opcode::Load, pointee(pointer), std::move(name), "load", {pointer});
}

void IrBuilder::create_store(Value* value, Value* pointer) {
    // The hook is optional and sees the value before the store exists, so whatever it emits
    // through this builder comes ahead of the store.
    if (on_store) on_store(value);
    emit_void(Opcode::Store, {value, pointer});
}

// Operand 0 is the base and the indices follow in order, so two indices make three operands.
Value* IrBuilder::create_gep(Value* base, const std::vector<Value*>& indices, std::string name) {
    std::vector<Value*> operands;
    operands.reserve(indices.size() + 1);
    operands.push_back(base);
    operands.insert(operands.end(), indices.begin(), indices.end());
    return emit(Opcode::GetElementPtr, pointee(base), std::move(name), "gep", std::move(operands));
}

Value* IrBuilder::create_gep(Value* base, Value* index, std::string name) {
    // The vector has to be spelled out: a bare {index} would match the Value* parameter of this
    // same overload better, and the function would call itself without end.
    return create_gep(base, std::vector<Value*>{index}, std::move(name));
}

// In the casts the caller supplies the target type, which becomes the result type. Neither the
// operand's type nor the direction of the conversion is checked.
Value* IrBuilder::create_trunc(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::Trunc, v, std::move(t), std::move(n), "trunc");
}
Value* IrBuilder::create_zext(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::ZExt, v, std::move(t), std::move(n), "zext");
}
Value* IrBuilder::create_sext(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::SExt, v, std::move(t), std::move(n), "sext");
}
Value* IrBuilder::create_fptrunc(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::FPTrunc, v, std::move(t), std::move(n), "fptrunc");
}
Value* IrBuilder::create_fpext(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::FPExt, v, std::move(t), std::move(n), "fpext");
}
Value* IrBuilder::create_fptosi(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::FPToSI, v, std::move(t), std::move(n), "fptosi");
}
Value* IrBuilder::create_sitofp(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::SIToFP, v, std::move(t), std::move(n), "sitofp");
}
Value* IrBuilder::create_ptrtoint(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::PtrToInt, v, std::move(t), std::move(n), "ptrtoint");
}
Value* IrBuilder::create_inttoptr(Value* v, std::shared_ptr<IrType> t, std::string n) {
    return cast(Opcode::IntToPtr, v, std::move(t), std::move(n), "inttoptr");
}

// Operand 0 is the callee and the arguments start at operand 1. A function's type is its return
// type, so the call takes its result type straight from the callee. A call that returns nothing is
// still given a name and uses up a number when none is passed.
Value* IrBuilder::create_call(Function* callee, const std::vector<Value*>& args, std::string name) {
    std::vector<Value*> operands;
    operands.reserve(args.size() + 1);
    operands.push_back(callee);
    operands.insert(operands.end(), args.begin(), args.end());
    // Of the functions here, only this one and create_check_br advance this counter.
    ++raise_points;
    return emit(Opcode::Call, type_of(callee), std::move(name), "call", std::move(operands));
}

void IrBuilder::create_ret(Value* value) {
    // A return without a value has an empty operand list, not a list holding one null, so the
    // number of operands tells the two forms apart.
    if (value) emit_void(Opcode::Ret, {value});
    else emit_void(Opcode::Ret, {});
}

void IrBuilder::create_ret_void() { create_ret(nullptr); }

void IrBuilder::create_br(BasicBlock* target) {
    // The edge is recorded along with the branch, so the successor list and the operand stay in
    // step; replacing the target later means changing both. A null target gets no edge but still
    // becomes the operand.
    if (current_block && target) current_block->add_successor(target);
    emit_void(Opcode::Br, {target});
}

void IrBuilder::create_cond_br(Value* condition, BasicBlock* if_true, BasicBlock* if_false) {
    if (current_block && if_true) current_block->add_successor(if_true);
    if (current_block && if_false) current_block->add_successor(if_false);
    // The order is fixed: the condition, then the block for true, then the block for false.
    emit_void(Opcode::CondBr, {condition, if_true, if_false});
}

void IrBuilder::create_check_br(Value* value, Value* test, Value* error_code, BasicBlock* if_ok,
                                BasicBlock* if_failed) {
    if (current_block && if_ok) current_block->add_successor(if_ok);
    if (current_block && if_failed) current_block->add_successor(if_failed);
    ++raise_points;
    // A checked branch shares the CondBr opcode with the plain one and keeps the value and both
    // blocks in the same places. The test and the error code come after them, so five operands
    // instead of three mark the checked form.
    emit_void(Opcode::CondBr, {value, if_ok, if_failed, test, error_code});
}

void IrBuilder::create_switch(Value* value, BasicBlock* default_block,
                              const std::vector<std::pair<Value*, BasicBlock*>>& cases) {
    // Two cases give six operands (value, default, constant 1, block 1, constant 2, block 2) and
    // three targets (default, block 1, block 2). The targets follow the operands' order, with the
    // default first.
    std::vector<Value*> operands{value, default_block};
    operands.reserve(2 + 2 * cases.size());
    std::vector<BasicBlock*> targets{default_block};
    targets.reserve(1 + cases.size());
    for (const auto& [constant, block] : cases) {
        operands.push_back(constant);
        operands.push_back(block);
        targets.push_back(block);
    }
    // All edges are passed in one call. Null blocks are not filtered out as they are in the other
    // branches, so the default and every case need a real block.
    if (current_block) current_block->add_successors(targets);
    emit_void(Opcode::Switch, std::move(operands));
}

// Starts without operands; add_phi_incoming supplies them afterwards, which lets the phi exist
// before its incoming values have been built.
Value* IrBuilder::create_phi(std::shared_ptr<IrType> type, std::string name) {
    return emit(Opcode::Phi, std::move(type), std::move(name), "phi", {});
}

void IrBuilder::create_debug_loc(const ts::ast::SourceSpan& span) {
    auto inst = std::make_unique<Instruction>(Opcode::DebugLoc, IrType::get_void());
    // The range has to be set while inst still owns the instruction, which is why this does not go
    // through emit_void: that function returns nothing to set it on.
    inst->set_debug_loc(span);
    insert_instruction(std::move(inst));
}

// Incoming entries are stored as pairs, so entry i has its value at operand 2*i and its block at
// 2*i+1; after two calls the list is value 0, block 0, value 1, block 1. A null or a value that is
// not an instruction is ignored without an error. The opcode is not checked, so the caller must
// pass a result of create_phi.
void IrBuilder::add_phi_incoming(Value* phi, Value* value, BasicBlock* block) {
    auto* inst = dynamic_cast<Instruction*>(phi);
    if (!inst) return;
    inst->operands.push_back(value);
    inst->operands.push_back(block);
}

}  // namespace ts::ir
