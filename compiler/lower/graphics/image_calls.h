// The image transparency statements written as calls: _SETALPHA and _CLEARCOLOR. The entry
// answers whether the call is one of them; when it is, the lowering is done.
#pragma once

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

namespace ts::lower {

bool lower_image_alpha_call(BasicLowerer& low, ts::ast::CallStmt* call);

}  // namespace ts::lower
