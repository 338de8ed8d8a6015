/*
 * Turns BASIC source, or a syntax tree built by a test, into IR and lets tests read the result as
 * plain lines. Both constructors end in run(), which passes the settings to a new lowerer, lowers
 * the program and keeps what that wrote to stderr. The lookups then go from function to block to
 * instruction, and describe() gives each line its text. The lowerer stays alive afterwards, so a
 * test can inspect its state or call it again.
 */
#include "lower_fixture.h"

#include <gtest/gtest.h>

#include <regex>

#include "ir/program_symbols.h"
#include "ir/text_form.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace lower_test {

Lowered::Lowered(const std::string& source, const Config& config) : source_(source) {
    ts::lexer::Lexer lexer(source_, "test.bas");
    auto tokens = lexer.tokenize_all();
    ts::parser::Parser parser(tokens);
    std::string parse_errors;
    parser.set_error_handler([&](const ts::parser::ParserError& e) { parse_errors += e.what(); });
    program_ = parser.parse_program();
    // A parse error fails the test with its text but does not stop it: whatever was parsed is
    // still lowered.
    EXPECT_EQ(parser.error_count, 0) << parse_errors;
    run(config);
}

Lowered::Lowered(std::unique_ptr<ts::ast::Program> program, const Config& config) : program_(std::move(program)) {
    run(config);
}

void Lowered::run(const Config& config) {
    lowerer = std::make_unique<BasicLowerer>(module, nullptr);
    // The settings have to be in place before lower() runs, since the whole program is lowered in
    // that one call.
    lowerer->module_mode = config.module_mode;
    lowerer->module_init_symbol = config.init_symbol;
    lowerer->other_module_inits = config.other_inits;
    lowerer->other_modules_trap_errors = config.others_trap;
    lowerer->dll_build = config.dll;
    lowerer->link_libraries = config.libraries;
    testing::internal::CaptureStderr();
    lowerer->lower(program_.get());
    errors = testing::internal::GetCapturedStderr();
}

// The lowerer goes before the module: the module's instructions point into its constants.
Lowered::~Lowered() { lowerer.reset(); }

// Tries the name as given, which finds main, and then the symbol made from a BASIC procedure name.
// Functions that are only declared are passed over; nullptr means that none has a body here.
ts::ir::Function* Lowered::function(const std::string& name) const {
    for (const std::string& ir_name : {name, ts::ir::procedure_symbol(name)})
        for (const auto& f : module.functions)
            if (f->name == ir_name && !f->is_external) return f.get();
    return nullptr;
}

ts::ir::BasicBlock* Lowered::block(const std::string& fn, const std::string& name) const {
    ts::ir::Function* f = function(fn);
    if (!f) return nullptr;
    for (const auto& b : f->blocks)
        if (b->name == name) return b.get();
    return nullptr;
}

std::vector<std::string> Lowered::block_names(const std::string& fn) const {
    std::vector<std::string> names;
    if (ts::ir::Function* f = function(fn))
        for (const auto& b : f->blocks) names.push_back(b->name);
    return names;
}

// Covers all blocks of main, which must exist; operand 0 of a call is the function called.
std::vector<std::string> calls_of(const Lowered& l) {
    std::vector<std::string> names;
    for (const auto& block : l.function("main")->blocks)
        for (const auto& inst : block->instructions)
            if (inst->opcode == ts::ir::Opcode::Call) names.push_back(inst->operands[0]->name);
    return names;
}

std::string describe(const ts::ir::Instruction& inst) {
    std::string text;
    ts::ir::text::append_instruction(text, inst);
    // Numbered results such as "%call12 = " are cut so that expected lines do not depend on how
    // many calls came before; other result names stay.
    static const std::regex temp_name("^%call[0-9]+ = ");
    return std::regex_replace(text, temp_name, "");
}

// An unknown function or block gives an empty list, not a failure.
std::vector<std::string> Lowered::code(const std::string& fn, const std::string& name) const {
    std::vector<std::string> lines;
    if (ts::ir::BasicBlock* b = block(fn, name))
        for (const auto& inst : b->instructions) lines.push_back(describe(*inst));
    return lines;
}

}  // namespace lower_test
