/*
 * Fixed tables of the GUI extension's events, methods, properties and constants, each searched by
 * name. The rows of the first three carry a bit mask of the control kinds they apply to, so a
 * caller can check a name and its control together. Lookups compare exactly and the names are in
 * capitals, so a name must be in capitals before it comes here.
 */
#include "ast/gui_tables.h"

#include <initializer_list>

#include "ast/stmt_system.h"

namespace ts::ast::gui {

namespace {

using Control = GuiControlStmt::Control;

// Sets one bit for each control kind, at the position of its enum number, so those numbers must
// stay below 32.
constexpr std::uint32_t kinds(std::initializer_list<Control> list) {
    std::uint32_t mask = 0;
    for (Control c : list) mask |= 1u << static_cast<std::uint32_t>(c);
    return mask;
}

constexpr std::uint32_t all_kinds = kinds({Control::Form, Control::Label, Control::TextBox, Control::CommandButton,
                                           Control::CheckBox, Control::OptionButton});

// Goes through the rows in order and gives the first match, or null. The pointer leads into the
// caller's table, which is why the tables are static: a row stays valid after the lookup returns.
template <typename Row, std::size_t N>
const Row* find_row(const Row (&rows)[N], const std::string& name) {
    for (const Row& row : rows) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

}  // namespace

// UNLOAD is both an event, number 3 and for forms only, and a method, number 6 and for every kind;
// the two tables are numbered apart.
const EventInfo* find_event(const std::string& name) {
    static const EventInfo events[] = {
        {"CLICK", 1, kinds({Control::Label, Control::CommandButton, Control::CheckBox, Control::OptionButton})},
        {"CHANGE", 2, kinds({Control::TextBox})},
        {"UNLOAD", 3, kinds({Control::Form})},
    };
    return find_row(events, name);
}

const MethodInfo* find_method(const std::string& name) {
    static const MethodInfo methods[] = {
        {"SHOW", 1, 0, all_kinds},
        {"HIDE", 2, 0, all_kinds},
        {"SETFOCUS", 3, 0, all_kinds & ~kinds({Control::Label})},
        {"MOVE", 4, 4, all_kinds},
        {"REFRESH", 5, 0, all_kinds},
        {"UNLOAD", 6, 0, all_kinds},
        {"ADDCONTROL", 7, 1, kinds({Control::Form})},
    };
    return find_row(methods, name);
}

// CAPTION and TEXT divide the kinds between them: a text box has TEXT, and every other kind has
// CAPTION.
const PropertyInfo* find_property(const std::string& name) {
    static const PropertyInfo properties[] = {
        {"CAPTION", 1, true, all_kinds & ~kinds({Control::TextBox})},
        {"TEXT", 2, true, kinds({Control::TextBox})},
        {"LEFT", 3, false, all_kinds},
        {"TOP", 4, false, all_kinds},
        {"WIDTH", 5, false, all_kinds},
        {"HEIGHT", 6, false, all_kinds},
        {"VISIBLE", 7, false, all_kinds},
        {"ENABLED", 8, false, all_kinds},
        {"VALUE", 9, false, kinds({Control::CheckBox, Control::OptionButton})},
        {"GROUP", 10, false, kinds({Control::OptionButton})},
    };
    return find_row(properties, name);
}

// A cheap test to make before the table search: it can rule a name out but not in, as VALUE passes
// too. Clearing bit 0x20 makes a small letter a capital, so v counts as V. A constant with another
// first letter would have to be added here as well.
bool may_name_vb_constant(std::string_view name) {
    char first = name.empty() ? '\0' : static_cast<char>(name[0] & ~0x20);
    return first == 'V' || first == 'T' || first == 'F';
}

// Success is reported apart from the value because 0 is a real value, as for VBOKONLY. Styles and
// answers share numbers (VBOKCANCEL and VBOK are both 1), so a number does not lead back to one
// name.
bool vb_constant(const std::string& name, int& value) {
    static const ConstantInfo constants[] = {
        // Message-box styles.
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
        // Message-box answers.
        {"VBOK", 1},
        {"VBCANCEL", 2},
        {"VBABORT", 3},
        {"VBRETRY", 4},
        {"VBIGNORE", 5},
        {"VBYES", 6},
        {"VBNO", 7},
        // Check-box states and truth values.
        {"VBUNCHECKED", 0},
        {"VBCHECKED", 1},
        {"VBTRUE", -1},
        {"VBFALSE", 0},
        {"TRUE", -1},
        {"FALSE", 0},
    };
    const ConstantInfo* row = find_row(constants, name);
    // An unknown name leaves value as the caller set it.
    if (!row) return false;
    value = row->value;
    return true;
}

}  // namespace ts::ast::gui
