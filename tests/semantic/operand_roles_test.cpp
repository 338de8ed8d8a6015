// The operand matrix: every operand of every statement form (each expression slot of the rows in
// stmt_kinds.def and expr_kinds.def, and the built-ins whose arguments have roles of their own),
// given each kind of operand, and the first message the compiler gives for it. What a kind does in
// a slot follows from the role the row gives the slot (kByRole); a form says otherwise only where
// its statement does (its exceptions). A slot without a form fails EveryOperandHasAForm, so no
// statement escapes the table.
//
// Each program is compiled in-process as the driver compiles it: lexer, parser, semantic analysis
// and, when that passes, the lowering, whose errors come next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "ir/ir.h"
#include "lexer/lexer.h"
#include "lower/core/basic_lowerer.h"
#include "parser/parser.h"
#include "semantic/resolver.h"

namespace {

using ts::ast::Role;

// The kinds of operand each slot is given.
enum class Kind { Record, Array, String, Number, Constant, Literal, Field, Element };

struct KindRow {
    Kind kind;
    const char* name;
    const char* text;  // written where the form has @
    int at;            // where its messages point, from its first character (a field: its name)
};

// The texts use the names the prelude declares, except s$ and n, which no line declares and which
// exist by being used. A change to a text here also moves the columns written out in the forms'
// exceptions.
const KindRow kKinds[] = {
    {Kind::Record, "record", "r", 0},         {Kind::Array, "whole array", "qn()", 0},
    {Kind::String, "string", "s$", 0},        {Kind::Number, "number", "n", 0},
    {Kind::Constant, "CONST", "c", 0},        {Kind::Literal, "literal", "5", 0},
    {Kind::Field, "numeric field", "r.x", 2}, {Kind::Element, "numeric element", "qn(1)", 0},
};

// Every program starts with these lines; the form stands on line 6.
const char* const kPrelude = "TYPE pt\nx AS INTEGER\nEND TYPE\nDIM r AS pt, qn(3), q$(3), t$\nCONST c = 5\n";
const int kFormLine = 6;

// The first message of each kind; " at line:column" of the operand is added unless it has a place.
const std::string kMismatch = "Semantic error: Type mismatch";
// The prefix tells which stage refused the operand: "Semantic error: " comes from the analysis, a
// plain "Error: " from the lowering, which runs only when the analysis found nothing. The two
// mismatch messages are therefore not interchangeable.
const std::string kLoweringMismatch = "Error: Type mismatch";
// The message contains the operand as kKinds writes it, here qn(), so it has to change together
// with that text.
const std::string kWholeValue =
    "Semantic error: Type mismatch: the whole array qn() stands where a single value belongs";
const std::string kWholeVariable =
    "Semantic error: Type mismatch: the whole array qn() stands where a single variable belongs";
const std::string kConstant = "Semantic error: Duplicate definition: c is a constant";
// A cell with this expectation is skipped before its program is compiled.
const std::string kAnything = "*";  // not this table's to say

using Expect = std::map<Kind, std::string>;  // a kind left out is right there: no error

// What each role makes of each kind (roles.def says what each takes); `statement` is the form's
// statement as messages name it.
Expect by_role(Role role, const std::string& statement) {
    // The three base tables differ in what they add to a refused record and array. A value takes
    // strings and numbers alike, a number also refuses a string, and a target also refuses the
    // constant. The string is refused only by the lowering, so its message has the other prefix.
    const Expect value = {{Kind::Record, kMismatch}, {Kind::Array, kWholeValue}};
    const Expect number = {{Kind::Record, kMismatch}, {Kind::Array, kWholeValue}, {Kind::String, kLoweringMismatch}};
    const Expect target = {{Kind::Record, kMismatch}, {Kind::Array, kWholeVariable}, {Kind::Constant, kConstant}};
    // Works on a copy of the base table, and an entry in the second table replaces the one for the
    // same kind. An empty message therefore takes a refusal back: Destination gives Record "" and
    // so accepts what target refuses.
    auto with = [](Expect e, const Expect& more) {
        for (const auto& [k, m] : more) e[k] = m;
        return e;
    };
    // Builds the message that names the statement, for example "Semantic error: Expected a
    // variable in SWAP" for the literal in SWAP 5, n.
    auto wanted = [&](const char* what) {
        return std::string("Semantic error: Expected ") + what + " in " + statement;
    };
    switch (role) {
    case Role::Value:
    case Role::Text: return value;
    case Role::Number:
    case Role::FileNumber: return number;
    // Here the string is already refused by the analysis, so the lowering's message from the
    // number table is replaced by the semantic one.
    case Role::UnusedNumber: return with(number, {{Kind::String, kMismatch}});
    case Role::String:
        // The five numeric kinds pass the analysis and are refused by the lowering, while the
        // record and the whole array keep their semantic messages from the value table.
        return with(value, {{Kind::Number, kLoweringMismatch},
                            {Kind::Constant, kLoweringMismatch},
                            {Kind::Literal, kLoweringMismatch},
                            {Kind::Field, kLoweringMismatch},
                            {Kind::Element, kLoweringMismatch}});
    // Unlike a value, a datum may be a whole record; only the whole array is refused.
    case Role::Datum: return {{Kind::Array, kWholeValue}};
    case Role::Source: return value;  // stored into a string
    case Role::Record: return {};     // a dotted name may be a variable's; the lowering knows (exceptions)
    // Every kind is marked as not to be checked, so a slot with this role still needs a form but
    // adds no compiled program, unless the form has an exception for a kind.
    case Role::Argument: {
        Expect any;  // the parameter decides, which the procedures' own tests try
        for (const KindRow& k : kKinds) any[k.kind] = kAnything;
        return any;
    }
    case Role::Variable: return with(target, {{Kind::Literal, wanted("a variable")}});
    case Role::Destination: return with(target, {{Kind::Literal, wanted("a variable")}, {Kind::Record, ""}});
    case Role::NumberVariable:
        // The counter's message quotes the operand, s$, so it too depends on the text in kKinds.
        // The other refusals are those of any target.
        return with(target, {{Kind::Literal, wanted("a numeric variable")},
                             {Kind::String, "Semantic error: Type mismatch: FOR counter 's$' must be numeric"}});
    case Role::TextVariable:
    case Role::TextOrRecord:
        // The two text roles share all their refusals but one: a whole record is accepted where
        // the role is TextOrRecord and is a mismatch where it is TextVariable. The constant stays
        // a duplicate definition in both, as the target table has it.
        return with(target, {{Kind::Literal, wanted("a string variable")},
                             {Kind::Number, kMismatch},
                             {Kind::Field, kMismatch},
                             {Kind::Element, kMismatch},
                             {Kind::Record, role == Role::TextOrRecord ? "" : kMismatch}});
    // Every kind except the whole array gets the same message, so a kind added to kKinds is
    // refused here without further change.
    case Role::Array: {
        Expect e;
        for (const KindRow& k : kKinds)
            if (k.kind != Kind::Array) e[k.kind] = wanted("an array");
        return e;
    }
    // Two kinds are left out of the list, the whole array and the numeric element, and both are
    // expected to compile. The kinds are named one by one, so a new kind would count as accepted
    // until it is added here.
    case Role::NumberArray: {
        Expect e;
        for (Kind k : {Kind::Record, Kind::String, Kind::Number, Kind::Constant, Kind::Literal, Kind::Field})
            e[k] = wanted("an array of numbers");
        return e;
    }
    }
    // Reached by a role that has no case above; it then expects no error for any kind, and a
    // refusal by the compiler shows up as a failing cell.
    return {};
}

struct Form {
    // The text has to match a key of row_slots letter for letter, since the two tests join forms
    // and slots by it.
    std::string slot;  // "ForStmt.counter": the row's class and field; "LBOUND(0)": a built-in's argument
    // The statement, @ where the operand stands; "# why" where no operand of a program reaches it.
    std::string program;
    // A message with its own " at line:column" is compared as written; one without gets the
    // operand's place added by cell.
    Expect exceptions;  // where the form says otherwise than its role
};

// clang-format off
const std::vector<Form>& forms() {
    // The list is built on the first call and then shared. An exception is needed where the parser
    // stops before the role matters, or where the message points elsewhere. With the literal,
    // LetStmt.target becomes 5 = t$, where the parser complains of the equals sign in column 3.
    // With the record it becomes r = t$, and the mismatch is reported at t$ in column 5. SWAP r, n
    // likewise reports its second operand, in column 9.
    static const std::vector<Form> list = {
        {"LetStmt.target", "@ = t$",
         {{Kind::Record, "Semantic error: Type mismatch at 6:5"}, {Kind::Literal, "Parser: Unknown statement: = at 6:3"}}},
        {"LetStmt.value", "t$ = @", {}},
        {"IfStmt.branches.condition", "IF @ THEN PRINT", {}},
        {"SelectCaseStmt.selector", "SELECT CASE @\nCASE ELSE\nEND SELECT", {}},
        {"SelectCaseStmt.cases.value", "SELECT CASE 1\nCASE @\nEND SELECT",
         {{Kind::String, "Error: Type mismatch at 7:6"}}},
        {"SelectCaseStmt.cases.upper", "SELECT CASE 1\nCASE 0 TO @\nEND SELECT",
         {{Kind::String, "Error: Type mismatch at 7:11"}}},
        {"ForStmt.counter", "FOR @ = 1 TO 2: NEXT",
         {{Kind::Array, "Parser: Expected '=', found '(' at 6:7"}, {Kind::Literal, "Parser: Expected loop variable, found '5' at 6:5"}, {Kind::Field, "Parser: Expected '=', found '.' at 6:6"}, {Kind::Element, "Parser: Expected '=', found '(' at 6:7"}}},
        {"ForStmt.start", "FOR i = @ TO 2: NEXT", {}},
        {"ForStmt.limit", "FOR i = 1 TO @: NEXT", {}},
        {"ForStmt.step", "FOR i = 1 TO 2 STEP @: NEXT", {}},
        {"WhileStmt.condition", "WHILE @: WEND", {}},
        {"DoStmt.condition", "DO: LOOP UNTIL @", {}},
        {"EndStmt.exit_code", "END @", {}},
        {"PrintStmt.file_number_expr", "PRINT #@, 1", {}},
        {"PrintStmt.using_format", "PRINT USING @; 1", {}},
        {"PrintStmt.items.expr", "PRINT @", {}},
        {"InputStmt.file_number_expr", "INPUT #@, t$", {}},
        {"InputStmt.targets", "INPUT @",
         {{Kind::Literal, "Parser: Expected variable name at 6:7"}}},
        {"ReadStmt.targets", "READ @",
         {{Kind::Literal, "Parser: Expected variable name at 6:6"}}},
        {"DataStmt.items", "# the items are the text written, never an expression", {}},
        {"OpenStmt.file_name_expr", "OPEN @ FOR INPUT AS #1", {}},
        {"OpenStmt.file_number_expr", "OPEN \"f\" FOR INPUT AS #@", {}},
        {"OpenStmt.record_length", "OPEN \"f\" FOR RANDOM AS #1 LEN = @", {}},
        {"CloseStmt.file_number_exprs", "CLOSE #@", {}},
        {"WriteStmt.file_number_expr", "WRITE #@, 1", {}},
        {"WriteStmt.items", "WRITE @", {}},
        {"PutStmt.file_number", "PUT #@, 1, t$", {}},
        {"PutStmt.record", "PUT #1, @, t$", {}},
        {"PutStmt.variable", "PUT #1, 1, @", {}},
        {"GetStmt.file_number", "GET #@, 1, t$", {}},
        {"GetStmt.record", "GET #1, @, t$", {}},
        {"GetStmt.variable", "GET #1, 1, @", {}},
        {"FieldStmt.file_number", "FIELD #@, 4 AS t$", {}},
        {"FieldStmt.fields.width", "FIELD #1, @ AS t$", {}},
        {"FieldStmt.fields.variable", "FIELD #1, 4 AS @",
         {{Kind::Field, "Parser: Unknown statement: . at 6:17"}}},
        {"DimStmt.variables.bounds.first", "DIM z(@ TO 9)", {}},
        {"DimStmt.variables.bounds.second", "DIM z(@)", {}},
        {"DimStmt.variables.initializer", "DIM z AS STRING = @", {}},
        {"RedimStmt.variables.lower_bounds", "REDIM z(@ TO 9)", {}},
        {"RedimStmt.variables.upper_bounds", "REDIM z(@)", {}},
        {"StaticStmt.variables.dimensions", "SUB s\nSHARED r, qn(), s$, n\nSTATIC z(@)\nEND SUB", {}},
        {"ConstStmt.constants.value", "CONST k = @",
         {{Kind::String, "Error: Invalid constant k at 6:11"}, {Kind::Number, "Error: Invalid constant k at 6:11"}, {Kind::Field, "Error: Invalid constant k at 6:13"}, {Kind::Element, "Error: Invalid constant k at 6:11"}}},
        {"CallStmt.args", "CALL s(@)\nSUB s (a)\nEND SUB", {}},
        {"ErrorStmt.code", "ERROR @", {}},
        {"OnEventStmt.number", "ON STRIG(@) GOSUB 9\n9 RETURN", {}},
        {"KeyEventStmt.key_expr", "ON KEY(@) GOSUB 9\n9 RETURN", {}},
        {"TimerEventStmt.interval_expr", "ON TIMER(@) GOSUB 9\n9 RETURN", {}},
        {"ChainStmt.file", "CHAIN @", {}},
        {"ShellStmt.command", "SHELL @", {}},
        {"SystemStmt.exit_code", "SYSTEM @", {}},
        {"SwapStmt.first", "SWAP @, n",
         {{Kind::Record, "Error: Type mismatch at 6:9"}, {Kind::String, "Error: Type mismatch at 6:10"}, {Kind::Field, "Error: Type mismatch at 6:11"}}},
        {"SwapStmt.second", "SWAP n, @",
         {{Kind::Record, "Error: Type mismatch at 6:9"}, {Kind::String, "Error: Type mismatch at 6:9"}, {Kind::Field, "Error: Type mismatch at 6:11"}}},
        {"ClearStmt.sizes", "CLEAR , @", {}},
        {"LockStmt.file_number", "LOCK #@, 1 TO 2", {}},
        {"LockStmt.range_start", "LOCK #1, @ TO 2", {}},
        {"LockStmt.range_end", "LOCK #1, 1 TO @", {}},
        {"MidStmt.target", "MID$(@, 1) = t$", {}},
        {"MidStmt.start", "MID$(t$, @) = t$", {}},
        {"MidStmt.length", "MID$(t$, 1, @) = t$", {}},
        {"MidStmt.value", "MID$(t$, 1) = @", {}},
        {"ClsStmt.mode", "CLS @", {}},
        {"ClsStmt.color", "CLS 1, @", {}},
        {"ColorStmt.foreground", "COLOR @", {}},
        {"ColorStmt.background", "COLOR 1, @", {}},
        {"ColorStmt.border", "COLOR 1, 2, @", {}},
        {"ColorStmt.dest", "COLOR 1, 2, 3, @", {}},
        {"LocateStmt.row", "LOCATE @", {}},
        {"LocateStmt.column", "LOCATE 1, @", {}},
        {"LocateStmt.cursor", "LOCATE 1, 1, @", {}},
        {"LocateStmt.start", "LOCATE 1, 1, 1, @", {}},
        {"LocateStmt.stop", "LOCATE 1, 1, 1, 1, @", {}},
        {"CircleStmt.x", "CIRCLE (@, 1), 2", {}},
        {"CircleStmt.y", "CIRCLE (1, @), 2", {}},
        {"CircleStmt.radius", "CIRCLE (1, 1), @", {}},
        {"CircleStmt.color", "CIRCLE (1, 1), 2, @", {}},
        {"CircleStmt.start", "CIRCLE (1, 1), 2, 3, @", {}},
        {"CircleStmt.end", "CIRCLE (1, 1), 2, 3, 0, @", {}},
        {"CircleStmt.aspect", "CIRCLE (1, 1), 2, 3, , , @", {}},
        {"PaintStmt.x", "PAINT (@, 1)", {}},
        {"PaintStmt.y", "PAINT (1, @)", {}},
        {"PaintStmt.paint_color", "PAINT (1, 1), @", {}},
        {"PaintStmt.border_color", "PAINT (1, 1), 2, @", {}},
        {"PaintStmt.extra", "PAINT (1, 1), \"x\", 2, @",
         {{Kind::Number, "Error: Type mismatch at 6:23: the background tile is a string"}, {Kind::Constant, "Error: Type mismatch at 6:23: the background tile is a string"}, {Kind::Literal, "Error: Type mismatch at 6:23: the background tile is a string"}, {Kind::Field, "Error: Type mismatch at 6:25: the background tile is a string"}, {Kind::Element, "Error: Type mismatch at 6:23: the background tile is a string"}}},
        {"PsetStmt.x", "PSET (@, 1)", {}},
        {"PsetStmt.y", "PSET (1, @)", {}},
        {"PsetStmt.color", "PSET (1, 1), @", {}},
        {"DrawStmt.commands", "DRAW @", {}},
        {"GraphicsLineStmt.x1", "LINE (@, 1)-(2, 2)", {}},
        {"GraphicsLineStmt.y1", "LINE (1, @)-(2, 2)", {}},
        {"GraphicsLineStmt.x2", "LINE (1, 1)-(@, 2)", {}},
        {"GraphicsLineStmt.y2", "LINE (1, 1)-(2, @)", {}},
        {"GraphicsLineStmt.color", "LINE (1, 1)-(2, 2), @", {}},
        {"GraphicsLineStmt.style", "LINE (1, 1)-(2, 2), 1, , @", {}},
        {"ScreenStmt.mode", "SCREEN @", {}},
        {"ScreenStmt.color_switch", "SCREEN 0, @", {}},
        {"ScreenStmt.active_page", "SCREEN 0, 0, @", {}},
        {"ScreenStmt.visual_page", "SCREEN 0, 0, 0, @", {}},
        {"ViewStmt.x1", "VIEW (@, 1)-(2, 2)", {}},
        {"ViewStmt.y1", "VIEW (1, @)-(2, 2)", {}},
        {"ViewStmt.x2", "VIEW (1, 1)-(@, 2)", {}},
        {"ViewStmt.y2", "VIEW (1, 1)-(2, @)", {}},
        {"ViewStmt.color", "VIEW (1, 1)-(2, 2), @", {}},
        {"ViewStmt.border", "VIEW (1, 1)-(2, 2), 1, @", {}},
        {"WindowStmt.x1", "WINDOW (@, 1)-(2, 2)", {}},
        {"WindowStmt.y1", "WINDOW (1, @)-(2, 2)", {}},
        {"WindowStmt.x2", "WINDOW (1, 1)-(@, 2)", {}},
        {"WindowStmt.y2", "WINDOW (1, 1)-(2, @)", {}},
        {"PcopyStmt.source_page", "PCOPY @, 1", {}},
        {"PcopyStmt.dest_page", "PCOPY 1, @", {}},
        {"PaletteStmt.attribute", "PALETTE @, 1", {}},
        {"PaletteStmt.color", "PALETTE 1, @", {}},
        {"PaletteStmt.using_array", "PALETTE USING @", {}},
        {"PaletteStmt.using_start", "# PALETTE USING names its array alone", {}},
        {"PaletteStmt.using_count", "# PALETTE USING names its array alone", {}},
        {"SoundStmt.frequency", "SOUND @, 1", {}},
        {"SoundStmt.duration", "SOUND 100, @", {}},
        {"PlayStmt.commands", "PLAY @", {}},
        {"SeekStmt.file_number", "SEEK #@, 1", {}},
        {"SeekStmt.position", "SEEK #1, @", {}},
        {"NameStmt.old_name", "NAME @ AS \"b\"", {}},
        {"NameStmt.new_name", "NAME \"a\" AS @", {}},
        {"KillStmt.file_spec", "KILL @", {}},
        {"MkdirStmt.path", "MKDIR @", {}},
        {"RmdirStmt.path", "RMDIR @", {}},
        {"ChdirStmt.path", "CHDIR @", {}},
        {"FilesStmt.pattern", "FILES @", {}},
        {"GfxGetStmt.x1", "GET (@, 1)-(2, 2), qn", {}},
        {"GfxGetStmt.y1", "GET (1, @)-(2, 2), qn", {}},
        {"GfxGetStmt.x2", "GET (1, 1)-(@, 2), qn", {}},
        {"GfxGetStmt.y2", "GET (1, 1)-(2, @), qn", {}},
        {"GfxGetStmt.array", "GET (1, 1)-(2, 2), @", {}},
        {"GfxPutStmt.x", "PUT (@, 1), qn", {}},
        {"GfxPutStmt.y", "PUT (1, @), qn", {}},
        {"GfxPutStmt.array", "PUT (1, 1), @", {}},
        {"GfxPutStmt.omit_color", "PUT (1, 1), qn, PSET, @", {}},
        {"DefSegStmt.segment", "DEF SEG = @", {}},
        {"LPrintStmt.using_format", "LPRINT USING @; 1", {}},
        {"LPrintStmt.items.expr", "LPRINT @", {}},
        {"BLoadStmt.file_name", "BLOAD @, 0", {}},
        {"BLoadStmt.offset", "BLOAD \"f\", @", {}},
        {"BLoadStmt.length", "# BLOAD takes a file and an offset", {}},
        {"BSaveStmt.file_name", "BSAVE @, 0, 1", {}},
        {"BSaveStmt.offset", "BSAVE \"f\", @, 1", {}},
        {"BSaveStmt.length", "BSAVE \"f\", 0, @", {}},
        {"KeyStmt.key", "KEY @, \"x\"", {}},
        {"KeyStmt.text", "KEY 1, @", {}},
        {"EnvironStmt.setting", "ENVIRON @", {}},
        {"DateStmt.value", "DATE$ = @", {}},
        {"TimeStmt.value", "TIME$ = @", {}},
        {"OutStmt.port", "OUT @, 1", {}},
        {"OutStmt.value", "OUT 1, @", {}},
        {"WaitStmt.port", "WAIT @, 1", {}},
        {"WaitStmt.and_mask", "WAIT 1, @", {}},
        {"WaitStmt.xor_mask", "WAIT 1, 1, @", {}},
        {"IoctlStmt.file_number", "IOCTL #@, \"x\"", {}},
        {"IoctlStmt.control", "IOCTL #1, @", {}},
        {"LSetStmt.target", "LSET @ = t$",
         {{Kind::Record, "Semantic error: Type mismatch at 6:10"}}},
        {"LSetStmt.value", "LSET t$ = @", {}},
        {"PokeStmt.address", "POKE @, 1", {}},
        {"PokeStmt.value", "POKE 1, @", {}},
        {"RunStmt.file", "RUN @",
         {{Kind::Number, "Error: RUN takes a line number or a file name, not n at 6:5"}, {Kind::Constant, "Error: RUN takes a line number or a file name, not c at 6:5"}, {Kind::Literal, "Error: RUN 5 needs a line number of the main program at 6:1"}, {Kind::Field, "Error: RUN takes a line number or a file name, not r.x at 6:7"}, {Kind::Element, "Error: RUN takes a line number or a file name, not qn(1%) at 6:5"}}},
        {"RandomizeStmt.seed", "RANDOMIZE @", {}},
        {"OnGosubStmt.selector", "ON @ GOSUB 9\n9 RETURN", {}},
        {"OnGotoStmt.selector", "ON @ GOTO 9\n9 PRINT", {}},
        {"LineInputStmt.file_number_expr", "LINE INPUT #@, t$", {}},
        {"LineInputStmt.prompt", "# the prompt is a string literal", {}},
        {"LineInputStmt.variable", "LINE INPUT @", {}},
        {"WidthStmt.file_number", "WIDTH #@, 80", {}},
        {"WidthStmt.columns", "WIDTH @", {}},
        {"WidthStmt.lines", "WIDTH 80, @", {}},
        {"SleepStmt.seconds", "SLEEP @", {}},
        {"DelayStmt.seconds", "_DELAY @", {}},
        {"GuiMethodStmt.args", "# a form's method: the GUI checks of its own test its arguments", {}},
        {"DefFnStmt.expression", "DEF FNf = @",
         {{Kind::Field, "Error: r.x is not a record field at 6:13"}}},
        {"UnaryExpr.operand", "PRINT -@", {}},
        {"BinaryExpr.left", "PRINT @ + 1", {}},
        {"BinaryExpr.right", "PRINT 1 + @", {}},
        {"FunctionCallExpr.arguments", "PRINT f(@)\nFUNCTION f (a)\nf = 1\nEND FUNCTION", {}},
        {"ArrayAccessExpr.indices", "# the parser writes every element as a call node", {}},
        {"MemberAccessExpr.object", "PRINT @.x",
         {{Kind::Array, "Error: qn is not an array of a TYPE in this module, so it has no field x at 6:7"}, {Kind::String, "Error: s$ is not a record, so it has no field x at 6:10"}, {Kind::Field, "Error: r.x is not a record, so it has no field x at 6:11"}, {Kind::Element, "Error: qn is not an array of a TYPE in this module, so it has no field x at 6:7"}}},
        {"LBOUND(0)", "PRINT LBOUND(@)", {}},
        {"LBOUND(1)", "PRINT LBOUND(qn, @)",
         {{Kind::Constant, "Error: Subscript out of range at 6:18: qn has 1 dimension"}, {Kind::Literal, "Error: Subscript out of range at 6:18: qn has 1 dimension"}}},
        {"UBOUND(0)", "PRINT UBOUND(@)", {}},
        {"UBOUND(1)", "PRINT UBOUND(qn, @)",
         {{Kind::Constant, "Error: Subscript out of range at 6:18: qn has 1 dimension"}, {Kind::Literal, "Error: Subscript out of range at 6:18: qn has 1 dimension"}}},
        {"LEN(0)", "PRINT LEN(@)", {}},
        {"VARPTR(0)", "PRINT VARPTR(@)", {}},
        {"VARPTR$(0)", "PRINT VARPTR$(@)",
         {{Kind::Literal, "Error: VARPTR$ needs a simple variable at 6:15"}, {Kind::Field, "Error: VARPTR$ needs a simple variable at 6:17"}, {Kind::Element, "Error: VARPTR$ needs a simple variable at 6:15"}}},
        {"VARSEG(0)", "PRINT VARSEG(@)", {}},
        {"COMMAND$(0)", "PRINT COMMAND$(@)", {}},
        {"COMMAND(0)", "PRINT COMMAND(@)", {}},
        {"CSRLIN(0)", "PRINT CSRLIN(@)", {}},
    };
    // Callers get a reference to the one static list, which stays valid until the program ends.
    return list;
}
// clang-format on

// Every expression slot of every row, and every argument of the built-ins with roles, with its role.
std::map<std::string, Role> row_slots() {
    // Both sources go into one map under the key style the forms use: owner and path joined by a
    // dot, as in ForStmt.counter, and a built-in with its argument's index counted from 0, as in
    // LBOUND(1).
    std::map<std::string, Role> slots;
    for (const ts::ast::OperandSlot& slot : ts::ast::operand_slots()) slots[slot.owner + "." + slot.path] = slot.role;
    for (const auto& [name, roles] : ts::semantic::builtin_argument_roles())
        for (std::size_t i = 0; i < roles.size(); ++i) slots[name + "(" + std::to_string(i) + ")"] = roles[i];
    return slots;
}

// The first error the compiler prints for the source, as the driver prints it; "" for none.
std::string first_error(const std::string& source) {
    // Errors of the lexer, the parser and the analysis gather here in the order they are reported,
    // so the front one is the first that a user would see.
    std::vector<std::string> errors;
    auto at = [](const ts::lexer::SourceLocation& l) {
        return " at " + std::to_string(l.line) + ":" + std::to_string(l.column);
    };
    ts::lexer::Lexer lexer(source, "t.bas");
    // A lexer error is taken with the text of what() alone; the parser's and the analysis's errors
    // get their place from the helper above.
    lexer.set_error_handler(
        [&](const ts::lexer::LexerError& e) { errors.push_back("Lexer: " + std::string(e.what())); });
    // The whole text is turned into tokens before parsing starts, so a lexer error comes ahead of
    // every parser error even when it stands further down the source.
    std::vector<ts::lexer::Token> tokens = lexer.tokenize_all();
    ts::parser::Parser parser(tokens);
    parser.set_error_handler([&](const ts::parser::ParserError& e) {
        // Warnings are left out, since one of them would otherwise count as the first error and
        // keep the later stages from running.
        if (!e.warning) errors.push_back("Parser: " + e.message + at(e.location));
    });
    parser.source_text = source;
    auto program = parser.parse_program();
    // A program that does not parse cleanly never reaches the analysis, so a parser message hides
    // whatever the role would have said. That is why the forms list "Parser: " messages as
    // exceptions.
    if (!errors.empty()) return errors.front();
    {
        // The symbol table and the resolver end with this block; the lowering below is given only
        // the syntax tree and a module.
        ts::semantic::SymbolTable table;
        ts::semantic::Resolver resolver(table);
        // The parser learns from the source whether variables must be declared, and the resolver
        // has to be told, or it would judge undeclared names by its own default.
        resolver.option_explicit = parser.option_explicit;
        resolver.set_error_handler([&](const ts::semantic::ResolverError& e) {
            // Only entries of severity Error count; anything milder must not stop the lowering
            // from having its turn.
            if (e.severity == ts::semantic::ResolverError::Error)
                errors.push_back("Semantic error: " + e.message + at(e.span.start));
        });
        resolver.resolve(program.get());
    }
    if (!errors.empty()) return errors.front();
    ts::ir::Module module("t");
    auto lowerer = std::make_unique<BasicLowerer>(module, nullptr);
    // The lowering is given no error handler here and its messages are read from standard error,
    // so the capture has to begin before lower and be collected right after it.
    testing::internal::CaptureStderr();
    lowerer->lower(program.get());
    std::istringstream printed(testing::internal::GetCapturedStderr());
    lowerer.reset();
    // Only a line that starts with a space and "Error: " counts, and the leading space is cut off
    // to match the table's messages. Other output of the lowering is passed over, and the first
    // such line wins.
    for (std::string line; std::getline(printed, line);)
        if (line.rfind(" Error: ", 0) == 0) return line.substr(1);
    return "";
}

struct Cell {
    std::string source;
    std::string expected;
};

Cell cell(const Form& form, const KindRow& kind, Role role) {
    // The form must contain the mark: the position is used below without a test, so the caller
    // leaves out the "# " forms, and EveryOperandHasAForm checks the rest.
    const std::size_t mark = form.program.find('@');
    std::string line = form.program;
    line.replace(mark, 1, kind.text);
    // Each line end before the mark moves the operand one line down. In "SELECT CASE 1\nCASE
    // @\nEND SELECT" there is one, so the row is 7.
    const int row = kFormLine + static_cast<int>(std::count(form.program.begin(), form.program.begin() + mark, '\n'));
    const std::size_t line_start = form.program.rfind('\n', mark);
    // Counts from 1 within the operand's own line. In that same form the line end is at index 13
    // and the mark at 19, so the column is 19 - 14 + 1 = 6. For a field, PRINT r.x has the mark at
    // 6 and an offset of 2, which gives column 9.
    const int column = static_cast<int>(mark - (line_start == std::string::npos ? 0 : line_start + 1)) + 1 + kind.at;
    // The statement messages name: the built-in's, the form's first words.
    const std::string& p = form.program;
    // The name ends at the first space, parenthesis or number sign, so MID$(@, 1) = t$ gives MID$.
    // LINE INPUT is the one statement named by two words, while a graphics LINE still gives LINE.
    std::string statement = p.rfind("LINE INPUT", 0) == 0 ? "LINE INPUT" : p.substr(0, p.find_first_of(" (#"));
    // The form for a built-in begins with PRINT, but its messages name the function, so LBOUND(0)
    // gives LBOUND.
    if (const std::size_t open = form.slot.find('('); open != std::string::npos) statement = form.slot.substr(0, open);
    Expect expect = by_role(role, statement);
    // Exceptions come after the role's messages because they replace them; kinds without an
    // exception keep what the role says.
    for (const auto& [k, m] : form.exceptions) expect[k] = m;
    // A kind with no entry is expected to compile without error. Otherwise the operand's place is
    // added, unless the message contains " at " already, so a message without a place must not use
    // that word in its text.
    std::string expected = expect.count(kind.kind) ? expect[kind.kind] : "";
    // A message that names only its line ("Error: line 6: ...") is taken as it stands.
    if (!expected.empty() && expected != kAnything && expected.find(" at ") == std::string::npos &&
        expected.rfind("Error: line ", 0) != 0)
        expected += " at " + std::to_string(row) + ":" + std::to_string(column);
    // The place was worked out on the form before the operand went in, which holds because the
    // operand begins exactly where the mark stood.
    return {kPrelude + line + "\n", expected};
}

TEST(OperandRoles, EveryOperandHasAForm) {
    const std::map<std::string, Role> slots = row_slots();
    // Filled while the forms are walked, so it catches a slot that is listed twice, and it is then
    // used the other way round to find slots without a form.
    std::set<std::string> formed;
    for (const Form& f : forms()) {
        EXPECT_TRUE(slots.count(f.slot)) << f.slot << ": no row has this slot";
        EXPECT_TRUE(formed.insert(f.slot).second) << f.slot << ": two forms";
        // A form that starts with "# " only gives a reason and needs no mark; any other form
        // without one would have no place for the operand.
        if (f.program.rfind("# ", 0) != 0) EXPECT_NE(f.program.find('@'), std::string::npos) << f.slot;
    }
    // This direction makes a new row or a new built-in role fail until a form is written for it.
    for (const auto& [slot, role] : slots)
        EXPECT_TRUE(formed.count(slot)) << slot << " (" << ts::ast::role_name(role)
                                        << "): the operand matrix has no form for this slot";
}

TEST(OperandRoles, EachKindOfOperandInEverySlot) {
    const std::map<std::string, Role> slots = row_slots();
    // With this variable set, cells that differ are printed with both messages instead of failing,
    // so one run lists all the differences.
    const bool dump = std::getenv("OPERAND_ROLES_DUMP") != nullptr;
    for (const Form& f : forms()) {
        // A form whose slot is unknown is passed over, because slots.at would throw for it;
        // EveryOperandHasAForm is the test that reports it.
        if (f.program.rfind("# ", 0) == 0 || !slots.count(f.slot)) continue;
        const Role role = slots.at(f.slot);
        for (const KindRow& kind : kKinds) {
            const Cell c = cell(f, kind, role);
            if (c.expected == kAnything) continue;
            // The comparison is for the exact text, place included, and an empty result has to
            // meet an empty expectation. An operand that is wrongly accepted therefore fails just
            // as one that is wrongly refused.
            const std::string got = first_error(c.source);
            if (dump && got != c.expected)
                std::cout << f.slot << " [" << ts::ast::role_name(role) << "] " << kind.name << ": got \"" << got
                          << "\" want \"" << c.expected << "\"\n";
            else
                EXPECT_EQ(got, c.expected)
                    << f.slot << " (" << ts::ast::role_name(role) << ") given a " << kind.name << ":\n"
                    << c.source;
        }
    }
}

}  // namespace
