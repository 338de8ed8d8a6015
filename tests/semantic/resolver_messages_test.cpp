// Every semantic message, at its position, for small programs run through the real lexer and
// parser. Each case is a program and the lines the compiler prints for it, in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lexer/lexer.h"
#include "parser/parser.h"
#include "semantic/resolver.h"

namespace ts::semantic {
namespace {

// One row of a test table. Both pointers are borrowed, so the text they point at must outlive the
// call to run_cases: string literals do, and TargetsInEveryBodyKind keeps its built programs in a
// vector for that reason.
struct Case {
    const char* name;
    const char* source;
    // The complete expected output, in order. An empty list means that the program must give no
    // report and that the resolver must accept it.
    std::vector<std::string> lines;
};

// What one run of analyse leaves behind. The lines come either from the lexer and parser or from
// the resolver, never from both, so the prefix of the first line tells how far the program got.
struct Outcome {
    std::vector<std::string> lines;  // lexer, parser and resolver reports
    // False when the run stopped before the resolver, otherwise the value that resolve returned.
    bool ok = true;
};

// Runs one program through lexer, parser and resolver, each with a handler that turns its reports
// into text. The symbol table and the resolver are built anew on each call, so declarations of one
// program cannot leak into the next.
Outcome analyse(const std::string& source) {
    Outcome out;
    auto note = [&](const std::string& prefix, const std::string& message, const ts::lexer::SourceLocation& at) {
        out.lines.push_back(prefix + message + " at " + std::to_string(at.line) + ":" + std::to_string(at.column));
    };
    // The file name is part of the expected text: the message about a file opened twice quotes the
    // earlier OPEN as t.bas:1:1.
    ts::lexer::Lexer lexer(source, "t.bas");
    // Set before tokenize_all, because a report made with no handler in place would not reach
    // out.lines.
    lexer.set_error_handler([&](const ts::lexer::LexerError& e) { note("Lexer error: ", e.what(), e.location); });
    std::vector<ts::lexer::Token> tokens = lexer.tokenize_all();
    ts::parser::Parser parser(tokens);
    parser.set_error_handler([&](const ts::parser::ParserError& e) { note("Parser: ", e.what(), e.location); });
    parser.source_text = source;
    // Taken before parsing, while the list holds lexer reports alone. Afterwards the count could
    // no longer separate them from the parser's lines.
    std::size_t lexer_errors = out.lines.size();
    auto program = parser.parse_program();
    // The parser is judged by its error_count and not by its lines, since its warnings arrive
    // through the same handler with the same prefix. For the lexer a single report is enough to
    // stop. The lines gathered so far are kept, so the caller can show why the program got no
    // further.
    if (lexer_errors > 0 || parser.error_count > 0) {
        out.ok = false;
        return out;
    }
    out.lines.clear();  // parser warnings of an error-free parse are not shown
    SymbolTable table;
    Resolver resolver(table);
    // The parser is the one that meets OPTION _EXPLICIT, so its finding is handed over before
    // resolve runs.
    resolver.option_explicit = parser.option_explicit;
    resolver.set_error_handler([&](const ResolverError& e) {
        // Anything that is not a Warning is labelled an error. The two prefixes are more than
        // display text: run_cases and the corpus test search for them at the start of a line, so a
        // change here has to be made there too. The position is the start of the reported span.
        note(e.severity == ResolverError::Warning ? "Semantic warning: " : "Semantic error: ", e.what(), e.span.start);
    });
    // The resolver's own verdict, kept apart from the reports so that run_cases can check the one
    // against the other.
    out.ok = resolver.resolve(program.get());
    return out;
}

// Every case must lex and parse: one that does not says nothing about semantic analysis, and
// fails as a broken case.
void run_cases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        Outcome out = analyse(c.source);
        // A search backwards from position 0 can match only at the very start, so this is a prefix
        // test. An empty list passes on to the comparisons below, as silence is what many cases
        // expect.
        if (!out.lines.empty() && out.lines.front().rfind("Semantic", 0) != 0) {
            ADD_FAILURE() << c.name << ": the program does not reach semantic analysis: " << out.lines.front();
            // The failure does not end the test, so the rows after a broken one still run.
            continue;
        }
        // Compares the whole list, so a missing, extra, reworded or reordered report fails the
        // case. The program is printed with the failure because the row's name alone seldom
        // explains it.
        EXPECT_EQ(out.lines, c.lines) << c.name << ":\n" << c.source;
        bool has_error = false;
        // Worked out from the expected lines, not the actual ones. A case that lists only warnings
        // must still resolve successfully, while one "Semantic error: " line among them means that
        // resolve must return false.
        for (const auto& l : c.lines) has_error |= l.rfind("Semantic error: ", 0) == 0;
        EXPECT_EQ(out.ok, !has_error) << c.name;
    }
}

