// Record I/O (GET and PUT in their file and graphics forms, SEEK, LOCK/UNLOCK), devices (WIDTH,
// IOCTL), file-system commands (NAME, KILL, MKDIR, RMDIR, CHDIR, FILES) and memory images (BLOAD,
// BSAVE). GET and PUT share their keywords between files and graphics: a "(" or STEP after the
// keyword means the graphics form.
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

bool at_end_or(const Parser& p, KindList more) {
    return p.is_eof() || p.check_any({TokenKind::Newline, TokenKind::Colon}) || p.check_any(more);
}

bool graphics_form(const Parser& p) { return p.check_any({TokenKind::LParen, TokenKind::KwStep}); }

// The action word of a graphics PUT, after an optional clip word; PSET when none is written.
uint32_t put_action(Parser& p) {
    std::string word = upper_ascii(p.current().text);
    if (word == "_CLIP" || word == "CLIP") {
        p.advance();
        word = upper_ascii(p.current().text);
    }
    static const struct {
        const char* word;
        uint32_t action;
    } kActions[] = {{"PSET", 4}, {"PRESET", 3}, {"AND", 2}, {"OR", 1}, {"XOR", 0}};
    for (const auto& a : kActions) {
        if (word == a.word) {
            p.advance();
            return a.action;
        }
    }
    return 4;
}

// [#]n [, [record] [, variable]] — the file forms of GET and PUT; GET's variable clause also ends
// at a comma.
template <typename Node>
void read_record_args(Parser& p, Node& node, bool variable_ends_at_comma) {
    p.match(TokenKind::Hash);
    node.file_number = p.parse_expression(0);
    if (p.match(TokenKind::Comma) && !at_end_or(p, {TokenKind::Comma})) node.record = p.parse_expression(0);
    if (p.match(TokenKind::Comma)) {
        bool empty = variable_ends_at_comma ? at_end_or(p, {TokenKind::Comma}) : at_end_or(p, {});
        if (!empty) node.variable = p.parse_expression(0);
    }
    // Nothing follows the variable: a further argument would be read and then ignored.
    if (p.check(TokenKind::Comma)) {
        p.report_error("Expected end of statement, found ','", p.location());
        while (!at_end_or(p, {})) p.advance();
    }
}

template <typename Node>
StmtPtr path_statement(Parser& p) {
    auto node = node_at<Node>(p);
    p.advance();
    node->path = p.parse_expression(0);
    return node;
}

}  // namespace

// PUT [#]n [, [record] [, variable]]  |  PUT [STEP](x, y), array [, [_CLIP] action] [, colour]
StmtPtr Parser::parse_put() {
    advance();
    if (!graphics_form(*this)) {
        auto node = node_at<ast::PutStmt>(*this);
        read_record_args(*this, *node, false);
        return node;
    }
    auto node = node_at<ast::GfxPutStmt>(*this);
    node->step = match(TokenKind::KwStep);
    parse_point(*this, node->x, node->y);
    expect(TokenKind::Comma, "Expected ','");
    node->array = parse_expression(0);
    node->action = 4;
    if (match(TokenKind::Comma)) node->action = put_action(*this);
    if (match(TokenKind::Comma)) node->omit_color = parse_expression(0);
    return node;
}

// GET [#]n [, [record] [, variable]]  |  GET [STEP](x1, y1)-[STEP](x2, y2), array
StmtPtr Parser::parse_get() {
    advance();
    if (!graphics_form(*this)) {
        auto node = node_at<ast::GetStmt>(*this);
        read_record_args(*this, *node, true);
        return node;
    }
    auto node = node_at<ast::GfxGetStmt>(*this);
    node->step1 = match(TokenKind::KwStep);
    parse_point(*this, node->x1, node->y1);
    expect(TokenKind::Minus, "Expected '-'");
    node->step2 = match(TokenKind::KwStep);
    parse_point(*this, node->x2, node->y2);
    expect(TokenKind::Comma, "Expected ','");
    node->array = parse_expression(0);
    return node;
}

