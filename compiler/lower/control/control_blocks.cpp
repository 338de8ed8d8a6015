// Block IF, WHILE ... WEND and DO ... LOOP as blocks of the current function, and the loop-exit
// stack that EXIT FOR/DO/WHILE read: each loop (and SELECT CASE) pushes its end block
// before lowering its body and pops it afterwards.
#include <string>
#include <unordered_set>
#include <utility>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/errors/trap_state.h"

using ts::ir::BasicBlock;

void BasicLowerer::push_loop_exit(BasicBlock* exit, LoopKind kind) {
    body.loop_exit_stack.push_back(exit);
    body.loop_exit_kind[exit] = kind;
}

void BasicLowerer::pop_loop_exit() {
    if (!body.loop_exit_stack.empty()) body.loop_exit_stack.pop_back();
}

void BasicLowerer::lower_body(const std::vector<std::unique_ptr<ts::ast::Stmt>>& body) {
    for (const auto& s : body) lower_nested_statement(s.get());
}

// A statement inside a block is a resume point of its own, as at the top level: RESUME NEXT
// after an error in a loop's body goes on with the body, not after the whole loop.
void BasicLowerer::lower_nested_statement(ts::ast::Stmt* stmt) {
    if (body.inside_procedure && trap_state->local_trap_token) {
        lower_procedure_statement(stmt);
    } else if (!body.inside_procedure && !module_mode && trap_state->error_trapping_used &&
               builder.current_function == program_function) {
        if (!open_block()) builder.set_current_block(program_function->create_block(fresh_label("unreached")));
        lower_trapped_statement(stmt);
    } else {
        lower_statement(stmt);
        // In a procedure, an error of a statement of the block leaves before the next one runs.
        if (body.inside_procedure) emit_error_stop_if_raised();
    }
}

// A condition is true when its value is not zero. A NOT at the top of a condition is not
// computed: the branch is taken on its operand with the targets exchanged, so IF NOT x runs its
// THEN part exactly when x is zero (IF NOT 2 skips it, though NOT 2 as a value is -3).
void BasicLowerer::branch_on_condition(ts::ast::Expr* condition, BasicBlock* if_true, BasicBlock* if_false) {
    if (auto* un = ts::ast::try_as<ts::ast::UnaryExpr>(condition);
        un && un->op == ts::ast::UnaryExpr::Op::Not && un->operand) {
        condition = un->operand.get();
        std::swap(if_true, if_false);
    }
    LoweredExpr v = lower_expression(condition);
    if (v.is_string) {
        report_type_mismatch(condition);
        free_if_temp(v);
        v = LoweredExpr{make_int32(0), ts::ir::IrType::get_int32(), false, false};
    }
    if (!v.value) v.value = make_int32(0);
    builder.create_cond_br(v.value, if_true, if_false);
}

// Errors here go to a trap of this function: the main program's, or the procedure's own.
bool BasicLowerer::traps_here() const {
    if (body.inside_procedure) return trap_state->local_trap_token != 0;
    return !module_mode && trap_state->error_trapping_used && builder.current_function == program_function;
}

// RESUME goes back to `retry` and RESUME NEXT on to `after` for an error from here on.
void BasicLowerer::announce_resume_point(BasicBlock* retry, BasicBlock* after) {
    if (!traps_here()) return;
    const int32_t id = body.next_cont_id;
    body.next_cont_id += 2;
    body.gosub_conts.push_back(GosubCont{id, retry});
    body.gosub_conts.push_back(GosubCont{id + 1, after});
    if (!body.inside_procedure) call_rt(RtSlot::set_resume_cont, {make_int32(id)});
    else builder.create_call(on_demand("rt_set_local_resume_cont"), {make_int32(id)});
}

// A loop's test is a resume point of its own each time it runs, as a statement is: RESUME runs
// it again from `test`, which names the test's line again (the handler named its own), and
// RESUME NEXT leaves the loop for `after`. Without this, an error on a later pass would resume at
// the last statement of the body.
void BasicLowerer::begin_loop_test(BasicBlock* test, BasicBlock* after, uint32_t line) {
    enter_block(test);
    announce_resume_point(test, after);
    announce_line_again(line);
}

