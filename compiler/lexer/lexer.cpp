// Lexer object, token stream and the per-token dispatch: blanks, line ends, line continuation,
// comments, DATA items, operators and errors. Literals and words live in their own files.
#include "lexer/lexer.h"

#include <array>
#include <cctype>

#include "lexer/cp437.h"
#include "lexer/huge_pages.h"

namespace ts::lexer {

namespace {

constexpr char kCtrlZ = 0x1A;

// Meta-commands that an apostrophe comment hands on as tokens instead of swallowing them.
constexpr std::array<std::string_view, 24> kEmbeddedMetaNames = {
    "$EMBED",           "$COLOR",      "$STATIC",        "$INCLUDE",     "$EXEICON",  "$DYNAMIC", "$CONSOLE",
    "$ASSERTS",         "$SCREENHIDE", "$SCREENSHOW",    "$VERSIONINFO", "$NOPREFIX", "$DEBUG",   "$CHECKING",
    "$VIRTUALKEYBOARD", "$UNSTABLE",   "$MIDISOUNDFONT", "$IF",          "$ELSE",     "$ELSEIF",  "$END",
    "$ENDIF",           "$LET",        "$ERROR",
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

Lexer::Lexer(std::string_view source_text, std::string_view file_name)
    : source(source_text), filename(file_name), utf8_source(is_valid_utf8(source_text)) {
    current.file_id = file_name_id(filename);
    lookahead.reserve(4);
    scan_udt_variables();
}

Lexer::~Lexer() = default;

void Lexer::set_error_handler(std::function<void(const LexerError&)> handler) { error_handler = std::move(handler); }

std::vector<Token> Lexer::tokenize_all() {
    // Every token takes at least one byte, so room for one per byte means the vector is filled
    // in place. Growing it would copy every token and touch twice the memory, which costs more
    // than the lexing itself; the room never written is never backed by memory.
    std::vector<Token> tokens;
    tokens.reserve(source.size() + 16);
    advise_huge_pages(tokens.data(), tokens.capacity() * sizeof(Token));
    while (!at_end() || !lookahead.empty()) {
        Token token = lookahead.empty() ? lex_token() : next_token();
        if (token.kind == TokenKind::Eof) break;
        if (token.kind != TokenKind::Error) tokens.push_back(std::move(token));
    }
    return tokens;
}

Token Lexer::next_token() {
    if (!lookahead.empty()) {
        Token token = std::move(lookahead.front());
        lookahead.erase(lookahead.begin());
        return token;
    }
    return lex_token();
}

Token Lexer::peek_token(std::size_t n) {
    if (n == 0) return make_error("Invalid lookahead value");
    while (lookahead.size() < n) lookahead.push_back(lex_token());
    return lookahead[n - 1];
}

Token Lexer::lex_token() {
    Token token = lex_token_impl();
    switch (token.kind) {
    case TokenKind::Newline:
        ++line_index;
        at_line_start = true;
        after_period = false;
        in_data = false;
        line_has_then = false;
        break;
    case TokenKind::Eof:
        after_period = false;
        in_data = false;
        line_has_then = false;
        break;
    default:
        at_line_start = false;
        after_period = token.kind == TokenKind::Period;
        if ((token.kind == TokenKind::Identifier || token.kind == TokenKind::AlphaLabel) &&
            token.text.size() > kMaxNameLength)
            report_error(name_too_long_message());
        if (token.kind == TokenKind::KwData) in_data = true;
        if (token.kind == TokenKind::KwThen) line_has_then = true;
        if (token.kind == TokenKind::KwElse) line_has_then = false;
        if (token.kind == TokenKind::Colon) in_data = false;
        break;
    }
    return token;
}

Token Lexer::lex_token_impl() {
    skip_whitespace();
    skip_line_continuation();
    skip_whitespace();
    if (at_end()) return make_token(TokenKind::Eof, "");
    char c = current_char();
    if (c == kCtrlZ) {
        advance(source.size() - position);
        return make_token(TokenKind::Eof, "");
    }
    token_start = current;
    if (is_line_end(c)) {
        if (!match_sequence("\r\n")) advance();
        return make_token(TokenKind::Newline, "\\n");
    }
    // In a one-line IF, DATA ends at its ELSE.
    if (in_data && line_has_then && else_word_at(position)) in_data = false;
    if (in_data) {
        if (c == ',' || c == ':') return lex_operator_or_punctuation();
        if (c == '"') return lex_string();
        if (c == '\'') return skip_comment();
        return lex_data_item();
    }
    char next = peek_char();
    if (c == '$') return starts_metacommand() ? lex_metacommand() : lex_operator_or_punctuation();
    if (is_digit(c)) {
        if (at_line_start) {
            Token label = lex_line_label();
            if (label.kind != TokenKind::Error) return label;
        }
        return lex_number();
    }
    if (c == '.') return is_digit(next) ? lex_number() : lex_operator_or_punctuation();
    if (c == '&') {
        char l = upper(next);
        return (l == 'H' || l == 'O' || is_digit(next)) ? lex_hex_or_octal() : lex_operator_or_punctuation();
    }
    if (c == '"') return lex_string();
    if (c == 'R' || c == 'r') return lex_rem_or_identifier();
    if (is_identifier_start(c)) return lex_identifier_or_keyword();
    if (c == '\'') return skip_comment();
    return lex_operator_or_punctuation();
}

Token Lexer::make_token(TokenKind kind, std::string_view text) {
    Token token;
    token.kind = kind;
    token.location = token_start;
    token.text = text;
    token.line_index = line_index;
    return token;
}

std::string name_too_long_message() {
    return "Name too long (more than " + std::to_string(kMaxNameLength) + " characters)";
}

Token Lexer::make_error(std::string message) {
    report_error(message);
    return make_token(TokenKind::Error, "");
}

void Lexer::report_error(const std::string& message) {
    LexerError error(message, token_start);
    if (!error_handler) throw error;
    error_handler(error);
}

void Lexer::skip_whitespace() {
    while (!at_end() && is_whitespace(current_char())) advance();
}

// An underscore, blanks and a line end join the next non-blank line to this one.
void Lexer::skip_line_continuation() {
    while (current_char() == '_' && !at_end()) {
        std::size_t p = position + 1;
        while (p < source.size() && is_whitespace(source[p])) ++p;
        if (p >= source.size() || !is_line_end(source[p])) return;
        advance(p - position);
        while (current_char() == '\r' && !at_end()) advance();
        if (current_char() == '\n' && !at_end()) advance();
        for (;;) {
            skip_whitespace();
            if (at_end() || !is_line_end(current_char())) break;
            while (current_char() == '\r' && !at_end()) advance();
            if (current_char() == '\n' && !at_end()) advance();
        }
        token_start = current;
    }
}

// ' comment: one Newline at the apostrophe; stops before an embedded meta-command.
Token Lexer::skip_comment() {
    token_start = current;
    std::size_t p = position + 1;
    while (p < source.size() && (source[p] == ' ' || source[p] == '\t')) ++p;
    if (p < source.size() && source[p] == '$') {
        std::string name = "$";
        for (std::size_t q = p + 1; q < source.size() && is_identifier_continue(source[q]); ++q)
            name += upper(source[q]);
        for (auto meta : kEmbeddedMetaNames) {
            if (meta == name) {
                advance(p - position);
                return make_token(TokenKind::Newline, "\\n");
            }
        }
    }
    while (!at_end() && !is_line_end(current_char())) advance();
    if (!match_sequence("\r\n") && !at_end()) advance();
    at_line_start = true;
    return make_token(TokenKind::Newline, "\\n");
}

// REM comment, or a word that begins with R.
Token Lexer::lex_rem_or_identifier() {
    char c3 = peek_char(3);
    bool rem = upper(peek_char(1)) == 'E' && upper(peek_char(2)) == 'M' && position + 2 < source.size() &&
               (position + 3 >= source.size() || c3 == '\0' || is_whitespace(c3) || is_line_end(c3));
    if (!rem) return lex_identifier_or_keyword();
    advance(3);
    std::size_t p = position;
    while (p < source.size() && (source[p] == ' ' || source[p] == '\t')) ++p;
    // A $ that could not start a meta-command here (X = 1: REM $STATIC) stays part of the comment
    // rather than becoming code.
    bool meta = p < source.size() && source[p] == '$' && (at_line_start || metacommand_position(p));
    if (!meta) {
        while (!at_end() && !is_line_end(current_char())) advance();
    }
    return lex_token_impl();
}

// The word ELSE at p, standing alone.
bool Lexer::else_word_at(std::size_t p) const {
    if (p + 4 > source.size()) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::toupper(static_cast<unsigned char>(source[p + i])) != "ELSE"[i]) return false;
    if (p > 0 && std::isalnum(static_cast<unsigned char>(source[p - 1]))) return false;
    return p + 4 == source.size() || !(std::isalnum(static_cast<unsigned char>(source[p + 4])) || source[p + 4] == '_');
}

// An unquoted DATA item: verbatim up to the next separator, trailing blanks dropped.
Token Lexer::lex_data_item() {
    std::size_t begin = position;
    while (!at_end()) {
        char c = current_char();
        if (is_line_end(c) || c == '\'' || c == ',' || c == ':') break;
        if (line_has_then && (c == ' ' || c == '\t') && else_word_at(position + 1)) break;
        advance();
    }
    std::string_view item = source.substr(begin, position - begin);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    Token token = make_token(TokenKind::StringLit, item);
    token.suffix = TypeSuffix::String;
    return token;
}

Token Lexer::lex_operator_or_punctuation() {
    char c = current_char();
    advance();
    auto one = [&](TokenKind kind) { return make_token(kind, std::string_view(&c, 1)); };
    switch (c) {
    case '+': return one(TokenKind::Plus);
    case '-': return one(TokenKind::Minus);
    case '*': return one(TokenKind::Asterisk);
    case '/': return one(TokenKind::Slash);
    case '\\': return one(TokenKind::Backslash);
    case '^': return one(TokenKind::Caret);
    case '(': return one(TokenKind::LParen);
    case ')': return one(TokenKind::RParen);
    case '[': return one(TokenKind::LeftBracket);
    case ']': return one(TokenKind::RightBracket);
    case ',': return one(TokenKind::Comma);
    case ';': return one(TokenKind::Semicolon);
    case ':': return one(TokenKind::Colon);
    case '.': return one(TokenKind::Period);
    case '#': return one(TokenKind::Hash);
    case '?': return one(TokenKind::QuestionPrint);
    case '<':
        if (match('=')) return make_token(TokenKind::LessEqual, "<=");
        if (match('>')) return make_token(TokenKind::NotEqual, "<>");
        return one(TokenKind::Less);
    case '=':
        if (match('<')) return make_token(TokenKind::LessEqual, "=<");
        if (match('>')) return make_token(TokenKind::GreaterEqual, "=>");
        return one(TokenKind::Equal);
    case '>':
        if (match('=')) return make_token(TokenKind::GreaterEqual, ">=");
        if (match('<')) return make_token(TokenKind::NotEqual, "><");
        return one(TokenKind::Greater);
    case '!':
    case '$':
    case '%':
    case '&':
    case '@': return one(TokenKind::TypeSuffixChar);
    case '~': {
        std::string text = "~";
        while (!at_end()) {
            char n = current_char();
            if (!is_type_suffix(n) && n != '~' && n != '`' && !is_digit(n)) break;
            text += n;
            advance();
        }
        return make_token(TokenKind::TypeSuffixChar, std::move(text));
    }
    case '`': {
        std::string text = "`";
        while (!at_end() && is_digit(current_char())) {
            text += current_char();
            advance();
        }
        return make_token(TokenKind::TypeSuffixChar, std::move(text));
    }
    default:
        if (c >= ' ' && c < 0x7F) return make_error(std::string("Unexpected character: ") + c);
        return lex_unreadable_bytes(c);
    }
}

namespace {

// A byte that is no text outside a string or comment: a control character that is neither a
// blank nor a line end nor Ctrl-Z, DEL, or a byte of 128 and up (code page 437 or UTF-8 text).
bool unreadable(char c) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 0x7F) return true;
    return b < ' ' && b != '\t' && b != '\v' && b != '\f' && b != '\n' && b != '\r' && b != 0x1A;
}

void append_escaped(std::string& text, char c) {
    static const char kHex[] = "0123456789ABCDEF";
    auto b = static_cast<unsigned char>(c);
    text += "\\x";
    text += kHex[b >> 4];
    text += kHex[b & 15];
}

}  // namespace

// A run of bytes that are no text (a NUL, a character the lexer has no rule for in UTF-8): one
// message, the bytes written as \xHH so that the message stays one plain line (the first 16 of a
// longer run, then "..."); further runs on the same source line add no message (a binary file
// gives one a line, not one a byte).
Token Lexer::lex_unreadable_bytes(char first) {
    constexpr int kShown = 16;
    std::string text = "Unexpected character: ";
    append_escaped(text, first);
    for (int n = 1; !at_end() && unreadable(current_char()); ++n) {
        if (n < kShown) append_escaped(text, current_char());
        else if (n == kShown) text += "...";
        advance();
    }
    if (unreadable_line == token_start.line) return make_token(TokenKind::Error, "");
    unreadable_line = token_start.line;
    return make_error(std::move(text));
}

void Lexer::advance(std::size_t n) {
    while (n-- > 0 && !at_end()) advance();
}

bool Lexer::match(char c) {
    if (at_end()) return c == '\0';
    if (source[position] != c) return false;
    advance();
    return true;
}

bool Lexer::match_sequence(std::string_view s) {
    if (source.substr(position, s.size()) != s) return false;
    advance(s.size());
    return true;
}

}  // namespace ts::lexer
