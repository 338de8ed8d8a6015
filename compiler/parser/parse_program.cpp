// The whole program and statement lists.
//
// Line numbers and labels at the top level of the program or of a procedure body are entries of
// the owner's maps (the index of the statement that follows them); inside nested blocks they stay
// in the list as LabelStmt nodes, so that every SUB and FUNCTION is a label scope of its own.
#include <charconv>
#include <cstdlib>

#include "parser/parser.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

namespace {

bool contains(KindList kinds, TokenKind k) {
    for (TokenKind t : kinds)
        if (t == k) return true;
    return false;
}

std::optional<int> decimal_value(const std::string& text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keywords that may follow a bare INTEGER line number inside a block.
bool starts_numbered_line(TokenKind k) {
    switch (k) {
    case TokenKind::Identifier:
    case TokenKind::KwCall:
    case TokenKind::KwClose:
    case TokenKind::KwCls:
    case TokenKind::KwColor:
    case TokenKind::KwData:
    case TokenKind::KwDim:
    case TokenKind::KwDo:
    case TokenKind::KwEnd:
    case TokenKind::KwExit:
    case TokenKind::KwFor:
    case TokenKind::KwGosub:
    case TokenKind::KwGoto:
    case TokenKind::KwIf:
    case TokenKind::KwInput:
    case TokenKind::KwLet:
    case TokenKind::KwLocate:
    case TokenKind::KwOn:
    case TokenKind::KwOpen:
    case TokenKind::KwPrint:
    case TokenKind::QuestionPrint:
    case TokenKind::KwRead:
    case TokenKind::KwReturn:
    case TokenKind::KwSelect:
    case TokenKind::KwWhile: return true;
    default: return false;
    }
}

// What may follow "name:" for the pair to be a label inside a list.
bool may_follow_label(TokenKind k) {
    switch (k) {
    case TokenKind::Eof:
    case TokenKind::Newline:
    case TokenKind::Identifier:
    case TokenKind::LineNumber:
    case TokenKind::AlphaLabel:
    case TokenKind::IntegerLit: return true;
    default: return static_cast<unsigned>(k) >= 45;
    }
}

}  // namespace

// program = { line-number | label | statement [":" | NEWLINE] }
std::unique_ptr<ast::Program> Parser::parse_program() {
    g_meta_dynamic = false;
    init_end_token();
    if (tokens != nullptr) {
        for (std::size_t i = 1; i < tokens->size(); ++i) {
            const Token& p = (*tokens)[i - 1];
            const Token& t = (*tokens)[i];
            if (p.kind == TokenKind::KwMsgbox) uses_msgbox = true;
            if (t.kind != TokenKind::Identifier) continue;
            if (p.kind == TokenKind::KwSub || p.kind == TokenKind::KwFunction)
                procedure_names.insert(lexer::stem_key(t.text));
            if (p.kind == TokenKind::KwSub) sub_names.insert(lexer::stem_key(t.text));
            else if (p.kind == TokenKind::KwType) type_names.insert(lexer::stem_key(t.text));
        }
        if (std::getenv("TSL6_TOKDUMP") != nullptr) dump_tokens();
    }

    auto program = std::make_unique<ast::Program>();
    program->uses_msgbox = uses_msgbox;
    program->span.start = current().location;
    LineMap* saved_lines = current_line_map;
    LabelMap* saved_labels = current_label_map;
    current_line_map = &program->line_map;
    current_label_map = &program->label_map;

    while (!is_eof()) {
        if (match(TokenKind::Newline)) continue;
        const Token& t = current();
        std::size_t count = program->statements.size();
        if (t.kind == TokenKind::LineNumber) {
            if (auto n = decimal_value(t.text)) {
                note_line_label(*n, t.location);
                program->line_map.emplace(*n, count);
            }
            advance();
            match(TokenKind::Colon);
            continue;
        }
        if (t.kind == TokenKind::AlphaLabel) {
            note_label(t.text, t.location);
            program->label_map.emplace(t.text, count);
            advance();
            continue;
        }
        if (t.kind == TokenKind::Identifier && peek(1).kind == TokenKind::Colon && !prev_is_colon()) {
            note_label(t.text, t.location);
            program->label_map.emplace(t.text, count);
            advance();
            advance();
            continue;
        }
        std::size_t before = pos;
        std::size_t errors = error_count;
        if (StmtPtr stmt = parse_statement_internal()) program->statements.push_back(std::move(stmt));
        if (pos != before && errors == error_count) check_statement_end();
        if (!match(TokenKind::Colon) && !match(TokenKind::Newline) && pos == before) advance();
    }

    for (const StmtPtr& stmt : program->statements) {
        if (auto* sub = ast::try_as<ast::SubStmt>(stmt.get())) program->subs.push_back(sub);
        else if (auto* fn = ast::try_as<ast::FunctionStmt>(stmt.get())) program->functions.push_back(fn);
        else if (auto* ty = ast::try_as<ast::TypeDeclStmt>(stmt.get())) program->types.push_back(ty);
        else if (auto* inc = ast::try_as<ast::IncludeStmt>(stmt.get())) program->includes.push_back(inc->path);
    }
    program->span.end = current().location;
    current_line_map = saved_lines;
    current_label_map = saved_labels;
    return program;
}

// A name left on the line after a whole statement (BEEP x.y) is a mistake, not a second statement
// that calls a SUB of that name.
void Parser::check_statement_end() {
    if (!check(TokenKind::Identifier) || pos == 0 || (*tokens)[pos - 1].line_index != current().line_index) return;
    report_error("Expected end of statement, found '" + current().text + "'", location());
    while (!is_eof() && !check_any({TokenKind::Newline, TokenKind::Colon})) advance();
}

void Parser::note_label(const std::string& name, const lexer::SourceLocation& at) {
    if (!labels_seen.names.insert(upper_ascii(name)).second) report_error("Duplicate label '" + name + "'", at);
}

void Parser::note_line_label(int32_t line, const lexer::SourceLocation& at) {
    if (!labels_seen.lines.insert(line).second) report_error("Duplicate label '" + std::to_string(line) + "'", at);
}

StmtList Parser::parse_statement_list(KindList terminators) {
    return parse_statement_list(terminators, nullptr, nullptr);
}

StmtList Parser::parse_block(KindList terminators) {
    return parse_list_with_labels(true, terminators, current_line_map, current_label_map);
}

StmtList Parser::parse_block(KindList terminators, LineMap* lines, LabelMap* labels) {
    return parse_list_with_labels(false, terminators, lines, labels);
}

// A statement list with labels kept as nodes (inside blocks) or entered in the maps.
StmtList Parser::parse_list_with_labels(bool as_nodes, KindList terminators, LineMap* lines, LabelMap* labels) {
    bool saved = in_block;
    in_block = as_nodes;
    StmtList body = parse_statement_list(terminators, lines, labels);
    in_block = saved;
    return body;
}

// list = { separator | label | statement } up to a terminator (not consumed)
StmtList Parser::parse_statement_list(KindList terminators, LineMap* lines, LabelMap* labels) {
    const bool if_list = contains(terminators, TokenKind::KwElseif);
    const bool select_list = !if_list && contains(terminators, TokenKind::KwCase);
    const bool next_list = contains(terminators, TokenKind::KwNext);
    StmtList body;

    auto list_ends = [&]() {
        if (is_eof()) return true;
        if (next_list && pending_next > 0) return true;
        TokenKind k = current().kind;
        // A block end whose construct is open further out closes everything inside it.
        if (at_outer_block_end()) return true;
        if (k == TokenKind::KwEnd) {
            TokenKind after = peek(1).kind;
            if (!contains(terminators, k)) return false;
            if (if_list)
                return after == TokenKind::KwIf || after == TokenKind::KwSelect || after == TokenKind::KwSub ||
                       after == TokenKind::KwFunction || after == TokenKind::KwType;
            if (select_list)
                return after == TokenKind::KwSelect || after == TokenKind::KwSub || after == TokenKind::KwFunction ||
                       after == TokenKind::KwType;
            return after == TokenKind::KwFunction || after == TokenKind::KwSub || after == TokenKind::KwType ||
                   after == TokenKind::KwDef;
        }
        return contains(terminators, k);
    };

    // A label at the current token: a map entry at the owner's top level, a node inside blocks.
    auto record = [&](std::optional<int> number, const std::string& name) {
        if (number) note_line_label(*number, location());
        else note_label(name, location());
        if (in_block) {
            auto label = node_at<ast::LabelStmt>(*this);
            label->name = number ? std::string() : name;
            label->line_number = number ? *number : -1;
            body.push_back(std::move(label));
        } else if (number && lines != nullptr) {
            lines->emplace(*number, body.size());
        } else if (!number && labels != nullptr) {
            labels->emplace(name, body.size());
        }
    };
    // A line number without a 32-bit value is consumed without being recorded.
    auto record_line = [&](const Token& t) {
        if (t.value && t.value->kind == lexer::NumericValue::Integer) record(t.value->int_value, {});
    };

    for (;;) {
        if (list_ends()) break;
        for (bool moved = true; moved;) {
            std::size_t start = pos;
            while (match(TokenKind::Newline)) {
            }
            while (match(TokenKind::Colon)) {
            }
            while (check(TokenKind::LineNumber)) {
                record_line(current());
                advance();
                match(TokenKind::Colon);
            }
            while (check(TokenKind::AlphaLabel)) {
                record(std::nullopt, current().text);
                advance();
            }
            if (check(TokenKind::IntegerLit) && starts_numbered_line(peek(1).kind)) {
                record_line(current());
                advance();
                match(TokenKind::Colon);
            }
            moved = pos != start;
        }
        const Token& t = current();
        if (t.kind == TokenKind::Identifier && t.suffix == lexer::TypeSuffix::None &&
            peek(1).kind == TokenKind::Colon && !prev_is_colon() && !contains(terminators, peek(2).kind) &&
            may_follow_label(peek(2).kind)) {
            record(std::nullopt, t.text);
            advance();
            advance();
            continue;
        }
        if (list_ends()) break;
        std::size_t before = pos;
        std::size_t errors = error_count;
        if (StmtPtr stmt = parse_statement_internal()) body.push_back(std::move(stmt));
        if (pos != before && errors == error_count) check_statement_end();
        // A NEXT that closed enclosing loops too leaves its separator to the list it ends in,
        // which still has to see the statement after it as a new one.
        if (next_list && pending_next > 0) break;
        if (match(TokenKind::Colon) || match(TokenKind::Newline)) continue;
        if (list_ends() || pos == before) break;
    }
    return body;
}

}  // namespace ts::parser
