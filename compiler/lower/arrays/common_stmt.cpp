// COMMON: items shared between the modules of one program. Every item takes one position in
// its block and lives in the global "TSL6COM_<block>_<n>", which the main program defines and
// every separately compiled module imports, so the linker joins the items position by
// position. A COMMON array's block address and bounds are published the same way.
#include "ast/ast.h"
#include "ir/program_symbols.h"
#include "lower/arrays/array_state.h"
#include "lower/arrays/common_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::lower::upper_ascii;

namespace {

int32_t common_type_code(const std::shared_ptr<IrType>& type) {
    switch (type ? type->kind : IrTypeKind::Float) {
    case IrTypeKind::Int32: return 1;
    case IrTypeKind::Int64: return 2;
    case IrTypeKind::Double: return 4;
    case IrTypeKind::Currency: return 5;
    case IrTypeKind::String: return 6;
    default: return 3;
    }
}

// A named block's tag spells its name one to one after "N_", so that /a.b/, /a_b/ and /blank/
// stay apart from each other and from the blank block.
std::string block_tag(const ts::ast::CommonStmt* stmt) {
    if (!stmt->block_name || stmt->block_name->empty()) return "BLANK";
    return "N_" + ts::ir::symbol_word(*stmt->block_name);
}

}  // namespace

// COMMON declares for the whole module: every module-level COMMON statement binds its items
// before the first statement, in source order (so positions follow the statements) and under the
// DEFtype statements before it, so that a variable used before its COMMON statement is already
// the COMMON one. The statement itself then takes over the items that CHAIN handed over.
void BasicLowerer::bind_common_statements(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts) {
    const auto deftype_before = body.deftype;
    for (const auto& owned : stmts) {
        if (auto* dt = ts::ast::try_as<ts::ast::DefTypeStmt>(owned.get())) apply_def_type(dt);
        auto* common = ts::ast::try_as<ts::ast::CommonStmt>(owned.get());
        if (common) common_state->bound_commons[common] = bind_common_items(common);
    }
    body.deftype = deftype_before;
}

void BasicLowerer::lower_common(ts::ast::CommonStmt* stmt) {
    auto bound = common_state->bound_commons.find(stmt);
    const std::vector<CommonItem> items =
        bound != common_state->bound_commons.end() ? bound->second : bind_common_items(stmt);
    if (block_tag(stmt) == "BLANK" && !module_mode && !items.empty()) {
        common_state->common_items.insert(common_state->common_items.end(), items.begin(), items.end());
        emit_common_input(items);
    }
}

std::vector<BasicLowerer::CommonItem> BasicLowerer::bind_common_items(const ts::ast::CommonStmt* stmt) {
    const std::string block = block_tag(stmt);
    const bool shared = stmt->is_shared && !body.inside_procedure;
    std::vector<CommonItem> items;
    for (size_t i = 0; i < stmt->variables.size(); ++i) {
        const ts::ast::CommonStmt::Variable& v = stmt->variables[i];
        const int32_t first = common_state->common_positions[block];
        const KindWords words = bind_common_variable(stmt, i, block, shared, items);
        const int32_t positions = common_state->common_positions[block] - first;
        if (positions == 0) continue;
        if (v.is_array && ts::lexer::spell_name(v.name).suffix.empty())
            common_state->array_types[array_key(v.name)] = {v.type, words.code, words.text};
        CommonHeading h;
        h.block = block;
        h.position = first;
        h.positions = positions;
        h.code = words.code + (v.is_array ? "a" : "");
        h.text = "COMMON " + (block == "BLANK" ? "" : "/" + *stmt->block_name + "/ ") + v.name +
                 (v.is_array ? "()" : "") + (words.text.empty() ? "" : " AS " + words.text);
        h.line = v.span.start.line;
        h.column = v.span.start.column;
        common_headings.push_back(std::move(h));
    }
    if (block == "BLANK" && !module_mode)
        for (const CommonItem& item : items)
            if (item.kind == CommonKind::Array) common_state->arriving_arrays.insert(item.key);
    return items;
}

