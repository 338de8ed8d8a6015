// DEF FN functions, read into FunctionStmt nodes with is_def_fn set. A DEF FN body sees the
// variables of the code around it, so the identifiers it uses are listed for lowering.
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

// DEF FNname[suffix] [(param [AS type] {, ...})] [AS type] = expr
// DEF FNname[suffix] [(params)] [AS type] ... END DEF
StmtPtr Parser::parse_def_fn() {
    auto fn = std::make_unique<ast::FunctionStmt>();
    lexer::SourceLocation start = location();
    // Lowering makes DEF FN functions of the module's own list only; one anywhere else would never
    // be reached by its calls.
    refuse_nested_definition("DEF FN", start);
    advance();  // DEF
    const lexer::SourceLocation at = location();
    if (upper_ascii(current().text) == "FN" && peek(1).kind == TokenKind::Identifier) {
        advance();
        fn->name = "FN" + current().text;
    } else {
        fn->name = current().text;
    }
    advance();
    if (check(TokenKind::TypeSuffixChar)) {
        fn->name += current().text;
        advance();
    }
    fn->name_span = span_from(at);
    lexer::TypeSuffix suffix = lexer::char_to_type_suffix(fn->name.back());

    if (match(TokenKind::LParen)) {
        parse_parenthesised([&] {
            ast::FunctionStmt::Parameter param;
            param.name = current().text;
            const lexer::SourceLocation at = location();
            advance();
            param.span = span_from(at);
            if (match(TokenKind::KwAs)) param.type = parse_type_spec();
            fn->params.push_back(std::move(param));
        });
    }
    if (match(TokenKind::KwAs)) fn->return_type = parse_type_spec();
    else if (suffix != lexer::TypeSuffix::None) fn->return_type = ast::Type::from_suffix(suffix);
    else fn->return_type = default_type_for(fn->name, lexer::TypeSuffix::None);
    fn->is_def_fn = true;

    std::size_t body_start = pos;
    auto record_identifiers = [&] {
        for (std::size_t i = body_start; i < pos && i < tokens->size(); ++i) {
            const lexer::Token& t = (*tokens)[i];
            if (t.kind == TokenKind::Identifier) fn->body_identifiers.emplace_back(t.text, t.suffix);
        }
    };

    if (!check(TokenKind::Equal)) {
        BlockScope scope(*this, Block::DefFn, current().line_index);
        bool saved_in_proc = in_procedure;
        LineMap* saved_lines = current_line_map;
        LabelMap* saved_labels = current_label_map;
        current_line_map = &fn->line_map;
        current_label_map = &fn->label_map;
        in_procedure = true;
        fn->body = parse_block({TokenKind::KwEnd}, &fn->line_map, &fn->label_map);
        in_procedure = saved_in_proc;
        current_line_map = saved_lines;
        current_label_map = saved_labels;
        record_identifiers();
        close_block(TokenKind::KwDef, "DEF without END DEF", start);
    } else {
        advance();
        ExprPtr value = parse_expression(0);
        record_identifiers();
        auto let = std::make_unique<ast::LetStmt>();
        let->span = span_from(start);
        let->target = std::make_unique<ast::IdentifierExpr>(fn->name, suffix);
        let->target->span = let->span;
        let->value = std::move(value);
        fn->body.push_back(std::move(let));
    }
    fn->span = span_from(start);
    return fn;
}

}  // namespace ts::parser
