// The build flows with a stand-in for the child compiler: a script that records its arguments
// and leaves a prepared module object behind, so that each flow's child runs, object scan and
// member changes can be watched.
#include <gtest/gtest.h>

#include "driver/basic_compiler.h"
#include "test_support.h"

using namespace test;

namespace {

// Writes the library name as two hex digits per byte, because a path such as C:\libs\foo holds
// characters an assembler label cannot have. "bar" with module M2 gives TSL6_LIB_626172_M2. The
// module name at the end keeps the labels of two modules that want the same library apart.
std::string lib_marker(const std::string& lib, const std::string& module) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    // The unsigned type matters: a plain char of 0x80 or above could be negative, and the shift
    // would then index outside the digit table.
    for (unsigned char c : lib) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return "TSL6_LIB_" + hex + "_" + module;
}

// Turns each marker into a global label on a lone ret, so the assembled object carries it in its
// symbol table, where the scan finds it.
std::string module_asm(const std::vector<std::string>& markers) {
    std::string text = "section .text\n";
    for (const auto& m : markers) text += "global " + m + "\n" + m + ":\n    ret\n";
    return text;
}

struct FakeChild {
    fs::path dir, log;
    std::string script;
};

// The stand-in writes one line per run ([arg][arg]...) and copies <stem>.ready.obj to
// <stem>.obj; a module whose name starts with "bad" fails.
FakeChild make_fake_child(const std::string& name) {
    FakeChild f;
    f.dir = scratch_dir(name);
    f.log = f.dir / "children.log";
    f.script = (f.dir / "fake-tsl6").string();
    // The last loop leaves m at the final argument, the module's path, and ${m%.*} cuts its last
    // extension, so m1.bas copies m1.ready.obj to m1.obj. The log line is written before the name
    // is tested, which is why a failing module still shows up in the log. A module without a
    // prepared object fails too, through cp's exit code.
    write_file(f.script,
               "#!/bin/sh\n"
               "for a in \"$@\"; do printf '[%s]' \"$a\"; done >> '" +
                   f.log.string() +
                   "'\n"
                   "echo >> '" +
                   f.log.string() +
                   "'\n"
                   "for m; do :; done\n"
                   "case \"$(basename \"$m\")\" in bad*) exit 1;; esac\n"
                   "cp \"${m%.*}.ready.obj\" \"${m%.*}.obj\"\n");
    fs::permissions(f.script, fs::perms::owner_all);
    // Only m1 carries the graphics marker and only m2 the error one, so a flow that sees both must
    // have scanned both objects. The foo library is asked for by both, to show that repeats are
    // merged.
    assemble(f.dir, "m1.ready", module_asm({"TSL6_MODINIT_M1", "TSL6_GFX_M1", lib_marker("C:\\libs\\foo", "M1")}));
    assemble(
        f.dir, "m2.ready",
        module_asm({"TSL6_MODINIT_M2", "TSL6_ERR_M2", lib_marker("C:\\libs\\foo", "M2"), lib_marker("bar", "M2")}));
    return f;
}

BasicCompiler parsed(const FakeChild& f, std::vector<std::string> words) {
    words.insert(words.begin(), "tsl6");
    Args args(words);
    BasicCompiler c;
    EXPECT_TRUE(c.parse_options(args.argc(), args.argv()));
    // Set after the options are parsed, so that this path is the one the flows start as their
    // child.
    c.compiler_exe = f.script;
    return c;
}

std::string p(const FakeChild& f, const std::string& name) { return (f.dir / name).string(); }

}  // namespace

TEST(BuildFlow, ProgramBuildCompilesModulesThenScansTheirObjects) {
    FakeChild f = make_fake_child("flow_program");
    assemble(f.dir, "extra", module_asm({"TSL6_MODINIT_EXTRA"}));
    BasicCompiler c = parsed(f, {"-V", "-g", "-I", "inc dir", "-l", "bar", "-o", "out.exe", p(f, "main.bas"),
                                 p(f, "m1.bas"), p(f, "extra.obj"), p(f, "m2.bas")});
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    c.build_program();  // the main source does not exist: the compile stops when reading it
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();

    // The children get -V, -g and -I but not -l or -o, which concern the link. The brackets show
    // that "inc dir" stays one argument, and extra.obj gets no run.
    EXPECT_EQ(read_file(f.log), "[-c][-V][-g][-I][inc dir][" + p(f, "m1.bas") +
                                    "]\n"
                                    "[-c][-V][-g][-I][inc dir][" +
                                    p(f, "m2.bas") + "]\n");
    EXPECT_NE(err.find("  $ \"" + f.script + "\" -c -V -g -I \"inc dir\" \"" + p(f, "m1.bas") + "\""),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("Compiling module: " + p(f, "main.bas")), std::string::npos) << err;
    // Objects made from modules come before those named on the command line, although extra.obj
    // stood between m1.bas and m2.bas there. The initialisers follow the same order.
    EXPECT_EQ(c.objects, (std::vector<std::string>{p(f, "m1.obj"), p(f, "m2.obj"), p(f, "extra.obj")}));
    EXPECT_EQ(c.other_module_inits,
              (std::vector<std::string>{"TSL6_MODINIT_M1", "TSL6_MODINIT_M2", "TSL6_MODINIT_EXTRA"}));
    EXPECT_TRUE(c.others_use_graphics);
    EXPECT_TRUE(c.others_trap_errors);
    // The -l library comes first, and m2's marker for bar adds no second entry. The other name is
    // decoded from its hex digits back to the path.
    EXPECT_EQ(c.link_libs, (std::vector<std::string>{"bar", "C:\\libs\\foo"}));
    EXPECT_EQ(c.source_file, p(f, "main.bas"));
    EXPECT_EQ(c.output_file, "out.exe");
    EXPECT_EQ(c.module_files.size(), 2u);
    EXPECT_FALSE(c.module_mode);
}

