// Resolver checks on hand-built syntax trees: forms the parser rarely or never produces (nested
// label statements, ON ... GOTO nodes, the array-access node) and the pass order itself.
#include <gtest/gtest.h>

#include "semantic/resolver.h"

namespace ts::semantic {
namespace {

namespace ast = ts::ast;

// Puts one position on both ends of the span and hands the node back, so it can be built and
// placed in a single expression. The file id is left as constructed; open_file sets it separately.
// Column defaults to 1, which is why most expected reports end in ":1".
template <class T>
std::unique_ptr<T> at(std::unique_ptr<T> node, std::uint32_t line, std::uint32_t column = 1) {
    node->span.start.line = node->span.end.line = line;
    node->span.start.column = node->span.end.column = column;
    return node;
}

ast::ExprPtr id(const std::string& name) { return std::make_unique<ast::IdentifierExpr>(name); }

ast::ExprPtr num(int value) {
    auto lit = std::make_unique<ast::LiteralExpr>();
    lit->value.int_value = value;
    return lit;
}

// The target carries its own kind: an int is a line number, a std::string a label. Callers spell
// out std::string for labels so the choice is explicit.
std::unique_ptr<ast::GotoStmt> go_to(ast::JumpTarget target, std::uint32_t line) {
    auto stmt = at(std::make_unique<ast::GotoStmt>(), line);
    stmt->target = std::move(target);
    return stmt;
}

// Only the statement gets a position; the target identifier built here keeps its default span.
std::unique_ptr<ast::LetStmt> let(const std::string& name, ast::ExprPtr value, std::uint32_t line) {
    auto stmt = at(std::make_unique<ast::LetStmt>(), line);
    stmt->target = id(name);
    stmt->value = std::move(value);
    return stmt;
}

// Runs the resolver and returns its reports in the driver's form.
std::vector<std::string> resolve(ast::Program& program, bool* ok = nullptr) {
    // A fresh table for each call keeps the symbols of one program from affecting the next, which
    // matters where a test calls this several times.
    SymbolTable table;
    Resolver resolver(table);
    std::vector<std::string> lines;
    resolver.set_error_handler([&](const ResolverError& e) {
        // Anything that is not a Warning is written as an error. The position is the start of the
        // span, as line:column, so a node placed with at(node, 2, 7) ends its report in "at 2:7".
        lines.push_back(std::string(e.severity == ResolverError::Warning ? "Semantic warning: " : "Semantic error: ") +
                        e.what() + " at " + std::to_string(e.span.start.line) + ":" +
                        std::to_string(e.span.start.column));
    });
    bool result = resolver.resolve(&program);
    if (ok) *ok = result;
    return lines;
}

using Lines = std::vector<std::string>;

TEST(ResolverTree, OnGotoTargetsMustExist) {
    ast::Program program;
    // Makes 10 a known line number, so only the other two of the three targets below can be
    // reported.
    program.line_map[10] = 0;
    program.statements.push_back(let("X", num(1), 1));
    auto on = at(std::make_unique<ast::OnGotoStmt>(), 2);
    on->selector = id("X");
    // Numbers and names arrive alike as strings here. The resolver has to tell them apart: "30"
    // comes back as a line number, "Done" as a label.
    on->targets = {"10", "30", "Done"};
    program.statements.push_back(std::move(on));
    bool ok = true;
    // The whole list is compared, so order counts: the missing label is expected before the
    // missing line number, although "30" stands before "Done" in the targets.
    EXPECT_EQ(resolve(program, &ok), (Lines{"Semantic error: Undefined label 'Done' at 2:1",
                                            "Semantic error: Undefined line number 30 at 2:1"}));
    EXPECT_FALSE(ok);
}

// Neither label is entered in the program's maps, and the first jump comes before the loop. The
// resolver therefore has to gather labels from nested bodies itself, and may judge a jump only
// once the whole procedure has been seen.
TEST(ResolverTree, NestedLabelIsATargetFromAnywhereInItsProcedure) {
    ast::Program program;
    program.statements.push_back(go_to(std::string("inner"), 1));
    auto loop = at(std::make_unique<ast::WhileStmt>(), 2);
    loop->condition = num(1);
    auto label = at(std::make_unique<ast::LabelStmt>(), 3);
    label->name = "inner";
    // The two labels show both forms: this one has a name and -1 for its number, the next has
    // number 40 and no name set.
    label->line_number = -1;
    loop->body.push_back(std::move(label));
    auto line_label = at(std::make_unique<ast::LabelStmt>(), 4);
    line_label->line_number = 40;
    loop->body.push_back(std::move(line_label));
    program.statements.push_back(std::move(loop));
    program.statements.push_back(go_to(40, 5));
    EXPECT_EQ(resolve(program), Lines{});
}

TEST(ResolverTree, LabelScopesAreSeparatePerProcedure) {
    ast::Program program;
    // Both labels belong to the module. From inside Work the GOTO must not see Finish, while
    // RESTORE must still find Table; that is why only one report is expected and why it names the
    // procedure.
    program.label_map["Finish"] = 1;
    program.label_map["Table"] = 1;
    auto sub = at(std::make_unique<ast::SubStmt>(), 1);
    sub->name = "Work";
    sub->body.push_back(go_to(std::string("Finish"), 2));
    auto restore = at(std::make_unique<ast::RestoreStmt>(), 3);
    restore->label = "Table";
    sub->body.push_back(std::move(restore));
    program.statements.push_back(std::move(sub));
    // This is statements[1], the index both label_map entries carry.
    program.statements.push_back(std::make_unique<ast::EndStmt>());
    program.statements.back()->span.start.line = 5;
    EXPECT_EQ(resolve(program), (Lines{"Semantic error: Undefined label 'Finish' in Work at 2:1"}));
}

// Two jumps to the same missing line give one report, and it carries the position of the later
// jump: 2:1, not 1:1.
TEST(ResolverTree, LastReferenceIsReported) {
    ast::Program program;
    program.statements.push_back(go_to(99, 1));
    program.statements.push_back(go_to(99, 2));
    EXPECT_EQ(resolve(program), (Lines{"Semantic error: Undefined line number 99 at 2:1"}));
}

TEST(ResolverTree, ArrayAccessDimensionMismatch) {
    ast::Program program;
    auto dim = at(std::make_unique<ast::DimStmt>(), 1);
    ast::DimStmt::Variable var;
    var.name = "A";
    var.type = std::make_shared<ast::Type>(ast::BuiltinType::Single);
    // Two entries make A two-dimensional. The access below supplies one index, and that difference
    // in count is what draws the warning.
    var.bounds.emplace_back(nullptr, num(10));
    var.bounds.emplace_back(nullptr, num(5));
    dim->variables.push_back(std::move(var));
    program.statements.push_back(std::move(dim));
    // Column 7 sets the access apart from its PRINT statement at column 1, so the expected 2:7
    // shows that the position comes from the expression node.
    auto access = at(std::make_unique<ast::ArrayAccessExpr>(), 2, 7);
    access->name = "A";
    access->indices.push_back(num(1));
    auto print = at(std::make_unique<ast::PrintStmt>(), 2);
    print->items.emplace_back();
    print->items.back().expr = std::move(access);
    program.statements.push_back(std::move(print));
    EXPECT_EQ(resolve(program), (Lines{"Semantic warning: Dimension mismatch at 2:7"}));
}

// A FUNCTION counts as returning a value when its body assigns to its own name, compared with
// case: "area" assigned through "Area" still warns. Only the exact spelling MAIN is excused;
// "Main" is not.
TEST(ResolverTree, FunctionReturnRule) {
    auto make = [](const std::string& name, const std::string& assigned) {
        auto program = std::make_unique<ast::Program>();
        auto func = at(std::make_unique<ast::FunctionStmt>(), 1);
        func->name = name;
        if (!assigned.empty()) func->body.push_back(let(assigned, num(1), 2));
        // The raw pointer must be taken before the move on the next line, since func is null
        // afterwards. It stays valid because moving a unique_ptr leaves the node where it is, and
        // statements then owns it.
        program->functions.push_back(func.get());
        program->statements.push_back(std::move(func));
        return program;
    };
    // The program is a temporary, but it lives until the end of the full expression, so the
    // reference resolve works on stays valid for the whole run.
    EXPECT_EQ(resolve(*make("Area", "Area")), Lines{});
    EXPECT_EQ(resolve(*make("area", "Area")),
              (Lines{"Semantic warning: FUNCTION 'area' may not return a value on all paths at 1:1"}));
    EXPECT_EQ(resolve(*make("MAIN", "")), Lines{});
    EXPECT_EQ(resolve(*make("Main", "")),
              (Lines{"Semantic warning: FUNCTION 'Main' may not return a value on all paths at 1:1"}));
}

// An EXIT FOR with no loop around it costs a warning, yet resolve still returns true. No handler
// is installed here, so the counters have to be kept without one.
TEST(ResolverTree, WarningsAloneSucceedAndCountsReset) {
    ast::Program program;
    auto exit = at(std::make_unique<ast::ExitStmt>(), 1);
    exit->exit_kind = ast::ExitKind::For;
    program.statements.push_back(std::move(exit));
    SymbolTable table;
    Resolver resolver(table);
    EXPECT_TRUE(resolver.resolve(&program));
    EXPECT_EQ(resolver.warning_count, 1u);
    EXPECT_EQ(resolver.error_count, 0u);
}

std::unique_ptr<ast::OpenStmt> open_file(int number, std::uint32_t line) {
    auto stmt = at(std::make_unique<ast::OpenStmt>(), line);
    stmt->file_number = number;
    // The warning for a repeated OPEN quotes the file of the earlier one, as in "t.bas:1:1", so
    // these nodes need a file id besides line and column.
    stmt->span.start.file_id = ts::lexer::file_name_id("t.bas");
    return stmt;
}

TEST(ResolverTree, FileNumbersStillOpen) {
    ast::Program program;
    program.statements.push_back(open_file(1, 1));
    program.statements.push_back(open_file(1, 2));
    auto close = at(std::make_unique<ast::CloseStmt>(), 3);
    close->file_numbers = {1};
    program.statements.push_back(std::move(close));
    program.statements.push_back(open_file(1, 4));
    program.statements.push_back(open_file(2, 5));
    program.statements.push_back(at(std::make_unique<ast::CloseStmt>(), 6));  // plain CLOSE
    program.statements.push_back(open_file(2, 7));
    auto branch = at(std::make_unique<ast::IfStmt>(), 8);
    branch->branches.emplace_back();
    branch->branches.back().condition = num(1);
    program.statements.push_back(std::move(branch));
    program.statements.push_back(open_file(2, 9));
    program.statements.push_back(open_file(2, 10));
    EXPECT_EQ(resolve(program),
              (Lines{"Semantic warning: File #1 may already be open (previous OPEN at t.bas:1:1) at 2:1",
                     "Semantic warning: File #2 may already be open (previous OPEN at t.bas:9:1) at 10:1"}));
}

TEST(ResolverTree, MethodOfSomethingThatIsNoControl) {
    ast::Program program;
    auto decl = at(std::make_unique<ast::GuiControlStmt>(), 1);
    decl->decls.push_back({ast::GuiControlStmt::Control::Form, "Form1"});
    decl->decls.push_back({ast::GuiControlStmt::Control::CommandButton, "Button1"});
    program.statements.push_back(std::move(decl));
    auto call = [](const std::string& object, const std::string& method, const std::string& arg, std::uint32_t line) {
        auto stmt = at(std::make_unique<ast::GuiMethodStmt>(), line);
        stmt->object = object;
        stmt->method = method;
        // An empty arg leaves the argument list empty, as Show needs here; otherwise the name is
        // passed as an identifier expression.
        if (!arg.empty()) stmt->args.push_back(id(arg));
        return stmt;
    };
    program.statements.push_back(call("Frm", "Show", "", 2));
    program.statements.push_back(call("Form1", "AddControl", "Button1", 3));
    // Form1 is declared, but as a form. AddControl accepts Button1 one line earlier and refuses
    // this, so being declared is not enough.
    program.statements.push_back(call("Form1", "AddControl", "Form1", 4));
    EXPECT_EQ(resolve(program), (Lines{"Semantic error: 'Frm' is not a form or control (method Show) at 2:1",
                                       "Semantic error: AddControl needs the name of a control at 4:1"}));
}

TEST(ResolverTree, RegistersTheFurtherBuiltins) {
    ast::Program program;
    SymbolTable table;
    Resolver resolver(table);
    // The program is empty, so whatever the count below shows was registered by the resolver and
    // not by any statement.
    EXPECT_TRUE(resolver.resolve(&program));
    EXPECT_EQ(table.symbol_count, 68u);  // the 37 core ones were already there
    EXPECT_FALSE(resolver.is_builtin_function("CCUR"));
    EXPECT_TRUE(resolver.is_builtin_function("len"));
    // An ASSERT, because the next line dereferences the result. The lower-case name also checks
    // that lookup ignores case.
    ASSERT_NE(table.lookup("_rgb32"), nullptr);
    EXPECT_EQ(table.lookup("_rgb32")->type->to_string(), "LONG");
}

// With no handler on the resolver, errors go to the handler of the symbol table. That one receives
// the bare message and the span separately, without the severity prefix or position that resolve()
// adds.
TEST(ResolverTree, WithoutResolverHandlerErrorsReachTheTable) {
    ast::Program program;
    program.statements.push_back(go_to(7, 3));
    SymbolTable table;
    std::vector<std::string> seen;
    table.set_error_handler([&](const std::string& m, const ast::SourceSpan& s) {
        seen.push_back(m + " @" + std::to_string(s.start.line));
    });
    Resolver resolver(table);
    EXPECT_FALSE(resolver.resolve(&program));
    EXPECT_EQ(seen, (std::vector<std::string>{"Undefined line number 7 @3"}));
}

}  // namespace
}  // namespace ts::semantic
