// Unicode code points that code page 437 can show, mapped to their byte.
#pragma once

#include <optional>

namespace ts::lexer {

// The CP437 byte of a code point, or nothing when the code page has no such character.
std::optional<char> unicode_to_cp437(char32_t code_point);

}  // namespace ts::lexer