TEST(BuildFlow, AFailingModuleStopsTheBuild) {
    FakeChild f = make_fake_child("flow_failing");
    BasicCompiler c = parsed(f, {p(f, "main.bas"), p(f, "m1.bas"), p(f, "bad.bas"), p(f, "m2.bas")});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(c.build_program());
    std::string err = testing::internal::GetCapturedStderr();
    // The log ends at bad.bas: m2.bas comes after it and is not started.
    EXPECT_EQ(read_file(f.log), "[-c][" + p(f, "m1.bas") + "]\n[-c][" + p(f, "bad.bas") + "]\n");
    EXPECT_NE(err.find("Error: module " + p(f, "bad.bas") + " did not compile\n"), std::string::npos);
    EXPECT_EQ(err.find("Compiling module"), std::string::npos) << "the main source was read";
    EXPECT_EQ(err.find("  $ "), std::string::npos) << "commands are shown only with -V";
}

TEST(BuildFlow, ModuleBuildOfSeveralFilesRunsOneChildEach) {
    FakeChild f = make_fake_child("flow_modules");
    // The -o name neither stops this build nor reaches the children, as the log below shows.
    BasicCompiler c = parsed(f, {"-c", "-o", "a.out", p(f, "m1.bas"), p(f, "m2.bas")});
    testing::internal::CaptureStderr();
    EXPECT_TRUE(c.build_modules());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read_file(f.log), "[-c][" + p(f, "m1.bas") + "]\n[-c][" + p(f, "m2.bas") + "]\n");
    EXPECT_TRUE(fs::exists(f.dir / "m2.obj"));

    BasicCompiler bad = parsed(f, {"-c", p(f, "bad.bas"), p(f, "m1.bas")});
    EXPECT_FALSE(bad.build_modules());
}

TEST(BuildFlow, ModuleBuildOfOneFileCompilesInThisProcess) {
    FakeChild f = make_fake_child("flow_one_module");
    BasicCompiler c = parsed(f, {"-c", p(f, "my-mod.rev.bas")});
    testing::internal::CaptureStderr();
    c.build_modules();
    std::string err = testing::internal::GetCapturedStderr();
    // The script creates the log on its first run, so a missing log proves that no child was
    // started.
    EXPECT_FALSE(fs::exists(f.log));
    EXPECT_TRUE(c.module_mode);
    // The name loses its last extension and is put in capitals; other characters become an
    // underscore and their hex code, here 2D for the hyphen and 2E for the dot.
    EXPECT_EQ(c.module_init_symbol, "TSL6_MODINIT_MY_2DMOD_2EREV");
    EXPECT_NE(err.find("Compiling module: " + p(f, "my-mod.rev.bas")), std::string::npos);
}

TEST(BuildFlow, DllBuildTakesTheModulesInitialisers) {
    FakeChild f = make_fake_child("flow_dll");
    BasicCompiler c = parsed(f, {"-dll", "-V", p(f, "lib.bas"), p(f, "m1.bas"), p(f, "m2.bas")});
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    c.build_dll();
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(err.find("  $ "), std::string::npos) << "the DLL flow shows no child command";
    // Unlike the program flow, the modules' initialisers go to dll_init_names, from which the
    // export stub calls them, and module_files ends up empty.
    EXPECT_EQ(c.dll_init_names, (std::vector<std::string>{"TSL6_MODINIT_M1", "TSL6_MODINIT_M2"}));
    EXPECT_TRUE(c.module_files.empty());
    EXPECT_EQ(c.objects, (std::vector<std::string>{p(f, "m1.obj"), p(f, "m2.obj")}));
    EXPECT_EQ(c.link_libs, (std::vector<std::string>{"C:\\libs\\foo", "bar"}));
    EXPECT_TRUE(c.module_mode && c.dll_build);
    // Stays false although m1.obj carries TSL6_GFX_M1: this flow does not pass the modules'
    // graphics marker on to the flag.
    EXPECT_FALSE(c.others_use_graphics);
    EXPECT_EQ(c.module_init_symbol, "TSL6_MODINIT_LIB");
}

TEST(BuildFlow, CompilerLocatesItselfWhateverTheFirstArgument) {
    BasicCompiler c;
    Args args({"some/relative/tsl6"});
    c.locate_compiler(args.argc(), args.argv());
    // The running program's own path wins over the first argument.
    EXPECT_EQ(fs::path(c.compiler_exe), fs::canonical("/proc/self/exe"));
    EXPECT_EQ(c.compiler_dir, fs::path(c.compiler_exe).parent_path());
}

TEST(BuildFlow, DllWithCompileOnlyFailsBeforeAnyChild) {
    FakeChild f = make_fake_child("flow_dll_c");
    BasicCompiler c;
    Args args({"tsl6", "-dll", "-c", p(f, "a.bas"), p(f, "m1.bas")});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(c.compile(args.argc(), args.argv()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: -dll and -c cannot be used together\n");
    // This compiler was not given the script, so the log would say nothing; the folder holds
    // m1.ready.obj, and an m1.obj would mean a module was built.
    EXPECT_FALSE(fs::exists(f.dir / "m1.obj"));
}