using L = std::vector<std::string>;

TEST(SemanticMessages, DeclarationsAndLookup) {
    // Lines and columns count from 1. A duplicate is placed at the start of the second definition,
    // so in "duplicate sub" it is the SUB keyword on the third line, 3:1. A misused name is placed
    // at the name itself: Work in "Y = Work" is at column 5.
    run_cases({
        {"declare then define", "DECLARE SUB Foo\nSUB Foo\nEND SUB\n", {}},
        {"duplicate sub", "SUB Foo\nEND SUB\nSUB Foo\nEND SUB\n", L{"Semantic error: Duplicate SUB name 'Foo' at 3:1"}},
        {"sub after function", "FUNCTION Foo\nFoo = 1\nEND FUNCTION\nSUB Foo\nEND SUB\n",
         L{"Semantic error: Duplicate SUB name 'Foo' at 4:1"}},
        {"duplicate function", "FUNCTION F\nF = 1\nEND FUNCTION\nFUNCTION F\nF = 2\nEND FUNCTION\n",
         L{"Semantic error: Duplicate FUNCTION name 'F' at 4:1"}},
        {"duplicate type", "TYPE T\nA AS INTEGER\nEND TYPE\nTYPE T\nB AS INTEGER\nEND TYPE\n",
         L{"Semantic error: Duplicate TYPE name 'T' at 4:1"}},
        {"sub named like a builtin", "SUB CCur\nEND SUB\n", L{"Semantic error: Duplicate SUB name 'CCur' at 1:1"}},
        {"option explicit", "OPTION _EXPLICIT\nCount = 1\nCount = 2\n_Count = 3\n",
         L{"Semantic error: Variable 'Count' not defined (OPTION _EXPLICIT) at 2:1"}},
        {"undeclared sub", "CALL Foo\n", L{"Semantic warning: Subprogram 'Foo' not declared at 1:1"}},
        {"undeclared sub without CALL", "Foo 1, 2\n", L{"Semantic warning: Subprogram 'Foo' not declared at 1:1"}},
        {"unsupported qb64 keyword stays silent", "CALL _MD5(\"x\")\n", {}},
        {"calls that need no declaration", "CALL TITLE(\"x\")\nCALL DOEVENTS\n", {}},
        {"not a subprogram", "X = 1\nCALL X\n", L{"Semantic warning: 'X' is not a subprogram at 2:1"}},
        {"sub used as a variable", "SUB Work\nEND SUB\nY = Work\n",
         L{"Semantic warning: 'Work' is not a variable at 3:5"}},
        // X(2) beside a variable X is an array of its own; subscripts given to a declared variable
        // are refused by the lowering, at their place.
        {"variable with subscripts", "X = 1\nY = X(2)\nDIM t$\nx$ = t$(1)\n", {}},
        {"extension functions bare, then with an argument",
         "PRINT _FONTWIDTH; _fontheight; _WIDTH\nPRINT _FONTWIDTH(16); _FontHeight(8); _WIDTH(0)\n"
         "SUB S\nPRINT _HEIGHT: PRINT _HEIGHT(0)\nEND SUB\n"
         "FUNCTION F\nF = _PI: F = _PI(2)\nEND FUNCTION\n",
         {}},
        {"a constant under another suffix", "CONST n% = 5\nn$ = \"x\"\nPRINT n!; LEN(n)\n",
         L{"Semantic error: Duplicate definition: n$ is a constant at 2:1"}},
        {"underscore variable with subscripts", "_Count = 1\nY = _Count(2)\n", {}},
        {"declared variable named like an extension function", "DIM _PRINTMODE AS INTEGER\nY = _PRINTMODE(2)\n", {}},
        {"unknown name with arguments is an array", "Y = Foo(1)\nPRINT UBOUND(Foo)\n", {}},
        {"argument count", "SUB Foo (a)\nEND SUB\nCALL Foo(1, 2)\n",
         L{"Semantic error: Argument count mismatch: Foo takes 1 argument(s), 2 given at 3:1"}},
    });
}

