// The GUI pre-scan: every declared control gets its number in the order its name is first met,
// and the parameterless module-level SUBs named CONTROL_EVENT become the event handlers.
#include "ast/ast.h"
#include "ast/gui_tables.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/stmt_lists.h"
#include "lower/gui/gui_state.h"

namespace {

// Fills the GUI state in two passes over the program: controls first, then handlers, because a
// handler is accepted only against the number and kind of a known control. The control pass
// descends into nested blocks and procedure bodies, while the handler pass reads top-level
// statements alone. Lookups by name go through the same map, so they find nothing until the first
// pass has run.
constexpr size_t kCreatedControls = 1000;

}  // namespace

void BasicLowerer::gui_collect(ts::ast::Program* program) {
    gui_state->gui_controls.clear();
    gui_state->gui_handlers.clear();
    gui_used = false;
    gui_collect_controls(program->statements);
    for (ts::ast::FunctionStmt* fn : program->functions)
        if (fn) gui_collect_controls(fn->body);
    // Without controls gui_used stays false, and DOEVENTS then emits no event loop.
    if (gui_state->gui_controls.empty()) return;
    gui_used = true;
    if (gui_state->gui_controls.size() > kCreatedControls)
        warn("more than 1000 controls: the ones after 1000 are not created");
    gui_collect_handlers(program);
}

void BasicLowerer::gui_collect_controls(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts) {
    for (const auto& stmt : stmts) {
        if (auto* controls = ts::ast::try_as<ts::ast::GuiControlStmt>(stmt.get())) {
            for (const auto& decl : controls->decls) {
                const auto id = static_cast<int32_t>(gui_state->gui_controls.size());
                // The size before insertion is the next free number, and try_emplace keeps the
                // first entry: a name declared again, in whatever case, uses up no number and its
                // later kind is ignored.
                gui_state->gui_controls.try_emplace(ts::lower::upper_ascii(decl.name),
                                                    GuiCtl{id, static_cast<int32_t>(decl.control)});
            }
        }
        ts::lower::for_each_block_list(stmt.get(), [&](auto& list) { gui_collect_controls(list); });
        if (auto* body = ts::lower::procedure_body(stmt.get())) gui_collect_controls(*body);
    }
}

// A handler is named CONTROL_EVENT, split at the last underscore, for an event its control has.
void BasicLowerer::gui_collect_handlers(ts::ast::Program* program) {
    for (const auto& stmt : program->statements) {
        auto* sub = ts::ast::try_as<ts::ast::SubStmt>(stmt.get());
        if (!sub || !sub->params.empty()) continue;
        const std::string name = ts::lower::upper_ascii(sub->name);
        // Splitting at the last underscore lets control names contain one: MY_BTN_CLICK gives
        // MY_BTN and CLICK.
        const size_t split = name.rfind('_');
        if (split == std::string::npos || split == 0) continue;
        const GuiCtl* control = gui_find(name.substr(0, split));
        const ts::ast::gui::EventInfo* event = ts::ast::gui::find_event(name.substr(split + 1));
        // `controls` is a bit mask indexed by kind: a control of kind 2 needs bit value 4 set.
        if (!control || !event || (event->controls & (1u << control->kind)) == 0) continue;
        // Control 3 with event 2 gives code 50. Event numbers must stay below 16, or they would
        // run into the next control's codes.
        gui_state->gui_handlers.push_back(GuiHandler{control->id * 16 + event->id, sub->name});
    }
}

// The pointer leads into the map itself and is valid until gui_collect clears it.
const BasicLowerer::GuiCtl* BasicLowerer::gui_find(const std::string& name) const {
    if (gui_state->gui_controls.empty()) return nullptr;
    auto it = gui_state->gui_controls.find(ts::lower::upper_ascii(name));
    return it == gui_state->gui_controls.end() ? nullptr : &it->second;
}
