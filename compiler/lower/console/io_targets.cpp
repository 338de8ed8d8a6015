// The places INPUT, LINE INPUT and READ store into, and the operands of the screen statements.
//
// A STRING * n variable keeps its buffer for good: a string read for it goes into a temporary
// and is then copied into the buffer, padded or cut to n, as an assignment does. A string read
// for any other variable is stored before the old string is released, so that the variable
// never holds a released string, not even when the read fails.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

// A scalar variable, named by the statement's target name (its suffix decides the type), an
// array element or a record field. A STRING * n element holds a padded string of its own, which
// the read replaces with a padded copy of what it read.
bool BasicLowerer::io_target(ts::ast::Expr* expr, const std::string& name, const char* statement, IoTarget& out) {
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr);
    if (expr && !id) return storage_io_target(expr, statement, out);
    Var& var = get_or_create_var(name, id ? ts::lower::written_suffix(id) : ts::lower::trailing_suffix(name));
    out = IoTarget{var.storage, var.type, var.fixed_length, name, false, tsint_of(var.storage, name)};
    return true;
}

bool BasicLowerer::storage_io_target(ts::ast::Expr* expr, const char* statement, IoTarget& out) {
    StoreTarget t;
    std::string name;
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr)) {
        ArrayVar* array = find_array(call->name);
        if (array && array->storage) {
            t.type = array->elem_type;
            t.fixed_length = array->fixed_len;
            t.run_width = array->run_width;
            t.address = array_element_ptr(call->name, call->arguments);
            t.element = true;
            t.tsint = tsint_of(array->storage, call->name);
            name = call->name;
        }
        if (!t.address) {
            lowerer_error(std::string(statement) + " into " + expr->to_string() + " at " +
                          ts::lower::position_of(expr) + (array ? ": wrong number of dimensions" : ": not an array"));
            return false;
        }
    } else if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(expr)) {
        if (!udt_record_of(member).empty()) {
            lowerer_error(std::string(statement) + " into the whole record " + expr->to_string() + " at " +
                          ts::lower::position_of(expr));
            return false;
        }
        if (!member_store_target(member, t)) {
            report_unknown_member(member);
            return false;
        }
        name = member->member;
    } else {
        lowerer_error(std::string(statement) + " into " + expr->to_string() + " at " + ts::lower::position_of(expr) +
                      ": not a variable");
        return false;
    }
    out = IoTarget{t.address, t.type, t.fixed_length, name, t.element, t.tsint, t.run_width};
    return true;
}

// An element's padded string is the element's own, so the read starts from an empty temporary
// rather than from a view of it.
BasicLowerer::FixedStringRead BasicLowerer::fixed_string_temp(const IoTarget& target) {
    FixedStringRead read{nullptr, target.fixed_length, make_temp_slot(IrType::get_string(), "fix_in")};
    if (target.element) {
        // The element's text as it is, which goes back unchanged when nothing is read.
        read.element = target.address;
        ts::ir::Value* now = builder.create_load(target.address, "fix_elem");
        builder.create_store(builder.create_call(on_demand("rt_strdup_pub"), {now}, "fix_now"), read.temp);
        return read;
    }
    read.buffer = builder.create_load(target.address, "fix_buf");
    ts::ir::Function* as_string = on_demand("rt_fixed_to_str");
    ts::ir::Value* now = builder.create_call(as_string, {read.buffer, make_int32(read.length)}, "fix_now");
    builder.create_store(now, read.temp);
    return read;
}

void BasicLowerer::store_fixed_string_read(const FixedStringRead& read) {
    ts::ir::Value* text = builder.create_load(read.temp, "fix_new");
    if (read.element) {
        store_read_string(text, IoTarget{read.element, IrType::get_string(), read.length, "", true});
        return;
    }
    call_rt(RtSlot::str_fixed_assign, {read.buffer, make_int32(read.length), text});
    call_rt(RtSlot::string_free, {text});
}

// `text` is a new string the target takes over.
void BasicLowerer::store_read_string(ts::ir::Value* text, const IoTarget& target) {
    if (target.fixed_length > 0 && target.element) {
        ts::ir::Value* padded =
            builder.create_call(on_demand("rt_str_fixed_pad"), {text, make_int32(target.fixed_length)}, "fix_pad");
        call_rt(RtSlot::string_free, {text});
        text = padded;
    } else if (target.fixed_length > 0) {
        ts::ir::Value* buffer = builder.create_load(target.address, "fix_buf");
        call_rt(RtSlot::str_fixed_assign, {buffer, make_int32(target.fixed_length), text});
        call_rt(RtSlot::string_free, {text});
        return;
    }
    ts::ir::Value* old = builder.create_load(target.address, "old_str");
    builder.create_store(text, target.address);
    call_rt(RtSlot::string_free, {old});
    fit_to_run_width(target.address, target.run_width);
}

// An operand as a number of `kind`, the constant `absent` when it was left out; a string is a
// type mismatch, and 0 of the kind stands in for it.
ts::ir::Value* BasicLowerer::numeric_operand(ts::ast::Expr* expr, IrTypeKind kind, int64_t absent) {
    auto constant = [&](int64_t n) -> ts::ir::Value* {
        if (kind == IrTypeKind::Double) return make_double(static_cast<double>(n));
        return kind == IrTypeKind::Int64 ? make_int64(n) : make_int32(static_cast<int32_t>(n));
    };
    if (!expr) return constant(absent);
    LoweredExpr v = lower_expression(expr);
    if (v.is_string) {
        report_type_mismatch(expr);
        free_if_temp(v);
        return constant(0);
    }
    return kind == IrTypeKind::Int32 ? checked_int32(v) : coerce_to(v, kind);
}

// A record number, file position or byte range: a LONG, Overflow beyond it, never cut.
ts::ir::Value* BasicLowerer::long_operand(ts::ast::Expr* expr, int64_t absent) {
    if (!expr) return make_int64(absent);
    LoweredExpr v = lower_expression(expr);
    if (v.is_string) {
        report_type_mismatch(expr);
        free_if_temp(v);
        return make_int64(0);
    }
    return checked_long(v);
}
