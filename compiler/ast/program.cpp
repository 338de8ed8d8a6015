/*
 * Renders the whole tree by joining its statements' text; a null statement leaves an empty line.
 */
#include "ast/program.h"

namespace ts::ast {

std::string Program::to_string() const {
    std::string out;
    for (const auto& s : statements) {
        if (s) out += s->to_string();
        out += '\n';
    }
    return out;
}

}  // namespace ts::ast
