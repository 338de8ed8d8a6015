// Words and line heads: identifiers and keywords with their suffixes and dotted names, the pre-scan
// for record variables (so that p.x lexes as a member access), $NOPREFIX renaming, line numbers and
// labels, and $ meta-commands.
#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lexer/keywords.h"
#include "lexer/lexer.h"
#include "lexer/name_spelling.h"

namespace ts::lexer {

namespace {

constexpr std::array<std::string_view, 19> kBuiltinTypeNames = {
    "INTEGER",   "LONG",      "SINGLE",   "DOUBLE", "STRING", "CURRENCY", "ANY",    "_BYTE", "BYTE", "_INTEGER64",
    "INTEGER64", "_UNSIGNED", "UNSIGNED", "_FLOAT", "FLOAT",  "_OFFSET",  "OFFSET", "_BIT",  "BIT",
};

constexpr std::array<std::string_view, 119> kNoPrefixNames = {
    "_ALLOWFULLSCREEN",
    "_ALPHA",
    "_ALPHA32",
    "_ATAN2",
    "_AUTODISPLAY",
    "_BIT",
    "_BLUE",
    "_BLUE32",
    "_BYTE",
    "_CEIL",
    "_CINP",
    "_CLEARCOLOR",
    "_CONSOLE",
    "_CONSOLEINPUT",
    "_CONSOLETITLE",
    "_COPYIMAGE",
    "_CTRLCLICKED",
    "_CTRLFREE",
    "_CTRLFREEALL",
    "_CTRLSTATE",
    "_D2R",
    "_DELAY",
    "_DESKTOPHEIGHT",
    "_DESKTOPWIDTH",
    "_DEST",
    "_DIREXISTS",
    "_DISPLAY",
    "_DONTWAIT",
    "_EMBEDDED",
    "_EMBEDDED$",
    "_ERRORLINE",
    "_EXPLICIT",
    "_EXPLICITARRAY",
    "_FILEEXISTS",
    "_FLOAT",
    "_FONT",
    "_FONTHEIGHT",
    "_FONTWIDTH",
    "_FREEFONT",
    "_FREEIMAGE",
    "_FULLSCREEN",
    "_GREEN",
    "_GREEN32",
    "_HEIGHT",
    "_HIDE",
    "_HYPOT",
    "_ICON",
    "_INPUTBOX",
    "_INPUTBOX$",
    "_INTEGER64",
    "_KEYCLEAR",
    "_KEYDOWN",
    "_KEYHIT",
    "_LIMIT",
    "_LOADFONT",
    "_LOADIMAGE",
    "_MEMCOPY",
    "_MEMEXISTS",
    "_MEMFREE",
    "_MEMGET",
    "_MEMNEW",
    "_MEMPUT",
    "_MESSAGEBOX",
    "_MIDDLE",
    "_MOUSEBUTTON",
    "_MOUSEINPUT",
    "_MOUSEX",
    "_MOUSEY",
    "_NEWIMAGE",
    "_OFFSET",
    "_OS$",
    "_PI",
    "_PRINTSTRING",
    "_PRINTWIDTH",
    "_PUTIMAGE",
    "_R2D",
    "_RED",
    "_RED32",
    "_RESIZE",
    "_RESIZEHEIGHT",
    "_RESIZEWIDTH",
    "_RGB",
    "_RGB32",
    "_RGBA",
    "_RGBA32",
    "_ROUND",
    "_SCREENEXISTS",
    "_SCREENHIDE",
    "_SCREENIMAGE",
    "_SCREENMOVE",
    "_SCREENSHOW",
    "_SCREENX",
    "_SCREENY",
    "_SETALPHA",
    "_SMOOTH",
    "_SNDBAL",
    "_SNDCLOSE",
    "_SNDCOPY",
    "_SNDGETPOS",
    "_SNDLEN",
    "_SNDLOOP",
    "_SNDOPEN",
    "_SNDPAUSE",
    "_SNDPAUSED",
    "_SNDPLAY",
    "_SNDPLAYCOPY",
    "_SNDPLAYFILE",
    "_SNDPLAYING",
    "_SNDSETPOS",
    "_SNDSTOP",
    "_SNDVOL",
    "_SOURCE",
    "_SQUAREPIXELS",
    "_STRETCH",
    "_TITLE",
    "_TRIM",
    "_TRIM$",
    "_UNSIGNED",
    "_WIDTH",
};

// Meta-commands that are accepted and passed on as a REM. $LIB is handled before lexing and is
// ignored here like the others, so that REM $LIB: lines compile.
constexpr std::array<std::string_view, 19> kIgnoredMetaNames = {
    "$SCREENHIDE", "$SCREENSHOW",      "$VERSIONINFO", "$RESIZE",        "$COLOR", "$ASSERTS", "$DEBUG",
    "$CHECKING",   "$VIRTUALKEYBOARD", "$UNSTABLE",    "$MIDISOUNDFONT", "$IF",    "$ELSE",    "$ELSEIF",
    "$END",        "$ENDIF",           "$LET",         "$ERROR",         "$LIB",
};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string to_upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upper(c);
    return out;
}

bool is_word_char(char c) { return Lexer::is_identifier_continue(c); }
bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Prepares one line for the pre-scan: quoted text blanked, an apostrophe comment cut, upper case.
// The copy goes into one buffer reused for every line, so the pre-scan allocates nothing per line.
void scan_copy(std::string_view line, std::string& copy) {
    copy.resize(line.size());
    std::size_t n = 0;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            copy[n++] = ' ';
        } else if (quoted) {
            copy[n++] = ' ';
        } else if (c == '\'') {
            break;
        } else {
            copy[n++] = upper(c);
        }
    }
    copy.resize(n);
}

