// How a BASIC name is spelled: its stem and the suffix it ends in. Every phase reads a name's
// identity through this one reading, the one the lexer applies when it takes a name from the
// source, so that a name with a suffix is the same variable, parameter or procedure wherever it
// stands.
//
// The suffix is the run of characters a name ends in from its first type-suffix character, tilde
// or backquote on: "%%", "~&", "$", "`" and "`4" (a backquote with its width), "~`12". The first
// character of a name always belongs to its stem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lexer/token.h"

namespace ts::lexer {

struct NameSpelling {
    std::string_view stem;    // the name without its suffix ("Total" of "Total~%%")
    std::string_view suffix;  // the suffix as written; empty without one
    // Where the value lives, the suffix the lexer gives the name's token: the last type-suffix
    // character of the suffix; for a _BIT field (backquote) % or, when wider than INTEGER's
    // register half, &. None for no suffix or a lone tilde.
    TypeSuffix type = TypeSuffix::None;
    // The extension integer kind the suffix names: 1 %%, 2 ~%%, 3 ~%, 4 ~&, 5 && and %&, 6 ~&& and
    // ~%&, 7 a backquote and 8 a tilde and a backquote, those two with the width in bits (1 to 64)
    // in bits 8 to 15; 0 for the six plain suffixes and for none.
    int32_t int_kind = 0;
};

NameSpelling spell_name(std::string_view name);

// The suffix where the value of a name with this suffix lives (NameSpelling::type).
TypeSuffix suffix_type(std::string_view suffix);

// The suffix a name's token carries for a _BIT field of that width.
TypeSuffix bit_field_type(int width, bool is_unsigned);

// Whether c may start a name's suffix (a type-suffix character, a tilde or a backquote).
bool starts_suffix(char c);

// The suffix of a type, with which a name declared AS that type may also be written: the classic
// type's character ("%" for INTEGER, "$" for STRING), "%%" for _BYTE (int_kind 1), "`" for _BIT,
// "`5" for _BIT * 5, "~`" for _UNSIGNED _BIT, "##" for _FLOAT (a DOUBLE written so), "%&" and
// "~%&" for _OFFSET and _UNSIGNED _OFFSET (int_kind 5 and 6 written so); empty for None.
std::string own_suffix(TypeSuffix type, int32_t int_kind, bool float_word = false, bool offset_word = false);

// Whether a name written with `suffix` names what its stem names when declared AS the type whose
// own suffix is `own`: the same text, a _BIT's width written or left out alike ("`1" is "`").
bool is_own_suffix(std::string_view suffix, std::string_view own);

// The stem upper-cased (ASCII letters only): the form in which names that differ only in their
// suffix agree, as procedure names do (F, F% and F~&& are one procedure).
std::string stem_key(std::string_view name);

}  // namespace ts::lexer
