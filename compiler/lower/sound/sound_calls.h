// The sound family's calls: the _SND statements written as calls and the _SND functions (SOUND,
// PLAY and BEEP are members of the lowering). Each entry answers whether the call is one of the
// family's; when it is, the lowering is done.
#pragma once

#include <string>

#include "ast/ast.h"
#include "lower/builtins/builtin_call.h"
#include "lower/core/basic_lowerer.h"

namespace ts::lower {

bool lower_sound_call(BasicLowerer& low, ts::ast::CallStmt* call);
bool lower_sound_function(BuiltinCall& c, BasicLowerer::LoweredExpr& out);
// The runtime routine of a _SND name: "rt_" and the name without its underscore, in lower case.
std::string sound_routine_name(const std::string& name);
// _SNDRATE and _SNDRAWLEN written without parentheses.
bool lower_sound_identifier(BasicLowerer& low, ts::ast::IdentifierExpr* id, BasicLowerer::LoweredExpr& out);

}  // namespace ts::lower
