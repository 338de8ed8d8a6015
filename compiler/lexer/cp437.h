// Unicode code points that code page 437 can show, mapped to their byte.
#pragma once

#include <optional>
#include <string_view>

namespace ts::lexer {

// The CP437 byte of a code point, or nothing when the code page has no such character.
std::optional<char> unicode_to_cp437(char32_t code_point);

// Whether the whole text is well-formed UTF-8 (no stray continuation byte, no overlong form, no
// surrogate, nothing past U+10FFFF). Pure ASCII is.
bool is_valid_utf8(std::string_view text);

}  // namespace ts::lexer
