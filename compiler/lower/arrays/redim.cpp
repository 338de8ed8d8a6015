// REDIM [PRESERVE]: a dynamic array gets a new block of the new shape; its old block is
// released. PRESERVE moves every element that lies inside both shapes to its place in the new
// one, whichever dimensions change. Bounds, the lower ones included, may be any expressions:
// dynamic arrays keep them in their bound slots.
#include <algorithm>

#include "ast/ast.h"
#include "lower/arrays/array_state.h"
#include "lower/arrays/option_base_scope.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::position_of;
using ts::lower::upper_ascii;

// The product of the element counts (i64), checked by the runtime against overflow.
ts::ir::Value* BasicLowerer::element_total(const std::vector<ts::ir::Value*>& counts) {
    ts::ir::Value* total = nullptr;
    int64_t const_total = 1;
    for (ts::ir::Value* c : counts) {
        if (auto* k = dynamic_cast<ts::ir::Constant*>(c))
            const_total = std::min(const_total * k->as_int64(), int64_t{1} << 40);
        else total = total ? builder.create_call(on_demand("rt_array_total"), {total, c}, "rdim_tot") : c;
    }
    if (!total) return make_int64(const_total);
    if (const_total == 1) return total;
    return builder.create_call(on_demand("rt_array_total"), {total, make_int64(const_total)}, "rdim_tot");
}

void BasicLowerer::lower_redim(ts::ast::RedimStmt* stmt) {
    ts::lower::OptionBaseScope base(*this, stmt);
    for (size_t i = 0; i < stmt->variables.size(); ++i) redim_array(stmt, i);
}

void BasicLowerer::redim_array(ts::ast::RedimStmt* stmt, size_t index) {
    auto& v = stmt->variables[index];
    ArrayResize r{v.name, {}, {}, v.type.get(), stmt->preserve, stmt->is_shared, stmt};
    for (size_t d = 0; d < v.upper_bounds.size(); ++d) {
        r.lowers.push_back(d < v.lower_bounds.size() ? v.lower_bounds[d].get() : nullptr);
        r.uppers.push_back(v.upper_bounds[d].get());
    }
    resize_array(r);
}

// Inside a procedure, an array the module level shares with it keeps the number of dimensions
// that every module-level DIM and REDIM gives it, the one the module's references were compiled
// for.
bool BasicLowerer::refuse_shared_rank(const std::string& name, const std::string& key, const ArrayVar* found,
                                      size_t rank, const ts::ast::Stmt* at) {
    if (!body.inside_procedure || !found || found->desc || !module_arrays) return false;
    ts::ir::Value* slot = elements_slot(*found, key);
    if (!slot || slot->kind != ts::ir::Value::Kind::Global || !module_arrays->count(key)) return false;
    auto ranks = array_state->module_ranks.find(key);
    if (ranks == array_state->module_ranks.end() || ranks->second.size() != 1) return false;
    const size_t shared = *ranks->second.begin();
    if (shared == rank) return false;
    lowerer_error("Wrong number of dimensions at " + position_of(at) + ": the shared array " + name + " has " +
                  std::to_string(shared) + (shared == 1 ? " dimension" : " dimensions"));
    return true;
}

// The map entry of an array whose bound slots are kept under another key (a STATIC array).
std::string BasicLowerer::entry_key_of(const std::string& name, const std::string& found_key) const {
    const std::string key = array_key(name);
    if (body.arrays.count(key) || name.empty() || !ts::lexer::is_type_suffix(name.back())) return key;
    return body.arrays.count(key + name.back()) ? key + name.back() : found_key;
}

