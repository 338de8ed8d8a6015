// Procedure signatures. Calls may be lowered before the body they call, and procedures of other
// modules and libraries have no body here at all, so before any statement is lowered every SUB,
// FUNCTION, DEF FN and DECLARE gets its IR function and what call sites need to know about it:
// the declared type of each parameter position, which positions are arrays, a FUNCTION's suffix.
//
// A BASIC procedure takes the address of every argument; a library routine takes values.
#include <algorithm>

#include "ast/ast.h"
#include "ir/program_symbols.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/procs/asm_safe_names.h"
#include "lower/procs/proc_state.h"

using ts::ir::IrType;

namespace {

// A library symbol: every trailing type-suffix character removed, the ~ of the unsigned kinds
// too (an ALIAS is the routine's own text, no BASIC name).
std::string without_suffixes(std::string name) {
    while (!name.empty() && (ts::lexer::is_type_suffix(name.back()) || name.back() == '~')) name.pop_back();
    return name;
}

bool is_interrupt_name(const std::string& name) {
    const std::string up = ts::lower::upper_ascii(name);
    return up == "INTERRUPT" || up == "INTERRUPTX" || up == "ABSOLUTE";
}

std::unique_ptr<ts::ir::Value> make_param(std::shared_ptr<IrType> type, const std::string& name, bool address) {
    auto param = std::make_unique<ts::ir::Value>(ts::ir::Value::Kind::Parameter, std::move(type), name);
    param->holds_address = address;
    return param;
}

}  // namespace

// A procedure is keyed by its name without its type suffix: F%, F& and F name one procedure
// (semantic analysis refuses a second definition under another suffix).
std::string BasicLowerer::sub_fn_key(const std::string& name) { return ts::lexer::stem_key(name); }

std::shared_ptr<IrType> BasicLowerer::ir_type_from_sub_param(const std::string& name, const ts::ast::Type* type) const {
    if (type) return ir_type_from_ast(type);
    if (name.empty()) return IrType::get_float();
    if (const auto suffix = ts::lower::trailing_suffix(name); suffix != ts::lexer::TypeSuffix::None)
        return ir_type_from_suffix(suffix);
    return default_type_for_name(name);
}

// The record type of an AS clause, when the program defines it.
std::string BasicLowerer::resolve_param_udt(const ts::ast::Type* type) const {
    if (!type || type->category != ts::ast::Type::Category::UserDefined) return "";
    const std::string name = ts::lower::upper_ascii(type->name);
    return udt_layout(name) ? name : "";
}

std::string BasicLowerer::param_record(const std::string& proc_name, size_t k) const {
    auto it = proc_state->proc_param_records.find(sub_fn_key(proc_name));
    return it != proc_state->proc_param_records.end() && k < it->second.size() ? it->second[k] : "";
}

bool BasicLowerer::param_is_array(const std::string& proc_name, size_t k) const {
    auto it = proc_state->proc_param_arrays.find(sub_fn_key(proc_name));
    return it != proc_state->proc_param_arrays.end() && k < it->second.size() && it->second[k];
}

// The extension kind of a parameter, 0 for none.
int32_t BasicLowerer::param_kind(const std::string& proc_name, size_t k) const {
    auto it = proc_state->proc_param_kinds.find(sub_fn_key(proc_name));
    return it == proc_state->proc_param_kinds.end() || k >= it->second.size() ? 0 : it->second[k];
}

const KindWords* BasicLowerer::param_element(const std::string& proc_name, size_t k) const {
    auto it = proc_state->proc_param_elements.find(sub_fn_key(proc_name));
    if (it == proc_state->proc_param_elements.end() || k >= it->second.size()) return nullptr;
    return it->second[k].code.empty() ? nullptr : &it->second[k];
}

std::shared_ptr<IrType> BasicLowerer::param_type(const std::string& proc_name, size_t k) const {
    auto it = proc_state->proc_param_types.find(sub_fn_key(proc_name));
    if (it == proc_state->proc_param_types.end() || k >= it->second.size()) return nullptr;
    return it->second[k];
}

bool BasicLowerer::is_basic_proc(const ts::ir::Function* fn) const {
    if (!fn) return false;
    // The only functions defined here are the program's and its procedures'.
    if (!fn->is_external) return fn != program_function && ts::ir::is_program_symbol(fn->name);
    return proc_state->other_module_procs.count(const_cast<ts::ir::Function*>(fn)) != 0;
}

