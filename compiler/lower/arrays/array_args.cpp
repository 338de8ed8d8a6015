// Whole arrays as arguments. The caller passes a descriptor: the address of the array's data
// slot, the lower bound and count of each dimension and, for an array whose bounds can change,
// the addresses of its own bound slots. The callee addresses, measures and resizes the caller's
// array through them, so that the parameter and the array are one array for the whole call: a
// REDIM or ERASE by either name, or through another parameter bound to the same array, is seen
// by all at once. A small array kept in element stack slots passes a temporary slot holding the
// address of its element 0.
#include <algorithm>

#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;

namespace {

const std::string* argument_name(ts::ast::Expr* e) {
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(e)) return &call->name;
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(e)) return &id->name;
    if (auto* access = ts::ast::try_as<ts::ast::ArrayAccessExpr>(e)) return &access->name;
    return nullptr;
}

}  // namespace

ts::ir::Value* BasicLowerer::build_array_arg(ts::ast::Expr* arg, std::vector<ArrayArgTmp>& temps) {
    const std::string* name = arg ? argument_name(arg) : nullptr;
    std::string key;
    ArrayVar* found = name ? find_array(*name, &key) : nullptr;
    if (!found || (!found->storage && !found->desc)) {
        lowerer_error("Array expected at " + (arg ? position_of(arg) : std::string("?")) + ": " +
                      (arg ? ts::lower::written_text(arg) : std::string("nothing")) + " is not an array");
        return make_int64(0);
    }
    if (found->desc) return found->desc;
    const ArrayVar a = *found;
    ts::ir::Value* slot = a.storage;
    int32_t temporary = 0;
    if (a.elem_bytes >= 0) {
        int64_t n = 1;
        for (const ArrayDim& d : a.dims) n *= d.count;
        ts::ir::Value* base = builder.create_sub(a.storage, make_int64(8 * (n - 1)), "sa_base");
        slot = make_temp_slot(IrType::get_int64(), "sarr_slot");
        builder.create_store(base, slot);
        temporary = 1;
    }
    // A callee may REDIM only an array whose bounds the caller reads back at run time; the
    // descriptor of any other says so (1: a stack array's temporary slot, 2: fixed bounds).
    bool resizable = a.rt_lbounds || array_state->runtime_bound_keys.count(key) != 0;
    for (const ArrayDim& d : a.dims) resizable = resizable || d.count == kRuntimeExtent;
    const int32_t kind = temporary ? 1 : resizable ? 0 : 2;
    // An array whose number of dimensions may have changed since this code was compiled passes
    // the number and the bounds it has now, the callee's REDIM of any of four dimensions
    // reaching the caller's bound slots.
    const bool tracked = kind == 0 && rank_tracked(a, key);
    ts::ir::Value* dims = make_int32(static_cast<int32_t>(a.dims.size()));
    if (tracked)
        dims = builder.create_trunc(builder.create_load(rank_slot(key), "a_nd"), IrType::get_int32(), "a_dims");
    ts::ir::Value* desc = builder.create_call(on_demand("rt_arrdesc_new"), {slot, dims, make_int32(kind)}, "adesc");
    if (tracked) builder.create_call(on_demand("rt_arrdesc_rank"), {desc, rank_slot(key)});
    // The field arrays of an array of records go to fields the procedure knows the width of.
    if (a.fixed_len > 0 && name->find('.') == std::string::npos)
        builder.create_call(on_demand("rt_arrdesc_width"), {desc, make_int32(a.fixed_len)});
    ts::ir::Function* set_dim = on_demand("rt_arrdesc_dim");
    ArrayArgTmp tmp{desc, temporary ? "" : key, 0, {}};
    for (size_t d = 0; d < (tracked ? 4 : a.dims.size()) && d < 4; ++d) {
        ts::ir::Value* lower = nullptr;
        ts::ir::Value* count = nullptr;
        if (tracked) {
            lower = builder.create_sext(builder.create_load(get_lbound_global(key, d), "a_lb"), IrType::get_int64(),
                                        "a_lb64");
            ts::ir::Value* upper = builder.create_sext(builder.create_load(get_ubound_global(key, d), "a_ub"),
                                                       IrType::get_int64(), "a_ub64");
            count = builder.create_add(builder.create_sub(upper, lower, "a_span"), make_int64(1), "a_n");
        } else {
            lower = dim_lower_i64(a, key, d);
            count = dim_count_i64(a, key, d, lower);
        }
        if (kind == 0)
            builder.create_call(on_demand("rt_arrdesc_bounds"), {desc, make_int32(static_cast<int32_t>(d)),
                                                                 get_lbound_global(key, d), get_ubound_global(key, d)});
        builder.create_call(set_dim, {desc, make_int32(static_cast<int32_t>(d)),
                                      builder.create_trunc(lower, IrType::get_int32(), "a_lo"),
                                      builder.create_trunc(count, IrType::get_int32(), "a_cnt")});
        // Bounds the callee keeps in the caller's own slots (kind 0) need no reading back.
        if (kind == 2) {
            tmp.lower_bounds.push_back(a.dims[d].lower);
            ++tmp.ndims;
        }
    }
    temps.push_back(tmp);
    release_on_error(ErrorRelease::ArrayArgument, desc);
    return desc;
}

