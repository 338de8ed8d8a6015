// DIM, REDIM, STATIC, SHARED, COMMON, CONST, ERASE, DECLARE, TYPE and the AS-clause types.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

TEST(Declarations, DimRenderingsAndBounds) {
    auto p = parse("DIM a(10), b(1 TO 5, 2) AS LONG, c(), s$ * 20\nDIM SHARED x AS INTEGER = 5\nDIM p.x AS INTEGER\n");
    ASSERT_EQ(p.messages, std::vector<std::string>{});
    EXPECT_EQ(p.render(),
              "DIM a(10%) AS SINGLE, b(1%, 2%) AS LONG, c AS SINGLE, s$ AS STRING\n"
              "DIM x AS INTEGER\nDIM p.x AS INTEGER\n");
    auto& dim = p.as<ast::DimStmt>(0);
    // A bound is a pair of lower and upper. The lower one is null when the source has no TO, which
    // keeps "a(10)" distinct from "a(0 TO 10)".
    EXPECT_EQ(dim.variables[0].bounds.at(0).first, nullptr);
    EXPECT_EQ(dim.variables[1].bounds.at(1).second->to_string(), "2%");
    // Empty parentheses give no bounds, and the rendering drops them, so c looks like a plain
    // variable there.
    EXPECT_TRUE(dim.variables[2].bounds.empty());
    EXPECT_EQ(dim.variables[3].string_length, 20);
    auto& shared = p.as<ast::DimStmt>(1).variables.at(0);
    // Neither SHARED nor the initial value appears in the rendering, so both are read from the
    // fields.
    EXPECT_TRUE(shared.is_shared);
    EXPECT_EQ(shared.initializer->to_string(), "5%");
}

TEST(Declarations, AsClauseTypes) {
    struct Case {
        const char* type;
        ast::BuiltinType builtin;
        uint32_t int_kind;
    };
    // int_kind tells apart types that share a builtin: LONG, _INTEGER64 and _OFFSET all have Long,
    // and a kind of 0 marks the plain types. The _BIT rows fit width * 256 + 7, or + 8 when
    // unsigned: 1 * 256 + 7 = 263, 8 * 256 + 7 = 2055, 32 * 256 + 8 = 8200. A width of 100 is held
    // to 64, since 64 * 256 + 7 = 16391.
    const Case cases[] = {
        {"INTEGER", ast::BuiltinType::Integer, 0},
        {"CURRENCY", ast::BuiltinType::Currency, 0},
        {"ANY", ast::BuiltinType::Single, 0},
        {"_UNSIGNED INTEGER", ast::BuiltinType::Integer, 3},
        {"_UNSIGNED LONG", ast::BuiltinType::Long, 4},
        {"_UNSIGNED _BYTE", ast::BuiltinType::Integer, 2},
        {"_INTEGER64", ast::BuiltinType::Long, 5},
        {"_UNSIGNED _OFFSET", ast::BuiltinType::Long, 6},
        {"_BIT", ast::BuiltinType::Integer, 263},
        {"_BIT * 8", ast::BuiltinType::Integer, 2055},
        {"_UNSIGNED _BIT * 32", ast::BuiltinType::Long, 8200},
        {"_BIT * 100", ast::BuiltinType::Long, 16391},
        {"_FLOAT", ast::BuiltinType::Double, 0},
    };
    for (const Case& c : cases) {
        auto p = parse(std::string("DIM v AS ") + c.type + "\n");
        // A row that does not parse ends the test here, before at(0) and the type pointer are
        // used.
        ASSERT_EQ(p.errors, 0u) << c.type;
        auto& type = *p.as<ast::DimStmt>(0).variables.at(0).type;
        EXPECT_EQ(type.builtin, c.builtin) << c.type;
        EXPECT_EQ(type.int_kind, c.int_kind) << c.type;
    }
}

TEST(Declarations, FixedStringsUserTypesAndControls) {
    auto p = parse("DIM a AS STRING * 20, b AS STRING * n, c AS MyRecord, d AS COMMAND\n");
    auto& vars = p.as<ast::DimStmt>(0).variables;
    EXPECT_TRUE(vars[0].type->is_fixed_string);
    EXPECT_EQ(vars[0].type->fixed_length, 20);
    // n is not a constant of this program, so no length is known and the field stays 0.
    EXPECT_EQ(vars[1].type->fixed_length, 0);
    EXPECT_EQ(vars[2].type->category, ast::Type::Category::UserDefined);
    EXPECT_EQ(vars[2].type->name, "MyRecord");
    EXPECT_EQ(vars[3].type->name, "COMMAND");

    // A list of FORM and OPTION BUTTON becomes a statement type of its own instead of a DimStmt,
    // and the two words OPTION BUTTON are read as one control.
    auto gui = parse("DIM f AS FORM, b AS OPTION BUTTON\n");
    auto& decls = gui.as<ast::GuiControlStmt>(0).decls;
    ASSERT_EQ(decls.size(), 2u);
    EXPECT_EQ(decls[1].control, ast::GuiControlStmt::Control::OptionButton);

    // A TYPE declared earlier under a control's name wins, so this DIM stays an ordinary DimStmt.
    // It is statement 1 because the TYPE is statement 0.
    auto own = parse("TYPE Form\nx AS INTEGER\nEND TYPE\nDIM f AS Form\n");
    EXPECT_EQ(own.as<ast::DimStmt>(1).variables.at(0).type->name, "Form");
}

