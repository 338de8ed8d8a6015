// Context-help token: the word at a column, widened to a two-word keyword when its neighbour
// completes one, else mapped to a property, method or event topic, or stripped of a suffix.
#include "help_parser.h"

#include <cctype>

namespace {

bool alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool alpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool word_char(char c) { return alnum(c) || c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '_'; }

// Completes a two-word keyword around the word [start, end) (upper case w); false when none.
bool two_word_keyword(const std::string& line, int start, int end, const std::string& w, HelpToken& tok) {
    const int n = static_cast<int>(line.size());
    for (const std::string& entry : HelpParser::MultiWordKeywords()) {
        std::string upper = to_upper(entry);
        size_t space = upper.find(' ');
        std::string a = upper.substr(0, space), b = upper.substr(space + 1);
        if (w == a) {
            int i = end;
            while (i < n && line[i] == ' ') ++i;
            int j = i;
            while (j < n && (alnum(line[j]) || line[j] == '_' || line[j] == '$')) ++j;
            if (to_upper(line.substr(i, j - i)) == b) {
                tok = HelpToken{entry, start, j};
                return true;
            }
        }
        if (w == b) {
            int i = start;
            while (i > 0 && line[i - 1] == ' ') --i;
            int j = i;
            while (j > 0 && (alnum(line[j - 1]) || line[j - 1] == '_')) --j;
            if (j < i && to_upper(line.substr(j, i - j)) == a) {
                tok = HelpToken{entry, j, end};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

const std::vector<std::string>& HelpParser::MultiWordKeywords() {
    static const std::vector<std::string> mw = {
        "LINE INPUT", "SELECT CASE",  "CASE ELSE",  "VIEW PRINT",     "OPTION BASE",   "OPTION EXPLICIT",
        "DEF SEG",    "EXIT DO",      "EXIT FOR",   "EXIT SUB",       "EXIT FUNCTION", "END IF",
        "END SUB",    "END FUNCTION", "END SELECT", "END TYPE",       "PRINT USING",   "LPRINT USING",
        "ON ERROR",   "ON KEY",       "ON TIMER",   "DEF FN",         "CALL ABSOLUTE", "PALETTE USING",
        "TIMER ON",   "TIMER OFF",    "END DEF",    "COMMAND BUTTON", "OPTION BUTTON"};
    return mw;
}

// The topic name for a word w that two-word keywords did not take: a property or method after
// a '.', an event for a handler name, or the word without a trailing type suffix.
static std::string topic_word(const std::string& w, bool after_dot, const HelpDatabase& db) {
    if (after_dot)
        for (const char* suffix : {" PROPERTY", " METHOD"})
            if (db.FindTopic(w + suffix)) return w + suffix;
    if (db.FindTopic(w)) return w;
    size_t p = w.rfind('_');
    if (p != std::string::npos && p > 0 && p + 1 < w.size() && db.FindTopic(w.substr(p + 1) + " EVENT"))
        return w.substr(p + 1) + " EVENT";
    std::string shortened = w;
    while (!shortened.empty() && !alpha(shortened.back()) && shortened.back() != '$') shortened.pop_back();
    return shortened.size() != w.size() && db.FindTopic(shortened) ? shortened : w;
}

HelpToken HelpParser::GetTokenAt(const std::string& line, int column, const HelpDatabase& db) {
    if (line.empty() || column < 0) return {};
    const int n = static_cast<int>(line.size());
    if (column >= n) column = n - 1;
    int start = column, end = column;
    while (start > 0 && word_char(line[start - 1])) --start;
    while (end < n && word_char(line[end])) ++end;
    if (start == end) return {};
    std::string w = to_upper(line.substr(start, end - start));
    HelpToken tok;
    if (two_word_keyword(line, start, end, w, tok)) return tok;
    return HelpToken{topic_word(w, start > 0 && line[start - 1] == '.', db), start, end};
}
