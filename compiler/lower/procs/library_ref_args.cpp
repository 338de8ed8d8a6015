// Numbers passed to a library routine without BYVAL. C expects a pointer to a value of its own
// width (a short for INTEGER, an int for LONG), while BASIC keeps INTEGER and LONG in wider
// slots, so the routine gets the address of a C-sized copy, and a variable, element or field
// given as the argument takes the copy's value back after the call. AS ANY passes the
// argument in its own kind.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/procs/proc_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

// The bit count sits above the low byte of kind and is rounded up to a C width of 1, 2, 4 or 8
// bytes: 12 bits, kind 0x0C07, gives 12 >> 8's worth, that is 0x0C = 12, and so 2 bytes. Anything
// over 32 bits takes 8.
uint32_t bit_bytes(int32_t kind) {
    const int32_t bits = kind >> 8;
    return bits <= 8 ? 1 : bits <= 16 ? 2 : bits <= 32 ? 4 : 8;
}

}  // namespace

// The C type of a BASIC number: its width in bytes and how its bits read.
bool BasicLowerer::c_scalar(IrTypeKind kind, int32_t tsint, CStructField& out) {
    out.offset = 0;
    // The low byte of tsint outranks the slot type, since kinds of different C widths can share
    // one slot type. Only 7 and 8 also use the bits above it. Any other low byte falls through to
    // the slot type below.
    switch (tsint & 0xFF) {
    case 1: out.width = 1, out.how = 'i'; return true;
    case 2: out.width = 1, out.how = 'u'; return true;
    case 3: out.width = 2, out.how = 'u'; return true;
    case 4: out.width = 4, out.how = 'u'; return true;
    case 5: out.width = 8, out.how = 'i'; return true;
    case 6: out.width = 8, out.how = 'u'; return true;
    case 7: out.width = bit_bytes(tsint), out.how = 'i'; return true;
    case 8: out.width = bit_bytes(tsint), out.how = 'u'; return true;
    default: break;
    }
    switch (kind) {
    // The width is the C type's, not the slot's: an Int32 slot gives 2 bytes and an Int64 slot
    // gives 4.
    case IrTypeKind::Int32: out.width = 2, out.how = 'i'; return true;
    case IrTypeKind::Int64: out.width = 4, out.how = 'i'; return true;
    case IrTypeKind::Float: out.width = 4, out.how = 'r'; return true;
    case IrTypeKind::Double: out.width = 8, out.how = 'r'; return true;
    case IrTypeKind::Currency: out.width = 8, out.how = 'c'; return true;
    default: return false;
    }
}

// A variable, array element or record field that the routine may change; false for a value.
bool BasicLowerer::library_ref_target(ts::ast::Expr* arg, StoreTarget& out) {
    // Parentheses turn even a plain variable into a value, so nothing is stored back into it.
    if (arg->parenthesized) return false;
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(arg)) {
        const ts::lexer::TypeSuffix suffix = ts::lower::written_suffix(id);
        // This must come before get_or_create_var, which would otherwise make a variable under the
        // constant's name.
        if (find_const(id->name)) return false;
        // Such a name is a call unless a variable of that name already exists; false lets the
        // caller lower it as an expression.
        if (names_parameterless_function(id->name) && !find_var(var_key(id->name, suffix))) return false;
        Var& var = get_or_create_var(id->name, suffix);
        out = StoreTarget{var.storage, var.type, var.fixed_length, tsint_of(var.storage, id->name), false};
        return true;
    }
    if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(arg)) return member_store_target(member, out);
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(arg);
    // Elements and function calls share a node class, so only a name with subscripts that is a
    // known array counts as a place.
    const ArrayVar* array = call && !call->arguments.empty() ? find_array(call->name) : nullptr;
    return array && array->storage && element_or_field_target(arg, out);
}

