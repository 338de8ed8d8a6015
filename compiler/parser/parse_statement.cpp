// The statement dispatcher: one statement from the current token, by a fixed order of tests. A
// statement whose row in ast/stmt_kinds.def names its keyword and parser is taken there from the
// row; the others are chosen here. Meta-commands, comments, RESET, RANDOMIZE, DEF SEG, OPTION and
// the identifier statements are read here; every other statement goes to the parser of its family.
#include <cctype>

#include "parser/parser.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

namespace {

void skip_to_line_end(Parser& p) {
    while (!p.is_eof() && !p.check(TokenKind::Newline)) p.advance();
}

bool is_lock_key(const std::string& upper) {
    std::string name = upper.empty() || upper[0] != '_' ? "_" + upper : upper;
    return name == "_CAPSLOCK" || name == "_NUMLOCK" || name == "_SCROLLLOCK";
}

// A block's closing or middle word with no block of its kind open says so.
std::string unknown_statement_message(const Token& t) {
    switch (t.kind) {
    case TokenKind::KwNext: return "NEXT without FOR";
    case TokenKind::KwLoop: return "LOOP without DO";
    case TokenKind::KwWend: return "WEND without WHILE";
    case TokenKind::KwElse: return "ELSE without IF";
    case TokenKind::KwElseif: return "ELSEIF without IF";
    case TokenKind::KwCase: return "CASE without SELECT CASE";
    default: return "Unknown statement: " + t.text;
    }
}

// A comma outside parentheses between token `from` and the statement's end: no assignment has one.
bool comma_follows(const Parser& p, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from;; ++i) {
        const TokenKind k = p.peek(i).kind;
        if (k == TokenKind::Eof || k == TokenKind::Newline || k == TokenKind::Colon || k == TokenKind::KwElse)
            return false;
        if (k == TokenKind::LParen) ++depth;
        else if (k == TokenKind::RParen) --depth;
        else if (k == TokenKind::Comma && depth == 0) return true;
    }
}

}  // namespace

StmtPtr Parser::parse_statement() { return parse_statement_internal(); }

// statement = one of the statement forms, chosen by its first token
StmtPtr Parser::parse_statement_internal() {
    DepthGuard guard(*this);
    if (guard.exceeded()) return nullptr;
    struct Nesting {
        int& depth;
        explicit Nesting(int& d) : depth(++d) {}
        ~Nesting() { --depth; }
    } nesting(statement_depth);
    while (match(TokenKind::Newline)) {
    }
    if (is_eof()) return nullptr;
    if (StmtPtr gui = try_parse_gui_statement()) return gui;

    const Token& t = current();
    switch (t.kind) {
    case TokenKind::KwPrint:
    case TokenKind::QuestionPrint: return parse_print();
    case TokenKind::KwLine: return peek(1).kind == TokenKind::KwInput ? parse_line_input() : parse_graphics_line();
    default: break;
    }
    // Followed by '=' it is a variable of the program's own, as the other underscore words may be.
    if (t.text.size() == 12 && t.text[0] == '_' && upper_ascii(t.text) == "_PRINTSTRING" &&
        peek(1).kind != TokenKind::Equal)
        return parse_printstring();

    switch (t.kind) {
        // A statement that begins with its keyword goes to the parser its row names.
#define PARSE(token, member) \
    case TokenKind::token:   \
        return member();
#define PARSED_BY_HAND
#define STMT_KIND(kind, number, label, cls, parsing, ...) parsing
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef PARSED_BY_HAND
#undef PARSE
    case TokenKind::KwDef: return parse_def();
    case TokenKind::KwDefint:
    case TokenKind::KwDeflng:
    case TokenKind::KwDefsng:
    case TokenKind::KwDefdbl:
    case TokenKind::KwDefstr:
    case TokenKind::KwDefcur:
        if (peek(1).kind == TokenKind::Identifier && upper_ascii(peek(1).text) == "SEG") return parse_def_seg(false);
        return parse_def_type();
    case TokenKind::KwLock: return parse_lock_unlock(true);
    case TokenKind::KwUnlock: return parse_lock_unlock(false);
    case TokenKind::KwLset:
    case TokenKind::KwRset: return parse_lset_rset();
    case TokenKind::KwOn:
        advance();
        if (match(TokenKind::KwError)) return parse_on_error();
        if (match(TokenKind::KwKey)) return parse_on_key();
        // TIMER followed by an operator is the function, a selector like any other.
        if (check(TokenKind::KwTimer) &&
            (ast::get_operator_precedence(peek(1).kind) < 0 || peek(1).kind == TokenKind::Not)) {
            advance();
            return parse_on_timer();
        }
        return parse_on_event();
    case TokenKind::KwPreset: return parse_preset();
    case TokenKind::KwReset: {
        auto node = std::make_unique<ast::ResetStmt>();
        advance();
        return node;
    }
    case TokenKind::KwSeek:
        if (peek(1).kind == TokenKind::LParen) break;
        return parse_seek();
    case TokenKind::KwTimer: return parse_timer_stmt();
    case TokenKind::KwPen:
    case TokenKind::KwStrig:
    case TokenKind::KwUevent:
        if (peek(1).kind == TokenKind::Equal) break;
        return parse_event_switch();
    case TokenKind::KwTron:
    case TokenKind::KwTroff: {
        auto node = node_at<ast::RemStmt>(*this);
        advance();
        return node;
    }
    case TokenKind::ExtFont:
        if (peek(1).kind == TokenKind::LParen) break;
        return parse_plain_call();
    case TokenKind::ExtFullscreen:
    case TokenKind::ExtAllowfullscreen: return parse_fullscreen_call();
    case TokenKind::ExtFreeimage:
    case TokenKind::ExtKeyclear:
    case TokenKind::ExtLimit:
    case TokenKind::ExtTitle:
    case TokenKind::ExtScreenmove:
    case TokenKind::ExtDisplay:
    case TokenKind::ExtIcon: return parse_plain_call();
    case TokenKind::MetaExeicon: {
        auto node = node_at<ast::RemStmt>(*this);
        const std::string& text = t.text;
        // The file in single quotes, or in double quotes as a string is written.
        std::size_t open = text.find_first_of("'\"");
        std::size_t close = open == std::string::npos ? open : text.find(text[open], open + 1);
        if (close != std::string::npos) exeicon_path = text.substr(open + 1, close - open - 1);
        else report_error("Expected the icon file in quotes after $EXEICON", t.location);
        skip_to_line_end(*this);
        return node;
    }
    case TokenKind::MetaStatic:
    case TokenKind::MetaDynamic: {
        auto node = node_at<ast::RemStmt>(*this);
        g_meta_dynamic = t.kind == TokenKind::MetaDynamic;
        skip_to_line_end(*this);
        return node;
    }
    case TokenKind::MetaInclude:
    case TokenKind::MetaConsole:
    case TokenKind::MetaEmbed:
    case TokenKind::MetaStorage:
    case TokenKind::MetaOption:
    case TokenKind::MetaSegment: {
        auto node = node_at<ast::RemStmt>(*this);
        warn_ignored_meta(t.text, t.location);
        skip_to_line_end(*this);
        return node;
    }
    case TokenKind::Colon: return node_at<ast::RemStmt>(*this);
    case TokenKind::Identifier: return parse_identifier_statement();
    default: break;
    }
    return parse_unknown_statement();
}

