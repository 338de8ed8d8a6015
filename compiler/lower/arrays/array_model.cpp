// Array elements: finding an array by name and forming an element's address.
//
// Elements occupy 8-byte slots with the first subscript varying fastest, the order classic
// programs rely on when they treat A(0, k) as the start of the k-th block of A. A small
// constant-bounds array lives in consecutive stack slots of its function (the first-created slot
// at the highest address); every other array in a runtime block whose address is kept in an i64
// slot. Every subscript is checked against the bounds as they are kept: per dimension the
// adjusted subscript s - lower and its distance to the upper bound, upper - s, are or-ed into one
// flag that is negative exactly when some subscript is out of range, so a reference costs two
// subtractions, an or and one test and branch; the extent of a dimension is only worked out
// where the index needs it (every dimension but the last).
#include <algorithm>

#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/errors/trap_state.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

// A name with a suffix may have been entered with the suffix doubled (A%% beside a differently
// typed A%). The key given back is the one the array's bound slots are kept under.
BasicLowerer::ArrayVar* BasicLowerer::find_array(const std::string& name, std::string* found_key) {
    std::string key = array_key(name);
    auto it = body.arrays.find(key);
    if (it == body.arrays.end() && !name.empty() && ts::lexer::is_type_suffix(name.back())) {
        key += name.back();
        it = body.arrays.find(key);
    }
    // arr%%() of DIM arr(3) AS _BYTE is that array.
    if (it == body.arrays.end()) {
        const std::string stem(ts::lexer::spell_name(name).stem);
        it = stem.size() < name.size() ? body.arrays.find(array_key(stem)) : body.arrays.end();
        if (it != body.arrays.end() && !written_as_declared(it->second.storage, name)) it = body.arrays.end();
        if (it != body.arrays.end()) key = it->first;
    }
    if (it == body.arrays.end()) return nullptr;
    if (!it->second.bound_key.empty()) {
        if (found_key) *found_key = it->second.bound_key;
        return &it->second;
    }
    // A typed alias (X#) shares the bound slots of the array it names (X).
    auto alias = array_state->typed_array_alias.find(key);
    if (alias != array_state->typed_array_alias.end() && alias->second.size() + 1 == key.size()) key = alias->second;
    // The field arrays of an array of records ("PTS.X") share the bounds of the record array.
    const size_t dot = key.find('.');
    if (dot != std::string::npos && body.arrays.count(key.substr(0, dot))) key = key.substr(0, dot);
    if (found_key) *found_key = key;
    return &it->second;
}

ts::ir::Value* BasicLowerer::array_element_ptr(const std::string& name,
                                               const std::vector<std::unique_ptr<ts::ast::Expr>>& subscripts) {
    std::string key;
    ArrayVar* array = find_array(name, &key);
    if (!array) return nullptr;
    if (!array->desc_lbounds.empty()) {
        if (subscripts.empty() || subscripts.size() > array->desc_lbounds.size()) return nullptr;
    } else if (subscripts.size() != array->dims.size()) {
        return nullptr;
    }
    if (!array->storage) return nullptr;
    ArrayVar a = *array;  // lowering the subscripts may add entries to the map
    ts::ir::Value* block = nullptr;
    ts::ir::Value* index = subscripts.empty()
                               ? make_int64(0)
                               : checked_element_index(a, key, subscripts, a.elem_bytes < 0 ? &block : nullptr);
    auto elem_ptr_type = ts::ir::make_type(IrTypeKind::Pointer, a.elem_type);
    ts::ir::Value* offset = builder.create_mul(index, make_int64(8), a.elem_bytes < 0 ? "sarr_off" : "elem_off");
    if (a.elem_bytes < 0) {
        ts::ir::Value* base = block ? block : builder.create_load(a.storage, "sarr_deref");
        ts::ir::Value* elem = builder.create_add(base, offset, "sarr_elem");
        elem->type = elem_ptr_type;
        return elem;
    }
    int64_t n = 1;
    for (const ArrayDim& d : a.dims) n *= d.count;
    ts::ir::Value* base = builder.create_sub(a.storage, make_int64(8 * (n - 1)), "arr_base");
    return builder.create_add(base, offset, "elem_ptr");
}

