// The BASIC parser: one token vector in, one ts::ast::Program out.
//
// A recursive-descent parser over the lexer's token vector. The vector is held by pointer and
// never copied; look-ahead is an index, so peeking any distance is free. Tokens past the end read
// as one Eof token that carries the real end-of-input position. Every syntax error is reported
// through the installed handler and counted; parsing always goes on (after `expect` skips to a
// synchronisation token), and the driver stops the build by the count afterwards.
//
// The member functions are spread over this directory, one statement family per file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ast/ast.h"
#include "lexer/name_spelling.h"
#include "lexer/token.h"

namespace ts::lexer {
class Lexer;
}

namespace ts::parser {

class ParserError : public std::exception {
public:
    ParserError(std::string msg, lexer::SourceLocation loc);
    ~ParserError() override;
    const char* what() const noexcept override;

    std::string message;
    lexer::SourceLocation location;
    bool warning = false;  // a warning: the parse goes on to a program
};

// True while the newest $DYNAMIC / $STATIC meta-command was $DYNAMIC; cleared by parse_program.
extern bool g_meta_dynamic;

using StmtPtr = std::unique_ptr<ast::Stmt>;
using ExprPtr = std::unique_ptr<ast::Expr>;
using StmtList = std::vector<StmtPtr>;
using LineMap = ast::LineMap;
using LabelMap = ast::LabelMap;
using KindList = std::initializer_list<lexer::TokenKind>;

class Parser {
public:
    struct DefTypeRange {
        char first = 'A';
        char last = 'Z';
        int32_t type = 2;
    };

    // Constructs, in block-nesting order, that an END <word> can close (see parse_end).
    enum class Block { If, Select, Sub, Function, DefFn, For, While, Do };

    // Nesting of expressions and blocks beyond this is reported once and ends the parse.
    static constexpr int kMaxDepth = 200;
    // A chain of operators at one level (1 + 1 + ... + 1) is not nesting, but each operator still
    // makes the tree one level deeper for the phases that walk it; this bounds those levels.
    static constexpr int kMaxChain = 5000;

    explicit Parser(const std::vector<lexer::Token>& toks);
    explicit Parser(lexer::Lexer& lexer);
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    void set_error_handler(std::function<void(const ParserError&)> handler);

    // --- token access (parser.cpp) ---
    const lexer::Token& current() const;
    const lexer::Token& peek(std::size_t offset) const;
    bool is_eof() const;
    bool prev_is_colon() const;
    void advance();
    bool check(lexer::TokenKind kind) const;
    bool check_any(KindList kinds) const;
    bool match(lexer::TokenKind kind);
    bool match_any(KindList kinds);
    void expect(lexer::TokenKind kind, std::string_view message);
    ast::SourceSpan current_span() const;
    ast::SourceSpan span_from(const lexer::SourceLocation& start) const;
    const lexer::SourceLocation& location() const { return current().location; }

    // --- reports (parser.cpp) ---
    void report_error(std::string message, const lexer::SourceLocation& loc);
    // The line number that an integer literal names as a jump target; one beyond the 32-bit
    // range is reported at the literal.
    int32_t line_target(const lexer::Token& t);
    void report_warning(std::string message, const lexer::SourceLocation& loc);
    void warn_ignored_meta(const std::string& text, const lexer::SourceLocation& at);
    void report_next_mismatch(const std::string& named, const std::string& counter, const lexer::SourceLocation& at);
    bool is_synchronization_token() const;
    void synchronize();

    // --- default types and operator tables (parser.cpp) ---
    int32_t get_default_type(char letter) const;
    std::shared_ptr<ast::Type> default_type_for(std::string_view name, lexer::TypeSuffix suffix) const;
    static ast::BinaryExpr::Op token_to_binary_op(lexer::TokenKind kind);
    static ast::UnaryExpr::Op token_to_unary_op(lexer::TokenKind kind);

    // --- program and statement lists (parse_program.cpp, token_dump.cpp) ---
    std::unique_ptr<ast::Program> parse_program();
    StmtList parse_statement_list(KindList terminators, LineMap* lines, LabelMap* labels);
    StmtList parse_statement_list(KindList terminators);
    StmtList parse_block(KindList terminators);
    StmtList parse_block(KindList terminators, LineMap* lines, LabelMap* labels);
    StmtList parse_list_with_labels(bool as_nodes, KindList terminators, LineMap* lines, LabelMap* labels);
    void dump_tokens() const;

    // --- statement dispatch (parse_statement.cpp, parse_def_fn.cpp) ---
    StmtPtr parse_statement_internal();
    StmtPtr parse_statement();
    StmtPtr parse_identifier_statement();
    StmtPtr parse_def();
    StmtPtr parse_def_fn();
    StmtPtr parse_def_seg(bool keep);
    StmtPtr parse_resize_comment();
    StmtPtr parse_unknown_statement();

