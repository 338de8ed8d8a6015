/*
 * Checks the fixed lookup tables behind form programs: events, methods, properties and named
 * constants. The first three are looked up by name and give a pointer to a row or null; its
 * controls field is a bit mask telling which control kinds the entry applies to. Constants are
 * delivered through an output argument instead, with a bool for success. The expected rows are
 * written out as plain numbers, so changing an id or a mask in the tables fails here.
 */
#include <gtest/gtest.h>

#include "builders.h"

namespace ast_test {
namespace {

using namespace ts::ast::gui;
using Control = GuiControlStmt::Control;

// Bit k of the mask stands for the control kind numbered k, so a mask of 4 (binary 100) means kind
// 2, the TextBox, alone.
bool has(std::uint32_t controls, Control k) { return (controls & (1u << static_cast<unsigned>(k))) != 0; }

// CLICK has mask 58 = 2 + 8 + 16 + 32, which is Label, CommandButton, CheckBox and OptionButton;
// the missing 1 and 4 are the Form and TextBox refused below.
TEST(GuiEvents, EveryRow) {
    const EventInfo rows[] = {{"CLICK", 1, 58}, {"CHANGE", 2, 4}, {"UNLOAD", 3, 1}};
    for (const EventInfo& want : rows) {
        const EventInfo* got = find_event(want.name);
        ASSERT_NE(got, nullptr) << want.name;
        EXPECT_STREQ(got->name, want.name);
        EXPECT_EQ(got->id, want.id) << want.name;
        EXPECT_EQ(got->controls, want.controls) << want.name;
    }
    EXPECT_FALSE(has(find_event("CLICK")->controls, Control::Form));
    EXPECT_FALSE(has(find_event("CLICK")->controls, Control::TextBox));
    EXPECT_TRUE(has(find_event("CLICK")->controls, Control::OptionButton));
}

// The third number is the argument count: MOVE takes four, ADDCONTROL one. Mask 63 covers all six
// kinds, and 61 is 63 without the 2 of Label.
TEST(GuiMethods, EveryRow) {
    const MethodInfo rows[] = {
        {"SHOW", 1, 0, 63},    {"HIDE", 2, 0, 63},   {"SETFOCUS", 3, 0, 61},  {"MOVE", 4, 4, 63},
        {"REFRESH", 5, 0, 63}, {"UNLOAD", 6, 0, 63}, {"ADDCONTROL", 7, 1, 1},
    };
    for (const MethodInfo& want : rows) {
        const MethodInfo* got = find_method(want.name);
        ASSERT_NE(got, nullptr) << want.name;
        EXPECT_EQ(got->id, want.id) << want.name;
        EXPECT_EQ(got->arg_count, want.arg_count) << want.name;
        EXPECT_EQ(got->controls, want.controls) << want.name;
    }
    for (unsigned k = 0; k < 6; ++k) {
        EXPECT_EQ(has(find_method("SETFOCUS")->controls, Control(k)), k != 1) << k;
        EXPECT_EQ(has(find_method("ADDCONTROL")->controls, Control(k)), k == 0) << k;
    }
    // UNLOAD is both a method and an event, with different numbers.
    EXPECT_EQ(find_method("UNLOAD")->id, 6);
    // Event and method ids are separate number spaces, so an id means nothing without knowing
    // which table it came from.
    EXPECT_EQ(find_event("UNLOAD")->id, 3);
}

// Mask 59 is 63 without the 4 of TextBox, so CAPTION and TEXT never apply to the same kind. VALUE
// has 48 = 16 + 32, CheckBox and OptionButton.
TEST(GuiProperties, EveryRow) {
    const PropertyInfo rows[] = {
        {"CAPTION", 1, true, 59}, {"TEXT", 2, true, 4},     {"LEFT", 3, false, 63},    {"TOP", 4, false, 63},
        {"WIDTH", 5, false, 63},  {"HEIGHT", 6, false, 63}, {"VISIBLE", 7, false, 63}, {"ENABLED", 8, false, 63},
        {"VALUE", 9, false, 48},  {"GROUP", 10, false, 32},
    };
    for (const PropertyInfo& want : rows) {
        const PropertyInfo* got = find_property(want.name);
        ASSERT_NE(got, nullptr) << want.name;
        EXPECT_EQ(got->id, want.id) << want.name;
        EXPECT_EQ(got->is_string, want.is_string) << want.name;
        EXPECT_EQ(got->controls, want.controls) << want.name;
    }
    EXPECT_FALSE(has(find_property("CAPTION")->controls, Control::TextBox));
    EXPECT_TRUE(has(find_property("CAPTION")->controls, Control::Label));
}

// The lookups do not fold case; a caller must pass upper case. The eight-character name with a
// zero byte at its end must miss as well, so the comparison has to use the full length and not
// stop at the zero.
TEST(GuiTables, NamesMustBeUpperCaseAndExact) {
    const std::string misses[] = {
        "caption", "Caption", "", "CAPTIO", "CAPTIONS", " CAPTION", std::string("CAPTION\0", 8), "CLICK"};
    for (const std::string& name : misses) EXPECT_EQ(find_property(name), nullptr) << name;
    EXPECT_EQ(find_event("click"), nullptr);
    EXPECT_EQ(find_event(""), nullptr);
    EXPECT_EQ(find_event("SHOW"), nullptr);
    EXPECT_EQ(find_method("show"), nullptr);
    EXPECT_EQ(find_method("CLICK"), nullptr);
}

// Compares addresses, not contents: a row is a stable object, so repeated lookups of one name give
// the same pointer.
TEST(GuiTables, LookupsReturnTheSameRowEveryTime) {
    EXPECT_EQ(find_property("TOP"), find_property(std::string("TOP")));
    EXPECT_EQ(find_method("MOVE"), find_method("MOVE"));
}

// Several names share a number, such as VBOKCANCEL and VBOK with 1, so a value cannot be turned
// back into one name. Truth is -1, while VBCHECKED is 1.
TEST(GuiConstants, EveryRow) {
    const std::pair<const char*, int> rows[] = {
        {"VBOKONLY", 0},
        {"VBOKCANCEL", 1},
        {"VBABORTRETRYIGNORE", 2},
        {"VBYESNOCANCEL", 3},
        {"VBYESNO", 4},
        {"VBRETRYCANCEL", 5},
        {"VBCRITICAL", 16},
        {"VBQUESTION", 32},
        {"VBEXCLAMATION", 48},
        {"VBINFORMATION", 64},
        {"VBDEFAULTBUTTON1", 0},
        {"VBDEFAULTBUTTON2", 256},
        {"VBDEFAULTBUTTON3", 512},
        {"VBAPPLICATIONMODAL", 0},
        {"VBSYSTEMMODAL", 4096},
        {"VBOK", 1},
        {"VBCANCEL", 2},
        {"VBABORT", 3},
        {"VBRETRY", 4},
        {"VBIGNORE", 5},
        {"VBYES", 6},
        {"VBNO", 7},
        {"VBUNCHECKED", 0},
        {"VBCHECKED", 1},
        {"VBTRUE", -1},
        {"VBFALSE", 0},
        {"TRUE", -1},
        {"FALSE", 0},
    };
    for (const auto& [name, want] : rows) {
        // 12345 is no constant's value, so a lookup that reports success without storing anything
        // fails the next check.
        int value = 12345;
        EXPECT_TRUE(vb_constant(name, value)) << name;
        EXPECT_EQ(value, want) << name;
    }
}

// A miss must not write to the output, not even a zero, so a caller's earlier value survives; the
// trailing blank in "TRUE " is enough to miss.
TEST(GuiConstants, MissLeavesTheValueAlone) {
    for (const char* name : {"vbYes", "VBMAYBE", "", "TRUE "}) {
        int value = 77;
        EXPECT_FALSE(vb_constant(name, value)) << name;
        EXPECT_EQ(value, 77) << name;
    }
}

// Numbers 0 to 5 are the real kinds and match the mask bits used above; 6 and anything beyond
// share the generic name "Control".
TEST(GuiControlNames, EveryKindAndBeyond) {
    const char* names[] = {"Form", "Label", "TextBox", "CommandButton", "CheckBox", "OptionButton", "Control"};
    for (unsigned k = 0; k <= 6; ++k) EXPECT_STREQ(GuiControlStmt::control_name(Control(k)), names[k]);
    EXPECT_STREQ(GuiControlStmt::control_name(Control(1000)), "Control");
}

}  // namespace
}  // namespace ast_test
