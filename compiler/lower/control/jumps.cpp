// GOTO, ON n GOTO and EXIT: a branch that ends the current block, after which
// lowering goes on in a fresh block (reached only if a label later leads there).
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::BasicBlock;

void BasicLowerer::continue_in_fresh_block(const std::string& prefix) {
    builder.set_current_block(builder.current_function->create_block(fresh_label(prefix)));
}

void BasicLowerer::lower_goto(ts::ast::GotoStmt* stmt) {
    BasicBlock* target = std::holds_alternative<int>(stmt->target)
                             ? resolve_target_block(std::get<int>(stmt->target))
                             : resolve_target_block(std::get<std::string>(stmt->target));
    if (!target) return;
    int32_t line = recorded_line(target);
    if (line >= 0) call_rt(RtSlot::update_line, {make_int32(line)});
    builder.create_br(target);
    continue_in_fresh_block("after_goto");
}

void BasicLowerer::refuse_bad_selector(ts::ir::Value* selector, BasicBlock* end) {
    ts::ir::Value* below = builder.create_icmp_slt(selector, make_int32(0), "on_low");
    ts::ir::Value* above = builder.create_icmp_sgt(selector, make_int32(255), "on_high");
    ts::ir::Function* fn = builder.current_function;
    BasicBlock* refused = fn->create_block(fresh_label("on_bad"));
    BasicBlock* ok = fn->create_block(fresh_label("on_ok"));
    builder.create_cond_br(builder.create_or(below, above, "on_out"), refused, ok);
    builder.set_current_block(refused);
    call_rt(RtSlot::raise_error, {make_int32(5)});
    builder.create_br(end);
    builder.set_current_block(ok);
}

// The selector is evaluated once; 0 or one past the last target falls through.
void BasicLowerer::lower_on_goto(ts::ast::OnGotoStmt* stmt) {
    LoweredExpr selector = numeric_operand(stmt->selector.get());
    selector.value = checked_int32(selector);
    ts::ir::Function* fn = builder.current_function;
    BasicBlock* end = fn->create_block(fresh_label("on_goto_end"));
    refuse_bad_selector(selector.value, end);
    for (size_t i = 0; i < stmt->targets.size(); ++i) {
        BasicBlock* next = fn->create_block(fresh_label("on_goto_chk" + std::to_string(i)));
        BasicBlock* jump = fn->create_block(fresh_label("on_goto_do" + std::to_string(i)));
        ts::ir::Value* hit =
            builder.create_icmp_eq(selector.value, make_int32(static_cast<int32_t>(i + 1)), "on_gt_eq");
        builder.create_cond_br(hit, jump, next);
        builder.set_current_block(jump);
        BasicBlock* target = resolve_target_text(stmt->targets[i]);
        builder.create_br(target ? target : end);
        builder.set_current_block(next);
    }
    builder.create_br(end);
    builder.set_current_block(end);
}

namespace {

LoopKind loop_kind_of(ts::ast::ExitKind exit) {
    switch (exit) {
    case ts::ast::ExitKind::Do: return LoopKind::Do;
    case ts::ast::ExitKind::While: return LoopKind::While;
    default: return LoopKind::For;
    }
}

}  // namespace

// EXIT SUB and EXIT FUNCTION leave the procedure; the others the innermost loop of the EXIT's
// kind, else the innermost entry of any kind.
void BasicLowerer::lower_exit(ts::ast::ExitStmt* stmt) {
    if (stmt->exit_kind == ts::ast::ExitKind::Sub || stmt->exit_kind == ts::ast::ExitKind::Function) {
        lower_procedure_exit();
        return;
    }
    if (body.loop_exit_stack.empty()) return;
    BasicBlock* target = body.loop_exit_stack.back();
    for (auto it = body.loop_exit_stack.rbegin(); it != body.loop_exit_stack.rend(); ++it) {
        if (body.loop_exit_kind[*it] == loop_kind_of(stmt->exit_kind)) {
            target = *it;
            break;
        }
    }
    builder.create_br(target);
    continue_in_fresh_block("after_exit");
}
