// Jumps, procedure calls, error handling, program flow, comments and the assignment statements
// SWAP, LSET/RSET and MID$. Unless noted, a node's span is the keyword's position.
#include <cctype>

#include "parser/parser.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

namespace {

// ELSE counts as an end, so a statement in a single-line IF stops before the ELSE branch. The
// token is only looked at, never consumed.
bool at_statement_end(const Parser& p) {
    return p.is_eof() || p.check_any({TokenKind::Colon, TokenKind::Newline, TokenKind::KwElse});
}

// An exit code after END or SYSTEM: a number, a name or an expression in parentheses or with a sign.
bool starts_exit_code(const Parser& p) {
    // Tests one token without consuming it. When it is not in this list, such as a string literal,
    // END and SYSTEM keep no exit code and leave the token to the caller.
    return p.check_any({TokenKind::IntegerLit, TokenKind::LongLit, TokenKind::SingleLit, TokenKind::DoubleLit,
                        TokenKind::HexLit, TokenKind::OctalLit, TokenKind::Identifier, TokenKind::LParen,
                        TokenKind::Minus, TokenKind::Plus});
}

// A number lexed as SINGLE or DOUBLE is taken as a label by its text, whereas an IntegerLit goes
// through line_target and becomes a line number.
bool is_label_token(const Token& t) {
    return t.kind == TokenKind::Identifier || t.kind == TokenKind::SingleLit || t.kind == TokenKind::DoubleLit;
}

// GOTO and GOSUB differ only in the node type, whose target must accept both a line number and a
// text. If neither follows the keyword, the error is reported at the offending token, which stays
// unread, and the result is null.
template <typename Node>
StmtPtr parse_jump(Parser& p) {
    auto node = node_at<Node>(p);
    p.advance();
    const Token& t = p.current();
    if (t.kind == TokenKind::IntegerLit) {
        node->target = p.line_target(t);
    } else if (is_label_token(t)) {
        node->target = t.text;
    } else {
        p.report_error("Expected line number or label", p.location());
        return nullptr;
    }
    p.advance();
    return node;
}

}  // namespace

// GOTO line | label
StmtPtr Parser::parse_goto() { return parse_jump<ast::GotoStmt>(*this); }

// GOSUB line | label
StmtPtr Parser::parse_gosub() { return parse_jump<ast::GosubStmt>(*this); }

// RETURN [line | label]
StmtPtr Parser::parse_return() {
    // The target is optional, so no error is raised without one: a token that is neither a number
    // nor a label is left for the caller. Line numbers and labels go to separate fields.
    auto node = node_at<ast::ReturnStmt>(*this);
    advance();
    if (check(TokenKind::IntegerLit)) {
        node->line_number = line_target(current());
        advance();
    } else if (is_label_token(current())) {
        node->label = current().text;
        advance();
    }
    return node;
}

// EXIT FOR | DO | WHILE | SUB | FUNCTION | DEF
StmtPtr Parser::parse_exit() {
    auto node = node_at<ast::ExitStmt>(*this);
    advance();
    switch (current().kind) {
    case TokenKind::KwFor: node->exit_kind = ts::ast::ExitKind::For; break;
    case TokenKind::KwDo: node->exit_kind = ts::ast::ExitKind::Do; break;
    case TokenKind::KwWhile: node->exit_kind = ts::ast::ExitKind::While; break;
    case TokenKind::KwSub: node->exit_kind = ts::ast::ExitKind::Sub; break;
    case TokenKind::KwFunction:
    case TokenKind::KwDef: node->exit_kind = ts::ast::ExitKind::Function; break;
    // The word at fault is not consumed, and the node comes back with exit_kind as it was
    // constructed.
    default: report_error("Expected FOR, DO, WHILE, SUB, FUNCTION or DEF after EXIT", location()); return node;
    }
    advance();
    return node;
}

// ON ERROR (GOTO line | label | 0) | (RESUME NEXT)   -- entered after ON ERROR
StmtPtr Parser::parse_on_error() {
    auto node = std::make_unique<ast::OnErrorStmt>();
    // The span starts at GOTO or RESUME, since ON ERROR has already been consumed on entry.
    lexer::SourceLocation start = location();
    if (match(TokenKind::KwResume)) {
        expect(TokenKind::KwNext, "Expected NEXT");
        node->mode = ast::OnErrorMode::ResumeNext;
    } else {
        expect(TokenKind::KwGoto, "Expected GOTO");
        node->mode = ast::OnErrorMode::Goto;
        if (check(TokenKind::IntegerLit)) {
            int line = line_target(current());
            advance();
            if (line == 0) node->mode = ast::OnErrorMode::GotoZero;
            else node->line_number = line;
        } else if (check(TokenKind::Identifier)) {
            node->label = current().text;
            advance();
        }
    }
    node->span = span_from(start);
    return node;
}

