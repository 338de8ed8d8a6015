// The tsl6 program as a user starts it: texts on the right stream and exit codes.
#include <gtest/gtest.h>

#include "test_support.h"

using namespace test;

TEST(Cli, VersionHelpAndErrorsExitWithOne) {
    struct Case {
        std::vector<std::string> args;
        std::string expect;
    };
    const Case cases[] = {
        {{"-v"}, "VXW 7.1 Compiler 1.1.0\n"},
        {{"--help"}, "Usage: tslc [options] source.bas\n"},
        {{}, "Error: No input file specified\n"},
        {{"-x"}, "Error: Unknown option: -x\n"},
        {{"nowhere/missing.bas"}, "Error: Cannot open file: nowhere/missing.bas\n"},
        {{"-dll", "-c", "p.bas"}, "Error: -dll and -c cannot be used together\n"},
        {{"-c", "-o", "x.obj", "a.bas", "b.bas"}, "Error: -o cannot name the output of more than one module\n"},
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
    std::string shown = "  $ \"" + fs::canonical(kTsl6).string() + "\" -c -V \"" + (dir / "m1.bas").string() + "\"";
    EXPECT_NE(out.find(shown), std::string::npos) << out;
    EXPECT_NE(out.find("Compiling module: " + (dir / "m1.bas").string()), std::string::npos) << out;
    EXPECT_EQ(code, 0) << out;
}

// The error box of a failed compile, as a terminal of each kind of locale receives it.
TEST(Cli, ReportBoxesFollowTheLocalesCharacterSet) {
    fs::path dir = scratch_dir("cli_utf8_box");
    write_file(dir / "bad.bas", "PRINT (\n");
    const std::string title = std::string(20, ' ') + "COMPILATION FAILED" + std::string(24, ' ');
    std::string utf8_bar;
    for (int i = 0; i < 62; ++i) utf8_bar += "\u2550";
    const std::string cp437_bar(62, '\xCD');
    struct Case {
        std::string locale, box;
    };
    const Case cases[] = {
        {"C.UTF-8", "\u2554" + utf8_bar + "\u2557\n\u2551" + title + "\u2551\n\u255A" + utf8_bar + "\u255D\n"},
        {"C", "\xC9" + cp437_bar + "\xBB\n\xBA" + title + "\xBA\n\xC8" + cp437_bar + "\xBC\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(run({"/usr/bin/env", "LC_ALL=" + c.locale, kTsl6, (dir / "bad.bas").string()}, out), 1);
        EXPECT_NE(out.find("\n" + c.box), std::string::npos) << c.locale << ":\n" << out;
    }
}

// gcc adds ".exe" to an output name without a dot; the compiler names the file that exists.
TEST(Cli, OutputNameIsTheFileTheLinkerWrote) {
    fs::path dir = scratch_dir("cli_output_name");
    write_file(dir / "p.bas", "PRINT 1\n");
    struct Case {
        std::string output, written;
    };
    for (const auto& c : {Case{"out", "out.exe"}, Case{"two.exe", "two.exe"}, Case{"v1.5", "v1.5"}}) {
        std::string out;
        EXPECT_EQ(run({kTsl6, (dir / "p.bas").string(), "-o", (dir / c.output).string()}, out), 0) << out;
        EXPECT_NE(out.find("Compiled: " + (dir / c.written).string() + "\n"), std::string::npos) << out;
        EXPECT_TRUE(fs::exists(dir / c.written)) << c.written;
    }
}