bool is_rem_line(const std::string& u) {
    std::size_t i = u.find_first_not_of(" \t");
    if (i == std::string::npos || u.compare(i, 3, "REM") != 0) return false;
    return i + 3 >= u.size() || !is_word_char(u[i + 3]);
}

// The name declared by the "AS" at position at, or empty.
std::string declared_name(const std::string& u, std::size_t at) {
    std::size_t end = at;
    while (end > 0 && is_blank(u[end - 1])) --end;
    if (end == 0) return "";
    if (u[end - 1] == ')') {
        int depth = 0;
        std::size_t p = end;
        while (p > 0) {
            --p;
            if (u[p] == ')') ++depth;
            else if (u[p] == '(' && --depth == 0) break;
        }
        if (depth != 0) return "";
        end = p;
        while (end > 0 && is_blank(u[end - 1])) --end;
    }
    std::size_t begin = end;
    while (begin > 0 && (is_word_char(u[begin - 1]) || u[begin - 1] == '.')) --begin;
    std::string name = u.substr(begin, end - begin);
    return name.substr(0, name.find('.'));
}

// The user type named after the "AS" at position at, or empty when it is no user type.
bool names_user_type(const std::string& u, std::size_t at) {
    std::size_t p = at + 2;
    while (p < u.size() && is_blank(u[p])) ++p;
    std::size_t begin = p;
    while (p < u.size() && is_word_char(u[p])) ++p;
    if (p == begin || Lexer::is_digit(u[begin])) return false;
    if (p < u.size() && is_type_suffix(u[p])) return false;
    return !contains(kBuiltinTypeNames, std::string_view(u).substr(begin, p - begin));
}

// The words that start a form or control declaration (FORM Form1, COMMAND BUTTON Ok, Cancel).
constexpr std::array<std::string_view, 10> kControlWords = {
    "FORM",   "LABEL",    "TEXTBOX",      "COMMANDBUTTON", "COMMAND BUTTON",
    "BUTTON", "CHECKBOX", "OPTIONBUTTON", "OPTION BUTTON", "RADIOBUTTON",
};

std::size_t skip_blanks(const std::string& u, std::size_t p) {
    while (p < u.size() && is_blank(u[p])) ++p;
    return p;
}

// Length of the control word at p (a two-word form may have several blanks between), or 0.
std::size_t control_word_length(const std::string& u, std::size_t p) {
    for (std::string_view word : kControlWords) {
        std::size_t space = word.find(' ');
        std::size_t q = p;
        if (space == std::string_view::npos) {
            if (u.compare(q, word.size(), word) != 0) continue;
            q += word.size();
        } else {
            if (u.compare(q, space, word.substr(0, space)) != 0) continue;
            std::size_t r = skip_blanks(u, q + space);
            if (r == q + space || u.compare(r, word.size() - space - 1, word.substr(space + 1)) != 0) continue;
            q = r + word.size() - space - 1;
        }
        if (q < u.size() && is_word_char(u[q])) continue;
        return q - p;
    }
    return 0;
}