// The position is usually that of the jump statement, after any line number: in "20 GOTO 30" the
// GOTO starts at column 4. ON ERROR GOTO 500 is placed at its GOTO, column 10, and ON X GOTO at
// the expression after ON, column 4.
TEST(SemanticMessages, LineNumbersAndLabels) {
    run_cases({
        {"undefined line number", "10 PRINT 1\n20 GOTO 30\n", L{"Semantic error: Undefined line number 30 at 2:4"}},
        {"defined line number", "10 PRINT 1\n20 GOTO 10\n", {}},
        {"undefined label", "GOSUB Missing\n", L{"Semantic error: Undefined label 'Missing' at 1:1"}},
        {"goto out of a sub", "SUB Work\nGOTO Finish\nEND SUB\nFinish:\nEND\n",
         L{"Semantic error: Undefined label 'Finish' in Work at 2:1"}},
        {"restore to the main program", "SUB Work\nRESTORE Table\nEND SUB\nTable:\nDATA 1\n", {}},
        {"resume to the main program", "SUB Work\nRESUME Handler\nEND SUB\nHandler:\nEND\n", {}},
        {"on error to a missing line", "ON ERROR GOTO 500\n", L{"Semantic error: Undefined line number 500 at 1:10"}},
        {"resume to a missing label", "RESUME Nowhere\n", L{"Semantic error: Undefined label 'Nowhere' at 1:1"}},
        {"restore to a missing line", "RESTORE 100\n", L{"Semantic error: Undefined line number 100 at 1:1"}},
        {"resume next and resume 0", "RESUME NEXT\nRESUME 0\nRESUME\n", {}},
        {"last reference reported", "GOTO 99\nGOTO 99\n", L{"Semantic error: Undefined line number 99 at 2:1"}},
        {"label inside a loop", "GOTO inner\nWHILE 1\ninner:\nPRINT 1\nWEND\n", {}},
        {"return to a missing line", "RETURN 100\n", L{"Semantic error: Undefined line number 100 at 1:1"}},
        {"return to a label is not checked", "RETURN Missing\n", {}},
        {"on goto", "X = 2\nON X GOTO 10, 20\n10 PRINT 1\n", L{"Semantic error: Undefined line number 20 at 2:4"}},
        {"on gosub", "ON 1 GOSUB Here, There\nHere:\nRETURN\n", L{"Semantic error: Undefined label 'There' at 1:4"}},
        {"reports in source order", "GOTO b\nGOTO 7\nGOTO a\n",
         L{"Semantic error: Undefined label 'b' at 1:1", "Semantic error: Undefined line number 7 at 2:1",
           "Semantic error: Undefined label 'a' at 3:1"}},
    });
}

// A line number or label written as the first line of any body, or further down it, is a jump
// target like one at the top level.
TEST(SemanticMessages, TargetsInEveryBodyKind) {
    // Each pair is the text before and after the spot where the target goes, without the line
    // breaks at the join. Some openings end in a PRINT, which puts the target further down the
    // body. The last pair nests an IF in a CASE ELSE in a FOR, so its closing text runs from the
    // innermost body outwards.
    const std::pair<const char*, const char*> bodies[] = {
        {"IF X THEN", "END IF"},
        {"IF X THEN\nPRINT\nELSEIF Y THEN", "END IF"},
        {"IF X THEN\nPRINT\nELSE", "END IF"},
        {"SELECT CASE X\nCASE 1", "END SELECT"},
        {"SELECT CASE X\nCASE 1, 2 TO 3", "CASE ELSE\nPRINT\nEND SELECT"},
        {"SELECT CASE X\nCASE IS > 1\nPRINT\nCASE ELSE", "END SELECT"},
        {"SELECT CASE X$\nCASE \"a\"\nPRINT", "END SELECT"},
        {"FOR I = 1 TO 2", "NEXT"},
        {"WHILE X", "WEND"},
        {"DO", "LOOP"},
        {"DO UNTIL X", "LOOP"},
        {"FOR I = 1 TO 2\nSELECT CASE I\nCASE ELSE\nIF X THEN", "END IF\nEND SELECT\nNEXT"},
    };
    std::vector<Case> cases;
    // Owns the program text that the rows in cases point into, so it has to stay alive and
    // unchanged until run_cases returns.
    std::vector<std::string> sources;
    // Two programs for each pair: one jumps to a line number, the other to a label.
    sources.reserve(std::size(bodies) * 2);
    for (const auto& [open, close] : bodies) {
        // The jump stands outside the body and its target inside. The first pair gives the lines X
        // = 1: GOTO 270, then IF X THEN, 270 PRINT "y" and END IF.
        sources.push_back(std::string("X = 1: GOTO 270\n") + open + "\n270 PRINT \"y\"\n" + close + "\n");
        sources.push_back(std::string("GOSUB There\n") + open + "\nThere:\nPRINT\n" + close + "\n");
    }
    // The pointers are taken only after the last push_back, when nothing can move the strings any
    // more. The program serves as its own name, so a failure shows which body kind broke, and the
    // empty list demands that no report is made.
    for (const auto& source : sources) cases.push_back({source.c_str(), source.c_str(), {}});
    run_cases(cases);
}

