// Semantic types, symbols, scopes, the symbol table and the unsupported-keyword list.
#include <gtest/gtest.h>

#include <sstream>

#include "semantic/expr_records.h"
#include "semantic/qb64_keywords.h"
#include "semantic/symbol_table.h"

namespace ts::semantic {
namespace {

using ts::ast::BuiltinType;
using ts::lexer::TypeSuffix;

// A name without a suffix takes SINGLE, the same answer as an explicit Single suffix.
TEST(TypeInfo, FromSuffix) {
    struct Case {
        TypeSuffix suffix;
        const char* text;
    };
    const Case cases[] = {{TypeSuffix::Integer, "INTEGER"}, {TypeSuffix::Long, "LONG"},
                          {TypeSuffix::Single, "SINGLE"},   {TypeSuffix::Double, "DOUBLE"},
                          {TypeSuffix::String, "STRING"},   {TypeSuffix::Currency, "CURRENCY"},
                          {TypeSuffix::None, "SINGLE"}};
    for (const auto& c : cases) EXPECT_EQ(TypeInfo::from_suffix(c.suffix)->to_string(), c.text);
}

TEST(TypeInfo, FromAstTypeAndText) {
    ts::ast::Type fixed(BuiltinType::String);
    fixed.is_fixed_string = true;
    fixed.fixed_length = 10;
    auto t = TypeInfo::from_ast_type(fixed);
    EXPECT_TRUE(t->has_fixed_length);
    EXPECT_EQ(t->fixed_length, 10);
    EXPECT_EQ(t->to_string(), "STRING");
    // Equality leaves the fixed length out: t is a string of length 10, the other has no length,
    // and they still compare equal.
    EXPECT_TRUE(*t == TypeInfo(BuiltinType::String));

    // Compound types build their text from the inner type: an array appends "()" to its element, a
    // function puts "FUNCTION returning " before its result. A user-defined type is shown by its
    // name as written.
    auto arr = std::make_shared<ts::ast::Type>();
    arr->category = ts::ast::Type::Category::Array;
    arr->element_type = std::make_shared<ts::ast::Type>(BuiltinType::Double);
    EXPECT_EQ(TypeInfo::from_ast_type(*arr)->to_string(), "DOUBLE()");

    ts::ast::Type fn;
    fn.category = ts::ast::Type::Category::Function;
    fn.return_type = std::make_shared<ts::ast::Type>(BuiltinType::Long);
    EXPECT_EQ(TypeInfo::from_ast_type(fn)->to_string(), "FUNCTION returning LONG");

    ts::ast::Type udt;
    udt.category = ts::ast::Type::Category::UserDefined;
    udt.name = "Point";
    EXPECT_EQ(TypeInfo::from_ast_type(udt)->to_string(), "Point");
}

// User-defined types are compared by name with case, so Point and POINT differ, and a Point does
// not convert to a number. An INTEGER converts to other numeric types, but numbers and strings do
// not convert in either direction.
TEST(TypeInfo, EqualityAndConversion) {
    TypeInfo point, upper;
    point.kind = upper.kind = TypeInfo::UserDefined;
    point.type_name = "Point";
    upper.type_name = "POINT";
    EXPECT_FALSE(point == upper);
    EXPECT_TRUE(point.can_convert_to(point));
    EXPECT_FALSE(point.can_convert_to(TypeInfo(BuiltinType::Integer)));
    TypeInfo i(BuiltinType::Integer), s(BuiltinType::String);
    EXPECT_TRUE(i.can_convert_to(TypeInfo(BuiltinType::Currency)));
    EXPECT_TRUE(i.can_convert_to(TypeInfo(BuiltinType::Double)));
    EXPECT_FALSE(s.can_convert_to(i));
    EXPECT_FALSE(i.can_convert_to(s));
}

TEST(TypeInfo, Mangling) {
    TypeRef udt = std::make_shared<TypeInfo>();
    udt->kind = TypeInfo::UserDefined;
    // The mangled form is the name, a "$", then one letter per parameter: "F$" + "$" + "I" + "U".
    // The first "$" belongs to the name itself. With no parameters the separator is dropped as
    // well, so "F" stays "F".
    EXPECT_EQ(mangle_name("F$", {make_builtin(BuiltinType::Integer), udt}), "F$$IU");
    EXPECT_EQ(mangle_name("F", {}), "F");
    EXPECT_EQ(mangle_udt_field("Point", "X"), "Point::X");
}

// The parts come in a fixed order: kind, name, type, then the SHARED and STATIC marks. Without a
// type the colon goes too, as "SUB Draw" shows.
TEST(Symbol, TextForms) {
    Symbol x("X%", SymbolKind::Var);
    x.type = make_builtin(BuiltinType::Integer);
    x.is_shared = x.is_static = true;
    EXPECT_EQ(x.to_string(), "VAR X% : INTEGER SHARED STATIC");
    EXPECT_EQ(Symbol("Draw", SymbolKind::Sub).to_string(), "SUB Draw");

    SymbolTable table;
    table.push_scope(Scope::Kind::Sub, "Work");
    Symbol* local = table.add_symbol(std::make_unique<Symbol>("n", SymbolKind::Var));
    // The kind of the enclosing scope picks the separator: a dot inside a SUB, "::" inside a type.
    EXPECT_EQ(local->qualified_name(), "Work.n");
    // Leaving Work first makes Point a child of the global scope and not of the SUB.
    table.pop_scope();
    table.push_scope(Scope::Kind::Type, "Point");
    EXPECT_EQ(table.add_symbol(std::make_unique<Symbol>("X", SymbolKind::Field))->qualified_name(), "Point::X");
}

TEST(SymbolTable, KeysAndLookups) {
    SymbolTable table;
    EXPECT_TRUE(table.add_symbol(std::make_unique<Symbol>("count", SymbolKind::Var)));
    // Keys ignore case, so this is a duplicate. A refusal shows as a null return, which callers
    // must check before using the pointer.
    EXPECT_FALSE(table.add_symbol(std::make_unique<Symbol>("COUNT", SymbolKind::Var)));
    Symbol* var = table.add_symbol(std::make_unique<Symbol>("A", SymbolKind::Var));
    // Arrays are keyed apart from plain variables, so both can be called A. Each kind has its own
    // lookup, and neither returns the other's symbol.
    Symbol* arr = table.add_symbol(std::make_unique<Symbol>("A", SymbolKind::Array));
    ASSERT_TRUE(var && arr);
    EXPECT_EQ(table.lookup("a"), var);
    EXPECT_EQ(table.lookup_array("a"), arr);
    // LEN is built in: refused at module level, hidden inside a SUB.
    EXPECT_FALSE(table.add_symbol(std::make_unique<Symbol>("LEN", SymbolKind::Var)));
    table.push_scope(Scope::Kind::Sub, "S");
    EXPECT_TRUE(table.add_symbol(std::make_unique<Symbol>("len", SymbolKind::Var)));
    // The local was accepted, but lookup still answers with the built-in. A non-null result from
    // add_symbol therefore does not mean that the name now resolves to the new symbol.
    EXPECT_EQ(table.lookup("len")->kind, SymbolKind::BuiltinFunction);
    Symbol* local = table.add_symbol(std::make_unique<Symbol>("local", SymbolKind::Var));
    // Lookup from inside the SUB reaches the global scope, and the symbol keeps the spelling it
    // was first declared with.
    EXPECT_EQ(table.lookup("count")->name, "count");
    table.pop_scope();
    EXPECT_EQ(table.lookup("local"), nullptr);
    EXPECT_NE(local, nullptr);
    // One pop more than there were pushes: the global scope stays current instead of leaving a
    // null scope behind.
    table.pop_scope();
    EXPECT_EQ(table.current_scope, table.global_scope.get());
}

// Letters count in either case, and a later range overrides an earlier one only where they
// overlap. After A-C as STRING and B-B as INTEGER, b is INTEGER while c stays STRING. A letter
// outside the ranges, or a character that is no letter, gives SINGLE.
TEST(SymbolTable, DefaultTypes) {
    SymbolTable table;
    EXPECT_EQ(table.get_default_type('q'), BuiltinType::Single);
    table.add_def_type('a', 'c', BuiltinType::String);
    table.add_def_type('B', 'B', BuiltinType::Integer);
    EXPECT_EQ(table.get_default_type('b'), BuiltinType::Integer);
    EXPECT_EQ(table.get_default_type('c'), BuiltinType::String);
    EXPECT_EQ(table.get_default_type('_'), BuiltinType::Single);
}

TEST(SymbolTable, PrintsFreshTable) {
    SymbolTable table;
    std::ostringstream out;
    table.print(out);
    std::string text = out.str();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(text.rfind("Symbol Table:\n=============\nGlobal {\n", 0), 0u);
    EXPECT_NE(text.find("  BUILTIN FUNCTION UCASE$ : STRING\n"), std::string::npos);
    // The totals leave out the built-ins and the global scope: a fresh table holds 37 built-ins
    // and still prints zero for both.
    EXPECT_NE(text.find("\nTotal symbols: 0\nTotal scopes: 0\n"), std::string::npos);
    EXPECT_EQ(table.builtins.size(), 37u);
}

TEST(Qb64Keywords, Unsupported) {
    struct Case {
        const char* name;
        bool unsupported;
    };
    // A match needs the leading underscore, ignores case and drops a type suffix such as "$", "~%"
    // or "##". Neither "@" nor a trailing underscore is dropped, so those names fail to match. An
    // empty name and one made of suffix characters alone must be handled and give false.
    const Case cases[] = {{"_md5", true},     {"_MD5$", true},  {"_Md5~%", true},
                          {"_ACOSH##", true}, {"_WHEEL", true}, {"_ACCEPTFILEDROP", true},
                          {"_MD5@", false},   {"MD5", false},   {"_ACOSH_", false},
                          {"", false},        {"$%&", false},   {"_RGB32", false},
                          {"_TITLE", false}};
    for (const auto& c : cases) EXPECT_EQ(qb64_unsupported_keyword(c.name), c.unsupported) << c.name;
}

// Enough nodes to make the table grow several times; every record must survive each move.
TEST(ExprRecords, KeepEveryRecordThroughGrowth) {
    // Records are keyed by node address. Holding the nodes through unique_ptr keeps those
    // addresses fixed while this vector itself reallocates.
    std::vector<std::unique_ptr<ts::ast::IdentifierExpr>> nodes;
    std::vector<std::unique_ptr<Symbol>> symbols;
    ExprRecords records;
    for (int i = 0; i < 5000; ++i) {
        nodes.push_back(std::make_unique<ts::ast::IdentifierExpr>("v" + std::to_string(i)));
        symbols.push_back(std::make_unique<Symbol>(nodes.back()->name, SymbolKind::Var));
        // The reference is used only until the next insertion. Growth moves the records, so it
        // must not be kept across another operator[].
        ExprRecords::Record& record = records[nodes.back().get()];
        record.symbol = symbols.back().get();
        // Types alternate between odd and even nodes, so a record that ended up with its
        // neighbour's data would show.
        record.type = make_builtin(i % 2 ? BuiltinType::Long : BuiltinType::String);
    }
    ASSERT_EQ(records.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        const ExprRecords::Record* found = records.find(nodes[i].get());
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(found->symbol, symbols[i].get());
        EXPECT_EQ(found->type->builtin_type, i % 2 ? BuiltinType::Long : BuiltinType::String);
    }
    // Indexing with a known node returns its existing record and adds none, so the size stays at
    // 5000.
    records[nodes[7].get()].symbol = nullptr;
    EXPECT_EQ(records.size(), 5000u);
    ts::ast::IdentifierExpr stranger("x");
    // A node that was never added, a null pointer and an empty table all give null from find.
    EXPECT_EQ(records.find(&stranger), nullptr);
    EXPECT_EQ(records.find(nullptr), nullptr);
    EXPECT_EQ(ExprRecords().find(nodes[0].get()), nullptr);
}

// Two analyses of one tree, interleaved: each table keeps its own records for the same nodes.
TEST(ExprRecords, TablesOverOneTreeStayApart) {
    // Every node has the same name, so only the address can tell them apart.
    std::vector<std::unique_ptr<ts::ast::IdentifierExpr>> nodes;
    for (int i = 0; i < 100; ++i) nodes.push_back(std::make_unique<ts::ast::IdentifierExpr>("v"));
    Symbol first("a", SymbolKind::Var), second("b", SymbolKind::Var);
    ExprRecords one, two;
    for (int i = 0; i < 100; ++i) one[nodes[i].get()].symbol = &first;
    // Filling in the opposite order gives a node a different place in each table: node 0 goes
    // first into one and last into two. A position remembered from one table would pick the wrong
    // record in the other.
    for (int i = 99; i >= 0; --i) two[nodes[i].get()].symbol = &second;
    two[nodes[3].get()].type = make_builtin(BuiltinType::Double);
    ASSERT_EQ(one.size(), 100u);
    ASSERT_EQ(two.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        ASSERT_NE(one.find(nodes[i].get()), nullptr) << i;
        ASSERT_NE(two.find(nodes[i].get()), nullptr) << i;
        EXPECT_EQ(one.find(nodes[i].get())->symbol, &first) << i;
        EXPECT_EQ(two.find(nodes[i].get())->symbol, &second) << i;
    }
    // The type was set for node 3 in two alone, so it must not appear here.
    EXPECT_EQ(one.find(nodes[3].get())->type, nullptr);
    ExprRecords fresh;
    EXPECT_EQ(fresh.find(nodes[0].get()), nullptr);
    // Indexing by itself creates the record, which is why the size becomes 1 although nothing is
    // assigned. Use find to ask without adding.
    fresh[nodes[0].get()];
    EXPECT_EQ(fresh.size(), 1u);
    EXPECT_EQ(one.find(nodes[0].get())->symbol, &first);
}

}  // namespace
}  // namespace ts::semantic
