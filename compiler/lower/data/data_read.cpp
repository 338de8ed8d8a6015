// DATA, READ and RESTORE. Every DATA item reaches the runtime's one table as text, pushed at
// start-up; READ converts the next item to its target's type; RESTORE sets the read position
// to a constant from the DATA index. A separately compiled module reads only its own items: its
// READ and RESTORE swap its own position (tsl6_data_ptr) in for the duration, and its indices
// count from its first item (tsl6_data_base).
#include <cstdio>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/data/data_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

std::string literal_text(const ts::ast::LiteralExpr* lit) {
    const auto& v = lit->value;
    if (v.kind == ts::lexer::NumericValue::Integer) return std::to_string(v.int_value);
    if (v.kind == ts::lexer::NumericValue::Long || v.kind == ts::lexer::NumericValue::Integer64)
        return std::to_string(v.long_value);
    if (v.kind == ts::lexer::NumericValue::Unsigned64) return std::to_string(static_cast<uint64_t>(v.long_value));
    if (v.kind == ts::lexer::NumericValue::Currency) {
        const uint64_t count = static_cast<uint64_t>(v.currency_value);
        std::string fraction = std::to_string(count % 10000);
        return std::to_string(count / 10000) + "." + std::string(4 - fraction.size(), '0') + fraction;
    }
    char text[400];
    std::snprintf(text, sizeof text, "%f", v.kind == ts::lexer::NumericValue::Single ? v.single_value : v.double_value);
    return text;
}

}  // namespace

// DATA item {, item}: the items arrive as string literals of their source text.
void BasicLowerer::lower_data(ts::ast::DataStmt* stmt) {
    for (auto& item : stmt->items) {
        ts::ir::Value* text = nullptr;
        if (auto* str = ts::ast::try_as<ts::ast::StringLiteralExpr>(item.get())) {
            text = literal_text_value(str->value);
        } else if (auto* lit = ts::ast::try_as<ts::ast::LiteralExpr>(item.get())) {
            text = make_string_arg(literal_text(lit));
        } else {
            LoweredExpr v = lower_expression(item.get());
            if (!v.is_string) make_string(v, "dstr");
            text = v.value;
        }
        call_rt(RtSlot::data_push, {text});
    }
}

// READ target {, target}
void BasicLowerer::lower_read(ts::ast::ReadStmt* stmt) {
    if (!data_state->data_ptr_global) {
        lower_read_items(stmt);
        return;
    }
    ts::ir::Value* saved = nullptr;
    module_data_enter(saved);
    lower_read_items(stmt);
    module_data_leave(saved);
}

void BasicLowerer::lower_read_items(ts::ast::ReadStmt* stmt) {
    for (size_t k = 0; k < stmt->names.size(); ++k) {
        ts::ast::Expr* expr = k < stmt->targets.size() ? stmt->targets[k].get() : nullptr;
        IoTarget target;
        if (!io_target(expr, stmt->names[k], "READ", target)) continue;
        const IrTypeKind kind = target.type->kind;
        if (kind == IrTypeKind::String) {
            store_read_string(builder.create_call(rt(RtSlot::read_str), {}, "rds"), target);
            continue;
        }
        // The runtime converts the item into the target's kind and writes it only when it fits.
        ts::ir::Value* at = builder.create_gep(target.address, make_int32(0), "read_addr");
        ts::ir::Value* address = builder.create_ptrtoint(at, IrType::get_int64(), "read_i64");
        builder.create_call(on_demand("rt_read_number"), {address, make_int32(place_code(kind, target.tsint))});
        // An item that does not fit ends the statement here: the targets after it keep their values.
        emit_error_stop();
    }
    emit_error_stop();
}

// RESTORE [line | label]
void BasicLowerer::lower_restore(ts::ast::RestoreStmt* stmt) {
    if (!data_state->data_ptr_global) {
        lower_restore_pos(stmt);
        return;
    }
    ts::ir::Function* data_pos = on_demand("rt_data_pos");
    ts::ir::Function* data_seek = on_demand("rt_data_seek");
    ts::ir::Value* saved = builder.create_call(data_pos, {}, "data_saved");
    lower_restore_pos(stmt);
    ts::ir::Value* relative = builder.create_call(data_pos, {}, "data_rel");
    ts::ir::Value* base = builder.create_load(data_state->data_base_global, "data_base");
    builder.create_store(builder.create_add(base, relative, "data_abs"), data_state->data_ptr_global);
    builder.create_call(data_seek, {saved});
}

void BasicLowerer::lower_restore_pos(ts::ast::RestoreStmt* stmt) {
    if (stmt->line_number) {
        auto it = data_state->data_index.find(std::to_string(*stmt->line_number));
        if (it == data_state->data_index.end()) call_rt(RtSlot::restore);
        else call_rt(RtSlot::restore_to, {make_int32(it->second)});
        return;
    }
    if (!stmt->label) {
        call_rt(RtSlot::restore);
        return;
    }
    auto it = data_state->data_index.find(ts::lower::upper_ascii(*stmt->label));
    if (it == data_state->data_index.end()) it = data_state->data_index.find(*stmt->label);
    if (it != data_state->data_index.end()) {
        call_rt(RtSlot::restore_to, {make_int32(it->second)});
        return;
    }
    warn("RESTORE " + *stmt->label + ": label not in DATA index -- restoring to start");
    call_rt(RtSlot::restore);
}

void BasicLowerer::module_data_enter(ts::ir::Value*& saved) {
    ts::ir::Function* data_pos = on_demand("rt_data_pos");
    ts::ir::Function* data_seek = on_demand("rt_data_seek");
    saved = builder.create_call(data_pos, {}, "data_saved");
    builder.create_call(data_seek, {builder.create_load(data_state->data_ptr_global, "data_mine")});
}

void BasicLowerer::module_data_leave(ts::ir::Value* saved) {
    ts::ir::Function* data_pos = on_demand("rt_data_pos");
    ts::ir::Function* data_seek = on_demand("rt_data_seek");
    builder.create_store(builder.create_call(data_pos, {}, "data_now"), data_state->data_ptr_global);
    builder.create_call(data_seek, {saved});
}
