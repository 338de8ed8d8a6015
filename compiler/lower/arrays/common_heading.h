// The heading of one COMMON variable: what a build of several modules compares between the main
// program's COMMON and a module's. The linker joins COMMON items by their position in the block,
// so a module's variable must have the kinds of the main program's variable at its position. The
// lowering fills it; the driver places it and, for a module object, carries it in the object
// (module_objects.cpp).
#pragma once

#include <cstdint>
#include <string>

struct CommonHeading {
    std::string block;      // the block as its symbols spell it: "BLANK", or "N_" and its name
    int32_t position = 0;   // the variable's first position in the block
    int32_t positions = 1;  // how many it takes: a record one per field
    // The kinds, in characters a symbol may hold; two variables agree when their codes are equal.
    std::string code;
    std::string text;  // the same in BASIC terms: "COMMON /totals/ count AS _UNSIGNED LONG"
    uint32_t line = 0;
    uint32_t column = 0;
    std::string place;  // "<line>:<column>" in the module's own file, set by the driver
};
