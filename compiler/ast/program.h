// The root of the syntax tree: the program-level statements, which own the whole tree, and the
// lists and maps that the parser fills over them.
#pragma once

#include <string>
#include <vector>

#include "ast/node.h"
#include "ast/stmt_decl.h"
#include "ast/stmt_proc.h"

namespace ts::ast {

class Program : public AstNode {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Each statement followed by a line feed.
    std::string to_string() const override;

    StmtList statements;
    // Non-owning pointers into `statements`, in order.
    std::vector<SubStmt*> subs;
    std::vector<FunctionStmt*> functions;  // FUNCTION and DEF FN
    std::vector<TypeDeclStmt*> types;      // ("type_decls" elsewhere)
    std::vector<std::string> includes;     // the path of every IncludeStmt
    // Program-level line numbers and labels to the index of the first statement after each (equal to
    // the size of `statements` when nothing follows); a repeated one maps to its last occurrence.
    LineMap line_map;
    LabelMap label_map;
    // The source uses MSGBOX: lowering starts the GUI runtime even without GUI statements.
    bool uses_msgbox = false;
};

}  // namespace ts::ast
