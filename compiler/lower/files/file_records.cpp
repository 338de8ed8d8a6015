// GET and PUT of RANDOM and BINARY files: a whole TYPE record field by field, one value of a
// variable, array element or record field, or (without a variable) the file's record buffer.
// The same runtime routines serve both kinds of file. A record with a variable-length STRING
// field has no fixed layout on file, so GET and PUT of one is a compile error; a STRING * n
// value goes to and from its buffer as exactly n bytes; CURRENCY keeps its raw 8 bytes.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;
using ts::lower::upper_ascii;

namespace {

struct Operands {
    ts::ir::Value* file = nullptr;
    ts::ir::Value* record = nullptr;
};

template <typename Stmt>
Operands file_and_record(BasicLowerer& l, Stmt* stmt) {
    Operands out;
    out.file = l.numeric_operand(stmt->file_number.get(), IrTypeKind::Int32, 0);
    out.record = l.long_operand(stmt->record.get(), kLeftOut64);
    return out;
}

}  // namespace

// An element of an array of records, or a record inside a record: through a temporary record
// variable, copied from the variable before a PUT and into it after a GET.
bool BasicLowerer::record_through_temp(ts::ast::Stmt* stmt, std::unique_ptr<ts::ast::Expr>& variable, bool get) {
    if (ts::ast::try_as<ts::ast::IdentifierExpr>(variable.get())) return false;
    const std::string type_name = whole_record_of(variable.get());
    if (type_name.empty()) return false;
    std::unique_ptr<ts::ast::Expr> temp =
        std::make_unique<ts::ast::IdentifierExpr>(udt_temp_record(type_name, get ? "GET" : "PUT"));
    temp->span = variable->span;
    if (!get) udt_copy_record(temp, variable, type_name);
    std::swap(temp, variable);
    if (get) lower_get(static_cast<ts::ast::GetStmt*>(stmt));
    else lower_put(static_cast<ts::ast::PutStmt*>(stmt));
    std::swap(temp, variable);
    if (get) when_record_read([&] { udt_copy_record(variable, temp, type_name); });
    return true;
}

// A GET that failed (a bad file or record number, a file opened ACCESS WRITE) leaves the record
// as it was: what `read` emits runs only when the record was read.
void BasicLowerer::when_record_read(const std::function<void()>& read) {
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* then = fn->create_block(fresh_label("rget_read"));
    ts::ir::BasicBlock* done = fn->create_block(fresh_label("rget_done"));
    ts::ir::Value* got = builder.create_call(on_demand("rt_udt_got"), {}, "rget_got");
    builder.create_cond_br(builder.create_icmp_ne(got, make_int32(0), "rget_ok"), then, done);
    builder.set_current_block(then);
    read();
    builder.create_br(done);
    builder.set_current_block(done);
}

// The layout of the record variable `name` (upper-cased), when it is one that GET and PUT take.
bool BasicLowerer::record_layout_for_io(const std::string& name, const ts::ast::Expr* at, const char* statement,
                                        const UdtLayout*& layout) {
    auto type = body.udt_of_name.find(name);
    if (type != body.udt_of_name.end() &&
        refuse_array_fields(type->second, std::string(statement) + " " + name, at->span))
        return true;
    layout = type == body.udt_of_name.end() ? nullptr : udt_layout(type->second);
    if (!layout) return false;
    for (const auto& f : layout->fields) {
        if (f.type && f.type->kind == IrTypeKind::String && !f.is_fixed_string) {
            lowerer_error(std::string(statement) + " of record " + name + " at " + position_of(at) + ": field " +
                          f.name + " is a variable-length STRING; a record on file needs STRING * n");
            layout = nullptr;
            return true;
        }
    }
    return true;
}

namespace {

// What GET and PUT share: the temporary for a record that is no plain variable, the file and
// record operands, and the choice between the buffer, a whole record and one value.
template <typename Stmt>
void lower_record_statement(BasicLowerer& l, Stmt* stmt, bool get) {
    if (stmt->variable && l.record_through_temp(stmt, stmt->variable, get)) return;
    Operands at = file_and_record(l, stmt);
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(stmt->variable.get());
    const BasicLowerer::UdtLayout* layout = nullptr;
    if (!stmt->variable) {
        l.call_rt(get ? RtSlot::get_random : RtSlot::put_random, {at.file, at.record});
    } else if (id && l.record_layout_for_io(upper_ascii(id->name), id, get ? "GET" : "PUT", layout)) {
        if (layout && get) l.get_record(at.file, at.record, upper_ascii(id->name), *layout);
        if (layout && !get) l.put_record(at.file, at.record, upper_ascii(id->name), *layout);
    } else if (get) {
        l.get_variable(at.file, at.record, stmt->variable.get());
    } else {
        l.put_value(at.file, at.record, stmt->variable.get());
    }
    l.emit_error_stop();
}

}  // namespace

