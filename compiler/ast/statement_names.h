// The BASIC name of a statement, for messages that must say which statement they mean.
#pragma once

#include <string>

namespace ts::ast {

class Stmt;

// "PRINT", "ON ERROR", "assignment"; a statement written as a call of a meta-command or an
// underscore keyword gives that name, any other call "CALL".
std::string statement_name(const Stmt* stmt);

}  // namespace ts::ast
