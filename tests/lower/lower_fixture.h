// Lowers BASIC source text the way the driver does, and reads the result back in the lowering's
// own terms: functions, blocks by name, the calls of a block, the IR listing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "ir/ir.h"
#include "lower/core/basic_lowerer.h"

namespace lower_test {

struct Config {
    bool module_mode = false;
    std::string init_symbol;
    std::vector<std::string> other_inits;
    bool others_trap = false;
    bool dll = false;
    std::vector<std::string> libraries;
};

class Lowered {
public:
    Lowered(const std::string& source, const Config& config = {});
    // A program built in memory, for statements that need no parser to show the lowering.
    explicit Lowered(std::unique_ptr<ts::ast::Program> program, const Config& config = {});
    ~Lowered();

    ts::ir::Module module{"test"};
    std::unique_ptr<BasicLowerer> lowerer;
    std::string errors;  // what the lowering wrote to standard error

    // A function by its IR name, or a BASIC procedure by its name as written.
    ts::ir::Function* function(const std::string& name) const;
    // The first block of that name in the function, or null.
    ts::ir::BasicBlock* block(const std::string& fn, const std::string& name) const;
    // "name" of each block of the function, in order.
    std::vector<std::string> block_names(const std::string& fn) const;
    // One line per instruction of the block: "call rt_update_line 10", "br L10", "ret 0", ...
    std::vector<std::string> code(const std::string& fn, const std::string& block) const;
    std::string listing() const { return module.to_string(); }

private:
    void run(const Config& config);

    std::string source_;
    std::unique_ptr<ts::ast::Program> program_;
};

// A statement of class T made in memory, standing on the given source line.
template <typename T>
std::unique_ptr<T> make_stmt(uint32_t line = 1) {
    auto stmt = std::make_unique<T>();
    stmt->span.start.line = line;
    stmt->span.end.line = line;
    return stmt;
}

// The names of the routines the program function calls, in order, as "rt_x" strings.
std::vector<std::string> calls_of(const Lowered& l);

// The short text of one instruction used by `code`.
std::string describe(const ts::ir::Instruction& inst);

}  // namespace lower_test
