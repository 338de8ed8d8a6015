// Assignment: the one store path. A numeric value is converted into the target's kind
// (numeric_stores.cpp); a variable-length string target takes over a temporary or an owned copy
// and releases its old string; a fixed-length target is filled by the runtime.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

using ts::lower::written_suffix;

// The new string is stored before the old one is released, so the slot never holds a freed string.
void BasicLowerer::store_string(LoweredExpr value, ts::ir::Value* target) {
    ts::ir::Value* owned = value.is_temp ? value.value : owned_string_copy(value.value);
    ts::ir::Value* old = builder.create_load(target, "oldstr");
    builder.create_store(owned, target);
    call_rt(RtSlot::string_free, {old});
}

void BasicLowerer::lower_let(ts::ast::LetStmt* stmt) {
    if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(stmt->target.get());
        member && gui_lower_property_set(member, stmt->value.get()))
        return;
    if (lower_storage_let(stmt)) return;
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(stmt->target.get());
    if (!id) {
        lowerer_error("assignment to " + stmt->target->to_string() + " is not supported yet at " +
                      ts::lower::position_of(stmt->target.get()));
        return;
    }
    if (lower_clipboard_let(stmt, id)) return;
    Var& var = get_or_create_var(id->name, written_suffix(id));
    if (lower_string_append(stmt, var)) return;
    LoweredExpr v = lower_assigned_value(stmt->value.get(), tsint_of(var.storage, id->name), var.storage);
    if (!v.value) return;
    if (var.type->kind != IrTypeKind::String) {
        make_numeric(v);
        store_numeric(v, var.storage, var.type->kind, tsint_of(var.storage, id->name));
        return;
    }
    if (!v.is_string) make_string(v, "num2str");
    if (var.fixed_length > 0) {
        ts::ir::Value* buffer = builder.create_load(var.storage, "fix_buf");
        call_rt(RtSlot::str_fixed_assign, {buffer, make_int32(var.fixed_length), v.value});
        free_if_temp(v);
        return;
    }
    store_string(v, var.storage);
}

// The runtime reads a length of -1 as "to the end"; a negative length written in the program is
// moved one further down, so that it stays negative and is refused as an illegal call.
ts::ir::Value* BasicLowerer::written_mid_length(ts::ir::Value* length) {
    return builder.create_add(length, builder.create_icmp_slt(length, make_int32(0), "mid_neg"), "mid_len");
}

// MID$(target$, start[, length]) = text changes the string of a variable, an array element or a
// record field in place.
void BasicLowerer::lower_mid(ts::ast::MidStmt* stmt) {
    ts::ast::Expr* target_expr = stmt->target.get();
    // The target's string is taken after every call of the program's own FUNCTION, which may
    // replace it; the operands are evaluated before, in source order.
    const bool operands_call = calls_program_function(stmt->start.get()) ||
                               calls_program_function(stmt->length.get()) || calls_program_function(stmt->value.get());
    if (operands_call) {
        hold_subscripts(target_expr);
        hold_value(stmt->start.get());
        hold_value(stmt->length.get());
        hold_value(stmt->value.get());
    }
    lower_mid_place(stmt);
    if (operands_call) {
        for (ts::ast::Expr* e : {target_expr, stmt->start.get(), stmt->length.get(), stmt->value.get()}) drop_held(e);
    }
}

void BasicLowerer::lower_mid_place(ts::ast::MidStmt* stmt) {
    ts::ast::Expr* target_expr = stmt->target.get();
    StoreTarget place;
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(target_expr)) {
        Var& var = get_or_create_var(id->name, written_suffix(id));
        place = StoreTarget{var.storage, var.type, var.fixed_length, 0, false, {}};
    } else if (ts::ast::try_as<ts::ast::FunctionCallExpr>(target_expr) ||
               ts::ast::try_as<ts::ast::MemberAccessExpr>(target_expr)) {
        if (!element_or_field_target(target_expr, place)) return;
    } else {
        // A literal or a computed value has no text to change.
        const ts::ast::SourceSpan& at = target_expr ? target_expr->span : stmt->span;
        lowerer_error("Expected a string variable in MID$ at " + std::to_string(at.start.line) + ":" +
                      std::to_string(at.start.column));
        return;
    }
    if (place.type->kind != IrTypeKind::String) {
        report_type_mismatch(target_expr);
        return;
    }
    ts::ir::Value* target = builder.create_load(place.address, "mid_tgt");
    LoweredExpr start = numeric_operand(stmt->start.get());
    start.value = checked_int32(start);
    ts::ir::Value* length = make_int32(-1);
    if (stmt->length) {
        LoweredExpr len = numeric_operand(stmt->length.get());
        length = written_mid_length(checked_int32(len));
    }
    LoweredExpr text = lower_expression(stmt->value.get());
    if (!text.is_string) make_string(text, "mid_vs");
    // A STRING * n buffer is as long as its width, whatever bytes it holds (CHR$(0) among them).
    if (place.fixed_length > 0 && !place.element)
        builder.create_call(on_demand("rt_mid_assign_fixed"),
                            {target, make_int32(place.fixed_length), start.value, length, text.value});
    else call_rt(RtSlot::mid_assign, {target, start.value, length, text.value});
    free_if_temp(text);
}
