// FIELD, LSET and RSET. FIELD hands each of its variables (plain strings or string array
// elements) to the runtime with its place in the file's record buffer; the runtime makes the
// variable show those bytes from then on. Widths written as constants are remembered, so that
// LSET, RSET and GET know them.
#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/files/file_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;
using ts::lower::trailing_suffix;
using ts::lower::upper_ascii;

namespace {

// The string variable a FIELD or LSET names: with the name's own suffix, else with $, else
// a new string variable.
BasicLowerer::Var& string_variable(BasicLowerer& l, const std::string& name, ts::lexer::TypeSuffix suffix) {
    if (BasicLowerer::Var* v = l.find_var(l.var_key(name, suffix))) return *v;
    if (BasicLowerer::Var* v = l.find_var(l.var_key(name, ts::lexer::TypeSuffix::String))) return *v;
    return l.get_or_create_var(name, ts::lexer::TypeSuffix::String);
}

}  // namespace

// The i32 slot that receives a plain FIELD variable's width, one per variable and function.
ts::ir::Value* BasicLowerer::field_length_slot(const std::string& name) {
    auto key = std::make_pair(static_cast<const ts::ir::Function*>(builder.current_function), upper_ascii(name));
    auto found = file_state->field_length_slots.find(key);
    if (found != file_state->field_length_slots.end()) return found->second;
    return file_state->field_length_slots[key] = make_temp_slot(IrType::get_int32(), "flen_" + name);
}

// A FUNCTION whose result FIELD laid over a record buffer returns an ordinary string: the text
// at the return. The bound string goes, and with it the binding, as a local's goes at the exit.
void BasicLowerer::end_result_field(ts::ir::Value* result) {
    if (!file_state->fielded_storage.count(result)) return;
    ts::ir::Value* bound = builder.create_load(result, "fld_result");
    builder.create_store(owned_string_copy(bound), result);
    call_rt(RtSlot::string_free, {bound});
}

// FIELD [#]file, width AS variable {, width AS variable}
void BasicLowerer::lower_field(ts::ast::FieldStmt* stmt) {
    ts::ir::Value* file = numeric_operand(stmt->file_number.get(), IrTypeKind::Int32, 0);
    ts::ir::Value* offset = make_int32(0);
    for (auto& field : stmt->fields) {
        ts::ir::Value* width = numeric_operand(field.width.get(), IrTypeKind::Int32, 0);
        if (auto* element_expr = ts::ast::field_element(field)) {
            if (!find_array(field.name)) {
                warn("FIELD: array " + field.name + " is not dimensioned");
            } else if (ts::ir::Value* element = array_element_ptr(field.name, element_expr->arguments)) {
                ts::ir::Value* length = make_temp_slot(IrType::get_int32(), "flen_elem");
                call_rt(RtSlot::field_bind,
                        {file, offset, width, element, builder.create_gep(length, make_int32(0), "fld_len_addr")});
                array_state->field_array_keys.insert(array_key(field.name));
            }
        } else {
            Var& var = string_variable(*this, field.name, trailing_suffix(field.name));
            ts::ir::Value* length = field_length_slot(field.name);
            call_rt(RtSlot::field_bind,
                    {file, offset, width, builder.create_gep(var.storage, make_int32(0), "fld_addr"),
                     builder.create_gep(length, make_int32(0), "fld_len_addr")});
            file_state->fielded_storage.insert(var.storage);
            const int32_t constant = try_const_eval(field.width.get());
            if (constant > 0) body.field_widths[upper_ascii(field.name)] = constant;
        }
        offset = builder.create_add(offset, width, "fld_off");
    }
    emit_error_stop();
}

// LSET target = value   |   RSET target = value
void BasicLowerer::lower_lset(ts::ast::LSetStmt* stmt) {
    if (std::string record = whole_record_of(stmt->target.get()); !record.empty()) {
        lset_record(stmt, record);
        return;
    }
    // A value that calls the program's own FUNCTION may replace, free or move the target's
    // string, or the array of an element: the value comes first, and the target is taken as the
    // call left it, from the subscripts evaluated before it.
    const bool value_held = calls_program_function(stmt->value.get());
    if (value_held) {
        hold_subscripts(stmt->target.get());
        held.values[stmt->value.get()] = file_text_operand(stmt->value.get(), "lr2s");
    }
    lset_place(stmt);
    if (value_held) {
        drop_held(stmt->target.get());
        drop_held(stmt->value.get());
    }
}