void BasicLowerer::resize_array(const ArrayResize& r) {
    std::string key = array_key(r.name);
    ArrayVar* found = find_array(r.name, &key);
    if (found && !found->dynamic) {
        lowerer_error("REDIM of '" + r.name +
                      "': array was dimensioned $STATIC and cannot be resized. Put it "
                      "under 'REM $DYNAMIC', or size it with a variable.");
        return;
    }
    if (refuse_shared_rank(r.name, key, found, r.uppers.size(), r.at)) return;
    if (found && r.preserve && found->dims.size() != r.uppers.size() && found->desc_lbounds.empty()) {
        lowerer_error("REDIM PRESERVE of '" + r.name + "': wrong number of dimensions at " + position_of(r.at));
        return;
    }
    if (r.type && r.type->category == ts::ast::Type::Category::UserDefined &&
        refuse_array_fields(upper_ascii(r.type->name), "An array " + r.name + "()", r.at->span))
        return;
    const std::string entry = found && !found->bound_key.empty() ? entry_key_of(r.name, key) : key;
    if (!found) reach_from_def_fn(r.name, r.type, true);
    const bool shared = r.shared || (!body.inside_procedure && array_state->module_shared_arrays.count(entry));
    const bool exists = found != nullptr;
    ArrayVar old = exists ? *found : ArrayVar{};
    std::string record;
    std::shared_ptr<IrType> type;
    if (r.type && r.type->category == ts::ast::Type::Category::UserDefined && udt_layout(upper_ascii(r.type->name))) {
        record = upper_ascii(r.type->name);
        type = IrType::get_int64();
    } else {
        type = r.type ? ir_type_from_ast(r.type) : exists ? old.elem_type : default_type_for_name(r.name);
    }
    // PRESERVE keeps the old elements' bytes: read as another type they are garbage, or a
    // number taken for a string reference.
    if (r.preserve && exists && r.type) {
        const auto was = body.udt_of_name.find(entry);
        const std::string old_record = was == body.udt_of_name.end() ? "" : was->second;
        // A record array's own entry carries no element type of its own: its record decides.
        const bool differs = !record.empty() || !old_record.empty()
                                 ? record != old_record
                                 : old.elem_type && type->kind != old.elem_type->kind;
        if (differs) {
            lowerer_error("REDIM PRESERVE of '" + r.name + "': the type of its elements cannot change at " +
                          position_of(r.at));
            return;
        }
    }
    // A STATIC array keeps its bounds under a key of its own; its record and fields go by its name.
    if (record.empty() && exists && body.udt_of_name.count(entry)) record = body.udt_of_name[entry];
    const int32_t width = r.type && r.type->is_fixed_string ? r.type->fixed_length : exists ? old.fixed_len : 0;
    if ((!exists && !shared) || !old.desc_lbounds.empty()) mark_local_array(key);
    std::vector<ts::ir::Value*> old_counts;
    // An array parameter's descriptor has room for four dimensions; the caller's array has as
    // many as the statement gives.
    const size_t old_rank = old.desc_lbounds.empty() ? old.dims.size() : std::min(old.dims.size(), r.uppers.size());
    auto read_old_counts = [&] {
        check_rank(old, key, old_rank);  // the old counts are those of the dimensions it has
        for (size_t d = 0; d < old_rank; ++d)
            old_counts.push_back(dim_count_i64(old, key, d, dim_lower_i64(old, key, d)));
    };
    // A bound that calls the program's own FUNCTION may resize the array: its old shape is then
    // read after the bounds, as the call left it (the new bounds are stored only afterwards).
    const bool bounds_call =
        std::any_of(r.uppers.begin(), r.uppers.end(), [&](ts::ast::Expr* e) { return calls_program_function(e); }) ||
        std::any_of(r.lowers.begin(), r.lowers.end(), [&](ts::ast::Expr* e) { return calls_program_function(e); });
    if (r.preserve && exists && !bounds_call) read_old_counts();
    ArrayVar a;
    a.elem_type = type;
    a.elem_bytes = -1;
    a.dynamic = true;
    a.fixed_len = width;
    a.desc = old.desc;
    a.bound_key = old.bound_key;
    std::vector<ts::ir::Value*> new_counts;
    std::vector<PendingBounds> bounds;
    pending_bounds = &bounds;
    for (size_t d = 0; d < r.uppers.size(); ++d) {
        ArrayDim dim;
        bool runtime_lower = false;
        new_counts.push_back(store_bounds(key, d, r.lowers[d], r.uppers[d], dim, runtime_lower));
        a.dims.push_back(dim);
    }
    if (rank_tracked(a, key)) set_rank(key, r.uppers.size());
    pending_bounds = nullptr;
    if (r.preserve && exists && bounds_call) read_old_counts();
    a.rt_lbounds = true;
    ts::ir::Value* total = element_total(new_counts);
    if (old.desc) builder.create_call(on_demand("rt_arrdesc_resizable"), {old.desc});
    ts::ir::BasicBlock* fields_done = nullptr;
    if (record.empty()) {
        ts::ir::Value* slot =
            old.storage && old.elem_bytes < 0 ? old.storage : array_slot_for(key, shared, key + "_redim_gbl");
        a.storage = slot;
        redim_block(slot, r.preserve && exists, old_counts, new_counts, total, width, type->kind == IrTypeKind::String,
                    &bounds);
        if (old.desc) describe_new_shape(old.desc, key, new_counts.size());
    } else {
        fields_done = begin_fields_resize(total, bounds);
    }
    body.arrays[entry] = a;
    if (r.type && r.type->int_kind != 0 && a.storage) value_kinds[a.storage] = static_cast<int32_t>(r.type->int_kind);
    note_own_suffix(a.storage, r.name, r.type);
    sync_typed_alias(entry);
    if (shared && !body.inside_procedure) array_state->module_shared_arrays.insert(entry);
    if (record.empty()) return;
    body.udt_of_name[entry] = record;
    for (const UdtFieldInfo& f : udt_layouts[record].fields) {
        const std::string fk = entry + "." + f.name;
        auto fe = body.arrays.find(fk);
        // A field of an array-of-records parameter lives in the caller's slot, named by its own
        // descriptor; the caller reads the new bounds from each.
        ts::ir::Value* field_desc = fe != body.arrays.end() ? fe->second.desc : nullptr;
        const bool reuse = fe != body.arrays.end() && fe->second.storage && fe->second.dynamic &&
                           fe->second.elem_bytes < 0 && (field_desc || fe->second.desc_lbounds.empty());
        ArrayVar fa = a;
        fa.elem_type = f.type;
        fa.fixed_len = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
        fa.desc = field_desc;
        fa.storage = reuse ? fe->second.storage : array_slot_for(fk, shared, fk + "_rdim_gbl");
        redim_block(fa.storage, r.preserve && reuse, old_counts, new_counts, total, fa.fixed_len,
                    f.type->kind == IrTypeKind::String);
        if (field_desc && field_desc != old.desc) describe_new_shape(field_desc, key, new_counts.size());
        body.arrays[fk] = fa;
    }
    if (old.desc) describe_new_shape(old.desc, key, new_counts.size());
    builder.create_br(fields_done);
    builder.set_current_block(fields_done);
}