// EXIT is checked for being inside some loop, not for the matching kind, so EXIT DO within a FOR
// passes. A FOR counter may get its string type from a suffix, an AS clause or a DEFSTR range, and
// all three are refused at the counter, column 5 of the FOR line.
TEST(SemanticMessages, ControlFlow) {
    // The check for a function result is looser than its message: one store in a single branch is
    // enough, and EXIT FUNCTION counts as well. The name must be written as in the header, so Area
    // = 1 does not count for FUNCTION area. A function called MAIN is exempt.
    run_cases({
        {"exit outside loop", "EXIT FOR\n", L{"Semantic warning: EXIT outside of loop at 1:1"}},
        {"exit do inside for", "FOR I = 1 TO 2\nEXIT DO\nNEXT\n", {}},
        {"string counter", "PRINT\nFOR a$ = 1 TO 2\nNEXT\n",
         L{"Semantic error: Type mismatch: FOR counter 'a$' must be numeric at 2:5"}},
        {"counter declared as a string", "DIM t AS STRING\nFOR t = 1 TO 2\nNEXT\n",
         L{"Semantic error: Type mismatch: FOR counter 't' must be numeric at 2:5"}},
        {"counter of a DEFSTR letter", "DEFSTR S\nFOR s = 1 TO 3\nNEXT\nFOR n = 1 TO 3\nNEXT\n",
         L{"Semantic error: Type mismatch: FOR counter 's' must be numeric at 2:5"}},
        {"counters of every numeric kind",
         "FOR a% = 1 TO 2: NEXT\nFOR b& = 1 TO 2: NEXT\nFOR c# = 1 TO 2: NEXT\n"
         "DIM d AS CURRENCY\nFOR d = 1 TO 2: NEXT\n",
         {}},
        {"exit sub anywhere", "SUB S\nEXIT SUB\nEND SUB\n", {}},
        {"two case else", "SELECT CASE 1\nCASE ELSE\nCASE ELSE\nEND SELECT\n",
         L{"Semantic error: Multiple CASE ELSE in SELECT CASE at 1:1"}},
        {"function returns", "FUNCTION Area (r)\nArea = 3.14 * r * r\nEND FUNCTION\n", {}},
        {"function returns in a branch", "FUNCTION Area (r)\nIF r > 0 THEN Area = 1\nEND FUNCTION\n", {}},
        {"function without result", "FUNCTION Area (r)\nPRINT r\nEND FUNCTION\n",
         L{"Semantic warning: FUNCTION 'Area' may not return a value on all paths at 1:1"}},
        {"function result in other case", "FUNCTION area\nArea = 1\nEND FUNCTION\n",
         L{"Semantic warning: FUNCTION 'area' may not return a value on all paths at 1:1"}},
        {"exit function counts", "FUNCTION F\nEXIT FUNCTION\nEND FUNCTION\n", {}},
        {"function main", "FUNCTION MAIN\nEND FUNCTION\n", {}},
        {"recursive call is the function", "FUNCTION Total (n)\nTotal = Total(n - 1)\nEND FUNCTION\n", {}},
        // Any statement that stores into the result sets it.
        {"result set by READ, INPUT, a FOR counter and SWAP",
         "FUNCTION R$\nREAD R$\nEND FUNCTION\nFUNCTION I\nINPUT I\nEND FUNCTION\n"
         "FUNCTION C% (k%)\nFOR C% = 1 TO k%: NEXT\nEND FUNCTION\nFUNCTION S (v)\nSWAP S, v\nEND FUNCTION\n"
         "DEF FNr$\nREAD FNr$\nEND DEF\nDATA x, y\n",
         {}},
    });
}

