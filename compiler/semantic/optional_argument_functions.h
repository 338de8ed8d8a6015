// Extension functions that are written both bare and with an argument list (_WIDTH and
// _WIDTH(image), _FONTWIDTH and _FONTWIDTH(font)).
#pragma once

#include <string>

namespace ts::semantic {

// True for such a function's name as written (any case, with the $ that some of them carry).
bool takes_optional_arguments(const std::string& name);

}  // namespace ts::semantic
