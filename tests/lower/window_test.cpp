// The window and dialog extensions: the runtime call each statement and function makes, with
// the values that stand for omitted operands.
#include <gtest/gtest.h>

#include "lower_fixture.h"

using lower_test::Lowered;
using Lines = std::vector<std::string>;

namespace {

// The runtime calls of the main program but for line reports, error polls and the end.
Lines calls(const Lowered& l) {
    Lines out;
    // Set at the block main_body and never cleared, so the calls of the blocks listed before it,
    // the start-up code, are skipped and those of all later blocks are kept.
    bool body = false;
    for (const std::string& block : l.block_names("main")) {
        body = body || block == "main_body";
        if (!body) continue;
        for (const std::string& line : l.code("main", block)) {
            const size_t at = line.find("call @rt_");
            if (at == std::string::npos) continue;
            // Cutting at "call" drops a result name in front, so "%x = call @rt_fps" and "call
            // @rt_fps" would compare equal. Result names used as arguments stay in the text.
            const std::string call = line.substr(at);
            if (call.find("rt_src_line") != std::string::npos || call.find("rt_update_line") != std::string::npos ||
                call.find("rt_end") != std::string::npos || call.find("rt_check_error") != std::string::npos)
                continue;
            out.push_back(call);
        }
    }
    return out;
}

// The calls are listed in program order. An empty list means that the program must make no runtime
// call besides the filtered ones.
struct Case {
    const char* source;
    Lines calls;
};

// N is deduced from the array, so a table can grow without a count being kept beside it. Both
// checks are EXPECTs, so one failing row does not hide the rows after it.
template <size_t N>
void expect_calls(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.lowerer->error_count, 0) << c.source << l.errors;
        EXPECT_EQ(calls(l), c.calls) << c.source;
    }
}

}  // namespace

TEST(WindowExtensions, StatementsPassTheirOperandsAndDefaults) {
    // The statement form of _MESSAGEBOX leaves an omitted icon as "", whereas the function form
    // tested below fills in "info". An omitted second operand of _RESIZE is -1, and _FPS _AUTO
    // makes the same call as a rate of 60 would. For the lock keys the first number picks the key
    // and the second the action: 1 for ON, 0 for OFF, 2 for _TOGGLE.
    const Case cases[] = {
        {"_MESSAGEBOX \"T\", \"M\"\n", {"call @rt_messagebox, \"T\", \"M\", \"ok\", \"\", 0"}},
        {"_MESSAGEBOX \"T\", \"M\", \"error\"\n", {"call @rt_messagebox, \"T\", \"M\", \"ok\", \"error\", 0"}},
        {"_RESIZE\n", {"call @rt_resize_set, 1, -1"}},
        {"_RESIZE OFF, _SMOOTH\n", {"call @rt_resize_set, 0, 2"}},
        {"_ALLOWFULLSCREEN\n", {"call @rt_allowfullscreen, 1"}},
        {"_ALLOWFULLSCREEN _ALL\n", {"call @rt_allowfullscreen, 3"}},
        {"_ALLOWFULLSCREEN _OFF\n", {"call @rt_allowfullscreen, 0"}},
        {"_ICON\n", {"call @rt_icon, 0, 0"}},
        {"_SCREENHIDE: _SCREENSHOW: _SCREENICON\n",
         {"call @rt_screenhide", "call @rt_screenshow", "call @rt_screenicon_set"}},
        {"_MOUSEMOVE 3, 4\n", {"call @rt_mousemove, 3, 4"}},
        {"_FPS _AUTO\n", {"call @rt_fps, 60"}},
        {"_FPS 30#\n", {"call @rt_fps, 30"}},
        // A procedure of the program takes the place of these names.
        {"_MOUSEMOVE 3, 4: _FPS 5: _CAPSLOCK ON\nSUB _MOUSEMOVE (x, y)\nEND SUB\nSUB _FPS (n)\nEND SUB\n"
         "SUB _CAPSLOCK (n)\nEND SUB\n",
         {}},
        {"_CAPSLOCK ON: _NUMLOCK OFF: _SCROLLLOCK _TOGGLE\n",
         {"call @rt_lockkey_set, 0, 1", "call @rt_lockkey_set, 1, 0", "call @rt_lockkey_set, 2, 2"}},
    };
    expect_calls(cases);
}

TEST(WindowExtensions, FunctionsFillMissingArguments) {
    // The sixth argument of _MESSAGEBOX, 9 here, is accepted but not passed on. Assigning
    // _INPUTBOX$ to x$ takes three calls: the result is duplicated, and then the string x$ held
    // before is freed.
    const Case cases[] = {
        {"x = _MESSAGEBOX(\"T\")\n", {"call @rt_messagebox, \"T\", \"\", \"ok\", \"info\", 0"}},
        {"x = _MESSAGEBOX(\"T\", \"M\", \"yesno\", \"question\", 1, 9)\n",
         {"call @rt_messagebox, \"T\", \"M\", \"yesno\", \"question\", 1"}},
        {"x$ = _INPUTBOX$(\"T\")\n",
         {"call @rt_inputbox, \"T\", \"\", \"\"", "call @rt_strdup_pub, %inputbox", "call @rt_string_free, %oldstr"}},
        {"x = _SCREENEXISTS + _RESIZE + _DESKTOPWIDTH\n",
         {"call @rt_screenexists", "call @rt_resize_func", "call @rt_desktopwidth"}},
        {"x&& = _WINDOWHANDLE\n", {"call @rt_windowhandle"}},
    };
    expect_calls(cases);
}
