// STATIC: variables that keep their values from one execution of a procedure to the next live
// in module globals named after the procedure and the variable ("static:TALLY:var_count_"), with
// ":", which no BASIC name holds, between the parts, so that no two procedures or variables (a%
// beside a&, a.b beside a_b, SUB f_ beside FUNCTION f%) ever share one. Types follow the rules of
// DIM. An array's block is allocated by the first execution and enlarged when a later execution
// asks for more elements; its bounds are kept under the block's name, so that a STATIC array
// never shares bound slots with another array of the same name.

#include "ast/ast.h"
#include "lower/arrays/option_base_scope.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::upper_ascii;

void BasicLowerer::lower_static(ts::ast::StaticStmt* stmt) {
    ts::lower::OptionBaseScope base(*this, stmt);
    const std::string procedure = body.inside_procedure ? body.current_proc_name : "";
    for (auto& v : stmt->variables) {
        const ts::ast::Type* t = v.type.get();
        if (t && t->category == ts::ast::Type::Category::UserDefined &&
            refuse_array_fields(upper_ascii(t->name), "STATIC " + v.name, stmt->span))
            continue;
        const bool fixed = t && t->is_fixed_string && t->fixed_length > 0;
        const int32_t width = fixed ? t->fixed_length : 0;
        auto type = t ? ir_type_from_ast(t) : default_type_for_name(v.name);
        if (fixed) type = IrType::get_string();
        const std::string record = t && t->category == ts::ast::Type::Category::UserDefined ? upper_ascii(t->name) : "";
        const UdtLayout* layout = record.empty() ? nullptr : udt_layout(record);
        if (v.is_array && layout) {
            std::vector<ts::ast::Expr*> uppers;
            for (const auto& e : v.dimensions) uppers.push_back(e.get());
            static_record_array(v.name, uppers, record, *layout, procedure);
            continue;
        }
        if (v.is_array && v.dimensions.empty()) {
            // Its block lives in a global of the procedure, so that it outlasts the call.
            const std::string key = array_key(v.name);
            ArrayVar a = unsized_array(key, type, width);
            a.storage = static_global(procedure, "arr_" + key, IrType::get_int64());
            a.bound_key = a.storage->name;
            body.arrays[key] = a;
            note_array_type(v.name, t);
            continue;
        }
        if (!v.dimensions.empty()) {
            std::vector<ts::ast::Expr*> uppers;
            for (const auto& e : v.dimensions) uppers.push_back(e.get());
            static_array(v.name, std::vector<ts::ast::Expr*>(uppers.size(), nullptr), uppers, type, width, procedure);
            note_array_type(v.name, t);
            continue;
        }
        if (layout) {
            body.udt_of_name[upper_ascii(v.name)] = record;
            for (const UdtFieldInfo& f : layout->fields) {
                const int32_t field_width = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
                ts::ir::Value* g = static_global(procedure, "udt_" + upper_ascii(v.name) + "." + f.name, f.type);
                if (field_width > 0) ensure_fixed_buffer(g, field_width);
                body.variables[upper_ascii(v.name) + "." + f.name] = Var{g, f.type, field_width};
            }
            continue;
        }
        ts::ir::Value* g = static_global(procedure, "var_" + name_key(v.name), type);
        if (width > 0) ensure_fixed_buffer(g, width);
        body.variables[name_key(v.name)] = Var{g, type, width};
        if (t && t->int_kind != 0) value_kinds[g] = static_cast<int32_t>(t->int_kind);
        note_own_suffix(g, v.name, t);
    }
}

// `procedure` is "" at module level, which no procedure's name is.
static std::string static_name(const std::string& procedure, const std::string& item) {
    return "static:" + BasicLowerer::sub_fn_key(procedure) + ":" + item;
}

ts::ir::Value* BasicLowerer::static_global(const std::string& procedure, const std::string& item,
                                           std::shared_ptr<IrType> type) {
    const std::string symbol = static_name(procedure, item);
    ts::ir::Value* g = module.get_global(symbol);
    return g ? g : module.create_global(symbol, std::move(type));
}

// In a SUB or FUNCTION declared STATIC every local lives where a STATIC statement would put it.
ts::ir::Value* BasicLowerer::static_local_slot(std::shared_ptr<IrType> type, const std::string& name) {
    return static_global(body.current_proc_name, name, std::move(type));
}

// The slot of a procedure-local STRING * n buffer: zero on entry, released at the exit.
ts::ir::Value* BasicLowerer::fixed_buffer_slot(const std::string& name) {
    ts::ir::Value* slot = make_temp_slot(IrType::get_string(), name);
    body.proc_fixed_buffers.push_back(slot);
    return slot;
}

