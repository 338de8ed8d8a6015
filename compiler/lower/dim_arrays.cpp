// DIM of arrays. A constant-bounds array of at most 1024 elements that no SHARED or $DYNAMIC
// asks for otherwise lives in element stack slots; every other array gets a zero-filled runtime
// block reached through an i64 slot, with its bounds stored in its bound slots. Extents and
// sizes are computed in 64 bits by the runtime, which raises Subscript out of range for an upper
// bound below the lower one and Out of memory for a block too large.
#include <cmath>

#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;
using ts::lower::upper_ascii;

namespace {

// The limit is inclusive: with lower bound 0, DIM A(1023) has 1024 elements and may use slots,
// while DIM A(1024) has 1025 and gets a runtime block.
constexpr int64_t kMaxSlotElements = 1024;
constexpr int64_t kSaturatedCount = int64_t{1} << 40;  // far beyond any block; allocation fails

// Covers just the return kinds the array routines here use. A kind without a case, Float and
// Double included, comes out as void, so a routine returning one needs its case added first.
std::shared_ptr<IrType> type_of(IrTypeKind k) {
    switch (k) {
    case IrTypeKind::Int64: return IrType::get_int64();
    case IrTypeKind::Int32: return IrType::get_int32();
    case IrTypeKind::String: return IrType::get_string();
    default: return IrType::get_void();
    }
}

}  // namespace

ts::ir::Function* BasicLowerer::array_routine(const char* name, IrTypeKind ret) {
    return on_demand("arrays", name, type_of(ret));
}

