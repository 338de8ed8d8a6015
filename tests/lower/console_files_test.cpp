// The console and file extensions: the calls they make, with their argument types and flags,
// the release of temporary texts after the call, and the blocks of _ANDALSO and _ORELSE.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "lower_fixture.h"

using lower_test::calls_of;
using lower_test::Lowered;

namespace {

// The one call of `routine` in the main program, as "call @rt_dir, "x" : string".
std::string call_of(const Lowered& l, const std::string& routine) {
    std::string found;
    for (const auto& block : l.function("main")->blocks)
        for (const auto& inst : block->instructions) {
            if (inst->opcode != ts::ir::Opcode::Call || inst->operands[0]->name != routine) continue;
            found = lower_test::describe(*inst) + " :";
            for (size_t i = 1; i < inst->operands.size(); ++i) found += " " + inst->operands[i]->type->to_string();
        }
    return found;
}

}  // namespace

TEST(ConsoleFilesLowering, EachFormCallsItsRoutine) {
    const struct {
        const char* source;
        const char* routine;
        const char* call;
    } cases[] = {
        {"f$ = DIR$(\"*.txt\")", "rt_dir", "%dir = call @rt_dir, \"*.txt\" : string"},
        {"f$ = DIR$", "rt_dir", "%dir = call @rt_dir, \"\" : string"},
        {"f$ = DIR$()", "rt_dir", "%dir = call @rt_dir, \"\" : string"},
        // Surplus arguments are not passed.
        {"f$ = DIR(\"a\", 2)", "rt_dir", "%dir = call @rt_dir, \"a\" : string"},
        {"f$ = _FILES$(\"*\")", "rt_files_fn", "%files = call @rt_files_fn, \"*\", 1 : string i32"},
        {"f$ = _FILES$", "rt_files_fn", "%files = call @rt_files_fn, \"\", 0 : string i32"},
        {"f$ = _FILES", "rt_files_fn", "%files = call @rt_files_fn, \"\", 0 : string i32"},
        {"t$ = _READFILE$(\"a.bin\")", "rt_readfile", "%readfile = call @rt_readfile, \"a.bin\" : string"},
        {"_WRITEFILE \"a.bin\", \"xy\"", "rt_writefile", "call @rt_writefile, \"a.bin\", \"xy\" : string string"},
        {"_WRITEFILE \"a.bin\"", "rt_writefile", "call @rt_writefile, \"a.bin\", \"\" : string string"},
        {"_ECHO \"hi\"", "rt_echo", "call @rt_echo, \"hi\" : string"},
        {"x = _EXIT", "rt_exit_flag", "%q64 = call @rt_exit_flag :"},
        {"x = _CINP", "rt_cinp", "%q64 = call @rt_cinp :"},
        {"x = _CONSOLEINPUT", "rt_consoleinput", "%q64 = call @rt_consoleinput :"},
    };
    for (const auto& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.errors, "") << c.source;
        EXPECT_EQ(call_of(l, c.routine), c.call) << c.source;
    }
}

// A text made for the call (a number's text, a joined string) is released right after it; a
// variable's or a literal's never is.
TEST(ConsoleFilesLowering, TemporaryTextsAreReleasedAfterTheCall) {
    const struct {
        const char* source;
        std::vector<std::string> want;
    } cases[] = {
        {"_ECHO 5", {"rt_str_val_fn", "rt_echo", "rt_string_free"}},
        {"_WRITEFILE a$, b$ + \"!\"", {"rt_concat", "rt_writefile", "rt_string_free"}},
        {"PRINT DIR$(p$ + \"*\")", {"rt_concat", "rt_dir", "rt_string_free"}},
        {"_ECHO a$", {"rt_echo"}},
    };
    for (const auto& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.errors, "") << c.source;
        std::vector<std::string> names = calls_of(l);
        EXPECT_NE(std::search(names.begin(), names.end(), c.want.begin(), c.want.end()), names.end()) << c.source;
        const bool released = c.want.back() == "rt_string_free";
        EXPECT_EQ(std::count(names.begin(), names.end(), "rt_string_free"), released ? 1 : 0) << c.source;
    }
}

// The right operand has blocks of its own, entered only when the left one does not decide;
// every use keeps its result in a global of its own.
TEST(ConsoleFilesLowering, ShortCircuitBranchesAroundTheRightOperand) {
    Lowered l("x = a _ANDALSO b\ny = a _ORELSE b");
    EXPECT_EQ(l.errors, "");
    std::map<std::string, int> prefixes;
    for (const std::string& b : l.block_names("main")) prefixes[b.substr(0, b.rfind('_') + 1)]++;
    for (const char* prefix : {"sc_rhs_", "sc_short_", "sc_done_", "sc_yes_", "sc_no_"})
        EXPECT_EQ(prefixes[prefix], 2) << prefix;
    const std::string listing = l.listing();
    std::set<std::string> globals;
    const std::regex global_name("tsl6_sc_[0-9]+");
    for (auto it = std::sregex_iterator(listing.begin(), listing.end(), global_name); it != std::sregex_iterator();
         ++it)
        globals.insert(it->str());
    EXPECT_EQ(globals.size(), 2u);
}

TEST(ConsoleFilesLowering, ShortCircuitOfATextIsATypeMismatch) {
    Lowered l("x = a$ _ANDALSO 1");
    EXPECT_NE(l.errors.find("Type mismatch"), std::string::npos);
}
