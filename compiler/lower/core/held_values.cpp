// Values held across a call of the program's own FUNCTION or DEF FN. Such a call may assign,
// ERASE or REDIM anything the statement has already read or is about to store into, so a
// statement that makes one never keeps a raw pointer across it:
//
// - a string read before a later call of the statement becomes an owned copy at once, so the
//   operand keeps the value it had when it was read (left-to-right evaluation);
// - an element or field stored into, or passed by reference, is addressed after every call of
//   the statement: its subscripts and the other operands are evaluated first, in source order,
//   and held (`held.values`); the address is formed from the held subscripts afterwards, against
//   the array as the calls left it.
//
// A statement without such a call compiles exactly as it would without this file.
#include <algorithm>
#include <vector>

#include "ast/ast.h"
#include "ast/children.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

namespace {

bool is_literal(const ts::ast::Expr* e) {
    return ts::ast::try_as<ts::ast::LiteralExpr>(e) || ts::ast::try_as<ts::ast::StringLiteralExpr>(e);
}

// The direct children of a node (expressions; a statement's block bodies are not among them).
class Children : public ts::ast::ChildWalk {
public:
    void expression(ts::ast::Expr& e) override { list.push_back(&e); }
    std::vector<ts::ast::Expr*> list;
};

class FindsCall : public ts::ast::ChildWalk {
public:
    explicit FindsCall(BasicLowerer& lowerer) : low(lowerer) {}
    void expression(ts::ast::Expr& e) override {
        if (found) return;
        found = low.is_program_call(e);
        if (!found) ts::ast::for_each_child(e, *this);
    }
    bool found = false;

private:
    BasicLowerer& low;
};

}  // namespace

// A name in call form that is no array and names a BASIC procedure, or a bare name that calls a
// FUNCTION without parameters. (A library routine cannot reach the program's variables.)
bool BasicLowerer::is_program_call(ts::ast::Expr& expr) {
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(&expr)) {
        if (find_array(call->name)) return false;
        ts::ir::Function* fn = find_user_proc(call->name);
        return fn && is_basic_proc(fn);
    }
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(&expr);
    return id && names_parameterless_function(id->name);
}

bool BasicLowerer::calls_program_function(ts::ast::Expr* expr) {
    if (!expr) return false;
    FindsCall finds(*this);
    finds.expression(*expr);
    return finds.found;
}

// Siblings are evaluated in order, and each value waits for the others before the node (or the
// statement) that takes them all goes on: a value with a later sibling that calls the program's
// own procedures is read before that call and used after it. Marks those among `siblings` and
// below them; true when one of them makes such a call.
bool BasicLowerer::mark_reads_before_calls(const std::vector<ts::ast::Expr*>& siblings,
                                           std::unordered_set<const ts::ast::Expr*>& reads) {
    bool later_call = false;
    for (size_t i = siblings.size(); i-- > 0;) {
        if (later_call) reads.insert(siblings[i]);
        Children children;
        ts::ast::for_each_child(*siblings[i], children);
        const bool calls = mark_reads_before_calls(children.list, reads) || is_program_call(*siblings[i]);
        later_call = later_call || calls;
    }
    return later_call;
}

std::unordered_set<const ts::ast::Expr*> BasicLowerer::reads_before_calls(ts::ast::Stmt& stmt) {
    std::unordered_set<const ts::ast::Expr*> reads;
    Children top;
    ts::ast::for_each_child(stmt, top);
    mark_reads_before_calls(top.list, reads);
    return reads;
}

// A string that a variable, an element, a field or the runtime still owns, read before a call
// that may replace it: the statement goes on with a copy of its own.
void BasicLowerer::own_held_read(const ts::ast::Expr* expr, LoweredExpr& value) {
    if (expr == held.identity || !value.is_string || value.is_temp || !value.value ||
        value.value->kind == ts::ir::Value::Kind::Constant || !held.copy.count(expr) || !open_block())
        return;
    value.value = owned_string_copy(value.value);
    value.is_temp = true;
}

void BasicLowerer::hold_value(ts::ast::Expr* expr) {
    if (!expr || is_literal(expr) || held.values.count(expr)) return;
    LoweredExpr v = lower_expression(expr);
    if (v.is_string && !v.is_temp && v.value && v.value->kind != ts::ir::Value::Kind::Constant && open_block()) {
        v.value = owned_string_copy(v.value);
        v.is_temp = true;
        release_on_error(ErrorRelease::String, v.value);
    }
    held.values[expr] = v;
}

// The subscripts of the element that a place (an element, a field of one) is addressed by.
void BasicLowerer::hold_subscripts(ts::ast::Expr* place) {
    if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(place)) {
        hold_subscripts(member->object.get());
        return;
    }
    auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(place);
    if (!element || is_program_call(*element)) return;
    for (const auto& subscript : element->arguments) hold_value(subscript.get());
}