// An unknown member of a record is an error, while a member taken from a plain number is only a
// warning. Both are placed at the member, not at the variable before it: in "P.Z = 2" the Z is
// column 3. Adding a number to a string draws no report at this stage.
TEST(SemanticMessages, Expressions) {
    run_cases({
        {"gui constant", "PRINT VBYESNO\n", {}},
        {"member of a record", "TYPE Pt\nX AS INTEGER\nEND TYPE\nDIM P AS Pt\nP.X = 1\nP.Z = 2\n",
         L{"Semantic error: 'Pt' has no member 'Z' at 6:3"}},
        {"member of a number", "N% = 1\nPRINT N%.X\n", L{"Semantic warning: Member access requires UDT at 2:10"}},
        {"msgbox without prompt", "X = MSGBOX()\n",
         L{"Semantic error: MsgBox needs a prompt and at most buttons and a title at 1:5"}},
        {"msgbox with a prompt", "X = MSGBOX(\"hi\")\n", {}},
        {"string plus number", "A$ = \"x\" + 1\n", {}},
    });
}

// A name keeps the type it had when first met. With Z = 5, DEFSTR Z, Z = "x", the variable was
// numeric before the range began, so the last line warns. Inside a SUB or FUNCTION the same name
// is a fresh variable under the ranges in force there, unless SHARED ties it to the main
// program's; a DEF FN body sees the main program's variables directly.
TEST(SemanticMessages, Statements) {
    // DIM A(10) fixes the size, so a later REDIM is an error unless REM $DYNAMIC, a variable bound
    // or DIM SHARED made the array resizable. For files, only literal numbers are followed. A
    // third OPEN of #1 still quotes the first one, 1:1, and a CLOSE with or without a number, or
    // an IF in between, ends the suspicion.
    run_cases({
        {"string to number", "X% = \"a\"\n",
         L{"Semantic warning: Assigning string to numeric variable (will be coerced) at 1:1"}},
        {"number to string", "A$ = 5\n",
         L{"Semantic warning: Assigning numeric to string variable (will be coerced) at 1:1"}},
        {"numbers of different kinds", "X% = 1.5\nY# = X%\n", {}},
        // A DEFtype statement counts from where it stands, for names not met before it.
        {"number before DEFSTR", "Y = 3\nDEFSTR Y\nY = 4\nZ = 5\nDEFSTR Z\nZ = \"x\"\n",
         L{"Semantic warning: Assigning string to numeric variable (will be coerced) at 6:1"}},
        {"string after DEFSTR", "DEFSTR S\nS = \"x\"\nS = 2\n",
         L{"Semantic warning: Assigning numeric to string variable (will be coerced) at 3:1"}},
        {"a SUB takes the ranges where it stands", "SUB A (p)\np = 1\nEND SUB\nDEFSTR P\nSUB B (p)\np = 1\nEND SUB\n",
         L{"Semantic warning: Assigning numeric to string variable (will be coerced) at 6:1"}},
        {"ranges in a SUB stay there", "SUB A\nDEFSTR Q\nq = \"x\"\nEND SUB\nq = 1\n", {}},
        // A SUB's own variable is not the main program's of the same name; a SHARED one is.
        {"a SUB's own variable", "a = 5\nDEFSTR A\nSUB S\na = \"x\"\nEND SUB\n", {}},
        {"a FUNCTION's own variable", "DIM a\nDEFSTR A\nFUNCTION F\na = \"x\"\nF = 1\nEND FUNCTION\n", {}},
        {"a shared variable", "DIM SHARED b\nDEFSTR B\nSUB T\nb = \"x\"\nEND SUB\n",
         L{"Semantic warning: Assigning string to numeric variable (will be coerced) at 4:1"}},
        {"a DEF FN sees the main program's variables", "c = 5\nDEFSTR C\nDEF FNv (p)\nc = \"x\"\nFNv = p\nEND DEF\n",
         L{"Semantic warning: Assigning string to numeric variable (will be coerced) at 4:1"}},
        {"a variable named SHARED in the SUB", "b = 5\nDEFSTR B\nSUB T\nSHARED b\nb = \"x\"\nEND SUB\n",
         L{"Semantic warning: Assigning string to numeric variable (will be coerced) at 5:1"}},
        {"print using a number", "PRINT USING 5; 1\n",
         L{"Semantic warning: PRINT USING format should be STRING type at 1:1"}},
        {"print using a string", "F$ = \"##\"\nPRINT USING F$; 1\n", {}},
        {"duplicate dim", "DIM A AS INTEGER\nDIM A AS INTEGER\n",
         L{"Semantic warning: Duplicate declaration of 'A' at 2:5"}},
        {"dim after implicit use", "Y = A\nDIM A AS LONG\n", {}},
        {"array beside scalar", "DIM X\nDIM X(5)\n", {}},
        {"redim of a static array", "DIM A(10)\nREDIM A(20)\n",
         L{"Semantic error: Cannot REDIM 'A': it was dimensioned $STATIC. Put it under 'REM $DYNAMIC', declare it as "
           "DIM A(), or size it with a variable. at 2:1"}},
        {"redim under $DYNAMIC", "REM $DYNAMIC\nDIM A(10)\nREDIM A(20)\n", {}},
        {"redim of a variable-sized array", "N = 10\nDIM A(N)\nREDIM A(20)\n", {}},
        {"redim of a shared array", "DIM SHARED A(10)\nREDIM A(20)\n", {}},
        {"redim declares", "REDIM B(5)\nREDIM B(9)\n", {}},
        {"redim in a sub makes its own array", "DIM A(10)\nSUB S\nREDIM A(5)\nEND SUB\n", {}},
        {"redim of a shared static array in a sub", "DIM A(10)\nSUB S\nSHARED A()\nREDIM A(5)\nEND SUB\n",
         L{"Semantic error: Cannot REDIM 'A': it was dimensioned $STATIC. Put it under 'REM $DYNAMIC', declare it as "
           "DIM A(), or size it with a variable. at 4:1"}},
        {"erase undeclared", "ERASE Q\n", L{"Semantic error: Array not declared: Q at 1:1"}},
        {"erase declared", "DIM Q(5)\nERASE Q\n", {}},
        {"option base twice", "OPTION BASE 1\nOPTION BASE 1\n",
         L{"Semantic error: OPTION BASE can only appear once per module at 2:1"}},
        {"file opened twice", "OPEN \"a\" FOR INPUT AS #1\nOPEN \"b\" FOR INPUT AS #1\nOPEN \"c\" FOR INPUT AS #1\n",
         L{"Semantic warning: File #1 may already be open (previous OPEN at t.bas:1:1) at 2:1",
           "Semantic warning: File #1 may already be open (previous OPEN at t.bas:1:1) at 3:1"}},
        {"close between opens", "OPEN \"a\" FOR INPUT AS #1\nCLOSE #1\nOPEN \"b\" FOR INPUT AS #1\n", {}},
        {"plain close", "OPEN \"a\" FOR INPUT AS #1\nCLOSE\nOPEN \"b\" FOR INPUT AS #1\n", {}},
        {"if between opens", "OPEN \"a\" FOR INPUT AS #1\nIF 1 THEN PRINT\nOPEN \"b\" FOR INPUT AS #1\n", {}},
        {"variable file number", "F = 1\nOPEN \"a\" FOR INPUT AS #F\nOPEN \"b\" FOR INPUT AS #F\n", {}},
        {"every statement's names", "OPTION _EXPLICIT\nLOCATE Y, X\n",
         L{"Semantic error: Variable 'Y' not defined (OPTION _EXPLICIT) at 2:8",
           "Semantic error: Variable 'X' not defined (OPTION _EXPLICIT) at 2:11"}},
    });
}

