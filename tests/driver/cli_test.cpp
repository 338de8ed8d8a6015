// The tsl6 program as a user starts it: texts on the right stream and exit codes.
#include <gtest/gtest.h>

#include "test_support.h"

using namespace test;

TEST(Cli, VersionHelpAndErrorsExitWithOne) {
    struct Case { std::vector<std::string> args; std::string expect; };
    const Case cases[] = {
        {{"-v"}, "VXW 7.1 Compiler 1.1.0\n"},
        {{"--help"}, "Usage: tslc [options] source.bas\n"},
        {{}, "Error: No input file specified\n"},
        {{"-x"}, "Error: Unknown option: -x\n"},
        {{"nowhere/missing.bas"}, "Error: Cannot open file: nowhere/missing.bas\n"},
        {{"-dll", "-c", "p.bas"}, "Error: -dll and -c cannot be used together\n"},
        {{"-c", "-o", "x.obj", "a.bas", "b.bas"},
         "Error: -o cannot name the output of more than one module\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{kTsl6};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string out;
        EXPECT_EQ(run(argv, out), 1) << out;
        EXPECT_NE(out.find(c.expect), std::string::npos) << out;
    }
}

TEST(Cli, ProgramBuildRunsTheCompilerItselfForEachModule) {
    fs::path dir = scratch_dir("cli_modules");
    write_file(dir / "main.bas", "10 END\n");
    write_file(dir / "m1.bas", "' a module without statements\n");
    std::string out;
    // The child is started by its absolute path, so the run does not depend on the search path.
    int code = run({kTsl6, "-V", (dir / "main.bas").string(), (dir / "m1.bas").string()}, out);
    std::string shown = "  $ \"" + fs::canonical(kTsl6).string() + "\" -c -V \"" +
                        (dir / "m1.bas").string() + "\"";
    EXPECT_NE(out.find(shown), std::string::npos) << out;
    EXPECT_NE(out.find("Compiling module: " + (dir / "m1.bas").string()), std::string::npos) << out;
    EXPECT_EQ(code, 0) << out;
}
