// The function-call forms that read storage rather than call anything: an array element,
// LBOUND and UBOUND, and LEN of a record or a number, which is the bytes the value takes in a
// record (INTEGER 2, LONG 4, ...), so that record lengths computed with LEN match RANDOM files.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;
using ts::lower::upper_ascii;

namespace {

// The array an argument of LBOUND or UBOUND names: A, A() or a record's array field R.A.
std::string array_argument(ts::ast::Expr* e) {
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(e)) return id->name;
    if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(e)) {
        const std::string object = member->object ? array_argument(member->object.get()) : "";
        return object.empty() ? "" : object + "." + member->member;
    }
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(e);
    return call && call->arguments.empty() ? call->name : "";
}

}  // namespace

bool BasicLowerer::lower_storage_call(ts::ast::FunctionCallExpr* call, LoweredExpr& out) {
    const std::string name = upper_ascii(call->name);
    const size_t argc = call->arguments.size();
    if ((name == "LBOUND" || name == "UBOUND") && (argc == 1 || argc == 2)) {
        const std::string named = array_argument(call->arguments[0].get());
        const std::string* array = &named;
        if (named.empty() || !find_array(named)) {
            lowerer_error(name + ": " + call->arguments[0]->to_string() + " is not an array at " + position_of(call));
            out = LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
            return true;
        }
        int32_t dimension = 1;
        if (argc == 2 && !const_bound(call->arguments[1].get(), dimension)) {
            out = array_bound_at_run_time(*array, call->arguments[1].get(), name == "UBOUND");
            return true;
        }
        std::string key;
        const ArrayVar* found = find_array(*array, &key);
        const size_t rank = found->desc_lbounds.empty() ? found->dims.size() : found->desc_lbounds.size();
        if (rank > 0 && (dimension < 1 || static_cast<size_t>(dimension) > rank)) {
            lowerer_error("Subscript out of range at " + position_of(call->arguments[1].get()) + ": " + *array +
                          " has " + std::to_string(rank) + (rank == 1 ? " dimension" : " dimensions"));
            dimension = 1;
        }
        // A parameter's dimension count comes with the array the caller passes; a tracked array's
        // may have changed since.
        if (ts::ir::Value* nd = runtime_rank(*found, key, "bound_nd"))
            branch_unless_in_range(builder.create_sub(nd, make_int64(dimension), "nd_room"));
        out = array_bound(*array, dimension, name == "UBOUND");
        return true;
    }
    if (name == "LEN" && argc == 1 && storage_len(call->arguments[0].get(), out)) return true;
    ArrayVar* array = find_array(call->name);
    if (!array || (argc == 0 && !array->dims.empty())) return false;
    out = lower_array_element(call, *array);
    return true;
}

BasicLowerer::LoweredExpr BasicLowerer::lower_array_element(ts::ast::FunctionCallExpr* call, ArrayVar& array) {
    LoweredExpr zero{make_int32(0), IrType::get_int32(), false, false};
    if (!array.storage) {
        lowerer_error("Type mismatch at " + position_of(call) + ": " + call->name + "() is an array of records");
        return zero;
    }
    auto type = array.elem_type;
    ts::ir::Value* p = array_element_ptr(call->name, call->arguments);
    if (!p) {
        lowerer_error("Wrong number of dimensions at " + position_of(call) + ": " + call->to_string());
        return zero;
    }
    ts::ir::Value* v = builder.create_load(p, "arr_ld");
    LoweredExpr out{v, type, type->kind == IrTypeKind::String, false};
    out.tsint = tsint_of(array.storage, call->name);
    out.keeps_bits = tsint_keeps_bits(out.tsint);
    out.magnitude_bits = place_magnitude(type->kind, out.tsint);
    return out;
}

// Bytes of a record, a record field, a numeric variable or a numeric array element; strings
// are left to the string built-in.
bool BasicLowerer::storage_len(ts::ast::Expr* arg, LoweredExpr& out) {
    auto bytes = [&](uint32_t n) {
        out = LoweredExpr{make_int32(static_cast<int32_t>(n)), IrType::get_int32(), false, false};
        return true;
    };
    const std::string record = udt_record_of(arg);
    if (!record.empty()) return bytes(compute_udt_byte_size(udt_layouts.at(record)));
    UdtFieldInfo info;
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(arg); id && find_const(id->name)) {
        // A constant's bytes are those of its value's type; a string's length is the string's.
        const ConstVal& c = *find_const(id->name);
        if (c.kind == ConstKind::String) return false;
        info.type = const_value(c).type;
        info.kind = c.tsint;
    } else if (id) {
        Var* var = find_var(var_key(id->name, ts::lower::written_suffix(id)));
        info.type = var ? var->type : default_type_for_name(id->name);
        info.kind = var ? tsint_of(var->storage, id->name) : tsint_from_name(id->name);
    } else if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(arg)) {
        ArrayVar* array = find_array(call->name);
        if (!array || call->arguments.empty()) return false;
        info.type = array->elem_type;
        info.kind = tsint_of(array->storage, call->name);
    } else if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(arg)) {
        StoreTarget t;
        if (!member_store_target(member, t)) return false;
        info.type = t.type;
        info.kind = t.tsint;
        if (t.fixed_length > 0) return bytes(static_cast<uint32_t>(t.fixed_length));
    } else {
        return false;
    }
    if (!info.type || info.type->kind == IrTypeKind::String) return false;
    return bytes(udt_field_byte_size(info));
}
