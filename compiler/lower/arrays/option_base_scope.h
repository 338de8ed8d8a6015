// The OPTION BASE in force at a DIM, REDIM or STATIC statement, set while the statement is
// lowered and put back afterwards, also when lowering leaves by an exception.
#pragma once

#include "lower/core/basic_lowerer.h"
#include "lower/core/prescan_state.h"

namespace ts::lower {

class OptionBaseScope {
public:
    OptionBaseScope(BasicLowerer& lowerer, const ts::ast::Stmt* stmt)
        : lowerer_(lowerer), saved_(lowerer.current_option_base) {
        auto it = lowerer.prescan_state->option_base_at.find(stmt);
        if (it != lowerer.prescan_state->option_base_at.end()) lowerer.current_option_base = it->second;
    }
    ~OptionBaseScope() { lowerer_.current_option_base = saved_; }
    OptionBaseScope(const OptionBaseScope&) = delete;
    OptionBaseScope& operator=(const OptionBaseScope&) = delete;

private:
    BasicLowerer& lowerer_;
    int32_t saved_;
};

}  // namespace ts::lower
