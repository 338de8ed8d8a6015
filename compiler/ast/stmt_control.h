// Control-flow statements: the block statements with their bodies, the jumps, the computed jumps
// ON n GOTO/GOSUB, EXIT, and the label markers that the parser leaves inside nested blocks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ast/expr.h"
#include "ast/node.h"

namespace ts::ast {

// A block or single-line IF.
class IfStmt : public Stmt {
public:
    struct Branch {
        ExprPtr condition;
        // A line number after THEN or ELSE stands here as a GotoStmt. ("statements" elsewhere.)
        StmtList body;
    };

    IfStmt() : Stmt(this) {}
    std::string to_string() const override;

    // The IF clause, then one branch per ELSEIF.
    std::vector<Branch> branches;
    StmtList else_body;  // empty without ELSE ("else_statements" elsewhere)
};

class SelectCaseStmt : public Stmt {
public:
    // One item of a CASE line; a line with several items gives one CaseRange each, and only the
    // line's last item holds its statements.
    struct CaseRange {
        ExprPtr value;  // the value, a TO range's lower bound, or IS's operand; null for CASE ELSE
        ExprPtr upper;  // the TO bound
        bool is_else = false;
        bool uses_is = false;  // IS relation value ("is_relational" elsewhere)
        // The relational token's text after IS, "=" when none was written ("relational_op").
        std::string relation;
        // Every item of a CASE line but its last: a match runs the next entry's body
        // ("continued", "joins_next" elsewhere).
        bool shares_next_body = false;
        StmtList body;  // ("statements" elsewhere)
    };

    SelectCaseStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr selector;
    std::vector<CaseRange> cases;  // CASE ELSE is one entry of its own
};

class ForStmt : public Stmt {
public:
    ForStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::string variable;  // the loop variable's token text
    ExprPtr counter;       // the same name as an identifier, where it stands
    ExprPtr start;
    ExprPtr limit;  // the value after TO ("end" elsewhere)
    ExprPtr step;   // null without STEP
    StmtList body;
};

class WhileStmt : public Stmt {
public:
    WhileStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr condition;
    StmtList body;
};

class DoStmt : public Stmt {
public:
    DoStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::uint32_t condition_kind = 2;      // 0 WHILE, 1 UNTIL, 2 none ("condition_type")
    std::uint32_t condition_position = 0;  // 0 after DO, 1 after LOOP ("test_position")
    ExprPtr condition;                     // null without a condition
    StmtList body;
};

class GotoStmt : public Stmt {
public:
    GotoStmt() : Stmt(this) {}
    std::string to_string() const override;

    JumpTarget target = 0;
};

class GosubStmt : public Stmt {
public:
    GosubStmt() : Stmt(this) {}
    std::string to_string() const override;

    JumpTarget target = 0;
};

// Neither target for a plain RETURN.
class ReturnStmt : public Stmt {
public:
    ReturnStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::optional<int> line_number;
    std::optional<std::string> label;
};

// What an EXIT leaves; the numbers are the ones the syntax-tree listing shows.
enum class ExitKind : std::uint32_t { For = 0, Do = 1, While = 2, Sub = 3, Function = 4 /* and DEF */ };

class ExitStmt : public Stmt {
public:
    ExitStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExitKind exit_kind = ExitKind::For;
};

// ON n GOTO t1, t2, ...: jumps to the n-th target; any other n falls through.
class OnGotoStmt : public Stmt {
public:
    OnGotoStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr selector;
    // Each target's text: a label, or the digits of a line number.
    std::vector<std::string> targets;
};

// ON n GOSUB t1, t2, ...
class OnGosubStmt : public Stmt {
public:
    OnGosubStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr selector;
    std::vector<std::string> targets;  // as in OnGotoStmt
};

// A line number or label met inside a nested block, kept in the statement list.
class LabelStmt : public Stmt {
public:
    LabelStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::string name;              // empty for a line number
    std::int32_t line_number = 0;  // -1 for an alphanumeric label
};

}  // namespace ts::ast
