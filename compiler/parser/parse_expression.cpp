// Expressions: precedence climbing over the binary operators, and one operand at a time below.
//
// Levels, loosest first: IMP 1, EQV 2, XOR 3, OR and _ORELSE 4, AND and _ANDALSO 5, relations 7,
// + - 8, MOD 9, \ 10, * / 11, ^ 12; all associate to the left. Unary + and - bind their operand at
// 12, NOT at 7. Calls and array elements are one node kind: later phases tell them apart.
#include "lexer/builtin_functions.h"
#include "parser/parser.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

namespace {

// The written name of a variable or of a field chain on one (r, r.inner).
bool dotted_name(const ast::Expr* e, std::string& out) {
    if (auto* id = ast::try_as<ast::IdentifierExpr>(e)) {
        out = id->name;
        return true;
    }
    auto* access = ast::try_as<ast::MemberAccessExpr>(e);
    if (!access || !dotted_name(access->object.get(), out)) return false;
    out += "." + access->member;
    return true;
}

using lexer::BuiltinParse;

// The built-in read by how its row says, where the token is its word.
bool is_builtin_word(TokenKind k, std::initializer_list<BuiltinParse> ways) {
    const lexer::BuiltinFunctionRow* row = lexer::find_builtin_function(k);
    if (!row) return false;
    for (BuiltinParse way : ways)
        if (row->parse == way) return true;
    return false;
}

// The built-in written as `upper` (exactly, suffix and all) when its row reads it that way.
bool is_builtin_named(const std::string& upper, BuiltinParse way) {
    const lexer::BuiltinFunctionRow* row = lexer::find_builtin_function(upper);
    return row && row->parse == way && upper == row->name;
}

// Keyword functions that always print under one fixed upper-case name.
const char* fixed_call_name(TokenKind k) {
    return is_builtin_word(k, {BuiltinParse::Fixed}) ? lexer::find_builtin_function(k)->name : nullptr;
}

bool is_builtin_function_keyword(TokenKind k) {
    // INPUT$ lexes as a name, INPUT as its keyword: as an operand that keyword is INPUT$ without its $.
    return k == TokenKind::KwInput || is_builtin_word(k, {BuiltinParse::Word, BuiltinParse::WordCall});
}

// A keyword the lexer read through a one-character suffix (string%, cvsmbf!), not as written.
bool keyword_through_suffix(const lexer::Token& t) {
    return t.kind != TokenKind::Identifier && t.suffix != lexer::TypeSuffix::None &&
           !lexer::get_keyword_from_string(upper_ascii(t.text));
}

bool is_argless_builtin(const std::string& upper) { return is_builtin_named(upper, BuiltinParse::WordCall); }

bool is_bare_word_call(const std::string& upper) {
    // PLAY(n), the music queue's length, is read as a call though no built-in row has it.
    return upper == "PLAY" || is_builtin_named(upper, BuiltinParse::BareCall);
}

bool is_numeric_literal(TokenKind k) {
    switch (k) {
    case TokenKind::IntegerLit:
    case TokenKind::LongLit:
    case TokenKind::SingleLit:
    case TokenKind::DoubleLit:
    case TokenKind::HexLit:
    case TokenKind::OctalLit: return true;
    default: return false;
    }
}

std::unique_ptr<ast::BinaryExpr> make_binary(ast::BinaryExpr::Op op, ExprPtr left, ExprPtr right) {
    auto bin = std::make_unique<ast::BinaryExpr>();
    bin->span.start = left->span.start;
    bin->span.end = right->span.end;
    bin->op = op;
    bin->left = std::move(left);
    bin->right = std::move(right);
    return bin;
}

}  // namespace