// Names declared by a control declaration in the statement [begin, end), as the parser reads it:
// a control word, then names separated by commas, then the end of the statement or ELSE.
std::vector<std::string> declared_controls(const std::string& u, std::size_t begin, std::size_t end) {
    std::vector<std::string> names;
    std::size_t p = skip_blanks(u, begin);
    std::size_t word = control_word_length(u, p);
    if (word == 0) return {};
    p += word;
    for (;;) {
        p = skip_blanks(u, p);
        std::size_t start = p;
        while (p < end && is_word_char(u[p])) ++p;
        if (p == start || Lexer::is_digit(u[start])) return {};
        names.push_back(u.substr(start, p - start));
        p = skip_blanks(u, p);
        if (p < end && u[p] == ',') {
            ++p;
            continue;
        }
        bool at_else = u.compare(p, 4, "ELSE") == 0 && (p + 4 >= end || !is_word_char(u[p + 4]));
        return (p >= end || at_else) ? names : std::vector<std::string>{};
    }
}

// Statement keywords that take a file number. Written against it (PRINT#1, LINE INPUT#1, AS#2)
// the keyword and the # are two tokens, not a name with a # suffix.
bool takes_file_number(std::string_view word) {
    static constexpr TokenKind kKinds[] = {
        TokenKind::KwPrint, TokenKind::KwWrite, TokenKind::KwInput,    TokenKind::KwClose,  TokenKind::KwGet,
        TokenKind::KwPut,   TokenKind::KwField, TokenKind::KwLock,     TokenKind::KwUnlock, TokenKind::KwSeek,
        TokenKind::KwWidth, TokenKind::KwAs,    TokenKind::KwIoctlStr,
    };
    std::optional<TokenKind> kind = get_keyword_from_string(word);
    return kind && std::find(std::begin(kKinds), std::end(kKinds), *kind) != std::end(kKinds);
}

// The first letters of the words may_declare_names looks for, in both cases: a table, because
// the test runs for every byte of the program.
constexpr std::array<bool, 256> kDeclarationLetters = [] {
    std::array<bool, 256> letters{};
    for (char c : std::string_view("AFLTBCaflbtc")) letters[static_cast<unsigned char>(c)] = true;
    return letters;
}();

// Whether the line holds, in any case, "AS" or a part that every control word has. A line
// without them declares nothing, and most lines are passed over without the copy below.
bool may_declare_names(std::string_view line) {
    auto at = [&](std::size_t i, std::string_view word) {
        if (line.size() - i < word.size()) return false;
        for (std::size_t k = 1; k < word.size(); ++k)
            if (upper(line[i + k]) != word[k]) return false;
        return true;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!kDeclarationLetters[static_cast<unsigned char>(line[i])]) continue;
        switch (upper(line[i])) {
        case 'A':
            if (at(i, "AS")) return true;
            break;
        case 'F':
            if (at(i, "FORM")) return true;
            break;
        case 'L':
            if (at(i, "LABEL")) return true;
            break;
        case 'T':
            if (at(i, "TEXTBOX")) return true;
            break;
        case 'B':
            if (at(i, "BUTTON")) return true;
            break;
        case 'C':
            if (at(i, "CHECKBOX")) return true;
            break;
        default: break;
        }
    }
    return false;
}

}  // namespace

std::span<const std::string_view> extension_names() { return kNoPrefixNames; }

void Lexer::scan_udt_variables() {
    std::size_t line_begin = 0;
    std::string u;
    while (line_begin <= source.size()) {
        std::size_t line_end = source.find('\n', line_begin);
        if (line_end == std::string_view::npos) line_end = source.size();
        std::string_view line = source.substr(line_begin, line_end - line_begin);
        line_begin = line_end + 1;
        if (!may_declare_names(line)) continue;
        scan_copy(line, u);
        if (is_rem_line(u)) continue;
        for (std::size_t at = u.find("AS"); at != std::string::npos; at = u.find("AS", at + 2)) {
            if (at > 0 && (is_word_char(u[at - 1]) || u[at - 1] == '.')) continue;
            if (at + 2 >= u.size() || !is_blank(u[at + 2])) continue;
            if (!names_user_type(u, at)) continue;
            std::string name = declared_name(u, at);
            if (!name.empty() && !is_digit(name[0])) udt_variables.insert(std::move(name));
        }
        // Forms and controls declared by a control word take properties and methods too.
        for (std::size_t begin = 0; begin <= u.size();) {
            std::size_t end = std::min(u.find(':', begin), u.size());
            for (std::string& name : declared_controls(u, begin, end)) udt_variables.insert(std::move(name));
            begin = end + 1;
        }
    }
}

