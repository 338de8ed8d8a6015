// Renderings of statements whose text depends on their fields, one table per node family.
#include <gtest/gtest.h>

#include "builders.h"

namespace ast_test {
namespace {

using Op = BinaryExpr::Op;

// One case of a table: what names the case in a failure message, build makes the node, and
// expected is its full text compared exactly. Rows go into a braced std::vector, which copies its
// elements, so a row holds a function that makes the statement, not a move-only std::unique_ptr.
struct Row {
    const char* what;
    // A plain function pointer, so the lambdas in the tables cannot capture anything. Values that
    // vary between similar rows are passed as literals to helpers such as do_loop, on_error and
    // resume. The lambda must return exactly std::unique_ptr<Stmt> to convert, which is why those
    // helpers and make return the base type.
    std::unique_ptr<Stmt> (*build)();
    const char* expected;
};

// Builds each node just before its comparison and drops it right after, so rows share no state.
// EXPECT_EQ lets the remaining rows run after a mismatch, and row.what tells which one failed.
void expect_renderings(const std::vector<Row>& rows) {
    for (const Row& row : rows) EXPECT_EQ(row.build()->to_string(), row.expected) << row.what;
}

// Creates a T with its default field values, lets fill change what the case is about, and hands it
// back as a Stmt. A field that fill leaves alone keeps its default, so the expected text may
// depend on defaults too; the OPEN without FOR row does. T is named by the caller, while Fill is
// deduced from the lambda.
template <typename T, typename Fill>
std::unique_ptr<Stmt> make(Fill fill) {
    auto s = std::make_unique<T>();
    fill(*s);
    return s;
}

// Takes both parts by value and moves them on, because expressions and statement lists own their
// nodes and cannot be copied.
IfStmt::Branch branch(ExprPtr condition, StmtList body) {
    return IfStmt::Branch{std::move(condition), std::move(body)};
}

// Builds the five DO forms. Kind 0 prints WHILE, 1 prints UNTIL and 2 means no condition; position
// 0 puts the condition after DO and 1 after LOOP. For example, do_loop(1, 1) gives "DO \n
// EXIT\nLOOP UNTIL X".
std::unique_ptr<Stmt> do_loop(unsigned kind, unsigned position) {
    return make<DoStmt>([&](DoStmt& s) {
        s.condition_kind = kind;
        s.condition_position = position;
        // Kind 2 leaves the condition null, as a bare DO ... LOOP has none to store.
        if (kind != 2) s.condition = id("X");
        s.body = list(exit_stmt());
    });
}

// In the expected strings integer literals carry a % suffix and binary expressions stand in
// parentheses, so bin(Op::Gt, id("a"), num(1)) reads (a > 1%). Spacing is part of the check: the
// DO rows expect a space after DO, and after a leading condition as well.
TEST(ControlFlowRendering, Table) {
    expect_renderings({
        {"IF without ELSE",
         [] {
             return make<IfStmt>(
                 [](IfStmt& s) { s.branches.push_back(branch(bin(Op::Gt, id("a"), num(1)), list(exit_stmt()))); });
         },
         "IF (a > 1%) THEN\n  EXIT\nEND IF"},
        {"IF, ELSEIF, ELSE",
         [] {
             // The first branch prints as IF and the later ones as ELSEIF, in the order they were
             // pushed. The ELSE line appears because else_body is filled; the IF without ELSE row
             // leaves it untouched.
             return make<IfStmt>([](IfStmt& s) {
                 s.branches.push_back(branch(id("a"), list(exit_stmt(), exit_stmt())));
                 // An empty body adds no line, so ELSEIF b THEN is followed directly by ELSE.
                 s.branches.push_back(branch(id("b"), {}));
                 s.else_body = list(std::make_unique<BeepStmt>());
             });
         },
         "IF a THEN\n  EXIT\n  EXIT\nELSEIF b THEN\nELSE\n  BEEP\nEND IF"},
        {"nested block: inner lines keep only their own indent",
         [] {
             // A block puts two spaces before each body statement's text as a whole, not before
             // each of its lines. The inner IF renders as "IF x THEN\n  EXIT\nEND IF"; the FOR
             // indents only its first line, so EXIT stays at two spaces and END IF at none. A
             // change to recursive indentation would have to update this row.
             return make<ForStmt>([](ForStmt& s) {
                 s.variable = "i";
                 s.start = num(1);
                 s.limit = num(3);
                 s.body =
                     list(make<IfStmt>([](IfStmt& i) { i.branches.push_back(branch(id("x"), list(exit_stmt()))); }));
             });
         },
         "FOR i = 1% TO 3%\n  IF x THEN\n  EXIT\nEND IF\nNEXT i"},
        {"SELECT CASE with a shared body, a range and CASE ELSE",
         [] {
             return make<SelectCaseStmt>([](SelectCaseStmt& s) {
                 s.selector = id("n");
                 // This entry and the range after it have no body of their own and are flagged as
                 // sharing the next one. They print as bare CASE lines, and the EXIT appears once,
                 // under the third entry.
                 SelectCaseStmt::CaseRange one;
                 one.value = num(1);
                 one.shares_next_body = true;
                 SelectCaseStmt::CaseRange range;
                 range.value = num(3);
                 // Setting upper turns the entry into a range: 3 and 5 print as CASE 3% TO 5%.
                 range.upper = num(5);
                 range.shares_next_body = true;
                 SelectCaseStmt::CaseRange rel;
                 rel.value = num(7);
                 // The expected line for this entry is CASE 7%, so neither uses_is nor relation
                 // shows up in the text.
                 rel.uses_is = true;
                 rel.relation = ">";
                 rel.body = list(exit_stmt());
                 SelectCaseStmt::CaseRange other;
                 // With is_else set the entry needs no value and prints as CASE ELSE.
                 other.is_else = true;
                 other.body = list(std::make_unique<BeepStmt>());
                 s.cases.push_back(std::move(one));
                 s.cases.push_back(std::move(range));
                 s.cases.push_back(std::move(rel));
                 s.cases.push_back(std::move(other));
             });
         },
         "SELECT CASE n\nCASE 1%\nCASE 3% TO 5%\nCASE 7%\n  EXIT\nCASE ELSE\n  BEEP\nEND SELECT"},
        {"FOR with STEP",
         [] {
             return make<ForStmt>([](ForStmt& s) {
                 s.variable = "k%";
                 s.start = num(10);
                 s.limit = num(0);
                 // A unary minus prints without parentheses, giving STEP -2%, unlike the binary
                 // expressions in this table. Rows that leave step unset show no STEP part at all.
                 s.step = un(UnaryExpr::Op::Minus, num(2));
                 s.body = list(exit_stmt());
             });
         },
         "FOR k% = 10% TO 0% STEP -2%\n  EXIT\nNEXT k%"},
        {"FOR with an empty body",
         [] {
             // With the body left empty, NEXT i follows the FOR line directly, with no blank line
             // between them.
             return make<ForStmt>([](ForStmt& s) {
                 s.variable = "i";
                 s.start = num(1);
                 s.limit = id("n");
             });
         },
         "FOR i = 1% TO n\nNEXT i"},
        {"WHILE",
         [] {
             return make<WhileStmt>([](WhileStmt& s) {
                 s.condition = bin(Op::Lt, id("i"), num(3));
                 s.body = list(exit_stmt());
             });
         },
         "WHILE (i < 3%)\n  EXIT\nWEND"},
        {"DO WHILE X ... LOOP", [] { return do_loop(0, 0); }, "DO WHILE X \n  EXIT\nLOOP"},
        {"DO UNTIL X ... LOOP", [] { return do_loop(1, 0); }, "DO UNTIL X \n  EXIT\nLOOP"},
        {"DO ... LOOP WHILE X", [] { return do_loop(0, 1); }, "DO \n  EXIT\nLOOP WHILE X"},
        {"DO ... LOOP UNTIL X", [] { return do_loop(1, 1); }, "DO \n  EXIT\nLOOP UNTIL X"},
        {"DO ... LOOP", [] { return do_loop(2, 0); }, "DO \n  EXIT\nLOOP"},
        {"GOTO line", [] { return make<GotoStmt>([](GotoStmt& s) { s.target = 100; }); }, "GOTO 100"},
        {"GOTO label", [] { return make<GotoStmt>([](GotoStmt& s) { s.target = std::string("done"); }); }, "GOTO done"},
        {"GOSUB label", [] { return make<GosubStmt>([](GosubStmt& s) { s.target = std::string("sub1"); }); },
         "GOSUB sub1"},
        {"RETURN line", [] { return make<ReturnStmt>([](ReturnStmt& s) { s.line_number = 20; }); }, "RETURN 20"},
        {"RETURN label is not shown", [] { return make<ReturnStmt>([](ReturnStmt& s) { s.label = "back"; }); },
         "RETURN"},
        {"ON GOTO",
         [] {
             // The expected text is fixed: it contains neither the selector n nor the targets 10
             // and done, so this row only proves that filled fields leave it unchanged.
             return make<OnGotoStmt>([](OnGotoStmt& s) {
                 s.selector = id("n");
                 s.targets = {"10", "done"};
             });
         },
         "ON x GOTO ..."},
    });
}

// Mode 1 prints RESUME NEXT and mode 2 prints GOTO 0, both without a target. Mode 0 prints GOTO
// with the line or the label, whichever is present, and just ON ERROR when both are absent. The
// mode is a plain number so that the rows can stay short.
std::unique_ptr<Stmt> on_error(unsigned mode, std::optional<int> line, std::optional<std::string> label) {
    auto s = std::make_unique<OnErrorStmt>();
    s->mode = static_cast<OnErrorMode>(mode);
    s->line_number = line;
    s->label = std::move(label);
    return s;
}

// Modes 0 to 2 print NEXT, a line and a label, and mode 3 prints RESUME 0. The number need not
// name a known mode: the row with 9 expects the bare keyword. The target must be given for every
// mode, so rows that do not depend on it pass 0.
std::unique_ptr<Stmt> resume(unsigned mode, JumpTarget target) {
    auto s = std::make_unique<ResumeStmt>();
    s->mode = static_cast<ResumeMode>(mode);
    s->target = std::move(target);
    return s;
}

// A parameter list is printed even when empty, as in SUB Hello (), with a space before the
// parenthesis.
TEST(ProcedureRendering, Table) {
    expect_renderings({
        {"SUB without parameters", [] { return make<SubStmt>([](SubStmt& s) { s.name = "Hello"; }); },
         "SUB Hello ()\nEND SUB"},
        {"STATIC SUB with parameters",
         [] {
             return make<SubStmt>([](SubStmt& s) {
                 s.name = "Draw";
                 s.params.push_back({"x", std::make_shared<Type>(BuiltinType::Integer)});
                 // A null type is allowed for a parameter and leaves out the AS part, so this one
                 // prints as a, while x prints as x AS INTEGER.
                 s.params.push_back({"a", nullptr, true});
                 // STATIC gets a line of its own between the header and the body, without
                 // indentation.
                 s.is_static = true;
                 s.body = list(exit_stmt());
             });
         },
         "SUB Draw (x AS INTEGER, a)\nSTATIC\n  EXIT\nEND SUB"},
        {"FUNCTION with a suffix return type",
         [] {
             return make<FunctionStmt>([](FunctionStmt& s) {
                 s.name = "Twice%";
                 s.params.push_back({"n", std::make_shared<Type>(BuiltinType::Long)});
                 // The return type is printed in words after the parameters even though the name
                 // already ends in %, giving Twice% (n AS LONG) AS INTEGER.
                 s.return_type = Type::from_suffix(TypeSuffix::Integer);
                 // has_let is left at its default here, so the assignment prints without LET. The
                 // next row sets it and expects the keyword.
                 s.body = list(make<LetStmt>([](LetStmt& l) {
                     l.target = id("Twice%");
                     l.value = bin(Op::Mul, id("n"), num(2));
                 }));
             });
         },
         "FUNCTION Twice% (n AS LONG) AS INTEGER\n  Twice% = (n * 2%)\nEND FUNCTION"},
        {"LET written",
         [] {
             return make<LetStmt>([](LetStmt& s) {
                 s.has_let = true;
                 s.target = id("a");
                 s.value = str("x");
             });
         },
         "LET a = \"x\""},
        {"ON ERROR RESUME NEXT", [] { return on_error(1, std::nullopt, std::nullopt); }, "ON ERROR RESUME NEXT"},
        {"ON ERROR GOTO 0", [] { return on_error(2, std::nullopt, std::nullopt); }, "ON ERROR GOTO 0"},
        {"ON ERROR GOTO line", [] { return on_error(0, 100, std::nullopt); }, "ON ERROR GOTO 100"},
        {"ON ERROR GOTO label", [] { return on_error(0, std::nullopt, "fail"); }, "ON ERROR GOTO fail"},
        {"ON ERROR without target", [] { return on_error(0, std::nullopt, std::nullopt); }, "ON ERROR"},
        {"RESUME NEXT", [] { return resume(0, 0); }, "RESUME NEXT"},
        {"RESUME line", [] { return resume(1, 30); }, "RESUME 30"},
        {"RESUME label", [] { return resume(2, std::string("again")); }, "RESUME again"},
        {"plain RESUME", [] { return resume(3, 0); }, "RESUME 0"},
        {"unknown RESUME mode", [] { return resume(9, 0); }, "RESUME"},
        {"CHAIN MERGE", [] { return make<ChainStmt>([](ChainStmt& s) { s.merge = true; }); }, "CHAIN MERGE"},
    });
}

TEST(DeclarationRendering, Table) {
    expect_renderings({
        {"TYPE with an array member",
         [] {
             return make<TypeDeclStmt>([](TypeDeclStmt& s) {
                 s.name = "Point";
                 s.fields.push_back({"x", std::make_shared<Type>(BuiltinType::Integer), false, {}});
                 // The flag together with the sizes 3 and 4 makes this an array member, printed as
                 // v(3, 4). The sizes are plain integers here, so they carry no % suffix, unlike
                 // the bounds of DIM below.
                 s.fields.push_back({"v", std::make_shared<Type>(BuiltinType::Single), true, {3, 4}});
                 auto fixed = std::make_shared<Type>(BuiltinType::String);
                 fixed->is_fixed_string = true;
                 // The length is stored in the type but is not part of its text, so the member
                 // prints as tag AS STRING.
                 fixed->fixed_length = 10;
                 s.fields.push_back({"tag", fixed, false, {}});
             });
         },
         "TYPE Point\n  x AS INTEGER\n  v(3, 4) AS SINGLE\n  tag AS STRING\nEND TYPE"},
        {"DIM of a scalar and arrays",
         [] {
             return make<DimStmt>([](DimStmt& s) {
                 DimStmt::Variable scalar;
                 scalar.name = "n";
                 scalar.type = std::make_shared<Type>(BuiltinType::Long);
                 DimStmt::Variable arr;
                 arr.name = "a";
                 arr.type = std::make_shared<Type>(BuiltinType::Single);
                 // Each dimension is a pair of expressions of which one is printed. This pair has
                 // a null first part and prints 10%; the next one holds 1 and 5 and prints 1%.
                 arr.bounds.emplace_back(nullptr, num(10));
                 arr.bounds.emplace_back(num(1), num(5));
                 // No type is set, so only the name is printed, with no AS part.
                 DimStmt::Variable untyped;
                 untyped.name = "b";
                 s.variables.push_back(std::move(scalar));
                 s.variables.push_back(std::move(arr));
                 s.variables.push_back(std::move(untyped));
             });
         },
         "DIM n AS LONG, a(10%, 1%) AS SINGLE, b"},
        {"REDIM PRESERVE", [] { return make<RedimStmt>([](RedimStmt& s) { s.preserve = true; }); }, "REDIM PRESERVE"},
        {"OPTION BASE 1", [] { return make<OptionBaseStmt>([](OptionBaseStmt& s) { s.base = 1; }); }, "OPTION BASE 1"},
        {"DEFSTR still renders DEFtype",
         [] {
             // Both the type and the letter range are filled, yet the text stays the bare keyword.
             return make<DefTypeStmt>([](DefTypeStmt& s) {
                 s.type = BuiltinType::String;
                 s.ranges.push_back({'A', 'C'});
             });
         },
         "DEFtype"},
        {"DECLARE LIBRARY with declarations",
         [] {
             // The text holds only the keywords, so neither the library name nor the contained
             // declaration appears in it.
             return make<DeclareLibraryBlock>([](DeclareLibraryBlock& s) {
                 s.library = "user32";
                 s.declarations.push_back(std::make_unique<DeclareStmt>());
             });
         },
         "DECLARE LIBRARY"},
    });
}

// The two flags describe the separator written after the item, not before it. Both may be false;
// the last item of a PRINT without a trailing separator looks like that.
PrintStmt::Item item(ExprPtr e, bool comma, bool semicolon) { return PrintStmt::Item{std::move(e), comma, semicolon}; }

TEST(DataAndFileRendering, Table) {
    expect_renderings({
        {"DATA", [] { return make<DataStmt>([](DataStmt& s) { s.items = exprs(str("1"), str(""), str("a b")); }); },
         "DATA \"1\", \"\", \"a b\""},
        {"READ", [] { return make<ReadStmt>([](ReadStmt& s) {
                          // Variable names are stored as text and printed as given, so b$ keeps
                          // its suffix.
                          s.names = {"a", "b$"};
                      }); }, "READ a, b$"},
        {"RESTORE line", [] { return make<RestoreStmt>([](RestoreStmt& s) { s.line_number = 200; }); }, "RESTORE 200"},
        {"RESTORE label", [] { return make<RestoreStmt>([](RestoreStmt& s) { s.label = "table"; }); }, "RESTORE table"},
        {"OPEN without FOR",
         [] {
             // mode is not set, so the row relies on the default of 3, which prints as RANDOM.
             // NodeDefaults below checks that default separately.
             return make<OpenStmt>([](OpenStmt& s) {
                 s.file_name = "data.txt";
                 s.file_name_expr = str("data.txt");
                 s.file_number = 1;
             });
         },
         "OPEN \"data.txt\" FOR RANDOM AS #1"},
        {"OPEN FOR OUTPUT with an expression file number and LEN",
         [] {
             return make<OpenStmt>([](OpenStmt& s) {
                 // Only file_name is filled, not file_name_expr, so the quoted "f$" must come from
                 // the plain string.
                 s.file_name = "f$";
                 s.mode = 1;
                 // An expression file number does not reach the text. The plain file_number was
                 // left alone, and #0 is printed instead of h.
                 s.file_number_expr = id("h");
                 s.record_length = num(128);
                 // The access mode is stored but adds nothing to the text, whereas record_length
                 // adds the LEN part.
                 s.access = 2;
             });
         },
         "OPEN \"f$\" FOR OUTPUT AS #0 LEN = 128%"},
        {"OPEN FOR BINARY",
         [] {
             return make<OpenStmt>([](OpenStmt& s) {
                 // Mode 4 prints BINARY. The file name was never set, and it still prints as a
                 // pair of quotes.
                 s.mode = 4;
                 s.file_number = 3;
             });
         },
         "OPEN \"\" FOR BINARY AS #3"},
        {"PRINT a, b; c",
         [] {
             // Separators follow their items: the comma flag of a and the semicolon flag of b give
             // "a, b; c".
             return make<PrintStmt>([](PrintStmt& s) {
                 s.items.push_back(item(id("a"), true, false));
                 s.items.push_back(item(id("b"), false, true));
                 s.items.push_back(item(id("c"), false, false));
             });
         },
         "PRINT a, b; c"},
        {"PRINT # with a trailing semicolon and TAB",
         [] {
             return make<PrintStmt>([](PrintStmt& s) {
                 // A file number adds #2 and a comma before the first item.
                 s.file_number = 2;
                 s.items.push_back(item(call("TAB", exprs(num(5))), false, true));
                 // The semicolon flag on the last item is not printed: the expected text ends
                 // right after "x".
                 s.items.push_back(item(str("x"), false, true));
             });
         },
         "PRINT #2, TAB(5%); \"x\""},
        {"PRINT items without separators and an empty item",
         [] {
             return make<PrintStmt>([](PrintStmt& s) {
                 s.items.push_back(item(id("a"), false, false));
                 // An item may have no expression at all. It contributes no text of its own, and a
                 // single comma ends up between a and b.
                 s.items.push_back(item(nullptr, true, false));
                 s.items.push_back(item(id("b"), false, false));
             });
         },
         "PRINT a, b"},
        {"USING is not rendered",
         [] {
             return make<PrintStmt>([](PrintStmt& s) {
                 s.has_using = true;
                 s.using_format = str("##.#");
                 s.items.push_back(item(id("x"), false, false));
             });
         },
         "PRINT x"},
        {"UNLOCK", [] { return make<LockStmt>([](LockStmt& s) { s.is_lock = false; }); }, "UNLOCK"},
    });
}

// Most rows here fill in arguments and still expect the bare keyword. They fix that these nodes
// print which statement they are, not what they were given; an extended rendering has to change
// these strings.
TEST(ScreenAndSystemRendering, Table) {
    expect_renderings({
        {"PRESET", [] { return make<PsetStmt>([](PsetStmt& s) { s.is_preset = true; }); }, "PRESET"},
        {"PSET with arguments",
         [] {
             return make<PsetStmt>([](PsetStmt& s) {
                 s.x = num(1);
                 s.y = num(2);
                 s.color = num(4);
             });
         },
         "PSET"},
        {"PALETTE USING without start or count",
         [] { return make<PaletteStmt>([](PaletteStmt& s) { s.using_array = id("pal"); }); }, "PALETTE USING"},
        {"PALETTE attribute, colour",
         [] {
             return make<PaletteStmt>([](PaletteStmt& s) {
                 s.attribute = num(1);
                 s.color = num(4);
             });
         },
         "PALETTE"},
        {"LINE with everything",
         [] {
             return make<GraphicsLineStmt>([](GraphicsLineStmt& s) {
                 s.has_start = true;
                 s.x1 = num(0);
                 s.y1 = num(0);
                 s.x2 = num(9);
                 // All four coordinates and a box mode are set, and none of them shows in the
                 // text.
                 s.y2 = num(9);
                 s.box_mode = 2;
             });
         },
         "LINE"},
        {"control method",
         [] {
             return make<GuiMethodStmt>([](GuiMethodStmt& s) {
                 // Object and method are joined with a dot. The next row adds four arguments and
                 // expects the same form without them.
                 s.object = "Form1";
                 s.method = "Show";
             });
         },
         "Form1.Show"},
        {"control method with arguments",
         [] {
             return make<GuiMethodStmt>([](GuiMethodStmt& s) {
                 s.object = "btn";
                 s.method = "Move";
                 s.args = exprs(num(1), num(2), num(3), num(4));
             });
         },
         "btn.Move"},
    });
}

// Code that creates a node and sets only some fields relies on these values. Most of them are not
// zero; the zero and empty ones are listed to fix them as well.
TEST(NodeDefaults, FieldsThatDoNotStartAtZero) {
    EXPECT_EQ(OpenStmt().mode, 3u);
    EXPECT_TRUE(InputStmt().question_mark);
    EXPECT_TRUE(LockStmt().is_lock);
    EXPECT_TRUE(LSetStmt().is_lset);
    EXPECT_EQ(GfxPutStmt().action, 4u);
    EXPECT_EQ(KeyStmt().action, -1);
    EXPECT_EQ(DoStmt().condition_kind, 2u);
    EXPECT_EQ(DoStmt().condition_position, 0u);
    // std::get throws if the variant holds another alternative, so this checks both that a fresh
    // target is a line number and that it is 0.
    EXPECT_EQ(std::get<int>(GotoStmt().target), 0);
    EXPECT_EQ(std::get<int>(ResumeStmt().target), 0);
    EXPECT_EQ(TimerEventStmt().interval, 0.0);
    EXPECT_EQ(TimerOnStmt().timer_id, 0);

    GraphicsLineStmt line;
    EXPECT_EQ(line.box_mode, 0);
    // The flags are joined into one condition, so a failure tells that one of them is set but not
    // which.
    EXPECT_FALSE(line.has_start || line.step1 || line.step2);
    EXPECT_FALSE(line.color.has_value() || line.style.has_value());
    PaintStmt paint;
    EXPECT_FALSE(paint.paint_color || paint.border_color || paint.extra || paint.step);
    OpenStmt open;
    EXPECT_FALSE(open.access || open.lock || open.record_length);
}

// An empty optional and an optional holding a null pointer are different states.
TEST(NodeDefaults, OptionalArgumentsTellAbsentFromWritten) {
    ScreenStmt screen;
    screen.mode = num(12);
    // emplace() without an argument stores a null pointer in the optional, which makes it present
    // but empty. color_switch is never touched and stays absent, so code reading such a field must
    // test has_value() first and the pointer second.
    screen.active_page.emplace();
    EXPECT_TRUE(screen.mode.has_value());
    EXPECT_TRUE(screen.active_page.has_value());
    EXPECT_EQ(*screen.active_page, nullptr);
    EXPECT_FALSE(screen.color_switch.has_value());
}

}  // namespace
}  // namespace ast_test
