// Numeric and string literals.
//
// A decimal literal's kind follows its suffix, or without one its form: digits only are INTEGER
// (widened to a 64-bit value when large), a point or exponent makes SINGLE up to seven significant
// digits and DOUBLE beyond, with a D exponent or outside SINGLE's range; a CURRENCY literal is its
// exact count of ten-thousandths. &H and &O literals take the 16-bit or 32-bit two's-complement
// reading that BASIC gives them, but with && (_INTEGER64) or ~&& they keep the value of their digits.
#include <charconv>

#include "lexer/cp437.h"
#include "lexer/lexer.h"

namespace ts::lexer {

namespace {

bool has_fraction_or_exponent(std::string_view text) { return text.find_first_of(".Ee") != std::string_view::npos; }

// A value SINGLE holds without becoming infinite or zero; 1E+300 and 1E-50 are DOUBLE.
bool fits_single(double d) {
    const float f = static_cast<float>(d);
    return d == 0.0 || (f != 0.0f && f - f == 0.0f);
}

int significant_digits(std::string_view text) {
    int count = 0;
    bool started = false;
    for (char c : text) {
        if (c == 'E' || c == 'e') break;
        if (c < '0' || c > '9') continue;
        if (c != '0') started = true;
        if (started) ++count;
    }
    return count;
}

double as_double(const NumericValue& v) {
    switch (v.kind) {
    case NumericValue::Integer: return v.int_value;
    case NumericValue::Long:
    case NumericValue::Integer64: return static_cast<double>(v.long_value);
    case NumericValue::Unsigned64: return static_cast<double>(static_cast<uint64_t>(v.long_value));
    default: return v.double_value;
    }
}

NumericValue single_value_of(const NumericValue& v) {
    NumericValue out;
    out.kind = NumericValue::Single;
    out.single_value = static_cast<float>(as_double(v));
    out.double_value = out.single_value;
    return out;
}

NumericValue double_value_of(const NumericValue& v) {
    NumericValue out;
    out.kind = NumericValue::Double;
    out.double_value = as_double(v);
    return out;
}

// 2& is a LONG, 2&& an _INTEGER64; an unsigned value beyond 2^63 - 1 stays what it is.
NumericValue long_value_of(const NumericValue& v, bool wide) {
    if (v.kind == NumericValue::Unsigned64) return v;
    NumericValue out;
    out.kind = wide ? NumericValue::Integer64 : NumericValue::Long;
    out.long_value = v.kind == NumericValue::Integer ? v.int_value : v.long_value;
    return out;
}

// Digits from 2^63 up to 2^64 - 1, which only _UNSIGNED _INTEGER64 holds.
std::optional<NumericValue> unsigned64_value(std::string_view text) {
    uint64_t u = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), u, 10);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    NumericValue v;
    v.kind = NumericValue::Unsigned64;
    v.long_value = static_cast<int64_t>(u);
    return v;
}

// Integer below 2^31, else an _INTEGER64.
NumericValue integer_value(int64_t v) {
    NumericValue out;
    if (v < 2147483648LL) {
        out.kind = NumericValue::Integer;
        out.int_value = static_cast<int32_t>(v);
    } else {
        out.kind = NumericValue::Integer64;
        out.long_value = v;
    }
    return out;
}

// The 16-bit or 32-bit two's-complement reading of an &H/&O value; wider values keep all 64 bits.
NumericValue radix_value(uint64_t u, TypeSuffix suffix) {
    NumericValue out;
    bool integer_ok = suffix == TypeSuffix::None || suffix == TypeSuffix::Integer;
    bool long_ok = integer_ok || suffix == TypeSuffix::Long;
    if (integer_ok && u <= 0xFFFF) {
        out.kind = NumericValue::Integer;
        int64_t v = static_cast<int64_t>(u);
        out.int_value = static_cast<int32_t>(v <= 0x7FFF ? v : v - 65536);
    } else if (long_ok && u >= 0x80000000ULL && u <= 0xFFFFFFFFULL) {
        out.kind = NumericValue::Long;
        out.long_value = static_cast<int64_t>(u) - 4294967296LL;
    } else {
        out.kind = NumericValue::Long;
        out.long_value = static_cast<int64_t>(u);
    }
    return out;
}

