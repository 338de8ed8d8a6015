// block_events: which blocks a line opens, continues or closes. Works on an upper-cased copy,
// splits the line into statements at colons outside strings, and classifies each statement by
// its first word. A single-line IF and REM take the rest of the line.
#include "editor/block_events.h"

#include "editor/keywords.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string upper_copy(const std::string& s) {
    std::string u = s;
    for (char& c : u) c = static_cast<char>(ascii_upper(static_cast<unsigned char>(c)));
    return u;
}

// Where statements begin: after a line number or a label, else at the first non-blank.
size_t statements_start(const std::string& u) {
    size_t i = 0;
    while (i < u.size() && blank(u[i])) ++i;
    if (i < u.size() && ascii_digit(u[i])) {
        while (i < u.size() && ascii_digit(u[i])) ++i;
        while (i < u.size() && blank(u[i])) ++i;
        return i;
    }
    size_t j = i;
    while (j < u.size() && (ascii_alnum(u[j]) || u[j] == '.' || u[j] == '_')) ++j;
    if (j > i && j < u.size() && u[j] == ':' && ascii_alpha(u[i]) && !is_keyword(u.substr(i, j - i))) return j + 1;
    return i;
}

// Whether the text of u from begin to end ends in the word THEN or ELSE, after which a REM
// is a statement of its own.
bool ends_in_then_or_else(const std::string& u, size_t begin, size_t end) {
    while (end > begin && blank(u[end - 1])) --end;
    if (end < begin + 4) return false;
    return (word_at(u, end - 4, "THEN") || word_at(u, end - 4, "ELSE"));
}

// The statements of u from position from, trimmed, empty ones dropped: split at colons outside
// strings, ended by an apostrophe outside a string or by REM at the start of a statement (also
// right after THEN or ELSE).
std::vector<std::string> split_statements(const std::string& u, size_t from) {
    std::vector<std::string> out;
    size_t begin = from;
    bool in_string = false, has_text = false;
    auto close = [&](size_t end) {
        while (begin < end && blank(u[begin])) ++begin;
        while (end > begin && blank(u[end - 1])) --end;
        if (end > begin) out.push_back(u.substr(begin, end - begin));
    };
    size_t i = from;
    for (; i < u.size(); ++i) {
        char c = u[i];
        if (c == '"') {
            in_string = !in_string;
            has_text = true;
        } else if (in_string) {
            continue;
        } else if (c == '\'' || (word_at(u, i, "REM") && (!has_text || ends_in_then_or_else(u, begin, i)))) {
            break;
        } else if (c == ':') {
            close(i);
            begin = i + 1;
            has_text = false;
        } else if (!blank(c)) {
            has_text = true;
        }
    }
    close(i);
    return out;
}

// The run of letters at the start of s after blanks.
std::string leading_letters(const std::string& s, size_t& i) {
    while (i < s.size() && blank(s[i])) ++i;
    size_t b = i;
    while (i < s.size() && ascii_alpha(s[i])) ++i;
    return s.substr(b, i - b);
}

bool only_blanks_after(const std::string& s, size_t pos) {
    for (size_t i = pos; i < s.size(); ++i)
        if (!blank(s[i])) return false;
    return true;
}

// THEN outside strings, with only blanks after it.
bool ends_with_then(const std::string& s) {
    size_t p = find_word(s, "THEN", 0);
    return p != std::string::npos && only_blanks_after(s, p + 4);
}

bool declares_library(const std::string& r) {
    size_t i = 0;
    std::string w = leading_letters(r, i);
    if (w == "LIBRARY") return true;
    if (w == "DYNAMIC" || w == "CUSTOMTYPE" || w == "STATIC") return leading_letters(r, i) == "LIBRARY";
    return false;
}

int commas_outside_parens(const std::string& r) {
    int depth = 0, commas = 0;
    for (char c : r) {
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (c == ',' && depth == 0) ++commas;
    }
    return commas;
}

// DEF FNname(...) without "=" opens a multi-line DEF FN.
bool multi_line_def(const std::string& r) {
    if (r.compare(0, 2, "FN") != 0) return false;
    bool quoted = false;
    int depth = 0;
    for (char c : r) {
        if (c == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (c == '=' && depth == 0) return false;
    }
    return true;
}

struct Classifier {
    std::vector<BlockEv>& out;
    bool* in_decl_lib;
    bool first = true;

    void emit(char kind, const std::string& keyword) { out.push_back(BlockEv{kind, keyword, first}); }

    // Returns false when the statement takes the rest of the line.
    bool statement(const std::string& s) {
        size_t w_end = 0;
        while (w_end < s.size() && (ascii_alnum(s[w_end]) || s[w_end] == '_')) ++w_end;
        std::string w = s.substr(0, w_end);
        size_t r_start = w_end;
        while (r_start < s.size() && s[r_start] == ' ') ++r_start;
        std::string r = s.substr(r_start);

        if (in_decl_lib && *in_decl_lib) {
            if (w == "END" && word_at(r, 0, "DECLARE")) {
                *in_decl_lib = false;
                emit('C', "DECLARE");
            }
            return true;
        }
        if (w == "REM") return false;
        if (w == "IF") {
            if (!ends_with_then(s)) return false;
            emit('O', "IF");
        } else if (w == "DECLARE") {
            if (declares_library(r)) {
                emit('O', "DECLARE");
                if (in_decl_lib) *in_decl_lib = true;
            }
        } else if (w == "ELSEIF") {
            emit('M', "IF");
        } else if (w == "ELSE") {
            emit('M', "IF");
            bool nested_if = r.compare(0, 2, "IF") == 0 && (r.size() == 2 || !ascii_alnum(r[2]));
            if (nested_if && ends_with_then(r)) emit('O', "IF");
        } else if (w == "CASE") {
            emit('M', "SELECT");
        } else if (w == "END") {
            size_t i = 0;
            while (i < r.size() && ascii_alpha(r[i])) ++i;
            std::string k = r.substr(0, i);
            if (k == "IF" || k == "SUB" || k == "FUNCTION" || k == "SELECT" || k == "TYPE" || k == "DEF" ||
                k == "DECLARE")
                emit('C', k);
        } else if (w == "FOR") {
            if (s.find('=') != std::string::npos) emit('O', "FOR");
        } else if (w == "NEXT") {
            for (int n = commas_outside_parens(r) + 1; n > 0; --n) emit('C', "FOR");
        } else if (w == "DO") {
            emit('O', "DO");
        } else if (w == "LOOP") {
            emit('C', "DO");
        } else if (w == "WHILE") {
            if (!r.empty()) emit('O', "WHILE");
        } else if (w == "WEND") {
            emit('C', "WHILE");
        } else if (w == "SELECT") {
            emit('O', "SELECT");
        } else if (w == "SUB" || w == "FUNCTION" || w == "TYPE") {
            if (!r.empty()) emit('O', w);
        } else if (w == "DEF") {
            if (multi_line_def(r)) emit('O', "DEF");
        }
        return true;
    }
};

}  // namespace

void block_events(const std::string& line, std::vector<BlockEv>& out, bool* in_decl_lib) {
    out.clear();
    std::string u = upper_copy(line);
    std::vector<std::string> statements = split_statements(u, statements_start(u));
    Classifier c{out, in_decl_lib};
    for (const std::string& s : statements) {
        if (!c.statement(s)) break;
        c.first = false;
    }
}
