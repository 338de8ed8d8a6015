// Block statements: IF (block and single-line), FOR, SELECT CASE, WHILE and DO.
//
// Bodies are statement lists parsed with labels kept as LabelStmt nodes. FOR loops share the
// pending-NEXT count: a NEXT that names several variables closes the enclosing loops as well.
#include "parser/parser.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

namespace {

bool equal_ignoring_case(const std::string& a, const std::string& b) { return upper_ascii(a) == upper_ascii(b); }

bool is_relation(TokenKind k) {
    return k == TokenKind::Equal || k == TokenKind::NotEqual || k == TokenKind::Less || k == TokenKind::LessEqual ||
           k == TokenKind::Greater || k == TokenKind::GreaterEqual;
}

}  // namespace

// A single-line IF's branch target written as a bare number: GOTO that line (or that label).
static StmtPtr bare_goto(Parser& p) {
    const Token& t = p.current();
    auto jump = std::make_unique<ast::GotoStmt>();
    jump->span = p.current_span();
    // Only an integer literal goes through line_target. A floating literal is kept as its source
    // text, so it is matched as a label and not as a rounded number.
    if (t.kind == TokenKind::IntegerLit) jump->target = p.line_target(t);
    else jump->target = t.text;
    p.advance();
    return jump;
}

static bool is_bare_target(const Token& t) {
    return t.kind == TokenKind::IntegerLit || t.kind == TokenKind::SingleLit || t.kind == TokenKind::DoubleLit;
}

// IF cond THEN NEWLINE block {ELSEIF cond THEN block} [ELSE block] END IF
// IF cond THEN stmt {":" stmt} [ELSE stmt {":" stmt}]  |  IF cond GOTO target
StmtPtr Parser::parse_if() {
    auto node = std::make_unique<ast::IfStmt>();
    lexer::SourceLocation start = location();
    uint32_t line = current().line_index;
    advance();
    ast::IfStmt::Branch first;
    first.condition = parse_expression(0);
    // IF cond GOTO has no THEN. The GOTO token is left in place, so the statement loop of the
    // single-line form reads it as an ordinary statement.
    bool single_line = check(TokenKind::KwGoto);
    if (!single_line) {
        expect(TokenKind::KwThen, "Expected THEN");
        // A remark after THEN is skipped up to its newline, so "IF a THEN REM note" is seen as a
        // block IF by the test that follows.
        if (check(TokenKind::KwRem)) {
            while (!is_eof() && !check(TokenKind::Newline)) advance();
        }
        // The block form needs nothing after THEN on the IF's own line. Besides a newline token, a
        // line number or a token with another line_index shows that the line has ended.
        single_line =
            !(check(TokenKind::Newline) || check(TokenKind::LineNumber) || (!is_eof() && current().line_index != line));
        if (is_eof()) single_line = true;
    }

    if (!single_line) {
        // The scope object lives until the return below, so it covers the branches, the ELSE part
        // and the END IF.
        BlockScope scope(*this, Block::If, line);
        match(TokenKind::Newline);
        first.body = parse_block({TokenKind::KwElseif, TokenKind::KwElse, TokenKind::KwEnd});
        node->branches.push_back(std::move(first));
        while (match(TokenKind::KwElseif)) {
            ast::IfStmt::Branch branch;
            branch.condition = parse_expression(0);
            expect(TokenKind::KwThen, "Expected THEN");
            branch.body = parse_block({TokenKind::KwElseif, TokenKind::KwElse, TokenKind::KwEnd});
            node->branches.push_back(std::move(branch));
        }
        if (match(TokenKind::KwElse))
            node->else_body = parse_block({TokenKind::KwElseif, TokenKind::KwElse, TokenKind::KwEnd});
        // END alone does not settle it, since END SELECT starts the same way. Unless IF follows,
        // nothing is consumed, so an enclosing block can still use the END, and the error points
        // at the opening IF.
        if (check(TokenKind::KwEnd) && peek(1).kind == TokenKind::KwIf) {
            advance();
            advance();
        } else {
            report_error("IF without END IF", start);
        }
        node->span = span_from(start);
        return node;
    }

    // Keeps a single-line IF from taking in statements of the next line when no newline token
    // stands between them.
    auto same_line = [&]() { return !is_eof() && current().line_index == line; };
    if (is_bare_target(current())) {
        first.body.push_back(bare_goto(*this));
    } else {
        while (!is_eof() && !check(TokenKind::Newline) && !check(TokenKind::KwElse) && same_line()) {
            if (StmtPtr stmt = parse_statement_internal()) first.body.push_back(std::move(stmt));
            // A colon directly before ELSE is left unread here and skipped after the loop, so "IF
            // a THEN x: ELSE y" does not try to parse ELSE as a statement.
            if (!check(TokenKind::Colon) || peek(1).kind == TokenKind::KwElse) break;
            advance();
        }
    }
    if (check(TokenKind::Colon) && peek(1).kind == TokenKind::KwElse) advance();
    node->branches.push_back(std::move(first));
    if (match(TokenKind::KwElse)) {
        if (is_bare_target(current())) {
            node->else_body.push_back(bare_goto(*this));
        } else {
            while (!is_eof() && !check(TokenKind::Newline) && same_line()) {
                if (StmtPtr stmt = parse_statement_internal()) node->else_body.push_back(std::move(stmt));
                if (!match(TokenKind::Colon)) break;
            }
        }
    }
    node->span = span_from(start);
    return node;
}

