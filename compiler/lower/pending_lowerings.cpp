// The operations of the later lowering stages (records, arrays, expressions,
// the GUI) that the pass order already calls. Until each stage lands, its operation here lowers
// what needs nothing of it and reports every statement that does, so that a program is either
// compiled correctly or not at all. Each stage replaces its operations in this file.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"

void BasicLowerer::prescan_udt_types(ts::ast::Program* program) {
    for (auto& stmt : program->statements)
        if (dynamic_cast<ts::ast::TypeDeclStmt*>(stmt.get())) report_not_supported(stmt.get());
}

// GUI control declarations are reported by statement lowering, so no program gets this far with
// controls and gui_used stays false.
void BasicLowerer::gui_collect(ts::ast::Program*) {}

void BasicLowerer::gui_emit_event_loop(bool) { lowerer_error("the GUI event loop is not supported yet"); }

// Array statements are reported by statement lowering.
void BasicLowerer::collect_array_shapes(const std::vector<std::unique_ptr<ts::ast::Stmt>>&) {}
void BasicLowerer::dim_implicit_arrays(const std::vector<std::unique_ptr<ts::ast::Stmt>>&) {}