// The test at a loop's end; the error is taken before the branch.
void BasicLowerer::branch_on_loop_test(ts::ast::Expr* condition, BasicBlock* if_true, BasicBlock* if_false,
                                       BasicBlock* after, uint32_t line) {
    if (!traps_here()) {
        announce_line_again(line);
        branch_on_condition(condition, if_true, if_false);
        return;
    }
    const bool main_trap = !body.inside_procedure;
    ts::ir::Function* fn = builder.current_function;
    BasicBlock* test = fn->create_block(fresh_label("loop_test"));
    begin_loop_test(test, after, line);
    BasicBlock* polled_true = fn->create_block(fresh_label("loop_test_true"));
    BasicBlock* polled_false = fn->create_block(fresh_label("loop_test_false"));
    branch_on_condition(condition, polled_true, polled_false);
    for (auto [poll, target] : {std::pair{polled_true, if_true}, std::pair{polled_false, if_false}}) {
        builder.set_current_block(poll);
        if (main_trap) {
            emit_error_poll(target);
        } else {
            emit_unwinding_poll();
            branch_if_open(target);
        }
    }
}

// A test on a line of its own (ELSEIF, CASE) names that line before it runs, as a loop's test
// does, so that an error in it reports the line it stands on. Only a test that can raise an
// error needs it: once the test is lowered, its code is looked over (a call of a routine that
// may raise, a checked branch), and the line is named where the code begins. A comparison of
// numbers or strings costs no more than it did before any test named its line.
BasicLowerer::TestStart BasicLowerer::test_start() {
    BasicBlock* block = builder.current_block;
    return {block, block->instructions.empty() ? nullptr : block->instructions.back().get(),
            builder.current_function->blocks.size()};
}

namespace {

// The runtime routines a test calls that raise nothing: comparisons of strings, a temporary's
// release and the polls after an expression.
bool raises_nothing(const ts::ir::Instruction& call) {
    static const std::unordered_set<std::string> names{
        "rt_str_eq", "rt_str_ne",      "rt_str_lt",      "rt_str_le",        "rt_str_gt",
        "rt_str_ge", "rt_string_free", "rt_check_error", "rt_err_unwinding", "rt_err_take_local"};
    return !call.operands.empty() && call.operands[0] && names.count(call.operands[0]->name) != 0;
}

bool may_raise(const ts::ir::Instruction& inst) {
    if (inst.opcode == ts::ir::Opcode::Call) return !raises_nothing(inst);
    // A checked branch carries its test and error number after its two targets.
    return inst.opcode == ts::ir::Opcode::CondBr && inst.operands.size() > 3;
}

// Where the test's code begins in its first block: after what was the block's last instruction
// (looked for from the end, since the block may be long and the test is short).
size_t test_begins_at(const BasicLowerer::TestStart& start) {
    const auto& at = start.block->instructions;
    if (!start.last) return 0;
    for (size_t i = at.size(); i-- > 0;)
        if (at[i].get() == start.last) return i + 1;
    return 0;
}

}  // namespace

bool BasicLowerer::test_may_raise(const TestStart& start) const {
    const auto& first = start.block->instructions;
    for (size_t i = test_begins_at(start); i < first.size(); ++i)
        if (may_raise(*first[i])) return true;
    const auto& blocks = builder.current_function->blocks;
    for (size_t b = start.blocks; b < blocks.size(); ++b)
        for (const auto& inst : blocks[b]->instructions)
            if (may_raise(*inst)) return true;
    return false;
}

