// Block IF, WHILE, DO, FOR and SELECT CASE as blocks of the current function: the blocks each
// statement makes, in order of creation, and the names of SELECT CASE's test values.
#include <gtest/gtest.h>

#include <regex>

#include "lower_fixture.h"

using lower_test::Lowered;

namespace {

// The block names of main without their counters ("if_end_4" -> "if_end"), from the first
// block named `from` on.
std::vector<std::string> prefixes_from(const Lowered& l, const std::string& from) {
    static const std::regex counter("_[0-9]+$");
    std::vector<std::string> out;
    bool on = false;
    for (const std::string& name : l.block_names("main")) {
        std::string prefix = std::regex_replace(name, counter, "");
        on = on || prefix == from;
        if (on) out.push_back(prefix);
    }
    return out;
}

bool names_value(const Lowered& l, const std::string& name) {
    return l.listing().find("%" + name + " = ") != std::string::npos;
}

}  // namespace

TEST(ControlFlow, IfMakesItsBlocksInOrder) {
    Lowered l("IF a THEN\nPRINT 1\nELSEIF b THEN\nPRINT 2\nELSEIF c THEN\nPRINT 3\nELSE\nPRINT 4\nEND IF\n");
    std::vector<std::string> want{"if_end", "if_then", "if_test", "if_then", "if_test", "if_then", "if_else"};
    EXPECT_EQ(prefixes_from(l, "if_end"), want);
    // An ELSE that holds nothing makes no block of its own.
    Lowered empty_else("IF a THEN\nPRINT 1\nELSE\nEND IF\n");
    EXPECT_EQ(prefixes_from(empty_else, "if_end"), (std::vector<std::string>{"if_end", "if_then"}));
}

TEST(ControlFlow, LoopsMakeHeadBodyAndEnd) {
    struct Case {
        const char* source;
        std::vector<std::string> blocks;
    } cases[] = {
        {"WHILE a\nWEND\n", {"while_head", "while_body", "while_end"}},
        {"DO UNTIL a\nLOOP\n", {"do_head", "do_body", "do_end"}},
        {"FOR i = 1 TO 3\nNEXT\n", {"for_head", "for_body", "for_end"}},
    };
    for (const Case& c : cases) {
        Lowered l(c.source);
        std::vector<std::string> got = prefixes_from(l, c.blocks.front());
        got.resize(std::min(got.size(), c.blocks.size()));
        EXPECT_EQ(got, c.blocks) << c.source;
    }
}

TEST(ControlFlow, SelectCaseNamesItsTestsByKindAndFamily) {
    struct Case {
        const char* source;
        std::vector<std::string> names;
    } cases[] = {
        {"SELECT CASE a$\nCASE \"x\": PRINT 1\nCASE \"a\" TO \"m\": PRINT 2\nCASE IS > \"q\": PRINT 3\nEND SELECT\n",
         {"sel_tv", "seq", "sge", "sle", "chi_r", "scmp"}},
        {"SELECT CASE i%\nCASE 1: PRINT 1\nCASE 2 TO 5: PRINT 2\nCASE IS > 9: PRINT 3\nEND SELECT\n",
         {"sel_tv", "ieq", "clo", "chi", "chi_r", "ic"}},
        {"SELECT CASE x#\nCASE 1: PRINT 1\nCASE 2 TO 5: PRINT 2\nCASE IS > 9: PRINT 3\nEND SELECT\n",
         {"sel_tv", "feq", "clo", "chi", "chi_r", "fc"}},
    };
    for (const Case& c : cases) {
        Lowered l(c.source);
        for (const std::string& name : c.names) EXPECT_TRUE(names_value(l, name)) << name << " in " << c.source;
        std::vector<std::string> got = prefixes_from(l, "sel_end");
        got.resize(std::min<size_t>(got.size(), 6));
        EXPECT_EQ(got,
                  (std::vector<std::string>{"sel_end", "sel_body", "sel_body", "sel_body", "sel_next", "sel_next"}))
            << c.source;
    }
}

// An ELSEIF or CASE test on a line of its own names that line only when its code can raise an
// error (a checked division, a call of a routine that may fail); a comparison of numbers or of
// strings runs as it is, with nothing before it.
TEST(ControlFlow, TestsNameTheirLineOnlyWhenTheyCanRaise) {
    Lowered l(
        "x = 2\n"
        "IF x = 1 THEN\n"
        "PRINT 1\n"
        "ELSEIF x = 3 THEN\n"  // 4: a comparison
        "PRINT 2\n"
        "ELSEIF 6 \\ (x - 2) THEN\n"  // 6: a division
        "END IF\n"
        "SELECT CASE a$\n"
        "CASE \"q\"\n"  // 9: a comparison of strings
        "PRINT 3\n"
        "CASE IS > LEFT$(b$, x)\n"  // 11: a call that may fail
        "END SELECT\n"
        "SELECT CASE x\n"
        "CASE 1 TO 3\n"  // 14: a range of numbers
        "PRINT 4\n"
        "CASE x \\ 0\n"  // 16: a division
        "END SELECT\n");
    const std::string ir = l.listing();
    auto names = [&](int line) {
        return std::regex_search(ir, std::regex("@rt_src_line, " + std::to_string(line) + "\n"));
    };
    for (int line : {4, 9, 14}) EXPECT_FALSE(names(line)) << line;
    for (int line : {6, 11, 16}) EXPECT_TRUE(names(line)) << line;
}
