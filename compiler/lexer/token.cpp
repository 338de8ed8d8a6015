/*
 * Turns file names into numbers and back, packs numeric values into nine bytes, and writes tokens
 * and locations as text. Kind names and the set of suffix characters are tables built at compile
 * time. The file-name table is the one piece of mutable shared state, guarded by its mutex.
 * Token::to_string draws on the rest: the kind name, the unpacked value and the location, whose
 * file number is looked up in that table.
 */
#include "lexer/token.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace ts::lexer {

namespace {

// Expands the kind list once to find its highest number; the extra slot makes that number itself a
// valid index.
constexpr std::size_t kKindSlots = [] {
    std::size_t highest = 0;
#define TOKEN_KIND(name, number, ...) highest = std::max<std::size_t>(highest, number);
#include "lexer/token_kinds.def"
#undef TOKEN_KIND
    return highest + 1;
}();

// Display names indexed by kind number; null entries print as "UNKNOWN".
constexpr std::array<const char*, kKindSlots> make_kind_names() {
    std::array<const char*, kKindSlots> names{};
#define TOKEN_KIND(name, number, display, ...) names[number] = display;
#include "lexer/token_kinds.def"
#undef TOKEN_KIND
    return names;
}

constexpr std::array<const char*, kKindSlots> kKindNames = make_kind_names();

constexpr std::array<bool, 256> make_suffix_table() {
    std::array<bool, 256> table{};
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    for (char c : std::string_view("%&!#$@")) table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kIsSuffix = make_suffix_table();

}  // namespace

namespace {

// The keys of ids are views into the strings of names, so a name must never be removed or changed.
// Both members start with the empty name, which fixes it at 0.
struct FileNameTable {
    std::mutex mutex;
    // A deque keeps every name where it is, so the views handed out stay valid.
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, uint32_t> ids{{"", 0}};
};

FileNameTable& file_names() {
    static FileNameTable table;
    return table;
}

}  // namespace

uint32_t file_name_id(std::string_view name) {
    FileNameTable& table = file_names();
    // Held over both the lookup and the insertion, so that two threads cannot give one name two
    // numbers.
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.ids.find(name);
    if (found != table.ids.end()) return found->second;
    // Taken before the append, the size is the index the new name will get.
    auto id = static_cast<uint32_t>(table.names.size());
    table.ids.emplace(table.names.emplace_back(name), id);
    return id;
}

std::string_view file_name_of(uint32_t id) {
    FileNameTable& table = file_names();
    std::lock_guard<std::mutex> lock(table.mutex);
    return id < table.names.size() ? std::string_view(table.names[id]) : std::string_view();
}

// The kind takes the low four bits of kind_, the extension kind the next three.
PackedNumber& PackedNumber::operator=(const NumericValue& v) {
    // An UnsignedLong extension on a Long gives 1 | (4 << 4) = 65. Valid pairs stay between 0 and
    // 70, so none collides with kNone, which is -1.
    kind_ = static_cast<int8_t>(v.kind | (v.extension << 4));
    switch (v.kind) {
    // Only the bytes this kind uses are written; the others may keep an older value, so a reader
    // must go by the kind. memcpy is needed because bits_ has no alignment guarantee.
    case NumericValue::Integer: std::memcpy(bits_, &v.int_value, sizeof v.int_value); break;
    case NumericValue::Long:
    case NumericValue::Integer64:
    case NumericValue::Unsigned64: std::memcpy(bits_, &v.long_value, sizeof v.long_value); break;
    case NumericValue::Single: std::memcpy(bits_, &v.single_value, sizeof v.single_value); break;
    case NumericValue::Double: std::memcpy(bits_, &v.double_value, sizeof v.double_value); break;
    case NumericValue::Currency: std::memcpy(bits_, &v.currency_value, sizeof v.currency_value); break;
    }
    return *this;
}

// A Single also carries its value widened to double, as the lexer writes it.
NumericValue PackedNumber::operator*() const {
    // Call only when has_value() holds: kNone would unpack to 15, which is no Kind. Fields the
    // kind does not use keep their defaults.
    NumericValue v;
    v.kind = static_cast<NumericValue::Kind>(kind_ & 0x0F);
    v.extension = static_cast<NumericValue::Extension>(kind_ >> 4);
    switch (v.kind) {
    case NumericValue::Integer: std::memcpy(&v.int_value, bits_, sizeof v.int_value); break;
    case NumericValue::Long:
    case NumericValue::Integer64:
    case NumericValue::Unsigned64: std::memcpy(&v.long_value, bits_, sizeof v.long_value); break;
    case NumericValue::Single:
        std::memcpy(&v.single_value, bits_, sizeof v.single_value);
        v.double_value = v.single_value;
        break;
    case NumericValue::Double: std::memcpy(&v.double_value, bits_, sizeof v.double_value); break;
    case NumericValue::Currency: std::memcpy(&v.currency_value, bits_, sizeof v.currency_value); break;
    }
    return v;
}

std::string SourceLocation::to_string() const {
    std::string out(file());
    out += ':';
    out += std::to_string(line);
    out += ':';
    out += std::to_string(column);
    return out;
}

bool is_type_suffix(char c) { return kIsSuffix[static_cast<unsigned char>(c)]; }

TypeSuffix char_to_type_suffix(char c) { return is_type_suffix(c) ? static_cast<TypeSuffix>(c) : TypeSuffix::None; }

std::string NumericValue::to_string() const {
    std::ostringstream out;
    switch (kind) {
    case Integer: out << int_value << '%'; break;
    case Long: out << long_value << '&'; break;
    case Integer64: out << long_value << "&&"; break;
    // The value is stored as signed bits, so without the cast 2^64 - 1 would print as -1.
    case Unsigned64: out << static_cast<uint64_t>(long_value) << "~&&"; break;
    case Single: out << static_cast<double>(single_value) << '!'; break;
    case Double: out << double_value << '#'; break;
    case Currency: out << currency_value << '@'; break;
    }
    return out.str();
}

std::string_view token_kind_name(TokenKind kind) {
    auto n = static_cast<std::size_t>(kind);
    if (n < kKindSlots && kKindNames[n] != nullptr) return kKindNames[n];
    return "UNKNOWN";
}

bool is_keyword(TokenKind kind) {
    auto n = static_cast<unsigned>(kind);
    // Both ends are included, and so in the two tests below. These ranges rest on the numbering in
    // token_kinds.def, so a kind added or renumbered there must fall in the right one.
    return n >= 45 && n <= 269;
}

bool is_operator(TokenKind kind) {
    auto n = static_cast<unsigned>(kind);
    return n >= 15 && n <= 35;
}

bool is_literal(TokenKind kind) {
    auto n = static_cast<unsigned>(kind);
    return n >= 8 && n <= 14;
}

// data() ends in a null here because token_kind_name only returns views of whole C strings.
const char* Token::kind_name() const { return token_kind_name(kind).data(); }

std::string Token::to_string() const {
    std::string out = "Token(";
    out += token_kind_name(kind);
    out += ", \"";
    out += text;
    out += '"';
    if (value) {
        out += ", value=";
        out += value->to_string();
    }
    if (suffix != TypeSuffix::None) {
        out += ", suffix=";
        out += static_cast<char>(suffix);
    }
    out += ", ";
    out += location.to_string();
    out += ')';
    return out;
}

}  // namespace ts::lexer