// && is _INTEGER64: &HFFFFFFFF&& is 4294967295, the mask that keeps the low 32 bits; digits beyond
// 2^63 - 1 are its two's complement (&HFFFFFFFFFFFFFFFF&& is -1).
NumericValue integer64_value(uint64_t u) {
    NumericValue out;
    out.kind = NumericValue::Integer64;
    out.long_value = static_cast<int64_t>(u);
    return out;
}

// With an unsigned suffix that no extension kind holds (&H1FFFF~%) the digits are the value
// itself, never a negative reading.
NumericValue unsigned_radix_value(uint64_t u) {
    if (u > static_cast<uint64_t>(INT64_MAX)) {
        NumericValue out;
        out.kind = NumericValue::Unsigned64;
        out.long_value = static_cast<int64_t>(u);
        return out;
    }
    return integer_value(static_cast<int64_t>(u));
}

// A suffix of an extension kind (%%, ~%%, ~%, ~&, ~&&) gives the literal that kind when the kind
// holds the digits; &H and &O digits fill a _BYTE as its two's complement (&HFF%% is -1). Digits
// beyond the kind keep the classic reading.
std::optional<NumericValue> extension_value(uint64_t u, TypeSuffix suffix, bool doubled, bool tilde, bool radix) {
    NumericValue out;
    out.kind = NumericValue::Integer;
    if (suffix == TypeSuffix::Integer && doubled && !tilde && u <= (radix ? 0xFFu : 0x7Fu)) {
        out.extension = NumericValue::Byte;
        out.int_value = static_cast<int32_t>(u > 0x7F ? static_cast<int64_t>(u) - 256 : static_cast<int64_t>(u));
        return out;
    }
    if (!tilde || (suffix != TypeSuffix::Integer && suffix != TypeSuffix::Long)) return std::nullopt;
    if (suffix == TypeSuffix::Long && doubled) {
        out.kind = NumericValue::Unsigned64;
        out.long_value = static_cast<int64_t>(u);
        return out;
    }
    const uint64_t top = suffix == TypeSuffix::Long ? 0xFFFFFFFFu : (doubled ? 0xFFu : 0xFFFFu);
    if (u > top) return std::nullopt;
    if (suffix == TypeSuffix::Long) {
        out.kind = NumericValue::Long;
        out.extension = NumericValue::UnsignedLong;
        out.long_value = static_cast<int64_t>(u);
    } else {
        out.extension = doubled ? NumericValue::UnsignedByte : NumericValue::UnsignedInteger;
        out.int_value = static_cast<int32_t>(u);
    }
    return out;
}

// Digits of base 16 or 8 as an unsigned 64-bit value, carried in the Long slot.
std::optional<NumericValue> parse_radix(std::string_view digits, int base) {
    uint64_t u = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), u, base);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    NumericValue v;
    v.kind = NumericValue::Long;
    v.long_value = static_cast<int64_t>(u);
    return v;
}

// The exact count of ten-thousandths a CURRENCY literal's text names (digits, a point, an
// exponent), rounded half to even below that; none when it is beyond 64 bits.
std::optional<int64_t> currency_count(std::string_view text) {
    std::string digits;
    int scale = 4;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
        } else {
            digits += text[i];
            if (point) --scale;
        }
    }
    if (i < text.size()) {
        // An exponent without digits (1E@, 1E+@) reads as none, as a DOUBLE's text does.
        int exponent = 0;
        std::string_view e = text.substr(i + 1);
        if (!e.empty() && e[0] == '+') e.remove_prefix(1);
        const bool digits = !e.empty() && e.back() >= '0' && e.back() <= '9';
        auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), exponent);
        if (digits && (ec != std::errc() || exponent > 40)) return std::nullopt;
        if (exponent < -40) return 0;
        scale += exponent;
    }
    std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "" : digits.substr(first);
    bool round_up = false;
    if (scale < 0) {
        const std::size_t cut = static_cast<std::size_t>(-scale);
        std::string dropped =
            cut >= digits.size() ? std::string(cut - digits.size(), '0') + digits : digits.substr(digits.size() - cut);
        digits = cut >= digits.size() ? "" : digits.substr(0, digits.size() - cut);
        const bool half = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
        const bool odd = !digits.empty() && (digits.back() - '0') % 2 == 1;
        round_up = dropped[0] > '5' || (dropped[0] == '5' && !half) || (half && odd);
        scale = 0;
    }
    digits.append(static_cast<std::size_t>(scale), '0');
    uint64_t count = 0;
    for (char c : digits) {
        if (count > (UINT64_MAX - 9) / 10) return std::nullopt;
        count = count * 10 + static_cast<uint64_t>(c - '0');
    }
    if (round_up) ++count;
    if (count > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(count);
}

}  // namespace