// Binds one variable of the statement; its kinds, their text empty where its suffix says them.
KindWords BasicLowerer::bind_common_variable(const ts::ast::CommonStmt* stmt, size_t index, const std::string& block,
                                             bool shared, std::vector<CommonItem>& items) {
    const ts::ast::CommonStmt::Variable& v = stmt->variables[index];
    // A suffix decides the type, and the item is the variable its name names everywhere else (a%%
    // as a%%, not as a%); AS reads as DIM's AS does.
    const ts::lexer::NameSpelling spelled = ts::lexer::spell_name(v.name);
    const auto suffix = spelled.type;
    const bool suffixed = !spelled.suffix.empty();
    const ts::ast::Type* as = suffixed ? nullptr : v.type.get();
    if (as && as->category == ts::ast::Type::Category::UserDefined) {
        const std::string record = upper_ascii(as->name);
        if (refuse_array_fields(record, "COMMON " + v.name, stmt->span)) return {};
        if (udt_layout(record)) {
            bind_common_record(block, shared, items, v.name, v.is_array, record);
            return record_words(record, as->name);
        }
        warn("COMMON " + v.name + ": unknown type " + as->name);
        as = nullptr;
    }
    const int32_t width = v.type && v.type->is_fixed_string ? v.type->fixed_length : 0;
    const int32_t kind = as ? static_cast<int32_t>(as->int_kind) : 0;
    auto type = as ? ir_type_from_ast(as) : default_type_for_name(v.name);
    if (v.is_array) {
        bind_common_array(block, shared, items, array_key(v.name), type, width, "", kind);
        if (const ArrayVar* array = find_array(v.name)) note_own_suffix(array->storage, v.name, as);
    } else if (as) {
        const std::string key = var_key(v.name, ts::lexer::TypeSuffix::None);
        bind_common_scalar(block, shared, items, key, type, width,
                           var_key(v.name, static_cast<ts::lexer::TypeSuffix>(ts::lower::suffix_of_kind(type->kind))),
                           kind);
        note_own_suffix(body.variables[key].storage, v.name, as);
    } else {
        bind_common_scalar(block, shared, items, var_key(v.name, suffix), type, width, "", 0);
    }
    KindWords words = kind_words(type->kind, kind != 0 ? kind : spelled.int_kind, width);
    if (suffixed) words.text.clear();
    return words;
}

// A record takes one position per field, each field a scalar "NAME.FIELD" or an array of them.
void BasicLowerer::bind_common_record(const std::string& block, bool shared, std::vector<CommonItem>& items,
                                      const std::string& name, bool is_array, const std::string& record) {
    const std::string up = upper_ascii(name);
    body.udt_of_name[up] = record;
    for (const UdtFieldInfo& f : udt_layouts[record].fields) {
        const int32_t width = f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0;
        if (is_array) bind_common_array(block, shared, items, up + "." + f.name, f.type, width, up, 0);
        else bind_common_scalar(block, shared, items, up + "." + f.name, f.type, width, "", 0);
    }
}

// The DIM that sizes an array COMMON declared gives it the COMMON's type: the other modules and
// the program CHAIN starts read its elements as that type. Without AS the DIM takes it; another
// type is refused. A DIM of a procedure's own array of that name is no concern of COMMON's.
bool BasicLowerer::take_common_array_type(ts::ast::DimStmt* stmt, size_t index) {
    ts::ast::DimStmt::Variable& v = stmt->variables[index];
    if (!ts::lexer::spell_name(v.name).suffix.empty()) return true;
    const std::string key = array_key(v.name);
    const auto found = common_state->array_types.find(key);
    if (found == common_state->array_types.end()) return true;
    const ts::lower::CommonArrayType& common = found->second;
    auto array = body.arrays.find(key);
    if (array == body.arrays.end() && common.type && common.type->category == ts::ast::Type::Category::UserDefined) {
        const UdtLayout* layout = udt_layout(upper_ascii(common.type->name));
        if (layout && !layout->fields.empty()) array = body.arrays.find(key + "." + layout->fields.front().name);
    }
    if (array == body.arrays.end() || !common_slot(array->second)) return true;
    if (!v.as_written) {
        if (common.type) v.type = common.type;
        return true;
    }
    const std::string record =
        v.type->category == ts::ast::Type::Category::UserDefined ? upper_ascii(v.type->name) : "";
    const KindWords mine = udt_layout(record) ? record_words(record, v.type->name) : param_words(v.name, v.type.get());
    if (mine.code == common.code) return true;
    lowerer_error("DIM " + v.name + "() AS " + mine.text + ": COMMON declares " + v.name + "() AS " + common.text +
                  " at " + std::to_string(v.span.start.line) + ":" + std::to_string(v.span.start.column));
    return false;
}

