// One walk over a node's children, generated from the kind lists: every expression and statement
// list that a node's row names, in the row's order. A pass that looks into statements takes its
// children from here, so a statement added to the lists is seen by every pass.
#pragma once

#include "ast/node.h"
#include "ast/roles.h"

namespace ts::ast {

// What a pass does with each role of child; null children are never passed.
class ChildWalk {
public:
    virtual ~ChildWalk() = default;
    // Every expression slot's operand comes here first, with the role its row gives it.
    virtual void operand(Expr& expr, Role role) {
        if (is_target(role)) target(expr);
        else expression(expr);
    }
    virtual void expression(Expr& expr) {}
    // A place the statement stores into (LET, INPUT, READ, LINE INPUT, GET, SWAP, LSET, MID$,
    // FIELD, FOR's counter).
    virtual void target(Expr& expr) { expression(expr); }
    // A block's statements (IF, SELECT CASE, FOR, WHILE, DO).
    virtual void statements(StmtList& list) {}
    // A SUB's or FUNCTION's body.
    virtual void procedure(StmtList& body) { statements(body); }
};

void for_each_child(Stmt& stmt, ChildWalk& walk);
void for_each_child(Expr& expr, ChildWalk& walk);

// A walk from two callables: on_expression(Expr&) and on_statements(StmtList&); targets count as
// expressions and procedure bodies as statement lists unless `skip_procedures`.
template <class OnExpression, class OnStatements>
class LambdaWalk : public ChildWalk {
public:
    LambdaWalk(OnExpression e, OnStatements s, bool skip) : on_expression(e), on_statements(s), skip_procedures(skip) {}
    void expression(Expr& expr) override { on_expression(expr); }
    void statements(StmtList& list) override { on_statements(list); }
    void procedure(StmtList& body) override {
        if (!skip_procedures) on_statements(body);
    }

private:
    OnExpression on_expression;
    OnStatements on_statements;
    bool skip_procedures;
};

template <class Node, class OnExpression, class OnStatements>
void for_each_child(Node& node, OnExpression on_expression, OnStatements on_statements, bool skip_procedures = false) {
    LambdaWalk<OnExpression, OnStatements> walk(on_expression, on_statements, skip_procedures);
    for_each_child(node, walk);
}

// The statement lists of a block statement (IF, SELECT CASE, FOR, WHILE, DO): not a procedure's body.
template <class F>
void for_each_block_list(Stmt& stmt, F&& f) {
    for_each_child(
        stmt, [](Expr&) {}, [&](StmtList& list) { f(list); }, true);
}

}  // namespace ts::ast
