// Assembler symbols of what a program defines for itself: its SUBs, FUNCTIONs and DEF FNs, and
// the data the lowering gives it. Each carries a ".", which no C, runtime or Windows symbol can
// contain and no assembler word does, so no name a program chooses can meet one of theirs:
// procedures begin with "P.", data with "G.", and the code generator's own labels (constants,
// console handles, start-up code) with "T.", so that neither a program's names nor the outside
// names it declares can meet them. "S." begins the signature symbol of a procedure: its name and,
// after "#", the code of its kinds; "C." that of a COMMON variable. The rest spells the name one to one: letters,
// digits, "_" and "." stay, every other byte becomes "$" and a code ("$i16" for %, "$str" for $,
// "$x3F" for ?), so My.Sub and My_Sub, or A% and A_i16, stay apart.
//
// Lowering names procedures with procedure_symbol (the IR name is the symbol), code generation
// names data with data_symbol and passes program symbols through, and the driver reads a
// procedure's BASIC name back from its symbol when a link fails.
#pragma once

#include <string>
#include <string_view>

namespace ts::ir {

// The symbol of the BASIC procedure written `name`. BASIC names ignore case, so every spelling
// of one name gives one symbol, in any module of a build.
std::string procedure_symbol(std::string_view name);

// The symbol of a data item that only its own module sees, from the item's IR name.
std::string data_symbol(std::string_view ir_name);

// The symbol of one of the code generator's own labels ("str_3", "stdout_handle").
std::string generator_symbol(std::string_view name);

// `text` upper-cased and spelled one to one in letters, digits and "_" ("_" doubled, any other
// byte "_" and two hex digits), for symbols that other objects of a build name too: a.b and a_b
// stay apart.
std::string symbol_word(std::string_view text);

// The text a symbol_word spells, upper-cased as symbol_word left it.
std::string symbol_word_text(std::string_view word);

bool is_program_symbol(std::string_view symbol);

// The signature symbol of the procedure whose symbol is `procedure`, for the code of its kinds: a
// module that defines the procedure defines it, and one that calls it through a DECLARE refers to
// it, so that the link fails where the two disagree.
std::string signature_symbol(std::string_view procedure, std::string_view code);

// The procedure symbol a signature symbol belongs to, or "" when it is no signature symbol.
std::string signature_procedure(std::string_view symbol);

// The symbol of the kinds of the COMMON variable at `position` of `block` (the block as its
// storage symbols spell it): the main program defines one for each of its COMMON variables and a
// module refers to one for each of its, so that the link fails where the two disagree.
std::string common_symbol(std::string_view block, int position, std::string_view code);

// The block and position a COMMON symbol names; false when it is no COMMON symbol.
bool common_symbol_place(std::string_view symbol, std::string& block, int& position);

// The BASIC name (in upper case, with its suffix) that a procedure symbol spells, or "" when
// the symbol is no procedure symbol.
std::string procedure_name_of(std::string_view symbol);

}  // namespace ts::ir