// A NEXT that names another counter would close this loop all the same: refused, as a NEXT
// without its FOR.
void Parser::report_next_mismatch(const std::string& named, const std::string& counter,
                                  const lexer::SourceLocation& at) {
    report_error("NEXT without FOR: NEXT " + named + " closes the FOR " + counter + " loop", at);
}

// FOR var = start TO end [STEP step] ... NEXT [var {, var}]
StmtPtr Parser::parse_for() {
    auto node = std::make_unique<ast::ForStmt>();
    lexer::SourceLocation start = location();
    uint32_t line = current().line_index;
    advance();
    node->variable = current().text;
    // With no identifier here, counter stays unset while variable holds whatever text was found;
    // the expect that follows reports it.
    if (check(TokenKind::Identifier)) {
        auto counter = node_at<ast::IdentifierExpr>(*this);
        counter->name = current().text;
        counter->suffix = current().suffix;
        node->counter = std::move(counter);
    }
    expect(TokenKind::Identifier, "Expected loop variable");
    expect(TokenKind::Equal, "Expected '='");
    node->start = parse_expression(0);
    expect(TokenKind::KwTo, "Expected TO");
    node->limit = parse_expression(0);
    if (match(TokenKind::KwStep)) node->step = parse_expression(0);
    {
        BlockScope scope(*this, Block::For, line);
        node->body = parse_block({TokenKind::KwNext});
    }

    // An inner loop's NEXT has already named this loop, so no NEXT token is read here: one pending
    // closure is used up, and its name is checked against this counter. Names come off the back of
    // next_names, innermost remaining loop first.
    if (pending_next > 0) {
        --pending_next;
        if (!next_names.empty()) {
            auto [name, at] = std::move(next_names.back());
            next_names.pop_back();
            if (!equal_ignoring_case(name, node->variable)) report_next_mismatch(name, node->variable, at);
        }
    } else if (!match(TokenKind::KwNext)) {
        report_error("FOR without NEXT", start);
    } else {
        // A bare NEXT closes the loop without a name check. A wrong name is reported but still
        // consumed, and the loop counts as closed.
        if (check(TokenKind::Identifier)) {
            if (!equal_ignoring_case(current().text, node->variable))
                report_next_mismatch(current().text, node->variable, location());
            advance();
        }
        std::vector<std::pair<std::string, lexer::SourceLocation>> more;
        while (match(TokenKind::Comma)) {
            if (check(TokenKind::Identifier)) {
                more.emplace_back(current().text, location());
                advance();
            }
        }
        // Pushed in reverse because enclosing loops pop from the back. For NEXT k, j, i the k loop
        // stores i then j and adds 2 to pending_next; the j loop pops j, then the i loop pops i
        // and the count is back to its old value.
        for (auto it = more.rbegin(); it != more.rend(); ++it) next_names.push_back(*it);
        pending_next += static_cast<uint32_t>(more.size());
    }
    node->span = span_from(start);
    return node;
}

