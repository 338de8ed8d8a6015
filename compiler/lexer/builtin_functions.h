// The built-in functions, one row each (builtin_functions.def): the lists the compiler's stages
// and the editor keep of them are made from these rows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lexer/token.h"

namespace ts::lexer {

// Which part of the lowering takes a built-in's call.
enum class BuiltinFamily : uint8_t {
    Core,   // the classic built-ins, which never run a procedure of the program
    Other,  // array bounds, memory, the underscore functions ...
};

// How the expression parser reads a built-in's word.
enum class BuiltinParse : uint8_t {
    Name,      // as any word: an identifier as a name; another word is a call when "(" follows
    Word,      // its keyword: with "(" a call, without it a variable of the word's name
    WordCall,  // its keyword: with "(" a call, without it a call with no arguments
    Fixed,     // its keyword followed by "(": a call under its name in upper case
    BareCall,  // a call even without "("
    ByHand,    // a case of its own in the expression parser
};

struct BuiltinFunctionRow {
    const char* name;  // as written, with its suffix
    bool bare;         // the name without its suffix names it too
    int min_args;
    int max_args;
    const char* result;  // "$", "%", "&", "!", "#", "@", "&&", "~&&", "n" (its argument's kind) ...
    BuiltinFamily family;
    TokenKind token;  // the kind the lexer gives the word as written (Identifier for a plain name)
    BuiltinParse parse;
};

std::span<const BuiltinFunctionRow> builtin_function_rows();

// The row naming `name` (any case; without its suffix where the row allows), or null.
const BuiltinFunctionRow* find_builtin_function(std::string_view name);

// The row whose word the lexer reads as `kind`, or null (for Identifier too).
const BuiltinFunctionRow* find_builtin_function(TokenKind kind);

// "takes 2 arguments", "takes 2 or 3 arguments", "takes 1 to 3 arguments", "takes no arguments".
std::string builtin_argument_counts(const BuiltinFunctionRow& row);

}  // namespace ts::lexer