TEST(Declarations, DefaultTypesFollowDeftypeRanges) {
    auto tokens = parser_test::lex("DIM a, s, n%\n");
    ts::parser::Parser parser(tokens);
    // Each entry is first letter, last letter and type number, with 0 for Integer and 4 for
    // String. The ranges are set before parse_program, as they are used while the DIM is read. s
    // lies in both, and the later entry decides.
    parser.deftype_ranges = {{'A', 'Z', 0}, {'S', 'S', 4}};
    auto program = parser.parse_program();
    // A cast to a reference throws when the statement is no DimStmt, so a wrong parse ends the
    // test at once.
    auto& vars = dynamic_cast<ast::DimStmt&>(*program->statements.at(0)).variables;
    EXPECT_EQ(vars[0].type->builtin, ast::BuiltinType::Integer);
    EXPECT_EQ(vars[1].type->builtin, ast::BuiltinType::String);
    EXPECT_EQ(vars[2].type->builtin, ast::BuiltinType::Integer);
}

TEST(Declarations, RedimStaticSharedCommon) {
    auto p = parse(
        "REDIM PRESERVE SHARED a(1 TO n, 5) AS INTEGER\nSTATIC t #, u(3) AS LONG\nSHARED a(), b AS STRING\n"
        "COMMON SHARED /blk/ c, d() AS INTEGER\nCOMMON // e AS string * 8\nCOMMON f, g AS _UNSIGNED LONG, h AS "
        "Place\n");
    ASSERT_EQ(p.messages, std::vector<std::string>{});
    auto& redim = p.as<ast::RedimStmt>(0);
    EXPECT_TRUE(redim.preserve && redim.is_shared);
    // REDIM keeps lower and upper bounds in two parallel lists, unlike the pairs of DIM. The
    // dimension "5" has no TO, so its lower entry is null.
    EXPECT_EQ(redim.variables.at(0).lower_bounds.at(1), nullptr);
    EXPECT_EQ(redim.variables.at(0).upper_bounds.at(0)->to_string(), "n");
    auto& stat = p.as<ast::StaticStmt>(1);
    // The suffix belongs to the name even when a blank stands before it in the source.
    EXPECT_EQ(stat.variables.at(0).name, "t#");
    EXPECT_EQ(stat.variables.at(1).dimensions.size(), 1u);
    auto& shared = p.as<ast::SharedStmt>(2);
    // is_array and types run parallel to the shared names. Without an AS clause the type is null
    // rather than a default, so a reader must check it first.
    EXPECT_EQ(shared.is_array, (std::vector<bool>{true, false}));
    EXPECT_EQ(shared.types[0], nullptr);
    auto& common = p.as<ast::CommonStmt>(3);
    EXPECT_EQ(common.block_name, "blk");
    EXPECT_EQ(common.variables.at(0).type, nullptr);
    EXPECT_EQ(common.variables.at(1).type->to_string(), "INTEGER");
    EXPECT_TRUE(common.variables.at(1).is_array);
    auto& blank = p.as<ast::CommonStmt>(4);
    // "//" names the blank block and gives an empty name, while the last COMMON has no slashes and
    // gives no value at all. Compare has_value before the text to keep the two apart.
    EXPECT_EQ(blank.block_name, "");
    EXPECT_EQ(blank.variables.at(0).type->fixed_length, 8);
    // COMMON's AS reads the types DIM's AS reads, the two-word ones too.
    auto& last = p.as<ast::CommonStmt>(5);
    EXPECT_FALSE(last.block_name.has_value());
    // 4 is the kind that AsClauseTypes expects for _UNSIGNED LONG.
    EXPECT_EQ(last.variables.at(1).type->int_kind, 4u);
    EXPECT_EQ(last.variables.at(2).type->name, "Place");
}

TEST(Declarations, ConstAndErase) {
    auto p = parse("CONST a = 1, b = a * 2\nERASE a, b\n");
    auto& consts = p.as<ast::ConstStmt>(0).constants;
    ASSERT_EQ(consts.size(), 2u);
    // The value is kept as the expression written, with a by name, and is not reduced to 2.
    EXPECT_EQ(consts[1].value->to_string(), "(a * 2%)");
    EXPECT_EQ(p.as<ast::EraseStmt>(1).names, (std::vector<std::string>{"a", "b"}));
}

