/*
 * Renders procedure, error-handling, program-control and assignment nodes as text. SUB and
 * FUNCTION share one helper for the parameter list, then place the body between header and END
 * line. ON ERROR and RESUME choose their text by mode, LET rebuilds both sides, and the rest give
 * a keyword, for some picked by a flag.
 */
#include "ast/stmt_proc.h"

#include "ast/render.h"

namespace ts::ast {

namespace {

// A template because SUB and FUNCTION have separate Parameter types; it needs only a name and a
// type from each. The parentheses appear even for an empty list, as in "SUB P ()". A parameter
// without an AS clause has a null type, hence the check before the call.
template <typename Parameter>
void append_parameters(std::string& out, const std::vector<Parameter>& params) {
    out += " (";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) out += ", ";
        out += params[i].name;
        if (params[i].type) out += " AS " + params[i].type->to_string();
    }
    out += ')';
}

}  // namespace

std::string SubStmt::to_string() const {
    std::string out = "SUB " + name;
    append_parameters(out, params);
    out += '\n';
    if (is_static) out += "STATIC\n";
    render::append_body_lines(out, body);
    out += "END SUB";
    return out;
}

std::string FunctionStmt::to_string() const {
    std::string out = "FUNCTION " + name;
    append_parameters(out, params);
    if (return_type) out += " AS " + return_type->to_string();
    out += '\n';
    if (is_static) out += "STATIC\n";
    render::append_body_lines(out, body);
    out += "END FUNCTION";
    return out;
}

std::string CallStmt::to_string() const { return "CALL"; }

std::string OnErrorStmt::to_string() const {
    switch (mode) {
    case OnErrorMode::ResumeNext: return "ON ERROR RESUME NEXT";
    case OnErrorMode::GotoZero: return "ON ERROR GOTO 0";
    case OnErrorMode::Goto:
        // With neither a line number nor a label, the break leads to the bare ON ERROR below.
        if (line_number) return "ON ERROR GOTO " + std::to_string(*line_number);
        if (label) return "ON ERROR GOTO " + *label;
        break;
    }
    return "ON ERROR";
}

std::string ResumeStmt::to_string() const {
    switch (mode) {
    case ResumeMode::Next: return "RESUME NEXT";
    case ResumeMode::Line:
    case ResumeMode::Label: return "RESUME " + render::target(target);
    // Retry stands for both spellings, so a plain RESUME also renders as RESUME 0.
    case ResumeMode::Retry: return "RESUME 0";
    }
    // Reached only when mode holds none of the listed values.
    return "RESUME";
}

std::string ErrorStmt::to_string() const { return "ERROR"; }
std::string EndStmt::to_string() const { return "END"; }
std::string StopStmt::to_string() const { return "STOP"; }
std::string SystemStmt::to_string() const { return "SYSTEM"; }
std::string ClearStmt::to_string() const { return "CLEAR"; }
std::string ChainStmt::to_string() const { return merge ? "CHAIN MERGE" : "CHAIN"; }
std::string RunStmt::to_string() const { return "RUN"; }
std::string RemStmt::to_string() const { return "REM"; }
std::string IncludeStmt::to_string() const { return "$INCLUDE"; }

std::string LetStmt::to_string() const {
    std::string out = has_let ? "LET " : "";
    out += render::expr(target) + " = " + render::expr(value);
    return out;
}

std::string SwapStmt::to_string() const { return "SWAP"; }
std::string LSetStmt::to_string() const { return is_lset ? "LSET" : "RSET"; }
std::string MidStmt::to_string() const { return "MID$"; }

}  // namespace ts::ast