// A trailing suffix character (one more of the same is swallowed: && is &, and `doubled` tells
// so), or ~ with one.
void Lexer::consume_literal_suffix(TypeSuffix& suffix, bool* doubled, bool* tilde) {
    if (current_char() == '~' && !at_end()) {
        advance();
        if (!is_type_suffix(current_char())) return;
        if (tilde) *tilde = true;
    }
    char c = current_char();
    if (at_end() || !is_type_suffix(c)) return;
    suffix = char_to_type_suffix(c);
    advance();
    if (current_char() == c && !at_end()) {
        advance();
        if (doubled) *doubled = true;
    }
}

// number = digits [. digits] [(E|D) [+|-] digits] [suffix]
Token Lexer::lex_number() {
    std::string text;
    bool point = false, exponent = false, d_exponent = false;
    TypeSuffix suffix = TypeSuffix::None;
    bool doubled = false, tilde = false;
    while (!at_end()) {
        char c = current_char();
        if (is_digit(c)) {
            text += c;
            advance();
        } else if (c == '.' && !point && !exponent) {
            text += c;
            point = true;
            advance();
        } else if ((c == 'E' || c == 'e') && !exponent) {
            text += c;
            exponent = true;
            advance();
            if (current_char() == '+' || current_char() == '-') {
                text += current_char();
                advance();
            }
        } else if ((c == 'D' || c == 'd') && !exponent &&
                   (is_digit(peek_char()) || ((peek_char() == '+' || peek_char() == '-') && is_digit(peek_char(2))))) {
            text += 'E';
            exponent = d_exponent = true;
            advance();
            if (current_char() == '+' || current_char() == '-') {
                text += current_char();
                advance();
            }
        } else if (c == '~' || is_type_suffix(c)) {
            consume_literal_suffix(suffix, &doubled, &tilde);
            break;
        } else {
            break;
        }
    }
    bool real = has_fraction_or_exponent(text);
    const bool wide = suffix == TypeSuffix::Long && doubled;
    auto converted = parse_decimal_number(text);
    if (!converted && !real && (suffix == TypeSuffix::None || wide)) converted = unsigned64_value(text);
    if (!converted) return make_error("Invalid numeric literal: " + text);

    TokenKind kind = TokenKind::IntegerLit;
    NumericValue value = *converted;
    switch (suffix) {
    case TypeSuffix::Integer: break;
    case TypeSuffix::Long:
        // 2& is a LONG and 2&& an _INTEGER64, not the INTEGER their digits alone would make.
        kind = TokenKind::LongLit;
        if (!real) value = long_value_of(value, wide);
        break;
    case TypeSuffix::Single:
        kind = TokenKind::SingleLit;
        value = single_value_of(value);
        break;
    case TypeSuffix::Double:
        kind = TokenKind::DoubleLit;
        value = double_value_of(value);
        break;
    case TypeSuffix::String: kind = real ? TokenKind::DoubleLit : TokenKind::IntegerLit; break;
    case TypeSuffix::Currency: {
        // Never through DOUBLE: 900000000000000.1234@ keeps every digit.
        auto count = currency_count(text);
        if (!count) return make_error("Overflow in numeric literal: " + text + "@");
        kind = real ? TokenKind::DoubleLit : TokenKind::IntegerLit;
        value = NumericValue{};
        value.kind = NumericValue::Currency;
        value.currency_value = *count;
        break;
    }
    case TypeSuffix::None:
        if (real && !d_exponent && significant_digits(text) <= 7 && fits_single(value.double_value)) {
            kind = TokenKind::SingleLit;
            value = single_value_of(value);
        } else if (real) {
            kind = TokenKind::DoubleLit;
            value = double_value_of(value);
        }
        break;
    }
    if (!real) {
        const auto u = static_cast<uint64_t>(value.kind == NumericValue::Integer ? value.int_value : value.long_value);
        if (auto narrow = extension_value(u, suffix, doubled, tilde, false)) value = *narrow;
    }
    Token token = make_token(kind, std::move(text));
    token.value = value;
    token.suffix = suffix;
    return token;
}

