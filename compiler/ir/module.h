// The IR module: every function (defined and declared), the globals and the string literals of one
// compilation. The module owns them all; every other link between IR objects is a plain pointer into
// these owners, which is why a module is only ever destroyed as a whole.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ir/function.h"
#include "ir/value.h"

namespace ts::ir {

class Module {
public:
    std::string name;
    std::string target_triple = "x86_64-pc-windows-msvc";
    std::vector<std::unique_ptr<Function>> functions;
    std::vector<std::unique_ptr<Value>> globals;
    std::unordered_map<std::string, std::shared_ptr<IrType>> named_types;
    std::unordered_map<std::string, std::unique_ptr<Constant>> string_constants;  // "@.str.<N>"
    bool is_main_module = true;
    std::unordered_set<std::string> exported_globals;  // other objects must see these
    std::unordered_set<std::string> external_globals;  // another object defines these
    int32_t unique_counter = 0;

    // Value numbering restarts here.
    explicit Module(std::string name);
    ~Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    Function* create_function(std::string name, std::shared_ptr<IrType> return_type);
    // A global of kind Global whose type is a pointer to var_type; the flag has no effect.
    Value* create_global(std::string name, std::shared_ptr<IrType> var_type, bool is_constant = false);
    // Registers a new string constant (equal texts are not merged) and returns its name "@.str.<N>".
    std::string add_string_constant(const std::string& text);

    Function* get_function(const std::string& name) const;
    // The first global created under that name, or null.
    Value* get_global(const std::string& name) const;
    // A global's name changes only here, so that get_global finds it under its new name.
    void rename_global(Value* global, std::string name);
    std::shared_ptr<IrType> get_named_type(const std::string& name) const;
    // base followed by the next number of this module's counter (tmp1, tmp2, ...).
    std::string get_unique_name(const std::string& base);

    void verify() const {}
    void dump() const {}

    // The IR listing written for --emit-ir.
    std::string to_string() const;
    // The same listing: this IR's own text form, not LLVM's.
    std::string to_llvm() const;

private:
    // The globals by name, each name's in the order they were created; get_global files the
    // globals created since it last looked (a program declares thousands).
    mutable std::unordered_map<std::string, std::vector<std::pair<std::size_t, Value*>>> globals_by_name_;
    mutable std::size_t globals_filed_ = 0;
    void file_new_globals() const;
};

}  // namespace ts::ir