    // --- expressions (parse_expression.cpp) ---
    ExprPtr parse_expression(int min_precedence);
    ExprPtr parse_primary();
    std::unique_ptr<ast::FunctionCallExpr> parse_function_call(const std::string& name);
    std::unique_ptr<ast::FunctionCallExpr> parse_array_or_function(const std::string& name);

    // --- types and parameters (parse_types.cpp) ---
    std::shared_ptr<ast::Type> parse_type_spec();
    std::shared_ptr<ast::Type> parse_as_clause();
    ast::SubStmt::Parameter parse_parameter();
    ast::FunctionStmt::Parameter parse_function_parameter();
    bool gui_control_word(std::size_t index, int& kind, int& length) const;

    // --- the statements whose rows in ast/stmt_kinds.def name their parser, each in the
    // parse_*.cpp of its family (parse_statement.cpp takes their keywords to them) ---
#define PARSE(token, member) StmtPtr member();
#define PARSED_BY_HAND
#define STMT_KIND(kind, number, label, cls, parsing, ...) parsing
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef PARSED_BY_HAND
#undef PARSE

    // --- the statements parse_statement.cpp chooses itself, and the parts the parsers share ---
    StmtPtr parse_on_error();                     // parse_flow.cpp
    StmtPtr parse_subroutine_call();              // parse_flow.cpp
    StmtPtr parse_rem();                          // parse_flow.cpp
    StmtPtr parse_include();                      // parse_flow.cpp
    StmtPtr parse_lset_rset();                    // parse_flow.cpp
    StmtPtr parse_on_event();                     // parse_on.cpp
    bool at_event_trap() const;                   // ON PEN GOSUB, ON STRIG(n) GOSUB, ... (parse_on.cpp)
    StmtPtr skip_rest_of_statement();             // after an error: to the statement's end, null (parse_on.cpp)
    StmtPtr parse_event_switch();                 // PEN, STRIG [(n)] and UEVENT with ON, OFF or STOP (parse_on.cpp)
    StmtPtr parse_print();                        // PRINT and ? (parse_print.cpp)
    ast::DimStmt::Variable parse_dim_variable();  // parse_declarations.cpp
    StmtPtr parse_def_type();                     // parse_data.cpp
    StmtPtr parse_option_base();                  // parse_data.cpp
    StmtPtr parse_line_input();                   // parse_file_io.cpp
    StmtPtr parse_seek();                         // parse_file_cmds.cpp
    StmtPtr parse_lock_unlock(bool is_lock);      // parse_file_cmds.cpp
    StmtPtr parse_preset();                       // parse_graphics.cpp
    StmtPtr parse_graphics_line();                // parse_graphics.cpp
    StmtPtr parse_on_key();                       // parse_events.cpp
    StmtPtr parse_on_timer();                     // parse_events.cpp
    StmtPtr parse_timer_stmt();                   // parse_events.cpp
    StmtPtr parse_peek();                         // parse_system.cpp

    // --- GUI statements (parse_gui.cpp) ---
    StmtPtr try_parse_gui_statement();

    // --- underscore extension statements as calls (parse_extension.cpp) ---
    StmtPtr parse_printstring();       // _PRINTSTRING
    StmtPtr parse_resize_statement();  // _RESIZE
    StmtPtr parse_lock_key();          // CAPSLOCK / NUMLOCK / SCROLLLOCK with ON, OFF, TOGGLE
    StmtPtr parse_fullscreen_call();   // _FULLSCREEN, _ALLOWFULLSCREEN
    StmtPtr parse_plain_call();        // _LIMIT, _TITLE, ... : a plain argument list
    StmtPtr parse_putimage();          // _PUTIMAGE
    StmtPtr parse_generic_call();      // any other underscore keyword

