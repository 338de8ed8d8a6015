/*
 * Lexes short BASIC sources and compares the tokens for words: names, keywords, suffixes, labels,
 * line numbers and meta-commands. Sources go through lex, which gives back tokens and error texts;
 * the table rows and several tests then compare the tokens as one rendered string. Two tests build
 * a Lexer directly and look at udt_variables, the set of record and control names that its
 * constructor gathers from the source. That set decides whether the period in a name such as p.x
 * splits it into three tokens or stays inside one identifier.
 */
#include <set>
// Identifiers, keywords, suffixes, dotted names, labels, line numbers and meta-commands.
#include <gtest/gtest.h>

#include "lex_helpers.h"

using namespace ts::lexer;
using lexer_test::lex;
using lexer_test::render;

namespace {

// Each row pairs a source with its tokens, written as kind, colon, text and parted by spaces, with
// NL for a newline; a colon token therefore reads "Colon::", and a string shows its contents
// without quotes. Position matters: "start:" at the head of a line is one AlphaLabel that swallows
// its colon, while y: after another statement stays an Identifier and a Colon. "10 PRINT" opens
// with a LineNumber, but "10X" and "10+1" with an IntegerLit. A meta-command behind an apostrophe
// has an NL before it, one behind REM has none.
const lexer_test::TokensRow kWordRows[] = {
    // Record variables split at the period; other dotted names are one identifier.
    {"DIM p AS Pt\np.x = 1",
     "KwDim:DIM Identifier:p KwAs:AS Identifier:Pt NL Identifier:p Period:. "
     "Identifier:x Equal:= IntegerLit:1"},
    {"p.x = 1", "Identifier:p.x Equal:= IntegerLit:1"},
    {"DIM p AS Pt\nx = p.q.r",
     "KwDim:DIM Identifier:p KwAs:AS Identifier:Pt NL Identifier:x Equal:= "
     "Identifier:p Period:. Identifier:q Period:. Identifier:r"},
    {"DIM a(1 TO 5) AS Rec\na(1).v = 2",
     "KwDim:DIM Identifier:a LParen:( IntegerLit:1 KwTo:TO IntegerLit:5 "
     "RParen:) KwAs:AS Identifier:Rec NL Identifier:a LParen:( IntegerLit:1 "
     "RParen:) Period:. Identifier:v Equal:= IntegerLit:2"},
    {"SUB f (r AS Rec)\nPRINT r.v",
     "KwSub:SUB Identifier:f LParen:( Identifier:r KwAs:AS Identifier:Rec "
     "RParen:) NL KwPrint:PRINT Identifier:r Period:. Identifier:v"},
    {"x AS INTEGER\nPRINT x.y", "Identifier:x KwAs:AS KwInteger:INTEGER NL KwPrint:PRINT Identifier:x.y"},
    {"s AS STRING * 10\nPRINT s.y",
     "Identifier:s KwAs:AS KwStringStr:STRING Asterisk:* IntegerLit:10 NL "
     "KwPrint:PRINT Identifier:s.y"},
    {"REM x AS T\nPRINT x.y", "NL KwPrint:PRINT Identifier:x.y"},
    {"PRINT \"x AS T\": ' y AS T\nPRINT x.a; y.a",
     "KwPrint:PRINT StringLit:x AS T Colon:: NL KwPrint:PRINT Identifier:x.a Semicolon:; Identifier:y.a"},
    {"my.var = 1", "Identifier:my.var Equal:= IntegerLit:1"},
    {"x = a. + 1", "Identifier:x Equal:= Identifier:a Period:. Plus:+ IntegerLit:1"},
    {"PRINT.5x", "Identifier:PRINT.5x"},
    // Suffixes.
    {"a$ = x&& + n~% + b`8", "Identifier:a$ Equal:= Identifier:x&& Plus:+ Identifier:n~% Plus:+ Identifier:b`8"},
    {"x = LEFT$(a$, 1) + left$(b$, 2)",
     "Identifier:x Equal:= KwLeftStr:LEFT$ LParen:( Identifier:a$ Comma:, "
     "IntegerLit:1 RParen:) Plus:+ KwLeftStr:left$ LParen:( Identifier:b$ "
     "Comma:, IntegerLit:2 RParen:)"},
    {"x = PRINT%", "Identifier:x Equal:= Identifier:PRINT%"},
    {"x = ENVIRON%", "Identifier:x Equal:= KwEnvironStr:ENVIRON%"},
    {"x = erl + Mod", "Identifier:x Equal:= KwEri:erl Plus:+ Mod:Mod"},
    // A statement that takes a file number, written against its #, is the keyword and a Hash.
    {"PRINT#1, x", "KwPrint:PRINT Hash:# IntegerLit:1 Comma:, Identifier:x"},
    {"print#f, USING \"#\"; 1",
     "KwPrint:print Hash:# Identifier:f Comma:, KwUsing:USING StringLit:# "
     "Semicolon:; IntegerLit:1"},
    {"LINE INPUT#1, a$", "KwLine:LINE KwInput:INPUT Hash:# IntegerLit:1 Comma:, Identifier:a$"},
    {"WRITE#1,a:INPUT#1,b:CLOSE#1,#2",
     "KwWrite:WRITE Hash:# IntegerLit:1 Comma:, Identifier:a Colon:: "
     "KwInput:INPUT Hash:# IntegerLit:1 Comma:, Identifier:b Colon:: "
     "KwClose:CLOSE Hash:# IntegerLit:1 Comma:, Hash:# IntegerLit:2"},
    {"FIELD#1, 2 AS a$", "KwField:FIELD Hash:# IntegerLit:1 Comma:, IntegerLit:2 KwAs:AS Identifier:a$"},
    {"GET#1,,r:PUT#1,2",
     "KwGet:GET Hash:# IntegerLit:1 Comma:, Comma:, Identifier:r Colon:: KwPut:PUT Hash:# "
     "IntegerLit:1 Comma:, IntegerLit:2"},
    {"LOCK#1:UNLOCK#1:SEEK#1,5:WIDTH#1,80",
     "KwLock:LOCK Hash:# IntegerLit:1 Colon:: KwUnlock:UNLOCK Hash:# "
     "IntegerLit:1 Colon:: KwSeek:SEEK Hash:# IntegerLit:1 Comma:, "
     "IntegerLit:5 Colon:: KwWidth:WIDTH Hash:# IntegerLit:1 Comma:, "
     "IntegerLit:80"},
    {"OPEN f FOR OUTPUT AS#2", "KwOpen:OPEN Identifier:f KwFor:FOR KwOutput:OUTPUT KwAs:AS Hash:# IntegerLit:2"},
    {"IOCTL$#1, c$", "KwIoctlStr:IOCTL$ Hash:# IntegerLit:1 Comma:, Identifier:c$"},
    // Other words keep a # suffix.
    {"x = n# + LPRINT# + CLS#",
     "Identifier:x Equal:= Identifier:n# Plus:+ Identifier:LPRINT# Plus:+ "
     "Identifier:CLS#"},
    // Labels and line numbers.
    {"start:", "AlphaLabel:start"},
    {"start :", "AlphaLabel:start"},
    {"  start: PRINT", "AlphaLabel:start KwPrint:PRINT"},
    {"PRINT:", "KwPrint:PRINT Colon::"},
    {"a$:", "Identifier:a$ Colon::"},
    {"x = 1: y:", "Identifier:x Equal:= IntegerLit:1 Colon:: Identifier:y Colon::"},
    {"10 PRINT", "LineNumber:10 KwPrint:PRINT"},
    {"10: PRINT", "LineNumber:10 KwPrint:PRINT"},
    {"  20 : PRINT", "LineNumber:20 KwPrint:PRINT"},
    {"10.5 PRINT", "AlphaLabel:10.5 KwPrint:PRINT"},
    {"10X", "IntegerLit:10 Identifier:X"},
    {"10+1", "IntegerLit:10 Plus:+ IntegerLit:1"},
    {"10.5X", "SingleLit:10.5 Identifier:X"},
    {"x = 10\n20", "Identifier:x Equal:= IntegerLit:10 NL LineNumber:20"},
    // Meta-commands.
    {"$include: 'x.bi'", "MetaInclude:$INCLUDE: 'x.bi'"},
    {"$DYNAMIC", "MetaDynamic:$DYNAMIC"},
    {"$Static x", "MetaStatic:$STATIC Identifier:x"},
    {"  ' $STATIC", "NL MetaStatic:$STATIC"},
    {"REM $DYNAMIC", "MetaDynamic:$DYNAMIC"},
    {"'$EXEICON:'app.ico'\n", "NL MetaExeicon:$EXEICON:'app.ico' NL"},
    {"$CONSOLE:ONLY", "MetaConsole:$CONSOLE:ONLY"},
    {"$EMBED:'a','b'", "MetaEmbed:$EMBED:'a','b'"},
    {"$SEGMENT\n$STORAGE\n$OPTION", "MetaSegment:$SEGMENT NL MetaStorage:$STORAGE NL MetaOption:$OPTION"},
    {"$RESIZE:ON\n", "KwRem:$RESIZE:ON NL"},
    {"'$VERSIONINFO:x=1", "NL KwRem:$VERSIONINFO:x=1"},
    {"REM $LIB: 'mylib.a'\nx", "KwRem:$LIB: 'mylib.a' NL Identifier:x"},
    {"x$ = \"\": PRINT $", "Identifier:x$ Equal:= StringLit: Colon:: KwPrint:PRINT TypeSuffixChar:$"},
};

TEST(Words, LexTheTable) { lexer_test::expect_rows(kWordRows); }

TEST(Words, SuffixesAreAttached) {
    struct Row {
        const char* source;
        TypeSuffix suffix;
    };
    // After a backquote the bit count decides: `8 and `32 give Integer and `64 gives Long, but an
    // unsigned ~`32 also gives Long, since its upper half does not fit 32 signed bits. A tilde
    // with nothing after it is no suffix. STRING without its $ has none either, though it shares
    // the kind KwStringStr.
    const Row rows[] = {
        {"a$", TypeSuffix::String},
        {"x&&", TypeSuffix::Long},
        {"n~%", TypeSuffix::Integer},
        {"b`8", TypeSuffix::Integer},
        {"LEFT$", TypeSuffix::String},
        {"c#", TypeSuffix::Double},
        {"d!", TypeSuffix::Single},
        {"e@", TypeSuffix::Currency},
        {"f", TypeSuffix::None},
        {"g~", TypeSuffix::None},
        {"STRING", TypeSuffix::None},
        // The last character decides: these hold 64 bits.
        {"r%&", TypeSuffix::Long},
        {"u~%&", TypeSuffix::Long},
        {"k`64", TypeSuffix::Long},
        {"v~`32", TypeSuffix::Long},
        {"w`32", TypeSuffix::Integer},
        {"y%%", TypeSuffix::Integer},
    };
    for (const auto& row : rows) {
        auto lexed = lex(row.source);
        // The single token proves that the suffix was taken into the word. Were it split off,
        // index 0 would still exist and the check below would look at half of the source.
        ASSERT_EQ(lexed.tokens.size(), 1u) << row.source;
        EXPECT_EQ(lexed.tokens[0].suffix, row.suffix) << row.source;
    }
}

TEST(Words, LineNumberValues) {
    // The token is copied out with auto, because the result of lex is a temporary that ends with
    // this statement.
    auto small = lex("10 PRINT").tokens[0];
    ASSERT_TRUE(small.value.has_value());
    EXPECT_EQ(small.value->kind, NumericValue::Integer);
    EXPECT_EQ(small.value->int_value, 10);
    // A number too large to store keeps its kind, LineNumber, but carries no value, so code that
    // reads the value must test has_value() first.
    auto big = lex("99999999999 PRINT").tokens[0];
    EXPECT_EQ(big.kind, TokenKind::LineNumber);
    EXPECT_FALSE(big.value.has_value());
    // With a fraction the word is an AlphaLabel, known by its text alone, so there is no number to
    // read.
    EXPECT_FALSE(lex("10.5 PRINT").tokens[0].value.has_value());
}

TEST(Words, NoPrefixRenamesAfterItsLine) {
    // The same word stands before and after the directive, to show that the renaming works
    // forwards and leaves the first line as it was.
    const char* source = "x = NEWIMAGE\n$NOPREFIX\nx = NEWIMAGE + RGB + WIDTH + HEIGHT + _RGB";
    auto lexed = lex(source);
    // After the directive, NEWIMAGE and HEIGHT take the kind and the text of their underscore
    // forms, and RGB becomes the identifier _RGB. WIDTH is left alone, being a keyword without an
    // underscore, and _RGB does not get a second one.
    EXPECT_EQ(render(lexed.tokens),
              "Identifier:x Equal:= Identifier:NEWIMAGE NL KwRem:$NOPREFIX NL Identifier:x Equal:= "
              "ExtNewimage:_NEWIMAGE Plus:+ Identifier:_RGB Plus:+ KwWidth:WIDTH Plus:+ ExtHeight:_HEIGHT "
              "Plus:+ Identifier:_RGB");
    // The underscore goes in front and the $ stays, so a suffixed word is renamed too. The last
    // token is the word itself, as lex leaves no end-of-file token in the list.
    auto suffixed = lex("$NOPREFIX\nx = EMBEDDED$");
    EXPECT_EQ(suffixed.tokens.back().kind, TokenKind::ExtEmbedded);
    EXPECT_EQ(suffixed.tokens.back().text, "_EMBEDDED$");
}

TEST(Words, UnknownMetaCommandIsReported) {
    auto lexed = lex("x = 1\n$FOO bar\n");
    ASSERT_EQ(lexed.errors.size(), 1u);
    EXPECT_EQ(lexed.errors[0], "Unknown metacommand: $FOO at 2:1");
    // The unknown command gives no token, yet lexing goes on behind it: bar and the newline still
    // come out, so one bad line does not cost the rest of the source.
    EXPECT_EQ(render(lexed.tokens), "Identifier:x Equal:= IntegerLit:1 NL Identifier:bar NL");
}

TEST(Words, RecordScanCollectsUpperCaseNames) {
    // Building the Lexer is enough to fill the set; no token is asked for. The scan goes by the
    // shape "name AS word" and not by the statement, so the a of NAME a AS b is taken as well.
    Lexer lexer("DIM SHARED pt AS Point, q(3) AS Rec\nNAME a AS b\nx AS _BYTE\ny AS T%\n9z AS T\n", "t");
    EXPECT_EQ(lexer.udt_variables.count("PT"), 1u);
    EXPECT_EQ(lexer.udt_variables.count("Q"), 1u);
    EXPECT_EQ(lexer.udt_variables.count("A"), 1u);
    // X is left out because _BYTE is a built-in type, and Y because T% carries a suffix and so
    // names no record type.
    EXPECT_EQ(lexer.udt_variables.count("X"), 0u);
    EXPECT_EQ(lexer.udt_variables.count("Y"), 0u);
    // The total rules out stray entries, such as one made from 9z, which starts with a digit and
    // is no name.
    EXPECT_EQ(lexer.udt_variables.size(), 3u);
}

TEST(Words, RecordScanCollectsDeclaredControls) {
    // The source mixes declarations with lookalikes. Two spaces inside COMMAND  BUTTON, a list
    // after it and a start behind a colon are all accepted. An assignment to LABEL y, the member
    // access on FORM1, a BUTTON followed by a number and OPTION BASE add nothing, nor does the
    // TEXTBOX after THEN.
    Lexer lexer(
        "FORM Form1\nCOMMAND  BUTTON ok, cancel: LABEL lbl\nIF 1 THEN TEXTBOX t1 ELSE x = 1\n"
        "LABEL y = 5\nFORM1.Caption = \"x\"\nBUTTON 5\nOPTION BASE 1\n",
        "t");
    // Copying into a std::set puts the names in a fixed order, and comparing whole sets catches
    // extra names as well as absent ones.
    EXPECT_EQ(std::set<std::string>(lexer.udt_variables.begin(), lexer.udt_variables.end()),
              (std::set<std::string>{"FORM1", "OK", "CANCEL", "LBL"}));
    // Shows what the set is for: once Form1 is declared as a control, Form1.Caption splits at the
    // period as a record variable would.
    EXPECT_EQ(render(lex("FORM Form1\nForm1.Caption = 1").tokens),
              "Identifier:FORM Identifier:Form1 NL Identifier:Form1 Period:. Identifier:Caption Equal:= "
              "IntegerLit:1");
}

}  // namespace