// The first DIM of an array that CHAIN brought keeps its elements when its bounds are the ones
// that arrived; other bounds would lose them, which is error 10, the array left as it came. Any
// other DIM makes the array afresh.
void BasicLowerer::keep_arrived_or_allocate(ts::ir::Value* slot, const std::vector<PendingBounds>& bounds,
                                            const std::function<void()>& allocate) {
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* arrived = fn->create_block(fresh_label("dim_arrived"));
    ts::ir::BasicBlock* fresh = fn->create_block(fresh_label("dim_fresh"));
    ts::ir::BasicBlock* refused = fn->create_block(fresh_label("dim_refused"));
    ts::ir::BasicBlock* done = fn->create_block(fresh_label("dim_done"));
    ts::ir::Value* came =
        builder.create_call(on_demand("rt_cmn_arrived"), {builder.create_load(slot, "dim_blk")}, "dim_came");
    builder.create_cond_br(builder.create_icmp_ne(came, make_int32(0), "dim_kept"), arrived, fresh);
    builder.set_current_block(arrived);
    ts::ir::Value* same = nullptr;
    auto join = [&](ts::ir::Value* now, ts::ir::Value* slot_of) {
        ts::ir::Value* eq = builder.create_icmp_eq(builder.create_load(slot_of, "dim_had"), now, "dim_eq");
        same = same ? builder.create_and(same, eq, "dim_same") : eq;
    };
    for (const PendingBounds& b : bounds) {
        if (!b.upper_slot) continue;  // the rank: the record's dimensions are the array's
        join(b.lower, b.lower_slot);
        join(b.upper, b.upper_slot);
    }
    if (same) builder.create_cond_br(same, done, refused);
    else builder.create_br(done);
    builder.set_current_block(refused);
    call_rt(RtSlot::raise_error, {make_int32(10)});
    builder.create_br(done);
    builder.set_current_block(fresh);
    allocate();
    if (open_block()) builder.create_br(done);
    builder.set_current_block(done);
}

// A program started by CHAIN takes over the items the CHAINing program handed over.
void BasicLowerer::emit_common_input(const std::vector<CommonItem>& items) {
    if (!open_block()) return;
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* take = fn->create_block(fresh_label("common_take"));
    ts::ir::BasicBlock* done = fn->create_block(fresh_label("common_done"));
    ts::ir::Value* pending = builder.create_call(on_demand("rt_cmn_pending"), {}, "cmn_pend");
    builder.create_cond_br(builder.create_icmp_ne(pending, make_int32(0), "cmn_any"), take, done);
    builder.set_current_block(take);
    for (const CommonItem& item : items) {
        if (item.kind == CommonKind::Number) {
            builder.create_call(on_demand("rt_cmn_in_var"), {make_int32(item.type_code), item.storage});
        } else if (item.kind == CommonKind::String) {
            builder.create_call(on_demand("rt_cmn_in_str"), {item.storage});
        } else if (item.kind == CommonKind::FixedString) {
            builder.create_call(on_demand("rt_cmn_in_fixed"), {item.storage, make_int32(item.fixed_len)});
        } else {
            std::vector<ArrayArgTmp> temps;
            ts::ir::Value* desc = common_array_desc(item.key, temps);
            auto it = body.arrays.find(item.key);
            const bool runtime_lower = it != body.arrays.end() && it->second.rt_lbounds;
            if (runtime_lower)
                for (size_t d = 0; d < it->second.dims.size(); ++d) get_lbound_global(item.key, d);
            builder.create_call(
                on_demand("rt_cmn_in_array"),
                {desc, make_int32(item.type_code), make_int32(item.fixed_len), make_int32(runtime_lower ? 1 : 0)});
            finish_common_desc(temps);
        }
    }
    builder.create_br(done);
    builder.set_current_block(done);
}