// GET [#]file [, [record] [, variable]]
void BasicLowerer::lower_get(ts::ast::GetStmt* stmt) { lower_record_statement(*this, stmt, true); }

// PUT [#]file [, [record] [, variable]]
void BasicLowerer::lower_put(ts::ast::PutStmt* stmt) { lower_record_statement(*this, stmt, false); }

void BasicLowerer::get_record(ts::ir::Value* file, ts::ir::Value* record, const std::string& name,
                              const UdtLayout& layout) {
    for (const auto& f : layout.fields)  // made before the branch, so that both paths have them
        get_or_create_var_by_key(name + "." + f.name, f.is_fixed_string ? IrType::get_string() : f.type);
    call_rt(RtSlot::udt_get_begin, {file, record, make_int32(static_cast<int32_t>(compute_udt_byte_size(layout)))});
    when_record_read([&] { get_record_fields(name, layout); });
    call_rt(RtSlot::udt_get_end);
}

// The fields of the record variable `name` from the staging area, in layout order.
void BasicLowerer::get_record_fields(const std::string& name, const UdtLayout& layout) {
    for (const auto& f : layout.fields) {
        const std::string key = name + "." + f.name;
        Var& v = get_or_create_var_by_key(key, f.is_fixed_string ? IrType::get_string() : f.type);
        if (f.is_fixed_string) {
            builder.create_call(on_demand("rt_udt_get_fixed"),
                                {v.storage, make_int32(static_cast<int32_t>(f.fixed_length))});
            continue;
        }
        if (f.kind != 0) {
            ts::ir::Value* raw = builder.create_call(on_demand("rt_udt_get_ts"), {make_int32(f.kind)}, "gq_" + key);
            LoweredExpr wide{raw, IrType::get_int64(), false, false};
            builder.create_store(coerce_to(wide, f.type->kind), v.storage);
            continue;
        }
        RtSlot slot = RtSlot::udt_get_single;
        std::string prefix = "gs_";
        switch (f.type->kind) {
        case IrTypeKind::Int32: slot = RtSlot::udt_get_int, prefix = "gi_"; break;
        case IrTypeKind::Int64: slot = RtSlot::udt_get_long, prefix = "gl_"; break;
        case IrTypeKind::Double: slot = RtSlot::udt_get_double, prefix = "gd_"; break;
        case IrTypeKind::Currency: slot = RtSlot::udt_get_currency, prefix = "gc_"; break;
        default: break;
        }
        builder.create_store(builder.create_call(rt(slot), {}, prefix + key), v.storage);
    }
}

// A variable, array element or record field; a string is stored before the old one is
// released (the runtime does both).
void BasicLowerer::get_variable(ts::ir::Value* file, ts::ir::Value* record, ts::ast::Expr* variable) {
    StoreTarget target;
    const bool named = ts::ast::try_as<ts::ast::IdentifierExpr>(variable) ||
                       ts::ast::try_as<ts::ast::FunctionCallExpr>(variable) ||
                       ts::ast::try_as<ts::ast::MemberAccessExpr>(variable);
    if (!named) {
        lowerer_error("GET needs a variable at " + position_of(variable));
        return;
    }
    if (!swap_operand(variable, target)) return;
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(variable);
    ts::ir::Value* address = builder.create_gep(target.address, make_int32(0), "get_addr");
    if (target.fixed_length > 0) {
        ts::ir::Value* buffer = builder.create_load(target.address, "get_buf");
        builder.create_call(on_demand("rt_get_random_fixed"), {file, record, buffer, make_int32(target.fixed_length)});
    } else if (target.type->kind == IrTypeKind::String) {
        auto width = id ? body.field_widths.find(upper_ascii(id->name)) : body.field_widths.end();
        const int32_t length = width != body.field_widths.end() ? width->second : 1;
        builder.create_call(on_demand("rt_get_random_str"), {file, record, address, make_int32(length)}, "bstr");
    } else if (target.tsint != 0) {
        const int32_t bytes = target.type->kind == IrTypeKind::Int64 ? 8 : 4;
        builder.create_call(on_demand("rt_get_random_ts"),
                            {file, record, address, make_int32(bytes), make_int32(target.tsint)});
    } else {
        const char* name = "rt_get_random_long";
        switch (target.type->kind) {
        case IrTypeKind::Int32: name = "rt_get_random_int"; break;
        case IrTypeKind::Int64: name = "rt_get_random_long64"; break;
        case IrTypeKind::Float: name = "rt_get_random_single"; break;
        case IrTypeKind::Double: name = "rt_get_random_double"; break;
        case IrTypeKind::Currency: name = "rt_get_random_currency"; break;
        default: break;
        }
        builder.create_call(on_demand(name), {file, record, address});
    }
}

