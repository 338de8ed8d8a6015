#include "ir/module.h"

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
    for (const auto& g : globals) {
        if (g->name == name) return g.get();
    }
    return nullptr;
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
