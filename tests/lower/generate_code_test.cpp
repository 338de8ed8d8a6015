// The code-generation stage's own rules: the base name of the output files and the extern lines
// it adds for procedures that the module only declares.
#include <gtest/gtest.h>

#include "driver/generate_code.h"
#include "ir/ir.h"

struct BaseCase {
    std::string source, output, base;
};

class OutputBase : public testing::TestWithParam<BaseCase> {};

TEST_P(OutputBase, FollowsTheSourceOrTheNamedOutput) {
    EXPECT_EQ(output_base_name(GetParam().source, GetParam().output), GetParam().base);
}

// "a.out" and an empty output both count as no named output, so the source gives the base. Only
// lower-case .exe and .ir are cut from a named output: "OUT.EXE" and "x.dll" stay whole. The dot
// in "my.dir/prog" belongs to a directory and cuts nothing.
INSTANTIATE_TEST_SUITE_P(Names, OutputBase,
                         testing::Values(BaseCase{"PROG.BAS", "a.out", "PROG"}, BaseCase{"prog.bas", "", "prog"},
                                         BaseCase{"prog", "a.out", "prog"},
                                         BaseCase{"my.dir/prog", "a.out", "my.dir/prog"},
                                         BaseCase{"p.bas", "out.exe", "out"}, BaseCase{"p.bas", "out", "out"},
                                         BaseCase{"p.bas", "OUT.EXE", "OUT.EXE"},
                                         BaseCase{"p.bas", "dir.old\\out", "dir.old\\out"},
                                         BaseCase{"p.bas", "x.ir", "x"}, BaseCase{"p.bas", "x.dll", "x.dll"}));

namespace {

void declare(ts::ir::Module& m, const std::string& name) {
    ts::ir::Function* f = m.create_function(name, ts::ir::IrType::get_void());
    f->is_external = true;
}

}  // namespace

TEST(ExternLines, GoAfterTheFirstSectionLineForUndeclaredProcedures) {
    ts::ir::Module m("m");
    // FOO stands twice but may give one line only, ABSOLUTE and interruptx give none, and BAR$
    // must come out as $BAR_str. rt_end is already extern in the first text, so it is not added
    // there again.
    for (const char* name : {"FOO", "ABSOLUTE", "interruptx", "BAR$", "rt_end", "FOO"}) declare(m, name);
    m.create_function("DEFINED", ts::ir::IrType::get_void())->create_block("entry");
    const std::string text = "BITS 64\nextern rt_end\nsection .data\nx: dq 0\nsection .text\n";
    EXPECT_EQ(add_extern_declarations(text, m),
              "BITS 64\nextern rt_end\nsection .data\nextern $FOO\nextern $BAR_str\nx: dq 0\nsection .text\n");
    // With no section line the externs go to the front, and rt_end is now added, without the $
    // that program names get.
    EXPECT_EQ(add_extern_declarations("nop\n", m), "extern $FOO\nextern $BAR_str\nextern rt_end\nnop\n");
}
