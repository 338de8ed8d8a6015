// Small questions the generator asks of IR values and registers, shared by its source files.
#pragma once

#include "codegen/x64_assembler.h"
#include "ir/ir.h"

namespace ts::codegen {

inline bool is_xmm(Register r) { return X64Assembler::is_float_reg(r); }

inline bool has_type(const ts::ir::Value* v) { return v != nullptr && v->type != nullptr; }

// The value's type kind; Void for a value without a type.
inline ts::ir::IrTypeKind kind_of(const ts::ir::Value* v) {
    return has_type(v) ? v->type->kind : ts::ir::IrTypeKind::Void;
}

inline bool is_float_type(const ts::ir::Value* v) {
    ts::ir::IrTypeKind k = kind_of(v);
    return k == ts::ir::IrTypeKind::Float || k == ts::ir::IrTypeKind::Double;
}

inline const ts::ir::Instruction* as_instruction(const ts::ir::Value* v) {
    return (v != nullptr && v->kind == ts::ir::Value::Kind::Instruction) ? static_cast<const ts::ir::Instruction*>(v)
                                                                         : nullptr;
}

inline bool is_gep(const ts::ir::Value* v) {
    const ts::ir::Instruction* inst = as_instruction(v);
    return inst != nullptr && inst->opcode == ts::ir::Opcode::GetElementPtr;
}

inline bool is_global(const ts::ir::Value* v) { return v != nullptr && v->kind == ts::ir::Value::Kind::Global; }

}  // namespace ts::codegen
