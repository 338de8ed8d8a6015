/*
 * Provides the ASCII text helpers behind the help's case-insensitive lookup; bytes outside A-Z and
 * a-z pass through case conversion unchanged.
 */
#include "help_text.h"

static unsigned char lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

std::string to_upper(const std::string& s) {
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return u;
}

std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

uint64_t CIHashHelp::operator()(const std::string& s) const {
    uint64_t h = 5381;
    // Folds case through the same function as CIEqualHelp: names that compare equal must hash
    // equally, or the maps would miss them.
    for (unsigned char c : s) h = h * 33 + lower(c);
    return h;
}

bool CIEqualHelp::operator()(const std::string& a, const std::string& b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
