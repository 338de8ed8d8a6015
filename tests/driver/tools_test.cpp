// Assembling and linking with the real tools and the installed runtime and SDL2; the programs
// made run under Wine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "driver/basic_compiler.h"
#include "driver/preprocessor_state.h"
#include "test_support.h"

using namespace test;

namespace {

const std::string kSmokeOutput = "TarselBASIC smoke test: assembled, linked and running under Windows.\r\n";

// A program that calls `callee` (when given) and prints the smoke line through the runtime.
std::string program_asm(const std::string& callee = "") {
    // The smoke program is read from the source tree and must contain the line searched for below,
    // since inserting at a position that was not found throws. The call lands before the message
    // is loaded, so the smoke line appears only if the callee returned.
    std::string text = read_file(kSourceRoot / "tests" / "driver" / "smoke.asm");
    if (callee.empty()) return text;
    std::string call = "    call " + callee + "\n";
    text.insert(text.find("    lea rcx, [msg]"), call);
    return "extern " + callee + "\n" + text;
}

struct Outcome {
    bool ok;
    std::string err;
};

// Gives each test a compiler object and an empty folder named after it, with the installed tree as
// the compiler's folder. The helpers nasm and link take bare file names inside that folder and
// return the result together with the text on standard error.
class Tools : public testing::Test {
protected:
    void SetUp() override {
        dir = scratch_dir(testing::UnitTest::GetInstance()->current_test_info()->name());
        c.compiler_dir = kDist;
        c.uses_graphics = true;
        // Removes settings of the machine that runs the tests, and also what an earlier test in
        // the same process set, as the SDL2 search test does.
        unsetenv("SDL2_DIR");
        unsetenv("USERPROFILE");
        // Both lists are globals that outlive the compiler object, so entries from an earlier test
        // would otherwise still be there.
        g_pp_libs.clear();
        g_libs_not_here.clear();
    }

    // Assembles text with run_nasm into dir/<name>.obj.
    Outcome nasm(const std::string& name, const std::string& text) {
        write_file(dir / (name + ".asm"), text);
        testing::internal::CaptureStderr();
        bool ok = c.run_nasm(path(name + ".asm"), path(name + ".obj"));
        return {ok, testing::internal::GetCapturedStderr()};
    }

