// The statement lists nested directly inside one statement, for the walks of the pre-scans and
// the label pass.
#pragma once

#include <memory>
#include <vector>

#include "ast/ast.h"

namespace ts::lower {

using StmtList = std::vector<std::unique_ptr<ts::ast::Stmt>>;

// f(list) for each list of a compound statement: every IF branch then the ELSE part, every SELECT
// CASE clause, the body of FOR, WHILE and DO. Nothing for other statements.
template <typename F>
void for_each_block_list(ts::ast::Stmt* stmt, F&& f) {
    if (auto* s = dynamic_cast<ts::ast::IfStmt*>(stmt)) {
        for (auto& branch : s->branches) f(branch.body);
        f(s->else_body);
    } else if (auto* s = dynamic_cast<ts::ast::SelectCaseStmt*>(stmt)) {
        for (auto& c : s->cases) f(c.body);
    } else if (auto* s = dynamic_cast<ts::ast::ForStmt*>(stmt)) {
        f(s->body);
    } else if (auto* s = dynamic_cast<ts::ast::WhileStmt*>(stmt)) {
        f(s->body);
    } else if (auto* s = dynamic_cast<ts::ast::DoStmt*>(stmt)) {
        f(s->body);
    }
}

// f(data) for the DATA statement itself or each one nested in its block lists, in source order:
// DATA counts wherever it stands (after the ELSE of a one-line IF, inside a loop).
template <typename F>
void for_each_data(ts::ast::Stmt* stmt, F&& f) {
    if (auto* data = dynamic_cast<ts::ast::DataStmt*>(stmt)) {
        f(data);
        return;
    }
    for_each_block_list(stmt, [&](StmtList& list) {
        for (auto& inner : list) for_each_data(inner.get(), f);
    });
}

// The body of a SUB or FUNCTION statement, else null.
inline StmtList* procedure_body(ts::ast::Stmt* stmt) {
    if (auto* s = dynamic_cast<ts::ast::SubStmt*>(stmt)) return &s->body;
    if (auto* s = dynamic_cast<ts::ast::FunctionStmt*>(stmt)) return &s->body;
    return nullptr;
}

}  // namespace ts::lower
