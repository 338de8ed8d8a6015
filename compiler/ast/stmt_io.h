// DATA, READ and RESTORE; console, printer and file I/O; file-system commands; BLOAD and BSAVE; and
// the graphics forms of GET and PUT, which share their keywords with the file forms.
//
// A file number written as a numeric literal is kept as a plain integer and the literal node is
// dropped; any other file-number expression stays an expression. The # before it is not recorded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/expr.h"
#include "ast/node.h"

namespace ts::ast {

// One StringLiteralExpr per item holding its text, quoted or not.
class DataStmt : public Stmt {
public:
    DataStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprList items;
};

class ReadStmt : public Stmt {
public:
    ReadStmt() : Stmt(this) {}
    std::string to_string() const override;

    // Per target its variable's name ("variable_names" elsewhere).
    std::vector<std::string> names;
    ExprList targets;  // parallel to `names`; null after a target error
};

// At most one target; neither for a plain RESTORE.
class RestoreStmt : public Stmt {
public:
    RestoreStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::optional<std::int32_t> line_number;
    std::optional<std::string> label;
};

class OpenStmt : public Stmt {
public:
    OpenStmt() : Stmt(this) {}
    std::string to_string() const override;

    // A string literal's text, an identifier's name, else the expression's rendering.
    std::string file_name;
    ExprPtr file_name_expr;
    std::int32_t file_number = 0;         // a literal file number
    ExprPtr file_number_expr;             // any other file number
    std::uint32_t mode = 3;               // 0 INPUT, 1 OUTPUT, 2 APPEND, 3 RANDOM, 4 BINARY
    OptExpr record_length;                // LEN =
    std::optional<std::uint32_t> access;  // 1 READ, 2 WRITE, 3 READ WRITE
    // 1 SHARED (also LOCK SHARED), 2 LOCK READ, 3 LOCK WRITE, 4 LOCK READ WRITE.
    std::optional<std::uint32_t> lock;
};

// Both lists empty means CLOSE without a list.
class CloseStmt : public Stmt {
public:
    CloseStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<int> file_numbers;
    ExprList file_number_exprs;  // ("file_exprs" elsewhere)
};

// The file form of GET.
class GetStmt : public Stmt {
public:
    GetStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file_number;
    ExprPtr record;    // record number or position; null when omitted
    ExprPtr variable;  // null when omitted
};

// The file form of PUT.
class PutStmt : public Stmt {
public:
    PutStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file_number;
    ExprPtr record;
    ExprPtr variable;
};

class FieldStmt : public Stmt {
public:
    struct FieldVar {
        ExprPtr width;  // the byte count before AS
        std::string name;
        // The name where it stands: an identifier, or a call node that holds an element's
        // subscripts (none for name()); for a token that is no name, the literal it is.
        ExprPtr variable;
    };

    FieldStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file_number;  // ("file_expr" elsewhere)
    std::vector<FieldVar> fields;
};

// The call node of a FIELD variable that is an array element (one with subscripts), else null.
inline const FunctionCallExpr* field_element(const FieldStmt::FieldVar& field) {
    const auto* call = try_as<FunctionCallExpr>(field.variable.get());
    return call && !call->arguments.empty() ? call : nullptr;
}

class SeekStmt : public Stmt {
public:
    SeekStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file_number;
    ExprPtr position;
};

// LOCK and UNLOCK.
class LockStmt : public Stmt {
public:
    LockStmt() : Stmt(this) {}
    std::string to_string() const override;

    bool is_lock = true;
    ExprPtr file_number;
    OptExpr range_start;  // after the comma
    OptExpr range_end;    // after TO
};

class PrintStmt : public Stmt {
public:
    // Only the last item of a statement can have neither flag set.
    struct Item {
        // TAB(n) and SPC(n) are FunctionCallExpr nodes named "TAB" and "SPC"; null for an empty item.
        ExprPtr expr;
        bool comma = false;  // ("comma_after" elsewhere)
        // A semicolon follows, or another item follows without a separator ("semicolon_after").
        bool semicolon = false;
    };

    PrintStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<Item> items;
    std::int32_t file_number = 0;  // PRINT #n with a literal; 0 for the console
    ExprPtr file_number_expr;      // ("file_expr" elsewhere)
    bool has_using = false;
    ExprPtr using_format;
    // The number of items before USING ("using_start" elsewhere).
    std::uint64_t using_item_index = 0;
};

class LPrintStmt : public Stmt {
public:
    LPrintStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::vector<PrintStmt::Item> items;
    bool has_using = false;
    ExprPtr using_format;
};

class WriteStmt : public Stmt {
public:
    WriteStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::int32_t file_number = 0;  // literal; 0 for the console
    ExprPtr file_number_expr;
    ExprList items;  // ("expressions" elsewhere)
};

class InputStmt : public Stmt {
public:
    InputStmt() : Stmt(this) {}
    std::string to_string() const override;

    // A literal file number ("has_file_number" elsewhere is its presence).
    std::optional<int> file_number;
    ExprPtr file_number_expr;  // ("file_expr" elsewhere)
    std::optional<std::string> prompt;
    // False when the prompt is followed by a comma ("prompt_question_mark" elsewhere).
    bool question_mark = true;
    bool same_line = false;          // INPUT; ...
    std::vector<std::string> names;  // ("variable_names" elsewhere)
    ExprList targets;                // parallel to `names`; null after a target error
};

class LineInputStmt : public Stmt {
public:
    LineInputStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::optional<int> file_number;
    ExprPtr file_number_expr;
    OptExpr prompt;  // a StringLiteralExpr
    bool same_line = false;
    std::string variable_name;
    ExprPtr variable;
};

class WidthStmt : public Stmt {
public:
    WidthStmt() : Stmt(this) {}
    std::string to_string() const override;

    OptExpr file_number;  // WIDTH #n, ...
    // Null when the statement starts with a comma; a string here names a device.
    ExprPtr columns;
    OptExpr lines;
};

class IoctlStmt : public Stmt {
public:
    IoctlStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file_number;
    ExprPtr control;  // the control string
};

// NAME old AS new
class NameStmt : public Stmt {
public:
    NameStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr old_name;
    ExprPtr new_name;
};

class KillStmt : public Stmt {
public:
    KillStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file_spec;
};

class MkdirStmt : public Stmt {
public:
    MkdirStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr path;
};

class RmdirStmt : public Stmt {
public:
    RmdirStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr path;
};

class ChdirStmt : public Stmt {
public:
    ChdirStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr path;
};

class FilesStmt : public Stmt {
public:
    FilesStmt() : Stmt(this) {}
    std::string to_string() const override;

    OptExpr pattern;  // absent for a bare FILES
};

class ResetStmt : public Stmt {
public:
    ResetStmt() : Stmt(this) {}
    std::string to_string() const override;
};

class BLoadStmt : public Stmt {
public:
    BLoadStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file_name;
    ExprPtr offset;  // null when omitted
    ExprPtr length;  // null when omitted
};

class BSaveStmt : public Stmt {
public:
    BSaveStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr file_name;
    ExprPtr offset;
    ExprPtr length;
};

// GET [STEP](x1, y1)-[STEP](x2, y2), array
class GfxGetStmt : public Stmt {
public:
    GfxGetStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr x1, y1;
    ExprPtr x2, y2;
    ExprPtr array;
    bool step1 = false;
    bool step2 = false;
};

// PUT [STEP](x, y), array[, action][, colour]
class GfxPutStmt : public Stmt {
public:
    GfxPutStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr x, y;
    ExprPtr array;
    std::uint32_t action = 4;  // 0 XOR, 1 OR, 2 AND, 3 PRESET, 4 PSET
    bool step = false;
    ExprPtr omit_color;  // the colour left out of the copy; null when omitted
};

}  // namespace ts::ast