void BasicLowerer::put_record(ts::ir::Value* file, ts::ir::Value* record, const std::string& name,
                              const UdtLayout& layout) {
    call_rt(RtSlot::udt_put_begin, {file, record, make_int32(static_cast<int32_t>(compute_udt_byte_size(layout)))});
    put_record_fields(name, layout);
    call_rt(RtSlot::udt_put_end);
}

// The fields of the record variable `name` into the staging area, in layout order.
void BasicLowerer::put_record_fields(const std::string& name, const UdtLayout& layout) {
    for (const auto& f : layout.fields) {
        const std::string key = name + "." + f.name;
        Var* v = find_var(key);
        ts::ir::Value* value = v ? builder.create_load(v->storage, "put_" + key) : nullptr;
        if (f.is_fixed_string) {
            call_rt(RtSlot::udt_put_str,
                    {value ? value : make_int64(0), make_int32(static_cast<int32_t>(f.fixed_length))});
        } else if (f.kind != 0) {
            LoweredExpr field{value, f.type, false, false};
            ts::ir::Value* wide = value ? coerce_to(field, IrTypeKind::Int64) : make_int64(0);
            builder.create_call(on_demand("rt_udt_put_ts"), {wide, make_int32(f.kind)});
        } else {
            switch (f.type->kind) {
            case IrTypeKind::Int32: call_rt(RtSlot::udt_put_int, {value ? value : make_int32(0)}); break;
            case IrTypeKind::Int64: call_rt(RtSlot::udt_put_long, {value ? value : make_int64(0)}); break;
            case IrTypeKind::Double: call_rt(RtSlot::udt_put_double, {value ? value : make_double(0.0)}); break;
            case IrTypeKind::Currency: call_rt(RtSlot::udt_put_currency, {value ? value : make_currency(0)}); break;
            default: call_rt(RtSlot::udt_put_single, {value ? value : make_single(0.0f)}); break;
            }
        }
    }
}

// Any value; a STRING * n variable, element or field goes out as its n bytes. Only a target
// that may be one is resolved first, so that no subscript is evaluated twice.
void BasicLowerer::put_value(ts::ir::Value* file, ts::ir::Value* record, ts::ast::Expr* variable) {
    StoreTarget target;
    int32_t kind = 0;
    bool fixed = false;
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(variable)) {
        Var& var = get_or_create_var(id->name, ts::lower::written_suffix(id));
        kind = tsint_of(var.storage, id->name);
        fixed = var.fixed_length > 0;
    } else if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(variable)) {
        ArrayVar* array = find_array(call->name);
        fixed = array && array->fixed_len > 0;
    } else if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(variable)) {
        fixed = ts::ast::try_as<ts::ast::IdentifierExpr>(member->object.get()) != nullptr;
    }
    if (fixed && swap_operand(variable, target) && target.fixed_length > 0) {
        ts::ir::Value* buffer = builder.create_load(target.address, "put_buf");
        builder.create_call(on_demand("rt_put_random_fixed"), {file, record, buffer, make_int32(target.fixed_length)});
        return;
    }
    LoweredExpr value = lower_expression(variable);
    if (kind != 0 && !value.is_string) {
        ts::ir::Value* wide = coerce_to(value, IrTypeKind::Int64);
        builder.create_call(on_demand("rt_put_random_ts"), {file, record, wide, make_int32(kind)});
        return;
    }
    switch (value.type->kind) {
    case IrTypeKind::String:
        builder.create_call(on_demand("rt_put_random_str"), {file, record, value.value});
        free_if_temp(value);
        break;
    case IrTypeKind::Int32: builder.create_call(on_demand("rt_put_random_int"), {file, record, value.value}); break;
    case IrTypeKind::Float:
        builder.create_call(on_demand("rt_put_random_single"), {file, record, coerce_to(value, IrTypeKind::Double)});
        break;
    case IrTypeKind::Double: builder.create_call(on_demand("rt_put_random_double"), {file, record, value.value}); break;
    case IrTypeKind::Currency:
        builder.create_call(on_demand("rt_put_random_currency"), {file, record, value.value});
        break;
    default:
        builder.create_call(on_demand("rt_put_random_long"), {file, record, coerce_to(value, IrTypeKind::Int64)});
        break;
    }
}
