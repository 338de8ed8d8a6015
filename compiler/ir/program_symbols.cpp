/*
 * Spells names as assembler symbols and reads them back. A prefix tells the kinds of symbol apart;
 * after it, spelled turns a name into symbol characters and procedure_name_of undoes that, both
 * working from kCodes. symbol_word and symbol_word_text are a second such pair, with "_" as the
 * escape. Signature and COMMON symbols put a "#" before their code, and their readers split at the
 * first one.
 */
#include "ir/program_symbols.h"

#include <string>

namespace ts::ir {

namespace {

constexpr std::string_view kProcedure = "P.";
constexpr std::string_view kData = "G.";
constexpr std::string_view kGenerator = "T.";
constexpr std::string_view kSignature = "S.";
constexpr std::string_view kCommon = "C.";

struct Code {
    char byte;
    std::string_view text;
};

// No code is the beginning of another, so a spelled name reads back one way only.
constexpr Code kCodes[] = {{'%', "i16"}, {'&', "i32"}, {'!', "f32"}, {'#', "f64"},
                           {'$', "str"}, {'@', "cur"}, {'~', "u"},   {'`', "bit"}};

// Plain ASCII ranges, so the result does not depend on the locale. "$" is not kept, which is why a
// "$" in a spelled name can only start a code.
bool kept(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '_' || b == '.';
}

// With fold_case, my-sub% under "P." becomes P.MY$x2DSUB$i16: "-" has no short code and is written
// as "x" and its two hex digits. No short code starts with "x", so the two forms cannot be
// confused.
std::string spelled(std::string_view prefix, std::string_view name, bool fold_case) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out(prefix);
    out.reserve(prefix.size() + name.size() + 8);
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (kept(b)) {
            out += fold_case && b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : c;
            continue;
        }
        out += '$';
        const Code* code = nullptr;
        for (const Code& k : kCodes)
            if (k.byte == c) code = &k;
        if (code != nullptr) {
            out += code->text;
        } else {
            out += 'x';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

// Takes upper-case digits only, the form the writers here produce; anything else gives -1.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string procedure_symbol(std::string_view name) { return spelled(kProcedure, name, true); }

// Case is kept here, so IR names that differ only in case get different symbols.
std::string data_symbol(std::string_view ir_name) { return spelled(kData, ir_name, false); }

// The name goes in unchanged, so it must already consist of characters a symbol may have.
std::string generator_symbol(std::string_view name) { return std::string(kGenerator) + std::string(name); }

std::string symbol_word(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'a' && b <= 'z') {
            out += static_cast<char>(b - 'a' + 'A');
        } else if ((b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) {
            out += c;
        } else if (c == '_') {
            out += "__";
        } else {
            // A hex digit follows this "_", never a second "_", so the escape differs from a
            // doubled underscore: a.b gives A_2EB and a_b gives A__B.
            out += '_';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

std::string symbol_word_text(std::string_view word) {
    std::string text;
    // Each branch also steps over what it has read: one more character for "__", two more for a
    // hex pair. A "_" that starts neither is dropped.
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '_') text += word[i];
        else if (i + 1 < word.size() && word[i + 1] == '_') text += word[++i];
        else if (i + 2 < word.size() && hex_value(word[i + 1]) >= 0 && hex_value(word[i + 2]) >= 0)
            text += static_cast<char>(hex_value(word[i + 1]) * 16 + hex_value(word[i + 2])), i += 2;
    }
    return text;
}

bool is_program_symbol(std::string_view symbol) { return symbol.starts_with(kProcedure) || symbol.starts_with(kData); }

std::string signature_symbol(std::string_view procedure, std::string_view code) {
    // Cuts off the first two characters without looking at them, so the argument must be a
    // procedure symbol: P.MY with code X gives S.MY#X.
    return std::string(kSignature).append(procedure.substr(kProcedure.size())).append("#").append(code);
}

std::string signature_procedure(std::string_view symbol) {
    // A spelled name has no "#" of its own, since that byte is written $f64, so the first one ends
    // the name.
    const std::size_t hash = symbol.find('#');
    if (!symbol.starts_with(kSignature) || hash == std::string_view::npos) return "";
    return std::string(kProcedure).append(symbol.substr(kSignature.size(), hash - kSignature.size()));
}

std::string common_symbol(std::string_view block, int position, std::string_view code) {
    return std::string(kCommon).append(block).append(".").append(std::to_string(position)).append("#").append(code);
}

bool common_symbol_place(std::string_view symbol, std::string& block, int& position) {
    // The first "." after the prefix ends the block, so the block's spelling must not contain one.
    // A position without digits is refused by the last test below.
    const std::size_t dot = symbol.find('.', kCommon.size()), hash = symbol.find('#');
    if (!symbol.starts_with(kCommon) || dot == std::string_view::npos || hash == std::string_view::npos ||
        hash <= dot + 1)
        return false;
    position = 0;
    for (const char c : symbol.substr(dot + 1, hash - dot - 1)) {
        // Checked before each digit is added, so the largest position is 999999999, which fits an
        // int. On a false return position may already have changed, but block has not.
        if (c < '0' || c > '9' || position > 99999999) return false;
        position = position * 10 + (c - '0');
    }
    block = symbol.substr(kCommon.size(), dot - kCommon.size());
    return true;
}

std::string procedure_name_of(std::string_view symbol) {
    if (!symbol.starts_with(kProcedure)) return "";
    std::string name;
    for (std::size_t i = kProcedure.size(); i < symbol.size();) {
        if (symbol[i] != '$') {
            name += symbol[i++];
            continue;
        }
        const std::string_view rest = symbol.substr(i + 1);
        const Code* code = nullptr;
        for (const Code& k : kCodes)
            if (rest.starts_with(k.text)) code = &k;
        if (code != nullptr) {
            name += code->byte;
            i += 1 + code->text.size();
        } else if (rest.size() >= 3 && rest[0] == 'x' && hex_value(rest[1]) >= 0 && hex_value(rest[2]) >= 0) {
            name += static_cast<char>(hex_value(rest[1]) * 16 + hex_value(rest[2]));
            i += 4;
        } else {
            // An unknown code makes the whole result empty rather than a partly decoded name.
            return "";
        }
    }
    return name;
}

}  // namespace ts::ir
