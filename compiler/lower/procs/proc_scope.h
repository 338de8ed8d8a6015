// The state a SUB or FUNCTION body replaces while it is lowered: the whole body record (its own
// variables, arrays, names and constants, line and label blocks, GOSUB frame and loop stack). Put
// aside on entry, put back at the end, so that every procedure starts from the module-level state.
#pragma once

#include "lower/core/basic_lowerer.h"

namespace ts::lower {

class ProcScope {
public:
    ProcScope(BasicLowerer& l, const std::string& proc_name);
    ~ProcScope();
    ProcScope(const ProcScope&) = delete;
    ProcScope& operator=(const ProcScope&) = delete;

private:
    BasicLowerer& l_;
    BasicLowerer::BodyState saved_;
};

}  // namespace ts::lower
