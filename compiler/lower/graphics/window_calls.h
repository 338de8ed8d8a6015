// The window and dialog extensions: _MESSAGEBOX and _INPUTBOX$, showing, hiding, minimizing and
// resizing the program window, its icon, handle, place and focus, the desktop's size, _FPS,
// _ALLOWFULLSCREEN, _MOUSEMOVE and the lock-key setters. Each entry answers whether the
// statement or function is one of the family's; when it is, the lowering is done.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

namespace ts::lower {

bool lower_window_call(BasicLowerer& low, ts::ast::CallStmt* call);
// `up` is the name upper-cased; args is null when the name is written without a list.
bool lower_window_function(BasicLowerer& low, const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args,
                           BasicLowerer::LoweredExpr& out);

}  // namespace ts::lower
