/*
 * Holds the case-insensitive keyword set, empty until init_keywords has run, and finds whole words
 * in source lines by exact comparison.
 */
#include "editor/keywords.h"

#include <cstring>

KeywordSet g_keywords;

void init_keywords() {
    for (const char* const* k = g_kw_list; *k; ++k) g_keywords.insert(*k);
}

bool is_keyword(const std::string& s) { return g_keywords.count(s) != 0; }

const std::string* keyword_spelling(const std::string& s) {
    auto it = g_keywords.find(s);
    return it == g_keywords.end() ? nullptr : &*it;
}

static bool ident_char(char c) { return ascii_alnum(c) || c == '_'; }

bool word_at(const std::string& s, size_t pos, const char* word) {
    size_t n = std::strlen(word);
    // Testing pos first keeps the unsigned subtraction from wrapping.
    if (pos > s.size() || s.size() - pos < n) return false;
    if (s.compare(pos, n, word) != 0) return false;
    if (pos > 0 && ident_char(s[pos - 1])) return false;
    // A following '$' makes a different name: LEFT does not match at the start of LEFT$.
    if (pos + n < s.size() && (ident_char(s[pos + n]) || s[pos + n] == '$')) return false;
    return true;
}

size_t find_word(const std::string& s, const char* word, size_t start) {
    // start must lie outside a string, since quotes before it are not counted.
    bool in_string = false;
    for (size_t i = start; i < s.size(); ++i) {
        if (s[i] == '"') {
            in_string = !in_string;
            continue;
        }
        if (!in_string && word_at(s, i, word)) return i;
    }
    return std::string::npos;
}
