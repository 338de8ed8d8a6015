/*
 * Splits a name into stem and suffix, and reads from the suffix both the plain type and the
 * extension integer kind. spell_name finds the split, then hands the suffix to suffix_type and
 * int_kind_of. own_suffix goes the other way, from a type back to its text, and is_own_suffix
 * compares the two. No state is kept, and the views in a NameSpelling point into the caller's
 * name.
 */
#include "lexer/name_spelling.h"

namespace ts::lexer {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The width written after a backquote; 0 when no digits follow.
int bit_width(std::string_view digits) {
    int width = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        // Growth ends once width reaches 1000, so it stays at most 9999 and a long run of digits
        // cannot overflow.
        if (width < 1000) width = width * 10 + (c - '0');
    }
    return width;
}

int32_t int_kind_of(std::string_view suffix) {
    // A longer ending must come before the shorter one it contains: with "%%" first, "~%%" would
    // give 1 instead of 2.
    static const std::pair<std::string_view, int32_t> endings[] = {{"~%%", 2}, {"%%", 1},  {"~%&", 6}, {"%&", 5},
                                                                   {"~%", 3},  {"~&&", 6}, {"&&", 5},  {"~&", 4}};
    for (const auto& [tail, kind] : endings)
        if (ends_with(suffix, tail)) return kind;
    const std::size_t tick = suffix.rfind('`');
    if (tick == std::string_view::npos) return 0;
    int width = bit_width(suffix.substr(tick + 1));
    if (width < 1) width = 1;
    if (width > 64) width = 64;
    const int32_t kind = tick > 0 && suffix[tick - 1] == '~' ? 8 : 7;
    // The kind sits in the low byte and the width above it: "`5" gives 7 + 5 * 256 = 1287.
    return kind + width * 256;
}

}  // namespace

bool starts_suffix(char c) { return is_type_suffix(c) || c == '~' || c == '`'; }

TypeSuffix bit_field_type(int width, bool is_unsigned) {
    // An unsigned width of 32 already takes Long, while a signed 32 still takes Integer.
    return width > 32 || (is_unsigned && width >= 32) ? TypeSuffix::Long : TypeSuffix::Integer;
}

NameSpelling spell_name(std::string_view name) {
    // A name starts with a letter or "_"; words the compiler makes up ("$RESIZE") keep their first
    // character.
    std::size_t at = name.empty() ? 0 : 1;
    while (at < name.size() && !starts_suffix(name[at])) ++at;
    NameSpelling out;
    out.stem = name.substr(0, at);
    out.suffix = name.substr(at);
    out.type = suffix_type(out.suffix);
    out.int_kind = int_kind_of(out.suffix);
    return out;
}

TypeSuffix suffix_type(std::string_view suffix) {
    if (const std::size_t tick = suffix.find('`'); tick != std::string_view::npos)
        return bit_field_type(bit_width(suffix.substr(tick + 1)), suffix.front() == '~');
    TypeSuffix type = TypeSuffix::None;
    for (char c : suffix)
        if (is_type_suffix(c)) type = char_to_type_suffix(c);
    return type;
}

std::string own_suffix(TypeSuffix type, int32_t int_kind, bool float_word, bool offset_word) {
    const int32_t low = int_kind & 0xFF;
    if (low == 7 || low == 8) {
        const int32_t width = int_kind >> 8;
        return std::string(low == 8 ? "~`" : "`") + (width > 1 ? std::to_string(width) : "");
    }
    static const char* const kWords[] = {"", "%%", "~%%", "~%", "~&", "&&", "~&&"};
    if (low >= 1 && low <= 6) return offset_word && low >= 5 ? (low == 5 ? "%&" : "~%&") : kWords[low];
    if (type == TypeSuffix::None) return "";
    if (type == TypeSuffix::Double && float_word) return "##";
    // The value of each TypeSuffix enumerator is its own character; None has returned above.
    return std::string(1, static_cast<char>(type));
}

bool is_own_suffix(std::string_view suffix, std::string_view own) {
    if (own.empty() || suffix.empty()) return false;
    if (suffix == own) return true;
    // A _BIT's width is read from its digits: `1 and `01 are the _BIT that ` is.
    const int32_t kind = int_kind_of(suffix), low = kind & 0xFF;
    // "`01" reads as kind 7 + 256 = 263, which own_suffix writes back as "`".
    return (low == 7 || low == 8) && own_suffix(suffix_type(suffix), kind) == own;
}

std::string stem_key(std::string_view name) {
    std::string key(spell_name(name).stem);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

}  // namespace ts::lexer