// The field arrays of an array of records are resized only when the new shape can be made (its
// element count is not the -1 of a bad bound or of too many elements): a REDIM that fails leaves
// every field and the bounds as they were. The code that follows runs in the block that resizes;
// the block returned is where both paths meet.
ts::ir::BasicBlock* BasicLowerer::begin_fields_resize(ts::ir::Value* total, const std::vector<PendingBounds>& bounds) {
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* resize = fn->create_block(fresh_label("rdim_fields"));
    ts::ir::BasicBlock* done = fn->create_block(fresh_label("rdim_fields_done"));
    builder.create_cond_br(builder.create_icmp_sge(total, make_int64(0), "rdim_shape_ok"), resize, done);
    builder.set_current_block(resize);
    store_bounds_now(bounds);
    return done;
}

// The descriptor of an array parameter takes the bounds stored under KEY, which a REDIM that
// failed left as they were.
void BasicLowerer::describe_new_shape(ts::ir::Value* desc, const std::string& key, size_t dims) {
    ts::ir::Function* set_dim = on_demand("rt_arrdesc_dim");
    for (size_t d = 0; d < dims && d < 4; ++d) {
        ts::ir::Value* lb = builder.create_load(get_lbound_global(key, d), "rdim_lb");
        ts::ir::Value* ub = builder.create_load(get_ubound_global(key, d), "rdim_ub");
        ts::ir::Value* n = builder.create_add(builder.create_sub(ub, lb, "rdim_span"), make_int32(1), "rdim_n");
        builder.create_call(set_dim, {desc, make_int32(static_cast<int32_t>(d)), lb, n});
    }
}

// Without PRESERVE the old block is released and a zero-filled one takes its place.
ts::ir::Value* BasicLowerer::redim_block(ts::ir::Value* slot, bool preserve,
                                         const std::vector<ts::ir::Value*>& old_counts,
                                         const std::vector<ts::ir::Value*>& new_counts, ts::ir::Value* total,
                                         int32_t width, bool strings, const std::vector<PendingBounds>* bounds) {
    if (!preserve || old_counts.size() != new_counts.size())
        return allocate_block(slot, total, true, width, strings, "rdim_heap", bounds);
    ts::ir::Function* shape_dim = on_demand("rt_array_reshape_dim");
    for (size_t d = 0; d < new_counts.size(); ++d) builder.create_call(shape_dim, {old_counts[d], new_counts[d]});
    ts::ir::Value* old_block = builder.create_load(slot, "rdim_oldp");
    ts::ir::Value* block = builder.create_call(
        on_demand("rt_array_reshape"), {old_block, make_int32(width), make_int32(strings ? 1 : 0)}, "rdim_heap");
    if (bounds) commit_block(slot, block, false, *bounds);
    else builder.create_store(block, slot);
    return block;
}