// RESUME [NEXT | line | label]
StmtPtr Parser::parse_resume() {
    auto node = node_at<ast::ResumeStmt>(*this);
    advance();
    // Retry is the default that the branches below override. RESUME 0 keeps it, because a zero
    // line is consumed without changing the mode, and so does an ELSE, which matches no branch and
    // stays unread.
    node->mode = ast::ResumeMode::Retry;
    if (is_eof() || check_any({TokenKind::Newline, TokenKind::Colon})) return node;
    if (match(TokenKind::KwNext)) {
        node->mode = ast::ResumeMode::Next;
    } else if (check(TokenKind::IntegerLit)) {
        int line = line_target(current());
        advance();
        if (line != 0) {
            node->mode = ast::ResumeMode::Line;
            node->target = line;
        }
    } else if (check(TokenKind::Identifier)) {
        node->mode = ast::ResumeMode::Label;
        node->target = current().text;
        advance();
    }
    return node;
}

// ERROR code
StmtPtr Parser::parse_error_stmt() {
    auto node = node_at<ast::ErrorStmt>(*this);
    advance();
    node->code = parse_expression(0);
    return node;
}

// END [exit-code]. A block end with no construct of that kind open is a syntax error that names
// the block; reading it as END (stop the program) would hide the mistake.
StmtPtr Parser::parse_end() {
    auto node = node_at<ast::EndStmt>(*this);
    // Kept before advance so that a stray block end is reported at END, not at the word after it.
    lexer::SourceLocation at = location();
    advance();
    // Doubles as the verdict: null means the block named after END is open, and anything else is
    // the message to report.
    const char* stray = nullptr;
    switch (current().kind) {
    case TokenKind::KwIf: stray = block_is_open(Block::If) ? nullptr : "END IF without IF"; break;
    case TokenKind::KwSelect: stray = block_is_open(Block::Select) ? nullptr : "END SELECT without SELECT CASE"; break;
    case TokenKind::KwSub: stray = block_is_open(Block::Sub) ? nullptr : "END SUB without SUB"; break;
    case TokenKind::KwFunction:
        stray = block_is_open(Block::Function) ? nullptr : "END FUNCTION without FUNCTION";
        break;
    case TokenKind::KwDef: stray = block_is_open(Block::DefFn) ? nullptr : "END DEF without DEF FN"; break;
    // No open block is looked up for TYPE, so an END TYPE that reaches this method is an error in
    // every case.
    case TokenKind::KwType: stray = "END TYPE without TYPE"; break;
    default:
        // Reached when no block word follows END, so this is the program-ending form. END 3 stores
        // the expression, and a bare END leaves exit_code unset.
        if (starts_exit_code(*this)) node->exit_code = parse_expression(0);
        return node;
    }
    // The block word is consumed on the error path too; otherwise the caller would meet the IF of
    // a stray END IF as the start of a new statement.
    advance();
    if (stray == nullptr) return node;
    report_error(stray, at);
    return nullptr;
}

// STOP
StmtPtr Parser::parse_stop() {
    auto node = node_at<ast::StopStmt>(*this);
    advance();
    return node;
}

// SYSTEM [exit-code]
StmtPtr Parser::parse_system() {
    auto node = node_at<ast::SystemStmt>(*this);
    advance();
    if (starts_exit_code(*this)) node->exit_code = parse_expression(0);
    return node;
}

// CLEAR [expr] {, [expr]}
StmtPtr Parser::parse_clear() {
    auto node = node_at<ast::ClearStmt>(*this);
    advance();
    while (!at_statement_end(*this)) {
        // Commas only separate, and an omitted position leaves no trace in sizes: CLEAR , 200, 300
        // gives two entries, 200 and 300.
        if (match(TokenKind::Comma)) continue;
        std::size_t before = pos;
        ExprPtr size = parse_expression(0);
        // An expression that consumed nothing would leave the loop on the same token forever, so
        // the statement ends here and the caller gets that token.
        if (pos == before) break;
        if (size) node->sizes.push_back(std::move(size));
    }
    return node;
}

