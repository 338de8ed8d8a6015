// Declaration statements: DECLARE and DECLARE LIBRARY, TYPE records, DIM, REDIM, STATIC, SHARED,
// COMMON, CONST, ERASE, DEFtype and OPTION BASE. Names are kept as the identifier token's text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ast/expr.h"
#include "ast/node.h"
#include "ast/type.h"

namespace ts::ast {

// One DECLARE SUB or DECLARE FUNCTION, alone or inside a DECLARE LIBRARY block.
class DeclareStmt : public Stmt {
public:
    struct Parameter {
        std::string name;
        std::shared_ptr<Type> type;  // null without AS
        bool by_val = false;
        // The name was followed by () (left false inside a DECLARE LIBRARY block).
        bool is_array = false;
        SourceSpan span;  // the name's
    };

    DeclareStmt() : Stmt(this) {}
    std::string to_string() const override;

    bool is_function = false;
    std::string name;
    SourceSpan name_span;
    // The ALIAS name; for a library procedure without ALIAS a copy of `name`.
    std::optional<std::string> alias;
    std::vector<Parameter> parameters;
    std::shared_ptr<Type> return_type;  // FUNCTION with AS only
    bool is_cdecl = false;
    // Inside a DECLARE LIBRARY block, or DECLARE ... LIB.
    bool is_library = false;
    // The block's library (present even when empty), or the LIB string.
    std::optional<std::string> library;
};

// DECLARE [DYNAMIC | STATIC | CUSTOMTYPE] LIBRARY ["lib"] ... END DECLARE; shares kind Declare.
class DeclareLibraryBlock : public Stmt {
public:
    DeclareLibraryBlock() : Stmt(this) {}
    std::string to_string() const override;

    bool is_dynamic = false;
    bool is_static = false;
    bool is_custom_type = false;  // ("is_customtype" elsewhere)
    std::string library;          // the first string after LIBRARY; empty when none
    std::vector<std::unique_ptr<DeclareStmt>> declarations;
};

// TYPE name ... END TYPE
class TypeDeclStmt : public Stmt {
public:
    struct Field {
        std::string name;
        std::shared_ptr<Type> type;  // STRING * n is carried by the type
        bool is_array = false;
        // The dimensions, each a number or the value of a CONST defined before the TYPE.
        std::vector<int> dimensions;
    };

    TypeDeclStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::string name;
    std::vector<Field> fields;
};

class DimStmt : public Stmt {
public:
    struct Variable {
        // Identifiers joined by periods keep the periods (a.b).
        std::string name;
        // The AS type, or the default type from the suffix or first letter.
        std::shared_ptr<Type> type;
        bool as_written = false;  // the type came from an AS clause
        // (lower, upper) per dimension; lower is null without TO. Empty for a scalar and for name().
        std::vector<std::pair<ExprPtr, ExprPtr>> bounds;
        bool is_array = false;  // written with parentheses, name() included
        bool is_shared = false;
        bool is_dynamic = false;  // $DYNAMIC was in force
        // The n of DIM s$ * n (a STRING type from the suffix or first letter) ("fixed_length").
        std::int32_t string_length = 0;
        ExprPtr initializer;  // DIM x = expression
        SourceSpan span;      // the name's
    };

    DimStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<Variable> variables;
};

class RedimStmt : public Stmt {
public:
    // The two bound lists are parallel, one entry per dimension.
    struct Variable {
        std::string name;
        std::vector<ExprPtr> upper_bounds;
        std::vector<ExprPtr> lower_bounds;  // null for a dimension without TO
        std::shared_ptr<Type> type;         // null without AS
    };

    RedimStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<Variable> variables;
    bool preserve = false;
    bool is_shared = false;
};

class StaticStmt : public Stmt {
public:
    struct Variable {
        // A separate suffix token after the identifier is appended (total#).
        std::string name;
        std::vector<ExprPtr> dimensions;  // empty for a scalar and for name()
        std::shared_ptr<Type> type;       // null without AS
        bool is_array = false;            // written with parentheses, name() included
        SourceSpan span;                  // the name's
    };

    StaticStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<Variable> variables;
};

// Three parallel lists, one entry per shared name.
class SharedStmt : public Stmt {
public:
    SharedStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<std::string> names;  // a separate suffix token appended
    std::vector<bool> is_array;
    std::vector<std::shared_ptr<Type>> types;  // null without AS
    std::vector<SourceSpan> spans;             // the names'
};

class CommonStmt : public Stmt {
public:
    struct Variable {
        std::string name;  // a separate suffix token appended
        bool is_array = false;
        // The type after AS, read as DIM reads it (STRING * n carries its length); empty without AS.
        std::shared_ptr<Type> type;
        SourceSpan span;  // the name's
    };

    CommonStmt() : Stmt(this) {}
    std::string to_string() const override;

    // COMMON /name/: the name; // gives an empty one; absent without slashes.
    std::optional<std::string> block_name;
    std::vector<Variable> variables;
    bool is_shared = false;
};

class ConstStmt : public Stmt {
public:
    struct Constant {
        std::string name;
        ExprPtr value;
        SourceSpan span;  // the name's
    };

    ConstStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<Constant> constants;
};

class EraseStmt : public Stmt {
public:
    EraseStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<std::string> names;
};

// DEFINT, DEFLNG, DEFSNG, DEFDBL, DEFSTR, DEFCUR.
class DefTypeStmt : public Stmt {
public:
    // Upper-case letters as stored by the parser; first > last is kept as written.
    struct Range {
        char first = 0;  // ("from" elsewhere)
        char last = 0;   // ("to" elsewhere)
    };

    DefTypeStmt() : Stmt(this) {}
    std::string to_string() const override;

    BuiltinType type = BuiltinType::Integer;  // ("builtin" elsewhere)
    std::vector<Range> ranges;
};

class OptionBaseStmt : public Stmt {
public:
    OptionBaseStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::int32_t base = 0;
};

}  // namespace ts::ast
