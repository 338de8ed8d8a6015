// GUI statements: control declarations that start with a control word (FORM Form1, COMMAND BUTTON
// b1, b2), the form commands SHOW, HIDE and UNLOAD, and MSGBOX as a statement.
//
// These words are no keywords of the classic dialect, so every form is recognised only in its
// exact shape and declined otherwise, consuming nothing; a SUB or FUNCTION of the same name always
// wins.
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

// The token at `i` ends a statement (or is missing); `comma` also accepts a COMMA.
bool ends_statement_at(const Parser& p, std::size_t i, bool comma) {
    TokenKind k = p.peek(i).kind;
    return k == TokenKind::Eof || k == TokenKind::Newline || k == TokenKind::Colon || k == TokenKind::KwElse ||
           (comma && k == TokenKind::Comma);
}

const char* form_command(const std::string& upper) {
    if (upper == "SHOW") return "Show";
    if (upper == "HIDE") return "Hide";
    if (upper == "UNLOAD") return "Unload";
    return nullptr;
}

// control-word name {, name}, after the control word was recognised as `length` tokens.
StmtPtr parse_control_declaration(Parser& p, int kind, int length) {
    auto node = std::make_unique<ast::GuiControlStmt>();
    lexer::SourceLocation start = p.location();
    for (int i = 0; i < length; ++i) p.advance();
    do {
        if (!p.check(TokenKind::Identifier)) {
            p.report_error("Expected control name", p.location());
            break;
        }
        ast::GuiControlStmt::Decl decl;
        decl.control = static_cast<ast::GuiControlStmt::Control>(kind);
        decl.name = p.current().text;
        node->decls.push_back(std::move(decl));
        p.advance();
    } while (p.match(TokenKind::Comma));
    node->span = p.span_from(start);
    return node;
}

// Every control word and form command starts with one of these letters; any other statement is
// declined at once, without building its upper-case name.
bool may_start_gui_statement(const lexer::Token& t) {
    if (t.kind == TokenKind::KwMsgbox) return true;
    if (t.text.empty()) return false;
    switch (t.text[0]) {
    case 'F':
    case 'L':
    case 'T':
    case 'C':
    case 'B':
    case 'O':
    case 'R':
    case 'S':
    case 'H':
    case 'U':
    case 'f':
    case 'l':
    case 't':
    case 'c':
    case 'b':
    case 'o':
    case 'r':
    case 's':
    case 'h':
    case 'u': return true;
    default: return false;
    }
}

}  // namespace

// control-word name {, name}  |  SHOW|HIDE|UNLOAD name  |  MSGBOX arguments  |  (declined: null)
StmtPtr Parser::try_parse_gui_statement() {
    if (tokens == nullptr || is_eof() || !may_start_gui_statement(current())) return nullptr;
    std::string upper = upper_ascii(current().text);
    if (procedure_names.count(lexer::stem_key(upper)) != 0) return nullptr;

    int kind = 0;
    int length = 0;
    if (gui_control_word(pos, kind, length)) {
        std::size_t name = static_cast<std::size_t>(length);
        if (peek(name).kind == TokenKind::Identifier && ends_statement_at(*this, name + 1, true))
            return parse_control_declaration(*this, kind, length);
        return nullptr;
    }
    if (const char* method = form_command(upper)) {
        if (peek(1).kind != TokenKind::Identifier || !ends_statement_at(*this, 2, false)) return nullptr;
        auto node = node_at<ast::GuiMethodStmt>(*this);
        node->method = method;
        node->object = peek(1).text;
        advance();
        advance();
        return node;
    }
    if (check(TokenKind::KwMsgbox)) return parse_subroutine_call();
    return nullptr;
}

}  // namespace ts::parser
