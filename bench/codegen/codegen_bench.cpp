// Generates assembly for IR modules of growing size and reports the time per instruction, which
// stays flat when generation is linear. The module mixes what lowered programs hold: many
// small blocks of integer and float arithmetic, loads and stores of globals and frame slots,
// comparisons, runtime calls with string arguments and branches, spread over many functions,
// plus one large function (one frame with tens of thousands of home slots).
//
//   codegen_bench [instructions]   (default 100000; runs 1x, 2x and 4x that size)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codegen/code_generator.h"
#include "ir/ir.h"

using namespace ts::ir;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Pool {
    std::vector<std::unique_ptr<Constant>> constants;
    Value* keep(std::unique_ptr<Constant> c) { return constants.emplace_back(std::move(c)).get(); }
};

// One block of twelve instructions ending in a conditional branch to the next block or to exit.
void fill_block(Module& module, IrBuilder& b, Pool& pool, Function* f, Function* print, Value* global, Value* slot,
                BasicBlock* exit, long i) {
    Value* v = b.create_load(global);
    Value* w = b.create_add(v, pool.keep(Constant::int64(i)));
    Value* m = b.create_mul(w, v);
    Value* q = b.create_idiv(m, pool.keep(Constant::int64(7)));
    b.create_store(q, global);
    Value* d = b.create_sitofp(q, IrType::get_double());
    Value* e = b.create_fmul(d, pool.keep(Constant::float64(0.5)));
    b.create_store(e, slot);
    Value* str = module.string_constants.at(module.add_string_constant("line " + std::to_string(i))).get();
    b.create_call(print, {str, w, e});
    Value* c = b.create_icmp_slt(q, pool.keep(Constant::int64(1000)));
    BasicBlock* next = f->create_block("");
    b.create_cond_br(c, next, exit);
    b.set_current_block(next);
}

// About `count` instructions: 90% in functions of 1,200 instructions, the rest in one function.
std::size_t build(Module& module, Pool& pool, long count) {
    Function* print = module.create_function("rt_print_line", IrType::get_void());
    print->is_external = print->is_declaration = true;
    Value* global = module.create_global("var_total", IrType::get_int64());
    IrBuilder b(module);
    std::size_t total = 0;
    long big = count / 10;
    long blocks_left = count / 12;
    for (int fn = 0; blocks_left > 0; ++fn) {
        long blocks = fn == 0 ? big / 12 : std::min(100L, blocks_left);
        Function* f = module.create_function(fn == 0 ? "main" : "proc" + std::to_string(fn), IrType::get_int64());
        b.set_current_function(f);
        b.set_current_block(f->create_block(""));
        Value* slot = b.make_alloca(IrType::get_double());
        BasicBlock* exit = f->create_block("exit");
        BasicBlock* first = f->create_block("");
        b.create_br(first);
        b.set_current_block(first);
        for (long i = 0; i < blocks; ++i) fill_block(module, b, pool, f, print, global, slot, exit, i);
        b.create_br(exit);
        b.set_current_block(exit);
        b.create_ret(b.create_load(global));
        blocks_left -= blocks;
        total += f->num_instructions();
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    long base = argc > 1 ? std::atol(argv[1]) : 100000;
    for (long scale : {1L, 2L, 4L}) {
        Module module("bench");
        Pool pool;
        std::size_t n = build(module, pool, base * scale);
        auto start = Clock::now();
        ts::codegen::CodeGenerator generator(module);
        std::string text = generator.generate();
        double took = seconds_since(start);
        std::printf("%8zu instructions: generate %.3f s (%.0f ns each), %zu bytes of assembly\n", n, took,
                    took * 1e9 / n, text.size());
    }
}
