// DIM of scalars and records (arrays: dim_arrays.cpp). Each entry gets its IR type and the width
// of STRING * n, then its storage, its zero value and its initial value. A record variable has
// no storage of its own: each field becomes a scalar "NAME.FIELD".
#include <cstdio>
#include <cstdlib>

#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/arrays/option_base_scope.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/core/prescan_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::upper_ascii;

namespace {

// A null type answers false, so an entry declared without a type counts as not user-defined. A
// true answer does not promise a record layout; dim_entry still looks the name up.
bool is_user_type(const ts::ast::Type* type) { return type && type->category == ts::ast::Type::Category::UserDefined; }

// Prints one line to stderr when TSL6_DIMTRACE is set, whatever its value. A type_fixed_length of
// -1 means the entry has no type at all, whereas 0 comes from the type itself.
void dim_trace(const ts::ast::DimStmt::Variable& v, int32_t width) {
    if (!std::getenv("TSL6_DIMTRACE")) return;
    std::fprintf(stderr, "[dim] name=%s dims=%zu fixed_string_length=%d type_fixed_length=%d resolved_width=%d\n",
                 v.name.c_str(), v.bounds.size(), v.string_length, v.type ? v.type->fixed_length : -1, width);
    std::fflush(stderr);
}

}  // namespace

void BasicLowerer::lower_dim(ts::ast::DimStmt* stmt) {
    ts::lower::OptionBaseScope base(*this, stmt);
    // Premade arrays are keyed by the statement's address and the entry's position, so the index
    // must stay the position in stmt->variables.
    for (size_t i = 0; i < stmt->variables.size(); ++i)
        if (!array_state->premade_arrays.count({stmt, i})) dim_entry(stmt, i);
}

// Settles type and width, then hands the entry to the first path that fits: arrays of a STATIC
// procedure, arrays STATIC left unsized, sized arrays, unsized arrays, records, and last scalars.
// The order matters, because dim_array would take any entry with bounds. Array fields of records
// come through here too, as one-entry statements built by dim_array_fields.
void BasicLowerer::dim_entry(ts::ast::DimStmt* stmt, size_t i) {
    auto& v = stmt->variables[i];
    // A refusal here ends the entry before any storage is made or name registered.
    if ((!v.bounds.empty() || v.is_array) && !take_common_array_type(stmt, i)) return;
    auto suffix = ts::lower::trailing_suffix(v.name);
    // A declared type wins over the name's suffix, which decides only when there is none.
    auto type = v.type ? ir_type_from_ast(v.type.get()) : ir_type_from_suffix(suffix);
    int32_t width = v.type && v.type->fixed_length > 0 ? v.type->fixed_length : 0;
    // The length is written back into the AST type because the scalar path below reads it from
    // there, not from width. For STRING * 10, fixed_length becomes 10 and is_fixed_string true, so
    // the scalar gets a String type and width 10.
    if (v.string_length > 0) {
        if (v.type) {
            v.type->fixed_length = v.string_length;
            v.type->is_fixed_string = true;
        }
        width = v.string_length;
    }
    dim_trace(v, width);
    reach_from_def_fn(v.name, v.type.get(), !v.bounds.empty() || v.is_array);
    if (!v.bounds.empty() && body.static_procedure && !v.is_shared && !is_user_type(v.type.get())) {
        // The arrays of a STATIC procedure keep their elements from one call to the next.
        std::vector<ts::ast::Expr*> lowers, uppers;
        // The pointers are borrowed from the statement. A bound without a lower part pushes null,
        // which keeps both vectors the same length, one position per dimension.
        for (const auto& [lo, up] : v.bounds) {
            lowers.push_back(lo.get());
            uppers.push_back(up.get());
        }
        static_array(v.name, lowers, uppers, type, width, body.current_proc_name);
        return;
    }
    // Has to come before dim_array, which would register a new array under the name instead of
    // resizing the one STATIC declared.
    if (!v.bounds.empty() && sizes_static_array(stmt, i)) return;
    if (!v.bounds.empty()) {
        dim_array(stmt, i, type, width);
        return;
    }
    if (v.is_array) {
        dim_unsized_array(stmt, i, type, width);
        return;
    }
    // A user type is looked up as a record only if its IR kind is Float; the name SINGLE, in any
    // letter case, goes on as a scalar. A layout with neither fields nor array fields also falls
    // through to the scalar path.
    if (is_user_type(v.type.get()) && type->kind == IrTypeKind::Float && upper_ascii(v.type->name) != "SINGLE") {
        const std::string record = upper_ascii(v.type->name);
        auto layout = udt_layouts.find(record);
        if (layout != udt_layouts.end() && (!layout->second.fields.empty() || !layout->second.array_fields.empty())) {
            dim_record(stmt, i, record, layout->second);
            return;
        }
        // rfind from position 0 is a prefix test, and it compares the name as written, not in
        // upper case.
        if (layout == udt_layouts.end() && v.type->name.rfind("GUI:", 0) != 0)
            lowerer_error("DIM " + v.name + ": unknown type " + v.type->name + " at " +
                          std::to_string(stmt->span.start.line) + ":" + std::to_string(stmt->span.start.column));
    }
    // From here on a width above 0 means a fixed-length string, which dim_scalar and store_zero
    // rely on to choose a buffer; other scalars get 0.
    if (v.type && v.type->is_fixed_string) {
        type = IrType::get_string();
        width = v.type->fixed_length;
    } else {
        width = 0;
    }
    dim_scalar(stmt, i, type, width);
}

