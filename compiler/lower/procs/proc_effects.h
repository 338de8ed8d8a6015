// What a call of one of the program's own procedures can change (proc_effects.cpp): the
// variables given to it that it stores into, and whether it may change a string its caller holds
// by any other way.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "lower/procs/name_walk.h"

namespace ts::ir {
class Function;
}  // namespace ts::ir

namespace ts::lower {

struct ProcEffects {
    const ts::ast::Stmt* procedure = nullptr;
    NameWalk walk;
    // The names it stores into, its own and through the procedures it gives them to.
    std::set<std::string> written;
    // Per argument position (SHARED parameters take none): whether the variable given there may
    // be stored into through the parameter.
    std::vector<bool> writes_param;
    // Its parameters' names and whether the caller's variable never changes through them (BYVAL,
    // DEF FN), by argument position.
    std::vector<std::pair<std::string, bool>> params;
    // The program's procedures it calls (with the call), and whether it calls anything else.
    std::vector<std::pair<const ts::ir::Function*, const CallSite*>> calls;
    bool calls_unknown = false;
    // It may change a string that is none of its own variables and none given to it: module
    // storage, the strings FIELD bound, its STATIC storage while it calls itself.
    bool writes_outside = false;
};

// The bases of the module's variables and arrays, of those that hold strings, and of those
// strings that DIM SHARED and COMMON SHARED make visible to every procedure.
struct ModuleNames {
    std::unordered_set<std::string> known, strings, shared_strings;
};

}  // namespace ts::lower
