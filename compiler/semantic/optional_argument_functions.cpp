/*
 * Compares a name, upper-cased first, with a short fixed list by linear scan; the $ counts, so
 * _FILES and _FILES$ are separate entries and _WIDTH$ matches nothing.
 */
#include "semantic/optional_argument_functions.h"

#include <string_view>

#include "semantic/scope.h"

namespace ts::semantic {

bool takes_optional_arguments(const std::string& name) {
    static constexpr std::string_view kNames[] = {
        "_WIDTH", "_HEIGHT", "_FONT",         "_FONTWIDTH",     "_FONTHEIGHT", "_PRINTMODE", "_COPYIMAGE", "_PI",
        "_FILES", "_FILES$", "_ERRORMESSAGE", "_ERRORMESSAGE$", "_MESSAGEBOX", "_INPUTBOX",  "_INPUTBOX$",
    };
    const std::string upper = upper_ascii(name);
    for (std::string_view n : kNames)
        if (upper == n) return true;
    return false;
}

}  // namespace ts::semantic
