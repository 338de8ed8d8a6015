// DIM, REDIM, STATIC, SHARED, COMMON, CONST and ERASE. The variable lists look alike but accept
// different forms (dotted names, a separate suffix token, bounds with TO, STRING * n, "="); each
// reader states its own. A DIM whose variables are all GUI controls declares controls instead.
#include "parser/parser.h"

namespace ts::parser {

using lexer::TokenKind;

namespace {

// A suffix written as a token of its own after a name ("total #") joins the name.
void append_suffix_token(Parser& p, std::string& name) {
    // A name and its suffix can arrive as two tokens, and "#" has a kind of its own, so both kinds
    // are tested. At most one suffix token is joined.
    if (p.check_any({TokenKind::TypeSuffixChar, TokenKind::Hash})) {
        name += p.current().text;
        p.advance();
    }
}

// name [suffix] of STATIC and SHARED; a token that is no name is reported and taken as one.
std::string read_variable_name(Parser& p) {
    std::string name = p.current().text;
    if (!p.check(TokenKind::Identifier)) p.report_error("Expected variable name", p.location());
    // Stepping on even after the error lets the callers' comma loops carry on behind the bad
    // token.
    p.advance();
    append_suffix_token(p, name);
    return name;
}

// The stored kind decides which field of the value is read: Integer from int_value, the three
// wider kinds from long_value narrowed to 32 bits, anything else from double_value with its
// fraction cut off. A token that carries no value gives 0.
int32_t literal_int(const lexer::Token& t) {
    if (!t.value) return 0;
    switch (t.value->kind) {
    case lexer::NumericValue::Integer: return t.value->int_value;
    case lexer::NumericValue::Long:
    case lexer::NumericValue::Integer64:
    case lexer::NumericValue::Unsigned64: return static_cast<int32_t>(t.value->long_value);
    default: return static_cast<int32_t>(t.value->double_value);
    }
}

// A control type is a user-defined type whose name starts with "GUI:"; rfind with position 0 tests
// just that prefix. A null type is no control. parse_dim reads the number behind the prefix.
bool is_gui_type(const std::shared_ptr<ast::Type>& t) {
    return t && t->category == ast::Type::Category::UserDefined && t->name.rfind("GUI:", 0) == 0;
}

}  // namespace

// variable = name [suffix] {. name} [(bounds)] [AS type] [* n] [= expr]
ast::DimStmt::Variable Parser::parse_dim_variable() {
    ast::DimStmt::Variable var;
    // The flag is copied for each variable as it is parsed, so a later change of g_meta_dynamic
    // leaves this variable as it was.
    var.is_dynamic = g_meta_dynamic;
    var.name = current().text;
    const lexer::SourceLocation at = location();
    lexer::TypeSuffix suffix = current().suffix;
    if (!check(TokenKind::Identifier)) report_error("Expected variable name", location());
    advance();
    match(TokenKind::TypeSuffixChar);
    // Each further part is joined with its dot and replaces the suffix, so for a.b.c the suffix of
    // c is the one that can choose the default type.
    while (current().text == ".") {
        advance();
        if (!check(TokenKind::Identifier)) break;
        var.name += "." + current().text;
        suffix = current().suffix;
        advance();
        match(TokenKind::TypeSuffixChar);
    }
    // Taken before the bounds are read, so the span covers the name and not what follows it.
    var.span = span_from(at);
    if (match(TokenKind::LParen)) {
        var.is_array = true;
        parse_parenthesised([&] {
            ExprPtr first = parse_expression(1);
            // With TO both bounds are kept; without it the single expression is the upper bound
            // and the lower one is null. (1 TO 5, 9) gives {1, 5} and {null, 9}.
            if (match(TokenKind::KwTo)) var.bounds.emplace_back(std::move(first), parse_expression(1));
            else var.bounds.emplace_back(nullptr, std::move(first));
        });
    }
    var.type = parse_as_clause();
    // This must be set before the default type is filled in below; after that the type is no
    // longer null and an AS clause could not be told from a default.
    var.as_written = var.type != nullptr;
    if (var.type && var.type->is_fixed_string) var.string_length = var.type->fixed_length;
    if (!var.type) var.type = default_type_for(var.name, suffix);
    // The type is tested before match, so an asterisk after a type other than String is not
    // consumed here. The default type is dereferenced without a check and must not be null.
    if (var.type->category == ast::Type::Category::Builtin && var.type->builtin == ast::BuiltinType::String &&
        match(TokenKind::Asterisk)) {
        // A plain number such as 20 is read straight from its token. Anything else is parsed as
        // one primary and has to come out of constant_size as a number; with no result the length
        // becomes 0.
        if (check_any({TokenKind::IntegerLit, TokenKind::LongLit})) {
            var.string_length = literal_int(current());
            advance();
        } else {
            const lexer::SourceLocation at = location();
            ExprPtr size = parse_primary();
            const char* not_constant = "Expected numeric constant after '*'";
            var.string_length = constant_size(size.get(), at, not_constant, 1).value_or(0);
        }
    }
    if (match(TokenKind::Equal)) var.initializer = parse_expression(1);
    return var;
}

// DIM [SHARED] variable {, variable}
StmtPtr Parser::parse_dim() {
    auto dim = std::make_unique<ast::DimStmt>();
    lexer::SourceLocation start = location();
    advance();
    // SHARED is written once but holds for the whole list, so the loop sets it on each variable
    // after parse_dim_variable returns.
    bool shared = match(TokenKind::KwShared);
    do {
        dim->variables.push_back(parse_dim_variable());
        dim->variables.back().is_shared = shared;
    } while (match(TokenKind::Comma));
    dim->span = span_from(start);

    // The count separates three cases: none is an ordinary DIM, all of them make a control
    // statement, and a mix, say 2 of 3, is reported and still returned as the ordinary DIM.
    std::size_t controls = 0;
    for (const auto& v : dim->variables) controls += is_gui_type(v.type) ? 1 : 0;
    if (controls == 0) return dim;
    if (controls != dim->variables.size()) {
        report_error("A DIM that declares controls cannot also declare variables", start);
        return dim;
    }
    auto gui = std::make_unique<ast::GuiControlStmt>();
    gui->span = dim->span;
    for (const auto& v : dim->variables) {
        if (!v.bounds.empty()) report_error("Control arrays are not supported: " + v.name, start);
        ast::GuiControlStmt::Decl decl;
        // substr(4) drops "GUI:" and the rest is the control's number, so "GUI:3" becomes the
        // Control with value 3. std::stoi throws if no number follows, so whoever builds these
        // names must put one there.
        decl.control = static_cast<ast::GuiControlStmt::Control>(std::stoi(v.type->name.substr(4)));
        decl.name = v.name;
        gui->decls.push_back(std::move(decl));
    }
    return gui;
}

// REDIM [PRESERVE] [SHARED] name(bounds) [AS type] {, ...}
StmtPtr Parser::parse_redim() {
    auto node = std::make_unique<ast::RedimStmt>();
    lexer::SourceLocation start = location();
    advance();
    // The order is fixed: PRESERVE is looked for first and SHARED second, each once.
    node->preserve = match(TokenKind::KwPreserve);
    node->is_shared = match(TokenKind::KwShared);
    do {
        ast::RedimStmt::Variable var;
        var.name = current().text;
        if (!check(TokenKind::Identifier)) report_error("Expected array name", location());
        advance();
        if (match(TokenKind::LParen)) {
            parse_parenthesised([&] {
                ExprPtr first = parse_expression(1);
                bool range = match(TokenKind::KwTo);
                // One entry goes into each list per dimension, so the same index finds both
                // bounds; a null lower bound means no TO was written. `first` is moved into
                // exactly one list: the lower with TO, the upper without.
                var.lower_bounds.push_back(range ? std::move(first) : nullptr);
                var.upper_bounds.push_back(range ? parse_expression(1) : std::move(first));
            });
        }
        if (match(TokenKind::KwAs)) var.type = parse_type_spec();
        node->variables.push_back(std::move(var));
    } while (match(TokenKind::Comma));
    node->span = span_from(start);
    return node;
}

// STATIC name[suffix] [(dims)] [AS type] {, ...}
StmtPtr Parser::parse_static_stmt() {
    auto node = std::make_unique<ast::StaticStmt>();
    lexer::SourceLocation start = location();
    advance();
    do {
        ast::StaticStmt::Variable var;
        const lexer::SourceLocation at = location();
        var.name = read_variable_name(*this);
        // read_variable_name has already consumed a separate suffix token, so the span includes it
        // but not the dimensions.
        var.span = span_from(at);
        if (match(TokenKind::LParen)) {
            var.is_array = true;
            // Each dimension is a single expression; unlike DIM and REDIM, no TO is looked for.
            parse_parenthesised([&] { var.dimensions.push_back(parse_expression(1)); });
        }
        if (match(TokenKind::KwAs)) var.type = parse_type_spec();
        node->variables.push_back(std::move(var));
    } while (match(TokenKind::Comma));
    node->span = span_from(start);
    return node;
}

// SHARED name[suffix] [()] [AS type] {, ...}
StmtPtr Parser::parse_shared() {
    auto node = std::make_unique<ast::SharedStmt>();
    lexer::SourceLocation start = location();
    advance();
    do {
        const lexer::SourceLocation at = location();
        std::string name = read_variable_name(*this);
        // spans, names, is_array and types are parallel lists: each pass must add one entry to all
        // four, or the indexes no longer match.
        node->spans.push_back(span_from(at));
        bool array = false;
        if (match(TokenKind::LParen)) {
            array = true;
            // The parentheses only mark the name as an array, so a bound between them is an error.
            expect(TokenKind::RParen, "Expected ')'");
        }
        node->names.push_back(std::move(name));
        node->is_array.push_back(array);
        // A variable without AS still adds a null type, which keeps this list in step with the
        // names.
        node->types.push_back(match(TokenKind::KwAs) ? parse_type_spec() : nullptr);
    } while (match(TokenKind::Comma));
    node->span = span_from(start);
    return node;
}

// COMMON [SHARED] [/block/] name[suffix] [()] [AS word [* n]] {, ...}
StmtPtr Parser::parse_common() {
    auto node = std::make_unique<ast::CommonStmt>();
    lexer::SourceLocation start = location();
    // A procedure's COMMON would bind nothing: the module's COMMON statements make the block.
    if (in_procedure) report_error("COMMON belongs at module level, not inside a SUB or FUNCTION", start);
    advance();
    node->is_shared = match(TokenKind::KwShared);
    if (match(TokenKind::Slash)) {
        // The line end and the end of input are excluded so that an unfinished block name does not
        // swallow them.
        if (!check(TokenKind::Slash) && !check(TokenKind::Newline) && !is_eof()) {
            node->block_name = current().text;
            advance();
        } else {
            node->block_name = std::string();
        }
        match(TokenKind::Slash);
    }
    do {
        if (!check(TokenKind::Identifier)) {
            report_error("Expected variable name in COMMON", location());
            // The bad token is left unread, unlike in read_variable_name, and the variables read
            // so far stay in the node.
            break;
        }
        ast::CommonStmt::Variable var;
        var.name = current().text;
        const lexer::SourceLocation at = location();
        advance();
        append_suffix_token(*this, var.name);
        var.span = span_from(at);
        if (match(TokenKind::LParen)) {
            var.is_array = true;
            expect(TokenKind::RParen, "Expected ')'");
        }
        if (match(TokenKind::KwAs)) var.type = parse_type_spec();
        node->variables.push_back(std::move(var));
    } while (match(TokenKind::Comma));
    node->span = span_from(start);
    return node;
}

// CONST name = expr {, name = expr}
StmtPtr Parser::parse_const() {
    auto node = std::make_unique<ast::ConstStmt>();
    lexer::SourceLocation start = location();
    advance();
    do {
        ast::ConstStmt::Constant constant;
        constant.name = current().text;
        const lexer::SourceLocation at = location();
        expect(TokenKind::Identifier, "Expected constant name");
        constant.span = span_from(at);
        expect(TokenKind::Equal, "Expected '='");
        constant.value = parse_expression(0);
        // Done inside the loop, before the next pair is parsed, so in CONST n = 4, m = n * 2 the
        // name n is already registered when m is read. Moving the constant into the list
        // afterwards hands over the expression without relocating it.
        remember_constant(constant.name, constant.value.get());
        node->constants.push_back(std::move(constant));
    } while (match(TokenKind::Comma));
    node->span = span_from(start);
    return node;
}

// ERASE name {, name}
StmtPtr Parser::parse_erase() {
    auto node = std::make_unique<ast::EraseStmt>();
    // Taken while ERASE is still the current token, so the names are not part of the span.
    node->span = current_span();
    advance();
    do {
        // ERASE alone, a list that ends with a comma, a literal or an operator names no array.
        if (!check(TokenKind::Identifier)) {
            // The rest of the statement is skipped after the error, up to a line end, colon or
            // ELSE. Stopping at ELSE leaves that branch of a one-line IF to be parsed. Names read
            // before the bad token are kept.
            report_error("Expected array name in ERASE", location());
            while (!is_eof() && !check_any({TokenKind::Newline, TokenKind::Colon, TokenKind::KwElse})) advance();
            break;
        }
        node->names.push_back(current().text);
        advance();
        // The suffix is added to the stored name in place, so the name has to be pushed first.
        append_suffix_token(*this, node->names.back());
    } while (match(TokenKind::Comma));
    return node;
}

}  // namespace ts::parser