// CHAIN [MERGE] file
StmtPtr Parser::parse_chain() {
    auto node = node_at<ast::ChainStmt>(*this);
    advance();
    // MERGE arrives as a plain identifier, so it is recognised by its text in any letter case, and
    // only directly after CHAIN.
    if (check(TokenKind::Identifier) && upper_ascii(current().text) == "MERGE") {
        node->merge = true;
        advance();
    }
    node->file = parse_expression(0);
    return node;
}

// RUN [line | file]
StmtPtr Parser::parse_run() {
    auto node = node_at<ast::RunStmt>(*this);
    advance();
    if (is_eof() || check_any({TokenKind::Newline, TokenKind::Colon, TokenKind::LineNumber, TokenKind::AlphaLabel,
                               TokenKind::KwElse}))
        return node;
    // A leading integer literal is taken whole as the line number, and nothing after it is read as
    // part of an expression.
    if (check(TokenKind::IntegerLit)) {
        node->target = line_target(current());
        advance();
        return node;
    }
    ExprPtr e = parse_expression(0);
    // A literal file name goes into target as text, the same field that holds a line number; any
    // other expression is kept in file. The text is copied while e still owns the literal, which
    // is freed on return.
    if (auto* s = ast::try_as<ast::StringLiteralExpr>(e.get())) node->target = s->value;
    else node->file = std::move(e);
    return node;
}

// CALL name [(args)]
StmtPtr Parser::parse_call() {
    auto node = node_at<ast::CallStmt>(*this);
    advance();
    // A name is a word: a literal, an operator or the end of the statement would otherwise be
    // taken as one.
    const Token& name = current();
    // The test looks at the spelling, not the kind, so a keyword passes as a procedure name too. A
    // lone "_" fails and "_x" passes. The cast is needed because isalpha is undefined for negative
    // char values.
    const bool word = !name.text.empty() && (std::isalpha(static_cast<unsigned char>(name.text[0])) != 0 ||
                                             (name.text[0] == '_' && name.text.size() > 1));
    // The text of a string literal may begin with a letter as well, so its kind has to be ruled
    // out separately.
    if (!word || name.kind == TokenKind::StringLit) {
        report_error("Expected procedure name", name.location);
        while (!is_eof() && !check_any({TokenKind::Newline, TokenKind::Colon})) advance();
        return nullptr;
    }
    node->name = name.text;
    advance();
    // Arguments are read only inside parentheses. CALL name and CALL name() both leave args empty.
    if (match(TokenKind::LParen)) {
        while (!check(TokenKind::RParen) && !is_eof()) {
            node->args.push_back(parse_expression(0));
            if (!match(TokenKind::Comma)) break;
        }
        expect(TokenKind::RParen, "Expected ')'");
    }
    return node;
}

// name [arg {, arg}]      BSORTFILE file {, DESCENDING | , TO out | , expr}
StmtPtr Parser::parse_subroutine_call() {
    auto node = node_at<ast::CallStmt>(*this);
    node->name = current().text;
    advance();
    // Whatever the order of its options, BSORTFILE becomes a call with exactly three arguments:
    // file, descending flag, output. BSORTFILE f$, DESCENDING gives f$, 1 and a default string
    // literal; BSORTFILE f$, TO g$ gives f$, 0 and g$.
    if (upper_ascii(node->name) == "BSORTFILE") {
        node->args.push_back(parse_expression(0));
        bool descending = false;
        ExprPtr output;
        while (match(TokenKind::Comma)) {
            if (check(TokenKind::Identifier) && upper_ascii(current().text) == "DESCENDING") {
                descending = true;
                advance();
            } else if (match(TokenKind::KwTo)) {
                output = parse_expression(0);
            } else {
                report_error("BSORTFILE: expected DESCENDING or TO, found " + token_shown(current()), location());
                // The unknown option is parsed and dropped, so that the loop can go on with the
                // next comma.
                parse_expression(0);
            }
        }
        auto flag = std::make_unique<ast::LiteralExpr>();
        flag->span = node->span;
        flag->value.int_value = descending ? 1 : 0;
        node->args.push_back(std::move(flag));
        if (!output) {
            auto empty = std::make_unique<ast::StringLiteralExpr>();
            empty->span = node->span;
            output = std::move(empty);
        }
        node->args.push_back(std::move(output));
        return node;
    }
    // Compared after the loop: if an argument has already raised an error, the leftover tokens are
    // not reported a second time as an unknown statement.
    const std::size_t errors = error_count;
    const KindList ends = {TokenKind::Colon, TokenKind::Newline,    TokenKind::KwElse,
                           TokenKind::KwEnd, TokenKind::LineNumber, TokenKind::AlphaLabel};
    while (!is_eof() && !check_any(ends)) {
        // A null result is not stored, so args built by this loop holds no null entries.
        if (ExprPtr arg = parse_expression(0)) node->args.push_back(std::move(arg));
        if (!match(TokenKind::Comma)) break;
    }
    // A misspelt keyword (fro i = 1 TO 3) reads as a call until a word no argument list holds:
    // the word at fault is the name.
    if (!is_eof() && !check_any(ends) && errors == error_count) {
        // In fro i = 1 TO 3 the argument i = 1 parses as a comparison, and TO is neither a comma
        // nor an end. The message therefore points at fro, and the rest of the statement is
        // skipped.
        report_error("Unknown statement: " + node->name, node->span.start);
        while (!is_eof() && !check_any({TokenKind::Newline, TokenKind::Colon})) advance();
        return nullptr;
    }
    return node;
}

