// OPEN, CLOSE and SEEK, and the string operands of the file statements. Each statement is one
// runtime call per file with its operands converted to the runtime's types; modes, record
// lengths, locks and every failure are the runtime's. A path that came as a temporary string
// is released after the call that used it.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

BasicLowerer::LoweredExpr BasicLowerer::file_text_operand(ts::ast::Expr* expr, const char* name) {
    LoweredExpr value = lower_expression(expr);
    if (!value.is_string) make_string(value, name);
    return value;
}

// OPEN path [FOR mode] [ACCESS access] [lock] AS [#]file [LEN = length]
// OPEN mode$, [#]file, path [, length]
void BasicLowerer::lower_open(ts::ast::OpenStmt* stmt) {
    ts::ir::Value* file = file_num_value(stmt->file_number_expr.get(), stmt->file_number);
    LoweredExpr path;
    if (stmt->file_name_expr) {
        path = file_text_operand(stmt->file_name_expr.get(), "open_path");
    } else {
        path = LoweredExpr{make_string_arg(stmt->file_name), IrType::get_string(), true, false};
    }
    const int32_t mode = stmt->mode <= 4 ? static_cast<int32_t>(stmt->mode) + 1 : 0;
    ts::ir::Value* length = stmt->record_length ? numeric_operand(stmt->record_length->get(), IrTypeKind::Int32, 0)
                                                : make_int32(mode == 4 ? 128 : 0);
    ts::ir::Value* lock = make_int32(static_cast<int32_t>(stmt->lock.value_or(0)));
    ts::ir::Value* access = make_int32(static_cast<int32_t>(stmt->access.value_or(0)));
    call_rt(RtSlot::file_open, {file, path.value, make_int32(mode), length, lock, access});
    free_if_temp(path);
}

// CLOSE [[#]file {, [#]file}]: literal numbers first, then the others, each in its order. The
// runtime takes 0 for CLOSE alone (every file); a 0 the program wrote is passed over, as a
// number that is not open is.
void BasicLowerer::lower_close(ts::ast::CloseStmt* stmt) {
    if (stmt->file_numbers.empty() && stmt->file_number_exprs.empty()) {
        call_rt(RtSlot::file_close, {make_int32(0)});
        return;
    }
    for (int number : stmt->file_numbers)
        if (number != 0) call_rt(RtSlot::file_close, {make_int32(number)});
    for (auto& expr : stmt->file_number_exprs) {
        ts::ir::Value* file = numeric_operand(expr.get(), IrTypeKind::Int32, 0);
        if (const auto* c = dynamic_cast<const ts::ir::Constant*>(file)) {
            if (c->as_int64() != 0) call_rt(RtSlot::file_close, {file});
            continue;
        }
        ts::ir::Function* fn = builder.current_function;
        ts::ir::BasicBlock* close = fn->create_block(fresh_label("close_file"));
        ts::ir::BasicBlock* next = fn->create_block(fresh_label("close_next"));
        builder.create_cond_br(builder.create_icmp_ne(file, make_int32(0), "is_file"), close, next);
        builder.set_current_block(close);
        call_rt(RtSlot::file_close, {file});
        builder.create_br(next);
        builder.set_current_block(next);
    }
}

// SEEK [#]file, position
void BasicLowerer::lower_seek(ts::ast::SeekStmt* stmt) {
    ts::ir::Value* file = numeric_operand(stmt->file_number.get(), IrTypeKind::Int32, 0);
    ts::ir::Value* position = long_operand(stmt->position.get(), 0);
    call_rt(RtSlot::seek, {file, position});
}