// Statements that start with a name: assignment, method call, SUB call, and a few extension words.
StmtPtr Parser::parse_identifier_statement() {
    std::string upper = upper_ascii(current().text);
    const Token& next = peek(1);
    if (upper == "_RESIZE" && next.kind != TokenKind::Equal && next.kind != TokenKind::LParen)
        return parse_resize_statement();
    if (is_lock_key(upper) && (next.kind == TokenKind::KwOn || next.kind == TokenKind::KwOff ||
                               (next.kind == TokenKind::Identifier &&
                                (upper_ascii(next.text) == "_TOGGLE" || upper_ascii(next.text) == "TOGGLE"))))
        return parse_lock_key();
    if (upper == "DEF" && next.kind == TokenKind::Identifier && upper_ascii(next.text) == "SEG")
        return parse_def_seg(false);
    // The IOCTL statement is written without the $ of the IOCTL$ function.
    if (upper == "IOCTL" && next.kind != TokenKind::Equal && next.kind != TokenKind::LParen) return parse_ioctl();
    if (next.kind == TokenKind::Equal) return parse_let_or_assignment();
    if (next.kind == TokenKind::LParen) {
        // Look past the balanced parentheses: "=" or "." there makes it an assignment target, which
        // semantic analysis stores or refuses, also beside a SUB of the name. Only a comma after
        // the value makes it a SUB's arguments: `Show (a) = b, c` passes the comparison (a) = b.
        std::size_t i = 2;
        for (int depth = 1; depth > 0 && peek(i).kind != TokenKind::Eof; ++i) {
            if (peek(i).kind == TokenKind::LParen) ++depth;
            else if (peek(i).kind == TokenKind::RParen) --depth;
        }
        const Token& after = peek(i);
        const bool sub_arguments = sub_names.count(lexer::stem_key(upper)) != 0 && comma_follows(*this, i + 1);
        if ((after.kind == TokenKind::Equal && !sub_arguments) || after.text == ".") return parse_let_or_assignment();
        return parse_subroutine_call();
    }
    if (next.text == ".") return parse_let_or_assignment();
    return parse_subroutine_call();
}

