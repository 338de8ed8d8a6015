// Function-call nodes: array elements, built-in functions and procedure calls share one node
// class, told apart in a fixed order: built-in functions first, then the procedures the program
// defines or declares. A name that is neither is reported (it may be an array, which needs the
// storage stage), so that no program compiles into code that silently does the wrong thing.
#include "ast/ast.h"
#include "lexer/builtin_functions.h"
#include "lexer/keywords.h"
#include "lower/builtins/builtin_call.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/procs/proc_state.h"
#include "lower/sound/sound_calls.h"
#include "semantic/qb64_keywords.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

// An argument as an i32; a string where a number belongs is a type mismatch.
ts::ir::Value* BasicLowerer::int_arg(ts::ast::FunctionCallExpr* call, size_t index) {
    LoweredExpr v = lower_expression(call->arguments[index].get());
    if (v.is_string) {
        report_type_mismatch(call->arguments[index].get());
        free_if_temp(v);
        return make_int32(0);
    }
    return checked_int32(v);
}

BasicLowerer::LoweredExpr BasicLowerer::lower_function_call(ts::ast::FunctionCallExpr* call) {
    if (LoweredExpr gui; gui_lower_pseudo_function(call, gui)) return gui;
    if (LoweredExpr element; lower_storage_call(call, element)) return element;
    ts::lower::BuiltinCall builtin(*this, call);
    LoweredExpr out;
    ++builtin_depth;
    // (Extension functions, the _SND ones first, are tried between the two built-in chains.)
    const bool is_builtin =
        ts::lower::lower_system_function(builtin, out) || ts::lower::lower_string_function(builtin, out) ||
        ts::lower::lower_packed_number_function(builtin, out) ||
        ts::lower::lower_parameterless_function(builtin, out) || ts::lower::lower_sound_function(builtin, out) ||
        lower_qb64_function(call->name, &call->arguments, out) || ts::lower::lower_system_function_late(builtin, out) ||
        ts::lower::lower_numeric_function(builtin, out);
    --builtin_depth;
    if (is_builtin) {
        ts::lower::require_builtin_row(call->name);
        return out;
    }
    if (ts::ir::Function* fn = find_user_proc(call->name)) return lower_user_call(fn, call);
    return lower_undeclared_call(call);
}

// A user FUNCTION's STRING result is the caller's to release; a library routine's is not.
BasicLowerer::LoweredExpr BasicLowerer::lower_user_call(ts::ir::Function* fn, ts::ast::FunctionCallExpr* call) {
    note_outside_call(fn, call);
    CallArgs args = lower_call_args(fn, call->name, call->arguments, false);
    if (!check_argument_count(fn, call->name, args, call))
        return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
    note_any_call(call->name, args, call);
    emit_error_stop_if_raised();
    ts::ir::Value* value = emit_procedure_call(fn, args, call->name + "_ret");
    if (fn->type->kind == IrTypeKind::Void) {
        lowerer_error("SUB " + call->name + " used as a function at " + ts::lower::position_of(call));
        return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
    }
    if (proc_state->library_functions.count(fn) != 0)
        return narrow_library_result(value, fn->type, proc_state->library_result_kinds[fn]);
    const bool is_string = fn->type->kind == IrTypeKind::String;
    LoweredExpr out{value, fn->type, is_string, is_string && is_basic_proc(fn)};
    // A BASIC FUNCTION checked every store into its result against its kind.
    auto kind = proc_state->function_result_kinds.find(fn);
    const bool basic = kind != proc_state->function_result_kinds.end();
    out.tsint = basic ? kind->second : tsint_from_name(call->name);
    out.keeps_bits = tsint_keeps_bits(out.tsint);
    if (basic) out.magnitude_bits = place_magnitude(fn->type->kind, out.tsint);
    return out;
}

