/*
 * Checks how a Type is derived from a suffix or a token and how it prints, and then how a Program
 * holds, prints and releases its statements. Type cases go through tables or small lambdas,
 * including values outside the known enumerators, which must fall back instead of failing. The
 * Program tests rely on one rule of ownership: statements owns the nodes, while subs only points
 * at them.
 */
#include <gtest/gtest.h>

#include "builders.h"

namespace ast_test {
namespace {

using ts::lexer::Token;
using ts::lexer::TokenKind;

TEST(TypeFromSuffix, EverySuffix) {
    // The last two rows are the fallback: no suffix and an unknown one, here '~', both give
    // Single.
    const std::pair<TypeSuffix, BuiltinType> rows[] = {
        {TypeSuffix::Integer, BuiltinType::Integer}, {TypeSuffix::Long, BuiltinType::Long},
        {TypeSuffix::Single, BuiltinType::Single},   {TypeSuffix::Double, BuiltinType::Double},
        {TypeSuffix::String, BuiltinType::String},   {TypeSuffix::Currency, BuiltinType::Currency},
        {TypeSuffix::None, BuiltinType::Single},     {static_cast<TypeSuffix>('~'), BuiltinType::Single},
    };
    for (const auto& [suffix, builtin] : rows) {
        auto t = Type::from_suffix(suffix);
        EXPECT_EQ(t->category, Type::Category::Builtin);
        // The suffix is logged as a number, so a failure shows which row was being checked.
        EXPECT_EQ(t->builtin, builtin) << static_cast<int>(suffix);
        EXPECT_EQ(t->int_kind, 0u);
        EXPECT_FALSE(t->is_fixed_string);
    }
}

TEST(TypeFromToken, KeywordsIdentifiersAndTheRest) {
    // Sets only the kind and the suffix of a token, which is what these checks vary, and returns
    // the builtin by value, so the Type itself may go away at once.
    auto of = [](TokenKind kind, TypeSuffix suffix = TypeSuffix::None) {
        Token token;
        token.kind = kind;
        token.suffix = suffix;
        return Type::from_token(token)->builtin;
    };
    EXPECT_EQ(of(TokenKind::KwInteger), BuiltinType::Integer);
    EXPECT_EQ(of(TokenKind::KwLong), BuiltinType::Long);
    EXPECT_EQ(of(TokenKind::KwDouble), BuiltinType::Double);
    EXPECT_EQ(of(TokenKind::KwStringStr), BuiltinType::String);
    EXPECT_EQ(of(TokenKind::KwSingle), BuiltinType::Single);
    // An identifier takes its type from its suffix and becomes Single without one. For a comma the
    // suffix Long is ignored, and the result is Single too.
    EXPECT_EQ(of(TokenKind::Identifier, TypeSuffix::Currency), BuiltinType::Currency);
    EXPECT_EQ(of(TokenKind::Identifier), BuiltinType::Single);
    EXPECT_EQ(of(TokenKind::Comma, TypeSuffix::Long), BuiltinType::Single);
}

TEST(TypeRendering, Table) {
    auto builtin = [](unsigned b) { return std::make_shared<Type>(static_cast<BuiltinType>(b)); };
    // The position in the list is the enum's number: 0 is INTEGER and 5 is CURRENCY. Reordering
    // the enum breaks this loop, and 6 checks the UNKNOWN fallback.
    const char* names[] = {"INTEGER", "LONG", "SINGLE", "DOUBLE", "STRING", "CURRENCY", "UNKNOWN"};
    for (unsigned b = 0; b <= 6; ++b) EXPECT_EQ(builtin(b)->to_string(), names[b]);

    auto fixed = builtin(4);
    fixed->is_fixed_string = true;
    fixed->fixed_length = 10;
    EXPECT_EQ(fixed->to_string(), "STRING");

    auto unsigned_byte = builtin(0);
    // int_kind does not change the text: with 2 the type still prints as INTEGER.
    unsigned_byte->int_kind = 2;
    EXPECT_EQ(unsigned_byte->to_string(), "INTEGER");

    Type array;
    array.category = Type::Category::Array;
    // An array prints its element's text followed by (), so an element must be set.
    array.element_type = builtin(0);
    EXPECT_EQ(array.to_string(), "INTEGER()");

    Type record;
    record.category = Type::Category::UserDefined;
    record.name = "GUI:3";
    EXPECT_EQ(record.to_string(), "GUI:3");

    Type function;
    function.category = Type::Category::Function;
    function.return_type = builtin(1);
    EXPECT_EQ(function.to_string(), "FUNCTION");

    Type odd;
    odd.category = static_cast<Type::Category>(7);
    EXPECT_EQ(odd.to_string(), "UNKNOWN");
}

TEST(ProgramRoot, EmptyProgram) {
    Program p;
    EXPECT_TRUE(p.statements.empty() && p.subs.empty() && p.functions.empty() && p.types.empty());
    EXPECT_TRUE(p.includes.empty() && p.line_map.empty() && p.label_map.empty());
    EXPECT_FALSE(p.uses_msgbox);
    EXPECT_EQ(p.span.start.line, 1u);
    EXPECT_EQ(p.span.end.column, 1u);
    EXPECT_EQ(p.to_string(), "");
}

TEST(ProgramRoot, RendersEachStatementOnItsOwnLines) {
    Program p;
    auto sub = std::make_unique<SubStmt>();
    sub->name = "S";
    // The raw pointer has to be taken before sub is moved into statements, since sub is null
    // afterwards. Moving a unique_ptr leaves the node where it is, so the pointer stays valid, as
    // the last check confirms.
    p.subs.push_back(sub.get());
    p.statements.push_back(std::make_unique<ClsStmt>());
    p.statements.push_back(std::move(sub));
    p.line_map[10] = 2;  // a trailing line number maps to the statement count
    EXPECT_EQ(p.to_string(), "CLS\nSUB S ()\nEND SUB\n");
    EXPECT_EQ(p.subs[0], p.statements[1].get());
}

// Counts its own destructions, to show that a tree releases every node exactly once.
struct CountedRem : RemStmt {
    // Keeps a reference, so the counter must outlive every node; the test declares it outside the
    // block that destroys the tree.
    explicit CountedRem(int& counter) : count(counter) {}
    ~CountedRem() override { ++count; }
    int& count;
};

TEST(ProgramRoot, DestroyingDeepBlocksReleasesEveryNodeOnce) {
    constexpr int depth = 2000;
    int destroyed = 0;
    {
        auto p = std::make_unique<Program>();
        // Points at the list that receives the next nodes. Each round adds a counted node and a
        // loop, then steps into that loop's body, which gives 2000 nested levels.
        StmtList* body = &p->statements;
        for (int i = 0; i < depth; ++i) {
            body->push_back(std::make_unique<CountedRem>(destroyed));
            auto loop = std::make_unique<WhileStmt>();
            loop->condition = id("x");
            // Taken while loop still owns the node; the body stays at the same address after the
            // move.
            StmtList* inner = &loop->body;
            body->push_back(std::move(loop));
            body = inner;
        }
        EXPECT_EQ(destroyed, 0);
    }
    // Only the CountedRem nodes count, one per level, so the total is 2000 although 4000
    // statements were added. A leak would give less, a double release more.
    EXPECT_EQ(destroyed, depth);
}

}  // namespace
}  // namespace ast_test
