/*
 * Gives the node classes' to_string methods their shared text pieces, and calls back into
 * to_string for children, so rendering recurses down the tree.
 */
#include "ast/render.h"

#include "ast/type.h"

namespace ts::ast::render {

std::string expr(const Expr* e) { return e ? e->to_string() : std::string(); }

std::string type(const std::shared_ptr<Type>& t) { return t ? t->to_string() : std::string(); }

// Only the first line of each statement is indented; line feeds inside a nested block's text get
// no extra blanks.
void append_body_lines(std::string& out, const StmtList& body) {
    for (const auto& s : body) {
        out += "  ";
        if (s) out += s->to_string();
        out += '\n';
    }
}

// A null item still takes its separator, so positions stay visible.
void append_joined(std::string& out, const ExprList& items, const char* separator) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += separator;
        out += expr(items[i]);
    }
}

std::string target(const JumpTarget& t) {
    if (const int* n = std::get_if<int>(&t)) return std::to_string(*n);
    return std::get<std::string>(t);
}

}  // namespace ts::ast::render
