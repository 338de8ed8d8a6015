// The CALL statement, written with or without CALL: a procedure this program defines or declares,
// else a routine of another object file that the linker must find. The extension statements the
// parser turns into calls are lowered here too, by the handlers of kCallHandlers; an extension
// keyword this compiler does not build is reported as not supported.
#include <tuple>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/graphics/window_calls.h"
#include "lower/sound/sound_calls.h"
#include "semantic/qb64_keywords.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

using ts::ast::CallStmt;
using ts::ir::Function;

// The few extension statements that a program's own procedure of the same name replaces;
// INTERRUPT and INTERRUPTX only one the program defines, not one it merely declares.
bool yields_to(const std::string& upper, const Function* own) {
    if (!own) return false;
    if (upper == "INTERRUPT" || upper == "INTERRUPTX") return !own->is_external;
    return upper == "_ECHO" || upper == "_WRITEFILE";
}

// One way of lowering a call statement: it takes the call (true) or leaves it to the next.
// `own` is the procedure of that name the program defines or declares, if any.
using CallHandler = bool (*)(BasicLowerer& low, CallStmt* call, Function* own);

// The ways a call statement is tried, in this order; the first that takes the call lowers it.
// The order decides which meaning wins when a name could have several.
const CallHandler kCallHandlers[] = {
    // SOUND-family and window or dialog extensions, even over a procedure of the same name
    [](BasicLowerer& low, CallStmt* call, Function*) { return ts::lower::lower_sound_call(low, call); },
    [](BasicLowerer& low, CallStmt* call, Function*) { return ts::lower::lower_window_call(low, call); },
    // MSGBOX and DOEVENTS, unless the program has its own
    [](BasicLowerer& low, CallStmt* call, Function* own) { return !own && low.gui_lower_builtin_call(call); },
    // graphics, console and machine extensions, over a procedure of the same name but for those
    // that yield to it
    [](BasicLowerer& low, CallStmt* call, Function* own) {
        return !yields_to(ts::lower::upper_ascii(call->name), own) && low.lower_extension_statement(call);
    },
    // an extension keyword this compiler does not build, or an underscore word it does not know
    [](BasicLowerer& low, CallStmt* call, Function* own) {
        if (own || (call->name[0] != '_' && !qb64_unsupported_keyword(call->name))) return false;
        low.report_extension_word(call->name, ts::lower::upper_ascii(call->name), call);
        return true;
    },
    // a routine of another object file, for the linker to find
    [](BasicLowerer& low, CallStmt* call, Function* own) {
        if (own) return false;
        low.lower_unresolved_call(call);
        return true;
    },
    // the program's own procedure
    [](BasicLowerer& low, CallStmt* call, Function* own) {
        low.lower_procedure_call(call, own);
        return true;
    },
};

}  // namespace

void BasicLowerer::lower_call(ts::ast::CallStmt* stmt) {
    if (stmt->name == "__VIEW_PRINT__") {
        lower_view_print(stmt);
        return;
    }
    if (stmt->name.empty() || stmt->name[0] == '$') return;  // $RESIZE takes effect at start-up
    ts::ir::Function* own = find_user_proc(stmt->name);
    for (CallHandler handler : kCallHandlers)
        if (handler(*this, stmt, own)) return;
}

void BasicLowerer::lower_procedure_call(ts::ast::CallStmt* stmt, ts::ir::Function* fn) {
    note_outside_call(fn, stmt);
    CallArgs args = lower_call_args(fn, stmt->name, stmt->args, true);
    if (!check_argument_count(fn, stmt->name, args, stmt)) return;
    note_any_call(stmt->name, args, stmt);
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
    note_outside_call(fn, stmt);
    std::vector<ts::ir::Value*> values;
    for (const auto& arg : stmt->args) {
        if (!arg) continue;
        LoweredExpr v = lower_expression(arg.get());
        if (!v.is_string) coerce_to(v, IrTypeKind::Double);
        values.push_back(v.value);
    }
    builder.create_call(fn, values);
}

// The earliest call in the text, whichever procedure body is lowered first.
void BasicLowerer::note_outside_call(const ts::ir::Function* fn, const ts::ast::AstNode* at) {
    if (!fn->is_external) return;
    const CallSite here{at->span.start.line, at->span.start.column};
    auto [site, fresh] = outside_calls.try_emplace(fn->name, here);
    if (!fresh && std::tie(here.line, here.column) < std::tie(site->second.line, site->second.column))
        site->second = here;
}