// Before CHAIN: every blank COMMON item, in order, goes to the runtime's hand-over record.
void BasicLowerer::emit_common_flush() {
    if (!open_block()) return;
    builder.create_call(on_demand("rt_cmn_out_begin"), {});
    for (const CommonItem& item : common_state->common_items) {
        ts::ir::Value* storage = item.storage;
        if (item.kind == CommonKind::Number) {
            builder.create_call(on_demand("rt_cmn_out_var"), {make_int32(item.type_code), storage});
        } else if (item.kind == CommonKind::String) {
            builder.create_call(on_demand("rt_cmn_out_str"), {storage});
        } else if (item.kind == CommonKind::FixedString) {
            builder.create_call(on_demand("rt_cmn_out_fixed"), {storage, make_int32(item.fixed_len)});
        } else {
            std::vector<ArrayArgTmp> temps;
            ts::ir::Value* desc = common_array_desc(item.key, temps);
            builder.create_call(on_demand("rt_cmn_out_array"), {desc, make_int32(item.type_code)});
            finish_common_desc(temps);
        }
    }
}

// The descriptor of a COMMON array; inside a procedure the module's array is reached even when
// the procedure does not share it.
ts::ir::Value* BasicLowerer::common_array_desc(const std::string& key, std::vector<ArrayArgTmp>& temps) {
    bool borrowed = false;
    if (!body.arrays.count(key) && module_arrays) {
        auto it = module_arrays->find(key);
        if (it != module_arrays->end() && it->second.storage &&
            it->second.storage->kind == ts::ir::Value::Kind::Global) {
            body.arrays[key] = it->second;
            borrowed = true;
        }
    }
    ts::ir::Value* desc = make_int64(0);
    if (body.arrays.count(key)) {
        ts::ast::IdentifierExpr name(key);
        desc = build_array_arg(&name, temps);
    }
    if (borrowed) body.arrays.erase(key);
    return desc;
}

// Only arrays whose bounds live at run time take the bounds back.
void BasicLowerer::finish_common_desc(std::vector<ArrayArgTmp>& temps) {
    for (ArrayArgTmp& t : temps) {
        auto it = body.arrays.find(t.key);
        bool runtime = it != body.arrays.end() && it->second.rt_lbounds;
        for (size_t d = 0; it != body.arrays.end() && d < it->second.dims.size(); ++d)
            runtime = runtime || it->second.dims[d].count == kRuntimeExtent ||
                      array_state->ubound_globals.count(t.key + "#" + std::to_string(d));
        if (!runtime) t.ndims = 0;
    }
    finish_array_args(temps);
}

void BasicLowerer::mark_common_symbol(const std::string& symbol) {
    (module_mode ? module.external_globals : module.exported_globals).insert(symbol);
}

void BasicLowerer::publish_common_global(ts::ir::Value* global, const std::string& symbol) {
    if (!global || !common_state->published_common_globals.insert(global).second) return;
    module.rename_global(global, symbol);
    mark_common_symbol(symbol);
}

void BasicLowerer::bind_common_scalar(const std::string& block, bool shared, std::vector<CommonItem>& items,
                                      const std::string& key, std::shared_ptr<IrType> type, int32_t width,
                                      const std::string& alias, int32_t kind) {
    int32_t& position = common_state->common_positions[block];
    Var* existing = find_var(key);
    bool created = false;
    if (existing && existing->storage && existing->storage->kind == ts::ir::Value::Kind::Global) {
        if (width == 0) width = existing->fixed_length;
        if (module_mode || !other_module_inits.empty())
            publish_common_global(existing->storage, "TSL6COM_" + block + "_" + std::to_string(position));
    } else {
        const std::string symbol = "TSL6COM_" + block + "_" + std::to_string(position);
        ts::ir::Value* g = module.create_global(symbol, type);
        mark_common_symbol(symbol);
        body.variables[key] = Var{g, type, width};
        created = true;
    }
    ++position;
    Var& var = body.variables[key];
    if (kind != 0) value_kinds[var.storage] = kind;
    if (shared) module_shared_scalars.insert(key);
    if (!alias.empty() && alias != key) {
        body.variables[alias] = var;
        if (shared) module_shared_scalars.insert(alias);
    }
    if (created && !module_mode) {
        if (width > 0) {
            ts::ir::Value* buffer = builder.create_call(rt(RtSlot::far_alloc), {make_int64(width + 1)}, "cfix_" + key);
            builder.create_store(buffer, var.storage);
            call_rt(RtSlot::str_fixed_assign, {buffer, make_int32(width), make_int64(0)});
        } else if (type->kind == IrTypeKind::String) {
            ts::ir::Value* empty = builder.create_call(on_demand("rt_strdup_pub"), {make_string_arg("")}, "cstr0");
            builder.create_store(empty, var.storage);
        }
    }
    const CommonKind item = type->kind != IrTypeKind::String ? CommonKind::Number
                            : width > 0                      ? CommonKind::FixedString
                                                             : CommonKind::String;
    items.push_back(CommonItem{item, key, var.storage, common_type_code(type), width});
}

