// Builds and prints IR modules of growing size and reports the time per instruction, which stays
// flat when building and printing are linear. Each function ends with a branch to one shared
// dispatch block, as every RETURN of a BASIC program branches to its function's dispatch block.
//
//   ir_bench [instructions]   (default 100000; runs 1x, 2x and 4x that size)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ir/ir.h"

using namespace ts::ir;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// About `count` instructions in blocks of eight, all branching to one dispatch block.
std::size_t build(Module& module, long count) {
    Function* rt = module.create_function("rt_print_int", IrType::get_void());
    rt->is_external = rt->is_declaration = true;
    Function* main = module.create_function("main", IrType::get_int32());
    Value* x = module.create_global("x", IrType::get_int32());
    auto one = Constant::int32(1);
    IrBuilder b(module);
    b.set_current_function(main);
    BasicBlock* dispatch = main->create_block("dispatch");
    for (long i = 0; i < count / 8; ++i) {
        b.set_current_block(main->create_block(""));
        module.add_string_constant("line " + std::to_string(i));
        Value* v = b.create_load(x);
        Value* w = b.create_add(v, one.get());
        b.create_store(w, x);
        Value* c = b.create_icmp_slt(w, one.get());
        b.create_call(rt, {w});
        Value* f = b.create_sitofp(w, IrType::get_double());
        b.create_fptosi(f, IrType::get_int32());
        b.create_cond_br(c, dispatch, main->blocks.back().get());
    }
    b.set_current_block(dispatch);
    b.create_ret(one.get());
    return main->num_instructions();
}

}  // namespace

int main(int argc, char** argv) {
    long base = argc > 1 ? std::atol(argv[1]) : 100000;
    for (long scale : {1L, 2L, 4L}) {
        auto start = Clock::now();
        Module module("bench");
        std::size_t n = build(module, base * scale);
        double built = seconds_since(start);
        start = Clock::now();
        std::string text = module.to_string();
        double printed = seconds_since(start);
        std::printf("%8zu instructions: build %.3f s (%.0f ns each), print %.3f s (%.0f ns each), %zu bytes\n", n,
                    built, built * 1e9 / n, printed, printed * 1e9 / n, text.size());
    }
}