// The record type of an array of records (its fields kept as arrays of their own), else "".
std::string BasicLowerer::array_record(const std::string& name) const {
    auto record = body.udt_of_name.find(array_key(name));
    const UdtLayout* layout = record != body.udt_of_name.end() ? udt_layout(record->second) : nullptr;
    return layout && body.arrays.count(record->first + "." + layout->fields.front().name) ? record->second : "";
}

// The callee reads and writes the caller's elements as its parameter's kind says: an array of
// another element kind (a STRING * n of another length too) or of another TYPE is refused, and
// the positions of the parameter get placeholders. A STRING * n array fits a plain STRING array
// parameter: its descriptor carries the width, and what the callee stores is fitted to it. A name
// that is no array is left to build_array_arg. AS ANY takes an array of records as it is too.
bool BasicLowerer::array_arg_fits(const std::string& proc, size_t k, ts::ast::Expr* arg,
                                  std::vector<ts::ir::Value*>& args) {
    const std::string* name = arg ? argument_name(arg) : nullptr;
    const ArrayVar* found = name ? find_array(*name) : nullptr;
    const std::string have_record = name ? array_record(*name) : "";
    if (!found && have_record.empty()) return true;
    const std::string want_record = param_record(proc, k);
    if (want_record.empty() && param_is_any(proc, k)) return true;
    const KindWords* want = param_element(proc, k);
    const KindWords have = have_record.empty() ? array_arg_words(arg) : KindWords{};
    const bool fixed_into_string = want && want->code == "str" && have.code.rfind("str", 0) == 0;
    if (want_record == have_record && (!want || want->code == have.code || fixed_into_string)) return true;
    auto words = [](const std::string& record, const KindWords* kind) {
        return "an array of " + (record.empty() ? (kind ? kind->text : std::string("?")) : record + " records");
    };
    lowerer_error("Parameter type mismatch: '" + *name + "()' passed to " + proc + " at " + position_of(arg) + " is " +
                  words(have_record, &have) + ", the parameter " + words(want_record, want));
    const size_t n = want_record.empty() ? 1 : udt_layout(want_record)->fields.size();
    for (size_t i = 0; i < n; ++i) args.push_back(make_int64(0));
    return false;
}

// The element kind of a whole array given as an argument, an array of records' record.
KindWords BasicLowerer::array_arg_words(ts::ast::Expr* arg) {
    const std::string* name = arg ? argument_name(arg) : nullptr;
    if (const std::string record = name ? array_record(*name) : ""; !record.empty())
        return record_words(record, udt_layout(record)->name);
    const ArrayVar* found = name ? find_array(*name) : nullptr;
    if (!found || !found->storage) return {};
    const int32_t width = found->elem_type->kind == IrTypeKind::String ? found->fixed_len : 0;
    return kind_words(found->elem_type->kind, tsint_of(found->storage, *name), width);
}

// An array of records passes one descriptor per field, in field order.
void BasicLowerer::push_array_args(ts::ast::Expr* arg, std::vector<ts::ir::Value*>& args,
                                   std::vector<ArrayArgTmp>& temps) {
    const std::string* name = arg ? argument_name(arg) : nullptr;
    const std::string record = name ? array_record(*name) : "";
    if (record.empty()) {
        args.push_back(build_array_arg(arg, temps));
        return;
    }
    for (const UdtFieldInfo& f : udt_layout(record)->fields) {
        ts::ast::IdentifierExpr field(array_key(*name) + "." + f.name);
        field.span = arg->span;
        args.push_back(build_array_arg(&field, temps));
    }
}

