// DECLARE (one procedure, or a DECLARE LIBRARY block up to END DECLARE) and TYPE ... END TYPE.
#include <algorithm>

#include "lexer/lexer.h"
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

bool at_line_end(const Parser& p) { return p.is_eof() || p.check(TokenKind::Newline); }

// (param {, param}) where param = [BYVAL] name [()] [AS type]; the list's "(" is already read.
void parse_declare_parameters(Parser& p, ast::DeclareStmt& decl, bool in_block) {
    while (!p.check(TokenKind::RParen) && !p.is_eof()) {
        ast::DeclareStmt::Parameter param;
        param.by_val = p.match(TokenKind::KwByval);
        param.name = p.current().text;
        const lexer::SourceLocation at = p.location();
        if (!p.check(TokenKind::Identifier)) p.report_error("Expected parameter name", at);
        p.advance();
        param.span = p.span_from(at);
        if (p.match(TokenKind::LParen)) {
            p.expect(TokenKind::RParen, "Expected ')'");
            param.is_array = !in_block;
        }
        param.type = p.parse_as_clause();
        decl.parameters.push_back(std::move(param));
        if (!p.match(TokenKind::Comma)) break;
    }
    p.expect(TokenKind::RParen, "Expected ')'");
}

bool is_symbol_start(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_symbol_char(char c) { return is_symbol_start(c) || (c >= '0' && c <= '9'); }

// The text of an ALIAS reaches the assembly as a symbol: an outside name (a C identifier, type
// suffixes after it ignored), or "TSL6P_" and a BASIC procedure name as the declaration files
// of this compiler's DLLs write it, whatever suffix it has (Total~&, Mask`3).
bool is_valid_alias(std::string_view alias) {
    if (alias.starts_with("TSL6P_")) {
        for (char c : alias)
            if (!is_symbol_char(c) && c != '.' && c != '~' && c != '`' && !lexer::is_type_suffix(c)) return false;
        return true;
    }
    while (!alias.empty() && lexer::is_type_suffix(alias.back())) alias.remove_suffix(1);
    if (alias.empty() || !is_symbol_start(alias.front())) return false;
    for (char c : alias)
        if (!is_symbol_char(c)) return false;
    return true;
}

// [ALIAS alias] after a declared name.
void parse_alias(Parser& p, ast::DeclareStmt& decl) {
    if (!p.match(TokenKind::KwAlias) || !p.check_any({TokenKind::StringLit, TokenKind::Identifier})) return;
    decl.alias = p.current().text;
    if (decl.alias->size() > lexer::kMaxNameLength) p.report_error(lexer::name_too_long_message(), p.location());
    else if (!is_valid_alias(*decl.alias))
        p.report_error("ALIAS \"" + *decl.alias + "\" is not a symbol name: use letters, digits and _", p.location());
    p.advance();
}

// "lib": a library's name, with or without a folder in front. The linker takes the name as one
// word, so a blank in it, or no name after the folder, could only give it a misleading message.
std::string read_library_name(Parser& p) {
    const std::string text = p.current().text;
    const std::size_t slash = text.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? text : text.substr(slash + 1);
    const bool blank =
        std::any_of(base.begin(), base.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (!text.empty() && base.empty())
        p.report_error("Bad library name \"" + text + "\": it names a folder, not a library", p.location());
    else if (blank) p.report_error("Bad library name \"" + text + "\": a library name has no blanks", p.location());
    p.advance();
    return text;
}

}  // namespace

// DECLARE [DYNAMIC|CUSTOMTYPE|STATIC] (SUB|FUNCTION name [LIB "lib"] [ALIAS alias] [(params)]
//         [AS type] [CDECL]  |  LIBRARY ["lib" {, "lib"}] ... END DECLARE)
StmtPtr Parser::parse_declare() {
    lexer::SourceLocation start = location();
    advance();
    bool dynamic = false, custom = false, is_static = false;
    if (check(TokenKind::Identifier)) {
        std::string word = upper_ascii(current().text);
        dynamic = word == "DYNAMIC";
        custom = word == "CUSTOMTYPE";
        if (dynamic || custom) advance();
    } else if (match(TokenKind::KwStatic)) {
        is_static = true;
    }

    if (check(TokenKind::KwLibrary)) refuse_nested_definition("DECLARE LIBRARY", start);
    if (match(TokenKind::KwLibrary)) {
        auto block = std::make_unique<ast::DeclareLibraryBlock>();
        block->is_dynamic = dynamic;
        block->is_custom_type = custom;
        block->is_static = is_static;
        if (check(TokenKind::StringLit)) {
            block->library = read_library_name(*this);
            while (check(TokenKind::Comma) && peek(1).kind == TokenKind::StringLit) {
                advance();
                report_warning("DECLARE LIBRARY uses its first library only; \"" + current().text + "\" is ignored",
                               location());
                advance();
            }
        }
        for (;;) {
            while (match(TokenKind::Newline)) {
            }
            if (is_eof()) {
                report_error("DECLARE without END DECLARE", start);
                break;
            }
            if (check(TokenKind::KwEnd)) {
                std::size_t mark = pos;
                advance();
                if (match(TokenKind::KwDeclare)) break;
                pos = mark;
            }
            if (!check_any({TokenKind::KwSub, TokenKind::KwFunction})) {
                // Only comments may stand beside the declarations: any other line would be dropped.
                if (!check(TokenKind::KwRem))
                    report_error("Expected SUB, FUNCTION, or END DECLARE, found " + token_shown(current()), location());
                while (!at_line_end(*this)) advance();
                continue;
            }
            auto decl = std::make_unique<ast::DeclareStmt>();
            decl->is_function = check(TokenKind::KwFunction);
            decl->is_library = true;
            decl->library = block->library;
            advance();
            decl->name = current().text;
            const lexer::SourceLocation at = location();
            if (!check(TokenKind::Identifier)) report_error("Expected procedure name", location());
            advance();
            decl->name_span = span_from(at);
            // A block's declarations take no CDECL. Right after the name one would end the
            // declaration there and leave its parameters unread: refused.
            if (check(TokenKind::KwCdecl)) {
                report_error("A DECLARE LIBRARY block takes no CDECL", location());
                advance();
            }
            parse_alias(*this, *decl);
            if (!decl->alias) decl->alias = decl->name;
            if (match(TokenKind::LParen)) parse_declare_parameters(*this, *decl, true);
            if (decl->is_function) decl->return_type = parse_as_clause();
            decl->span = span_from(start);
            block->declarations.push_back(std::move(decl));
            // The rest of a declaration's line goes unread, as it always has: only a line that does
            // not start a declaration is refused above.
            while (!at_line_end(*this)) advance();
        }
        block->span = span_from(start);
        return block;
    }

    auto decl = std::make_unique<ast::DeclareStmt>();
    if (match(TokenKind::KwSub)) {
        decl->is_function = false;
    } else if (match(TokenKind::KwFunction)) {
        decl->is_function = true;
    } else {
        report_error("Expected SUB, FUNCTION, or LIBRARY", location());
        return nullptr;
    }
    decl->name = current().text;
    const lexer::SourceLocation at = location();
    expect(TokenKind::Identifier, "Expected procedure name");
    decl->name_span = span_from(at);
    if (match(TokenKind::KwLib) && check(TokenKind::StringLit)) {
        decl->library = read_library_name(*this);
        decl->is_library = true;
    }
    parse_alias(*this, *decl);
    if (decl->is_library && !decl->alias) decl->alias = decl->name;
    if (match(TokenKind::LParen)) parse_declare_parameters(*this, *decl, false);
    if (decl->is_function) decl->return_type = parse_as_clause();
    decl->is_cdecl = match(TokenKind::KwCdecl);
    decl->span = span_from(start);
    return decl;
}

namespace {

// (dim {, dim}) of a record field: numbers and CONST names; "(" already read.
void parse_field_dimensions(Parser& p, ast::TypeDeclStmt::Field& field) {
    field.is_array = true;
    p.parse_parenthesised([&] {
        const lexer::SourceLocation at = p.location();
        ExprPtr e = p.parse_expression(0);
        auto* lit = ast::try_as<ast::LiteralExpr>(e.get());
        if (lit == nullptr || lit->parenthesized) {
            auto n = p.constant_size(e.get(), at, "Expected numeric constant as the dimension", 0);
            if (n) field.dimensions.push_back(*n);
            return;
        }
        const lexer::NumericValue& v = lit->value;
        switch (v.kind) {
        case lexer::NumericValue::Integer: field.dimensions.push_back(v.int_value); break;
        case lexer::NumericValue::Long:
        case lexer::NumericValue::Integer64:
        case lexer::NumericValue::Unsigned64: field.dimensions.push_back(static_cast<int>(v.long_value)); break;
        default: field.dimensions.push_back(static_cast<int>(v.double_value)); break;
        }
    });
}

bool at_field_line_end(const Parser& p) { return p.is_eof() || p.check_any({TokenKind::Newline, TokenKind::Colon}); }

}  // namespace

// TYPE name { field AS type | AS type field {, field} } END TYPE
StmtPtr Parser::parse_type_decl() {
    auto node = std::make_unique<ast::TypeDeclStmt>();
    lexer::SourceLocation start = location();
    refuse_nested_definition("TYPE", start);
    advance();
    node->name = current().text;
    advance();
    auto skip_separators = [&] {
        while (match_any({TokenKind::Newline, TokenKind::Colon})) {
        }
    };
    skip_separators();
    while (!is_eof() && !check(TokenKind::KwEnd)) {
        std::size_t before = pos;
        if (match(TokenKind::KwAs)) {
            auto type = parse_type_spec();
            while (!at_field_line_end(*this)) {
                ast::TypeDeclStmt::Field field;
                field.name = current().text;
                field.type = type;
                advance();
                if (match(TokenKind::LParen)) parse_field_dimensions(*this, field);
                node->fields.push_back(std::move(field));
                if (!match(TokenKind::Comma)) break;
            }
        } else if (!at_field_line_end(*this)) {
            ast::TypeDeclStmt::Field field;
            field.name = current().text;
            advance();
            if (match(TokenKind::LParen)) parse_field_dimensions(*this, field);
            expect(TokenKind::KwAs, "Expected AS");
            field.type = parse_type_spec();
            node->fields.push_back(std::move(field));
        }
        skip_separators();
        if (pos == before) advance();
    }
    if (check(TokenKind::KwEnd) && peek(1).kind == TokenKind::KwType) {
        advance();
        advance();
    } else {
        report_error("TYPE without END TYPE", start);
    }
    node->span = span_from(start);
    return node;
}

}  // namespace ts::parser
