// The state a SUB or FUNCTION body replaces while it is lowered: its own variables, line and
// label blocks, GOSUB frame, loop stack, arrays, names and constants. Put aside on entry, put back at the end, so
// that every procedure starts from the module-level state.
#pragma once

#include "lower/basic_lowerer.h"

namespace ts::lower {

class ProcScope {
public:
    ProcScope(BasicLowerer& l, const std::string& proc_name);
    ~ProcScope();
    ProcScope(const ProcScope&) = delete;
    ProcScope& operator=(const ProcScope&) = delete;

private:
    BasicLowerer& l_;
    std::array<ts::lexer::TypeSuffix, 26> deftype_;
    std::unordered_map<std::string, BasicLowerer::Var> variables_;
    BasicLowerer::BodyState body_;
    std::unordered_map<std::string, int32_t> field_widths_;  // a body starts from the module's
    std::unordered_map<std::string, BasicLowerer::ArrayVar> arrays_;
    std::unordered_map<std::string, std::string> udt_of_name_;
    std::unordered_map<std::string, BasicLowerer::ConstVal> constants_;  // a CONST of the body stays in it
};

}  // namespace ts::lower