void BasicLowerer::lset_place(ts::ast::LSetStmt* stmt) {
    ts::ir::Value* current = nullptr;
    ts::ir::Value* address = nullptr;
    std::string name;
    LoweredExpr other;
    StoreTarget field;
    auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(stmt->target.get());
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(stmt->target.get())) {
        name = id->name;
        Var& var = string_variable(*this, id->name, ts::lower::written_suffix(id));
        if (var.fixed_length > 0) {
            lset_fixed(stmt, builder.create_load(var.storage, "lset_buf"), var.fixed_length);
            return;
        }
        current = builder.create_load(var.storage, "lset_ptr_" + id->name);
        address = var.storage;
    } else if (member && member_store_target(member, field) && field.type->kind == IrTypeKind::String) {
        // A field of an array element holds a padded string of its own; a record variable's
        // STRING * n field is a buffer.
        if (field.fixed_length > 0 && !field.element) {
            lset_fixed(stmt, builder.create_load(field.address, "lset_buf"), field.fixed_length);
            return;
        }
        current = builder.create_load(field.address, "lset_field");
    } else if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(stmt->target.get());
               call && find_array(call->name)) {
        ts::ir::Value* element = array_element_ptr(call->name, call->arguments);
        if (!element) return;
        current = builder.create_load(element, "lset_elem");
    } else {
        other = lower_expression(stmt->target.get());
        current = other.value;
    }
    LoweredExpr value = file_text_operand(stmt->value.get(), "lr2s");
    auto width = body.field_widths.find(upper_ascii(name));
    if (width == body.field_widths.end() && address) {
        builder.create_call(on_demand("rt_field_set_var"),
                            {make_int32(stmt->is_lset ? 0 : 1), current, address, value.value});
    } else {
        const int32_t w = width == body.field_widths.end() ? -1 : width->second;
        call_rt(stmt->is_lset ? RtSlot::field_lset : RtSlot::field_rset, {current, make_int32(w), value.value});
    }
    free_if_temp(value);
    free_if_temp(other);
    emit_error_stop();
}

// A STRING * n buffer keeps its length: the value is cut or padded with blanks on the side LSET
// or RSET gives.
void BasicLowerer::lset_fixed(ts::ast::LSetStmt* stmt, ts::ir::Value* buffer, int32_t width) {
    LoweredExpr value = file_text_operand(stmt->value.get(), "lr2s");
    if (stmt->is_lset) call_rt(RtSlot::str_fixed_assign, {buffer, make_int32(width), value.value});
    else builder.create_call(on_demand("rt_str_fixed_rset"), {buffer, make_int32(width), value.value});
    free_if_temp(value);
    emit_error_stop();
}

// LSET R1 = R2 of two records: R2's bytes go into R1, cut to R1's length, the rest of R1 zeros.
// An element of an array of records (or a record inside one) goes through a temporary record.
void BasicLowerer::lset_record(ts::ast::LSetStmt* stmt, const std::string& target_type) {
    const std::string source_type = whole_record_of(stmt->value.get());
    if (source_type.empty()) {
        report_type_mismatch(stmt->value.get());
        return;
    }
    // A variable-length STRING field holds a reference, not bytes of the record.
    auto refused = [&](const ts::ast::Expr* e, const std::string& type) {
        for (const UdtFieldInfo& f : udt_layout(type)->fields) {
            if (!f.type || f.type->kind != IrTypeKind::String || f.is_fixed_string) continue;
            auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(e);
            const std::string named = element ? element->name + "()" : e->to_string();
            lowerer_error(std::string(stmt->is_lset ? "LSET" : "RSET") + " of record " + named + " at " +
                          position_of(e) + ": field " + f.name +
                          " is a variable-length STRING; a record copied byte for byte needs STRING * n");
            return true;
        }
        return false;
    };
    if (refused(stmt->target.get(), target_type) || refused(stmt->value.get(), source_type)) return;
    auto variable = [&](std::unique_ptr<ts::ast::Expr>& e, const std::string& type, const char* tag, bool copy_in) {
        if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(e.get())) return upper_ascii(id->name);
        const std::string temp = udt_temp_record(type, tag);
        if (copy_in) {
            std::unique_ptr<ts::ast::Expr> dest = std::make_unique<ts::ast::IdentifierExpr>(temp);
            dest->span = e->span;
            udt_copy_record(dest, e, type);
        }
        return temp;
    };
    const std::string source = variable(stmt->value, source_type, "LSETS", true);
    const std::string target = variable(stmt->target, target_type, "LSETD", false);
    const UdtLayout& from = *udt_layout(source_type);
    const UdtLayout& to = *udt_layout(target_type);
    builder.create_call(on_demand("rt_udt_copy_begin"),
                        {make_int32(static_cast<int32_t>(compute_udt_byte_size(from)))});
    put_record_fields(source, from);
    builder.create_call(on_demand("rt_udt_copy_turn"), {make_int32(static_cast<int32_t>(compute_udt_byte_size(to)))});
    get_record_fields(target, to);
    call_rt(RtSlot::udt_get_end);
    if (ts::ast::try_as<ts::ast::IdentifierExpr>(stmt->target.get())) return;
    std::unique_ptr<ts::ast::Expr> from_temp = std::make_unique<ts::ast::IdentifierExpr>(target);
    from_temp->span = stmt->target->span;
    udt_copy_record(stmt->target, from_temp, target_type);
}