ts::ir::Function* BasicLowerer::find_user_proc(const std::string& name) const {
    auto it = proc_state->user_procs.find(sub_fn_key(name));
    return it == proc_state->user_procs.end() ? nullptr : it->second;
}

template <typename Param>
void BasicLowerer::add_address_params(ts::ir::Function* fn, const std::string& key, const std::vector<Param>& params,
                                      const ts::ast::SourceSpan& at) {
    auto& types = proc_state->proc_param_types[key];
    auto& kinds = proc_state->proc_param_kinds[key];
    auto& arrays = proc_state->proc_param_arrays[key];
    auto& records = proc_state->proc_param_records[key];
    auto& elements = proc_state->proc_param_elements[key];
    types.clear();
    kinds.clear();
    arrays.clear();
    records.clear();
    elements.clear();
    for (const Param& p : params) {
        if (p.type && p.type->category == ts::ast::Type::Category::UserDefined)
            refuse_array_fields(ts::lower::upper_ascii(p.type->name), "A parameter " + p.name, at);
        const std::string record = resolve_param_udt(p.type.get());
        if (record.empty()) {
            fn->add_parameter(make_param(IrType::get_int64(), p.is_array ? p.name + "()" : p.name, true));
            types.push_back(p.is_array ? IrType::get_int64() : ir_type_from_sub_param(p.name, p.type.get()));
            kinds.push_back(tsint_declared(p.name, p.type.get()));
            arrays.push_back(p.is_array);
            records.emplace_back();
            elements.push_back(p.is_array ? param_words(p.name, p.type.get()) : KindWords{});
            continue;
        }
        // A record, or an array of records, takes one position per field.
        const auto& fields = udt_layout(record)->fields;
        for (const UdtFieldInfo& f : fields) {
            const std::string name = p.name + "." + f.name;
            fn->add_parameter(make_param(IrType::get_int64(), p.is_array ? name + "()" : name, true));
            types.push_back(p.is_array ? IrType::get_int64() : f.is_fixed_string ? IrType::get_string() : f.type);
            kinds.push_back(f.kind);
            arrays.push_back(p.is_array);
            records.push_back(&f == &fields.front() ? record : "");
            elements.emplace_back();
        }
    }
}

bool BasicLowerer::param_is_any(const std::string& proc_name, size_t k) const {
    auto it = proc_state->proc_param_any.find(sub_fn_key(proc_name));
    return it != proc_state->proc_param_any.end() && k < it->second.size() && it->second[k];
}

// The procedure is compiled apart, so its kinds are unknown here: an AS ANY argument passes as it
// is, converted to nothing, and each call's heading names the kinds passed (note_any_call).
void BasicLowerer::mark_any_params(const std::string& key, const ts::ast::DeclareStmt* decl) {
    std::vector<bool> any;
    for (const auto& p : decl->parameters) {
        const std::string record = resolve_param_udt(p.type.get());
        const size_t positions = record.empty() ? 1 : udt_layout(record)->fields.size();
        const size_t k = any.size();
        any.resize(k + positions, false);
        if (!p.type || !p.type->is_any) continue;
        any[k] = true;
        if (!p.is_array) proc_state->proc_param_types[key][k] = nullptr;
        proc_state->proc_param_elements[key][k] = KindWords{};
    }
    if (std::find(any.begin(), any.end(), true) == any.end()) return;
    proc_state->proc_param_any[key] = any;
    ts::lower::ProcState::AnyDeclare& declared = proc_state->any_declares[key];
    declared.heading = make_heading(ProcHeading::Role::Declared, decl->is_function, decl->name, decl->parameters,
                                    decl->return_type.get(), decl->span, false, &declared.parts);
}

void BasicLowerer::add_value_params(ts::ir::Function* fn, const ts::ast::DeclareStmt* decl) {
    for (const auto& p : decl->parameters)
        fn->add_parameter(make_param(ir_type_from_sub_param(p.name, p.type.get()), p.name, false));
}

