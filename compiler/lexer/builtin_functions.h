// The built-in functions, one row each (builtin_functions.def): the lists the compiler's stages
// and the editor keep of them are made from these rows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ts::lexer {

// Which part of the lowering takes a built-in's call.
enum class BuiltinFamily : uint8_t {
    Core,   // the classic built-ins, which never run a procedure of the program
    Other,  // array bounds, memory, the underscore functions ...
};

struct BuiltinFunctionRow {
    const char* name;  // as written, with its suffix
    bool bare;         // the name without its suffix names it too
    int min_args;
    int max_args;
    const char* result;  // "$", "%", "&", "!", "#", "@", "&&", "~&&", "n" (its argument's kind) ...
    BuiltinFamily family;
};

std::span<const BuiltinFunctionRow> builtin_function_rows();

// The row naming `name` (any case; without its suffix where the row allows), or null.
const BuiltinFunctionRow* find_builtin_function(std::string_view name);

// "takes 2 arguments", "takes 2 or 3 arguments", "takes 1 to 3 arguments", "takes no arguments".
std::string builtin_argument_counts(const BuiltinFunctionRow& row);

}  // namespace ts::lexer