std::optional<NumericValue> Lexer::parse_decimal_number(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (has_fraction_or_exponent(text)) {
        double d = 0;
        auto [end, ec] = std::from_chars(first, last, d, std::chars_format::general);
        if (ec != std::errc()) return std::nullopt;
        NumericValue v;
        v.kind = NumericValue::Double;
        v.double_value = d;
        return v;
    }
    int64_t n = 0;
    auto [end, ec] = std::from_chars(first, last, n, 10);
    if (ec != std::errc()) return std::nullopt;
    return integer_value(n);
}

std::optional<NumericValue> Lexer::parse_hex_number(std::string_view digits) { return parse_radix(digits, 16); }

std::optional<NumericValue> Lexer::parse_octal_number(std::string_view digits) { return parse_radix(digits, 8); }

// hex = &H hexdigits [suffix] ; octal = &O octdigits [suffix] | & octdigits [suffix]
Token Lexer::lex_hex_or_octal() {
    std::string text = "&";
    advance();
    char letter = current_char();
    bool hex = letter == 'H' || letter == 'h';
    if (hex || letter == 'O' || letter == 'o') {
        text += letter;
        advance();
    }
    std::string digits;
    while (!at_end() && (hex ? is_hex_digit(current_char()) : is_octal_digit(current_char()))) {
        digits += current_char();
        advance();
    }
    if (digits.empty()) return make_error("Empty hex/octal literal");
    text += digits;
    TypeSuffix suffix = TypeSuffix::None;
    bool doubled = false, tilde = false;
    consume_literal_suffix(suffix, &doubled, &tilde);
    auto parsed = hex ? parse_hex_number(digits) : parse_octal_number(digits);
    // Up to 64 bits are kept (wrapped to signed); anything wider is an error, never a silent 0.
    if (!parsed) return make_error("Invalid numeric literal: " + text);
    Token token = make_token(hex ? TokenKind::HexLit : TokenKind::OctalLit, std::move(text));
    const auto u = static_cast<uint64_t>(parsed->long_value);
    if (auto narrow = extension_value(u, suffix, doubled, tilde, true)) token.value = *narrow;
    else if (tilde) token.value = unsigned_radix_value(u);
    else if (suffix == TypeSuffix::Long && doubled) token.value = integer64_value(u);
    else token.value = radix_value(u, suffix);
    return token;
}

namespace {

// Length of a complete UTF-8 sequence starting with lead byte b (0 when b leads none).
int utf8_length(unsigned char b) {
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

// string = " { char | "" } ( " | line end )
// In a UTF-8 source a character code page 437 has becomes its byte; other sources keep theirs.
Token Lexer::lex_string() {
    advance();
    std::string text;
    for (;;) {
        if (at_end()) return make_error("Unterminated string literal");
        char c = current_char();
        if (is_line_end(c)) break;
        if (c == '"') {
            advance();
            if (current_char() != '"' || at_end()) break;
            text += '"';
            advance();
            continue;
        }
        auto b = static_cast<unsigned char>(c);
        int len = b >= 0xC0 && utf8_source ? utf8_length(b) : 0;
        if (len > 0 && position + len <= source.size()) {
            char32_t cp = b & (0x7F >> len);
            bool ok = true;
            for (int i = 1; i < len && ok; ++i) {
                auto cont = static_cast<unsigned char>(source[position + i]);
                ok = (cont & 0xC0) == 0x80;
                cp = (cp << 6) | (cont & 0x3F);
            }
            auto mapped = ok ? unicode_to_cp437(cp) : std::nullopt;
            if (mapped) {
                text += *mapped;
                advance(len);
                continue;
            }
        }
        text += c;
        advance();
    }
    Token token = make_token(TokenKind::StringLit, std::move(text));
    token.suffix = TypeSuffix::String;
    return token;
}

}  // namespace ts::lexer
