// The operations of the later lowering stages (procedures, DATA, expressions, the GUI) that the
// pass order already calls. Until each stage lands, its operation here lowers what needs nothing
// of it and reports every statement that does, so that a program is either
// compiled correctly or not at all. Each stage replaces its operations in this file.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"

// DECLARE statements produce no code, and SUB and FUNCTION bodies are reported where they are
// lowered: nothing here can be called yet.
void BasicLowerer::collect_sub_signatures(ts::ast::Program*) {}

// RESTORE is reported by statement lowering; DATA by lower_data.
void BasicLowerer::prescan_data_labels(ts::ast::Program*) {}

// GUI control declarations are reported by statement lowering, so no program gets this far with
// controls and gui_used stays false.
void BasicLowerer::gui_collect(ts::ast::Program*) {}

void BasicLowerer::gui_emit_event_loop(bool) { lowerer_error("the GUI event loop is not supported yet"); }

void BasicLowerer::lower_data(ts::ast::DataStmt* stmt) { report_not_supported(stmt); }

void BasicLowerer::lower_sub_body(ts::ast::SubStmt* sub) { report_not_supported(sub); }
void BasicLowerer::lower_function_body(ts::ast::FunctionStmt* fn) { report_not_supported(fn); }