// expression = primary { binop primary }   (precedence climbing, all levels left-associative)
// Operators folded into `left` are a chain, not nesting: they count against the chain bound.
ExprPtr Parser::parse_expression(int min_precedence) {
    DepthGuard guard(*this);
    if (guard.exceeded()) return nullptr;
    ExprPtr left = parse_primary();
    if (!left) return nullptr;
    for (;;) {
        const Token& t = current();
        if (t.kind == TokenKind::Identifier) {
            std::string word = upper_ascii(t.text);
            if (word != "_ANDALSO" && word != "_ORELSE") break;
            int prec = word == "_ANDALSO" ? 5 : 4;
            if (prec < min_precedence) break;
            advance();
            if (!guard.chain()) break;
            const std::size_t errors_before = error_count;
            ExprPtr right = parse_expression(prec + 1);
            if (!right) {
                if (error_count == errors_before) report_error("Expected expression after " + word, current().location);
                break;
            }
            auto call = std::make_unique<ast::FunctionCallExpr>();
            call->span.start = left->span.start;
            call->span.end = right->span.end;
            call->name = word == "_ANDALSO" ? "__ANDALSO__" : "__ORELSE__";
            call->arguments.push_back(std::move(left));
            call->arguments.push_back(std::move(right));
            left = std::move(call);
            continue;
        }
        // NOT has an entry in the precedence table but is no binary operator: A NOT B ends at NOT.
        if (t.kind == TokenKind::Not) break;
        int prec = ast::get_operator_precedence(t.kind);
        if (prec < 0 || prec < min_precedence) break;
        ast::BinaryExpr::Op op = token_to_binary_op(t.kind);
        advance();
        if (!guard.chain()) break;
        // A missing operand has been reported where it is missing; that is the one mistake.
        const std::size_t errors_before = error_count;
        ExprPtr right = parse_expression(ast::BinaryExpr::is_right_associative(op) ? prec : prec + 1);
        if (!right) {
            if (error_count == errors_before) report_error("Expected expression after operator", current().location);
            break;
        }
        left = make_binary(op, std::move(left), std::move(right));
    }
    return left;
}

