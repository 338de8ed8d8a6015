// The two walks over the module-level statements that run after the statement pre-scan: the
// storage-and-event walk (names made visible by SHARED and COMMON, and a code for every ON KEY
// and ON TIMER target) and the error-target walk (ON ERROR GOTO anywhere, and the targets of
// those inside procedures). Both visit nested block lists and SUB and FUNCTION bodies.
#include <functional>

#include "lexer/name_spelling.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/prescan_state.h"
#include "lower/core/stmt_lists.h"
#include "lower/errors/trap_state.h"
#include "lower/events/event_state.h"

using ts::lower::StmtList;

namespace {

// Codes go out in the order targets are first met. A key that already has a code keeps it, and
// neither a repeat nor an empty key uses up a number: targets A, B, A in that order give A 900000
// and B 900001.
void add_event_code(BasicLowerer& l, const std::string& key, int32_t& next_code) {
    if (key.empty() || l.event_state->event_handler_codes.count(key) != 0) return;
    l.event_state->event_handler_codes[key] = next_code++;
}

}  // namespace

void BasicLowerer::storage_event_walk(ts::ast::Program* program) {
    // One counter serves both ON KEY and ON TIMER, so a target named by both kinds of statement
    // has a single code.
    int32_t next_code = 900000;
    // COMMON arrays matter here only if this is a module or the program has other modules'
    // initialisers to call.
    const bool modules_take_part = module_mode || !other_module_inits.empty();
    // Held in a std::function captured by reference so that the lambda can call itself for nested
    // lists.
    std::function<void(StmtList&)> walk = [&](StmtList& list) {
        for (auto& owned : list) {
            ts::ast::Stmt* stmt = owned.get();
            if (auto* s = ts::ast::try_as<ts::ast::SharedStmt>(stmt)) {
                for (size_t i = 0; i < s->names.size(); ++i) {
                    // is_array may be shorter than names; a name past its end counts as a scalar.
                    bool is_array = i < s->is_array.size() && s->is_array[i];
                    if (is_array) {
                        prescan_state->shared_stmt_arrays.insert(array_key(s->names[i]));
                        // x() AS INTEGER may be the module's x%().
                        const ts::ast::Type* type = i < s->types.size() ? s->types[i].get() : nullptr;
                        const std::string own = type ? type->own_suffix() : "";
                        // Both spellings are entered: x() AS INTEGER adds the key of x and that of
                        // x%. A name that already carries a suffix gets no second key.
                        if (!own.empty() && ts::lexer::spell_name(s->names[i]).suffix.empty())
                            prescan_state->shared_stmt_arrays.insert(array_key(s->names[i] + own));
                    } else prescan_state->shared_stmt_scalars.insert(ts::lexer::stem_key(s->names[i]));
                }
            } else if (auto* s = ts::ast::try_as<ts::ast::CommonStmt>(stmt)) {
                if (!modules_take_part) continue;
                for (const auto& v : s->variables)
                    if (v.is_array) prescan_state->shared_stmt_arrays.insert(array_key(v.name));
            } else if (auto* s = ts::ast::try_as<ts::ast::KeyEventStmt>(stmt)) {
                // Set even when the target key is empty; lower() reads it later to decide whether
                // a main program gets the event dispatch frame.
                event_state->event_trapping_used = true;
                add_event_code(*this,
                               ev_target_key(s->has_target_label, s->target_label, s->has_target_line, s->target_line),
                               next_code);
            } else if (auto* s = ts::ast::try_as<ts::ast::TimerEventStmt>(stmt)) {
                event_state->event_trapping_used = true;
                add_event_code(*this,
                               ev_target_key(s->has_target_label, s->target_label, s->has_target_line, s->target_line),
                               next_code);
            } else if (StmtList* body = ts::lower::procedure_body(stmt)) {
                walk(*body);
            } else {
                ts::lower::for_each_block_list(stmt, walk);
            }
        }
    };
    walk(program->statements);
}

// Must run before setup_error_trapping and assign_error_handler_ids, which read the flag and the
// target set filled here.
void BasicLowerer::error_target_walk(ts::ast::Program* program) {
    std::function<void(StmtList&, bool)> walk = [&](StmtList& list, bool in_proc) {
        for (auto& owned : list) {
            ts::ast::Stmt* stmt = owned.get();
            if (auto* s = ts::ast::try_as<ts::ast::OnErrorStmt>(stmt)) {
                if (s->mode == ts::ast::OnErrorMode::ResumeNext)
                    trap_state->has_error_goto = true;  // an error under RESUME NEXT unwinds too
                // This stands before the early continue so that RESUME NEXT inside a procedure
                // counts too. The |= keeps an earlier true when a later statement is at module
                // level.
                if (s->mode != ts::ast::OnErrorMode::GotoZero) trap_state->traps_in_procedures |= in_proc;
                if (s->mode != ts::ast::OnErrorMode::Goto || (!s->line_number && !s->label)) continue;
                trap_state->has_error_goto = true;
                if (in_proc)
                    trap_state->proc_error_targets.insert(s->line_number ? "N:" + std::to_string(*s->line_number)
                                                                         : "L:" + *s->label);
            } else if (StmtList* body = ts::lower::procedure_body(stmt)) {
                walk(*body, true);
            } else {
                // The wrapper hands in_proc down, so an ON ERROR within an IF or loop of a
                // procedure still counts as the procedure's.
                ts::lower::for_each_block_list(stmt, [&](StmtList& inner) { walk(inner, in_proc); });
            }
        }
    };
    walk(program->statements, false);
}
