// Screen and graphics statements, graphics blocks and the extension statements: the runtime
// calls each makes, with the fixed values that stand for omitted operands.
#include <gtest/gtest.h>

#include <algorithm>

#include "lower_fixture.h"

using lower_test::Lowered;
using Lines = std::vector<std::string>;

namespace {

// The calls of the main body and the blocks after it, without line reports and the end.
Lines calls(const Lowered& l) {
    Lines code;
    bool body = false;
    for (const std::string& block : l.block_names("main")) {
        // Stays true once main_body is reached, so blocks before it, such as entry, are left out
        // and all later ones are kept.
        body = body || block == "main_body";
        if (body)
            for (const std::string& line : l.code("main", block)) code.push_back(line);
    }
    Lines out;
    for (const std::string& line : code) {
        // The text is cut from "call @rt_" on, which drops a result name such as "%x = ". Calls to
        // the program's own procedures do not match and leave no trace in the list.
        const size_t at = line.find("call @rt_");
        if (at == std::string::npos || line.find("rt_src_line") != std::string::npos ||
            line.find("rt_update_line") != std::string::npos || line.find("rt_end") != std::string::npos ||
            line.find("rt_check_error") != std::string::npos)
            continue;
        out.push_back(line.substr(at));
    }
    return out;
}

}  // namespace

TEST(GraphicsStatements, OmittedOperandsPassFixedValues) {
    // The two calls that follow every drawing call in the table, from PSET to PAINT; VIEW, WINDOW
    // and PALETTE do without them.
    const char* kShow[] = {"call @rt_set_gfx_dirty", "call @rt_gfx_refresh"};
    // -1 stands for an omitted colour or page. SCREEN adds the page calls only when pages are
    // written, and without a mode it makes no rt_screen_safe call. In LINE the third value is 1
    // when a start point is written, and the last is 1 for STEP on the end point. In CIRCLE
    // omitted angles pass 0 and an omitted aspect 1; of the values after the aspect, the first is
    // 1 when the start angle is written and the second when the aspect is. PAINT repeats its fill
    // colour as the border. A %sext operand was widened first, so its number is not checked.
    struct Case {
        const char* source;
        Lines calls;
    } cases[] = {
        {"SCREEN 12\n", {"call @rt_screen_safe, 12, 0, -1, -1"}},
        {"SCREEN 7, 0, 1, 0\n",
         {"call @rt_screen_safe, 7, 0, 1, 0", "call @rt_set_active_page, 1", "call @rt_set_visual_page, 0"}},
        {"SCREEN , , 1, 0\n", {"call @rt_set_active_page, 1", "call @rt_set_visual_page, 0"}},
        {"PSET (1#, 2#)\n", {"call @rt_pset_gfx, 1, 2, -1", kShow[0], kShow[1]}},
        {"PRESET STEP (1#, 2#), 3\n", {"call @rt_pset_step_gfx, 1, 2, 3, 1", kShow[0], kShow[1]}},
        {"LINE -(100#, 50#), 4\n", {"call @rt_line_gfx, 0, 0, 0, 100, 50, 4, 0, 0, 0, 0", kShow[0], kShow[1]}},
        {"LINE (1#, 2#)-STEP(3#, 4#), , BF\n",
         {"call @rt_line_gfx, 1, 2, 1, 3, 4, -1, 2, 0, 0, 1", kShow[0], kShow[1]}},
        {"CIRCLE (5#, 5#), 3#, , , , 0.5#\n",
         {"call @rt_circle_gfx, 5, 5, 3, -1, 0, 0, 0.5, 0, 1, 0", kShow[0], kShow[1]}},
        {"CIRCLE (5#, 5#), 3#, 2, 1#\n", {"call @rt_circle_gfx, 5, 5, 3, 2, 1, 0, 1, 1, 0, 0", kShow[0], kShow[1]}},
        {"PAINT (5#, 5#), 3\n", {"call @rt_paint_gfx, 5, 5, 3, 3", kShow[0], kShow[1]}},
        {"PAINT (5#, 5#)\n", {"call @rt_paint_gfx, 5, 5, -1, -1", kShow[0], kShow[1]}},
        {"VIEW (1#, 2#)-(3#, 4#)\n", {"call @rt_view_set, 1, 2, 3, 4, -1, -1, 0"}},
        {"VIEW\n", {"call @rt_view_off"}},
        {"WINDOW SCREEN (0#, 0#)-(1#, 1#)\n", {"call @rt_window_set, 0, 0, 1, 1, 1"}},
        {"PALETTE\n", {"call @rt_palette_reset"}},
        {"PCOPY 1, 0\n", {"call @rt_pcopy_gfx, 1, 0"}},
        {"WAIT 1, 2\n", {"call @rt_wait, 1, 2, 0"}},
        {"POKE 1024, 65\n", {"call @rt_poke, %sext, 65"}},
        {"DEF SEG\n", {"call @rt_def_seg_reset"}},
        {"_LIMIT\n", {"call @rt_limit, 60"}},
        {"_SCREENMOVE _MIDDLE\n", {"call @rt_screenmove, -1, -1"}},
        {"_SETALPHA 128\n", {"call @rt_setalpha_ex, 128, 0, 0, 0, 0"}},
        {"_SETALPHA 7, , -2\n", {"call @rt_setalpha_ex, 7, 1, -999999, %sext, 1"}},
        {"_CLEARCOLOR _NONE\n", {"call @rt_clearcolor_none, 0, 0"}},
        {"_CLEARCOLOR _none, -3\n", {"call @rt_clearcolor_none, %sext, 1"}},
        {"_CLEARCOLOR 4\n", {"call @rt_clearcolor, %sext, 0, 0"}},
        {"CLS 1\n", {"call @rt_cls_mode, 1, -1"}},
        {"CLS 2, 4\n", {"call @rt_cls_mode, 2, %sext"}},
    };
    for (const Case& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.lowerer->error_count, 0) << c.source << l.errors;
        EXPECT_EQ(calls(l), c.calls) << c.source;
    }
}

