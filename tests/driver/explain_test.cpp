// Link failures explained in BASIC terms, from the linker's lines.
#include <gtest/gtest.h>

#include "driver/basic_compiler.h"
#include "driver/preprocessor_state.h"

namespace {

// Returns what the explanation prints to stderr. The default compiler has no recorded calls or
// COMMON headings, so a test that passes lines alone gets the plain wording.
std::string explain(const std::vector<std::string>& lines, const BasicCompiler& c = BasicCompiler()) {
    testing::internal::CaptureStderr();
    c.explain_link_failure(lines);
    return testing::internal::GetCapturedStderr();
}

const std::string kGeneral = "Error: the program could not be linked (the linker's messages follow).\n";

std::string undefined(const std::string& name) {
    return "Error: " + name + " is called but not defined: there is no SUB or FUNCTION " + name +
           " in the program, and no DECLARE LIBRARY or $INCLUDE (.bi) that brings it in.\n";
}

// The shape of a GNU ld message: the symbol stands between a backquote and an apostrophe at the
// end of the line.
std::string ld_undefined(const std::string& symbol) {
    return "/usr/bin/x86_64-w64-mingw32-ld: prog.obj:prog.asm:(.text+0x1c): undefined reference to `" + symbol + "'";
}

// The two library lists are global to the process, so they are emptied before and after a test
// that fills them, even if it leaves early.
struct Globals {
    Globals() { clear(); }
    ~Globals() { clear(); }
    static void clear() {
        g_pp_libs.clear();
        g_libs_not_here.clear();
    }
};

}  // namespace

TEST(ExplainLinkFailure, UndefinedProceduresGetTheirBasicNames) {
    struct Case {
        std::string symbol, expect;
    };
    // Without a prefix, the symbol's ending gives the type character: COUNT_i32 is COUNT&. A bare
    // "_i32" stays whole, as nothing would be left of the name. After "P." the type stands behind
    // a dollar sign instead, so the underscore in P.A_I16 belongs to the name. Symbols of the
    // runtime, SDL and the C toolchain are not BASIC procedures and lead to the general line.
    const Case cases[] = {
        {"COUNT_i32", undefined("COUNT&")},
        {"Total_f64", undefined("Total#")},
        {"NAME_str", undefined("NAME$")},
        {"small_i16", undefined("small%")},
        {"ratio_f32", undefined("ratio!")},
        {"money_cur", undefined("money@")},
        {"_i32", undefined("_i32")},
        {"PLAIN", undefined("PLAIN")},
        // the program's own procedures: the symbol spells the name
        {"P.COUNT$i32", undefined("COUNT&")},
        {"P.MY.PROC", undefined("MY.PROC")},
        {"P.MY_PROC$str", undefined("MY_PROC$")},
        {"P.A_I16", undefined("A_I16")},
        {"rt_print_int", kGeneral},
        {"SDL_Init", kGeneral},
        {"__chkstk", kGeneral},
    };
    for (const auto& c : cases) EXPECT_EQ(explain({ld_undefined(c.symbol)}), c.expect) << c.symbol;
}

// The place of the first call ends the explanation where the compile knows it, as other
// diagnostics end, so that the IDE can go there.
TEST(ExplainLinkFailure, AProcedureIsNamedAtItsFirstCall) {
    BasicCompiler c;
    // The keys are the linker's symbols, not the BASIC names. OTHER has no entry and so gets the
    // message without a place.
    c.outside_calls = {{"COUNT_i32", "12:5"}, {"P.MY.PROC", "3:1"}};
    EXPECT_EQ(explain({ld_undefined("COUNT_i32"), ld_undefined("P.MY.PROC"), ld_undefined("OTHER")}, c),
              "Error: COUNT& is called but not defined: there is no SUB or FUNCTION COUNT& in the program, and no "
              "DECLARE LIBRARY or $INCLUDE (.bi) that brings it in; see its first call at 12:5\n"
              "Error: MY.PROC is called but not defined: there is no SUB or FUNCTION MY.PROC in the program, and no "
              "DECLARE LIBRARY or $INCLUDE (.bi) that brings it in; see its first call at 3:1\n" +
                  undefined("OTHER"));
}