// SELECT CASE expr { CASE ELSE | CASE item {, item} ; block } END SELECT
// item = expr [TO expr] | IS [relation] expr
StmtPtr Parser::parse_select_case() {
    auto node = std::make_unique<ast::SelectCaseStmt>();
    lexer::SourceLocation start = location();
    BlockScope scope(*this, Block::Select, current().line_index);
    advance();
    expect(TokenKind::KwCase, "Expected CASE");
    node->selector = parse_expression(0);
    while (match(TokenKind::Newline)) {
    }

    auto read_item = [&](ast::SelectCaseStmt::CaseRange& range) {
        if (match(TokenKind::KwIs)) {
            range.uses_is = true;
            // IS without a relation sign means equality: CASE IS 5 gets the relation "=" and the
            // value 5.
            range.relation = "=";
            if (is_relation(current().kind)) {
                range.relation = current().text;
                advance();
            }
            range.value = parse_expression(0);
            return;
        }
        range.value = parse_expression(0);
        if (match(TokenKind::KwTo)) range.upper = parse_expression(0);
    };

    for (;;) {
        while (match_any({TokenKind::Newline, TokenKind::LineNumber})) {
        }
        if (is_eof() || check(TokenKind::KwEnd) || at_outer_block_end()) break;
        // Remembered so that the end of the round can tell whether a token was consumed. expect
        // and the item parser may both fail without advancing, and the loop would then repeat
        // forever.
        std::size_t before = pos;
        expect(TokenKind::KwCase, "Expected CASE");
        std::size_t first = node->cases.size();
        ast::SelectCaseStmt::CaseRange range;
        if (match(TokenKind::KwElse)) {
            range.is_else = true;
            node->cases.push_back(std::move(range));
        } else {
            read_item(range);
            node->cases.push_back(std::move(range));
            while (match(TokenKind::Comma)) {
                // A comma at the end of the list is accepted: "CASE 1, 2," gives two items.
                if (check_any({TokenKind::Newline, TokenKind::KwCase, TokenKind::KwEnd})) break;
                ast::SelectCaseStmt::CaseRange more;
                read_item(more);
                node->cases.push_back(std::move(more));
            }
        }
        // Each item is its own entry in cases, but only the last one holds the block. CASE 1, 3 TO
        // 5, IS > 9 makes three entries: the first two get shares_next_body and an empty body, the
        // third gets the statements.
        for (std::size_t i = first; i + 1 < node->cases.size(); ++i) node->cases[i].shares_next_body = true;
        while (match(TokenKind::Newline)) {
        }  // a line number here starts the body: the block keeps it
        node->cases.back().body = parse_block({TokenKind::KwCase, TokenKind::KwEnd});
        if (pos == before) break;  // nothing could be read: leave the rest to the enclosing list
    }
    close_block(TokenKind::KwSelect, "SELECT without END SELECT", start);
    node->span = span_from(start);
    return node;
}

// WHILE cond ... WEND
StmtPtr Parser::parse_while() {
    auto node = std::make_unique<ast::WhileStmt>();
    lexer::SourceLocation start = location();
    advance();
    node->condition = parse_expression(0);
    // Raised only while the body is parsed. No return lies between the two changes, so the depth
    // is restored even when WEND is missing.
    ++while_depth;
    {
        BlockScope scope(*this, Block::While, start.line);
        node->body = parse_block({TokenKind::KwWend});
    }
    --while_depth;
    if (!match(TokenKind::KwWend)) report_error("WHILE without WEND", start);
    node->span = span_from(start);
    return node;
}

// DO [WHILE|UNTIL cond] ... LOOP [WHILE|UNTIL cond]
StmtPtr Parser::parse_do() {
    auto node = std::make_unique<ast::DoStmt>();
    lexer::SourceLocation start = location();
    advance();
    if (check_any({TokenKind::KwWhile, TokenKind::KwUntil})) {
        // condition_kind is 0 for WHILE and 1 for UNTIL; the test after LOOP reads 2 as no
        // condition yet. condition_position is 0 for a condition at DO and 1 for one at LOOP.
        node->condition_kind = check(TokenKind::KwWhile) ? 0 : 1;
        node->condition_position = 0;
        advance();
        node->condition = parse_expression(0);
    }
    {
        BlockScope scope(*this, Block::Do, start.line);
        node->body = parse_block({TokenKind::KwLoop});
    }
    if (!match(TokenKind::KwLoop)) {
        report_error("DO without LOOP", start);
    } else if (check_any({TokenKind::KwWhile, TokenKind::KwUntil})) {
        uint32_t kind = check(TokenKind::KwWhile) ? 0 : 1;
        advance();
        // Parsed before the check, so a refused second condition is consumed too and parsing
        // resumes after it.
        ExprPtr cond = parse_expression(0);
        if (node->condition_kind == 2) {
            node->condition_kind = kind;
            node->condition_position = 1;
            node->condition = std::move(cond);
        } else {
            // A loop has one condition: a second one at LOOP would be read and never tested.
            const char* words[] = {"WHILE", "UNTIL"};
            report_error(
                std::string("DO ") + words[node->condition_kind] + " cannot be closed with LOOP " + words[kind],
                location());
        }
    }
    node->span = span_from(start);
    return node;
}

}  // namespace ts::parser
