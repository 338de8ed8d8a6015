// ERASE and SWAP. ERASE clears a static array (every 8-byte slot, its strings let go) and
// releases the block of a dynamic one with the strings it owns, whose count then becomes 0 so
// that a later reference is out of range until the next REDIM. SWAP exchanges two variables,
// elements, fields or whole records of one type.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;

void BasicLowerer::lower_erase(ts::ast::EraseStmt* stmt) {
    for (const std::string& name : stmt->names) {
        std::string key;
        ArrayVar* found = find_array(name, &key);
        if (!found) {
            warn("ERASE: array '" + name + "' not declared");
            continue;
        }
        const ArrayVar array = *found;
        // A STATIC array keeps its bounds under a key of its own; its fields go by its name.
        const std::string entry = array.bound_key.empty() ? key : entry_key_of(name, key);
        if (!array.storage && body.udt_of_name.count(entry)) {
            for (const UdtFieldInfo& f : udt_layouts[body.udt_of_name[entry]].fields)
                if (ArrayVar* field = find_array(entry + "." + f.name)) erase_array(name, key, ArrayVar(*field));
            continue;
        }
        erase_array(name, key, array);
    }
}

void BasicLowerer::erase_array(const std::string& name, const std::string& key, const ArrayVar& array) {
    const bool strings = array.elem_type->kind == IrTypeKind::String;
    if (array.desc && strings) {
        builder.create_call(on_demand("rt_erase_param_str"), {array.desc, make_int32(array.fixed_len)});
        return;
    }
    if (array.desc) {
        builder.create_call(on_demand("rt_erase_param"), {array.desc});
        return;
    }
    ts::ir::Function* fixed_init = on_demand("rt_array_fixed_init");
    if (array.elem_bytes >= 0 || array.heap_static || array.elem_bytes == -8) {
        ts::ir::Value* total = nullptr;
        ts::ir::Value* low = nullptr;
        if (array.elem_bytes >= 0) {
            int64_t n = 1;
            for (const ArrayDim& d : array.dims) n *= d.count;
            total = make_int64(n);
            low = slot_elements_low(array.storage, n);
        } else {
            std::vector<ts::ir::Value*> counts;
            for (size_t d = 0; d < array.dims.size(); ++d)
                counts.push_back(dim_count_i64(array, key, d, dim_lower_i64(array, key, d)));
            total = element_total(counts);
            low = builder.create_load(array.storage, "erase_heap");
        }
        ts::ir::Value* bytes = builder.create_mul(total, make_int64(8), "erase_bytes");
        builder.create_call(on_demand("rt_erase_array"), {low, bytes, make_int32(strings ? 1 : 0)});
        if (strings && array.fixed_len > 0) builder.create_call(fixed_init, {low, total, make_int32(array.fixed_len)});
        return;
    }
    builder.create_call(on_demand("rt_erase_dynamic"), {array.storage});
    for (size_t d = 0; d < array.dims.size(); ++d) {
        ts::ir::Value* lower = builder.create_load(get_lbound_global(key, d), "erase_lb");
        builder.create_store(builder.create_sub(lower, make_int32(1), "erase_ub"), get_ubound_global(key, d));
    }
    (void)name;
}

// The slots of an array kept on the stack lie below its first one.
ts::ir::Value* BasicLowerer::slot_elements_low(ts::ir::Value* first, int64_t count) {
    return count > 1 ? builder.create_sub(first, make_int64(8 * (count - 1)), "erase_low") : first;
}

