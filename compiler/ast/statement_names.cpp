/*
 * Maps a statement to its BASIC name: three classes whose kind alone is not precise enough are
 * examined first, and the others take the name in their kind's row. The pointer must not be null,
 * because the last step reads its kind.
 */
#include "ast/statement_names.h"

#include "ast/ast.h"

namespace ts::ast {

namespace {

using ts::ast::StmtKind;

const char* kind_name(StmtKind kind) {
    switch (kind) {
#define STMT_KIND(kind, number, name, ...) \
    case StmtKind::kind:                   \
        return name;
#include "ast/stmt_kinds.def"
#undef STMT_KIND
    }
    return "statement";
}

}  // namespace

std::string statement_name(const ts::ast::Stmt* stmt) {
    if (auto* call = ts::ast::try_as<ts::ast::CallStmt>(stmt)) {
        if (!call->name.empty() && (call->name[0] == '_' || call->name[0] == '$')) {
            std::string name = call->name;
            // Converts ASCII letters only, independent of locale: `$dynamic` gives `$DYNAMIC`.
            for (char& c : name)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            return name;
        }
        return "CALL";
    }
    if (auto* fn = ts::ast::try_as<ts::ast::FunctionStmt>(stmt); fn && fn->is_def_fn) return "DEF FN";
    if (auto* lset = ts::ast::try_as<ts::ast::LSetStmt>(stmt)) return lset->is_lset ? "LSET" : "RSET";
    return kind_name(stmt->kind);
}

}  // namespace ts::ast
