// The keyword table: written keyword forms to token kinds, matched without regard to ASCII case.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "lexer/token.h"

namespace ts::lexer {

// djb2 over the bytes with A-Z folded to lower case.
struct CaseInsensitiveHash {
    uint64_t operator()(std::string_view s) const;
};

struct CaseInsensitiveEqual {
    bool operator()(std::string_view a, std::string_view b) const;
};

using KeywordMap = std::unordered_map<std::string_view, TokenKind, CaseInsensitiveHash, CaseInsensitiveEqual>;

const KeywordMap& get_keywords();
std::optional<TokenKind> get_keyword_from_string(std::string_view word);
// The keyword's kind, or Identifier for a word that is no keyword.
TokenKind get_keyword_base_type(std::string_view word);
// True for the built-in function names that are written with a type suffix (CHR for CHR$ ...).
bool is_keyword_with_suffix(std::string_view word);
// The underscore extension names, each as $NOPREFIX also accepts it without its underscore.
std::span<const std::string_view> extension_names();

}  // namespace ts::lexer