// A meta-command that this compiler reads and does nothing with says so, by name. The $IF family
// works as lines of their own (the preprocessor's); in a comment they are only text.
void Parser::warn_ignored_meta(const std::string& text, const lexer::SourceLocation& at) {
    static const char* const ignored[] = {"$SCREENHIDE", "$SCREENSHOW",    "$VERSIONINFO", "$COLOR",
                                          "$ASSERTS",    "$DEBUG",         "$CHECKING",    "$VIRTUALKEYBOARD",
                                          "$UNSTABLE",   "$MIDISOUNDFONT", "$CONSOLE",     "$EMBED",
                                          "$STORAGE",    "$SEGMENT",       "$OPTION"};
    static const char* const conditional[] = {"$IF", "$ELSE", "$ELSEIF", "$END", "$ENDIF", "$LET", "$ERROR"};
    std::size_t end = 1;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    const std::string name = upper_ascii(text.substr(0, end));
    for (const char* word : ignored)
        if (name == word) report_warning("Meta-command " + name + " is ignored by this compiler", at);
    for (const char* word : conditional)
        if (name == word)
            report_warning("Meta-command " + name + " in a comment is ignored: write it on a line of its own", at);
}

// REM forms: $STATIC/$DYNAMIC after REM, the $RESIZE comment, an include comment, a plain comment.
StmtPtr Parser::parse_meta_rem() {
    TokenKind after = peek(1).kind;
    if (after == TokenKind::MetaStatic || after == TokenKind::MetaDynamic) {
        auto node = node_at<ast::RemStmt>(*this);
        g_meta_dynamic = after == TokenKind::MetaDynamic;
        skip_to_line_end(*this);
        return node;
    }
    std::string squeezed;
    for (char c : current().text)
        if (c != ' ' && c != '\t') squeezed += c;
    if (upper_ascii(squeezed).rfind("$RESIZE", 0) == 0) return parse_resize_comment();
    // After REM the meta-command is a token of its own.
    const Token& meta = upper_ascii(current().text) == "REM" && peek(1).kind == TokenKind::KwRem ? peek(1) : current();
    warn_ignored_meta(meta.text, meta.location);
    if (peek(1).text.find("include") != std::string::npos) return parse_include();
    return parse_rem();
}

// DEF SEG [= expr] | DEF FNname ... | DEF (alone: ignored)
StmtPtr Parser::parse_def() {
    const Token& next = peek(1);
    if (next.kind == TokenKind::KwSeg) return parse_def_seg(true);
    if (next.kind == TokenKind::Identifier) {
        std::string upper = upper_ascii(next.text);
        bool split = upper == "FN" && peek(2).kind == TokenKind::Identifier;
        if (split || (upper.size() > 2 && upper.rfind("FN", 0) == 0)) return parse_def_fn();
    }
    return parse_unknown_statement();
}

// DEF SEG [= segment]; the DEFtype spelling (DEFINT SEG) keeps no node.
StmtPtr Parser::parse_def_seg(bool keep) {
    auto node = node_at<ast::DefSegStmt>(*this);
    advance();
    advance();
    ExprPtr segment;
    if (match(TokenKind::Equal)) segment = parse_expression(0);
    if (!keep) return node_at<ast::RemStmt>(*this);
    node->segment = std::move(segment);
    return node;
}

// RANDOMIZE [USING] [seed]
StmtPtr Parser::parse_randomize() {
    auto node = node_at<ast::RandomizeStmt>(*this);
    advance();
    match(TokenKind::KwUsing);
    if (!is_eof() && !check_any({TokenKind::Newline, TokenKind::Colon, TokenKind::KwElse}))
        node->seed = parse_expression(0);
    return node;
}

// OPTION BASE n | OPTION _EXPLICIT | OPTION _EXPLICITARRAY
StmtPtr Parser::parse_option() {
    if (peek(1).kind == TokenKind::KwBase) return parse_option_base();
    std::string word = upper_ascii(peek(1).text);
    if (!word.empty() && word[0] != '_') word = "_" + word;  // the classic spelling has no underscore
    if (word == "_EXPLICIT" || word == "_EXPLICITARRAY") {
        (word == "_EXPLICIT" ? option_explicit : option_explicit_array) = true;
        advance();
        advance();
        return nullptr;
    }
    report_error("Expected BASE after OPTION", location());
    advance();
    return nullptr;
}

// Tokens that start no statement: the DEF spelling without keyword kind, underscore extension
// words, and everything else, reported with the rest of its line skipped.
StmtPtr Parser::parse_unknown_statement() {
    const Token& t = current();
    const std::string& text = t.text;
    if (text == "DEF" || text == "def" || text == "Def") {
        if (upper_ascii(peek(1).text) == "SEG") return parse_def_seg(false);
        // DEF takes FN or SEG: dropping the word would run the rest of the line as another statement.
        report_error("Expected FN or SEG after DEF, found " + token_shown(peek(1)), peek(1).location);
        skip_to_line_end(*this);
        return nullptr;
    }
    if (t.kind != TokenKind::Identifier && text.size() > 1 && text[0] == '_') {
        if (t.kind == TokenKind::ExtPutimage) return parse_putimage();
        return parse_generic_call();
    }
    report_error(unknown_statement_message(t), t.location);
    skip_to_line_end(*this);
    return nullptr;
}

}  // namespace ts::parser
