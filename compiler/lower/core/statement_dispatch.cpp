// The one entry for a statement: its frame (the source line and the event poll), then the
// statement's own lowering, which its row in ast/stmt_kinds.def names.
#include <cctype>
#include <utility>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "ast/statement_names.h"
#include "lower/events/event_state.h"

using ts::ast::StmtKind;

namespace {

bool is_definition(const ts::ast::Stmt* s) {
    return s->kind == StmtKind::Sub || s->kind == StmtKind::Function || s->kind == StmtKind::TypeDecl;
}

bool is_definition_or_rem(const ts::ast::Stmt* s) { return is_definition(s) || s->kind == StmtKind::Rem; }

}  // namespace

void BasicLowerer::lower_statement(ts::ast::Stmt* stmt) {
    if (!stmt || stmt->kind == StmtKind::OptionBase) return;
    const bool top_level = std::exchange(body.top_level_statement, false);
    // A label announces its own number once it has entered its block.
    if (!is_definition(stmt) && stmt->kind != StmtKind::Label && (top_level || stmt->kind != StmtKind::Rem) &&
        open_block())
        announce_basic_line(stmt, top_level);
    if (!is_definition_or_rem(stmt) && open_block()) emit_source_line(stmt->span.start.line);
    if (event_state->event_trapping_used && !is_definition_or_rem(stmt) && stmt->kind != StmtKind::Data)
        emit_event_check();
    std::unordered_set<const ts::ast::Expr*> reads = reads_before_calls(*stmt);
    const size_t holds = held.values.size();
    std::swap(held.copy, reads);
    // What the statements before raised was taken after them.
    note_error_polled();
    const size_t outer_releases = begin_statement_releases();
    dispatch_statement(stmt);
    end_statement_releases(outer_releases);
    std::swap(held.copy, reads);
    if (held.values.size() > holds) {
        lowerer_error("internal error: a value evaluated ahead was not used at " + ts::lower::position_of(stmt));
        held.values.clear();
    }
    // A call whose arguments were refused leaves its record subscripts behind.
    held.kept.clear();
}

// Every statement names the numbered line it stands on or follows, so that a loop, a RETURN or a
// RESUME that comes back into the middle of a line finds its number again; in a program with line
// numbers one that follows none names 0. In a program without them a statement at the top of the
// program's own list names its source line.
void BasicLowerer::announce_basic_line(const ts::ast::Stmt* stmt, bool top_level) {
    if (body.basic_line > 0 || has_line_numbers()) {
        call_rt(RtSlot::update_line, {make_int32(body.basic_line)});
    } else if (top_level && !body.inside_procedure) {
        if (uint32_t line = source_line_of(stmt->span.start.line).line)
            call_rt(RtSlot::update_line, {make_int32(static_cast<int32_t>(line))});
    }
}

void BasicLowerer::emit_source_line(uint32_t raw_line) {
    const SourceLine at = source_line_of(raw_line);
    if (at.line == 0) return;
    ts::ir::Value* line = make_int32(static_cast<int32_t>(at.line));
    if (at.file.empty()) {
        builder.create_call(on_demand("rt_src_line"), {line});
    } else {
        builder.create_call(on_demand("rt_src_line_in"), {line, make_string_arg(std::string(at.file))});
    }
}

void BasicLowerer::announce_line_again(uint32_t raw_line) {
    if (!open_block()) return;
    if (body.basic_line > 0 || has_line_numbers()) call_rt(RtSlot::update_line, {make_int32(body.basic_line)});
    emit_source_line(raw_line);
}

// Each kind of statement to the lowering its row names; as<T> checks that the node is of the
// kind's class.
void BasicLowerer::dispatch_statement(ts::ast::Stmt* stmt) {
    using namespace ts::ast;
    switch (stmt->kind) {
#define LOWER(member) TS_LOWERED_BY, member
#define NOTHING_TO_LOWER TS_NOTHING_TO_LOWER, ~
#define TS_LOWERING(kind, cls, how, member) how(kind, cls, member)
#define TS_LOWERED_BY(kind, cls, member) \
    case StmtKind::kind:                 \
        member(as<cls>(stmt));           \
        break;
#define TS_NOTHING_TO_LOWER(kind, cls, member) \
    case StmtKind::kind:                       \
        break;
#define STMT_KIND(kind, number, label, cls, parsing, lowering, ...) TS_LOWERING(kind, cls, lowering)
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef TS_NOTHING_TO_LOWER
#undef TS_LOWERED_BY
#undef TS_LOWERING
#undef NOTHING_TO_LOWER
#undef LOWER
    }
}

// A graphical program's END first runs its forms until they close.
void BasicLowerer::lower_end(ts::ast::EndStmt* stmt) {
    if (gui_used && !body.inside_procedure) {
        gui_emit_event_loop(true);
        builder.create_call(on_demand("rt_gui_finish"), {});
    }
    lower_program_end(RtSlot::end, stmt->exit_code.get());
}

void BasicLowerer::lower_system(ts::ast::SystemStmt* stmt) { lower_program_end(RtSlot::system, stmt->exit_code.get()); }

// END, STOP and SYSTEM: the ending call (none at module level of a DLL, which returns to its
// caller), a return of 0, and a fresh block for whatever follows.
void BasicLowerer::lower_program_end(RtSlot ending, ts::ast::Expr* exit_code) {
    if (!open_block()) return;
    const bool ends_process = !(dll_build && !body.inside_procedure);
    if (ends_process && exit_code) {
        ts::ir::Value* code = numeric_operand(exit_code, ts::ir::IrTypeKind::Int32, 0);
        const char* routine = ending == RtSlot::system ? "rt_system_code" : "rt_end_code";
        if (open_block()) builder.create_call(on_demand(routine), {code});
    } else if (ends_process) {
        call_rt(ending);
    }
    builder.create_ret(make_int32(0));
    builder.set_current_block(builder.current_function->create_block(fresh_label("after_end")));
}

// EXIT SUB, EXIT FUNCTION and EXIT DEF leave through the procedure's exit, which copies the
// parameters back; at module level they do nothing.
void BasicLowerer::lower_procedure_exit() {
    if (!body.proc_exit_block || !open_block()) return;
    builder.create_br(body.proc_exit_block);
    builder.set_current_block(builder.current_function->create_block(fresh_label("after_exit")));
}

// Falling into a numbered line and jumping to it reach the same block, which reports the line.
void BasicLowerer::lower_label(ts::ast::LabelStmt* label) {
    ts::ir::BasicBlock* block =
        label->line_number >= 0 ? resolve_target_block(label->line_number) : resolve_target_block(label->name);
    if (!block) return;
    if (open_block()) builder.create_br(block);
    builder.set_current_block(block);
    if (label->line_number < 0) return;
    body.basic_line = label->line_number;
    call_rt(RtSlot::update_line, {make_int32(label->line_number)});
}

void BasicLowerer::emit_event_check() {
    if (!event_state->event_trapping_used || !open_block()) return;
    builder.create_call(on_demand("rt_ev_poll"), {});
}

void BasicLowerer::report_not_supported(const ts::ast::Stmt* stmt) {
    std::string what = ts::ast::statement_name(stmt);
    lowerer_error(what + " is not supported yet at " + ts::lower::position_of(stmt));
}
