// The command line: every option, file classification and error message.
#include <gtest/gtest.h>

#include "driver/basic_compiler.h"
#include "test_support.h"

using test::Args;

namespace {

// Keeps the compiler object beside the captured texts, so that a test can look at the members
// parse_options set. The field ok has no default; parse fills it before the value is returned.
struct Parsed {
    bool ok;
    std::string out, err;
    BasicCompiler c;
};

// Puts a program name in front, since parse_options gets its words as main does, with argv[0] not
// an argument. Both streams are captured separately because the tests check which one a text goes
// to. The word list is taken by value so that the insertion doesn't touch the caller's list.
Parsed parse(std::vector<std::string> words) {
    words.insert(words.begin(), "tsl6");
    Args args(words);
    Parsed p;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    p.ok = p.c.parse_options(args.argc(), args.argv());
    p.out = testing::internal::GetCapturedStdout();
    p.err = testing::internal::GetCapturedStderr();
    return p;
}

const std::string kVersionText =
    "VXW 7.1 Compiler 1.1.0\n"
    "Copyright (c) 2025 the TarselBASIC authors\n";

// Starts with kVersionText, which must stay defined above it: such constants of one source file
// are initialised from top to bottom, and used earlier it would not yet be built. The text is
// compared whole, so a changed option line must be changed here too, and an added or removed one
// also alters the line count in UsageLinesKeepTheirColumns.
const std::string kUsageText = kVersionText +
                               "Usage: tslc [options] source.bas\n"
                               "  -h, --help          Show this help\n"
                               "  -v, --version       Show version\n"
                               "  -V, --verbose       Verbose output\n"
                               "  -c                  Compile each .bas to a module .obj only (like KZ)\n"
                               "                      Link: tslc MAIN.BAS MOD1.OBJ ... (or MOD1.BAS ...)\n"
                               "  -dll                Make a DLL of the SUBs and FUNCTIONs (with NAME.h and NAME.bi)\n"
                               "  -o <file>           Output file\n"
                               "  --emit-ast          Emit AST (debug)\n"
                               "  --emit-ir           Emit IR (debug)\n"
                               "  --emit-asm          Emit assembly (debug)\n"
                               "  -O0                 No optimization\n"
                               "  -O1                 Basic optimization\n"
                               "  -O2                 Aggressive optimization\n"
                               "  -O3                 Maximum optimization\n"
                               "  -g                  Debug info\n"
                               "  -I <path>           Include path\n"
                               "  -L <path>           Library path\n"
                               "  -l <lib>            Link library\n";

}  // namespace

TEST(Options, FreshObjectHasTheDefaults) {
    BasicCompiler c;
    EXPECT_EQ(c.output_file, "a.out");
    EXPECT_TRUE(c.optimize);
    EXPECT_EQ(c.opt_level, 2);
    // The flags are joined into one check, so a failure says that some flag starts true but not
    // which one.
    EXPECT_FALSE(c.verbose || c.compile_only || c.make_dll || c.emit_ast || c.emit_ir || c.emit_asm || c.debug_info ||
                 c.uses_graphics || c.module_mode || c.dll_build);
    EXPECT_TRUE(c.source_file.empty() && c.module_files.empty() && c.objects.empty() && c.link_libs.empty() &&
                c.dll_procs.empty() && c.compiler_dir.empty());
    EXPECT_EQ(c.line_count + c.token_count + c.error_count + c.warning_count, 0);
}

// parse_options gives false here although nothing went wrong: false means that there is nothing to
// compile. The empty error text is what sets help and version apart from a real mistake.
TEST(Options, UsageAndVersionTextsAreExactAndStop) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Words are handled from left to right and the first of these options ends the parsing. In the
    // third case the unknown -q after -h is therefore not reported, and in the last one --version
    // wins over the later -h.
    const Case cases[] = {
        {{"-h"}, kUsageText},
        {{"--help"}, kUsageText},
        {{"prog.bas", "-h", "-q"}, kUsageText},
        {{"-v"}, kVersionText},
        {{"--version", "-h"}, kVersionText},
    };
    for (const auto& c : cases) {
        auto p = parse(c.args);
        EXPECT_FALSE(p.ok) << c.args[0];
        EXPECT_EQ(p.out, c.out) << c.args[0];
        EXPECT_EQ(p.err, "") << c.args[0];
    }
}

TEST(Options, UsageLinesKeepTheirColumns) {
    std::istringstream lines(kUsageText);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        if (n >= 4 && n != 8) EXPECT_NE(line[22], ' ') << line;
        if (n >= 4) EXPECT_EQ(line.substr(0, 2), "  ") << line;
    }
    // Three heading lines, seventeen option lines and the one continuation line.
    EXPECT_EQ(n, 21);
}

