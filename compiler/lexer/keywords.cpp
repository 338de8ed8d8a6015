/*
 * Collects the keyword spellings from token_kinds.def at compile time and matches words against
 * them, ignoring ASCII case. The resulting array fills both the map from get_keywords and the
 * faster table behind the single-word look-ups, so the two agree. The names written with a type
 * suffix are a separate list, kept by hand.
 */
#include "lexer/keywords.h"

#include <algorithm>
#include <array>

namespace ts::lexer {

namespace {

constexpr char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

struct KeywordEntry {
    std::string_view text;
    TokenKind kind{};
};

// Unused spelling places are null, and the loops below skip them; a row can't hold more than two.
struct SpelledKind {
    TokenKind kind;
    const char* spellings[2];
};

constexpr SpelledKind kSpelledKinds[] = {
#define TOKEN_KIND(name, number, display, ...) {TokenKind::name, {__VA_ARGS__}},
#include "lexer/token_kinds.def"
#undef TOKEN_KIND
};

// Must count by the same test as the fill loop in kKeywords, or the array would overflow or end in
// empty entries.
constexpr std::size_t count_keys() {
    std::size_t n = 0;
    for (const SpelledKind& row : kSpelledKinds)
        for (const char* text : row.spellings) n += text != nullptr;
    return n;
}

// Every key once, with its kind: the spellings of the token kinds' rows.
constexpr auto kKeywords = [] {
    std::array<KeywordEntry, count_keys()> keys{};
    std::size_t n = 0;
    for (const SpelledKind& row : kSpelledKinds)
        for (const char* text : row.spellings)
            if (text) keys[n++] = {text, row.kind};
    return keys;
}();

// A compile-time counterpart of CaseInsensitiveEqual, whose operator isn't constexpr and so can't
// serve the assertion below.
constexpr bool same_key(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// Without this check a repeated spelling, even one differing just in case, would silently replace
// the earlier kind in both the map and the table.
static_assert(
    [] {
        for (std::size_t i = 0; i < kKeywords.size(); ++i)
            for (std::size_t j = i + 1; j < kKeywords.size(); ++j)
                if (same_key(kKeywords[i].text, kKeywords[j].text)) return false;
        return true;
    }(),
    "a spelling names one token kind");

constexpr std::size_t kLongestKey = [] {
    std::size_t longest = 0;
    for (const KeywordEntry& key : kKeywords) longest = std::max(longest, key.text.size());
    return longest;
}();

// Keep the size equal to the number of names: spare entries would be empty strings, which an empty
// word would match.
constexpr std::array<std::string_view, 29> kSuffixedFunctions = {
    "CHR",   "COMMAND", "DATE", "DIR",   "ENVIRON", "HEX",    "INKEY",  "IOCTL",  "LCASE",  "LEFT",
    "LTRIM", "MID",     "MKD",  "MKI",   "MKL",     "MKS",    "OCT",    "RIGHT",  "RTRIM",  "SPACE",
    "STR",   "STRING",  "TIME", "UCASE", "VARPTR",  "MKDMBF", "MKSMBF", "CVDMBF", "CVSMBF",
};

}  // namespace

// Folds exactly as CaseInsensitiveEqual does, since equal words must hash alike: "a" and "A" both
// give 5381 * 33 + 97 = 177670. The unsigned cast keeps bytes from 128 up independent of char's
// signedness.
uint64_t CaseInsensitiveHash::operator()(std::string_view s) const {
    uint64_t hash = 5381;
    for (char c : s) hash = hash * 33 + static_cast<unsigned char>(fold(c));
    return hash;
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

const KeywordMap& get_keywords() {
    static const KeywordMap map = [] {
        KeywordMap m;
        m.reserve(std::size(kKeywords));
        for (const auto& entry : kKeywords) m[entry.text] = entry.kind;
        return m;
    }();
    return map;
}

namespace {

// The lexer looks up every word it reads, so the look-up is an open-addressing table of the
// keys with a power-of-two size: one multiply to place a word, no division, and nothing to
// follow but the next slot.
class KeywordTable {
public:
    // find runs on the partly filled table here and returns the empty slot where the new key
    // belongs.
    KeywordTable() {
        for (const auto& entry : kKeywords) {
            Slot& slot = slots_[find(entry.text)];
            slot.text = entry.text;
            slot.kind = entry.kind;
        }
    }

    std::optional<TokenKind> lookup(std::string_view word) const {
        // No key is this long, so the word is turned away before it is hashed.
        if (word.size() > kLongestKey) return std::nullopt;
        const Slot& slot = slots_[find(word)];
        if (slot.text.empty()) return std::nullopt;
        return slot.kind;
    }

private:
    struct Slot {
        std::string_view text;
        TokenKind kind = TokenKind::Identifier;
    };
    // Tied to the shift in find: 1024 is 2^10, and 64 - 10 = 54. Doubling the size needs a shift
    // of 53.
    static constexpr std::size_t kSize = 1024;
    static_assert(kSize >= 3 * kKeywords.size(), "over three times the keys, so that probes stay short");

    // The key's slot, or the empty slot where it would go.
    std::size_t find(std::string_view word) const {
        // The product wraps to 64 bits and its top ten bits give a slot from 0 to 1023.
        std::size_t slot = static_cast<std::size_t>(CaseInsensitiveHash{}(word)*0x9E3779B97F4A7C15ULL >> 54);
        // An empty slot ends the probe, which works because keys are never removed and the table
        // is at most a third full. The mask wraps slot 1023 to 0.
        while (!slots_[slot].text.empty() && !CaseInsensitiveEqual{}(slots_[slot].text, word))
            slot = (slot + 1) & (kSize - 1);
        return slot;
    }

    Slot slots_[kSize];
};

}  // namespace

std::optional<TokenKind> get_keyword_from_string(std::string_view word) {
    static const KeywordTable table;
    return table.lookup(word);
}

TokenKind get_keyword_base_type(std::string_view word) {
    return get_keyword_from_string(word).value_or(TokenKind::Identifier);
}

// Expects the word without its suffix: "chr" matches, "CHR$" doesn't.
bool is_keyword_with_suffix(std::string_view word) {
    CaseInsensitiveEqual eq;
    for (auto name : kSuffixedFunctions)
        if (eq(name, word)) return true;
    return false;
}

}  // namespace ts::lexer