// A number or record without BYVAL reaches C as a pointer; a STRING always as its text.
void BasicLowerer::note_library_params(ts::ir::Function* fn, const ts::ast::DeclareStmt* decl) {
    auto& params = proc_state->library_params[fn];
    params.clear();
    for (const auto& p : decl->parameters) {
        LibraryParam lp;
        lp.by_ref = !p.by_val;
        lp.any = p.type && p.type->is_any;
        lp.kind = p.type ? static_cast<int32_t>(p.type->int_kind) : tsint_from_name(p.name);
        params.push_back(lp);
    }
    const ts::ast::Type* ret = decl->return_type.get();
    proc_state->library_result_kinds[fn] = ret ? static_cast<int32_t>(ret->int_kind) : tsint_from_name(decl->name);
}

void BasicLowerer::record_function_suffix(const std::string& key, const std::string& name,
                                          const ts::ast::Type* result) {
    proc_state->function_suffixes[key] = std::string(ts::lexer::spell_name(name).suffix);
    if (result && ts::lexer::spell_name(name).suffix.empty())
        proc_state->function_as_suffixes[key] = result->own_suffix();
    else proc_state->function_as_suffixes.erase(key);
}

void BasicLowerer::note_result_kind(ts::ir::Function* fn, const std::string& name, const ts::ast::Type* result) {
    proc_state->function_result_kinds[fn] = tsint_declared(name, result);
}

// The DEFtype table is the one in force where each procedure stands, so that its parameters and
// result are typed as its body will type them.
void BasicLowerer::collect_sub_signatures(ts::ast::Program* program) {
    proc_state->user_procs.clear();
    std::set<std::string> defined;
    for (auto& stmt : program->statements) {
        if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(stmt.get())) defined.insert(sub_fn_key(sub->name));
        if (auto* fn = ts::ast::try_as<ts::ast::FunctionStmt>(stmt.get())) defined.insert(sub_fn_key(fn->name));
    }
    body.deftype.fill(ts::lexer::TypeSuffix::None);
    proc_state->proc_deftypes.clear();
    std::vector<ProcHeading> own_declares;
    std::unordered_map<std::string, ProcHeading> own_definitions;
    for (auto& owned : program->statements) {
        ts::ast::Stmt* stmt = owned.get();
        if (auto* d = ts::ast::try_as<ts::ast::DefTypeStmt>(stmt)) {
            apply_def_type(d);
        } else if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(stmt)) {
            proc_state->proc_deftypes[stmt] = body.deftype;
            ts::ir::Function* fn = module.create_function(asm_safe_proc_name(sub->name), IrType::get_void());
            const std::string key = sub_fn_key(sub->name);
            proc_state->user_procs[key] = fn;
            add_address_params(fn, key, sub->params, sub->span);
            note_heading(ProcHeading::Role::Defined, false, sub->name, sub->params, nullptr, sub->span);
            own_definitions.emplace(
                key, make_heading(ProcHeading::Role::Defined, false, sub->name, sub->params, nullptr, sub->span, true));
        } else if (auto* f = ts::ast::try_as<ts::ast::FunctionStmt>(stmt)) {
            proc_state->proc_deftypes[stmt] = body.deftype;
            auto ret =
                f->return_type ? ir_type_from_ast(f->return_type.get()) : ir_type_from_sub_param(f->name, nullptr);
            ts::ir::Function* fn = module.create_function(asm_safe_proc_name(f->name), ret);
            const std::string key = sub_fn_key(f->name);
            proc_state->user_procs[key] = fn;
            note_result_kind(fn, f->name, f->return_type.get());
            add_address_params(fn, key, f->params, f->span);
            record_function_suffix(key, f->name, f->return_type.get());
            if (!f->is_def_fn) {
                note_heading(ProcHeading::Role::Defined, true, f->name, f->params, f->return_type.get(), f->span);
                own_definitions.emplace(key, make_heading(ProcHeading::Role::Defined, true, f->name, f->params,
                                                          f->return_type.get(), f->span, true));
            }
        } else if (auto* block = ts::ast::try_as<ts::ast::DeclareLibraryBlock>(stmt)) {
            collect_library_block(block);
        } else if (auto* decl = ts::ast::try_as<ts::ast::DeclareStmt>(stmt)) {
            collect_declaration(decl, defined, own_declares);
        }
    }
    check_own_declares(own_declares, own_definitions);
}