// `line` is the line that the tests before this one left named.
void BasicLowerer::name_test_line(const TestStart& start, const ts::ast::Expr* test, uint32_t& line) {
    if (!test || test->span.start.line == line || !test_may_raise(start)) return;
    line = test->span.start.line;
    BasicBlock* here = builder.current_block;
    auto& blocks = builder.current_function->blocks;
    BasicBlock* note = builder.current_function->create_block("test_line");
    builder.set_current_block(note);
    announce_line_again(line);
    size_t index = test_begins_at(start);
    for (auto& inst : note->instructions) start.block->insert_instruction(index++, std::move(inst));
    blocks.pop_back();
    builder.set_current_block(here);
}

// IF c1 THEN ... [ELSEIF c2 THEN ...] [ELSE ...] END IF
void BasicLowerer::lower_if(ts::ast::IfStmt* stmt) {
    if (stmt->branches.empty()) return;
    ts::ir::Function* fn = builder.current_function;
    BasicBlock* end = fn->create_block(fresh_label("if_end"));
    uint32_t line = stmt->span.start.line;
    for (size_t i = 0; i < stmt->branches.size(); ++i) {
        auto& branch = stmt->branches[i];
        BasicBlock* then = fn->create_block(fresh_label("if_then"));
        const bool last = i + 1 == stmt->branches.size();
        BasicBlock* otherwise = !last                      ? fn->create_block(fresh_label("if_test"))
                                : !stmt->else_body.empty() ? fn->create_block(fresh_label("if_else"))
                                                           : end;
        if (!open_block()) builder.set_current_block(fn->create_block(fresh_label("unreached")));
        const TestStart test = test_start();
        branch_on_condition(branch.condition.get(), then, otherwise);
        name_test_line(test, branch.condition.get(), line);
        builder.set_current_block(then);
        lower_body(branch.body);
        branch_if_open(end);
        if (otherwise != end) builder.set_current_block(otherwise);
    }
    if (!stmt->else_body.empty()) {
        lower_body(stmt->else_body);
        branch_if_open(end);
    }
    builder.set_current_block(end);
}

// WHILE condition ... WEND
void BasicLowerer::lower_while(ts::ast::WhileStmt* stmt) {
    ts::ir::Function* fn = builder.current_function;
    BasicBlock* head = fn->create_block(fresh_label("while_head"));
    BasicBlock* body = fn->create_block(fresh_label("while_body"));
    BasicBlock* end = fn->create_block(fresh_label("while_end"));
    begin_loop_test(head, end, stmt->span.start.line);
    emit_event_check();
    branch_on_condition(stmt->condition.get(), body, end);
    push_loop_exit(end, LoopKind::While);
    builder.set_current_block(body);
    lower_body(stmt->body);
    branch_if_open(head);
    pop_loop_exit();
    builder.set_current_block(end);
}

// DO [WHILE|UNTIL condition] ... LOOP [WHILE|UNTIL condition]
void BasicLowerer::lower_do(ts::ast::DoStmt* stmt) {
    ts::ir::Function* fn = builder.current_function;
    BasicBlock* head = fn->create_block(fresh_label("do_head"));
    BasicBlock* body = fn->create_block(fresh_label("do_body"));
    BasicBlock* end = fn->create_block(fresh_label("do_end"));
    const bool tested = stmt->condition_kind != 2 && stmt->condition;
    const bool until = stmt->condition_kind == 1;
    if (tested && stmt->condition_position == 0) begin_loop_test(head, end, stmt->span.start.line);
    else enter_block(head);
    emit_event_check();
    if (tested && stmt->condition_position == 0) {
        if (until) branch_on_condition(stmt->condition.get(), end, body);
        else branch_on_condition(stmt->condition.get(), body, end);
    } else {
        builder.create_br(body);
    }
    push_loop_exit(end, LoopKind::Do);
    builder.set_current_block(body);
    lower_body(stmt->body);
    if (open_block()) {
        if (tested && stmt->condition_position == 1) {
            const uint32_t line = stmt->span.end.line;
            if (until) branch_on_loop_test(stmt->condition.get(), end, head, end, line);
            else branch_on_loop_test(stmt->condition.get(), head, end, end, line);
        } else {
            builder.create_br(head);
        }
    }
    pop_loop_exit();
    builder.set_current_block(end);
}
