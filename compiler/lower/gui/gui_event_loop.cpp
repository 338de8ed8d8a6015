// The GUI event loop, built as the WHILE a program would write and lowered like one:
//   WHILE __TS_GUI_WAIT()  (or __TS_GUI_NEXT() for DOEVENTS, which must not block)
//     IF __TS_GUI_EVENT() = code1 THEN CALL handler1 ELSEIF ... END IF
//   WEND
// and the pseudo-functions that turn those names into the runtime's event routines.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/gui/gui_state.h"
#include "lower/procs/proc_state.h"

using ts::ir::IrType;

namespace {

// The loop stands on no source line: it reports none, and a run-time error in it names the
// statement that ran before it.
template <typename T>
std::unique_ptr<T> lineless() {
    auto stmt = std::make_unique<T>();
    stmt->span.start.line = 0;
    return stmt;
}

std::unique_ptr<ts::ast::FunctionCallExpr> pseudo_call(const char* name) {
    auto call = std::make_unique<ts::ast::FunctionCallExpr>();
    call->name = name;
    return call;
}

std::unique_ptr<ts::ast::Expr> event_is(int32_t code) {
    auto literal = std::make_unique<ts::ast::LiteralExpr>();
    literal->value.kind = ts::lexer::NumericValue::Long;
    literal->value.long_value = code;
    auto test = std::make_unique<ts::ast::BinaryExpr>();
    test->op = ts::ast::BinaryExpr::Op::Eq;
    test->left = pseudo_call("__TS_GUI_EVENT");
    test->right = std::move(literal);
    return test;
}

}  // namespace

void BasicLowerer::gui_emit_event_loop(bool wait) {
    auto loop = lineless<ts::ast::WhileStmt>();
    loop->condition = pseudo_call(wait ? "__TS_GUI_WAIT" : "__TS_GUI_NEXT");
    if (!gui_state->gui_handlers.empty()) {
        auto chain = lineless<ts::ast::IfStmt>();
        for (const GuiHandler& handler : gui_state->gui_handlers) {
            auto call = lineless<ts::ast::CallStmt>();
            call->name = handler.sub_name;
            ts::ast::IfStmt::Branch branch;
            branch.condition = event_is(handler.code);
            branch.body.push_back(std::move(call));
            chain->branches.push_back(std::move(branch));
        }
        loop->body.push_back(std::move(chain));
    }
    lower_statement(loop.get());
}

// __TS_GUI_WAIT, __TS_GUI_NEXT and __TS_GUI_EVENT, whose arguments are never evaluated, and the
// MSGBOX function unless the program has a procedure or an array of that name.
bool BasicLowerer::gui_lower_pseudo_function(ts::ast::FunctionCallExpr* call, LoweredExpr& out) {
    static const struct {
        const char* name;
        const char* routine;
    } pseudo[] = {{"__TS_GUI_WAIT", "rt_gui_wait_event"},
                  {"__TS_GUI_NEXT", "rt_gui_next_event"},
                  {"__TS_GUI_EVENT", "rt_gui_event"}};
    if (call->name.empty() || (call->name[0] != '_' && call->name[0] != 'M' && call->name[0] != 'm')) return false;
    const std::string up = ts::lower::upper_ascii(call->name);
    if (up == "MSGBOX") {
        if (proc_state->user_procs.count(sub_fn_key(call->name)) || body.arrays.count(array_key(call->name)))
            return false;
        out = gui_lower_msgbox(call->arguments);
        return true;
    }
    for (const auto& p : pseudo) {
        if (up != p.name) continue;
        ts::ir::Value* code = builder.create_call(on_demand(p.routine), {}, "gui_ev");
        out = LoweredExpr{code, IrType::get_int32(), false, false};
        return true;
    }
    return false;
}
