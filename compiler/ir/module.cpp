/*
 * Hands out plain pointers to functions and globals held by unique_ptr in vectors, so the pointers
 * stay valid while the vectors grow. Globals also have an index by name that fills lazily: a
 * lookup or a rename first files the globals added since the last one, then works on the index.
 */
#include "ir/module.h"

#include <algorithm>

#include "ir/text_form.h"

namespace ts::ir {

Module::Module(std::string name) : name(std::move(name)) {
    Value::restart_numbering();
    named_types.max_load_factor(1.0f);
    string_constants.max_load_factor(1.0f);
    exported_globals.max_load_factor(1.0f);
    external_globals.max_load_factor(1.0f);
}

Function* Module::create_function(std::string name, std::shared_ptr<IrType> return_type) {
    functions.push_back(std::make_unique<Function>(std::move(name), std::move(return_type)));
    return functions.back().get();
}

Value* Module::create_global(std::string name, std::shared_ptr<IrType> var_type, bool) {
    auto pointer = make_type(IrTypeKind::Pointer, std::move(var_type));
    globals.push_back(std::make_unique<Value>(Value::Kind::Global, std::move(pointer), std::move(name)));
    return globals.back().get();
}

std::string Module::add_string_constant(const std::string& text) {
    // The table's size is the next number, so no entry may be removed: with @.str.0 dropped out of
    // two, the next key would be @.str.1 again and replace that constant.
    std::string key = "@.str." + std::to_string(string_constants.size());
    auto constant = Constant::string_val(text);
    constant->name = key;
    string_constants[key] = std::move(constant);
    return key;
}

Function* Module::get_function(const std::string& name) const {
    for (const auto& f : functions) {
        if (f->name == name) return f.get();
    }
    return nullptr;
}

Value* Module::get_global(const std::string& name) const {
    file_new_globals();
    auto it = globals_by_name_.find(name);
    // A rename can leave an empty list under the old name, hence the second test.
    return it == globals_by_name_.end() || it->second.empty() ? nullptr : it->second.front().second;
}

void Module::file_new_globals() const {
    // The counter is both the resume point and the creation position stored with each global, so
    // the vector may only be appended to, not reordered.
    for (; globals_filed_ < globals.size(); ++globals_filed_) {
        Value* g = globals[globals_filed_].get();
        globals_by_name_[g->name].emplace_back(globals_filed_, g);
    }
}

void Module::rename_global(Value* global, std::string name) {
    file_new_globals();
    auto& was = globals_by_name_[global->name];
    auto at = std::find_if(was.begin(), was.end(), [&](const auto& entry) { return entry.second == global; });
    // A global that is not in this module's index only changes its name.
    if (at == was.end()) {
        global->name = std::move(name);
        return;
    }
    // The creation position moves along with the global: renaming global 1 to a name held by 0 and
    // 2 gives 0, 1, 2, and lookups still return 0.
    const std::size_t position = at->first;
    was.erase(at);
    auto& now = globals_by_name_[name];
    now.insert(std::upper_bound(now.begin(), now.end(), std::make_pair(position, global),
                                [](const auto& a, const auto& b) { return a.first < b.first; }),
               {position, global});
    global->name = std::move(name);
}

std::shared_ptr<IrType> Module::get_named_type(const std::string& name) const {
    auto it = named_types.find(name);
    return it == named_types.end() ? nullptr : it->second;
}

std::string Module::get_unique_name(const std::string& base) { return base + std::to_string(++unique_counter); }

std::string Module::to_string() const {
    std::string out;
    text::append_module(out, *this);
    return out;
}

std::string Module::to_llvm() const { return to_string(); }

}  // namespace ts::ir