    Outcome link(const std::string& obj, const std::string& exe) {
        testing::internal::CaptureStderr();
        bool ok = c.run_linker(path(obj), path(exe), false);
        return {ok, testing::internal::GetCapturedStderr()};
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
    BasicCompiler c;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A 16x16 32-bit icon, enough for the resource compiler.
std::string tiny_icon() {
    // Writes the n low bytes of a number, lowest first, as the icon format wants them. le(22, 4)
    // gives the bytes 16 00 00 00 in hex.
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    // 40 bytes of bitmap header, 1024 bytes for 16 by 16 pixels of four bytes, and 64 bytes for a
    // mask of 16 rows padded to four bytes each, 1128 in all.
    const uint32_t image = 40 + 16 * 16 * 4 + 16 * 4;
    std::string ico = le(0, 2) + le(1, 2) + le(1, 2);
    // The file header has 6 bytes and this one directory entry 16, so the image starts at offset
    // 22. The explicit length 4 keeps the zero bytes, at which a plain string literal would end.
    ico += std::string("\x10\x10\x00\x00", 4) + le(1, 2) + le(32, 2) + le(image, 4) + le(22, 4);
    // The height is given as 32 because an icon's bitmap header counts the colour rows and the
    // mask rows together. The fields and the 24 zero bytes add up to the header's 40.
    ico += le(40, 4) + le(16, 4) + le(32, 4) + le(1, 2) + le(32, 2) + std::string(24, '\0');
    ico += std::string(16 * 16 * 4, '\x40') + std::string(16 * 4, '\0');
    return ico;
}

}  // namespace

TEST_F(Tools, SmokeProgramAssemblesLinksAndRunsUnderWine) {
    Outcome a = nasm("smoke", program_asm());
    ASSERT_TRUE(a.ok) << a.err;
    EXPECT_EQ(a.err, "") << "without -V a good assembly prints nothing";

    Outcome l = link("smoke.obj", "smoke.exe");
    ASSERT_TRUE(l.ok) << l.err;
    // The order of the libraries is part of the check, because the GNU linker takes a library's
    // members for symbols still open at that point, so librt.a has to follow the object that calls
    // it. The link line appears without -V, unlike the assembler's.
    const std::string shown =
        "  $ x86_64-w64-mingw32-gcc -nostartfiles -e _start -static "
        "-Wl,--subsystem,windows -Wl,--stack,536870912 \"" +
        path("smoke.obj") + "\" \"" + (kDist / "runtime/lib/librt.a").string() + "\" -o \"" + path("smoke.exe") +
        "\" \"" + (kDist / "runtime/lib/libSDL2.delay.a").string() + "\" \"" +
        (kDist / "runtime/lib/libuser32.delay.a").string() + "\" -ldelayimp -static-libgcc -static-libstdc++ -lmingwex";
    EXPECT_TRUE(has(l.err, "  Linking: SDL2 graphics mode\n" + shown)) << l.err;
    EXPECT_TRUE(has(l.err, "  Copied SDL2.dll \u2192 " + path("SDL2.dll"))) << l.err;
    EXPECT_TRUE(fs::exists(dir / "SDL2.dll"));
    EXPECT_FALSE(fs::exists(dir / "smoke_link.txt")) << "the link log is deleted";

    std::string out;
    EXPECT_EQ(run_under_wine(dir / "smoke.exe", out), 0);
    EXPECT_EQ(out, kSmokeOutput);
}

TEST_F(Tools, VerboseAssemblyShowsOneCommandLine) {
    c.verbose = true;
    Outcome a = nasm("smoke", program_asm());
    ASSERT_TRUE(a.ok);
    // The whole captured text is compared, so -V may add this line and no other. The bare name
    // nasm shows that the one on the search path was used.
    EXPECT_EQ(a.err, "  $ nasm -O1 -f win64 \"" + path("smoke.asm") + "\" -o \"" + path("smoke.obj") + "\"\n");
}

// NASM that ran reports its own errors; installing is suggested only when none could be started
// (here none is below the compiler and the search path names an empty folder).
TEST_F(Tools, AssemblerFailureNamesExitCodeAndPlacesOnlyWhenMissing) {
    // This folder has no tools in it, so nasm has to come from the search path. In the first half
    // it is found there and fails on the text; in the second it can't be found at all.
    c.compiler_dir = dir;
    Outcome a = nasm("broken", "this is not assembly\n");
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(has(a.err, "Error: nasm failed (exit 1).\n")) << a.err;
    EXPECT_FALSE(has(a.err, "Looked for") || has(a.err, "Install from")) << a.err;

    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string search_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    fs::create_directories(dir / "nowhere");
    setenv("PATH", path("nowhere").c_str(), 1);
    Outcome missing = nasm("missing", program_asm());
    // Put back before the checks, since later tests in this process look for their tools through
    // the same variable.
    setenv("PATH", search_path.c_str(), 1);
    EXPECT_FALSE(missing.ok);
    // 127 is the code a shell gives for a command it can't find. The places are listed in the
    // order of the search, both below the compiler's folder.
    EXPECT_TRUE(has(missing.err,
                    "Error: nasm failed (exit 127).\n"
                    "       Looked for nasm under:\n"
                    "         " +
                        path("nasm/nasm") +
                        "\n"
                        "         " +
                        path("c_compiler/bin/nasm") +
                        "\n"
                        "       Install from https://www.nasm.us/.\n"))
        << missing.err;
}

// A folder, or a file that may not be run, in a place where a tool is looked for is no tool: the
// one on the search path assembles (an empty folder "nasm" beside the compiler once stopped every
// build).
TEST_F(Tools, OnlyARunnableFileBelowTheCompilerIsTaken) {
    c.compiler_dir = dir;
    c.verbose = true;
    // Both places where the compiler looks for its own nasm now hold a folder of that name, and
    // the search has to go on to the one on the search path.
    fs::create_directories(dir / "c_compiler" / "bin" / "nasm");
    fs::create_directories(dir / "nasm");
    Outcome folder = nasm("folder", program_asm());
    EXPECT_TRUE(folder.ok) << folder.err;
    EXPECT_TRUE(has(folder.err, "  $ nasm -O1 -f win64 ")) << folder.err;

    write_file(dir / "nasm" / "nasm", "#!/bin/sh\nexit 3\n");
    fs::permissions(dir / "nasm" / "nasm", fs::perms::owner_read | fs::perms::owner_write);
    Outcome not_runnable = nasm("not_runnable", program_asm());
    EXPECT_TRUE(not_runnable.ok) << not_runnable.err;
    EXPECT_TRUE(has(not_runnable.err, "  $ nasm -O1 -f win64 ")) << not_runnable.err;

    fs::permissions(dir / "nasm" / "nasm", fs::perms::owner_exec, fs::perm_options::add);
    Outcome runnable = nasm("runnable", program_asm());
    EXPECT_FALSE(runnable.ok) << "the installed copy is taken, and it ends with 3";
    EXPECT_TRUE(has(runnable.err, "  $ \"" + path("nasm/nasm") + "\" -O1")) << runnable.err;
    EXPECT_TRUE(has(runnable.err, "Error: nasm failed (exit 3).\n")) << runnable.err;
}

// The same program is linked with uses_graphics off. The mode changes the heading line and leaves
// out the copy of SDL2.dll beside the EXE.
TEST_F(Tools, ConsoleModeLinksWithoutPlacingSdl2) {
    c.uses_graphics = false;
    ASSERT_TRUE(nasm("console", program_asm()).ok);
    Outcome l = link("console.obj", "console.exe");
    ASSERT_TRUE(l.ok) << l.err;
    EXPECT_TRUE(has(l.err, "  Linking: console mode\n")) << l.err;
    EXPECT_FALSE(fs::exists(dir / "SDL2.dll"));
}

TEST_F(Tools, MissingRuntimeLibraryStopsTheLink) {
    c.compiler_dir = dir / "empty";
    // x.obj does not exist either, yet the message speaks of the runtime alone: that library is
    // checked before the linker is started.
    Outcome l = link("x.obj", "x.exe");
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.err, "Error: runtime library not found at: " + path("empty/runtime/lib/librt.a") +
                         "\n       Rebuild with:  mingw32-make runtime\n");
}

TEST_F(Tools, Sdl2IsSearchedInItsCandidateFolders) {
    // A compiler folder with the runtime but no SDL2.
    c.compiler_dir = dir / "tsl6";
    fs::create_directories(c.compiler_dir / "runtime/lib");
    fs::copy_file(kDist / "runtime/lib/librt.a", c.compiler_dir / "runtime/lib/librt.a");
    ASSERT_TRUE(nasm("smoke", program_asm()).ok);

    // An empty SDL2_DIR counts as not set. It adds no entry to the list of places, which holds
    // just the four folders below the compiler.
    setenv("SDL2_DIR", "", 1);
    Outcome missing = link("smoke.obj", "smoke.exe");
    EXPECT_FALSE(missing.ok);
    const fs::path cd = c.compiler_dir;
    EXPECT_EQ(missing.err,
              "Error: the SDL2 library (libSDL2.a) was not found. TarselBASIC links every program "
              "with SDL2. Put SDL2's x86_64-w64-mingw32 folder (from SDL2-devel-2.28.5-mingw.zip) "
              "in " +
                  (cd / "SDL2").string() +
                  ", or set SDL2_DIR to it.\n  Looked in:\n"
                  "    " +
                  (cd / "SDL2/x86_64-w64-mingw32/lib").string() +
                  "\n"
                  "    " +
                  (cd / "SDL2/lib").string() +
                  "\n"
                  "    " +
                  (cd / "SDL2-2.28.5/x86_64-w64-mingw32/lib").string() +
                  "\n"
                  "    " +
                  (cd / "c_compiler/x86_64-w64-mingw32/lib").string() + "\n");

    // SDL2_DIR names the x86_64-w64-mingw32 folder itself, and the compiler adds lib to it for the
    // linker. The DLL is found from there too and placed beside the EXE.
    setenv("SDL2_DIR", (kDist / "SDL2/x86_64-w64-mingw32").c_str(), 1);
    Outcome found = link("smoke.obj", "smoke.exe");
    ASSERT_TRUE(found.ok) << found.err;
    EXPECT_TRUE(has(found.err, "-L\"" + (kDist / "SDL2/x86_64-w64-mingw32/lib").string() + "\"")) << found.err;
    EXPECT_TRUE(fs::exists(dir / "SDL2.dll"));
}

// A copy of the source's size is taken as whole and kept; one of another size (a copy that a
// full disk cut short) is replaced, so that the program can start.
TEST_F(Tools, AnSdl2DllOfTheSourcesSizeIsKeptAndAnyOtherReplaced) {
    const fs::path source = kDist / "SDL2/x86_64-w64-mingw32/bin/SDL2.dll";
    // The right length with useless content. That this file survives the link shows that the copy
    // is judged by its size and not by its bytes.
    const std::string same_size(static_cast<size_t>(fs::file_size(source)), 'x');
    write_file(dir / "SDL2.dll", same_size);
    ASSERT_TRUE(nasm("smoke", program_asm()).ok);
    Outcome kept = link("smoke.obj", "smoke.exe");
    ASSERT_TRUE(kept.ok) << kept.err;
    EXPECT_FALSE(has(kept.err, "Copied SDL2.dll"));
    EXPECT_EQ(read_file(dir / "SDL2.dll"), same_size);

    write_file(dir / "SDL2.dll", "cut short");
    Outcome replaced = link("smoke.obj", "smoke.exe");
    ASSERT_TRUE(replaced.ok) << replaced.err;
    EXPECT_TRUE(has(replaced.err, "Copied SDL2.dll")) << replaced.err;
    EXPECT_EQ(read_file(dir / "SDL2.dll"), read_file(source));
    // No unfinished copy under the .part name may stay behind after the DLL has been replaced.
    EXPECT_FALSE(fs::exists(dir / "SDL2.dll.part"));
}

TEST_F(Tools, UndefinedProcedureIsExplainedByItsBasicName) {
    ASSERT_TRUE(nasm("calls", program_asm("COUNT_i32")).ok);
    Outcome l = link("calls.obj", "calls.exe");
    EXPECT_FALSE(l.ok);
    // The object holds the symbol COUNT_i32, but the user wrote COUNT&, so the suffix has to be
    // turned back into the BASIC type sign. The linker's own message still follows the
    // explanation.
    const std::string explained =
        "Error: COUNT& is called but not defined: there is no SUB or FUNCTION COUNT& in the "
        "program, and no DECLARE LIBRARY or $INCLUDE (.bi) that brings it in.\n";
    auto at = l.err.find(explained);
    ASSERT_NE(at, std::string::npos) << l.err;
    EXPECT_LT(at, l.err.find("undefined reference to `COUNT_i32'")) << "explanation comes first";
    EXPECT_TRUE(has(l.err, "\nError: linker failed (exit 1).\n")) << l.err;
    EXPECT_FALSE(fs::exists(dir / "calls_link.txt"));
}

TEST_F(Tools, MissingLibraryIsExplainedWithItsFolder) {
    ASSERT_TRUE(nasm("smoke", program_asm()).ok);
    // An entry is a folder and a library name in one string. The linker gets them apart, as -L
    // with the folder and -l with the name. The folder libs is not created, so the library can't
    // be found.
    const std::string entry = path("libs") + "/nosuchlib";
    // The entry goes into both lists: link_libs puts it on the link line, and g_pp_libs is the
    // preprocessor's record of libraries.
    g_pp_libs.push_back(entry);
    c.link_libs.push_back(entry);
    Outcome l = link("smoke.obj", "smoke.exe");
    EXPECT_FALSE(l.ok);
    EXPECT_TRUE(has(l.err, "-L\"" + path("libs") + "\" -lnosuchlib")) << l.err;
    EXPECT_TRUE(has(l.err,
                    "Error: library nosuchlib not found (nosuchlib.bi). nosuchlib.dll was "
                    "not found in " +
                        path("libs") + ". Put it there"))
        << l.err;
}

TEST_F(Tools, LibraryGivenOnlyAsDllIsLinkedAndCopied) {
    fs::create_directories(dir / "libs");
    write_file(dir / "libs/mylib.c", "__declspec(dllexport) void mylib_hello(void) {}\n");
    std::string out;
    // Builds a DLL and no import library beside it. The GNU linker can take the DLL itself as
    // input, so its full path is expected on the link line.
    ASSERT_EQ(run({"x86_64-w64-mingw32-gcc", "-shared", "-o", path("libs/mylib.dll"), path("libs/mylib.c")}, out), 0)
        << out;
    ASSERT_TRUE(nasm("uselib", program_asm("mylib_hello")).ok);
    c.link_libs.push_back(path("libs") + "/mylib");
    Outcome l = link("uselib.obj", "uselib.exe");
    ASSERT_TRUE(l.ok) << l.err;
    EXPECT_TRUE(has(l.err, " \"" + path("libs/mylib.dll") + "\"")) << l.err;
    EXPECT_TRUE(has(l.err, "  Copied mylib.dll next to uselib.exe\n")) << l.err;
    // The DLL was built in the libs folder and the EXE lies one level up. The program starts only
    // if it finds the copy placed beside it.
    EXPECT_EQ(run_under_wine(dir / "uselib.exe", out), 0);
    EXPECT_EQ(out, kSmokeOutput);
}

TEST_F(Tools, AUsersFileNamedLikeTheLinkLogIsLeftAlone) {
    // This is the name the link log would normally take. The log has to go elsewhere, and the file
    // under the numbered name must be gone after the link as well.
    write_file(dir / "smoke_link.txt", "my notes");
    ASSERT_TRUE(nasm("smoke", program_asm()).ok);
    Outcome l = link("smoke.obj", "smoke.exe");
    ASSERT_TRUE(l.ok) << l.err;
    EXPECT_EQ(read_file(dir / "smoke_link.txt"), "my notes");
    EXPECT_FALSE(fs::exists(dir / "smoke_link-2.txt"));
}

TEST_F(Tools, ProgramIconIsCompiledAndLinked) {
    write_file(dir / "game.ico", tiny_icon());
    // Takes the name the generated resource script would have. The user's text must survive, and
    // the script written in its place must be removed, while the compiled game_icon.o stays
    // because it was an input of the link.
    write_file(dir / "game_icon.rc", "the user's resource script");
    c.exe_icon = path("game.ico");
    ASSERT_TRUE(nasm("game", program_asm()).ok);
    Outcome l = link("game.obj", "game.exe");
    ASSERT_TRUE(l.ok) << l.err;
    EXPECT_TRUE(has(l.err, "  Icon: " + path("game.ico") + "\n")) << l.err;
    EXPECT_TRUE(has(l.err, "\"" + path("game_icon.o") + "\"")) << l.err;
    EXPECT_TRUE(fs::exists(dir / "game_icon.o"));
    EXPECT_EQ(read_file(dir / "game_icon.rc"), "the user's resource script");
    EXPECT_FALSE(fs::exists(dir / "game_icon-2.rc"));
    std::string out;
    EXPECT_EQ(run_under_wine(dir / "game.exe", out), 0);
}

TEST_F(Tools, MissingOrBrokenIconNeverStopsTheBuild) {
    ASSERT_TRUE(nasm("game", program_asm()).ok);
    // The three bad icons share one object and one EXE name. Each link must still succeed, with a
    // warning that tells a missing file from one windres can't read.
    c.exe_icon = path("nowhere.ico");
    Outcome missing = link("game.obj", "game.exe");
    EXPECT_TRUE(missing.ok) << missing.err;
    EXPECT_TRUE(has(missing.err, "Warning: $EXEICON file not found: " + path("nowhere.ico") + "\n"));

    // Only a regular file is an icon: a folder is as missing as no file at all.
    c.exe_icon = path("folder.ico");
    fs::create_directories(dir / "folder.ico");
    Outcome folder = link("game.obj", "game.exe");
    EXPECT_TRUE(folder.ok) << folder.err;
    EXPECT_TRUE(has(folder.err, "Warning: $EXEICON file not found: " + path("folder.ico") + "\n"));

    c.exe_icon = path("text.ico");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // link reads it.
    std::ofstream(dir / "text.ico") << "no icon\n";
    Outcome broken = link("game.obj", "game.exe");
    EXPECT_TRUE(broken.ok) << broken.err;
    EXPECT_TRUE(has(broken.err, "Warning: windres failed; building without the $EXEICON icon\n"));
    // When windres fails, neither the generated script nor a partial object may be left, since the
    // link goes on without them.
    EXPECT_FALSE(fs::exists(dir / "game_icon.rc"));
    EXPECT_FALSE(fs::exists(dir / "game_icon.o"));
}
