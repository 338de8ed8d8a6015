// One call of a built-in function being lowered: the call node, the lowering object and the
// string temporaries its arguments made, with the small operations every built-in family uses
// (an argument as INTEGER, DOUBLE or string, the call through the runtime, the release of the
// argument temporaries after it).
//
// A string where a number belongs, or a number where a string belongs, is a type mismatch at
// the argument: no runtime routine ever receives a pointer for a number or the reverse.
#pragma once

#include <vector>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

namespace ts::lower {

class BuiltinCall {
public:
    using LoweredExpr = BasicLowerer::LoweredExpr;

    BuiltinCall(BasicLowerer& lowerer, ts::ast::FunctionCallExpr* call) : low(lowerer), node(call) {}

    size_t count() const { return node->arguments.size(); }
    ts::ast::Expr* arg_node(size_t i) const { return node->arguments[i].get(); }
    bool name_is(const char* name) const;
    bool name_is_any(std::initializer_list<const char*> names) const;

    // Argument i lowered as it is; its temporary (if any) is released by release_temps.
    LoweredExpr any_arg(size_t i);
    ts::ir::Value* int_arg(size_t i) { return num_arg(i, ts::ir::IrTypeKind::Int32); }
    ts::ir::Value* dbl_arg0() { return num_arg(0, ts::ir::IrTypeKind::Double); }
    ts::ir::Value* num_arg(size_t i, ts::ir::IrTypeKind kind);
    // Argument i lowered as a number of its own kind.
    LoweredExpr numeric_arg(size_t i);
    ts::ir::Value* str_arg(size_t i);
    // Argument i as text: a string as it is, a number as its STR$ text.
    ts::ir::Value* text_arg(size_t i);

    // The call of `fn`; then every argument temporary is released.
    LoweredExpr str_call(ts::ir::Function* fn, const std::vector<ts::ir::Value*>& args, bool owned = true);
    LoweredExpr int_call(ts::ir::Function* fn, const std::vector<ts::ir::Value*>& args);
    LoweredExpr typed_call(ts::ir::Function* fn, const std::vector<ts::ir::Value*>& args, const char* value_name);
    // DOUBLE in, DOUBLE out; narrowed to SINGLE unless the argument was DOUBLE.
    LoweredExpr math_call(ts::ir::Function* fn, const char* value_name);
    void release_temps();

    BasicLowerer& low;
    ts::ast::FunctionCallExpr* node;

private:
    void keep_temp(const LoweredExpr& v);
    std::vector<LoweredExpr> temps_;
};

// The built-in families, each tried in turn by lower_function_call. Each returns true when the
// call's name and argument count select one of its functions, with the value in `out`.
bool lower_system_function(BuiltinCall& c, BasicLowerer::LoweredExpr& out);
bool lower_system_function_late(BuiltinCall& c, BasicLowerer::LoweredExpr& out);
bool lower_string_function(BuiltinCall& c, BasicLowerer::LoweredExpr& out);
bool lower_packed_number_function(BuiltinCall& c, BasicLowerer::LoweredExpr& out);
bool lower_numeric_function(BuiltinCall& c, BasicLowerer::LoweredExpr& out);
bool lower_parameterless_function(BuiltinCall& c, BasicLowerer::LoweredExpr& out);

// Whether a name is one of the built-in functions above (any argument count). Built-ins never
// change a variable, so an expression of them is safe to evaluate in any order.
bool is_builtin_function_name(const std::string& name);
// A built-in the lowering took without a row of builtin_functions.def would escape the argument
// count check, the editor's words and the help test's list: stop the compile naming it.
void require_builtin_row(const std::string& name);

}  // namespace ts::lower