// A TYPE nobody declared is told once, where an AS clause names it, and nothing is said of the
// variables and parameters of that type afterwards.
TEST(SemanticMessages, UnknownTypes) {
    // The report points at the type name after AS: in "SUB P (p AS nosuch)" that is column 13. One
    // clause that covers two fields, as in "AS gone a, b", is told once. The last row has a TYPE
    // below the SUB that uses it and expects silence, so a lookup must not depend on source order.
    run_cases({
        {"parameter", "SUB P (p AS nosuch)\nPRINT p.x\np.y = 1\nEND SUB\n",
         L{"Semantic error: Type 'nosuch' not defined at 1:13"}},
        {"dim and its uses", "DIM k AS nosuchtype\nk.x = 1\nPRINT k.x\nk = k\n",
         L{"Semantic error: Type 'nosuchtype' not defined at 1:10"}},
        {"declare and function result",
         "DECLARE SUB Q (z AS nothere)\nFUNCTION F (a) AS nowhere\nF = 1\nEND FUNCTION\n",
         L{"Semantic error: Type 'nothere' not defined at 1:21", "Semantic error: Type 'nowhere' not defined at 2:19"}},
        {"record fields, one clause for two", "TYPE T\nAS gone a, b\nc AS INTEGER\nEND TYPE\nDIM v AS T\nPRINT v.a\n",
         L{"Semantic error: Type 'gone' not defined at 2:4"}},
        {"common", "COMMON SHARED c AS notype, d AS INTEGER, e AS _BYTE\nc.x = 1\n",
         L{"Semantic error: Type 'notype' not defined at 1:20"}},
        {"redim, static and shared in a procedure",
         "SUB S\nREDIM r(3) AS t1\nSTATIC s AS t2\nSHARED g AS t3\nEND SUB\n",
         L{"Semantic error: Type 't1' not defined at 2:15", "Semantic error: Type 't2' not defined at 3:13",
           "Semantic error: Type 't3' not defined at 4:13"}},
        {"a TYPE declared below its use", "SUB P (q AS Pt)\nPRINT q.x\nEND SUB\nTYPE Pt\nx AS INTEGER\nEND TYPE\n", {}},
    });
}

