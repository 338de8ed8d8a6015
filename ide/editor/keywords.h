// The keyword set of the editor and the whole-word tests the line scanners share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

// The keywords in capitals and ASCII order, ended by a null pointer.
extern const char* const g_kw_list[];

inline unsigned char ascii_upper(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

inline bool ascii_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
inline bool ascii_alnum(char c) { return ascii_alpha(c) || ascii_digit(c); }

// Case-insensitive hash over ASCII letters; other bytes (CP437 128-255 too) count as they are.
struct CIHash {
    size_t operator()(const std::string& s) const {
        uint64_t h = 5381;
        for (unsigned char c : s) h = h * 33 + ascii_upper(c);
        return static_cast<size_t>(h);
    }
};

struct CIEqual {
    bool operator()(const std::string& a, const std::string& b) const {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (ascii_upper(static_cast<unsigned char>(a[i])) != ascii_upper(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};

using KeywordSet = std::unordered_set<std::string, CIHash, CIEqual>;
extern KeywordSet g_keywords;

// Fills g_keywords from g_kw_list; called once at start-up.
void init_keywords();
// Whether s is a keyword in any letter case (suffix characters count: CHR$ yes, CHR no).
bool is_keyword(const std::string& s);
// The keyword list's own spelling of s, or null when s is no keyword.
const std::string* keyword_spelling(const std::string& s);

// Whether word stands at pos of s as a whole word (exact comparison; callers pass upper case).
bool word_at(const std::string& s, size_t pos, const char* word);
// First position from start where word stands as a whole word outside double quotes; npos if none.
size_t find_word(const std::string& s, const char* word, size_t start);
