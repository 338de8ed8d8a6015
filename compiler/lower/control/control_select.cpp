// SELECT CASE: the selector is evaluated once into a slot; each CASE item is one test, in source
// order, that enters its line's body or falls through to the next item's test.
//
// Numbers compare at the width of both sides: an INTEGER or LONG selector meets an integer case
// value as a 64-bit integer and a fractional one as a DOUBLE; a floating selector converts case
// values to its own type; CURRENCY compares counts. Strings compare through the runtime.
#include "ast/ast.h"
#include "ast/children.h"
#include "lower/core/basic_lowerer.h"
#include "lower/errors/trap_state.h"

using ts::ir::BasicBlock;
using ts::ir::IrType;
using ts::ir::IrTypeKind;
using Op = ts::ast::BinaryExpr::Op;

namespace {

Op relation_op(const std::string& text) {
    if (text == "<>" || text == "><") return Op::Ne;
    if (text == "<") return Op::Lt;
    if (text == "<=" || text == "=<") return Op::Le;
    if (text == ">") return Op::Gt;
    if (text == ">=" || text == "=>") return Op::Ge;
    return Op::Eq;
}

bool is_float(IrTypeKind k) { return k == IrTypeKind::Float || k == IrTypeKind::Double; }

IrTypeKind kind_of(const BasicLowerer::LoweredExpr& v) {
    return v.type->kind == IrTypeKind::Bool ? IrTypeKind::Int32 : v.type->kind;
}

// Whether a statement of the list, or of a block inside it, may leave the SELECT CASE other than
// at END SELECT: a jump, an EXIT, a RETURN or a RESUME.
bool may_jump_out(ts::ast::StmtList& list) {
    using ts::ast::StmtKind;
    for (auto& s : list) {
        if (!s) continue;
        switch (s->kind) {
        case StmtKind::Goto:
        case StmtKind::Gosub:
        case StmtKind::Return:
        case StmtKind::Exit:
        case StmtKind::Resume:
        case StmtKind::OnGoto:
        case StmtKind::OnGosub: return true;
        default: break;
        }
        bool found = false;
        ts::ast::for_each_block_list(*s, [&](ts::ast::StmtList& inner) { found = found || may_jump_out(inner); });
        if (found) return true;
    }
    return false;
}

bool leaves_early(ts::ast::SelectCaseStmt* stmt) {
    for (auto& item : stmt->cases)
        if (may_jump_out(item.body)) return true;
    return false;
}

}  // namespace

namespace {

struct SelectState {
    ts::ir::Value* slot;
    std::shared_ptr<IrType> type;
    bool is_string;
    int32_t tsint;
};

}  // namespace

// The test's value names: a single value, an IS item, or one bound of a range.
enum class Test { Single, Is, Low, High };

static const char* test_name(Test test, bool string, bool floating) {
    switch (test) {
    case Test::Single: return string ? "seq" : floating ? "feq" : "ieq";
    case Test::Is: return string ? "scmp" : floating ? "fc" : "ic";
    case Test::Low: return string ? "sge" : "clo";
    default: return string ? "sle" : "chi";
    }
}

// One comparison of the selector (reloaded from its slot) with a case value; i32 0 or -1/1.
static ts::ir::Value* compare_with_selector(BasicLowerer& lw, const SelectState& sel, ts::ast::Expr* value_expr, Op op,
                                            Test test) {
    auto& b = lw.builder;
    BasicLowerer::LoweredExpr s{b.create_load(sel.slot, "sel_tv"), sel.type, sel.is_string, false};
    s.tsint = sel.tsint;
    BasicLowerer::LoweredExpr v = lw.lower_expression(value_expr);
    if (!v.value) v = {lw.make_int32(0), IrType::get_int32(), false, false};
    if (s.is_string != v.is_string) {
        lw.report_type_mismatch(value_expr);
        lw.free_if_temp(v);
        return lw.make_int32(0);
    }
    if (s.is_string) {
        static const RtSlot routines[] = {RtSlot::str_eq, RtSlot::str_ne, RtSlot::str_lt,
                                          RtSlot::str_gt, RtSlot::str_le, RtSlot::str_ge};
        ts::ir::Value* r = b.create_call(lw.rt(routines[static_cast<int>(op) - static_cast<int>(Op::Eq)]),
                                         {s.value, v.value}, test_name(test, true, false));
        lw.free_if_temp(v);
        return r;
    }
    IrTypeKind k = kind_of(s);
    if (!is_float(k)) {
        const IrTypeKind vk = kind_of(v);
        if (is_float(vk)) k = IrTypeKind::Double;
        else if (k != IrTypeKind::Currency &&
                 (k == IrTypeKind::Int64 || vk == IrTypeKind::Int64 || vk == IrTypeKind::Currency))
            k = vk == IrTypeKind::Currency ? IrTypeKind::Currency : IrTypeKind::Int64;
    }
    lw.coerce_to(s, k);
    lw.coerce_to(v, k);
    const bool fl = is_float(k);
    if (!fl && (BasicLowerer::tsint_unsigned64(s.tsint) || BasicLowerer::tsint_unsigned64(v.tsint)))
        return lw.unsigned_compare(op, s, v);
    const char* name = test_name(test, false, fl);
    switch (op) {
    case Op::Ne: return fl ? b.create_fcmp_one(s.value, v.value, name) : b.create_icmp_ne(s.value, v.value, name);
    case Op::Lt: return fl ? b.create_fcmp_olt(s.value, v.value, name) : b.create_icmp_slt(s.value, v.value, name);
    case Op::Le: return fl ? b.create_fcmp_ole(s.value, v.value, name) : b.create_icmp_sle(s.value, v.value, name);
    case Op::Gt: return fl ? b.create_fcmp_ogt(s.value, v.value, name) : b.create_icmp_sgt(s.value, v.value, name);
    case Op::Ge: return fl ? b.create_fcmp_oge(s.value, v.value, name) : b.create_icmp_sge(s.value, v.value, name);
    default: return fl ? b.create_fcmp_oeq(s.value, v.value, name) : b.create_icmp_eq(s.value, v.value, name);
    }
}

