// The statement lists nested directly inside one statement, for the walks of the pre-scans and
// the label pass; all come from the syntax tree's one child walk.
#pragma once

#include <memory>
#include <vector>

#include "ast/ast.h"

namespace ts::lower {

using StmtList = std::vector<std::unique_ptr<ts::ast::Stmt>>;

// f(list) for each list of a block statement: every IF branch then the ELSE part, every SELECT
// CASE clause, the body of FOR, WHILE and DO. Nothing for other statements, and never a SUB's or
// FUNCTION's body.
template <typename F>
void for_each_block_list(ts::ast::Stmt* stmt, F&& f) {
    if (stmt) ts::ast::for_each_block_list(*stmt, f);
}

// f(data) for the DATA statement itself or each one nested in its block lists, in source order:
// DATA counts wherever it stands (after the ELSE of a one-line IF, inside a loop).
template <typename F>
void for_each_data(ts::ast::Stmt* stmt, F&& f) {
    if (auto* data = ts::ast::try_as<ts::ast::DataStmt>(stmt)) {
        f(data);
        return;
    }
    for_each_block_list(stmt, [&](StmtList& list) {
        for (auto& inner : list) for_each_data(inner.get(), f);
    });
}

// The body of a SUB or FUNCTION statement, else null.
inline StmtList* procedure_body(ts::ast::Stmt* stmt) {
    if (auto* s = ts::ast::try_as<ts::ast::SubStmt>(stmt)) return &s->body;
    if (auto* s = ts::ast::try_as<ts::ast::FunctionStmt>(stmt)) return &s->body;
    return nullptr;
}

}  // namespace ts::lower