bool BasicLowerer::take_held(const ts::ast::Expr* expr, LoweredExpr& out) {
    auto it = held.values.find(expr);
    if (it == held.values.end()) return false;
    out = it->second;
    held.values.erase(it);
    return true;
}

// A held value that its statement did not take after all (the statement was refused): its
// string is released, and nothing is left for a later use of the node.
void BasicLowerer::drop_held(ts::ast::Expr* expr) {
    if (!expr || held.values.empty()) return;
    if (LoweredExpr v; take_held(expr, v)) free_if_temp(v);
    ts::ast::for_each_child(
        *expr, [&](ts::ast::Expr& child) { drop_held(&child); }, [](ts::ast::StmtList&) {});
}

// The arguments of a procedure call when one of them calls the program's own procedures: every
// value is evaluated in order and held, and the places passed by reference (a variable, an
// element, a field) are addressed only after all of them. A record passes through a copy.
void BasicLowerer::hold_call_args(ts::ir::Function* fn, const std::vector<std::unique_ptr<ts::ast::Expr>>& args,
                                  bool statement) {
    if (std::none_of(args.begin(), args.end(), [&](const auto& a) { return calls_program_function(a.get()); })) return;
    const bool basic = is_basic_proc(fn);
    for (const auto& owned : args) {
        ts::ast::Expr* arg = owned.get();
        if (!arg || is_literal(arg)) continue;
        if (!arg->parenthesized && !whole_record_of(arg).empty()) continue;
        if (!arg->parenthesized && ts::ast::try_as<ts::ast::IdentifierExpr>(arg) && !is_program_call(*arg)) continue;
        if (is_whole_array(arg)) continue;
        auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(arg);
        const bool is_element = element && !element->arguments.empty() && find_array(element->name);
        // A BASIC FUNCTION receives a copy of an element; a CALL, or a library routine, the element.
        const bool by_reference = !arg->parenthesized && (ts::ast::try_as<ts::ast::MemberAccessExpr>(arg) ||
                                                          (is_element && (statement || !basic)));
        if (by_reference) hold_subscripts(arg);
        else hold_value(arg);
    }
}

// A literal or a CONST: the same value wherever and whenever it is evaluated.
bool BasicLowerer::constant_subscript(ts::ast::Expr* expr) {
    if (is_literal(expr)) return true;
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr);
    return id && !is_program_call(*id) && find_const(id->name);
}

// A subscript whose value no field of a record copy can change: a constant, a variable, an
// element of an array of numbers or strings, and operators over them.
bool BasicLowerer::steady_subscript(ts::ast::Expr* expr) {
    if (!expr || constant_subscript(expr)) return true;
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr))
        return !is_program_call(*id) && find_var(var_key(id->name, ts::lower::written_suffix(id)));
    if (auto* unary = ts::ast::try_as<ts::ast::UnaryExpr>(expr)) return steady_subscript(unary->operand.get());
    if (auto* binary = ts::ast::try_as<ts::ast::BinaryExpr>(expr))
        return steady_subscript(binary->left.get()) && steady_subscript(binary->right.get());
    auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr);
    const ArrayVar* array = element ? find_array(element->name) : nullptr;
    if (!array || !array->storage || element->arguments.empty()) return false;
    return std::all_of(element->arguments.begin(), element->arguments.end(),
                       [&](const ts::ast::ExprPtr& a) { return steady_subscript(a.get()); });
}

// A whole record is copied field by field, and each field names the element again: a subscript
// that calls, or that an earlier field of the copy may change, is evaluated once, before the
// first field. Across a procedure call (the copy in before it, the copy back after it) every
// subscript but a constant is evaluated once, as the procedure may change any variable. The
// nodes newly kept are returned for release_kept.
std::vector<const ts::ast::Expr*> BasicLowerer::keep_record_subscripts(ts::ast::Expr* record, bool across_call) {
    std::vector<const ts::ast::Expr*> nodes;
    while (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(record)) record = member->object.get();
    auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(record);
    if (!element || !find_array(element->name)) return nodes;
    for (const auto& owned : element->arguments) {
        ts::ast::Expr* subscript = owned.get();
        if (!subscript || held.kept.count(subscript)) continue;
        if (across_call ? constant_subscript(subscript) : steady_subscript(subscript)) continue;
        LoweredExpr v = lower_expression(subscript);
        if (v.is_string) {
            free_if_temp(v);
            continue;
        }
        held.kept[subscript] = v;
        nodes.push_back(subscript);
    }
    return nodes;
}

void BasicLowerer::release_kept(const std::vector<const ts::ast::Expr*>& nodes) {
    for (const ts::ast::Expr* node : nodes) held.kept.erase(node);
}
