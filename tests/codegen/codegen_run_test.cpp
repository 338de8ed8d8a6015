// Generated programs run: hand-built IR modules are generated, assembled with nasm, linked with
// MinGW and run under Wine; their printed results and exit codes are checked.
#include "codegen_fixture.h"

#include <gtest/gtest.h>

namespace codegen_test {
namespace {

TEST(CodegenRun, MainReturnsExitCode) {
    IrFixture ir;
    Function* put = ir.declare("put_i64", void_type());
    Function* main = ir.define("main", i64());
    ir.call(put, {ir.b.create_add(ir.c64(40), ir.c64(2))});
    ir.b.create_ret(ir.c64(42));
    (void)main;
    RunResult r = build_and_run("smoke", ir.generate());
    ASSERT_EQ(r.failure, "");
    EXPECT_EQ(r.output, "42\n");
    EXPECT_EQ(r.exit_code, 42);
}

} // namespace
} // namespace codegen_test