// The slot of a COMMON array holds the address of its block; a later DIM or REDIM allocates the
// block through it. Its bound slots are published beside it.
void BasicLowerer::bind_common_array(const std::string& block, bool shared, std::vector<CommonItem>& items,
                                     const std::string& key, std::shared_ptr<IrType> type, int32_t width,
                                     const std::string& bound_name, int32_t kind) {
    int32_t& position = common_state->common_positions[block];
    const std::string symbol = "TSL6COM_" + block + "_" + std::to_string(position++);
    const bool modules_take_part = module_mode || !other_module_inits.empty();
    auto found = body.arrays.find(key);
    if (found == body.arrays.end()) {
        ts::ir::Value* slot =
            module.create_global(modules_take_part ? symbol : key + "_common_gbl", IrType::get_int64());
        if (modules_take_part) publish_common_global(slot, symbol);
        ArrayVar a;
        a.storage = slot;
        a.elem_type = type;
        a.elem_bytes = -1;
        a.dynamic = true;
        a.fixed_len = width;
        a.rt_lbounds = true;
        auto shape = array_state->array_shapes.find(key);
        if (shape != array_state->array_shapes.end() && !module_mode) {
            a.dims = shape->second;
        } else {
            auto n = array_state->implicit_subscripts.find(key);
            a.dims.assign(n != array_state->implicit_subscripts.end() && n->second > 0 ? n->second : 1,
                          ArrayDim{current_option_base, kRuntimeExtent});
        }
        body.arrays[key] = a;
        array_state->runtime_bound_keys.insert(bound_name.empty() ? key : bound_name);
    } else if (modules_take_part) {
        if (found->second.storage && found->second.storage->kind == ts::ir::Value::Kind::Global)
            publish_common_global(found->second.storage, symbol);
        else warn("COMMON array " + key + ": DIM it after the COMMON statement to share it with the other modules");
    }
    // The field arrays of a record array keep their bounds in the record array's slots, where
    // its elements are read and where the bounds that arrive through CHAIN must go.
    if (!bound_name.empty())
        for (size_t d = 0; d < body.arrays[key].dims.size(); ++d) {
            const std::string slot_key = key + "#" + std::to_string(d);
            array_state->ubound_globals[slot_key] = get_ubound_global(bound_name, d);
            array_state->lbound_globals[slot_key] = get_lbound_global(bound_name, d);
        }
    if (modules_take_part) {
        const std::string bounds = bound_name.empty() ? key : bound_name;
        for (size_t d = 0; d < body.arrays[key].dims.size(); ++d) {
            publish_common_global(get_ubound_global(bounds, d), symbol + "_UB" + std::to_string(d));
            publish_common_global(get_lbound_global(bounds, d), symbol + "_LB" + std::to_string(d));
        }
        // Another module's REDIM may give it another number of dimensions.
        array_state->rank_keys.insert(bounds);
        publish_common_global(rank_slot(bounds), symbol + "_ND");
    }
    if (kind != 0 && body.arrays[key].storage) value_kinds[body.arrays[key].storage] = kind;
    if (shared) array_state->module_shared_arrays.insert(key);
    items.push_back(CommonItem{CommonKind::Array, key, nullptr, common_type_code(type), width});
}
