// The forms extension: the table of declared controls, control declarations, event SUBs
// (control_event) and method calls. Controls are collected before any check so that a control may
// be used before the statement that declares it.
#include <cctype>

#include "semantic/resolver.h"

namespace ts::semantic {

namespace {

// The cast is unchecked, so callers pass a kind taken from gui_controls, whose values came from
// the same enum.
const char* control_kind_name(std::int32_t kind) {
    return ts::ast::GuiControlStmt::control_name(static_cast<ts::ast::GuiControlStmt::Control>(kind));
}

// Bit k of the mask stands for kind k: a mask of 6 (binary 110) admits kinds 1 and 2 only. The
// range test comes first because a negative shift count is undefined.
bool kind_in(std::uint32_t mask, std::int32_t kind) { return kind >= 0 && kind <= 5 && (mask & (1u << kind)); }

std::string upper_c(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Keys are stored in upper case, so any spelling of the name matches. The result points into the
// table itself, and null means that no control has that name.
const std::int32_t* Resolver::gui_control_kind(const std::string& name) const {
    if (gui_controls.empty()) return nullptr;
    auto it = gui_controls.find(upper_c(name));
    return it == gui_controls.end() ? nullptr : &it->second;
}

// Controls are declared in any statement list, procedure bodies included.
void Resolver::collect_gui_controls(const StmtList& list) {
    for (const auto& stmt : list) {
        if (!stmt) continue;
        // Any other statement is searched through its nested bodies, which leads back here for
        // each of them; expressions are passed over.
        if (auto* decl = ts::ast::try_as<ts::ast::GuiControlStmt>(stmt.get())) collect_gui_declaration(*decl);
        else
            ts::ast::for_each_child(
                *stmt, [](ts::ast::Expr&) {}, [this](StmtList& body) { collect_gui_controls(body); });
    }
}

void Resolver::collect_gui_declaration(const ts::ast::GuiControlStmt& decl) {
    for (const auto& control : decl.decls) {
        auto kind = static_cast<std::int32_t>(control.control);
        // emplace leaves an existing entry alone, so the first declaration fixes the kind.
        // Repeating a name with the same kind is accepted silently; a different kind is an error.
        auto [it, inserted] = gui_controls.emplace(upper_c(control.name), kind);
        if (!inserted && it->second != kind)
            report_error("'" + control.name + "' is already declared as a " + control_kind_name(it->second), decl.span);
    }
}

void Resolver::resolve_gui_control(ts::ast::GuiControlStmt& stmt) {
    for (const auto& control : stmt.decls) {
        Symbol* sym = symbol_table.lookup(control.name);
        // An implicit symbol came from a mere use of the name, perhaps of the control itself, so
        // it is no conflict.
        if (!sym || sym->is_implicit) continue;
        const char* what = sym->kind == SymbolKind::Sub        ? "SUB"
                           : sym->kind == SymbolKind::Function ? "FUNCTION"
                                                               : "variable";
        report_error("'" + control.name + "' is already used as a " + what + " and cannot name a control", stmt.span);
    }
}

void Resolver::check_gui_event_subs(ts::ast::Program* prog) {
    if (gui_controls.empty()) return;
    for (auto& stmt : prog->statements)
        if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(stmt.get())) check_gui_event_sub(*sub);
}

void Resolver::check_gui_event_sub(ts::ast::SubStmt& sub) {
    std::string upper = upper_c(sub.name);
    // The last underscore splits the name, so a control's name may hold underscores itself:
    // MY_BTN_CLICK gives MY_BTN and CLICK.
    std::size_t underscore = upper.rfind('_');
    if (underscore == std::string::npos || underscore == 0) return;
    const std::int32_t* kind = gui_control_kind(upper.substr(0, underscore));
    const auto* event = ts::ast::gui::find_event(upper.substr(underscore + 1));
    // A SUB that merely has an underscore in its name is an ordinary one and passes without a
    // message.
    if (!kind || !event) return;
    if (!kind_in(event->controls, *kind)) {
        report_warning("SUB " + sub.name + ": a " + control_kind_name(*kind) + " has no " + event->name +
                           " event, so it is never called",
                       sub.span);
    } else if (!sub.params.empty()) {
        report_error("Event SUB " + sub.name + " must not have parameters", sub.span);
    }
}

void Resolver::resolve_gui_method(ts::ast::GuiMethodStmt& call) {
    const std::int32_t* kind = gui_control_kind(call.object);
    if (!kind) {
        report_error("'" + call.object + "' is not a form or control (method " + call.method + ")", call.span);
        return;
    }
    std::string control = std::string(control_kind_name(*kind)) + " " + call.object;
    const auto* method = ts::ast::gui::find_method(upper_ascii(call.method));
    if (!method) {
        report_error("'" + call.method + "' is not a method of " + control, call.span);
        return;
    }
    if (!kind_in(method->controls, *kind)) {
        report_error(control + " has no " + call.method + " method", call.span);
        return;
    }
    // A negative arg_count is raised to 0 before the cast, since -1 as size_t would be huge and
    // let any number through. Too few arguments are not reported here.
    if (call.args.size() > static_cast<std::size_t>(std::max(method->arg_count, 0))) {
        report_error("Too many arguments for " + call.method, call.span);
        return;
    }
    // The argument names a control and is looked up in the control table, so it never reaches
    // resolve_value. A missing argument, one that is no plain name and a control of kind 0 all get
    // the same error.
    if (upper_ascii(call.method) == "ADDCONTROL") {
        auto* ident = call.args.empty() ? nullptr : ts::ast::try_as<ts::ast::IdentifierExpr>(call.args[0].get());
        const std::int32_t* added = ident ? gui_control_kind(ident->name) : nullptr;
        if (!added || *added == 0) report_error("AddControl needs the name of a control", call.span);
        return;
    }
    for (auto& arg : call.args) resolve_value(arg.get());
}

}  // namespace ts::semantic