// WIDTH [#n,] [columns] [, lines]
StmtPtr Parser::parse_width() {
    auto node = node_at<ast::WidthStmt>(*this);
    advance();
    // WIDTH LPRINT n is the device form WIDTH "LPT1:", n.
    if (match(TokenKind::KwLprint)) {
        node->columns = std::make_unique<ast::StringLiteralExpr>("LPT1:");
        node->lines = parse_expression(0);
        return node;
    }
    if (match(TokenKind::Hash)) {
        node->file_number = parse_expression(0);
        expect(TokenKind::Comma, "Expected ','");
    }
    if (!check(TokenKind::Comma)) node->columns = parse_expression(0);
    if (match(TokenKind::Comma)) node->lines = parse_expression(0);
    return node;
}

// SEEK [#]n, position
StmtPtr Parser::parse_seek() {
    auto node = node_at<ast::SeekStmt>(*this);
    advance();
    match(TokenKind::Hash);
    node->file_number = parse_expression(0);
    expect(TokenKind::Comma, "Expected ','");
    node->position = parse_expression(0);
    return node;
}

// LOCK | UNLOCK [#]n [, start [TO end]]
StmtPtr Parser::parse_lock_unlock(bool is_lock) {
    auto node = node_at<ast::LockStmt>(*this);
    node->is_lock = is_lock;
    advance();
    match(TokenKind::Hash);
    node->file_number = parse_expression(0);
    if (match(TokenKind::Comma)) {
        node->range_start = parse_expression(0);
        if (match(TokenKind::KwTo)) node->range_end = parse_expression(0);
    }
    return node;
}

// NAME old AS new
StmtPtr Parser::parse_name() {
    auto node = node_at<ast::NameStmt>(*this);
    advance();
    node->old_name = parse_expression(0);
    expect(TokenKind::KwAs, "Expected AS");
    node->new_name = parse_expression(0);
    return node;
}

// KILL file-spec  |  KILL TIMER n
StmtPtr Parser::parse_kill() {
    ast::SourceSpan span = current_span();
    advance();
    if (match(TokenKind::KwTimer)) {
        auto timer = std::make_unique<ast::KillTimerStmt>();
        if (!check(TokenKind::IntegerLit)) {
            report_error("Expected timer ID after KILL TIMER", location());
            return timer;
        }
        timer->span = span;
        timer->timer_id = current().value ? current().value->int_value : 0;
        advance();
        return timer;
    }
    auto node = std::make_unique<ast::KillStmt>();
    node->span = span;
    node->file_spec = parse_expression(0);
    return node;
}

// MKDIR path
StmtPtr Parser::parse_mkdir() { return path_statement<ast::MkdirStmt>(*this); }
// RMDIR path
StmtPtr Parser::parse_rmdir() { return path_statement<ast::RmdirStmt>(*this); }
// CHDIR path
StmtPtr Parser::parse_chdir() { return path_statement<ast::ChdirStmt>(*this); }

// FILES [pattern]
StmtPtr Parser::parse_files() {
    auto node = node_at<ast::FilesStmt>(*this);
    advance();
    if (!at_end_or(*this, {})) node->pattern = parse_expression(0);
    return node;
}

// IOCTL$ [#]n, control-string
StmtPtr Parser::parse_ioctl() {
    auto node = node_at<ast::IoctlStmt>(*this);
    advance();
    match(TokenKind::Hash);
    node->file_number = parse_expression(0);
    expect(TokenKind::Comma, "Expected ','");
    node->control = parse_expression(0);
    return node;
}

// BLOAD file [, offset [, length]]
StmtPtr Parser::parse_bload() {
    auto node = node_at<ast::BLoadStmt>(*this);
    advance();
    node->file_name = parse_expression(0);
    if (match(TokenKind::Comma)) {
        node->offset = parse_expression(0);
        if (match(TokenKind::Comma)) node->length = parse_expression(0);
    }
    return node;
}

// BSAVE file, offset, length
StmtPtr Parser::parse_bsave() {
    auto node = node_at<ast::BSaveStmt>(*this);
    advance();
    node->file_name = parse_expression(0);
    expect(TokenKind::Comma, "Expected comma after file name in BSAVE");
    node->offset = parse_expression(0);
    expect(TokenKind::Comma, "Expected comma after address in BSAVE");
    node->length = parse_expression(0);
    return node;
}

}  // namespace ts::parser