// A link that fails on COMMON is told in BASIC terms, never as a procedure called but not
// defined: a position whose kinds disagree names the main program's COMMON there, and a block a
// module has more of (or that the main program lacks) is told once per block.
TEST(ExplainLinkFailure, CommonBlocksThatDisagreeNameTheMainProgramsCommon) {
    BasicCompiler c;
    c.source_file = "main.bas";
    CommonHeading g;
    g.block = "BLANK";
    g.text = "COMMON g AS INTEGER";
    g.place = "4:1";
    CommonHeading pair = g;
    pair.block = "N_PAIR";
    pair.text = "COMMON /pair/ a AS DOUBLE";
    pair.place = "5:1";
    c.common_headings = {g, pair};
    const std::string more = "Error: a module of the program has more COMMON variables in ";
    const std::string storage =
        " than the main program, whose COMMON makes the block's storage (a module's COMMON block may be shorter "
        "than the main program's, not longer)";
    // In "C.BLANK.0#str" the parts are the block, the position and the kind. The main program has
    // a variable at position 0 of BLANK, so the kinds disagree; position 1 of N_PAIR lies past the
    // end of its block, so the module has more. The second symbol of each block adds no line. In
    // N_A__B_2E_3_UB0 a double underscore stands for one and _2E for a dot, which gives the block
    // A_B. at position 3.
    EXPECT_EQ(explain({ld_undefined("C.BLANK.0#str"), ld_undefined("TSL6COM_BLANK_1"), ld_undefined("C.N_PAIR.1#f64"),
                       ld_undefined("TSL6COM_N_PAIR_1"), ld_undefined("TSL6COM_N_A__B_2E_3_UB0"),
                       ld_undefined("TSL6COM_N_A__B_2E_3_LB0")},
                      c),
              "Error: a module of the program (one the build does not compare, such as a library's) does not match "
              "the main program's COMMON at the same place of the block (COMMON joins variables by their order, not "
              "by their names): COMMON g AS INTEGER in main.bas at 4:1\n" +
                  more + "the COMMON block /PAIR/" + storage +
                  "; the main program's block ends with COMMON /pair/ a AS DOUBLE in main.bas at 5:1\n" + more +
                  "the COMMON block /A_B./" + storage + "; the main program has no COMMON statement for that block.\n");
}

TEST(ExplainLinkFailure, AtMostEightProceduresEachOnce) {
    std::vector<std::string> lines;
    std::string expect;
    // Ten names, each reported twice as a linker does for two calls: the repeats are merged, and
    // the ninth and tenth names are dropped without a remark.
    for (int i = 0; i < 10; ++i) {
        lines.push_back(ld_undefined("P" + std::to_string(i)));
        lines.push_back(ld_undefined("P" + std::to_string(i)));
        if (i < 8) expect += undefined("P" + std::to_string(i));
    }
    EXPECT_EQ(explain(lines), expect);
}

TEST(ExplainLinkFailure, MissingLibraryNamesTheDeclarationThatAskedForIt) {
    Globals g;
    const std::string line = "/usr/bin/x86_64-w64-mingw32-ld: cannot find -lmylib: No such file or directory";
    const std::string tail =
        ". Put it there, or if it is a TarselBASIC DLL, make it from mylib.BAS with tsl6 -dll "
        "mylib.BAS.\n";
    // No list knows the library yet, so the message assumes a DECLARE LIBRARY and names no folder.
    // The repeated line is told once.
    EXPECT_EQ(explain({line, line}),
              "Error: library mylib not found (DECLARE LIBRARY \"mylib\"). "
              "mylib.dll was not found" +
                  tail);

    // The entries are paths without an extension. MyLib matches mylib whatever the capitals, its
    // folder /work is where the DLL was looked for, and the .bi file is named as the source.
    g_pp_libs = {"/work/other", "/work/MyLib"};
    EXPECT_EQ(explain({line}),
              "Error: library mylib not found (mylib.bi). mylib.dll was not "
              "found in /work" +
                  tail);

    // g_pp_libs is still filled here, so this shows that an entry in g_libs_not_here goes first
    // and supplies the folder.
    g_libs_not_here = {{"MYLIB", "/app"}};
    EXPECT_EQ(explain({line}),
              "Error: library mylib not found (DECLARE LIBRARY \"mylib\"). "
              "mylib.dll was not found in /app" +
                  tail);
}

TEST(ExplainLinkFailure, NothingRecognisedGivesTheGeneralLine) {
    EXPECT_EQ(explain({}), kGeneral);
    // The first line only sums up the failure, and the second has no name after -l, so neither
    // gives a library to report.
    EXPECT_EQ(explain({"collect2: error: ld returned 1 exit status", "cannot find -l"}), kGeneral);
}