    // --- state, public as the driver and the statement families read and write it ---
    std::string_view source_text;
    std::string exeicon_path;
    bool option_explicit = false;
    bool option_explicit_array = false;
    bool in_block = false;
    const std::vector<lexer::Token>* tokens = nullptr;
    std::vector<lexer::Token> owned_tokens;
    std::size_t pos = 0;
    std::function<void(const ParserError&)> error_handler;
    std::size_t error_count = 0;
    std::size_t warning_count = 0;
    std::unordered_set<std::string> procedure_names;
    std::unordered_set<std::string> sub_names;  // SUBs only, upper case, suffixes stripped
    std::unordered_set<std::string> type_names;
    bool uses_msgbox = false;
    bool in_procedure = false;
    // Statements being parsed, one inside the other: 1 for a statement of the program's own list.
    int statement_depth = 0;
    // SUB, FUNCTION and the other definitions stand only in the program's own list; one written
    // inside another statement is reported at `at`.
    void refuse_nested_definition(std::string_view what, const lexer::SourceLocation& at);
    std::string current_procedure;
    uint32_t while_depth = 0;
    uint32_t pending_next = 0;
    // The further names of a NEXT list, innermost last, each with its place for the mismatch warning.
    std::vector<std::pair<std::string, lexer::SourceLocation>> next_names;
    LineMap* current_line_map = nullptr;
    LabelMap* current_label_map = nullptr;
    // Line numbers and labels of the label scope being parsed (the main program or one
    // procedure), nested ones included: a second one of a name or number is an error.
    struct LabelsSeen {
        std::unordered_set<std::string> names;  // upper case
        std::unordered_set<int32_t> lines;
    };
    LabelsSeen labels_seen;
    void note_label(const std::string& name, const lexer::SourceLocation& at);
    void check_statement_end();
    void note_line_label(int32_t line, const lexer::SourceLocation& at);
    std::vector<DefTypeRange> deftype_ranges;

    // Constant sizes (parse_const_sizes.cpp): CONST values known while parsing, by upper-case
    // name without suffix, for STRING * n and record field dimensions written with a name.
    std::unordered_map<std::string, double> size_constants;
    std::optional<double> constant_number(const ast::Expr* e) const;
    void remember_constant(const std::string& name, const ast::Expr* value);
    std::optional<int32_t> constant_size(const ast::Expr* e, const lexer::SourceLocation& at, const char* not_constant,
                                         int32_t lowest);

    // Open block constructs, innermost last, with the logical line each was opened on.
    struct OpenBlock {
        Block block;
        uint32_t line;
    };
    std::vector<OpenBlock> open_blocks;
    bool block_is_open(Block block) const;
    // [item {, item}] ")" after an opening "(" that has been read.
    template <typename ReadItem>
    void parse_parenthesised(ReadItem&& item) {
        if (!check(lexer::TokenKind::RParen)) {
            do {
                item();
            } while (match(lexer::TokenKind::Comma));
        }
        expect(lexer::TokenKind::RParen, "Expected ')'");
    }
    // END <word> that closes the construct being parsed; `message` reports a missing one at
    // `opener`, the construct's first token.
    void close_block(lexer::TokenKind word, std::string_view message, const lexer::SourceLocation& opener);
    // END <word>, NEXT, LOOP or WEND that closes a construct open further out.
    bool at_outer_block_end() const;

    // Recursion guard: counts nesting on construction, reports the limit once. `deepen` adds a
    // level for the rest of the guard's life, for trees that grow deeper in a loop.
    class DepthGuard {
    public:
        explicit DepthGuard(Parser& p);
        ~DepthGuard();
        bool exceeded() const { return exceeded_; }
        bool deepen();
        // One more operator folded into a chain; false (reported once) past kMaxChain.
        bool chain();

    private:
        bool enter();
        void stop(const std::string& message);
        Parser& parser_;
        int levels_ = 0;
        int chained_ = 0;
        bool exceeded_ = false;
    };
    int depth = 0;
    int chain_depth = 0;
    bool aborted = false;  // after the nesting limit: every further report is dropped

    // Keeps a construct on open_blocks for the life of the guard.
    class BlockScope {
    public:
        BlockScope(Parser& p, Block block, uint32_t line);
        ~BlockScope();

    private:
        Parser& parser_;
    };

private:
    void init_end_token();
    lexer::Token end_token_;
};

// Helpers shared by the statement families.
template <typename Node>
std::unique_ptr<Node> node_at(const Parser& p) {
    auto n = std::make_unique<Node>();
    n->span = p.current_span();
    return n;
}
// A file number written as a numeric literal is kept as a plain number: true and `number` set.
bool literal_file_number(const ExprPtr& e, int32_t& number);
// The same for PRINT # and WRITE #, whose number 0 stands for the console: a literal below 1
// stays an expression, so that the statement refuses it as it refuses #256.
bool literal_output_file_number(const ExprPtr& e, int32_t& number);
std::string upper_ascii(std::string_view text);
bool is_int_literal(const lexer::Token& t);
// The value of a numeric literal, whatever its kind.
double literal_number(const lexer::NumericValue& v);
// A token as messages quote it: its text in single quotes.
std::string token_shown(const lexer::Token& t);
// "(" x "," y ")" of the graphics statements, every separator taken by expect (parse_graphics.cpp).
void parse_point(Parser& p, ExprPtr& x, ExprPtr& y);

}  // namespace ts::parser