// Whether a period at the current position ends the name collected so far.
bool Lexer::period_ends_name(std::string_view name) const {
    char after = peek_char();
    if (after_period || !is_identifier_continue(after) || position + 1 >= source.size()) return true;
    std::string head = to_upper(name.substr(0, name.find('.')));
    if (udt_variables.count(head)) return true;
    if (name.find('.') == std::string_view::npos && is_digit(after) && get_keyword_from_string(head)) {
        std::size_t p = position + 1;
        bool letter = false;
        while (p < source.size() && is_identifier_continue(source[p])) letter |= is_letter(source[p++]);
        if (!letter) return true;
    }
    return false;
}

// Moves over ~, backquote and suffix characters after the name that starts at `begin`; marks the
// name as suffixed. A # after a file-number keyword (IOCTL$#1) is left for the file number. What
// the suffix says is read as every phase reads it (spell_name).
void Lexer::collect_suffix_run(std::size_t begin, TypeSuffix& suffix, bool& marked) {
    auto take_backquote = [&]() {
        advance();
        while (!at_end() && is_digit(current_char())) advance();
    };
    marked = true;
    const std::size_t run = position;
    char c = current_char();
    if (c == '~') {
        advance();
        while (!at_end() && (is_type_suffix(current_char()) || current_char() == '~')) advance();
        if (current_char() == '`' && !at_end()) take_backquote();
    } else if (c == '`') {
        take_backquote();
    } else {
        while (!at_end() && is_type_suffix(current_char())) {
            if (current_char() == '#' && takes_file_number(source.substr(begin, position - begin))) break;
            advance();
        }
    }
    suffix = suffix_type(source.substr(run, position - run));
}

// name = letter { letter | digit | _ | . } [ ~ ] [ suffix... ]
// Every byte of a name is taken from the source in order, so the name is a view of the source.
Token Lexer::lex_identifier_or_keyword() {
    bool was_line_start = at_line_start;
    std::size_t begin = position;
    auto name = [&] { return source.substr(begin, position - begin); };
    TypeSuffix suffix = TypeSuffix::None;
    bool marked = false;
    while (!at_end()) {
        char c = current_char();
        if (is_identifier_continue(c)) {
            std::size_t end = position + 1;
            while (end < source.size() && is_identifier_continue(source[end])) ++end;
            advance_in_line(end - position);
        } else if (c == '.') {
            if (period_ends_name(name())) break;
            advance();
        } else if (c == '#' && takes_file_number(name())) {
            break;
        } else if (c == '~' || c == '`' || is_type_suffix(c)) {
            collect_suffix_run(begin, suffix, marked);
            break;
        } else {
            break;
        }
    }
    return finish_word(name(), suffix, marked, was_line_start);
}

// The word in upper case, in a buffer the lexer keeps, so that no word needs an allocation.
std::string_view Lexer::upper_word(std::string_view word) {
    upper_word_.assign(word);
    for (char& c : upper_word_) c = upper(c);
    return upper_word_;
}

Token Lexer::finish_word(std::string_view name, TypeSuffix suffix, bool marked, bool was_line_start) {
    auto word = [&](TokenKind kind, std::string_view text) {
        Token token = make_token(kind, text);
        token.suffix = suffix;
        return token;
    };
    std::string_view u = upper_word(name);
    if (auto kind = get_keyword_from_string(u)) return word(*kind, name);
    std::string_view stem = u.substr(0, u.empty() ? 0 : u.size() - 1);
    if (marked && is_keyword_with_suffix(stem)) {
        if (auto kind = get_keyword_from_string(stem)) return word(*kind, name);
    }
    if (no_prefix && !name.empty() && name[0] != '_' && contains(kNoPrefixNames, "_" + std::string(u))) {
        std::string prefixed = "_" + std::string(u);
        std::string written = "_" + std::string(name);
        if (auto kind = get_keyword_from_string(prefixed)) return word(*kind, written);
        if (marked) {
            if (auto kind = get_keyword_from_string(std::string_view(prefixed).substr(0, prefixed.size() - 1)))
                return word(*kind, written);
        }
        return word(TokenKind::Identifier, written);
    }
    if (!marked && was_line_start) {
        std::size_t p = position;
        while (p < source.size() && is_blank(source[p])) ++p;
        if (p < source.size() && source[p] == ':') {
            advance(p + 1 - position);
            return make_token(TokenKind::AlphaLabel, name);
        }
    }
    return word(TokenKind::Identifier, name);
}

