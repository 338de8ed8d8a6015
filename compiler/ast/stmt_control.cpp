/*
 * Renders control-flow statements as BASIC-like text, with block bodies printed through the shared
 * helpers. The text is a summary and not source to parse again: the computed jumps, EXIT and
 * labels print fixed words without their operands.
 */
#include "ast/stmt_control.h"

#include "ast/render.h"

namespace ts::ast {

// A single-line IF prints in block form too, since the node does not record which form was
// written. An ELSE with no statements is dropped.
std::string IfStmt::to_string() const {
    std::string out;
    for (std::size_t i = 0; i < branches.size(); ++i) {
        out += i == 0 ? "IF " : "ELSEIF ";
        out += render::expr(branches[i].condition);
        out += " THEN\n";
        render::append_body_lines(out, branches[i].body);
    }
    if (!else_body.empty()) {
        out += "ELSE\n";
        render::append_body_lines(out, else_body);
    }
    out += "END IF";
    return out;
}

// The IS relation is not shown.
std::string SelectCaseStmt::to_string() const {
    std::string out = "SELECT CASE " + render::expr(selector) + "\n";
    // A line with several items prints as one CASE line per item. CASE 1, 2 gives "CASE 1" with
    // nothing under it, then "CASE 2" followed by the statements, because only the last item holds
    // the body.
    for (const CaseRange& c : cases) {
        if (c.is_else) {
            out += "CASE ELSE\n";
        } else {
            out += "CASE " + render::expr(c.value);
            if (c.upper) out += " TO " + render::expr(c.upper);
            out += '\n';
        }
        render::append_body_lines(out, c.body);
    }
    out += "END SELECT";
    return out;
}

// The header and NEXT use the `variable` text; the `counter` expression is not consulted.
std::string ForStmt::to_string() const {
    std::string out = "FOR " + variable + " = " + render::expr(start) + " TO " + render::expr(limit);
    if (step) out += " STEP " + render::expr(step);
    out += '\n';
    render::append_body_lines(out, body);
    out += "NEXT " + variable;
    return out;
}

std::string WhileStmt::to_string() const {
    std::string out = "WHILE " + render::expr(condition) + "\n";
    render::append_body_lines(out, body);
    out += "WEND";
    return out;
}

std::string DoStmt::to_string() const {
    const bool has_condition = condition_kind != 2;
    // This also yields "UNTIL " for kind 2, which is harmless because both uses below check
    // has_condition first.
    const char* word = condition_kind == 0 ? "WHILE " : "UNTIL ";
    std::string out = "DO ";
    // The condition prints at one end only. With kind 1 and position 1, the opening line is just
    // "DO " and the closing one is "LOOP UNTIL " plus the condition; with position 0 it follows
    // "DO " instead.
    if (has_condition && condition_position == 0) out += word + render::expr(condition) + " ";
    out += '\n';
    render::append_body_lines(out, body);
    out += "LOOP";
    if (has_condition && condition_position == 1) out += std::string(" ") + word + render::expr(condition);
    return out;
}

std::string GotoStmt::to_string() const { return "GOTO " + render::target(target); }

std::string GosubStmt::to_string() const { return "GOSUB " + render::target(target); }

// A label target is not shown.
std::string ReturnStmt::to_string() const { return line_number ? "RETURN " + std::to_string(*line_number) : "RETURN"; }

std::string ExitStmt::to_string() const { return "EXIT"; }

std::string OnGotoStmt::to_string() const { return "ON x GOTO ..."; }

std::string OnGosubStmt::to_string() const { return "ON x GOSUB ..."; }

std::string LabelStmt::to_string() const { return "LABEL"; }

}  // namespace ts::ast
