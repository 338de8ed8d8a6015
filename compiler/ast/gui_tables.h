// The GUI extension's tables: the events, methods and properties of the six control kinds, and the
// named constants of message boxes and check boxes. Semantic analysis checks programs against them;
// lowering generates code from them.
//
// Callers pass names already upper-cased; lookups compare exactly and return the first equal row.
// Control kind k (GuiControlStmt::Control) has a row when (controls & (1u << k)) != 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ts::ast::gui {

struct EventInfo {
    const char* name;
    std::int32_t id;
    std::uint32_t controls;  // the kinds that raise the event
};

struct MethodInfo {
    const char* name;
    std::int32_t id;
    std::int32_t arg_count;
    std::uint32_t controls;  // the kinds that have the method
};

struct PropertyInfo {
    const char* name;
    std::int32_t id;
    bool is_string;          // else the value is a number
    std::uint32_t controls;  // the kinds that have the property
};

struct ConstantInfo {
    const char* name;
    std::int32_t value;
};

// CLICK, CHANGE, UNLOAD; null for any other name.
const EventInfo* find_event(const std::string& name);
// SHOW, HIDE, SETFOCUS, MOVE, REFRESH, UNLOAD, ADDCONTROL; null for any other name.
const MethodInfo* find_method(const std::string& name);
// CAPTION, TEXT, LEFT, TOP, WIDTH, HEIGHT, VISIBLE, ENABLED, VALUE, GROUP; null for any other name.
const PropertyInfo* find_property(const std::string& name);
// Message-box styles and answers, check-box states, true and false. Stores the value and answers
// true when the name is one of them; leaves `value` alone otherwise.
bool vb_constant(const std::string& name, int& value);
// False for a name in any case that cannot be one of those constants: a cheap test before the
// upper-case copy that vb_constant needs, made for every plain identifier of a program.
bool may_name_vb_constant(std::string_view name);

}  // namespace ts::ast::gui