// A bound that folds to a number; halves round to even, as subscripts do.
bool BasicLowerer::const_bound(ts::ast::Expr* expr, int32_t& out) const {
    // out is written only on success. Callers rely on this: they preset it to the option base or 0
    // and still hold that value when the bound does not fold.
    ConstVal c;
    if (!expr || !fold_const(expr, c) || c.kind == ConstKind::String) return false;
    // Rounding comes before the range test, so 2.5 gives 2, 3.5 gives 4, and 2147483647.4 is still
    // accepted. The test must precede the cast, which is undefined for a double outside the int32
    // range.
    double v = std::nearbyint(const_dbl(c));
    if (v < -2147483648.0 || v > 2147483647.0) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// Works in three stages: fold the bounds to learn whether they are constant and how many elements
// they span, settle the key and the kind of storage, then build the ArrayVar and enter it under
// the key. The entry is written last because array_slot_for looks up the previous one under the
// same key.
void BasicLowerer::dim_array(const ts::ast::DimStmt* stmt, size_t index, std::shared_ptr<IrType> type, int32_t width) {
    const auto& v = stmt->variables[index];
    bool constant = true;
    // The product of the constant extents. DIM A(1 TO 3, 4) with option base 0 gives 3 * 5 = 15.
    // Once a bound fails to fold, n covers only some of the dimensions, but constant is then false
    // and n no longer decides anything.
    int64_t n = 1;
    for (const auto& [lo, up] : v.bounds) {
        int32_t lower = current_option_base, upper = 0;
        if ((lo && !const_bound(lo.get(), lower)) || !const_bound(up.get(), upper)) {
            constant = false;
            continue;
        }
        int64_t count = int64_t{upper} - lower + 1;
        if (count < 1) {
            lowerer_error("DIM " + v.name + ": upper bound below lower bound at " + position_of(stmt));
            count = 1;
        }
        n = std::min(n * count, kSaturatedCount);
    }
    std::string key = array_key(v.name);
    // If the key already belongs to an array of another element kind, the suffix written in the
    // name is added to it. Without that, the assignment to arrays[key] below would replace the
    // other array's entry.
    auto existing = arrays.find(key);
    if (existing != arrays.end() && existing->second.elem_type->kind != type->kind && !v.name.empty() &&
        ts::lexer::is_type_suffix(v.name.back()))
        key += v.name.back();
    // A SHARED statement needs a module-level array in a global, so such a key is kept out of
    // slots however small the array is. Inside a procedure the set is not consulted, as the array
    // there is the procedure's own.
    const bool in_slots = constant && !v.is_shared && !v.is_dynamic && n <= kMaxSlotElements &&
                          (body.inside_procedure || !shared_stmt_arrays.count(key));
    // The UserDefined category alone does not make a record: ir_type_from_ast also finds names
    // such as INTEGER and STRING under it. Only a name with a known layout counts.
    const bool is_record =
        v.type && v.type->category == ts::ast::Type::Category::UserDefined && udt_layout(upper_ascii(v.type->name));
    const std::string record = is_record ? upper_ascii(v.type->name) : "";
    ArrayVar a;
    a.elem_type = type;
    a.fixed_len = width;
    if (in_slots) {
        for (const auto& [lo, up] : v.bounds) {
            ArrayDim d{current_option_base, 1};
            if (lo) const_bound(lo.get(), d.lower);
            int32_t upper = 0;
            const_bound(up.get(), upper);
            d.count = std::max(1, upper - d.lower + 1);
            a.dims.push_back(d);
        }
        // These are the element sizes of the BASIC types, not of the slots: INTEGER is lowered as
        // Int32 but counts 2 bytes, LONG as Int64 but counts 4. The value is positive for every
        // slot array, which sets it apart from the -1 of runtime blocks.
        a.elem_bytes = type->kind == IrTypeKind::Int32 ? 2
                       : (type->kind == IrTypeKind::Double || type->kind == IrTypeKind::String ||
                          type->kind == IrTypeKind::Currency)
                           ? 8
                           : 4;
        a.dynamic = false;
        if (!is_record) {
            for (int64_t i = 0; i < n; ++i) {
                ts::ir::Value* slot = builder.make_alloca(type, v.name + "_e" + std::to_string(i));
                // Only the first element's slot is recorded; the others are made after it in index
                // order.
                if (!a.storage) a.storage = slot;
                // A fixed-length string must have its full width from the start, so it is padded
                // from the null string instead of being zeroed.
                if (type->kind == IrTypeKind::String && width > 0)
                    builder.create_store(builder.create_call(array_routine("rt_str_fixed_pad", IrTypeKind::String),
                                                             {make_int64(0), make_int32(width)}, "fixinit"),
                                         slot);
                else if (type->kind == IrTypeKind::Float) builder.create_store(make_single(0.0f), slot);
                else if (type->kind == IrTypeKind::Double) builder.create_store(make_double(0.0), slot);
                else builder.create_store(make_int32(0), slot);
            }
        }
    } else {
        if (!v.is_shared) mark_local_array(key);
        // Constant extents are multiplied here and run-time ones by rt_array_total, with the
        // constant part joined in once at the end. For DIM A(1 TO 3, N, 4) with option base 0,
        // const_total becomes 15, total is N's extent, and one call combines them. When all
        // extents are constant, no call is made.
        ts::ir::Value* total = nullptr;
        int64_t const_total = 1;
        for (size_t d = 0; d < v.bounds.size(); ++d) {
            ArrayDim dim;
            bool runtime_lower = false;
            ts::ir::Value* count =
                store_bounds(key, d, v.bounds[d].first.get(), v.bounds[d].second.get(), dim, runtime_lower);
            a.rt_lbounds = a.rt_lbounds || runtime_lower;
            a.dims.push_back(dim);
            if (auto* c = dynamic_cast<ts::ir::Constant*>(count))
                const_total = std::min(const_total * c->as_int64(), kSaturatedCount);
            else
                total = total ? builder.create_call(array_routine("rt_array_total", IrTypeKind::Int64), {total, count},
                                                    "ddim_tot")
                              : count;
        }
        if (!total) total = make_int64(const_total);
        else if (const_total != 1)
            total = builder.create_call(array_routine("rt_array_total", IrTypeKind::Int64),
                                        {total, make_int64(const_total)}, "ddim_tot");
        a.rt_lbounds = a.rt_lbounds || runtime_bound_keys.count(key) > 0;
        // Marks an array that has constant bounds and was not declared shared or dynamic, yet sits
        // in a block because of its size or a SHARED statement.
        a.heap_static = constant && !v.is_shared && !v.is_dynamic;
        a.dynamic = true;
        // array_slot_for tests for this negative size to recognise an array whose storage is a
        // slot holding a block.
        a.elem_bytes = -1;
        if (is_record) {
            // Field arrays a SHARED statement reaches live in module globals, as the array would.
            dim_field_arrays(key, record, a, total, 0,
                             v.is_shared || (!body.inside_procedure && shared_stmt_arrays.count(key)));
        } else {
            a.storage = array_slot_for(key, v.is_shared, key + "_dim_gbl");
            allocate_block(a.storage, total, true, width, type->kind == IrTypeKind::String, "ddim_heap");
        }
    }
    // The null total makes dim_field_arrays create n element slots per field instead of blocks.
    if (is_record && in_slots) dim_field_arrays(key, record, a, nullptr, n, v.is_shared);
    if (is_record) udt_of_name[key] = record;
    arrays[key] = a;
    // A record array has no storage of its own, hence the test.
    if (v.type && v.type->int_kind != 0 && a.storage) value_kinds[a.storage] = static_cast<int32_t>(v.type->int_kind);
    if (v.is_shared && !body.inside_procedure) module_shared_arrays.insert(key);
    alias_typed_array(key, v.name, v.type.get(), type);
}

// The lower bound is a constant or evaluated at run time; an extent that is not constant, or
// constant but empty (1 TO 0), is checked by rt_array_extent. Both bounds are stored in the bound
// slots.
ts::ir::Value* BasicLowerer::store_bounds(const std::string& key, size_t d, ts::ast::Expr* lower_expr,
                                          ts::ast::Expr* upper_expr, ArrayDim& dim, bool& runtime_lower) {
    int32_t lower = current_option_base, upper = 0;
    ts::ir::Value* lower_v = nullptr;
    // The lower bound is evaluated before the upper one, in source order. dim.lower then holds
    // just the option base as a placeholder; the real value is in the bound slot, and
    // runtime_lower tells the caller so.
    if (lower_expr && !const_bound(lower_expr, lower)) {
        LoweredExpr e = lower_expression(lower_expr);
        make_numeric(e);
        lower_v = coerce_to(e, IrTypeKind::Int64);
        lower = current_option_base;
        runtime_lower = true;
    }
    const bool upper_const = const_bound(upper_expr, upper);
    dim.lower = lower;
    // Constant, non-empty bounds need no check at run time. The Constant returned here is what
    // lets dim_array fold the extent: 1 TO 10 returns 10.
    if (!lower_v && upper_const && upper >= lower) {
        dim.count = std::max(1, upper - lower + 1);
        builder.create_store(make_int32(upper), get_ubound_global(key, d));
        builder.create_store(make_int32(lower), get_lbound_global(key, d));
        return make_int64(dim.count);
    }
    ts::ir::Value* upper_v = nullptr;
    if (upper_const) {
        upper_v = make_int64(upper);
    } else {
        LoweredExpr e = lower_expression(upper_expr);
        make_numeric(e);
        upper_v = coerce_to(e, IrTypeKind::Int64);
    }
    if (!lower_v) lower_v = make_int64(lower);
    // The routine receives the full 64-bit bounds; they are cut to 32 bits only afterwards, for
    // the bound slots.
    ts::ir::Value* count =
        builder.create_call(array_routine("rt_array_extent", IrTypeKind::Int64), {lower_v, upper_v}, "ddim_cnt");
    builder.create_store(builder.create_trunc(upper_v, IrType::get_int32(), "ddim_ub"), get_ubound_global(key, d));
    builder.create_store(builder.create_trunc(lower_v, IrType::get_int32(), "ddim_lb"), get_lbound_global(key, d));
    dim.count = kRuntimeExtent;
    return count;
}

// A module-global slot already made for the key (COMMON, an earlier DIM SHARED) is filled again.
ts::ir::Value* BasicLowerer::array_slot_for(const std::string& key, bool shared, const std::string& slot_name) {
    // The global is reused even when this DIM is not itself shared, so code already lowered
    // against it keeps seeing the same array.
    auto it = arrays.find(key);
    if (it != arrays.end() && it->second.dynamic && it->second.elem_bytes < 0 && it->second.storage &&
        it->second.storage->kind == ts::ir::Value::Kind::Global)
        return it->second.storage;
    if (shared || (!body.inside_procedure && shared_stmt_arrays.count(key))) {
        ts::ir::Value* g = module.get_global(slot_name);
        return g ? g : module.create_global(slot_name, IrType::get_int64());
    }
    // make_temp_slot zeroes the slot on entry to the function, so the release before the first
    // allocation reads 0 and not an undefined value.
    ts::ir::Value* slot = make_temp_slot(IrType::get_int64(), slot_name);
    if (body.inside_procedure) local_array_slots.emplace_back(builder.current_function, slot);
    return slot;
}

// A new zero-filled block of total 8-byte elements into the slot; the block the slot held
// before is released (a DIM run again, a REDIM). Fixed-length string elements start padded.
ts::ir::Value* BasicLowerer::allocate_block(ts::ir::Value* slot, ts::ir::Value* total, bool free_old, int32_t width,
                                            bool strings, const char* name) {
    // The release must come before the store below, which overwrites the slot's reference to the
    // old block.
    if (free_old) builder.create_call(array_routine("rt_erase_dynamic", IrTypeKind::Void), {slot});
    // Every element takes 8 bytes whatever its type, so 11 elements need 88 bytes.
    ts::ir::Value* bytes = builder.create_mul(total, make_int64(8), "ddim_bytes");
    ts::ir::Value* block = builder.create_call(array_routine("rt_array_alloc", IrTypeKind::Int64), {bytes}, name);
    builder.create_store(block, slot);
    if (strings && width > 0)
        builder.create_call(array_routine("rt_array_fixed_init", IrTypeKind::Void), {block, total, make_int32(width)});
    return block;
}

// One array per field ("PTS.X") with the record array's dimensions; the record array itself
// holds no elements.
void BasicLowerer::dim_field_arrays(const std::string& key, const std::string& type_name, const ArrayVar& record_array,
                                    ts::ir::Value* total, int64_t slot_count, bool shared) {
    for (const UdtFieldInfo& f : udt_layouts[type_name].fields) {
        const std::string fk = key + "." + f.name;
        if (arrays.count(fk)) continue;
        const int32_t width = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
        // The copy brings the dimensions and the storage flags along; element type, string width
        // and storage are then set for the field.
        ArrayVar fa = record_array;
        fa.elem_type = f.type;
        fa.fixed_len = width;
        fa.storage = nullptr;
        // All fields share the one total, so the bounds are evaluated once however many fields
        // there are. An 11-element record array with fields X and Y gets two blocks of 88 bytes.
        if (total) {
            fa.storage = array_slot_for(fk, shared, fk + "_dim_gbl");
            allocate_block(fa.storage, total, true, width, f.type->kind == IrTypeKind::String, "fudt_heap");
        } else {
            for (int64_t i = 0; i < slot_count; ++i) {
                ts::ir::Value* slot = builder.make_alloca(f.type, fk + "_e" + std::to_string(i));
                if (!fa.storage) fa.storage = slot;
                // width is nonzero only for fixed-length string fields, so the type needs no test
                // here.
                if (width > 0)
                    builder.create_store(builder.create_call(array_routine("rt_str_fixed_pad", IrTypeKind::String),
                                                             {make_int64(0), make_int32(width)}, "fixinit"),
                                         slot);
                else store_zero(slot, f.type, 0, "");
            }
        }
        arrays[fk] = fa;
    }
}
