// Every generated file assembles, whatever shape the IR has: random instructions of every opcode
// number with operands of mismatched, missing or null types, typeless results, opcodes that
// have no pattern, and values used across blocks. The text must be accepted by nasm.
#include "codegen_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace codegen_test {
namespace {

using ts::ir::Instruction;
using ts::ir::IrTypeKind;
using ts::ir::Opcode;

// Turns a seed into a random IR module, whose generated text the test below hands to the
// assembler. Globals and one external callee come first, then the functions one by one, each
// instruction drawing operands from constants, globals, parameters and results already made in the
// same function. Nothing matches operand types or keeps branches at the end of a block. The
// fixture owns what is built and must outlive the raw pointers kept here.
class ShapeGen {
public:
    ShapeGen(IrFixture& ir, std::uint64_t seed) : ir_(ir), rng_(seed) {}

    // The globals and rt_ext must exist before the first body is built, because choosing from an
    // empty list would call pick(0).
    void build(int functions, int instructions) {
        for (int k = 0; k < 3; ++k) globals_.push_back(ir_.module.create_global("g" + std::to_string(k), any_type()));
        Function* ext = ir_.declare("rt_ext", any_type());
        callees_.push_back(ext);
        for (int f = 0; f < functions; ++f) build_function(f, instructions);
    }

private:
    // Gives 0 to n - 1, so n must be at least 1; a smaller n reverses the distribution's bounds,
    // which is undefined.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::shared_ptr<IrType> any_type() {
        switch (pick(10)) {
        case 0: return nullptr;
        case 1: return i32();
        case 2: return i64();
        case 3: return f32();
        case 4: return f64();
        case 5: return str();
        case 6: return IrType::get_currency();
        case 7: return ts::ir::make_type(IrTypeKind::Bool);
        case 8: return pointer_to(pick(2) ? f64() : i32());
        default: return void_type();
        }
    }

    Value* any_constant() {
        switch (pick(8)) {
        case 0: return ir_.c32(pick(1000) - 500);
        // Close to minus 2 to the 40th, so the value does not fit a 32-bit immediate.
        case 1: return ir_.c64(-(1LL << 40) + pick(5));
        case 2: return ir_.cf32(1.5f);
        case 3: return ir_.cf64(-0.25);
        case 4: return ir_.cbool(pick(2) == 1);
        case 5: return ir_.cstr("s\n'\"" + std::to_string(pick(9)));
        // The pool keeps the constant alive after this call, since operands hold only raw
        // pointers. The type drawn may itself be null or void.
        case 6: return ir_.pool.emplace_back(Constant::null(any_type())).get();
        default: return ir_.pool.emplace_back(Constant::null(pointer_to(i64()))).get();
        }
    }

    // Of ten equal draws, one gives null, two a constant, one a global, one a parameter and five
    // an earlier result. Without parameters a 4 falls through to the earlier results, and without
    // those to a constant.
    Value* any_operand(Function* f, const std::vector<Value*>& made) {
        int choice = pick(10);
        if (choice == 0) return nullptr;
        if (choice <= 2) return any_constant();
        if (choice == 3) return globals_[pick(static_cast<int>(globals_.size()))];
        if (choice == 4 && !f->params.empty()) return f->params[pick(static_cast<int>(f->params.size()))].get();
        if (!made.empty()) return made[pick(static_cast<int>(made.size()))];
        return any_constant();
    }

    void build_function(int index, int instructions) {
        std::vector<std::shared_ptr<IrType>> params;
        for (int k = pick(7); k > 0; --k) params.push_back(any_type());
        std::string name = index == 0 ? "main" : "shape" + std::to_string(index) + (pick(2) ? "#" : "");
        Function* f = ir_.define(name, any_type(), params);
        for (auto& p : f->params) p->holds_address = pick(4) == 0;
        std::vector<BasicBlock*> blocks = {f->blocks[0].get()};
        for (int k = 0; k < 4; ++k) blocks.push_back(ir_.block(f));
        std::vector<Value*> made;
        for (int n = 0; n < instructions; ++n) {
            // Fills the blocks in order with equal shares: for 120 instructions and 5 blocks, n =
            // 23 gives block 0, n = 24 block 1 and n = 119 block 4.
            BasicBlock* block = blocks[n * blocks.size() / instructions];
            ir_.at(block);
            made.push_back(random_instruction(f, blocks, made));
        }
        // Added only after the body is built, so a function can call rt_ext and earlier functions
        // but not itself.
        callees_.push_back(f);
    }

    Value* random_instruction(Function* f, const std::vector<BasicBlock*>& blocks, const std::vector<Value*>& made) {
        auto op = static_cast<Opcode>(pick(57));
        auto inst = std::make_unique<Instruction>(op, any_type(), "v" + std::to_string(made.size()));
        if (op == Opcode::Br) {
            inst->operands = {blocks[pick(static_cast<int>(blocks.size()))]};
        } else if (op == Opcode::CondBr) {
            inst->operands = {any_operand(f, made), blocks[pick(static_cast<int>(blocks.size()))],
                              blocks[pick(static_cast<int>(blocks.size()))]};
        } else if (op == Opcode::Call) {
            // Operand 0 is the callee; up to 11 arguments follow, whatever number of parameters it
            // declares.
            inst->operands = {callees_[pick(static_cast<int>(callees_.size()))]};
            for (int k = pick(12); k > 0; --k) inst->operands.push_back(any_operand(f, made));
        } else if (op == Opcode::Alloca) {
            inst->type = pointer_to(any_type());
        } else {
            for (int k = pick(4); k > 0; --k) inst->operands.push_back(any_operand(f, made));
        }
        if (pick(10) == 0) inst->set_comment("note " + std::to_string(made.size()));
        // Taken before the move, which leaves inst empty.
        Instruction* raw = inst.get();
        ir_.b.insert_instruction(std::move(inst));
        return raw;
    }

    IrFixture& ir_;
    std::mt19937_64 rng_;
    std::vector<Value*> globals_;
    std::vector<Function*> callees_;
};

TEST(CodegenShapes, EveryGeneratedFileAssembles) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        IrFixture ir;
        ShapeGen(ir, seed).build(8, 120);
        EXPECT_EQ(assemble_only("shapes_" + std::to_string(seed), ir.generate()), "") << "seed " << seed;
    }
}

}  // namespace
}  // namespace codegen_test