// A parameter named twice: x and x! where SINGLE is the default, a name declared AS a type with
// any suffix; x% beside x$, and x beside the array x(), are two.
TEST(SemanticMessages, ParametersNamedTwice) {
    // The report points at the second of the two names and quotes it as written, suffix included.
    // Under DEFINT A-Z a plain n is already an integer, so n% repeats it, at column 16. BYVAL is
    // not part of the name, and a DECLARE is checked even without a body.
    run_cases({
        {"same name", "SUB S (x, x)\nEND SUB\n",
         L{"Semantic error: Duplicate definition: x is already a parameter of S at 1:11"}},
        {"default suffix", "SUB S (x, y%, X!)\nEND SUB\n",
         L{"Semantic error: Duplicate definition: X! is already a parameter of S at 1:15"}},
        {"under DEFINT", "DEFINT A-Z\nFUNCTION F (n, n%)\nF = 1\nEND FUNCTION\n",
         L{"Semantic error: Duplicate definition: n% is already a parameter of F at 2:16"}},
        {"AS takes every suffix", "SUB S (a AS INTEGER, a$)\nEND SUB\n",
         L{"Semantic error: Duplicate definition: a$ is already a parameter of S at 1:22"}},
        {"declare", "DECLARE SUB Q (BYVAL v, v)\n",
         L{"Semantic error: Duplicate definition: v is already a parameter of Q at 1:25"}},
        {"library routines",
         "DECLARE LIBRARY\nSUB Beep2 (BYVAL n AS LONG, BYVAL N AS LONG)\nEND DECLARE\n"
         "DECLARE FUNCTION Add& LIB \"m\" (a&, b&, A&)\n",
         L{"Semantic error: Duplicate definition: N is already a parameter of Beep2 at 2:35",
           "Semantic error: Duplicate definition: A& is already a parameter of Add& at 4:40"}},
        {"different names", "SUB S (x%, x$, q(), q, y)\nEND SUB\nDEF FNa (x, y)\nFNa = x\nEND DEF\n", {}},
    });
}