// DIM of an array that STATIC declared without bounds gives its block, kept in the procedure's
// global, as REDIM would.
bool BasicLowerer::sizes_static_array(const ts::ast::DimStmt* stmt, size_t index) {
    const auto& v = stmt->variables[index];
    const ArrayVar* known = find_array(v.name);
    // The bound key marks the arrays meant here; for any other name false sends the entry on to
    // dim_array.
    if (!known || !known->dynamic || known->bound_key.rfind("static:", 0) != 0) return false;
    ArrayResize r{v.name, {}, {}, v.type.get(), false, false, stmt};
    for (const auto& [lo, up] : v.bounds) {
        r.lowers.push_back(lo.get());
        r.uppers.push_back(up.get());
    }
    resize_array(r);
    return true;
}

void BasicLowerer::store_zero(ts::ir::Value* slot, const std::shared_ptr<IrType>& type, int32_t width,
                              const std::string& buffer_name) {
    // The buffer has one byte more than the width, so STRING * 10 takes 11. The slot holds the
    // buffer's address, and assigning the null string gives the buffer its initial contents. A
    // variable-length string takes the last branch and starts as a null pointer.
    if (type->kind == IrTypeKind::String && width > 0) {
        ts::ir::Value* buffer = builder.create_call(rt(RtSlot::far_alloc), {make_int64(width + 1)}, buffer_name);
        builder.create_store(buffer, slot);
        call_rt(RtSlot::str_fixed_assign, {buffer, make_int32(width), make_int64(0)});
    } else if (type->kind == IrTypeKind::Float) {
        builder.create_store(make_single(0.0f), slot);
    } else if (type->kind == IrTypeKind::Double) {
        builder.create_store(make_double(0.0), slot);
    } else {
        builder.create_store(make_int64(0), slot);
    }
}

// A DIM run again (in a loop) first releases the buffer or string the variable holds.
void BasicLowerer::zero_local(ts::ir::Value* slot, const std::shared_ptr<IrType>& type, int32_t width,
                              const std::string& buffer_name) {
    // The release must precede store_zero, which overwrites the only pointer in the slot. It also
    // reads the slot before this DIM writes it, so the slot must already hold a value the release
    // accepts. Globals and module-level variables are not released here.
    if (body.inside_procedure && type->kind == IrTypeKind::String && slot->kind != ts::ir::Value::Kind::Global) {
        // The fixed-buffer call takes the slot's address, the string call the pointer loaded from
        // it.
        if (width > 0) builder.create_call(on_demand("rt_fixed_buffer_free"), {slot});
        else call_rt(RtSlot::string_free, {builder.create_load(slot, "dim_old")});
    }
    store_zero(slot, type, width, buffer_name);
}

