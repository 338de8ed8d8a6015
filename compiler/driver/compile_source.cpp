// The module compile: source text to tokens, syntax tree and analysed program, handed on to code
// generation.
//
// Positions: the lexer and the parser count lines of the preprocessed text, in which an expanded
// $INCLUDE stands for several lines. Diagnostics are formatted with source_position, which maps
// them back through g_pp_line_map to lines of the main file, so that the IDE lands on the right line.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "driver/basic_compiler.h"
#include "driver/host/host.h"
#include "ast/ast.h"
#include "driver/preprocessor.h"
#include "driver/semantic_step.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    return static_cast<double>(ns) / 1000000000.0;
}

// The folder that include and library names are relative to.
std::string base_folder_of(const std::string& source_file) {
    std::error_code ec;
    if (fs::is_directory(source_file, ec)) return source_file;
    return fs::path(source_file).parent_path().string();
}

// Include pass (with the conditional pass); false after printing the collected errors. The main
// file starts the include chain, so that an $INCLUDE of itself is skipped like any other circle.
bool preprocess_source(std::string& text, const std::string& source_file, const std::string& base_folder) {
    std::set<std::string> chain;
    std::error_code ec;
    fs::path main_file = fs::weakly_canonical(source_file, ec);
    if (!ec) chain.insert(main_file.string());
    text = preprocess_includes(text, base_folder, 0, std::move(chain));
    for (const auto& error : g_pp_errors) std::cerr << " Error: " << error << std::endl;
    return g_pp_errors.empty();
}

// The whole text to tokens; false after printing the lexer's messages in the error box.
bool lex_source(BasicCompiler& compiler, const std::string& text, std::vector<ts::lexer::Token>& tokens) {
    if (compiler.verbose) std::cerr << "[PHASE 1] Lexical analysis..." << std::endl;
    auto start = Clock::now();
    std::vector<std::string> messages;
    {
        ts::lexer::Lexer lexer(text, compiler.source_file);
        lexer.set_error_handler([&](const ts::lexer::LexerError& e) {
            messages.push_back(e.message + " at " + source_position(e.location.line, e.location.column));
        });
        tokens = lexer.tokenize_all();
    }
    compiler.token_count = static_cast<int64_t>(tokens.size());
    compiler.lex_seconds = seconds_since(start);
    if (compiler.verbose)
        std::cerr << "  Tokens: " << compiler.token_count << "\n  Time: " << compiler.lex_seconds << "s" << std::endl;
    if (messages.empty()) return true;
    compiler.error_count = static_cast<int64_t>(messages.size());
    compiler.print_errors(messages);
    return false;
}

// The $EXEICON path as written, resolved against the source's folder.
std::string resolve_icon_path(const std::string& written, const std::string& base_folder) {
    fs::path icon(written);
    if (!(icon.has_root_name() && icon.has_root_directory())) icon = fs::path(base_folder) / icon;
    return icon.lexically_normal().string();
}

// Tokens to the syntax tree; null after printing the parser's messages in the error box. The
// warnings of a parse without errors are printed on their own. `option_explicit` receives OPTION
// _EXPLICIT.
std::unique_ptr<ts::ast::Program> parse_source(BasicCompiler& compiler, const std::string& text,
                                               const std::vector<ts::lexer::Token>& tokens,
                                               const std::string& base_folder, bool& option_explicit) {
    if (compiler.verbose) std::cerr << "[PHASE 2] Parsing..." << std::endl;
    auto start = Clock::now();
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    ts::parser::Parser parser(tokens);
    parser.set_error_handler([&](const ts::parser::ParserError& e) {
        messages.push_back(e.message + " at " + source_position(e.location.line, e.location.column));
        // Shown on their own, warnings name their line as the lowering's do, so that the IDE's
        // search for the first "at <line>:<column>" finds the error, not a warning before it.
        if (e.warning) warnings.push_back("line " + std::to_string(e.location.line) + ": " + e.message);
    });
    parser.source_text = text;
    auto program = parser.parse_program();
    if (!parser.exeicon_path.empty()) compiler.exe_icon = resolve_icon_path(parser.exeicon_path, base_folder);
    option_explicit = parser.option_explicit;
    compiler.parse_seconds = seconds_since(start);
    if (compiler.verbose) std::cerr << "  Time: " << compiler.parse_seconds << "s" << std::endl;
    if (parser.error_count == 0) {
        for (const auto& w : warnings) std::cerr << " Warning: " << w << std::endl;
        compiler.warning_count += static_cast<int64_t>(warnings.size());
        return program;
    }
    compiler.error_count = static_cast<int64_t>(parser.error_count);
    compiler.print_errors(messages);
    return nullptr;
}

// The tokens live only until the tree is built: the later phases never read them, and they take
// more memory than the tree.
std::unique_ptr<ts::ast::Program> lex_and_parse(BasicCompiler& compiler, const std::string& text,
                                                const std::string& base_folder, bool& option_explicit) {
    std::vector<ts::lexer::Token> tokens;
    if (!lex_source(compiler, text, tokens)) return nullptr;
    return parse_source(compiler, text, tokens, base_folder, option_explicit);
}

}  // namespace

bool BasicCompiler::compile_source() {
    auto start = Clock::now();
    if (module_mode || !module_files.empty()) std::cerr << "Compiling module: " << source_file << std::endl;
    if (!output_name_usable() || !outputs_spare_inputs()) return false;
    std::string text;
    if (!read_source_file(text)) return false;
    std::string base_folder = base_folder_of(source_file);
    if (!preprocess_source(text, source_file, base_folder)) return false;
    // Every phase works from the one heap, which takes huge pages from the start: a compile holds
    // up to 400 bytes for each byte of source at its peak (a chain of small SUBs), and the reserve
    // is only address space, so more costs nothing where less is used, while a heap that outgrows
    // it goes on in small pages, several times as dear to touch.
    ts::host::use_huge_pages_for_heap(static_cast<std::uint64_t>(text.size()) * 512);
    bool option_explicit = false;
    auto program = lex_and_parse(*this, text, base_folder, option_explicit);
    if (!program) return false;
    // The includes and the icon are known now, before anything is written.
    if (!output_name_usable() || !outputs_spare_inputs()) return false;
    rewrite_own_dll_declarations(*program, base_folder);
    ast_node_count = count_ast_nodes(program.get());
    if (emit_ast) print_ast(program.get());
    if (!run_semantic_analysis(*this, *program, option_explicit)) return false;

    if (verbose) std::cerr << "[PHASE 4] Code generation..." << std::endl;
    if (!generate_code(std::move(program))) return false;
    total_seconds = seconds_since(start);
    if (verbose) print_stats();
    return true;
}
