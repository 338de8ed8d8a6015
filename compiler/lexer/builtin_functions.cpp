/*
 * Expands the rows of builtin_functions.def into a constant table and finds rows by name or by
 * token kind. Both look-ups build their index on first use and return pointers into that table,
 * which stay valid for the whole run.
 */
#include "lexer/builtin_functions.h"

#include <unordered_map>
#include <vector>

#include "lexer/keywords.h"

namespace ts::lexer {

namespace {

constexpr BuiltinFunctionRow kRows[] = {
#define BUILTIN_FUNCTION(name, bare, min, max, result, family, token, parse, ...) \
    {name, bare, min, max, result, BuiltinFamily::family, TokenKind::token, BuiltinParse::parse},
#include "lexer/builtin_functions.def"
#undef BUILTIN_FUNCTION
};

bool is_suffix(char c) { return c == '$' || c == '%' || c == '&' || c == '!' || c == '#' || c == '@'; }

}  // namespace

std::span<const BuiltinFunctionRow> builtin_function_rows() { return kRows; }

const BuiltinFunctionRow* find_builtin_function(std::string_view name) {
    static const auto index = [] {
        std::unordered_map<std::string_view, const BuiltinFunctionRow*, CaseInsensitiveHash, CaseInsensitiveEqual> map;
        for (const BuiltinFunctionRow& row : kRows) {
            std::string_view written = row.name;
            // emplace keeps an existing key, so when two rows claim one name the earlier row wins.
            // The keys view the table's own literals and need no storage.
            map.emplace(written, &row);
            // A bare row "CHR$" is found as CHR$ and as CHR; one character is cut off, no more.
            if (row.bare && is_suffix(written.back())) map.emplace(written.substr(0, written.size() - 1), &row);
        }
        return map;
    }();
    auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

const BuiltinFunctionRow* find_builtin_function(TokenKind kind) {
    // Indexed by the kind's number: the expression parser asks for every operand it reads.
    static const auto by_kind = [] {
        std::vector<const BuiltinFunctionRow*> table;
        for (const BuiltinFunctionRow& row : kRows) {
            // Plain names share Identifier, which therefore can't single out a row; its slot stays
            // null.
            if (row.token == TokenKind::Identifier) continue;
            const auto number = static_cast<std::size_t>(row.token);
            // New slots start as null, so kinds in the gaps read as having no row.
            if (number >= table.size()) table.resize(number + 1);
            table[number] = &row;
        }
        return table;
    }();
    const auto number = static_cast<std::size_t>(kind);
    return number < by_kind.size() ? by_kind[number] : nullptr;
}

// The order of the tests matters: equal bounds go before adjacent ones, and the plural follows the
// maximum, so 0 and 1 give "takes 0 or 1 argument".
std::string builtin_argument_counts(const BuiltinFunctionRow& row) {
    auto plural = [](int n) { return n == 1 ? std::string(" argument") : std::string(" arguments"); };
    if (row.max_args == 0) return "takes no arguments";
    if (row.min_args == row.max_args) return "takes " + std::to_string(row.min_args) + plural(row.max_args);
    if (row.max_args == row.min_args + 1)
        return "takes " + std::to_string(row.min_args) + " or " + std::to_string(row.max_args) + plural(row.max_args);
    return "takes " + std::to_string(row.min_args) + " to " + std::to_string(row.max_args) + plural(row.max_args);
}

}  // namespace ts::lexer