// The byte after the address is 2 for INTEGER, 3 for a string, 4 for SINGLE, 8 for DOUBLE and 20
// for LONG; a variable with the suffix @ passes 0.
TEST(DrawVariables, VarptrTextGivesTheRuntimeEachVariablesTypeByte) {
    struct Case {
        const char* source;
        const char* call;
    } cases[] = {
        {"t$ = VARPTR$(n%)\n", "call @rt_varptr_text, %varptr_addr, 2"},
        {"t$ = VARPTR$(s$)\n", "call @rt_varptr_text, %varptr_addr, 3"},
        {"t$ = VARPTR$(x!)\n", "call @rt_varptr_text, %varptr_addr, 4"},
        {"t$ = VARPTR$(d#)\n", "call @rt_varptr_text, %varptr_addr, 8"},
        {"t$ = VARPTR$(l&)\n", "call @rt_varptr_text, %varptr_addr, 20"},
        {"t$ = VARPTR$(c@)\n", "call @rt_varptr_text, %varptr_addr, 0"},
    };
    for (const Case& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.lowerer->error_count, 0) << c.source << l.errors;
        const Lines got = calls(l);
        // Looks for the one call instead of comparing the whole list, since assigning to t$ can
        // add string calls of its own.
        EXPECT_NE(std::find(got.begin(), got.end(), c.call), got.end()) << c.source;
    }
    Lowered element("DIM a(3)\nt$ = VARPTR$(a(1))\n");
    EXPECT_EQ(element.lowerer->error_count, 1);
    EXPECT_NE(element.errors.find("VARPTR$ needs a simple variable at 2:14"), std::string::npos) << element.errors;
}

// The view code tells the runtime the element's classic width: 4 | 16 for SINGLE, 2 for INTEGER,
// 4 | 64 for a LONG in its 64-bit slot, 8 | 16 | 64 for DOUBLE; 0 for strings.
TEST(GraphicsBlocks, GetAndPutPassTheArrayItsViewAndItsRoomToTheEnd) {
    Lowered l(
        "DIM a(99)\nGET (0#, 0#)-(15#, 15#), a(10)\nPUT (10#, 10#), a, PSET, 3\nGET (0#, 0#)-(1#, 1#), x\n"
        "DIM i%(9), l&(9), d#(9), s$(9)\nPUT (0#, 0#), i%\nPUT (0#, 0#), l&\nPUT (0#, 0#), d#\nPUT (0#, 0#), s$\n");
    ASSERT_EQ(l.lowerer->error_count, 0) << l.errors;
    Lines code = calls(l);
    // Compares only the start of a line, so an expected text may stop before the last operands.
    auto find = [&](const std::string& prefix) {
        return std::find_if(code.begin(), code.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    };
    ASSERT_NE(find("call @rt_get_gfx, 0, 0, 15, 15, %get_arr_elem, 20, %get_room"), code.end());
    // The colour to leave out travels in a call of its own, which has to come before the
    // rt_put_gfx it applies to.
    auto omit = find("call @rt_put_omit, 3");
    auto put = find("call @rt_put_gfx, 10, 10, %put_arr_base, 4, 20, %put_room");
    // INTEGER, LONG, DOUBLE and string arrays in the order of the PUT statements: 4 + 64 = 68 for
    // LONG and 8 + 16 + 64 = 88 for DOUBLE.
    for (const char* view : {"4, 2, %put_room", "4, 68, %put_room", "4, 88, %put_room", "4, 0, %put_room"})
        EXPECT_NE(find(std::string("call @rt_put_gfx, 0, 0, %put_arr_base, ") + view), code.end()) << view;
    // Both calls must be found before their order is compared: a missing put would be end(), which
    // any omit that was found precedes, and the comparison would pass.
    ASSERT_NE(omit, code.end());
    ASSERT_NE(put, code.end());
    EXPECT_LT(omit, put);
    // x is never dimensioned: the call gets address 0, -8 in place of a width and no room at all.
    EXPECT_NE(find("call @rt_get_gfx, 0, 0, 1, 1, 0, -8, 0"), code.end());
}

// ---- The window and dialog extensions ----

namespace {

// One source text and the exact list of runtime calls it must make, in order; an empty list means
// that no runtime call may be left.
struct Case {
    const char* source;
    Lines calls;
};

// Taking the array by reference lets the compiler deduce N, so a table can grow without a count to
// keep in step. A missing, extra or misplaced call fails the case, and the source is printed with
// it.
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
    // The lock keys share one runtime call: its first number picks the key (0 caps, 1 num, 2
    // scroll) and its second the action (0 off, 1 on, 2 toggle). _MESSAGEBOX as a statement passes
    // an empty icon when none is written. The case with its own SUBs expects an empty list because
    // calls to procedures of the program are not rt_ calls.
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
    // As a function _MESSAGEBOX fills a missing icon with "info", where the statement passes an
    // empty text, and a sixth argument such as the 9 is not handed on. _INPUTBOX$ copies its
    // result before the old text of x$ is released. _RESIZE in an expression calls rt_resize_func,
    // not the rt_resize_set of the statement.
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
