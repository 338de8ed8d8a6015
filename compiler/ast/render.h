// Pieces that the node renderings share. Absent children render as nothing, so that a tree left
// incomplete by a reported parse error can still be printed without fault.
#pragma once

#include <string>

#include "ast/node.h"

namespace ts::ast::render {

std::string expr(const Expr* e);
inline std::string expr(const ExprPtr& e) { return expr(e.get()); }
inline std::string expr(const OptExpr& e) { return e ? expr(*e) : std::string(); }
std::string type(const std::shared_ptr<Type>& t);

// Each statement as two blanks, its rendering and a line feed.
void append_body_lines(std::string& out, const StmtList& body);
void append_joined(std::string& out, const ExprList& items, const char* separator);
std::string target(const JumpTarget& t);

}  // namespace ts::ast::render
