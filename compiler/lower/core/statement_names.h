// The BASIC name of a statement, for messages that must say which statement they mean.
#pragma once

#include <string>

namespace ts::ast {
class Stmt;
}

namespace ts::lower {

// "PRINT", "ON ERROR", "assignment"; a statement written as a call of a meta-command or an
// underscore keyword gives that name, any other call "CALL".
std::string statement_name(const ts::ast::Stmt* stmt);

}  // namespace ts::lower