TEST(Declarations, DeclareForms) {
    auto p = parse(
        "DECLARE SUB Beep2 (BYVAL n AS INTEGER, a() AS LONG)\n"
        "DECLARE FUNCTION Add LIB \"math\" ALIAS \"add_c\" (a AS LONG) AS LONG CDECL\n"
        "DECLARE FUNCTION Sub2 LIB \"math\" (a AS LONG)\n"
        "DECLARE DYNAMIC LIBRARY \"user32\"\nFUNCTION MessageBoxA (h, t$, c$, f)\n' note\nSUB X (a())\nEND DECLARE\n");
    ASSERT_EQ(p.messages, std::vector<std::string>{});
    auto& beep = p.as<ast::DeclareStmt>(0);
    EXPECT_TRUE(beep.parameters.at(0).by_val);
    EXPECT_TRUE(beep.parameters.at(1).is_array);
    // Without LIB there is no alias, not even the routine's own name.
    EXPECT_FALSE(beep.alias.has_value());
    auto& add = p.as<ast::DeclareStmt>(1);
    EXPECT_TRUE(add.is_library && add.is_cdecl && add.is_function);
    EXPECT_EQ(add.library, "math");
    EXPECT_EQ(add.alias, "add_c");
    EXPECT_EQ(add.return_type->builtin, ast::BuiltinType::Long);
    // With LIB but no ALIAS, the declared name is filled in, so a library routine has a name to be
    // looked up by.
    EXPECT_EQ(p.as<ast::DeclareStmt>(2).alias, "Sub2");
    auto& block = p.as<ast::DeclareLibraryBlock>(3);
    EXPECT_TRUE(block.is_dynamic);
    EXPECT_EQ(block.library, "user32");
    // The note between the two declarations is skipped and adds no entry.
    ASSERT_EQ(block.declarations.size(), 2u);
    EXPECT_EQ(block.declarations[0]->alias, "MessageBoxA");
    // The library is named once for the block and copied into the declarations inside it.
    EXPECT_EQ(block.declarations[1]->library, "user32");
    // Within a library block the parentheses after a parameter do not mark it as an array, in
    // contrast to a() in the DECLARE SUB above.
    EXPECT_FALSE(block.declarations[1]->parameters.at(0).is_array);
}

TEST(Declarations, TypeFieldsInBothForms) {
    // A field line is either "name AS type" or "AS type" followed by a list of names, and both
    // forms may stand in one TYPE. Dimensions keep the number written, so w(0) is still an array
    // and not a plain field.
    auto p = parse(
        "TYPE Point\nx AS INTEGER\nAS LONG y, z(10)\nv(3, 4) AS SINGLE\nw(0) AS INTEGER\ns AS STRING * 20\nEND TYPE\n");
    ASSERT_EQ(p.messages, std::vector<std::string>{});
    EXPECT_EQ(p.render(),
              "TYPE Point\n  x AS INTEGER\n  y AS LONG\n  z(10) AS LONG\n  v(3, 4) AS SINGLE\n  w(0) AS INTEGER\n"
              "  s AS STRING\nEND TYPE\n");
    auto& fields = p.as<ast::TypeDeclStmt>(0).fields;
    // The two names after AS LONG hold the same type object, not equal copies, so a change made
    // through y's type would show in z as well.
    EXPECT_EQ(fields[1].type, fields[2].type);
    // The rendering says only STRING, so the fixed length has to be checked here.
    EXPECT_TRUE(fields[5].type->is_fixed_string);
}

// STRING * n and field dimensions take a CONST's value; a name that is no constant is reported.
TEST(Declarations, SizesFromConstants) {
    // N is 4 and M% is 4 * 2 + 1 = 9, so w gets the dimensions 4 and 9 - 7 = 2. In "u$ * m" the
    // constant is found without its suffix and in lower case.
    auto p = parse(
        "CONST N = 4, M% = N * 2 + 1\nTYPE R\nw(N, M - 7) AS INTEGER\ns AS STRING * M\nEND TYPE\n"
        "DIM t AS STRING * N, u$ * m\nTYPE Q\nq(k) AS INTEGER\nEND TYPE\nDIM v AS STRING * k\n"
        "DIM x AS STRING * -N\n");
    // k has no value, so both its uses are reported at the name. -N does have one, -4, and so gets
    // the message about the range instead. Parsing goes on after each error, which is why one
    // program can show all three.
    EXPECT_EQ(p.messages,
              (std::vector<std::string>{"Expected numeric constant as the dimension at 8:3",
                                        "Expected numeric constant after '*' at 10:19", "Size out of range at 11:19"}));
    auto& fields = p.as<ast::TypeDeclStmt>(1).fields;
    EXPECT_EQ(fields[0].dimensions, (std::vector<int>{4, 2}));
    EXPECT_EQ(fields[1].type->fixed_length, 9);
    auto& dim = p.as<ast::DimStmt>(2);
    EXPECT_EQ(dim.variables[0].type->fixed_length, 4);
    // A length written after the variable's name is stored with the variable, whereas one in the
    // AS clause is stored in its type.
    EXPECT_EQ(dim.variables[1].string_length, 9);
}

}  // namespace
