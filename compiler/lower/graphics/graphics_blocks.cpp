// Graphics GET and PUT, and POKE. GET and PUT hand the runtime the raw address of the array
// memory that holds the pixel block, how its elements look as classic memory, and how many
// bytes the array has from there to its end, so that a block larger than the array is refused
// rather than written past it.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

const std::string* array_name(ts::ast::Expr* expr) {
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr)) return &id->name;
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr)) return &call->name;
    if (auto* access = ts::ast::try_as<ts::ast::ArrayAccessExpr>(expr)) return &access->name;
    return nullptr;
}

}  // namespace

// How GET, PUT, BSAVE and BLOAD see an element in classic memory: its byte width (INTEGER 2,
// LONG and SINGLE 4, DOUBLE and CURRENCY 8, the extension integers their own), 16 for a
// floating-point value, 32 for an unsigned one, 64 when its slot holds 64 bits. 0 for strings
// and records, which these statements do not take. The runtime reads the same codes.
int32_t BasicLowerer::classic_view(const ArrayVar& array, const std::string& name, const std::string& key) const {
    if (body.udt_of_name.count(key)) return 0;
    int32_t width = 0;
    switch (tsint_of(array.storage, name) & 0xFF) {
    case 1:
    case 2: width = 1; break;
    case 3: width = 2; break;
    case 4: width = 4; break;
    case 5:
    case 6: width = 8; break;
    default: break;
    }
    const int32_t unsigned_flag = tsint_unsigned(tsint_of(array.storage, name)) ? 32 : 0;
    switch (array.elem_type->kind) {
    case IrTypeKind::Int32: return (width ? width : 2) | unsigned_flag;
    case IrTypeKind::Int64: return (width ? width : 4) | unsigned_flag | 64;
    case IrTypeKind::Float: return 4 | 16;
    case IrTypeKind::Double: return 8 | 16 | 64;
    case IrTypeKind::Currency: return 8 | 64;
    default: return 0;
    }
}

// Elements are 8-byte slots from element 0 upward: a static array's storage is its last slot,
// a dynamic array's storage holds the address of element 0. A subscript that calls the program's
// own FUNCTION may resize the array: the subscripts are evaluated first, and the block, its end
// and the element are all taken as the call left them.
BasicLowerer::GfxBlock BasicLowerer::gfx_block(ts::ast::Expr* expr, const std::string& prefix) {
    GfxBlock block{make_int64(0), make_int32(-8), make_int64(0), nullptr};
    const std::string* name = array_name(expr);
    std::string key;
    ArrayVar* found = name && !name->empty() ? find_array(*name, &key) : nullptr;
    if (!found || !found->storage) return block;
    const bool subscripts_call = calls_program_function(expr);
    if (subscripts_call) hold_subscripts(expr);
    ArrayVar array = *found;
    ts::ir::Value* total = make_int64(1);
    const size_t dims = array.desc_counts.empty() ? array.dims.size() : array.desc_counts.size();
    for (size_t d = 0; d < dims; ++d)
        total = builder.create_mul(total, dim_count_i64(array, key, d, dim_lower_i64(array, key, d)), prefix + "_n");
    ts::ir::Value* base;
    if (array.elem_bytes < 0) {
        base = builder.create_load(array.storage, prefix + "_heap");
    } else {
        int64_t n = 1;
        for (const ArrayDim& d : array.dims) n *= d.count;
        base = builder.create_ptrtoint(array.storage, IrType::get_int64(), prefix + "_arr_top_i");
        base = builder.create_sub(base, make_int64(8 * (n - 1)), prefix + "_arr_base");
    }
    ts::ir::Value* end =
        builder.create_add(base, builder.create_mul(total, make_int64(8), prefix + "_bytes"), prefix + "_end");
    block.address = base;
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr);
    if (call && !call->arguments.empty()) {
        if (ts::ir::Value* element = array_element_ptr(*name, call->arguments))
            block.address = builder.create_ptrtoint(element, IrType::get_int64(), prefix + "_arr_elem");
    }
    block.marker = make_int32(classic_view(array, *name, key));
    block.capacity = builder.create_sub(end, block.address, prefix + "_room");
    // Bounds of dimensions a REDIM elsewhere took away would reach past the block.
    if (array.elem_bytes < 0 && rank_tracked(array, key))
        block.capacity =
            builder.create_call(on_demand("rt_array_fit"), {base, block.address, block.capacity}, prefix + "_fit");
    block.elem_type = array.elem_type;
    if (subscripts_call) drop_held(expr);
    return block;
}

void BasicLowerer::lower_gfx_get(ts::ast::GfxGetStmt* stmt) {
    uses_graphics = true;
    ts::ir::Value* x1 = gfx_operand(stmt->x1.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y1 = gfx_operand(stmt->y1.get(), IrTypeKind::Double, 0);
    ts::ir::Value* x2 = gfx_operand(stmt->x2.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y2 = gfx_operand(stmt->y2.get(), IrTypeKind::Double, 0);
    GfxBlock block = gfx_block(stmt->array.get(), "get");
    if (!stmt->step1 && !stmt->step2) {
        call_rt(RtSlot::get_gfx, {x1, y1, x2, y2, block.address, block.marker, block.capacity});
        return;
    }
    builder.create_call(on_demand("rt_get_gfx_step"),
                        {x1, y1, make_int32(stmt->step1 ? 1 : 0), x2, y2, make_int32(stmt->step2 ? 1 : 0),
                         block.address, block.marker, block.capacity});
}

void BasicLowerer::lower_gfx_put(ts::ast::GfxPutStmt* stmt) {
    uses_graphics = true;
    ts::ir::Value* x = gfx_operand(stmt->x.get(), IrTypeKind::Double, 0);
    ts::ir::Value* y = gfx_operand(stmt->y.get(), IrTypeKind::Double, 0);
    // A colour that calls the program's own FUNCTION is evaluated before the block is taken.
    const bool omit_call = calls_program_function(stmt->omit_color.get());
    if (omit_call) {
        hold_subscripts(stmt->array.get());
        hold_value(stmt->omit_color.get());
    }
    GfxBlock block = gfx_block(stmt->array.get(), "put");
    if (stmt->omit_color) {
        ts::ir::Value* omit = gfx_operand(stmt->omit_color.get(), IrTypeKind::Int32, 0);
        builder.create_call(on_demand("rt_put_omit"), {omit});
    }
    if (omit_call) drop_held(stmt->array.get());
    std::vector<ts::ir::Value*> args = {
        x, y, block.address, make_int32(static_cast<int32_t>(stmt->action)), block.marker, block.capacity};
    if (stmt->step) builder.create_call(on_demand("rt_put_gfx_step"), args);
    else call_rt(RtSlot::put_gfx, args);
    gfx_epilogue();
}

void BasicLowerer::lower_poke(ts::ast::PokeStmt* stmt) {
    LoweredExpr address = lower_expression(stmt->address.get());
    LoweredExpr value = lower_expression(stmt->value.get());
    if (address.is_string || value.is_string) {
        report_type_mismatch(address.is_string ? stmt->address.get() : stmt->value.get());
        free_if_temp(address);
        free_if_temp(value);
        return;
    }
    // The offset is a LONG: one that is no LONG is Overflow before the runtime looks at its area.
    ts::ir::Value* a = checked_long(address);
    ts::ir::Value* v = checked_int32(value);
    builder.create_call(on_demand("rt_poke"), {a, v});
}
