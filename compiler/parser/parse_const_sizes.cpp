// Sizes written with CONST names: the n of STRING * n and the dimensions of a record field take
// the value of a constant defined earlier in the source, as they take a literal's.
#include <cmath>

#include "parser/parser.h"

namespace ts::parser {

// An Unsigned64 shares long_value with the signed kinds, so it is cast back first: all bits set
// gives about 1.8e19, not -1. Currency is held in ten-thousandths, so 25000 gives 2.5.
double literal_number(const lexer::NumericValue& v) {
    switch (v.kind) {
    case lexer::NumericValue::Integer: return v.int_value;
    case lexer::NumericValue::Long:
    case lexer::NumericValue::Integer64: return static_cast<double>(v.long_value);
    case lexer::NumericValue::Unsigned64: return static_cast<double>(static_cast<uint64_t>(v.long_value));
    case lexer::NumericValue::Single: return v.single_value;
    case lexer::NumericValue::Currency: return static_cast<double>(v.currency_value) / 10000.0;
    default: return v.double_value;
    }
}

namespace {

std::optional<double> binary_value(ast::BinaryExpr::Op op, double a, double b) {
    using Op = ast::BinaryExpr::Op;
    switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    case Op::Mul: return a * b;
    case Op::Div: return b == 0 ? std::nullopt : std::optional<double>(a / b);
    case Op::IntDiv: {
        const double q = std::trunc(std::nearbyint(a) / std::nearbyint(b));
        return std::nearbyint(b) == 0 ? std::nullopt : std::optional<double>(q);
    }
    default: return std::nullopt;
    }
}

}  // namespace

// Folds the expression recursively. One part without a known number, such as an unknown name, NOT
// or a division by zero, makes the whole result empty.
std::optional<double> Parser::constant_number(const ast::Expr* e) const {
    if (auto* lit = ast::try_as<ast::LiteralExpr>(e)) return literal_number(lit->value);
    if (auto* id = ast::try_as<ast::IdentifierExpr>(e)) {
        auto found = size_constants.find(lexer::stem_key(id->name));
        if (found == size_constants.end()) return std::nullopt;
        return found->second;
    }
    if (auto* u = ast::try_as<ast::UnaryExpr>(e)) {
        auto v = constant_number(u->operand.get());
        if (!v || u->op == ast::UnaryExpr::Op::Not) return std::nullopt;
        return u->op == ast::UnaryExpr::Op::Minus ? -*v : *v;
    }
    if (auto* b = ast::try_as<ast::BinaryExpr>(e)) {
        auto left = constant_number(b->left.get()), right = constant_number(b->right.get());
        if (!left || !right) return std::nullopt;
        return binary_value(b->op, *left, *right);
    }
    return std::nullopt;
}

// A value that does not fold removes any earlier entry, so a later size cannot pick up a stale
// number under the same stem key.
void Parser::remember_constant(const std::string& name, const ast::Expr* value) {
    if (auto v = constant_number(value)) size_constants[lexer::stem_key(name)] = *v;
    else size_constants.erase(lexer::stem_key(name));
}

// A size must be a whole number from lowest to 32767 once rounded; anything else is reported.
std::optional<int32_t> Parser::constant_size(const ast::Expr* e, const lexer::SourceLocation& at,
                                             const char* not_constant, int32_t lowest) {
    auto v = constant_number(e);
    if (!v) {
        report_error(not_constant, at);
        return std::nullopt;
    }
    // The range is tested on the rounded value: 32767.4 becomes 32767 and passes, while 0.5
    // becomes 0 and fails when lowest is 1.
    const double n = std::nearbyint(*v);
    if (n < lowest || n > 32767) {
        report_error("Size out of range", at);
        return std::nullopt;
    }
    return static_cast<int32_t>(n);
}

}  // namespace ts::parser