// primary = unary | PEEK(e) | keyword-function | "(" expression ")" | literal | name [args] {"." member}
ExprPtr Parser::parse_primary() {
    const Token& t = current();
    lexer::SourceLocation start = t.location;

    if (t.kind == TokenKind::Plus || t.kind == TokenKind::Minus || t.kind == TokenKind::Not) {
        ast::UnaryExpr::Op op = token_to_unary_op(t.kind);
        int prec = t.kind == TokenKind::Not ? 7 : 12;
        advance();
        const std::size_t errors_before = error_count;
        ExprPtr operand = parse_expression(prec);
        if (!operand) {
            // The operand's own report consumed the token that stood in its place.
            if (error_count == errors_before) {
                report_error("Expected expression after unary operator", current().location);
                advance();
            }
            return nullptr;
        }
        auto un = std::make_unique<ast::UnaryExpr>();
        un->span.start = start;
        un->span.end = operand->span.end;
        un->op = op;
        un->operand = std::move(operand);
        return un;
    }

    // Built-ins whose reading no row can say: PEEK always takes "(", and FREEFILE and COMMAND$
    // an optional argument list that FREEFILE leaves empty.
    if (t.kind == TokenKind::KwPeek) {
        auto call = node_at<ast::FunctionCallExpr>(*this);
        call->name = "PEEK";
        advance();
        expect(TokenKind::LParen, "Expected '('");
        call->arguments.push_back(parse_expression(0));
        expect(TokenKind::RParen, "Expected ')'");
        return call;
    }

    if (t.kind == TokenKind::KwFreefile || t.kind == TokenKind::KwCommandStr) {
        bool command = t.kind == TokenKind::KwCommandStr;
        auto call = node_at<ast::FunctionCallExpr>(*this);
        call->name = command ? "COMMAND$" : "FREEFILE";
        advance();
        if (match(TokenKind::LParen)) {
            if (command && !check(TokenKind::RParen)) call->arguments.push_back(parse_expression(0));
            expect(TokenKind::RParen, "Expected ')'");
        }
        return call;
    }

    if (const char* fixed = fixed_call_name(t.kind); fixed && peek(1).kind == TokenKind::LParen) {
        auto call = node_at<ast::FunctionCallExpr>(*this);
        call->name = fixed;
        advance();
        expect(TokenKind::LParen, "Expected '('");
        while (!check(TokenKind::RParen) && !is_eof()) {
            call->arguments.push_back(parse_expression(0));
            if (!match(TokenKind::Comma)) break;
        }
        expect(TokenKind::RParen, "Expected ')'");
        return call;
    }

    if (t.kind == TokenKind::LParen) {
        advance();
        ExprPtr inner = parse_expression(0);
        expect(TokenKind::RParen, "Expected ')'");
        if (inner) {
            inner->span.start = start;
            inner->span.end = current().location;
            inner->parenthesized = true;
        }
        return inner;
    }

    if (is_numeric_literal(t.kind)) {
        auto lit = node_at<ast::LiteralExpr>(*this);
        if (t.value) lit->value = *t.value;
        advance();
        return lit;
    }

    if (t.kind == TokenKind::StringLit) {
        auto lit = node_at<ast::StringLiteralExpr>(*this);
        lit->value = t.text;
        advance();
        return lit;
    }

    if (t.kind == TokenKind::Identifier) {
        std::string name = t.text;
        lexer::TypeSuffix suffix = t.suffix;
        advance();
        if (upper_ascii(name) == "FN" && check(TokenKind::Identifier)) {
            name += current().text;
            suffix = current().suffix;
            advance();
        }
        // A suffix written apart from the name is still the name's, as DIM takes it.
        if (check(TokenKind::TypeSuffixChar)) {
            name += current().text;
            if (const auto spelled = lexer::spell_name(name).type; spelled != lexer::TypeSuffix::None) suffix = spelled;
            advance();
        }
        ExprPtr operand;
        if (check(TokenKind::LParen)) {
            // A call or an element stands where its name does, as a keyword built-in's call does.
            auto call = parse_function_call(name);
            call->span.start = start;
            operand = std::move(call);
        } else {
            auto id = node_at<ast::IdentifierExpr>(*this);
            id->span.start = start;  // node_at took the position after the name
            id->name = name;
            id->suffix = suffix;
            operand = std::move(id);
        }
        if (current().text != ".") return operand;
        // Each member access nests the tree one level deeper.
        DepthGuard guard(*this);
        while (current().text == "." && !guard.exceeded()) {
            advance();
            std::string member = current().text;
            const lexer::SourceLocation member_at = current().location;
            if (member.empty() || !guard.deepen()) break;
            advance();
            std::string dotted;
            if (check(TokenKind::LParen) && dotted_name(operand.get(), dotted)) {
                // An array field of a record variable (r.scores(2)) is an array of that variable.
                auto call = parse_function_call(dotted + "." + member);
                call->span.start = start;
                operand = std::move(call);
                continue;
            }
            // Told at the member's name, which is what a message about it points at.
            auto access = node_at<ast::MemberAccessExpr>(*this);
            access->span.start = member_at;
            access->object = std::move(operand);
            access->member = std::move(member);
            operand = std::move(access);
        }
        return operand;
    }

    if (is_builtin_function_keyword(t.kind)) {
        std::string text = t.text;
        lexer::TypeSuffix suffix = t.suffix;
        const lexer::SourceLocation at = t.location;
        // string% would be STRING$, whose text no number suffix may promise.
        if (t.kind == TokenKind::KwStringStr && keyword_through_suffix(t))
            report_error(text + " is not a function: STRING$ is written with $", at);
        advance();
        if (check(TokenKind::LParen)) {
            // A built-in's call stands where its name does.
            auto call = parse_function_call(text);
            call->span.start = at;
            return call;
        }
        if (is_argless_builtin(upper_ascii(text))) {
            auto call = node_at<ast::FunctionCallExpr>(*this);
            call->span.start = at;  // node_at took the position after the name
            call->name = text;
            return call;
        }
        auto id = node_at<ast::IdentifierExpr>(*this);
        id->span.start = at;
        id->name = text;
        id->suffix = suffix;
        return id;
    }

    if (!is_eof() && !t.text.empty()) {
        std::string upper = upper_ascii(t.text);
        bool extension = t.text.size() > 1 && t.text[0] == '_' && t.kind != TokenKind::Identifier;
        if (peek(1).kind == TokenKind::LParen || is_bare_word_call(upper) || extension) {
            auto call = node_at<ast::FunctionCallExpr>(*this);
            call->name = t.text;
            // A keyword read through a suffix (cvsmbf!) is its function.
            if (const lexer::BuiltinFunctionRow* row = lexer::find_builtin_function(t.kind);
                row && keyword_through_suffix(t))
                call->name = row->name;
            advance();
            if (match(TokenKind::LParen)) parse_parenthesised([&] { call->arguments.push_back(parse_expression(0)); });
            return call;
        }
    }

    report_error("Expected expression, got " + token_shown(t), t.location);
    // The end of the line stays, so that the statement ends there and the next line is read on its own.
    if (t.kind != TokenKind::Newline) advance();
    return nullptr;
}

// args = "(" [ ["#"] expression { "," ["#"] expression } [","] ] ")"
std::unique_ptr<ast::FunctionCallExpr> Parser::parse_function_call(const std::string& name) {
    auto call = std::make_unique<ast::FunctionCallExpr>();
    call->name = name;
    call->span.start = current().location;
    advance();
    while (!check(TokenKind::RParen) && !is_eof()) {
        match(TokenKind::Hash);
        if (ExprPtr arg = parse_expression(0)) call->arguments.push_back(std::move(arg));
        if (!match(TokenKind::Comma)) break;
    }
    expect(TokenKind::RParen, "Expected ')'");
    call->span.end = current().location;
    return call;
}

std::unique_ptr<ast::FunctionCallExpr> Parser::parse_array_or_function(const std::string& name) {
    return parse_function_call(name);
}

}  // namespace ts::parser
