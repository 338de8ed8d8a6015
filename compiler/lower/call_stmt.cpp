// The CALL statement, written with or without CALL: a procedure this program defines or declares,
// else a routine of another object file that the linker must find. The extension statements the
// parser turns into calls are built-ins of a later stage and reported until then.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/name_text.h"
#include "lower/sound_calls.h"
#include "lower/window_calls.h"
#include "semantic/qb64_keywords.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

void BasicLowerer::lower_call(ts::ast::CallStmt* stmt) {
    if (stmt->name.empty() || stmt->name[0] == '$') return;  // $RESIZE takes effect at start-up
    // Extension statements of the sound family.
    if (ts::lower::lower_sound_call(*this, stmt)) return;
    // Window and dialog extensions.
    if (ts::lower::lower_window_call(*this, stmt)) return;
    ts::ir::Function* fn = find_user_proc(stmt->name);
    if (!fn && gui_lower_builtin_call(stmt)) return;  // MSGBOX, DOEVENTS
    // Graphics, window and machine extensions; INTERRUPT and ABSOLUTE give way only to a
    // procedure this program defines.
    const std::string upper = ts::lower::upper_ascii(stmt->name);
    const bool machine_call = upper == "INTERRUPT" || upper == "INTERRUPTX" || upper == "ABSOLUTE";
    if ((!fn || (machine_call && fn->is_external)) && lower_extension_statement(stmt)) return;
    if (!fn && qb64_unsupported_keyword(stmt->name)) {
        lowerer_error("line " + std::to_string(stmt->span.start.line) + ": " + ts::lower::upper_ascii(stmt->name) +
                      " is not supported yet (QB64 keyword)");
        return;
    }
    if (!fn && (stmt->name[0] == '_' || ts::lower::upper_ascii(stmt->name) == "ABSOLUTE" ||
                ts::lower::upper_ascii(stmt->name).rfind("INTERRUPT", 0) == 0)) {
        report_not_supported(stmt);
        return;
    }
    if (!fn) {
        lower_unresolved_call(stmt);
        return;
    }
    CallArgs args = lower_call_args(fn, stmt->name, stmt->args, true);
    if (!check_argument_count(fn, stmt->name, args, stmt)) return;
    ts::ir::Value* result = emit_procedure_call(fn, args, fn->type->kind == IrTypeKind::Void ? "" : "call_ret");
    // A FUNCTION called as a statement: its STRING result is nobody's.
    if (fn->type->kind == IrTypeKind::String && is_basic_proc(fn)) call_rt(RtSlot::string_free, {result});
}

// Numbers travel as DOUBLE, strings as they are.
void BasicLowerer::lower_unresolved_call(ts::ast::CallStmt* stmt) {
    std::string symbol = stmt->name;
    for (char& c : symbol)
        if (ts::lower::is_suffix_char(c)) c = '_';
    ts::ir::Function* fn = module.get_function(symbol);
    if (!fn) fn = declare_extern(symbol, IrType::get_void());
    std::vector<ts::ir::Value*> values;
    for (const auto& arg : stmt->args) {
        if (!arg) continue;
        LoweredExpr v = lower_expression(arg.get());
        if (!v.is_string) coerce_to(v, IrTypeKind::Double);
        values.push_back(v.value);
    }
    builder.create_call(fn, values);
}