void BasicLowerer::finish_array_args(std::vector<ArrayArgTmp>& temps) {
    auto field = [&](ts::ir::Value* desc, int32_t index) {
        ts::ir::Value* address = builder.create_add(desc, make_int64(8 * index), "adesc_f");
        address->type = ts::ir::make_type(IrTypeKind::Pointer, IrType::get_int32());
        return builder.create_load(address, "adesc_v");
    };
    for (const ArrayArgTmp& t : temps) {
        for (int32_t d = 0; d < t.ndims; ++d) {
            ts::ir::Value* lower = field(t.desc, 3 + 2 * d);
            ts::ir::Value* count = field(t.desc, 4 + 2 * d);
            builder.create_store(lower, get_lbound_global(t.key, static_cast<size_t>(d)));
            ts::ir::Value* sum = builder.create_add(lower, count, "wb_s");
            builder.create_store(builder.create_sub(sum, make_int32(1), "wb_ub"),
                                 get_ubound_global(t.key, static_cast<size_t>(d)));
        }
        builder.create_call(on_demand("rt_arrdesc_free"), {t.desc});
        released(t.desc);
    }
    temps.clear();
}

// An array whose elements are of an extension integer kind wraps its stores to that kind.
void BasicLowerer::note_array_type(const std::string& name, const ts::ast::Type* type) {
    ArrayVar* array = type ? find_array(name) : nullptr;
    if (!array || !array->storage) return;
    note_own_suffix(array->storage, name, type);
    while (type && type->int_kind == 0 && type->element_type) type = type->element_type.get();
    if (type && type->int_kind != 0) value_kinds[array->storage] = static_cast<int32_t>(type->int_kind);
}

// The callee's view of an array parameter: the data slot and the bounds as the descriptor holds
// them where the body begins. The body reads the bounds from the slots the descriptor names
// (share_param_bounds).
void BasicLowerer::bind_array_param(ts::ir::Function* fn, const std::string& name, std::shared_ptr<IrType> elem_type,
                                    int32_t fixed_width) {
    ts::ir::Value* param = nullptr;
    for (auto& p : fn->params)
        if (!param && eq_ci_str(p->name, name + "()")) param = p.get();
    if (!param) return;
    ts::ir::Value* holder = builder.make_alloca(IrType::get_int64(), name + "_desc");
    builder.create_store(param, holder);
    ts::ir::Value* desc = builder.create_load(holder, name + "_d");
    auto read = [&](int32_t index, std::shared_ptr<IrType> type, const std::string& value_name) {
        ts::ir::Value* address = builder.create_add(desc, make_int64(8 * index), value_name + "_a");
        address->type = ts::ir::make_type(IrTypeKind::Pointer, type);
        return builder.create_load(address, value_name);
    };
    ArrayVar a;
    a.storage = read(0, IrType::get_int64(), name + "_slot");
    a.storage->type = ts::ir::make_type(IrTypeKind::Pointer, IrType::get_int64());
    a.elem_type = std::move(elem_type);
    a.fixed_len = fixed_width;
    a.dims.assign(4, ArrayDim{0, 1});
    a.elem_bytes = -1;
    a.dynamic = true;
    a.desc = desc;
    a.desc_dims = read(1, IrType::get_int64(), name + "_nd");
    for (int32_t d = 0; d < 4; ++d) {
        a.desc_lbounds.push_back(read(3 + 2 * d, IrType::get_int32(), name + "_lo" + std::to_string(d)));
        a.desc_counts.push_back(read(4 + 2 * d, IrType::get_int32(), name + "_n" + std::to_string(d)));
    }
    // Plain strings may be the elements of an array of STRING * n, whose width the descriptor
    // carries; every store into them keeps it.
    if (a.elem_type->kind == IrTypeKind::String && fixed_width == 0 &&
        (array_state->fixed_string_arrays || module_mode))
        a.run_width = read(24, IrType::get_int32(), name + "_width");
    const std::string key = array_key(name);
    mark_local_array(key);
    body.arrays[key] = a;
}

// An element given to a scalar parameter passes its address; a whole array (A()) is no scalar.
BasicLowerer::ElementArg BasicLowerer::callstmt_array_arg_ptr(ts::ast::FunctionCallExpr* arg) {
    ArrayVar* found = find_array(arg->name);
    if (!found) return {};
    if (arg->arguments.empty()) {
        lowerer_error("Type mismatch at " + position_of(arg) + ": the array " + arg->name +
                      "() is passed where a "
                      "single value belongs");
        return {};
    }
    const int32_t kind = tsint_of(found->storage, arg->name);
    return {array_element_ptr(arg->name, arg->arguments), found->elem_type, kind};
}
