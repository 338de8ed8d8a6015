// Helpers of the code generator tests: a small IR-building fixture (module, builder and an owned
// constant pool) and the tool chain that turns generated text into a running Windows program
// (nasm, the MinGW linker with the C support file, Wine).
#pragma once

#include "codegen/code_generator.h"
#include "ir/ir.h"

#include <memory>
#include <string>
#include <vector>

namespace codegen_test {

using ts::ir::BasicBlock;
using ts::ir::Constant;
using ts::ir::Function;
using ts::ir::IrType;
using ts::ir::Value;

std::shared_ptr<IrType> i32();
std::shared_ptr<IrType> i64();
std::shared_ptr<IrType> f32();
std::shared_ptr<IrType> f64();
std::shared_ptr<IrType> str();
std::shared_ptr<IrType> void_type();
std::shared_ptr<IrType> pointer_to(std::shared_ptr<IrType> element);

struct IrFixture {
    ts::ir::Module module{"test"};
    ts::ir::IrBuilder b{module};
    std::vector<std::unique_ptr<Constant>> pool;

    Value* c32(int v);
    Value* c64(long long v);
    Value* cf32(float v);
    Value* cf64(double v);
    Value* cbool(bool v);
    Value* cstr(const std::string& text);

    // A function with a body, its first block current.
    Function* define(const std::string& name, std::shared_ptr<IrType> ret,
                     const std::vector<std::shared_ptr<IrType>>& params = {});
    Function* declare(const std::string& name, std::shared_ptr<IrType> ret);
    Value* param(Function* f, std::size_t k) { return f->params[k].get(); }
    BasicBlock* block(Function* f, const std::string& name = {});
    void at(BasicBlock* block) { b.set_current_block(block); }
    Value* call(Function* callee, const std::vector<Value*>& args);

    std::string generate();
};

struct RunResult {
    std::string output;   // the program's standard output
    int exit_code = -1;   // the low byte, as Wine reports it
    std::string failure;  // a failed tool step, with its output; empty on success
};

// Writes <name>.asm under the work folder, assembles, links with the support file and runs it.
RunResult build_and_run(const std::string& name, const std::string& assembly);

// Only assembles; returns the assembler's complaints (empty when it accepted the text).
std::string assemble_only(const std::string& name, const std::string& assembly);

// The bit patterns that the support file prints for floating values.
std::string f64_bits(double v);
std::string f32_bits(float v);

}  // namespace codegen_test
