// Assignment to array elements, record fields and whole records. A whole record is copied field
// by field; an element or field is stored like a scalar of its type. A fixed-length string
// element holds an owned copy padded to its length; a fixed-length field owns its buffer.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;

bool BasicLowerer::lower_storage_let(ts::ast::LetStmt* stmt) {
    ts::ast::Expr* target = stmt->target.get();
    const std::string record = whole_record_of(target);
    if (!record.empty()) {
        if (udt_record_of(stmt->value.get()) != record) {
            report_type_mismatch(stmt->value.get());
            return true;
        }
        udt_copy_record(stmt->target, stmt->value, record);
        return true;
    }
    if (!ts::ast::try_as<ts::ast::FunctionCallExpr>(target) && !ts::ast::try_as<ts::ast::MemberAccessExpr>(target))
        return false;
    // A value that calls the program's own FUNCTION may ERASE or REDIM the target's array: the
    // element is found after it, from the subscripts evaluated before it.
    const bool value_held = calls_program_function(stmt->value.get());
    if (value_held) {
        hold_subscripts(target);
        held.values[stmt->value.get()] = lower_assigned_value(stmt->value.get(), place_tsint(target), nullptr);
    }
    StoreTarget t;
    if (element_or_field_target(target, t))
        store_to_target(t, lower_assigned_value(stmt->value.get(), t.tsint, value_held ? nullptr : t.address));
    drop_held(target);
    drop_held(stmt->value.get());
    return true;
}

// An array element or a record field as a place to store into; false (reported) when it is none.
bool BasicLowerer::element_or_field_target(ts::ast::Expr* target, StoreTarget& t) {
    if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(target)) {
        if (member_store_target(member, t)) return true;
        report_unknown_member(member);
        return false;
    }
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(target);
    ArrayVar* array = call ? find_array(call->name) : nullptr;
    if (!array) {
        lowerer_error((call ? call->name : target->to_string()) + " is not an array at " + position_of(target));
        return false;
    }
    if (!array->storage) {
        lowerer_error("Type mismatch at " + position_of(call) + ": " + call->name + "() is an array of records");
        return false;
    }
    t.type = array->elem_type;
    t.fixed_length = array->fixed_len;
    t.run_width = array->run_width;
    t.tsint = tsint_of(array->storage, call->name);
    t.element = true;
    t.address = array_element_ptr(call->name, call->arguments);
    if (!t.address) lowerer_error("Wrong number of dimensions at " + position_of(call) + ": " + call->to_string());
    return t.address != nullptr;
}

void BasicLowerer::store_to_target(const StoreTarget& target, LoweredExpr v) {
    if (!v.value) return;
    if (target.type->kind != IrTypeKind::String) {
        make_numeric(v);
        store_numeric(v, target.address, target.type->kind, target.tsint);
        return;
    }
    if (!v.is_string) make_string(v, "num2str");
    if (target.fixed_length > 0 && target.element) {
        ts::ir::Value* padded =
            builder.create_call(on_demand("rt_str_fixed_pad"), {v.value, make_int32(target.fixed_length)}, "fixpadf");
        free_if_temp(v);
        store_string(LoweredExpr{padded, IrType::get_string(), true, true}, target.address);
    } else if (target.fixed_length > 0) {
        ts::ir::Value* buffer = builder.create_load(target.address, "fixbuf");
        call_rt(RtSlot::str_fixed_assign, {buffer, make_int32(target.fixed_length), v.value});
        free_if_temp(v);
    } else {
        store_string(v, target.address);
        if (target.element) fit_to_run_width(target.address, target.run_width);
    }
}

// An element of an array parameter that may be an array of STRING * n is cut or padded to its
// width after every store into it: the name stores as if it held any strings.
void BasicLowerer::fit_to_run_width(ts::ir::Value* element, ts::ir::Value* width) {
    if (element && width) builder.create_call(on_demand("rt_str_fit_place"), {element, width});
}
