// GUI statements: control declarations, control methods, and the MSGBOX and DOEVENTS built-ins
// (MSGBOX also as a function). Controls are known by the numbers the pre-scan gave them.
#include "ast/ast.h"
#include "ast/gui_tables.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/gui/gui_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

// Turns GUI statements into runtime calls that identify a control by its number. Declarations
// create controls, methods pass a fixed set of integer operands plus a count, and the statement
// and function forms of MSGBOX share one lowering. DOEVENTS becomes a runtime call, followed in a
// program with controls by a non-blocking event loop. Controls are found through gui_find, so the
// control map must be filled before any of this runs.
constexpr int32_t kAddControl = 7;
// The rt_gui_method call spells out four values, so raising this number alone passes no more of
// them.
constexpr size_t kMethodArgs = 4;

}  // namespace

void BasicLowerer::gui_lower_controls(ts::ast::GuiControlStmt* stmt) {
    for (const auto& decl : stmt->decls) {
        const GuiCtl* control = gui_find(decl.name);
        if (!control) continue;
        // The runtime's kinds are one higher than the parser's: kind 0 is passed as 1. The name
        // goes along as written, not upper-cased.
        builder.create_call(on_demand("rt_gui_create"),
                            {make_int32(control->id), make_int32(control->kind + 1), make_string_arg(decl.name)});
    }
}

void BasicLowerer::gui_lower_method(ts::ast::GuiMethodStmt* stmt) {
    const GuiCtl* control = gui_find(stmt->object);
    const ts::ast::gui::MethodInfo* method = ts::ast::gui::find_method(ts::lower::upper_ascii(stmt->method));
    if (!control || !method) {
        warn("unknown form/control method " + stmt->object + "." + stmt->method);
        return;
    }
    std::vector<ts::ir::Value*> values(kMethodArgs, nullptr);
    // Unused positions hold 0, so the routine gets the same number of operands each time; `count`
    // tells it how many were really given.
    for (auto& v : values) v = make_int32(0);
    int32_t count = 0;
    // This method's argument names a control instead of giving a value, so it is looked up and its
    // number passed. If it names no control, count stays 0.
    if (method->id == kAddControl) {
        auto* id = stmt->args.empty() ? nullptr : ts::ast::try_as<ts::ast::IdentifierExpr>(stmt->args[0].get());
        if (const GuiCtl* added = id ? gui_find(id->name) : nullptr) {
            values[0] = make_int32(added->id);
            count = 1;
        }
    } else {
        for (size_t i = 0; i < stmt->args.size() && i < kMethodArgs; ++i) {
            // An empty position ends the list: with the first and third arguments written, count
            // is 1 and the third is not evaluated.
            if (!stmt->args[i]) break;
            values[i] = gui_int_operand(stmt->args[i].get());
            count = static_cast<int32_t>(i + 1);
        }
    }
    builder.create_call(on_demand("rt_gui_method"), {make_int32(control->id), make_int32(method->id), values[0],
                                                     values[1], values[2], values[3], make_int32(count)});
}

// A number as an i32; a string where a number belongs is a type mismatch.
ts::ir::Value* BasicLowerer::gui_int_operand(ts::ast::Expr* expr) {
    LoweredExpr v = lower_expression(expr);
    if (v.is_string) {
        report_type_mismatch(expr);
        free_if_temp(v);
        // The zero gives the caller a usable operand, so lowering goes on after the error.
        return make_int32(0);
    }
    return checked_int32(v);
}

// MSGBOX [text][, [flags][, title]]: the button chosen. A numeric text loses its leading blank.
BasicLowerer::LoweredExpr BasicLowerer::gui_lower_msgbox(const std::vector<std::unique_ptr<ts::ast::Expr>>& args) {
    LoweredExpr text{make_string_arg(""), IrType::get_string(), true, false};
    ts::ir::Value* flags = make_int32(0);
    LoweredExpr title{make_string_arg(""), IrType::get_string(), true, false};
    if (!args.empty() && args[0]) {
        text = lower_expression(args[0].get());
        if (text.value && !text.is_string) {
            make_string(text, "mb_str");
            ts::ir::Value* trimmed = builder.create_call(rt(RtSlot::ltrim), {text.value}, "mb_trim");
            free_if_temp(text);
            // The untrimmed text is released only after the trim call has read it. The trimmed one
            // is marked as a temporary, so the release after the box covers it.
            text = LoweredExpr{trimmed, IrType::get_string(), true, true};
        }
    }
    if (args.size() > 1 && args[1]) {
        flags = gui_int_operand(args[1].get());
    }
    if (args.size() > 2 && args[2]) {
        title = lower_expression(args[2].get());
        make_string(title, "mb_title");
    }
    // An operand that yielded no value makes the whole call 0, and no box is emitted.
    if (!text.value || !title.value) return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
    ts::ir::Value* button = call_builtin(on_demand("rt_msgbox"), {text.value, flags, title.value}, "msgbox");
    free_if_temp(text);
    free_if_temp(title);
    return LoweredExpr{button, IrType::get_int32(), false, false};
}

// MSGBOX and DOEVENTS written as statements, unless the program has a procedure of that name.
bool BasicLowerer::gui_lower_builtin_call(ts::ast::CallStmt* stmt) {
    const std::string up = ts::lower::upper_ascii(stmt->name);
    if (up == "MSGBOX") {
        gui_lower_msgbox(stmt->args);
        return true;
    }
    if (up != "DOEVENTS") return false;
    builder.create_call(on_demand("rt_gui_doevents"), {});
    // False selects the polling condition, so the loop ends once no event is waiting instead of
    // blocking the program.
    if (gui_used) gui_emit_event_loop(false);
    return true;
}
