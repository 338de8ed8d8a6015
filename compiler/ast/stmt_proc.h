// Procedures (SUB, FUNCTION, DEF FN, calls), error handling (ON ERROR, RESUME, ERROR), the statements
// that end or replace the running program, comments and include markers, and the assignments.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "ast/expr.h"
#include "ast/node.h"
#include "ast/type.h"
#include "lexer/keywords.h"

namespace ts::ast {

// Line numbers and labels at the top level of a procedure body, to the index in `body` of the
// first statement after each. Labels are found without regard to case, as every name is.
using LineMap = std::unordered_map<int, std::size_t>;
template <class T>
using LabelKeyed = std::unordered_map<std::string, T, lexer::CaseInsensitiveHash, lexer::CaseInsensitiveEqual>;
using LabelMap = LabelKeyed<std::size_t>;

class SubStmt : public Stmt {
public:
    struct Parameter {
        std::string name;
        std::shared_ptr<Type> type;  // the AS clause's type; empty without one
        bool is_array = false;       // the name was followed by ()
        bool is_shared = false;      // SHARED preceded the name; not counted in the signature
        bool by_val = false;
        SourceSpan span;  // the name's
    };

    SubStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::string name;
    std::vector<Parameter> params;  // ("parameters" elsewhere)
    SourceSpan name_span;
    StmtList body;
    bool is_static = false;
    LineMap line_map;
    LabelMap label_map;
};

// FUNCTION ... END FUNCTION, and every DEF FN the parser reads.
class FunctionStmt : public Stmt {
public:
    // As SubStmt::Parameter; a DEF FN fills only name and type.
    struct Parameter {
        std::string name;
        std::shared_ptr<Type> type;
        bool is_array = false;
        bool is_shared = false;
        bool by_val = false;
        SourceSpan span;  // the name's
    };

    FunctionStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::string name;               // for a DEF FN the FN name the parser forms
    std::vector<Parameter> params;  // ("parameters" elsewhere)
    SourceSpan name_span;
    // From the AS clause, else the name's suffix, else the DEFtype default.
    std::shared_ptr<Type> return_type;
    // A single-line DEF FN holds one LetStmt assigning the defining expression to the function name.
    StmtList body;
    bool is_static = false;
    bool is_def_fn = false;
    // DEF FN only: every identifier after the header, with its suffix, in order, repeats included
    // ("used_identifiers" elsewhere).
    std::vector<std::pair<std::string, ts::lexer::TypeSuffix>> body_identifiers;
    LineMap line_map;
    LabelMap label_map;
};

// A DEF FN function as one defining expression. The parser never builds it (DEF FN becomes a
// FunctionStmt); it is a FunctionStmt so that it shares that kind number and rendering.
class DefFnStmt : public FunctionStmt {
public:
    DefFnStmt() { is_def_fn = true; }

    ExprPtr expression;
};

class CallStmt : public Stmt {
public:
    CallStmt() : Stmt(this) {}
    std::string to_string() const override;

    // The name token's text, or the fixed name of a statement rewritten as a call
    // ("__VIEW_PRINT__", "$RESIZE", an underscore keyword).
    std::string name;
    ExprList args;  // ("arguments" elsewhere)
};

// What an ON ERROR sets, and where a RESUME goes; the numbers are the ones the syntax-tree
// listing shows.
enum class OnErrorMode : std::uint32_t { Goto = 0, ResumeNext = 1, GotoZero = 2 };
enum class ResumeMode : std::uint32_t { Next = 0, Line = 1, Label = 2, Retry = 3 /* also RESUME 0 */ };

class OnErrorStmt : public Stmt {
public:
    OnErrorStmt() : Stmt(this) {}
    std::string to_string() const override;

    OnErrorMode mode = OnErrorMode::Goto;  // Goto: to a target, possibly none found
    std::optional<int> line_number;
    std::optional<std::string> label;
};

class ResumeStmt : public Stmt {
public:
    ResumeStmt() : Stmt(this) {}
    std::string to_string() const override;

    ResumeMode mode = ResumeMode::Next;
    JumpTarget target = 0;  // the line or label to go to; 0 otherwise
};

class ErrorStmt : public Stmt {
public:
    ErrorStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr code;
};

// END [exit code]; without one the process ends with 0.
class EndStmt : public Stmt {
public:
    EndStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr exit_code;
};

class StopStmt : public Stmt {
public:
    StopStmt() : Stmt(this) {}
    std::string to_string() const override;
};

// SYSTEM [exit code]; without one the process ends with 0.
class SystemStmt : public Stmt {
public:
    SystemStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr exit_code;
};

// CLEAR; the memory sizes it is given are evaluated and not needed.
class ClearStmt : public Stmt {
public:
    ClearStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprList sizes;
};

class ChainStmt : public Stmt {
public:
    ChainStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file;
    bool merge = false;
};

class RunStmt : public Stmt {
public:
    RunStmt() : Stmt(this) {}
    std::string to_string() const override;

    // Empty for a plain RUN; a line number, or a string-literal argument's file name.
    std::optional<std::variant<int, std::string>> target;
    // Any other file name, worked out when the RUN runs; null otherwise.
    ExprPtr file;
};

// A comment, or a statement read that has no effect.
class RemStmt : public Stmt {
public:
    RemStmt() : Stmt(this) {}
    std::string to_string() const override;
};

// An $INCLUDE comment; shares kind Rem with RemStmt.
class IncludeStmt : public Stmt {
public:
    IncludeStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::string path;  // empty when none was found
};

// An assignment, with or without LET.
class LetStmt : public Stmt {
public:
    LetStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr target;
    ExprPtr value;
    bool has_let = false;
};

class SwapStmt : public Stmt {
public:
    SwapStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr first;
    ExprPtr second;
};

// LSET and RSET.
class LSetStmt : public Stmt {
public:
    LSetStmt() : Stmt(this) {}
    std::string to_string() const override;

    bool is_lset = true;
    ExprPtr target;
    ExprPtr value;
};

// The MID$ statement.
class MidStmt : public Stmt {
public:
    MidStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr target;
    ExprPtr start;
    ExprPtr length;  // null when omitted
    ExprPtr value;
};

}  // namespace ts::ast
