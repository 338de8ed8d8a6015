// Program symbols: one spelling per BASIC name, distinct names never meet, and the BASIC name
// reads back from a procedure symbol.
#include "ir/program_symbols.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks how BASIC names turn into procedure and data symbols and how a procedure symbol turns
// back. Procedure names are upper-cased, and a type suffix or unusual character becomes an escape
// that starts with a dollar sign. Count& therefore gives P.COUNT$i32 and cannot meet count_i32,
// which gives P.COUNT_I32.
TEST(ProgramSymbols, Table) {
    struct Case {
        const char* name;
        const char* symbol;
    };
    const Case cases[] = {
        {"memcpy", "P.MEMCPY"},       {"My.Sub", "P.MY.SUB"},    {"My_Sub", "P.MY_SUB"},   {"Count&", "P.COUNT$i32"},
        {"count_i32", "P.COUNT_I32"}, {"f~%%", "P.F$u$i16$i16"}, {"a b?", "P.A$x20B$x3F"}, {"x`", "P.X$bit"},
        {"\xc4", "P.$xC4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ts::ir::procedure_symbol(c.name), c.symbol) << c.name;
        EXPECT_TRUE(ts::ir::is_program_symbol(c.symbol)) << c.name;
    }
    // Data symbols take the prefix G. and, unlike procedure symbols, keep lower-case letters.
    EXPECT_EQ(ts::ir::data_symbol("var_a.b%"), "G.var_a.b$i16");
    for (const char* outside : {"memcpy", "rt_print", "TSL6P_Area_f64", "_start", "P", "G_x", "p.x"})
        EXPECT_FALSE(ts::ir::is_program_symbol(outside)) << outside;
}

TEST(ProgramSymbols, DistinctNamesStayDistinctAndReadBack) {
    const char* names[] = {"My.Sub", "My_Sub", "A%",  "A_i16", "A$i16", "A$", "A$$", "A",     "x.",
                           "x_",     "a~&&",   "a~&", "a&&",   "z#",    "z!", "z@",  "q\x01", "q\x10"};
    std::set<std::string> procedures, data;
    for (const char* name : names) {
        EXPECT_TRUE(procedures.insert(ts::ir::procedure_symbol(name)).second) << name;
        EXPECT_TRUE(data.insert(ts::ir::data_symbol(name)).second) << name;
        std::string upper = name;
        // Reading back gives upper case because the symbol no longer holds the original case. Only
        // a to z change; other bytes stay.
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(ts::ir::procedure_name_of(ts::ir::procedure_symbol(name)), upper) << name;
    }
    EXPECT_EQ(ts::ir::procedure_symbol("mysub"), ts::ir::procedure_symbol("MySub"));
    EXPECT_EQ(ts::ir::procedure_name_of("G.X"), "");
    // An escape that cannot be read makes the whole result empty, not a partial name.
    EXPECT_EQ(ts::ir::procedure_name_of("P.X$zz"), "");
}

}  // namespace