void BasicLowerer::dim_scalar(const ts::ast::DimStmt* stmt, size_t index, std::shared_ptr<IrType> type, int32_t width) {
    const auto& v = stmt->variables[index];
    const auto suffix = ts::lower::trailing_suffix(v.name);
    const std::string key = var_key(v.name, suffix);
    const int32_t kind = v.type ? static_cast<int32_t>(v.type->int_kind) : 0;
    // A name already known keeps its storage and its value: nothing is allocated or zeroed, and
    // only the integer kind, suffix note and sharing are brought up to date.
    if (Var* existing = find_var(key)) {
        if (kind != 0 && existing->storage) value_kinds[existing->storage] = kind;
        note_own_suffix(existing->storage, v.name, v.type.get());
        // DIM SHARED of a variable that COMMON already made a global shares that global.
        if (v.is_shared && !body.inside_procedure && existing->storage &&
            existing->storage->kind == ts::ir::Value::Kind::Global)
            module_shared_scalars.insert(key);
        return;
    }
    // Inside a procedure only SHARED on the entry itself makes a global; DEF FN use and SHARED
    // statements count at module level alone.
    const bool global = v.is_shared || (!body.inside_procedure &&
                                        (prescan_state->def_fn_global_keys.count(key) || stmt_shared_scalar(v.name)));
    ts::ir::Value* storage = nullptr;
    const bool keeps_value = !global && body.static_procedure;
    if (global) {
        // Looking the global up first makes every DIM that arrives at the same key share one
        // storage.
        storage = module.get_global("var_" + key);
        if (!storage) storage = module.create_global("var_" + key, type);
    } else if (keeps_value) {
        storage = static_local_slot(type, "var_" + key);
    } else if (body.inside_procedure && width > 0) {
        storage = fixed_buffer_slot("var_" + key);
    } else if (body.inside_procedure) {
        storage = make_local_slot(type, "var_" + key);
    } else {
        storage = builder.make_alloca(type, "var_" + key);
    }
    if (v.is_shared && !body.inside_procedure) module_shared_scalars.insert(key);
    // Registered before the initializer is lowered, so an initializer that names the variable can
    // find it, already set up.
    body.variables[key] = Var{storage, type, width};
    if (kind != 0) value_kinds[storage] = kind;
    note_own_suffix(storage, v.name, v.type.get());
    // A name declared by type alone is also registered under the suffix of its kind, so DIM X AS
    // DOUBLE answers to X# as well. Both entries point to the same storage, and a suffixed name
    // that exists already is left alone.
    if (suffix == ts::lexer::TypeSuffix::None && v.type && !is_user_type(v.type.get())) {
        if (char c = ts::lower::suffix_of_kind(type->kind)) {
            const std::string key2 = var_key(v.name, static_cast<ts::lexer::TypeSuffix>(c));
            if (!body.variables.count(key2)) {
                body.variables[key2] = body.variables[key];
                if (v.is_shared && !body.inside_procedure) module_shared_scalars.insert(key2);
            }
        }
    }
    // Variables of a STATIC procedure are not zeroed, since that would wipe the value kept from
    // the previous call; a fixed-length string only has its buffer ensured.
    if (keeps_value && width > 0) ensure_fixed_buffer(storage, width);
    else if (!keeps_value) zero_local(storage, type, width, "fixbuf_" + key);
    if (!v.initializer) return;
    LoweredExpr e = lower_expression(v.initializer.get());
    if (!e.value) return;
    if (type->kind == IrTypeKind::String) {
        if (!e.is_string) {
            // A variable-length string variable owns its string. A borrowed value, as in an
            // initializer that is another string variable, is therefore duplicated, or releasing
            // one variable would leave the other dangling; a temporary is handed over as it is.
            make_string(e, "ntostr");
        } else if (!e.is_temp && width == 0) {
            e.value = builder.create_call(on_demand("rt_strdup_pub"), {e.value}, "newstr");
        }
        if (width > 0) {
            // Copies into the buffer set up above, so the slot's pointer stays the same and a
            // temporary can be freed afterwards.
            ts::ir::Value* buffer = builder.create_load(storage, "fix_buf");
            call_rt(RtSlot::str_fixed_assign, {buffer, make_int32(width), e.value});
            free_if_temp(e);
        } else {
            builder.create_store(e.value, storage);
        }
        return;
    }
    make_numeric(e);
    builder.create_store(coerce_to(e, type->kind), storage);
}