// REM text
StmtPtr Parser::parse_rem() {
    // The text is not kept. A colon does not end the comment; only a newline does, and it is left
    // for the caller.
    auto node = node_at<ast::RemStmt>(*this);
    advance();
    while (!is_eof() && !check(TokenKind::Newline)) advance();
    return node;
}

// REM ... include: 'file'
StmtPtr Parser::parse_include() {
    auto node = node_at<ast::IncludeStmt>(*this);
    advance();
    // The comment is rebuilt from its tokens, each followed by a space, because the path is found
    // by searching text.
    std::string text;
    while (!is_eof() && !check(TokenKind::Newline)) {
        text += current().text;
        text += ' ';
        advance();
    }
    std::size_t at = text.find("include");
    // Each search starts at the previous hit, which enforces the order include, colon, quote. A
    // failed step leaves npos, and that skips all later ones.
    if (at != std::string::npos) at = text.find(':', at);
    if (at != std::string::npos) at = text.find('\'', at);
    if (at != std::string::npos) {
        std::size_t close = text.find('\'', at + 1);
        // In "include: 'lib.bi'" the quotes stand at 9 and 16, so 16 - 9 - 1 = 6 characters are
        // taken from 10 on. Without a closing quote, path stays unset.
        if (close != std::string::npos) node->path = text.substr(at + 1, close - at - 1);
    }
    return node;
}

// SWAP a, b
StmtPtr Parser::parse_swap() {
    auto node = node_at<ast::SwapStmt>(*this);
    advance();
    node->first = parse_expression(0);
    expect(TokenKind::Comma, "Expected ','");
    node->second = parse_expression(0);
    return node;
}

// LSET | RSET target = value
StmtPtr Parser::parse_lset_rset() {
    auto node = node_at<ast::LSetStmt>(*this);
    // Must be read before advance, while the keyword is still current; RSET shares the node type
    // with is_lset false.
    node->is_lset = check(TokenKind::KwLset);
    advance();
    // parse_expression would take the "=" as a comparison and swallow the value, so only a primary
    // is read.
    node->target = parse_primary();
    expect(TokenKind::Equal, "Expected '='");
    node->value = parse_expression(0);
    return node;
}

// MID$(target, start [, length]) = value
StmtPtr Parser::parse_mid_stmt() {
    auto node = std::make_unique<ast::MidStmt>();
    lexer::SourceLocation start = location();
    advance();
    expect(TokenKind::LParen, "Expected '('");
    // A full expression is fine here, since the comma ends it and the "=" comes only after the
    // closing parenthesis.
    node->target = parse_expression(0);
    expect(TokenKind::Comma, "Expected ','");
    node->start = parse_expression(0);
    if (match(TokenKind::Comma)) node->length = parse_expression(0);
    expect(TokenKind::RParen, "Expected ')'");
    expect(TokenKind::Equal, "Expected '='");
    node->value = parse_expression(0);
    // Taken after the value is parsed, so this span runs from the keyword over the whole
    // statement.
    node->span = span_from(start);
    return node;
}

}  // namespace ts::parser