TEST(Options, ErrorsStopAtTheFailingArgument) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
        std::string out;
    };
    // Only a missing input file prints the usage text, on standard output, while its error goes to
    // standard error. The other errors stand alone. With -q before -h, the unknown option ends the
    // parsing before help is reached. The long --output is reported under its short name -o. A
    // word without a known ending is an unknown file type, and so is an empty word; a.a is refused
    // as well, though zz.a is accepted in the classification test.
    const Case cases[] = {
        {{}, "Error: No input file specified\n", kUsageText},
        {{"-c", "-g"}, "Error: No input file specified\n", kUsageText},
        {{"p.bas", "-o"}, "Error: -o requires an argument\n", ""},
        {{"p.bas", "--output"}, "Error: -o requires an argument\n", ""},
        {{"p.bas", "-I"}, "Error: -I requires an argument\n", ""},
        {{"p.bas", "-L"}, "Error: -L requires an argument\n", ""},
        {{"p.bas", "-l"}, "Error: -l requires an argument\n", ""},
        {{"-q", "-h"}, "Error: Unknown option: -q\n", ""},
        {{"p.bas", "-O"}, "Error: Unknown option: -O\n", ""},
        {{"p.bas", "-O4"}, "Error: Unknown option: -O4\n", ""},
        {{"p.bas", "-Ifoo"}, "Error: Unknown option: -Ifoo\n", ""},
        {{"p.bas", "--Verbose"}, "Error: Unknown option: --Verbose\n", ""},
        {{"p.bas", "a.a"}, "Error: Unknown file type: a.a\n", ""},
        {{"p.bas", "notes.txt"}, "Error: Unknown file type: notes.txt\n", ""},
        {{"prog", "p.bas"}, "Error: Unknown file type: prog\n", ""},
        {{"p.bas", ""}, "Error: Unknown file type: \n", ""},
    };
    for (const auto& c : cases) {
        auto p = parse(c.args);
        // The first case has no words, and calling back() on an empty vector is undefined, so it
        // gets a label of its own.
        std::string shown = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_FALSE(p.ok) << shown;
        EXPECT_EQ(p.err, c.err) << shown;
        EXPECT_EQ(p.out, c.out) << shown;
    }
}

TEST(Options, FilesAreClassifiedByExtensionInAnyCase) {
    // The first .bas file becomes the main source wherever it stands among the other files, and
    // later ones become modules in their given order. Endings are compared without regard to case,
    // but the names are kept as typed. Libraries ending in .lib and archives ending in .a go to
    // separate lists.
    auto p =
        parse({"-c", "Mod.Obj", "PROG.BAS", "x.LIB", "libfoo.A", "two.bas", "m.obj", "three.Bas", "y.lib", "zz.a"});
    ASSERT_TRUE(p.ok) << p.err;
    EXPECT_EQ(p.c.source_file, "PROG.BAS");
    EXPECT_EQ(p.c.module_files, (std::vector<std::string>{"two.bas", "three.Bas"}));
    EXPECT_EQ(p.c.objects, (std::vector<std::string>{"Mod.Obj", "m.obj"}));
    EXPECT_EQ(p.c.lib_files, (std::vector<std::string>{"x.LIB", "y.lib"}));
    EXPECT_EQ(p.c.archives, (std::vector<std::string>{"libfoo.A", "zz.a"}));
}

TEST(Options, OptionsSetTheirMembers) {
    // An option with an argument takes the next word whatever it looks like, so -I stores "-c" as
    // a folder. A repeated output option replaces the earlier name, giving b.exe, while a repeated
    // -l adds to the list.
    auto p = parse({"-V",    "-c", "-dll", "--emit-ast", "--emit-ir", "--emit-asm", "-g", "-o", "a.exe", "--output",
                    "b.exe", "-I", "-c",   "-L",         "libs",      "-l",         "m",  "-l", "n",     "p.bas"});
    ASSERT_TRUE(p.ok) << p.err;
    EXPECT_TRUE(p.c.verbose && p.c.compile_only && p.c.make_dll && p.c.emit_ast && p.c.emit_ir && p.c.emit_asm &&
                p.c.debug_info);
    EXPECT_EQ(p.c.output_file, "b.exe");
    EXPECT_EQ(p.c.include_dirs, std::vector<std::string>{"-c"});
    EXPECT_EQ(p.c.lib_dirs, std::vector<std::string>{"libs"});
    EXPECT_EQ(p.c.link_libs, (std::vector<std::string>{"m", "n"}));

    // The parse above also has a real -c, so it can't show whether the word after -I was read as
    // an option too. Here the only -c belongs to -I, and compile_only must stay false.
    auto q = parse({"-I", "-c", "p.bas"});
    EXPECT_FALSE(q.c.compile_only);
    EXPECT_TRUE(parse({"--verbose", "--dll", "p.bas"}).c.make_dll);
}

TEST(Options, OptimisationLevels) {
    struct Case {
        std::string opt;
        int level;
        bool optimize;
    };
    for (const Case& c : {Case{"-O0", 0, false}, Case{"-O1", 1, true}, Case{"-O2", 2, true}, Case{"-O3", 3, true}}) {
        // The leading -O0 moves both members away from their defaults of 2 and true. Without it
        // the -O2 case would pass even if the option were ignored. It also shows that the last
        // level given wins.
        auto p = parse({"-O0", c.opt, "p.bas"});
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.c.opt_level, c.level) << c.opt;
        EXPECT_EQ(p.c.optimize, c.optimize) << c.opt;
    }
}