// Declaring a control again with the same type is silent; only another type is an error, and it
// names the first type. Known names that do not fit the control are told apart from unknown ones:
// a Label "has no Text property", but Colour "is not a property" at all. Methods follow the same
// split, with SetFocus and Fly.
TEST(SemanticMessages, GuiForms) {
    // Reports come in the order of analysis, not by column. In "X$ = Text1" the right side is
    // examined first, giving the error at 2:6, and only then the assignment, whose warning stands
    // at 2:1. That warning appears because the faulty value counts as numeric.
    run_cases({
        {"control redeclared", "DIM Text1 AS TextBox\nDIM Text1 AS TextBox\nDIM Text1 AS Label\n",
         L{"Semantic error: 'Text1' is already declared as a TextBox at 3:1"}},
        {"control without property", "DIM Text1 AS TextBox\nX$ = Text1\n",
         L{"Semantic error: TextBox Text1 is used without a property (for example Text1.Text) at 2:6",
           "Semantic warning: Assigning numeric to string variable (will be coerced) at 2:1"}},
        {"event a control lacks", "DIM Form1 AS Form\nSUB Form1_Click\nEND SUB\n",
         L{"Semantic warning: SUB Form1_Click: a Form has no CLICK event, so it is never called at 2:1"}},
        {"event sub with parameters", "DIM Command1 AS CommandButton\nSUB Command1_Click (x)\nEND SUB\n",
         L{"Semantic error: Event SUB Command1_Click must not have parameters at 2:1"}},
        {"control named like a sub", "SUB Go\nEND SUB\nDIM Go AS Label\n",
         L{"Semantic error: 'Go' is already used as a SUB and cannot name a control at 3:1"}},
        {"method checks",
         "DIM Form1 AS Form\nDIM Label1 AS Label\nForm1.Show\nForm1.Show 1\nLabel1.SetFocus\nForm1.Fly\n",
         L{"Semantic error: Too many arguments for Show at 4:1",
           "Semantic error: Label Label1 has no SetFocus method at 5:1",
           "Semantic error: 'Fly' is not a method of Form Form1 at 6:1"}},
        {"properties", "DIM Label1 AS Label\nA$ = Label1.Caption\nB$ = Label1.Text\nC = Label1.Colour\n",
         L{"Semantic error: Label Label1 has no Text property at 3:13",
           "Semantic warning: Assigning numeric to string variable (will be coerced) at 3:1",
           "Semantic error: 'Colour' is not a property of Label Label1 at 4:12"}},
    });
}

// The test programs of every component and the examples are valid BASIC: they must lex and parse,
// and analysing them must not fail. Programs that are meant to fail (NAME.err beside them) are
// left out.
TEST(SemanticCorpus, ProgramsAnalyseWithoutFalseErrors) {
    namespace fs = std::filesystem;
    // Counts the programs that reached the resolver. Directories that do not exist are skipped
    // silently, so this number shows how much a run covered.
    int analysed = 0;
    for (const char* dir : {"tests/programs", "tests/parser", "examples"}) {
        // TSL6_SOURCE_DIR must be defined when the test is compiled; the search starts there and
        // not in the directory the test is run from.
        fs::path root = fs::path(TSL6_SOURCE_DIR) / dir;
        std::error_code ec;
        // With an error_code a missing directory gives false instead of an exception, and the loop
        // goes on to the next one.
        if (!fs::is_directory(root, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".bas") continue;
            fs::path err = path;
            // replace_extension changes the path it is called on, hence the copy: for bad.bas this
            // looks for bad.err in the same directory.
            if (fs::exists(err.replace_extension(".err"))) continue;
            // Binary mode hands the lexer the bytes as they are on disk, with no translation of
            // line ends.
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string source = text.str();
            if (source.rfind("\xEF\xBB\xBF", 0) == 0) source.erase(0, 3);  // the driver drops a UTF-8 mark
            // The emptiness test comes first because back() on an empty string is undefined. It
            // also follows the removal of the mark, so a file holding nothing else stays empty.
            if (!source.empty() && source.back() != '\n') source += '\n';  // and ends the last line
            Outcome out = analyse(source);
            // A failed run still counts as parsed if its first line is the resolver's. The order
            // of the tests matters: front() is reached only when the list is not empty, which also
            // holds for the message below.
            bool parsed = out.ok || out.lines.empty() || out.lines.front().rfind("Semantic", 0) == 0;
            if (!parsed) {
                ADD_FAILURE() << path.string() << " does not reach semantic analysis: " << out.lines.front();
                continue;
            }
            ++analysed;
            // Warnings are allowed in these programs. A line fails only if the error prefix stands
            // at its very start, where rfind returns 0.
            for (const auto& line : out.lines)
                EXPECT_NE(line.rfind("Semantic error: ", 0), 0u) << path.string() << ": " << line;
        }
    }
    // Stored with the test's result, so it shows up in the XML report.
    RecordProperty("analysed", analysed);
}

}  // namespace
}  // namespace ts::semantic
