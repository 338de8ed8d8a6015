// Module marker symbols: what a separately compiled module defines and how the driver reads it
// back from the assembled object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "codegen/code_generator.h"
#include "driver/basic_compiler.h"
#include "driver/tool_command.h"
#include "lower/control/label_state.h"
#include "lower/errors/trap_state.h"
#include "lower_fixture.h"

using lower_test::Config;
using lower_test::Lowered;
using Names = std::unordered_set<std::string>;

namespace {

// The init symbol and the markers share the text after their prefix: "M" gives TSL6_MODINIT_M
// here, and the tests below look for TSL6_ERR_M and the like. Passing a name in another spelling
// would break that match.
Config module_config(const std::string& name) {
    Config c;
    c.module_mode = true;
    c.init_symbol = "TSL6_MODINIT_" + name;
    return c;
}

}  // namespace

TEST(Markers, OneLibraryMarkerPerDistinctName) {
    Config c = module_config("MY_UTIL");
    c.libraries = {"gfx", "", "gfx"};
    Lowered l("", c);
    // The letters g, f and x are hex 67, 66 and 78, hence 676678. The empty library name adds no
    // marker, and the GFX marker is present although the source is empty.
    EXPECT_EQ(l.module.exported_globals, (Names{"TSL6_GFX_MY_UTIL", "TSL6_LIB_676678_MY_UTIL"}));
    EXPECT_EQ(BasicLowerer::hex_of("abc"), "616263");
}

TEST(Markers, MainProgramsAndModuleLevelHandlersDefineNone) {
    Lowered main("");
    EXPECT_TRUE(main.module.exported_globals.empty());
    Lowered module_level("ON ERROR GOTO Handler\nHandler:\n", module_config("M"));
    EXPECT_EQ(module_level.module.exported_globals.count("TSL6_ERR_M"), 0u);
}

// The label stands at module level but ON ERROR runs inside the SUB. That combination defines the
// marker, while the test above has both at module level and gets none.
TEST(Markers, HandlerOfAProcedureAtModuleLevelMarksErrorTrapping) {
    Lowered l("Handler:\nSUB S\nON ERROR GOTO Handler\nEND SUB\n", module_config("M"));
    EXPECT_EQ(l.module.exported_globals.count("TSL6_ERR_M"), 1u);
    EXPECT_EQ(l.lowerer->trap_state->error_handler_ids.count("L:Handler"), 1u);
}

// The object that NASM makes of a module tells the driver its initialiser, graphics use and
// libraries through the driver's own reader.
TEST(Markers, DriverReadsThemBackFromTheObject) {
    namespace fs = std::filesystem;
    // The name is what module_init_name makes of "a.b": the dot becomes _2E, its hex code, and the
    // letters are upper-cased. The last check below ties the two together.
    Config c = module_config("A_2EB");
    c.libraries = {"my lib", "z"};
    Lowered l("", c);
    ts::codegen::CodeGenerator generator(l.module);
    fs::path dir = fs::path(LOWER_WORK_DIR) / "markers";
    fs::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // NASM opens the file.
    std::ofstream((dir / "a.b.asm").string()) << generator.generate();
    ToolCommand nasm("nasm", false);
    nasm.arg("-O1").arg("-f").arg("win64").path((dir / "a.b.asm").string()).arg("-o").path((dir / "a.b.obj").string());
    ASSERT_EQ(nasm.run(), 0);
    std::vector<std::string> inits, libs;
    bool gfx = false, err = false;
    ASSERT_TRUE(BasicCompiler::scan_obj((dir / "a.b.obj").string(), inits, gfx, err, libs));
    EXPECT_EQ(inits, (std::vector<std::string>{"TSL6_MODINIT_A_2EB"}));
    // No graphics statement is needed for this, since even an empty module exports the GFX marker.
    EXPECT_TRUE(gfx);
    EXPECT_FALSE(err);
    EXPECT_EQ(libs, (std::vector<std::string>{"my lib", "z"}));
    EXPECT_EQ(BasicCompiler::module_init_name("dir/a.b.bas"), "TSL6_MODINIT_A_2EB");
}

TEST(LabelBlocks, NestedLinesAndLabelsGetBlocksAndRecords) {
    Lowered l("20 IF X THEN\n25 REM in\nAgain: REM in\nEND IF\n30 END\n");
    // A line number gives block L20, a label gives L_Again with its spelling kept. Only numbered
    // lines are looked up in line_records.
    for (const char* name : {"L20", "L25", "L30", "L_Again"}) EXPECT_NE(l.block("main", name), nullptr) << name;
    for (int line : {20, 25, 30}) EXPECT_EQ(l.lowerer->label_state->line_records.count(line), 1u) << line;
}

TEST(LabelBlocks, EveryBodyKindGivesItsLinesAndLabelsBlocks) {
    Lowered l(
        "SELECT CASE X\nCASE 1\n40 REM a\nCASE ELSE\n50 REM b\nInCase: REM c\nEND SELECT\n"
        "FOR I = 1 TO 2\n60 REM d\nNEXT\nWHILE X\n70 REM e\nWEND\nDO\n80 REM f\nLOOP\n"
        "IF X THEN\nREM g\nELSEIF Y THEN\n90 REM h\nELSE\nInElse: REM i\nEND IF\n");
    for (const char* name : {"L40", "L50", "L60", "L70", "L80", "L90", "L_InCase", "L_InElse"})
        EXPECT_NE(l.block("main", name), nullptr) << name;
}
