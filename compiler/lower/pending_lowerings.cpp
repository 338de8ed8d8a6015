// The operations of the later lowering stages (the GUI) that the pass order already calls. Until
// each stage lands, its operation here lowers what needs nothing of it and reports every
// statement that does, so that a program is either compiled correctly or not at all. Each stage
// replaces its operations in this file.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"

// GUI control declarations are reported by statement lowering, so no program gets this far with
// controls and gui_used stays false.
void BasicLowerer::gui_collect(ts::ast::Program*) {}

void BasicLowerer::gui_emit_event_loop(bool) { lowerer_error("the GUI event loop is not supported yet"); }