// True means the argument is dealt with here; false leaves it to the caller with nothing pushed.
// The parameter index is the number of values pushed so far, so arguments must be handled in
// order.
bool BasicLowerer::pass_library_ref_arg(ts::ir::Function* fn, ts::ast::Expr* arg, bool statement, CallArgs& out) {
    const size_t k = out.values.size();
    auto params = proc_state->library_params.find(fn);
    if (params == proc_state->library_params.end() || k >= params->second.size() || !params->second[k].by_ref)
        return false;
    const LibraryParam& param = params->second[k];
    if (!param.any && fn->params[k]->type->kind == IrTypeKind::String) return false;
    PackedScalar packed;
    LoweredExpr v;
    if (library_ref_target(arg, packed.target)) {
        if (packed.target.type->kind == IrTypeKind::String) return false;
        v = LoweredExpr{builder.create_load(packed.target.address, "libref_ld"), packed.target.type, false, false};
    } else {
        // Clears whatever the failed lookup left behind: a null address tells unpack_scalar_args
        // that there is nowhere to store the result.
        packed.target = StoreTarget{};
        v = lower_expression(arg);
        if (!v.value) return true;
        if (v.is_string) {
            if (param.any) {
                push_value_arg(fn, v, statement, out);
                return true;
            }
            report_type_mismatch(arg);
            free_if_temp(v);
            // The placeholder keeps the values in step with the parameters, so the next argument
            // still finds its own.
            out.values.push_back(make_int64(0));
            return true;
        }
    }
    // A declared type fixes the copy's width, whatever the variable's: an INTEGER variable given
    // to a LONG parameter gets a 4-byte copy, and its own type matters again only at the store
    // back.
    const IrTypeKind kind = param.any ? v.type->kind : fn->params[k]->type->kind;
    const int32_t tsint = param.any ? packed.target.tsint : param.kind;
    if (!c_scalar(kind, tsint, packed.field)) return false;
    packed.buffer = builder.create_call(on_demand("rt_cstruct_alloc"), {make_int64(packed.field.width)});
    release_on_error(ErrorRelease::CBuffer, packed.buffer);
    pack_scalar(packed, v);
    out.values.push_back(packed.buffer);
    // The call itself sees just the pointer; this record lets unpack_scalar_args find the copy
    // again afterwards.
    out.packed_scalars.push_back(packed);
    return true;
}

void BasicLowerer::pack_scalar(const PackedScalar& packed, LoweredExpr v) {
    ts::ir::Value* width = make_int64(packed.field.width);
    // Both real widths travel as a Double, and the width argument tells the runtime whether to
    // write 4 or 8 bytes.
    if (packed.field.how == 'r') {
        coerce_to(v, IrTypeKind::Double);
        builder.create_call(on_demand("rt_cstruct_put_real"), {packed.buffer, make_int64(0), width, v.value});
        return;
    }
    if (packed.field.how != 'c') coerce_to(v, IrTypeKind::Int64);
    builder.create_call(on_demand("rt_cstruct_put_int"), {packed.buffer, make_int64(0), width, v.value});
}

// Belongs after the call, once the routine has written its results. Copies are stored back in
// argument order, so if one variable is passed twice, the later copy's value stands.
void BasicLowerer::unpack_scalar_args(CallArgs& args) {
    for (const PackedScalar& packed : args.packed_scalars) {
        if (packed.target.address) {
            ts::ir::Value* width = make_int64(packed.field.width);
            LoweredExpr v;
            if (packed.field.how == 'r') {
                ts::ir::Value* real =
                    builder.create_call(on_demand("rt_cstruct_get_real"), {packed.buffer, make_int64(0), width});
                v = LoweredExpr{real, IrType::get_double(), false, false};
            } else {
                // The flag decides how a narrow value widens: a single byte 0xFF is 255 unsigned
                // but -1 signed.
                ts::ir::Value* unsigned_flag = make_int64(packed.field.how == 'u' ? 1 : 0);
                ts::ir::Value* bits = builder.create_call(on_demand("rt_cstruct_get_int"),
                                                          {packed.buffer, make_int64(0), width, unsigned_flag});
                auto type = packed.field.how == 'c' ? IrType::get_currency() : IrType::get_int64();
                v = LoweredExpr{bits, type, false, false};
                v.keeps_bits = packed.field.how == 'u';
            }
            store_to_target(packed.target, v);
        }
        // The buffer is freed only after its value has been read, and for plain values too.
        // Dropping its error-release entry then keeps a later error from freeing it again.
        builder.create_call(on_demand("rt_cstruct_free"), {packed.buffer});
        released(packed.buffer);
    }
    args.packed_scalars.clear();
}