// label = digits [: ] | digits . digits [: ]   (only at the start of a line)
Token Lexer::lex_line_label() {
    std::size_t saved_position = position;
    SourceLocation saved_current = current;
    auto ends_label = [&] {
        char c = current_char();
        return at_end() || is_whitespace(c) || is_line_end(c) || c == ':' || c == '\'';
    };
    auto finish = [&](TokenKind kind, std::string text) {
        skip_whitespace();
        match(':');
        return make_token(kind, std::move(text));
    };
    std::string digits;
    while (!at_end() && is_digit(current_char())) {
        digits += current_char();
        advance();
    }
    if (ends_label()) {
        Token token = finish(TokenKind::LineNumber, digits);
        int32_t n = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n, 10);
        if (ec == std::errc()) {
            NumericValue v;
            v.int_value = n;
            token.value = v;
        } else {
            report_error("Line number out of range: " + digits);
        }
        return token;
    }
    if (current_char() == '.' && is_digit(peek_char())) {
        std::string dotted = digits + '.';
        advance();
        while (!at_end() && is_digit(current_char())) {
            dotted += current_char();
            advance();
        }
        if (ends_label()) return finish(TokenKind::AlphaLabel, std::move(dotted));
    }
    position = saved_position;
    current = saved_current;
    return make_token(TokenKind::Error, "");
}

// A $ starts a meta-command at the head of a line, after leading apostrophes, or after a REM that
// itself starts its line.
bool Lexer::starts_metacommand() const {
    return at_line_start || current.column == 1 || metacommand_position(position);
}

// The walk back from a $ at p: blanks and apostrophes, optionally a REM, then the line's head.
bool Lexer::metacommand_position(std::size_t p) const {
    auto line_head = [&](std::size_t q) { return q == 0 || is_line_end(source[q - 1]); };
    while (p > 0 && (is_blank(source[p - 1]) || source[p - 1] == '\'')) --p;
    if (line_head(p)) return true;
    if (p < 3 || upper(source[p - 1]) != 'M' || upper(source[p - 2]) != 'E' || upper(source[p - 3]) != 'R')
        return false;
    p -= 3;
    while (p > 0 && is_blank(source[p - 1])) --p;
    return line_head(p);
}

std::string Lexer::rest_of_line() {
    std::size_t begin = position;
    while (!at_end() && !is_line_end(current_char())) advance();
    return std::string(source.substr(begin, position - begin));
}

// meta = $ name [ rest of line ]
Token Lexer::lex_metacommand() {
    std::string name = "$";
    advance();
    while (!at_end() && is_identifier_continue(current_char())) {
        name += upper(current_char());
        advance();
    }
    static constexpr std::pair<std::string_view, TokenKind> kWithRest[] = {
        {"$INCLUDE", TokenKind::MetaInclude},
        {"$EXEICON", TokenKind::MetaExeicon},
        {"$CONSOLE", TokenKind::MetaConsole},
        {"$EMBED", TokenKind::MetaEmbed},
    };
    static constexpr std::pair<std::string_view, TokenKind> kNameOnly[] = {
        {"$DYNAMIC", TokenKind::MetaDynamic}, {"$STATIC", TokenKind::MetaStatic}, {"$STORAGE", TokenKind::MetaStorage},
        {"$SEGMENT", TokenKind::MetaSegment}, {"$OPTION", TokenKind::MetaOption},
    };
    for (const auto& [meta, kind] : kWithRest)
        if (meta == name) return make_token(kind, name + rest_of_line());
    for (const auto& [meta, kind] : kNameOnly)
        if (meta == name) return make_token(kind, name);
    if (name == "$NOPREFIX") {
        no_prefix = true;
        return make_token(TokenKind::KwRem, name + rest_of_line());
    }
    if (contains(kIgnoredMetaNames, name)) return make_token(TokenKind::KwRem, name + rest_of_line());
    return make_error("Unknown metacommand: " + name);
}

}  // namespace ts::lexer