namespace {

std::shared_ptr<IrType> declared_return(const BasicLowerer& l, const ts::ast::DeclareStmt* decl) {
    if (!decl->is_function) return IrType::get_void();
    return decl->return_type ? BasicLowerer::ir_type_from_ast(decl->return_type.get())
                             : l.ir_type_from_sub_param(decl->name, nullptr);
}

}  // namespace

void BasicLowerer::collect_library_block(const ts::ast::DeclareLibraryBlock* block) {
    if (!block->library.empty()) link_libraries.push_back(block->library);
    for (const auto& decl : block->declarations) {
        const std::string key = sub_fn_key(decl->name);
        if (proc_state->user_procs.count(key) != 0) continue;
        const std::string symbol = without_suffixes(decl->alias ? *decl->alias : decl->name);
        ts::ir::Function* fn = declare_extern(symbol, declared_return(*this, decl.get()));
        add_value_params(fn, decl.get());
        proc_state->user_procs[key] = fn;
        proc_state->library_functions.insert(fn);
        note_library_params(fn, decl.get());
        if (decl->is_function) record_function_suffix(key, decl->name, decl->return_type.get());
    }
}

// A DECLARE without LIB, CDECL, BYVAL or a foreign ALIAS names a BASIC procedure of another module
// (or of a DLL made by this compiler), which takes addresses like the procedures of this one.
void BasicLowerer::collect_declaration(const ts::ast::DeclareStmt* decl, const std::set<std::string>& defined,
                                       std::vector<ProcHeading>& own_declares) {
    // A DECLARE names the procedure of its spelling, or the one procedure of its name.
    const std::string key = sub_fn_key(decl->name);
    std::string symbol = decl->alias ? *decl->alias : decl->name;
    if (decl->is_library) symbol = without_suffixes(symbol);
    bool by_val = false;
    for (const auto& p : decl->parameters) by_val = by_val || p.by_val;
    const bool exported_alias = decl->alias && decl->alias->rfind("TSL6P_", 0) == 0;
    const bool basic = !decl->is_library && !decl->is_cdecl && !by_val && (!decl->alias || exported_alias) &&
                       !is_interrupt_name(decl->name);
    const bool known = proc_state->user_procs.count(key) != 0 || defined.count(sub_fn_key(decl->name)) != 0;
    // A DECLARE that may name another module's procedure; with BYVAL it is read as a C routine's.
    const bool of_basic = !decl->is_library && !decl->is_cdecl && !decl->alias && !is_interrupt_name(decl->name);
    if (!known && of_basic)
        note_heading(basic ? ProcHeading::Role::Declared : ProcHeading::Role::DeclaredByValue, decl->is_function,
                     decl->name, decl->parameters, decl->return_type.get(), decl->span);
    if (of_basic && defined.count(key) != 0)
        own_declares.push_back(make_heading(ProcHeading::Role::Declared, decl->is_function, decl->name,
                                            decl->parameters, decl->return_type.get(), decl->span, true));
    if (basic && !known) {
        std::string name = exported_alias ? "TSL6P_" + exported_proc_name(decl->name) : asm_safe_proc_name(decl->name);
        ts::ir::Function* fn = module.create_function(name, declared_return(*this, decl));
        fn->is_external = fn->is_declaration = true;
        add_address_params(fn, key, decl->parameters, decl->span);
        if (of_basic) mark_any_params(key, decl);
        proc_state->user_procs[key] = fn;
        proc_state->other_module_procs.insert(fn);
        if (decl->is_function) {
            record_function_suffix(key, decl->name, decl->return_type.get());
            note_result_kind(fn, decl->name, decl->return_type.get());
        }
    } else if (!known) {
        ts::ir::Function* fn = declare_extern(symbol, declared_return(*this, decl));
        add_value_params(fn, decl);
        for (const auto& p : decl->parameters)
            if (of_basic && p.is_array) proc_state->byval_array_declares.insert(fn);
        proc_state->user_procs[key] = fn;
        if (decl->is_library) {
            proc_state->library_functions.insert(fn);
            note_library_params(fn, decl);
        }
        if (decl->is_function) record_function_suffix(key, decl->name, decl->return_type.get());
    }
    if (decl->is_library && decl->library && !decl->library->empty()) link_libraries.push_back(*decl->library);
}