void BasicLowerer::lower_swap(ts::ast::SwapStmt* stmt) {
    const std::string first_record = whole_record_of(stmt->first.get());
    const std::string second_record = whole_record_of(stmt->second.get());
    if (!first_record.empty() || !second_record.empty()) {
        if (first_record != second_record) {
            report_type_mismatch(stmt->second.get());
            return;
        }
        std::unique_ptr<ts::ast::Expr> temp =
            std::make_unique<ts::ast::IdentifierExpr>(udt_temp_record(first_record, "SWAP"));
        temp->span = stmt->span;
        // Both elements are named twice: their subscripts are evaluated once, before either copy.
        std::vector<const ts::ast::Expr*> kept = keep_record_subscripts(stmt->first.get(), false);
        for (const ts::ast::Expr* node : keep_record_subscripts(stmt->second.get(), false)) kept.push_back(node);
        udt_copy_record(temp, stmt->first, first_record);
        udt_copy_record(stmt->first, stmt->second, first_record);
        udt_copy_record(stmt->second, temp, first_record);
        release_kept(kept);
        return;
    }
    // A subscript that calls the program's own FUNCTION may move the other element: both are
    // addressed after every subscript is evaluated.
    if (calls_program_function(stmt->first.get()) || calls_program_function(stmt->second.get())) {
        hold_subscripts(stmt->first.get());
        hold_subscripts(stmt->second.get());
    }
    StoreTarget a, b;
    const bool found = swap_operand(stmt->first.get(), a) && swap_operand(stmt->second.get(), b);
    drop_held(stmt->first.get());
    drop_held(stmt->second.get());
    if (!found) return;
    const bool a_string = a.type->kind == IrTypeKind::String, b_string = b.type->kind == IrTypeKind::String;
    // Numbers of two kinds (LONG and _INTEGER64 share a carrier) are no pair either: each place
    // would take a value its kind may not hold.
    if (a_string != b_string || (!a_string && place_code(a.type->kind, a.tsint) != place_code(b.type->kind, b.tsint))) {
        report_type_mismatch(stmt->second.get());
        return;
    }
    if (a_string && (a.fixed_length > 0 || b.fixed_length > 0)) {
        // Fixed-length strings keep their buffers and lengths: exchange the texts.
        LoweredExpr text_a = load_target_copy(a);
        LoweredExpr text_b = load_target_copy(b);
        store_to_target(a, text_b);
        store_to_target(b, text_a);
        return;
    }
    ts::ir::Value* va = builder.create_load(a.address, "sw1");
    ts::ir::Value* vb = builder.create_load(b.address, "sw2");
    builder.create_store(vb, a.address);
    builder.create_store(va, b.address);
    if (a.element) fit_to_run_width(a.address, a.run_width);
    if (b.element) fit_to_run_width(b.address, b.run_width);
}

// An owned copy of a string target's text.
BasicLowerer::LoweredExpr BasicLowerer::load_target_copy(const StoreTarget& target) {
    ts::ir::Value* v = builder.create_load(target.address, "sw_text");
    if (target.fixed_length > 0 && !target.element)
        v = builder.create_call(on_demand("rt_fixed_to_str"), {v, make_int32(target.fixed_length)}, "sw_fix");
    return LoweredExpr{owned_string_copy(v), IrType::get_string(), true, true};
}

bool BasicLowerer::swap_operand(ts::ast::Expr* expr, StoreTarget& out) {
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr)) {
        Var& var = get_or_create_var(id->name, ts::lower::written_suffix(id));
        out = StoreTarget{var.storage, var.type, var.fixed_length, tsint_of(var.storage, id->name), false, {}};
        return true;
    }
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr)) {
        ArrayVar* array = find_array(call->name);
        if (!array || !array->storage) {
            lowerer_error(call->name + " is not an array at " + position_of(call));
            return false;
        }
        out.type = array->elem_type;
        out.fixed_length = array->fixed_len;
        out.run_width = array->run_width;
        out.tsint = tsint_of(array->storage, call->name);
        out.element = true;
        out.address = array_element_ptr(call->name, call->arguments);
        if (!out.address) lowerer_error("Wrong number of dimensions at " + position_of(call));
        return out.address != nullptr;
    }
    if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(expr)) {
        if (member_store_target(member, out)) return true;
        report_unknown_member(member);
        return false;
    }
    lowerer_error("SWAP needs two variables at " + position_of(expr));
    return false;
}