// The linear index (i64) of the element, after the range check. The subscripts are evaluated
// left to right; the index is then folded from the last one, the first varying fastest. With
// `block`, the array lives in a runtime block, loaded into *block after the subscripts: a block
// not made yet (a DIM that has not run) fails the check as well, since an address is positive
// and block - 1 is negative only for none.
ts::ir::Value* BasicLowerer::checked_element_index(ArrayVar& array, const std::string& key,
                                                   const std::vector<std::unique_ptr<ts::ast::Expr>>& subscripts,
                                                   ts::ir::Value** block) {
    auto subscript = [&](size_t k) {
        LoweredExpr s = lower_expression(subscripts[k].get());
        if (s.is_string) {
            report_type_mismatch(subscripts[k].get());
            free_if_temp(s);
            s = LoweredExpr{make_int64(0), IrType::get_int64(), false, false};
        }
        return coerce_to(s, IrTypeKind::Int64);
    };
    // A later subscript that calls the program's own procedures may REDIM or ERASE the array, so
    // then every subscript is evaluated before any bound is read.
    std::vector<ts::ir::Value*> evaluated;
    if (subscripts.size() > 1 && std::any_of(subscripts.begin() + 1, subscripts.end(), [&](const auto& s) {
            return !held.values.count(s.get()) && calls_program_function(s.get());
        }))
        for (size_t k = 0; k < subscripts.size(); ++k) evaluated.push_back(subscript(k));
    std::vector<ts::ir::Value*> adjusted, counts;
    ts::ir::Value* out_of_range = nullptr;
    const bool tracked = rank_tracked(array, key);
    for (size_t k = 0; k < subscripts.size(); ++k) {
        ts::ir::Value* sub = evaluated.empty() ? subscript(k) : evaluated[k];
        ts::ir::Value* lower = dim_lower_i64(array, key, k);
        auto* lower_const = dynamic_cast<ts::ir::Constant*>(lower);
        ts::ir::Value* adj = lower_const && lower_const->is_zero() ? sub : builder.create_sub(sub, lower, "adj");
        ts::ir::Value* room = builder.create_sub(dim_upper_i64(array, key, k, lower), sub, "room");
        ts::ir::Value* flag = builder.create_or(adj, room, "range");
        out_of_range = out_of_range ? builder.create_or(out_of_range, flag, "range") : flag;
        if (k == 0 && array.desc_dims && !tracked) {
            // An array parameter is addressed with as many subscripts as the caller's array has.
            out_of_range = builder.create_or(out_of_range, rank_differs(array.desc_dims, subscripts.size()), "range");
        }
        adjusted.push_back(adj);
        counts.push_back(k + 1 < subscripts.size() ? dim_count_i64(array, key, k, lower) : nullptr);
    }
    ts::ir::Value* index = adjusted.back();
    for (size_t k = adjusted.size() - 1; k-- > 0;) {
        ts::ir::Value* scaled = builder.create_mul(index, counts[k], "fi");
        index = builder.create_add(scaled, adjusted[k], "fi");
    }
    // An array whose count of dimensions may have changed is addressed with as many subscripts
    // as it has now, read after every subscript: a FUNCTION they call may REDIM it.
    if (tracked) {
        ts::ir::Value* rank = builder.create_load(rank_slot(key), "nd");
        out_of_range = builder.create_or(out_of_range, rank_differs(rank, subscripts.size()), "range");
    }
    if (block) {
        *block = builder.create_load(array.storage, "sarr_deref");
        out_of_range = builder.create_or(out_of_range, builder.create_sub(*block, make_int64(1), "no_block"), "range");
    }
    branch_unless_in_range(out_of_range);
    return index;
}

// Out of range: error 9. When a handler takes the error, the statement is left the way an
// error inside an expression leaves it, so nothing is read or written out of bounds: a handler
// of the procedure's own takes it there, any other one after the procedure has been left.
void BasicLowerer::branch_unless_in_range(ts::ir::Value* out_of_range) {
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* ok = fn->create_block(fresh_label("sub_ok"));
    ts::ir::BasicBlock* error = fn->create_block(fresh_label("sub_range_err"));
    builder.create_check_br(out_of_range, make_int32(static_cast<int32_t>(ts::ir::CheckTest::NonNegative)),
                            make_int32(9), ok, error);
    builder.set_current_block(error);
    // The poll on the error's path leaves what the path on polled as it was.
    const int64_t polled = trap_state->polled_raise_points;
    if (!body.inside_procedure && !module_mode && trap_state->has_error_goto && body.gosub_dispatch_block &&
        fn == program_function) {
        emit_error_poll(ok);  // the poll hands the dispatch its handler; no pending error is not reached
    } else if (body.inside_procedure && body.proc_exit_block) {
        emit_local_take_poll();
        builder.create_br(error_exit(body.proc_exit_block, true));
    } else {
        builder.create_br(ok);
    }
    trap_state->polled_raise_points = polled;
    builder.set_current_block(ok);
}