// A C routine fills only as much of its result register as its C type is wide: 16 bits for
// INTEGER, 32 for LONG, 8 for _BYTE; the 64-bit kinds (_INTEGER64, _OFFSET) fill all of it.
BasicLowerer::LoweredExpr BasicLowerer::narrow_library_result(ts::ir::Value* value, std::shared_ptr<IrType> type,
                                                              int32_t kind) {
    CStructField c;
    if ((type->kind == IrTypeKind::Int32 || type->kind == IrTypeKind::Int64) && c_scalar(type->kind, kind, c) &&
        c.width < 8) {
        const bool wide = type->kind == IrTypeKind::Int64;
        const int64_t bits = int64_t{8} * c.width;
        auto constant = [&](int64_t v) { return wide ? make_int64(v) : make_int32(static_cast<int32_t>(v)); };
        ts::ir::Value* low = builder.create_and(value, constant((int64_t{1} << bits) - 1), "lib_low");
        if (c.how == 'u') {
            value = low;
        } else {
            ts::ir::Value* sign = builder.create_and(value, constant(int64_t{1} << (bits - 1)), "lib_sign");
            ts::ir::Value* twice = builder.create_mul(sign, constant(2), "lib_sign2");
            value = builder.create_sub(low, twice, "lib_narrow");
        }
    }
    LoweredExpr out{value, type, type->kind == IrTypeKind::String, false};
    out.keeps_bits = tsint_keeps_bits(kind);
    if (type->kind == IrTypeKind::Int64) out.tsint = kind;
    return out;
}

namespace {

// A keyword, a built-in function's row or an extension name of the compiler.
bool known_word(const std::string& up) {
    if (ts::lexer::get_keyword_from_string(up) || ts::lexer::find_builtin_function(up)) return true;
    for (std::string_view name : ts::lexer::extension_names())
        if (name == up) return true;
    return false;
}

}  // namespace

// An underscore word that no built-in took: a word of the extensions this compiler knows but does
// not build (`shown` as written in messages), or one that is no extension at all, which is most
// often a misspelt one.
void BasicLowerer::report_extension_word(const std::string& name, const std::string& shown,
                                         const ts::ast::AstNode* at) {
    const std::string up = ts::lower::upper_ascii(name);
    const std::string bare = ts::lexer::stem_key(up);
    const std::string where = " at " + ts::lower::position_of(at);
    if (qb64_unsupported_keyword(name)) lowerer_error(up + " is not supported yet (QB64 keyword)" + where);
    else if (known_word(up) || known_word(bare)) lowerer_error(shown + " is not supported yet" + where);
    else lowerer_error(up + " is not an extension keyword of this compiler" + where);
}

BasicLowerer::LoweredExpr BasicLowerer::lower_undeclared_call(ts::ast::FunctionCallExpr* call) {
    if (qb64_unsupported_keyword(call->name)) report_extension_word(call->name, call->name, call);
    else if (call->arguments.empty() && find_array(call->name))
        lowerer_error("Type mismatch at " + ts::lower::position_of(call) + ": the whole array " + call->name +
                      "() stands where a single value belongs");
    // Without arguments it is no element of an implicit array: a FUNCTION the program lacks.
    else if (call->arguments.empty() && call->name[0] != '_')
        lowerer_error("Function not defined: " + call->name + " at " + ts::lower::position_of(call));
    else if (call->name[0] == '_') report_extension_word(call->name, call->name + "(", call);
    // DIM t$ then t$(1), or DIM r AS R then r(1): the name is a variable's, which takes no subscripts.
    else if (find_var(var_key(call->name, ts::lower::trailing_suffix(call->name))) || find_const(call->name) ||
             body.udt_of_name.count(ts::lower::upper_ascii(call->name)))
        lowerer_error(call->name + " is not an array at " + ts::lower::position_of(call));
    else lowerer_error(call->name + "( is not supported yet at " + ts::lower::position_of(call));
    already_reported.insert(call);
    return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
}

// A bare name that calls a FUNCTION without parameters; inside that FUNCTION the name is its
// result. A suffix written on the name must be the FUNCTION's own, or its AS type's.
BasicLowerer::LoweredExpr BasicLowerer::call_parameterless_function(ts::ast::IdentifierExpr* id, bool& called) {
    called = false;
    if (!names_parameterless_function(id->name)) return {};
    // A suffix written is the FUNCTION's own or names a variable: F%% is no call of F%.
    const std::string key = sub_fn_key(id->name);
    const std::string& own = proc_state->function_suffixes.at(key);
    std::string written(ts::lexer::spell_name(id->name).suffix);
    if (written.empty() && id->suffix != ts::lexer::TypeSuffix::None) written = static_cast<char>(id->suffix);
    if (!written.empty()) {
        auto as = proc_state->function_as_suffixes.find(key);
        const bool as_own =
            as != proc_state->function_as_suffixes.end() && ts::lexer::is_own_suffix(written, as->second);
        if (written != own && !as_own) return {};
    } else if (!own.empty() && find_var(var_key(id->name, id->suffix))) {
        return {};
    }
    called = true;
    ts::ast::FunctionCallExpr call;
    call.name = id->name;
    call.span = id->span;
    return lower_user_call(find_user_proc(id->name), &call);
}