// The buffer of a fixed-length string is made once and kept.
void BasicLowerer::ensure_fixed_buffer(ts::ir::Value* global, int32_t width) {
    ts::ir::Value* buffer = builder.create_load(global, "sudt_buf");
    ts::ir::Value* missing = builder.create_icmp_eq(buffer, make_int64(0), "sudt_null");
    ts::ir::BasicBlock* alloc = builder.current_function->create_block(fresh_label("sudt_alloc"));
    ts::ir::BasicBlock* ready = builder.current_function->create_block(fresh_label("sudt_ready"));
    builder.create_cond_br(missing, alloc, ready);
    builder.set_current_block(alloc);
    ts::ir::Value* fresh = builder.create_call(rt(RtSlot::far_alloc), {make_int64(width + 1)}, "sudt_new");
    call_rt(RtSlot::str_fixed_assign, {fresh, make_int32(width), make_int64(0)});
    builder.create_store(fresh, global);
    builder.create_br(ready);
    builder.set_current_block(ready);
}

// The bounds of a STATIC array, kept under `bound_key`; the element count, or null for an array
// written without bounds, which a later REDIM or DIM sizes.
ts::ir::Value* BasicLowerer::static_bounds(ArrayVar& a, const std::vector<ts::ast::Expr*>& lowers,
                                           const std::vector<ts::ast::Expr*>& uppers) {
    if (uppers.empty()) return nullptr;
    std::vector<ts::ir::Value*> counts;
    for (size_t d = 0; d < uppers.size(); ++d) {
        ArrayDim dim;
        bool runtime_lower = false;
        counts.push_back(store_bounds(a.bound_key, d, lowers[d], uppers[d], dim, runtime_lower));
        a.rt_lbounds = a.rt_lbounds || runtime_lower;
        a.dims.push_back(dim);
    }
    return element_total(counts);
}

// The block of a STATIC array is made by its first execution and enlarged when a later one asks
// for more elements.
void BasicLowerer::fit_static_block(ts::ir::Value* block, ts::ir::Value* total, IrTypeKind type, int32_t width) {
    const bool strings = type == IrTypeKind::String;
    builder.create_call(on_demand("rt_static_array_fit"),
                        {block, total, make_int32(strings ? width : 0), make_int32(strings ? 1 : 0)});
}

void BasicLowerer::static_array(const std::string& name, const std::vector<ts::ast::Expr*>& lowers,
                                const std::vector<ts::ast::Expr*>& uppers, std::shared_ptr<IrType> type, int32_t width,
                                const std::string& procedure) {
    const std::string key = array_key(name);
    ts::ir::Value* block = static_global(procedure, "arr_" + key, IrType::get_int64());
    ArrayVar a;
    a.elem_type = type;
    a.elem_bytes = -8;
    a.fixed_len = width;
    a.storage = block;
    a.bound_key = block->name;
    fit_static_block(block, static_bounds(a, lowers, uppers), type->kind, width);
    body.arrays[key] = a;
}

// STATIC ra(n) AS Rec, or ra() AS Rec: an array of records is an array per field ("RA.NM"), each
// with its block in a global of the procedure; the fields share the bounds kept under the array's
// own name, and a REDIM or DIM of ra() sizes them together.
void BasicLowerer::static_record_array(const std::string& name, const std::vector<ts::ast::Expr*>& uppers,
                                       const std::string& record, const UdtLayout& layout,
                                       const std::string& procedure) {
    const std::string key = array_key(name);
    ArrayVar a = uppers.empty() ? unsized_array(key, IrType::get_int64(), 0) : ArrayVar{};
    a.elem_type = IrType::get_int64();
    if (!uppers.empty()) a.elem_bytes = -8;
    a.bound_key = static_name(procedure, "arr_" + key);
    ts::ir::Value* total = static_bounds(a, std::vector<ts::ast::Expr*>(uppers.size(), nullptr), uppers);
    body.arrays[key] = a;
    body.udt_of_name[key] = record;
    for (const UdtFieldInfo& f : layout.fields) {
        ArrayVar field = a;
        field.elem_type = f.type;
        field.fixed_len = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
        field.storage = static_global(procedure, "arr_" + key + "." + f.name, IrType::get_int64());
        if (total) fit_static_block(field.storage, total, f.type->kind, field.fixed_len);
        body.arrays[key + "." + f.name] = field;
    }
}
