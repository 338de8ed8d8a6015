// The node descriptions: each class's kind, the checked down-cast, and the one child walk.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "builders.h"

namespace ast_test {
namespace {

// Names every child the walk passes, by role: "e:" expressions, "t:" targets, "s:" and "p:" the
// sizes of block and procedure lists.
class Recorder : public ChildWalk {
public:
    // Kept in visiting order, so comparing it with a literal list checks the order of the walk as
    // well as its members.
    std::vector<std::string> seen;
    void expression(Expr& e) override { seen.push_back("e:" + e.to_string()); }
    void target(Expr& e) override { seen.push_back("t:" + e.to_string()); }
    void statements(StmtList& list) override { seen.push_back("s:" + std::to_string(list.size())); }
    void procedure(StmtList& body) override { seen.push_back("p:" + std::to_string(body.size())); }
};

// Each call starts with a fresh Recorder, so results of two walks never mix.
template <class Node>
std::vector<std::string> children(Node& node) {
    Recorder r;
    for_each_child(node, r);
    return r.seen;
}

using V = std::vector<std::string>;

// The object is an LPrintStmt seen through a Stmt reference. On the wrong class try_as answers
// null while as throws; try_as also accepts a null pointer and hands null back.
TEST(NodeClass, CheckedCastRefusesANeighbour) {
    PrintStmt print;
    LPrintStmt lprint;
    Stmt& s = lprint;
    EXPECT_TRUE(is<LPrintStmt>(s));
    EXPECT_FALSE(is<PrintStmt>(s));
    EXPECT_EQ(try_as<PrintStmt>(&s), nullptr);
    EXPECT_EQ(&as<LPrintStmt>(s), &lprint);
    EXPECT_THROW(as<PrintStmt>(s), std::logic_error);
    EXPECT_EQ(as<PrintStmt>(static_cast<Stmt*>(&print)), &print);
    Stmt* none = nullptr;
    EXPECT_EQ(try_as<PrintStmt>(none), nullptr);
}

// Comparing kinds alone would not do here: DeclareLibraryBlock carries StmtKind::Declare and a
// string literal carries ExprKind::Literal, yet neither may be cast to the other class of that
// kind. A derived class still counts as its base.
TEST(NodeClass, ClassesSharingAKindAreToldApartByClass) {
    DeclareLibraryBlock block;
    IncludeStmt include;
    DefFnStmt def_fn;
    StringLiteralExpr text;
    EXPECT_EQ(block.kind, StmtKind::Declare);
    EXPECT_FALSE(is<DeclareStmt>(static_cast<Stmt&>(block)));
    EXPECT_TRUE(is<DeclareLibraryBlock>(static_cast<Stmt&>(block)));
    EXPECT_FALSE(is<RemStmt>(static_cast<Stmt&>(include)));
    EXPECT_TRUE(is<FunctionStmt>(static_cast<Stmt&>(def_fn)));  // a DEF FN is a FUNCTION
    EXPECT_FALSE(is<LiteralExpr>(static_cast<Expr&>(text)));
    EXPECT_THROW(as<LiteralExpr>(static_cast<Expr&>(text)), std::logic_error);
}

TEST(ChildWalk, VisitsEveryChildInRowOrderAndSkipsAbsentOnes) {
    CircleStmt circle;
    circle.x = id("x");
    circle.y = id("y");
    circle.radius = num(3);
    circle.color = ExprPtr();  // written empty: nothing to visit
    circle.aspect = id("a");
    EXPECT_EQ(children(circle), (V{"e:x", "e:y", "e:3%", "e:a"}));

    LetStmt let;
    let.target = id("t");
    let.value = num(1);
    EXPECT_EQ(children(let), (V{"t:t", "e:1%"}));

    // The last "s:0" is a list that was never filled: an empty statement list is still passed to
    // the walk, whereas a null expression is skipped.
    IfStmt branch;
    branch.branches.emplace_back();
    branch.branches[0].condition = id("c");
    branch.branches[0].body.push_back(std::make_unique<BeepStmt>());
    EXPECT_EQ(children(branch), (V{"e:c", "s:1", "s:0"}));

    // Bounds are pairs and each half is visited by itself, so the pair with a null first half adds
    // just "e:9%".
    DimStmt dim;
    dim.variables.emplace_back();
    dim.variables[0].bounds.emplace_back(num(1), id("n"));
    dim.variables[0].bounds.emplace_back(nullptr, num(9));
    EXPECT_EQ(children(dim), (V{"e:1%", "e:n", "e:9%"}));

    // A SUB body arrives through procedure(), not statements(), which lets a pass treat a new
    // scope differently from a nested block.
    SubStmt sub;
    sub.body.push_back(std::make_unique<BeepStmt>());
    EXPECT_EQ(children(sub), (V{"p:1"}));

    auto call = std::make_unique<FunctionCallExpr>();
    call->name = "f";
    call->arguments.push_back(id("i"));
    call->arguments.push_back(nullptr);
    EXPECT_EQ(children(*call), (V{"e:i"}));
}

// The counter is not reset between the two walks: it must stay 0 after the SUB, so the final 1
// comes from the WHILE body alone.
TEST(ChildWalk, BlockListsLeaveProcedureBodiesOut) {
    SubStmt sub;
    sub.body.push_back(std::make_unique<BeepStmt>());
    WhileStmt loop;
    loop.body.push_back(std::make_unique<BeepStmt>());
    int lists = 0;
    for_each_block_list(sub, [&](StmtList&) { ++lists; });
    EXPECT_EQ(lists, 0);
    for_each_block_list(loop, [&](StmtList&) { ++lists; });
    EXPECT_EQ(lists, 1);
}

}  // namespace
}  // namespace ast_test
