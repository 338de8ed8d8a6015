// Parser object: token access, expectations, reports, recovery and default types.
#include "parser/parser.h"

#include <cctype>
#include <cmath>

#include "lexer/lexer.h"

namespace ts::parser {

using lexer::Token;
using lexer::TokenKind;

bool g_meta_dynamic = false;

ParserError::ParserError(std::string msg, lexer::SourceLocation loc) : message(std::move(msg)), location(loc) {}
ParserError::~ParserError() = default;
const char* ParserError::what() const noexcept { return message.c_str(); }

std::string upper_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A literal file number counts by its value, rounded as BASIC rounds (#1! and #2.0 are files 1
// and 2); one beyond the 32-bit range stays an expression, for the run-time error.
bool literal_file_number(const ExprPtr& e, int32_t& number) {
    auto* lit = ast::try_as<ast::LiteralExpr>(e.get());
    if (lit == nullptr) return false;
    const lexer::NumericValue& v = lit->value;
    double value = v.double_value;
    switch (v.kind) {
    case lexer::NumericValue::Integer: number = v.int_value; return true;
    case lexer::NumericValue::Long:
    case lexer::NumericValue::Integer64: value = static_cast<double>(v.long_value); break;
    case lexer::NumericValue::Unsigned64: return false;
    case lexer::NumericValue::Single: value = v.single_value; break;
    case lexer::NumericValue::Currency: value = static_cast<double>(v.currency_value) / 10000.0; break;
    default: break;
    }
    value = std::nearbyint(value);
    if (!(value >= -2147483648.0 && value <= 2147483647.0)) return false;
    number = static_cast<int32_t>(value);
    return true;
}

bool literal_output_file_number(const ExprPtr& e, int32_t& number) {
    int32_t value = 0;
    if (!literal_file_number(e, value) || value < 1) return false;
    number = value;
    return true;
}

// A token as messages quote it; a line end and the end of the text have no text worth showing
// and are named in words.
std::string token_shown(const Token& t) {
    if (t.kind == TokenKind::Newline) return "end of line";
    if (t.kind == TokenKind::Eof) return "end of file";
    return "'" + t.text + "'";
}

bool is_int_literal(const Token& t) { return t.kind == TokenKind::IntegerLit; }

int32_t Parser::line_target(const Token& t) {
    if (!t.value) return 0;
    if (t.value->kind != lexer::NumericValue::Integer) {
        report_error("Line number out of range: " + t.text, t.location);
        return 0;
    }
    return t.value->int_value;
}

Parser::Parser(const std::vector<Token>& toks) : tokens(&toks) { init_end_token(); }

Parser::Parser(lexer::Lexer& lexer) : owned_tokens(lexer.tokenize_all()) {
    tokens = &owned_tokens;
    init_end_token();
}

Parser::~Parser() = default;

void Parser::set_error_handler(std::function<void(const ParserError&)> handler) { error_handler = std::move(handler); }

// The token past the end stands where the input really ends: after the last token's text, or,
// with the source text at hand, at the end of that text. Messages at the end of input then point
// at the end of the file instead of at its first line.
void Parser::init_end_token() {
    end_token_ = Token{};
    end_token_.line_index = 0;
    if (tokens == nullptr || tokens->empty()) return;
    const Token& last = tokens->back();
    lexer::SourceLocation loc = last.location;
    if (!source_text.empty() && loc.offset <= source_text.size()) {
        // The lexer stops at a Ctrl-Z; the input ends there.
        for (std::size_t i = loc.offset; i < source_text.size() && source_text[i] != '\x1a'; ++i)
            loc.advance(source_text[i]);
    } else if (last.kind == TokenKind::Newline) {
        loc.newline();
    } else {
        for (char c : last.text) loc.advance(c);
    }
    end_token_.location = loc;
}

const Token& Parser::current() const { return peek(0); }

const Token& Parser::peek(std::size_t offset) const {
    if (tokens == nullptr || pos + offset >= tokens->size()) return end_token_;
    return (*tokens)[pos + offset];
}

bool Parser::is_eof() const { return current().kind == TokenKind::Eof; }

// A label token ends in its colon, so "Cnt: Cnt: Cnt" is a label and two statements.
bool Parser::prev_is_colon() const {
    if (tokens == nullptr || pos == 0 || pos > tokens->size()) return false;
    const TokenKind kind = (*tokens)[pos - 1].kind;
    return kind == TokenKind::Colon || kind == TokenKind::AlphaLabel;
}

void Parser::advance() {
    if (tokens != nullptr && pos < tokens->size()) ++pos;
}

bool Parser::check(TokenKind kind) const { return current().kind == kind; }

bool Parser::check_any(KindList kinds) const {
    TokenKind k = current().kind;
    for (TokenKind want : kinds)
        if (k == want) return true;
    return false;
}

bool Parser::match(TokenKind kind) {
    if (!check(kind)) return false;
    advance();
    return true;
}

bool Parser::match_any(KindList kinds) {
    if (!check_any(kinds)) return false;
    advance();
    return true;
}

void Parser::expect(TokenKind kind, std::string_view message) {
    if (match(kind)) return;
    report_error(std::string(message) + ", found " + token_shown(current()), current().location);
    while (!is_eof() && !is_synchronization_token()) advance();
}

ast::SourceSpan Parser::current_span() const {
    ast::SourceSpan span;
    span.start = current().location;
    span.end = current().location;
    return span;
}

ast::SourceSpan Parser::span_from(const lexer::SourceLocation& start) const {
    ast::SourceSpan span;
    span.start = start;
    span.end = current().location;
    return span;
}

void Parser::report_error(std::string message, const lexer::SourceLocation& loc) {
    if (aborted) return;
    ++error_count;
    if (error_handler) error_handler(ParserError(std::move(message), loc));
}

void Parser::report_warning(std::string message, const lexer::SourceLocation& loc) {
    if (aborted) return;
    ++warning_count;
    ParserError warning(std::move(message), loc);
    warning.warning = true;
    if (error_handler) error_handler(warning);
}

bool Parser::is_synchronization_token() const {
    switch (current().kind) {
    case TokenKind::KwIf:
    case TokenKind::KwSelect:
    case TokenKind::KwFor:
    case TokenKind::KwWhile:
    case TokenKind::KwDo:
    case TokenKind::KwSub:
    case TokenKind::KwFunction:
    case TokenKind::KwType:
    case TokenKind::KwDim:
    case TokenKind::KwEnd:
    case TokenKind::LineNumber:
    case TokenKind::Colon:
    case TokenKind::KwPrint:
    case TokenKind::QuestionPrint:
    case TokenKind::KwInput:
    case TokenKind::KwOpen:
    case TokenKind::KwClose:
    case TokenKind::KwGoto:
    case TokenKind::KwGosub:
    case TokenKind::KwReturn:
    case TokenKind::KwExit:
    case TokenKind::KwData:
    case TokenKind::KwRead:
    case TokenKind::KwRestore:
    case TokenKind::KwOn:
    case TokenKind::KwResume:
    case TokenKind::KwCall:
    case TokenKind::KwChain:
    case TokenKind::KwShell:
    case TokenKind::KwSystem:
    case TokenKind::KwStop: return true;
    default: return false;
    }
}

void Parser::synchronize() {
    while (!is_eof() && !is_synchronization_token()) advance();
}

int32_t Parser::get_default_type(char letter) const {
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (auto it = deftype_ranges.rbegin(); it != deftype_ranges.rend(); ++it)
        if (it->first <= up && it->last >= up) return it->type;
    return static_cast<int32_t>(ast::BuiltinType::Single);
}

std::shared_ptr<ast::Type> Parser::default_type_for(std::string_view name, lexer::TypeSuffix suffix) const {
    if (suffix != lexer::TypeSuffix::None || name.empty()) return ast::Type::from_suffix(suffix);
    auto builtin = static_cast<ast::BuiltinType>(get_default_type(name.front()));
    return std::make_shared<ast::Type>(builtin);
}

ast::BinaryExpr::Op Parser::token_to_binary_op(TokenKind kind) {
    using Op = ast::BinaryExpr::Op;
    switch (kind) {
    case TokenKind::Minus: return Op::Sub;
    case TokenKind::Asterisk: return Op::Mul;
    case TokenKind::Slash: return Op::Div;
    case TokenKind::Backslash: return Op::IntDiv;
    case TokenKind::Caret: return Op::Pow;
    case TokenKind::Mod: return Op::Mod;
    case TokenKind::Equal: return Op::Eq;
    case TokenKind::NotEqual: return Op::Ne;
    case TokenKind::Less: return Op::Lt;
    case TokenKind::Greater: return Op::Gt;
    case TokenKind::LessEqual: return Op::Le;
    case TokenKind::GreaterEqual: return Op::Ge;
    case TokenKind::And: return Op::And;
    case TokenKind::Or: return Op::Or;
    case TokenKind::Xor: return Op::Xor;
    case TokenKind::Eqv: return Op::Eqv;
    case TokenKind::Imp: return Op::Imp;
    default: return Op::Add;
    }
}

ast::UnaryExpr::Op Parser::token_to_unary_op(TokenKind kind) {
    if (kind == TokenKind::Minus) return ast::UnaryExpr::Op::Minus;
    if (kind == TokenKind::Not) return ast::UnaryExpr::Op::Not;
    return ast::UnaryExpr::Op::Plus;
}

bool Parser::block_is_open(Block block) const {
    for (const OpenBlock& b : open_blocks)
        if (b.block == block) return true;
    return false;
}

bool Parser::at_outer_block_end() const {
    switch (current().kind) {
    case TokenKind::KwNext: return block_is_open(Block::For);
    case TokenKind::KwLoop: return block_is_open(Block::Do);
    case TokenKind::KwWend: return block_is_open(Block::While);
    case TokenKind::KwEnd: break;
    default: return false;
    }
    switch (peek(1).kind) {
    case TokenKind::KwIf: return block_is_open(Block::If);
    case TokenKind::KwSelect: return block_is_open(Block::Select);
    case TokenKind::KwSub: return block_is_open(Block::Sub);
    case TokenKind::KwFunction: return block_is_open(Block::Function);
    case TokenKind::KwDef: return block_is_open(Block::DefFn);
    default: return false;
    }
}

// The closing END <word> of a construct. A missing one is reported at the construct's first
// line. When an unterminated inner construct left the closer of an outer one here, that closer
// stays for its owner; another block's END here stood in for this one's and is taken.
void Parser::close_block(TokenKind word, std::string_view message, const lexer::SourceLocation& opener) {
    if (check(TokenKind::KwEnd) && peek(1).kind == word) {
        advance();
        advance();
        return;
    }
    report_error(std::string(message), opener);
    if (at_outer_block_end() || !check(TokenKind::KwEnd)) return;
    switch (peek(1).kind) {
    case TokenKind::KwIf:
    case TokenKind::KwSelect:
    case TokenKind::KwSub:
    case TokenKind::KwFunction:
    case TokenKind::KwDef:
    case TokenKind::KwType:
        advance();
        advance();
        break;
    default: break;
    }
}

Parser::DepthGuard::DepthGuard(Parser& p) : parser_(p) { enter(); }

Parser::DepthGuard::~DepthGuard() {
    parser_.depth -= levels_;
    parser_.chain_depth -= chained_;
}

bool Parser::DepthGuard::deepen() { return enter(); }

// One more level; false (after reporting the limit once) when it is one too many.
bool Parser::DepthGuard::enter() {
    ++levels_;
    if (++parser_.depth <= kMaxDepth) return true;
    stop("Program nested too deeply (more than " + std::to_string(kMaxDepth) + " levels of expressions or blocks)");
    return false;
}

bool Parser::DepthGuard::chain() {
    ++chained_;
    if (++parser_.chain_depth <= kMaxChain) return true;
    stop("Expression too complex (more than " + std::to_string(kMaxChain) + " operators in a row)");
    return false;
}

void Parser::DepthGuard::stop(const std::string& message) {
    exceeded_ = true;
    if (!parser_.aborted) {
        parser_.report_error(message, parser_.current().location);
        parser_.aborted = true;
    }
    // Nothing after this point is parsed: every caller unwinds at the end of input.
    if (parser_.tokens != nullptr) parser_.pos = parser_.tokens->size();
}

Parser::BlockScope::BlockScope(Parser& p, Block block, uint32_t line) : parser_(p) {
    parser_.open_blocks.push_back({block, line});
}

Parser::BlockScope::~BlockScope() { parser_.open_blocks.pop_back(); }

}  // namespace ts::parser