// SELECT CASE selector / CASE items ... / [CASE ELSE ...] / END SELECT
void BasicLowerer::lower_select_case(ts::ast::SelectCaseStmt* stmt) {
    if (stmt->cases.empty()) return;
    LoweredExpr selector = lower_expression(stmt->selector.get());
    if (!selector.value) selector = {make_int32(0), IrType::get_int32(), false, false};
    if (selector.type->kind == IrTypeKind::Bool) selector.type = IrType::get_int32();
    SelectState sel{make_temp_slot(selector.type, "sel_tmp"), selector.type, selector.is_string, selector.tsint};
    // The slot may still hold the subject of a pass that never came to END SELECT (a handler that
    // resumed at a label, a GOSUB that came back into this statement): that one goes first.
    if (selector.is_temp) call_rt(RtSlot::string_free, {builder.create_load(sel.slot, "sel_old")});
    builder.create_store(selector.value, sel.slot);
    // An error in a CASE test cuts the statement short; one in a body leaves it only when it leaves
    // the procedure (a handler resumes inside the body, which goes on to END SELECT).
    if (selector.is_temp) release_on_error(ErrorRelease::StringInSlot, sel.slot);
    // A procedure left from inside the statement (EXIT SUB in a CASE, a GOTO or EXIT DO past END
    // SELECT, a handler that resumes at a label) lets the subject go at its exit: the next pass
    // that would have found it in the slot belongs to an activation of its own.
    if (selector.is_temp && body.inside_procedure && (trap_state->has_error_goto || leaves_early(stmt)))
        body.exit_releases.emplace_back(sel.slot, 0);
    ts::ir::Function* fn = builder.current_function;
    BasicBlock* end = fn->create_block(fresh_label("sel_end"));
    push_loop_exit(end, LoopKind::Select);
    std::vector<BasicBlock*> bodies;
    for (size_t i = 0; i < stmt->cases.size(); ++i) bodies.push_back(fn->create_block(fresh_label("sel_body")));
    uint32_t line = stmt->span.start.line;
    for (size_t i = 0; i < stmt->cases.size(); ++i) {
        auto& item = stmt->cases[i];
        const bool last = i + 1 == stmt->cases.size();
        BasicBlock* next = last ? end : fn->create_block(fresh_label("sel_next"));
        if (!open_block()) builder.set_current_block(fn->create_block(fresh_label("unreached")));
        const TestStart test = test_start();
        if (item.is_else) {
            builder.create_br(bodies[i]);
        } else if (item.uses_is || !item.upper) {
            ts::ir::Value* hit =
                item.uses_is ? compare_with_selector(*this, sel, item.value.get(), relation_op(item.relation), Test::Is)
                             : compare_with_selector(*this, sel, item.value.get(), Op::Eq, Test::Single);
            builder.create_cond_br(hit, bodies[i], next);
        } else {
            // The lower bound is compared before the upper one is evaluated: a FUNCTION called
            // there could free the string it gave. Its result waits in a slot meanwhile.
            ts::ir::Value* low = compare_with_selector(*this, sel, item.value.get(), Op::Ge, Test::Low);
            ts::ir::Value* low_slot = make_temp_slot(IrType::get_int32(), "clo_slot");
            builder.create_store(low, low_slot);
            ts::ir::Value* high = compare_with_selector(*this, sel, item.upper.get(), Op::Le, Test::High);
            ts::ir::Value* low_r = builder.create_load(low_slot, "clo_r");
            BasicBlock* check_high = fn->create_block(fresh_label("sel_hi"));
            ts::ir::Value* high_keep = make_temp_slot(IrType::get_int32(), "chi_slot");
            builder.create_store(high, high_keep);
            builder.create_cond_br(low_r, check_high, next);
            builder.set_current_block(check_high);
            builder.create_cond_br(builder.create_load(high_keep, "chi_r"), bodies[i], next);
        }
        if (!item.is_else) name_test_line(test, item.value.get(), line);
        builder.set_current_block(bodies[i]);
        if (!item.body.empty()) {
            lower_body(item.body);
            branch_if_open(end);
        } else {
            builder.create_br(item.shares_next_body && !last ? bodies[i + 1] : end);
        }
        if (!last) builder.set_current_block(next);
    }
    pop_loop_exit();
    builder.set_current_block(end);
    if (selector.is_temp) {
        call_rt(RtSlot::string_free, {builder.create_load(sel.slot, "sel_free")});
        builder.create_store(make_int64(0), sel.slot);
    }
    released(sel.slot);
}
