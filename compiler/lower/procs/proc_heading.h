// The heading of a SUB or FUNCTION that a module defines, or of a DECLARE of one that it does not
// define: what a build of several modules compares between the module that declares a procedure
// and the module that defines it. The lowering fills it; the driver places it and, for a module
// object, carries it in the object (module_objects.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "ir/ir_type.h"

struct ProcHeading {
    enum class Role : char {
        Defined = 'P',          // the SUB or FUNCTION itself
        Declared = 'D',         // a DECLARE of a BASIC procedure: arguments by address
        DeclaredByValue = 'V',  // a DECLARE with BYVAL, read as a routine that takes values
        // A call through a DECLARE with AS ANY, which passes each such argument as it is: the
        // DECLARE's heading with the kinds the call passed in place of ANY.
        Called = 'C',
    };
    Role role = Role::Defined;
    std::string key;     // the name upper-cased without its suffixes: what a DECLARE names
    std::string symbol;  // the procedure's symbol, as its calls name it
    // The kinds of the result and of the parameters, in characters a symbol may hold; a DECLARE
    // agrees with a definition when the two codes are equal.
    std::string code;
    std::string text;  // the same in BASIC terms: "DECLARE SUB AddBook (STRING, INTEGER)"
    uint32_t line = 0;
    uint32_t column = 0;
    std::string place;  // "<line>:<column>" in the module's own file, set by the driver
};

// A kind of value or of an array's element, as a code in characters a symbol may hold and in
// BASIC words ("INTEGER", "_UNSIGNED _BYTE", "STRING * 8"): two places agree when their codes
// are equal. `tsint` is the extension kind (0 for none), `width` a STRING * n length (0 for none).
struct KindWords {
    std::string code;
    std::string text;
};
KindWords kind_words(ts::ir::IrTypeKind type, int32_t tsint, int32_t width);

// Whether a DECLARE's (or a call's) code agrees with the code of the definition it names: part by
// part, an AS ANY part agreeing with any part of the same BYVAL and array-ness.
bool heading_agrees(const std::string& declared, const std::string& defined);