// Each field becomes a scalar "NAME.FIELD"; fields that exist already are kept.
void BasicLowerer::dim_record(const ts::ast::DimStmt* stmt, size_t index, const std::string& type_name,
                              const UdtLayout& layout) {
    const auto& v = stmt->variables[index];
    const std::string name = upper_ascii(v.name);
    body.udt_of_name[name] = type_name;
    const bool global = v.is_shared || stmt_shared_scalar(v.name);
    for (const UdtFieldInfo& f : layout.fields) {
        const std::string key = name + "." + f.name;
        if (Var* existing = find_var(key)) {
            // A field found in a module global is replaced when a procedure declares the record
            // without SHARED, so the local record does not write through to the module's. Other
            // existing fields are skipped and not zeroed.
            bool replace = body.inside_procedure && !v.is_shared && existing->storage &&
                           existing->storage->kind == ts::ir::Value::Kind::Global;
            if (!replace) continue;
        }
        ts::ir::Value* storage = nullptr;
        const int32_t width = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
        const bool keeps_value = !global && body.static_procedure;
        if (global) {
            // For DIM SHARED P with a field X the variable key is "P.X" and the global "udt_P.X";
            // the prefix keeps it apart from the "var_" globals of scalars.
            storage = module.get_global("udt_" + key);
            if (!storage) storage = module.create_global("udt_" + key, f.type);
        } else if (keeps_value) {
            storage = static_local_slot(f.type, "udt_" + key);
        } else if (body.inside_procedure && width > 0) {
            storage = fixed_buffer_slot("udt_" + key);
        } else if (body.inside_procedure) {
            storage = make_local_slot(f.type, "udt_" + key);
        } else {
            storage = builder.make_alloca(f.type, "udt_" + key);
        }
        if (keeps_value && width > 0) ensure_fixed_buffer(storage, width);
        else if (!keeps_value) zero_local(storage, f.type, width, "fixbuf_" + key);
        body.variables[key] = Var{storage, f.type, width};
        if (v.is_shared && !body.inside_procedure) module_shared_scalars.insert(key);
    }
    dim_array_fields(stmt, index, layout);
}

namespace {

// Fills each numeric form of the literal, so a reader of any of them finds the bound. The single
// form is exact only up to 2^24 in magnitude.
ts::ast::ExprPtr whole_number(int32_t n, const ts::ast::SourceSpan& at) {
    auto literal = std::make_unique<ts::ast::LiteralExpr>();
    literal->span = at;
    literal->value.kind = ts::lexer::NumericValue::Long;
    literal->value.int_value = n;
    literal->value.long_value = n;
    literal->value.single_value = static_cast<float>(n);
    literal->value.double_value = n;
    return literal;
}

}  // namespace

// Each array field is an array of the record variable's own ("P.A"), declared as DIM would.
void BasicLowerer::dim_array_fields(const ts::ast::DimStmt* stmt, size_t index, const UdtLayout& layout) {
    const auto& v = stmt->variables[index];
    for (const UdtArrayField& a : layout.array_fields) {
        // This statement lives for one pass of the loop, so nothing lowered from it may keep
        // pointers to it or to its bounds.
        ts::ast::DimStmt dim;
        dim.span = stmt->span;
        ts::ast::DimStmt::Variable field;
        field.name = v.name + "." + a.element.name;
        field.type = a.type;
        field.is_shared = v.is_shared;
        field.is_array = true;
        // Turns lower bound and count back into inclusive bounds: lower 1 with count 10 gives 1 TO
        // 10, lower 0 with count 5 gives 0 TO 4. Since the lower bound is explicit, the current
        // OPTION BASE does not shift the field.
        for (const ArrayDim& d : a.dims)
            field.bounds.emplace_back(whole_number(d.lower, stmt->span),
                                      whole_number(d.lower + d.count - 1, stmt->span));
        dim.variables.push_back(std::move(field));
        dim_entry(&dim, 0);
    }
}
