// Compile jobs against a stand-in compiler script: the lines collected through the pipe, the
// status panel, the error search and placement, and the start of the built program.
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include "compile/compile_job.h"
#include "ide_test.h"
#include "program/modules.h"
#include "program/paths.h"

namespace {

// The tests here write small BASIC modules into a test folder and compile them with a script in
// place of the compiler. Quoted comment lines such as 'OUT, 'ERR, 'EXE and 'EXIT in a module's
// text steer that script, so each source doubles as the script for its own compile. A job is
// started, polled until it ends, and then judged by what it left in g_job, in the panel and
// message fields of g_app, and on disk. The cases near the end need no job: they call the command
// building, the error search and the line splitting directly.
class CompileJobs : public IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        // This is a global that some tests overwrite, so it is set again before each test; a test
        // that wants another compiler assigns it in its own body, after this.
        COMPILER_EXE = IDE_TEST_FAKE_COMPILER;
    }

    // Returns the full path, ready for start_compile. It also serves for .MAK lists and
    // placeholder executables, where only the content or the file's presence counts.
    std::string module(const std::string& name, const std::string& text) {
        std::string p = file(name);
        spit(p, text);
        return p;
    }

    // Runs the frame poll until the job has finished (at most two minutes, for a loaded machine).
    void finish() {
        for (int i = 0; i < 12000 && g_app.job_running; ++i) {
            poll_compile_job();
            // The sleep is skipped once the job has ended, so a quick compile costs no extra 10 ms
            // after its last poll.
            if (g_app.job_running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A fatal assertion leaves only this helper, not the test that called it: after a timeout
        // the test is marked failed but its next lines still run.
        ASSERT_FALSE(g_app.job_running);
    }

    void compile(int mode, const std::string& source) {
        start_compile(mode, source);
        finish();
    }

    // A compile whose program, if it is started, goes to the stand-in wine, which records its
    // arguments and folder in log.
    void compile_with_fake_wine(int mode, const std::string& source, const std::string& log) {
        std::filesystem::path bin = dir / "bin";
        std::filesystem::create_directories(bin);
        // create_symlink throws when the link already exists, so this helper can be used once per
        // test folder.
        std::filesystem::create_symlink(IDE_TEST_FAKE_WINE, bin / "wine");
        // getenv may return null, which std::string must not be given. The value is copied because
        // the setenv below may invalidate the pointer.
        std::string old_path = getenv("PATH") ? getenv("PATH") : "";
        setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
        setenv("TSL6_FAKE_WINE_LOG", log.c_str(), 1);
        compile(mode, source);
        // PATH can go back here because compile() returns only after the job has finished, and the
        // program is started as part of that.
        setenv("PATH", old_path.c_str(), 1);
    }
};

TEST_F(CompileJobs, MakeExeSucceeds) {
    // One space after 'ERR separates it from its text, so its three spaces produce a line of two.
    // That blank line must appear in output_lines but not in the panel.
    std::string src = module("hello.bas", "'OUT Compiled: hello.exe\n'ERR   \n'EXE\n'EXIT 0\n");
    g_app.status_lines = {"old"};
    start_compile(kMakeExe, src);
    // The label, command line and EXE path are set by start_compile itself, so they can be checked
    // before the first poll.
    EXPECT_EQ(g_app.job_label, "Making EXE file hello.bas...  please wait");
    EXPECT_EQ(g_job.command_line, "\"" + COMPILER_EXE + "\" \"" + src + "\"");
    EXPECT_EQ(g_job.exe_path, file("hello.exe"));
    finish();
    EXPECT_EQ(g_job.output_lines, (std::vector<std::string>{"Compiled: hello.exe", "  "}));
    EXPECT_EQ(g_app.status_lines, (std::vector<std::string>{"Making EXE: hello.bas...", "Compiled: hello.exe",
                                                            "EXE created: " + file("hello.exe")}));
    EXPECT_EQ(g_app.last_exe, file("hello.exe"));
    EXPECT_FALSE(g_app.edited_since_compile);
    EXPECT_EQ(g_app.status_clear_tick, 6000u);
    EXPECT_FALSE(g_app.msg_open);
}

TEST_F(CompileJobs, ErrorInAnotherModuleSwitchesToItAndPlacesTheCursor) {
    // The space after the module's path must not spoil the match with util.bas. The warning has no
    // position, so 3:5 is the first one found, and the later 1:1 must not replace it.
    std::string main = module("main.bas", "'OUT Compiling module: " + file("util.bas") +
                                              " \n'OUT Warning at the top\n'ERR Expected NEXT at 3:5\n"
                                              "'OUT Other error at 1:1\n'EXIT 1\n");
    module("util.bas", "SUB a\nFOR i = 1 TO 2\n  x\nEND SUB\n");
    // The list has to exist before open_path(main), which loads both modules from it.
    module("main.MAK", "main.bas\r\nutil.bas\r\n");
    open_path(main);
    ASSERT_EQ(g_app.modules.size(), 2u);
    // The focus starts in the Immediate line, so the check below shows that placing the error
    // moves it back to the editor.
    g_app.imm_focus = true;
    g_app.cur.sel_anchor_line = 0;
    compile(kCompileRun, main);
    EXPECT_EQ(g_app.cur.filename, "util.bas");
    EXPECT_EQ(g_app.cur.cursor_line, 2);
    EXPECT_EQ(g_app.cur.cursor_col, 3);  // column 5 lies past the end of "  x"
    EXPECT_FALSE(g_app.imm_focus);
    EXPECT_TRUE(g_app.msg_open);
    EXPECT_EQ(g_app.msg_title, "Error");
    EXPECT_EQ(g_app.msg_lines, (std::vector<std::string>{"util.bas: Expected NEXT", "", "Line 3, column 5"}));
    EXPECT_EQ(g_app.status_lines.back(), "Compilation failed.");
    EXPECT_EQ(g_app.last_exe, "");
}

TEST_F(CompileJobs, ErrorNamingItsLineInWordsPlacesTheCursorInItsModule) {
    // The position is in words and has no column. The closing line about util.bas also begins with
    // Error, but the first error line is the one shown.
    std::string main = module("main.bas", "'OUT Compiling module: " + file("util.bas") +
                                              "\n'ERR  Error: line 2: RUN 100 needs a line number\n"
                                              "'ERR Error: module util.bas did not compile\n'EXIT 1\n");
    module("util.bas", "SUB a\n  RUN 100\nEND SUB\n");
    module("main.MAK", "main.bas\r\nutil.bas\r\n");
    open_path(main);
    compile(kCompileRun, main);
    EXPECT_EQ(g_app.cur.filename, "util.bas");
    EXPECT_EQ(g_app.cur.cursor_line, 1);
    EXPECT_EQ(g_app.cur.cursor_col, 0);
    EXPECT_EQ(g_app.msg_lines,
              (std::vector<std::string>{"util.bas: Error: line 2: RUN 100 needs a line number", "", "Line 2"}));
}

TEST_F(CompileJobs, ModuleNamedByFileNameOnly) {
    // The folder and the case differ from the open module, so only the file name can match. Column
    // 0 is raised to 1, which the message shows and which puts the cursor at index 0.
    std::string main = module("main.bas", "'OUT Compiling module: C:\\elsewhere\\UTIL.BAS\n'OUT Bad at 1:0\n'EXIT 1\n");
    module("util.bas", "x\n");
    module("main.MAK", "main.bas\r\nutil.bas\r\n");
    open_path(main);
    compile(kCompileRun, main);
    EXPECT_EQ(g_app.cur.filename, "util.bas");
    EXPECT_EQ(g_app.cur.cursor_col, 0);
    EXPECT_EQ(g_app.msg_lines, (std::vector<std::string>{"util.bas: Bad", "", "Line 1, column 1"}));
}

// A file the module includes is no module: the cursor goes to its $INCLUDE line, and the message
// names the place in the file.
TEST_F(CompileJobs, ErrorInAnIncludedFileGoesToItsIncludeLine) {
    // The message and the $INCLUDE line spell the file with different case and must still match.
    // The directive also follows another statement and a REM. The included file is never created
    // here, so the match rests on the name alone.
    std::string main = module("m.bas",
                              "'OUT Expected expression, got '*' at inc/DEFS.bi:6:25\n"
                              "PRINT 1: REM $include: 'inc/defs.bi'\n'EXIT 1\n");
    open_path(main);
    compile(kMakeExe, main);
    EXPECT_EQ(g_app.cur.cursor_line, 1);
    EXPECT_EQ(g_app.cur.cursor_col, 0);
    EXPECT_EQ(g_app.msg_lines,
              (std::vector<std::string>{"Expected expression, got '*'", "", "Line 6, column 25 in inc/DEFS.bi"}));
}

// A file an included file includes is named under the includer's folder: the cursor goes to the
// module's $INCLUDE line that leads to it, past a file that includes itself.
TEST_F(CompileJobs, ErrorInANestedIncludeGoesToTheModulesIncludeLine) {
    std::filesystem::create_directories(dir / "inc");
    // The first line makes outer.bi include itself, so a search that did not remember where it had
    // been would never end. The path 'deeper/inner.bi' is relative to inc, which gives the
    // inc/deeper/inner.bi of the message.
    spit(file("inc/outer.bi"), "' $INCLUDE: 'outer.bi'\r\nCONST A = 1\r\n'$INCLUDE: 'deeper/inner.bi'\r\n");
    std::filesystem::create_directories(dir / "inc" / "deeper");
    spit(file("inc/deeper/inner.bi"), "CONST B = 2\n");
    // other.bi does not exist and must simply be passed over. The line that leads to inner.bi is
    // the third one, index 2.
    std::string main = module("m.bas",
                              "'OUT Expected expression at inc/deeper/inner.bi:2:3\n"
                              "'$INCLUDE: 'other.bi'\n"
                              "'$INCLUDE: 'inc/outer.bi'\n'EXIT 1\n");
    open_path(main);
    compile(kMakeExe, main);
    EXPECT_EQ(g_app.cur.cursor_line, 2);
    EXPECT_EQ(g_app.msg_lines,
              (std::vector<std::string>{"Expected expression", "", "Line 2, column 3 in inc/deeper/inner.bi"}));
}

TEST_F(CompileJobs, ErrorPastTheEndShowsNoPosition) {
    std::string main = module("m.bas", "'OUT Expected END IF at 99:1\n'EXIT 1\n");
    open_path(main);
    g_app.cur.cursor_line = 1;
    compile(kMakeExe, main);
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"Expected END IF"});
    EXPECT_EQ(g_app.cur.cursor_line, 1);
}

TEST_F(CompileJobs, ExitZeroWithoutExeFails) {
    // An empty source gives the script nothing to do: it prints nothing, writes no EXE and exits
    // with 0. The exit code alone is therefore not enough for success.
    std::string main = module("m.bas", "");
    compile(kMakeExe, main);
    EXPECT_TRUE(g_job.output_lines.empty());
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"Compilation failed (exit code 0)"});
    EXPECT_EQ(g_app.status_lines, (std::vector<std::string>{"Making EXE: m.bas...", "Compilation failed."}));
}

TEST_F(CompileJobs, ExitCodeAndErrorLineWithoutPosition) {
    // "at main" is not a position, so the message keeps the whole line, less its leading spaces,
    // and names no line.
    compile(kMakeExe, module("m.bas", "'OUT linking\n'ERR    Link error: undefined TSL6P_X at main\n'EXIT 3\n"));
    EXPECT_EQ(g_job.exit_code, 3u);
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"Link error: undefined TSL6P_X at main"});
    // A line that neither reports an error nor holds a position is not offered as the message; the
    // exit code is given instead.
    compile(kMakeExe, module("n.bas", "'OUT nothing useful\n'EXIT 7\n"));
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"Compilation failed (exit code 7)"});
}

TEST_F(CompileJobs, LinesAreSplitAndFilteredForThePanel) {
    // "three" is written in two pieces, "thr" and "ee", with no line feed between them, so the
    // collector has to join what separate reads deliver. The run of 3000 characters must likewise
    // come through as one line.
    std::string src = module("m.bas",
                             "'RAW one\\r\\r\\ntwo\\n\\n \\t\\nthr\n'RAW ee\\n\\0303\\0251t\\n\n'BIG 3000\n"
                             "'RAW last line\n'EXIT 1\n");
    compile(kMakeExe, src);
    EXPECT_EQ(g_job.output_lines, (std::vector<std::string>{"one", "two", "", " \t", "three", "\xc3\xa9t",
                                                            std::string(3000, 'x'), "last line"}));
    // The panel gets fewer lines than output_lines: the empty line, the one of only a space and a
    // tab, and the one with bytes outside ASCII are left out.
    EXPECT_EQ(g_app.status_lines,
              (std::vector<std::string>{"Making EXE: m.bas...", "one", "two", "three", std::string(3000, 'x'),
                                        "last line", "Compilation failed."}));
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"Compilation failed (exit code 1)"});
}

TEST_F(CompileJobs, LastLineWithoutLineFeedIsKept) {
    // No line feed follows "last error", so it can only be collected when the output ends. It must
    // still be there in time for the error search.
    compile(kMakeExe, module("m.bas", "'RAW first\\nlast error\n'EXIT 1\n"));
    EXPECT_EQ(g_job.output_lines, (std::vector<std::string>{"first", "last error"}));
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"last error"});
}

TEST_F(CompileJobs, CommandLineNamesEveryModuleAndRunsInTheMainFolder) {
    std::filesystem::create_directories(dir / "lib");
    std::string main = module("main.bas", "'ARGS\n'CWD\n'EXIT 1\n");
    module("b.bas", "");
    module("lib/c.bas", "");
    module("main.MAK", "main.bas\r\nb.bas\r\nlib/c.bas\r\n");
    open_path(main);
    ASSERT_EQ(g_app.modules.size(), 3u);
    start_compile(kCompileRun, main);
    // The main module comes first and the others follow in .MAK order, each with its full path and
    // in its own quotes.
    EXPECT_EQ(g_job.command_line,
              "\"" + COMPILER_EXE + "\" \"" + main + "\" \"" + file("b.bas") + "\" \"" + file("lib/c.bas") + "\"");
    EXPECT_EQ(g_job.source_files, (std::vector<std::string>{main, file("b.bas"), file("lib/c.bas")}));
    finish();
    // The script reports the folder it really runs in, so symbolic links in the test folder's path
    // are resolved before comparing.
    std::string cwd = std::filesystem::canonical(dir).string();
    EXPECT_EQ(g_job.output_lines, (std::vector<std::string>{"arg: " + main, "arg: " + file("b.bas"),
                                                            "arg: " + file("lib/c.bas"), "cwd: " + cwd}));
    // The module list belongs to the main module; any other source is compiled by itself even
    // while a project is open.
    start_compile(kMakeExe, file("b.bas"));  // not the main module: alone
    EXPECT_EQ(g_job.source_files, std::vector<std::string>{file("b.bas")});
    finish();
}

TEST_F(CompileJobs, RelativeSourceStillReachesTheCompiler) {
    std::filesystem::create_directories(dir / "rel");
    module("rel/r.bas", "'ARGS\n'EXIT 1\n");
    std::filesystem::path old = std::filesystem::current_path();
    // The compiler runs in the source's folder, rel. Passed on as it stands, "rel/r.bas" would be
    // looked up there as rel/rel/r.bas, so the argument must be absolute.
    std::filesystem::current_path(dir);
    compile(kMakeExe, "rel/r.bas");
    // The working folder belongs to the whole process, so it is restored before the checks: a
    // failing ASSERT returns at once and would leave later tests in the wrong folder.
    std::filesystem::current_path(old);
    EXPECT_EQ(g_job.work_dir, "rel");
    ASSERT_EQ(g_job.output_lines.size(), 1u);
    EXPECT_EQ(g_job.output_lines[0], "arg: " + (dir / "rel/r.bas").string());
}

TEST_F(CompileJobs, RequestWhileRunningIsIgnored) {
    // 'WAIT keeps the first job running while the second request arrives.
    std::string slow = module("slow.bas", "'WAIT\n'EXIT 1\n");
    start_compile(kMakeExe, slow);
    start_compile(kCompileRun, module("other.bas", ""));
    EXPECT_EQ(g_job.source_path, slow);
    EXPECT_EQ(g_job.mode, kMakeExe);
    finish();
}

// Cancelling leaves nothing of the compile behind: not its temporary folder, nor the EXE.
TEST_F(CompileJobs, CancelledCompileRemovesWhatItCreated) {
    // 'HANG keeps the script from ending by itself, so finish() can only succeed through the
    // cancel.
    std::string src = module("big.bas", "'ASM\n'TEMP\n'HANG\n");
    // This file was there before the compile began, so cancelling must keep it, while big.asm and
    // big.exe, which came later, must go.
    spit(file("big.obj"), "an earlier compile's");
    start_compile(kMakeExe, src);
    std::string temp;
    // The job has to be polled here, since the script's "temp: " line reaches the panel only that
    // way. The wait is at most 2000 times 10 ms, about 20 seconds.
    for (int i = 0; i < 2000 && temp.empty(); ++i) {
        poll_compile_job();
        for (const std::string& l : g_app.status_lines)
            if (l.rfind("temp: ", 0) == 0) temp = l.substr(6);
        if (temp.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(temp.empty());
    ASSERT_TRUE(std::filesystem::exists(temp));
    // This stands for an EXE the compiler had only partly written when it was stopped.
    spit(file("big.exe"), "half");
    cancel_compile();
    finish();
    EXPECT_EQ(g_app.status_lines.back(), "Compile cancelled.");
    EXPECT_FALSE(std::filesystem::exists(temp)) << temp;
    EXPECT_FALSE(std::filesystem::exists(file("big.exe")));
    EXPECT_FALSE(std::filesystem::exists(file("big.asm")));
    EXPECT_TRUE(std::filesystem::exists(file("big.obj")));
}

// The EXE of the last good compile stays until a compile replaces it: a compile that fails,
// writes no EXE, leaves half of one or is cancelled puts it back as it was.
TEST_F(CompileJobs, OnlyASuccessfulCompileReplacesThePreviousExe) {
    std::string exe = file("p.exe");
    // The three bodies are a failing exit, a clean exit without an EXE, and an EXE followed by a
    // failing exit. None of them counts as a success.
    for (const char* body : {"'EXIT 1\n", "'EXIT 0\n", "'EXE\n'EXIT 1\n"}) {
        spit(exe, "previous");
        compile(kCompileRun, module("p.bas", body));
        EXPECT_TRUE(g_app.msg_open) << body;
        EXPECT_EQ(slurp(exe), "previous") << body;
        // Only p.bas and p.exe may remain. A third entry would be a copy of the old EXE that was
        // put aside and not cleared away.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2) << body;
        // The flag is reset so that the next round's check sees a message opened by its own
        // compile.
        g_app.msg_open = false;
    }
    compile(kMakeExe, module("p.bas", "'EXE\n'EXIT 0\n"));
    EXPECT_FALSE(g_app.msg_open);
    // The script's EXE is empty, so an empty file shows that "previous" was really replaced.
    EXPECT_EQ(slurp(exe), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
    spit(exe, "previous");
    start_compile(kMakeExe, module("p.bas", "'EXE\n'HANG\n"));
    for (int i = 0; i < 2000 && !std::filesystem::exists(exe); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    cancel_compile();
    finish();
    EXPECT_EQ(slurp(exe), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

// A program that cannot be started says so and why, whoever starts it, and the reason stays.
TEST_F(CompileJobs, ProgramThatCannotStartSaysSo) {
    // The tick starts at a value other than 0, so the 0 expected below must have been set by the
    // failed start.
    g_app.status_clear_tick = 7;
    EXPECT_FALSE(run_program(file("gone.exe"), ""));
    EXPECT_EQ(g_app.status_lines,
              (std::vector<std::string>{"Error: could not start " + file("gone.exe"), "  the file does not exist"}));
    EXPECT_EQ(g_app.status_clear_tick, 0u);
}

TEST_F(CompileJobs, CompilerThatCannotStart) {
    // A compiler that cannot be started goes through the same path as one that fails: the reason
    // becomes an output line, the job still finishes, and the message box shows that line.
    COMPILER_EXE = file("no-such-compiler");
    compile(kMakeExe, module("m.bas", ""));
    EXPECT_EQ(g_job.output_lines, std::vector<std::string>{"Error: cannot start " + COMPILER_EXE});
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"Error: cannot start " + COMPILER_EXE});
}

TEST_F(CompileJobs, CompileAndRunStartsTheProgramUnderWine) {
    std::string log = file("wine.log");
    // The two spaces must not produce an empty argument, and the quoted part must arrive as one:
    // the log lists -v and then "two words" without its quotes.
    g_app.command_params = "-v  \"two words\"";
    compile_with_fake_wine(kCompileRun, module("game.bas", "'EXE\n'EXIT 0\n"), log);
    EXPECT_EQ(g_app.status_lines.back(), "Running game.exe...");
    EXPECT_EQ(g_app.last_exe, file("game.exe"));
    // The program runs on its own after the job has ended, so its log can appear later than
    // compile() returns. The wait is at most a minute.
    for (int i = 0; i < 6000 && !std::filesystem::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string cwd = std::filesystem::canonical(dir).string();
    EXPECT_EQ(slurp(log), "cwd: " + cwd + "\narg: " + file("game.exe") + "\narg: -v\narg: two words\n");
}

// A program built under a name Windows cannot hold is never shown as running: Wine is not even
// asked, and the panel says why it cannot start.
TEST_F(CompileJobs, ProgramWhoseNameWindowsCannotHoldIsNotShownRunning) {
    std::string log = file("wine.log");
    compile_with_fake_wine(kCompileRun, module("say \"hi\".bas", "'EXE\n'EXIT 0\n"), log);
    const std::string exe = file("say \"hi\".exe");
    // end()[-2] below is valid only with at least two lines, so this check has to be fatal.
    ASSERT_GE(g_app.status_lines.size(), 2u);
    EXPECT_EQ(g_app.status_lines.end()[-2], "Error: could not start " + exe);
    EXPECT_EQ(g_app.status_lines.back(), "  Windows names cannot hold '\"' (in say \"hi\".exe)");
    for (const std::string& line : g_app.status_lines) EXPECT_NE(line.rfind("Running", 0), 0u) << line;
    EXPECT_EQ(g_app.status_clear_tick, 0u);
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(CompileJobs, ImmediateLineIsWrittenPrivatelyAndCompiled) {
    // A leading ? is short for PRINT. The text grows to "PRINT 1+1", nine characters, and the
    // cursor is put at its end.
    g_app.imm_text = "?1+1";
    // last_exe and the edited flag belong to the user's program. Both get recognisable values here
    // because compiling an Immediate line must change neither.
    g_app.last_exe = "keep.exe";
    g_app.edited_since_compile = true;
    run_immediate_line();
    EXPECT_EQ(g_app.imm_text, "PRINT 1+1");
    EXPECT_EQ(g_app.imm_cursor, 9);
    std::string path = g_job.source_path;
    EXPECT_EQ(file_name_of(path), "TSL6IMM.BAS");
    EXPECT_EQ(g_app.status_lines.front(), "Compiling Immediate line...");
    EXPECT_EQ(g_app.job_label, "Compiling TSL6IMM.BAS...  please wait");
    finish();
    EXPECT_EQ(slurp(path), "PRINT 1+1\r\n");
    struct stat st;
    ASSERT_EQ(stat(dir_of(path).c_str(), &st), 0);
    // The mask 077 covers the group and other permission bits, so the folder must be closed to
    // everyone but its owner, who must be the current user.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(g_app.msg_title, "Immediate");
    // PRINT 1+1 holds no instruction for the script, so it exits with 0 and writes no EXE, which
    // counts as a failure.
    EXPECT_EQ(g_app.msg_lines, std::vector<std::string>{"Compilation failed (exit code 0)"});
    EXPECT_EQ(g_app.last_exe, "keep.exe");
    EXPECT_TRUE(g_app.edited_since_compile);
    // Only blanks: no job may start.
    g_app.imm_text = " \t";
    g_app.msg_open = false;
    run_immediate_line();
    EXPECT_FALSE(g_app.job_running);
}

TEST_F(CompileJobs, StaleExeFollowsTheNewestModuleAndCompiler) {
    using namespace std::chrono_literals;
    std::string main = module("m.bas", "");
    std::string other = module("o.bas", "");
    std::string exe = module("m.exe", "");
    COMPILER_EXE = module("tsl6", "");
    auto now = std::filesystem::file_time_type::clock::now();
    // The times are set by hand, so the test needs no waiting and does not depend on how finely
    // the file system records them. The sources and the compiler start an hour older than the EXE.
    for (const std::string& p : {main, other, COMPILER_EXE}) std::filesystem::last_write_time(p, now - 1h);
    std::filesystem::last_write_time(exe, now);
    g_app.last_exe = exe;
    g_app.modules = {main, other};
    EXPECT_FALSE(exe_is_stale(main));
    // One second newer than the EXE is enough, and it need not be the main module.
    std::filesystem::last_write_time(other, now + 1s);
    EXPECT_TRUE(exe_is_stale(main));
    // The module is made old again, so that only the compiler can make the EXE stale in the next
    // check.
    std::filesystem::last_write_time(other, now - 1h);
    std::filesystem::last_write_time(COMPILER_EXE, now + 1s);
    EXPECT_TRUE(exe_is_stale(main));
    // A compiler that is not there has no time to compare and does not make the EXE stale. A
    // missing EXE, below, is always stale.
    COMPILER_EXE = file("gone");
    EXPECT_FALSE(exe_is_stale(main));
    g_app.last_exe = file("gone.exe");
    EXPECT_TRUE(exe_is_stale(main));
}

TEST_F(CompileJobs, CompilerIsFoundBesideTheIdeOrInTheWorkingFolder) {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    std::string bare = get_compiler_exe();
    spit(file("tsl6"), "");
    std::string here = get_compiler_exe();
    // The folder is restored before anything is checked. The path found must be absolute, since a
    // compile runs in the source's folder and not in this one.
    std::filesystem::current_path(old);
    EXPECT_EQ(bare, "tsl6");  // left to the program search
    EXPECT_EQ(here, std::filesystem::canonical(dir).string() + "/tsl6");
}

TEST(CompileRunCommand, QuotesTheExeAndAppendsParameters) {
    // Only the EXE is quoted; the parameters are appended exactly as typed, with their own quotes.
    EXPECT_EQ(build_run_cmd("C:\\a b\\p.exe", ""), "\"C:\\a b\\p.exe\"");
    EXPECT_EQ(build_run_cmd("p.exe", "x \"y z\""), "\"p.exe\" x \"y z\"");
    // The dot in the folder name is no extension: .exe is added to prog instead of replacing
    // everything after "/my".
    EXPECT_EQ(expected_exe("/my.dir/prog"), "/my.dir/prog.exe");
    EXPECT_EQ(expected_exe("C:\\dev\\main.bas"), "C:\\dev\\main.exe");
}

// One row of the error search: the compiler's lines, then the expected result. The message and
// module are expected even when no position is found. file comes last with a default, so rows
// without an included file can omit it.
struct ErrorCase {
    std::vector<std::string> lines;
    bool found;
    std::string message, module;
    int line, column;
    std::string file = "";  // an included file the position is in
};

class ErrorSearch : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorSearch, FindsTheFirstPositionLine) {
    const ErrorCase& c = GetParam();
    // Two modules share the name util.bas, so a full path must pick the right one and a bare name
    // takes the first. The main module applies until a "Compiling module:" line names another. The
    // exit code 0xFFFFFFFF appears as -1 in the fallback message.
    CompileError e = find_compile_error(c.lines, {"C:\\p\\main.bas", "C:\\p\\util.bas", "D:\\q\\util.bas"},
                                        "C:\\p\\main.bas", 0xFFFFFFFFu);
    EXPECT_EQ(e.found, c.found);
    EXPECT_EQ(e.message, c.message);
    EXPECT_EQ(e.module, c.module);
    EXPECT_EQ(e.file, c.file);
    // Without a position the line and column carry no result, so they are not compared.
    if (c.found) {
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.column, c.column);
    }
}

// Some values traced: in "x at 1:2 then y at 7: -3 trailing" the last position counts, and column
// -3 is raised to 1. "a at 0:4" is passed over because lines start at 1, so "b at +2:9." is used.
// The line number 99999999999 does not fit an int and is held at INT_MAX. An unlisted module such
// as other.bas is reported as the compiler wrote it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ErrorSearch,
    ::testing::Values(
        ErrorCase{{"  Expected THEN at 12:5"}, true, "Expected THEN", "C:\\p\\main.bas", 12, 5},
        ErrorCase{{"x at 1:2 then y at 7: -3 trailing"}, true, "x at 1:2 then y trailing", "C:\\p\\main.bas", 7, 1},
        ErrorCase{{"a at 0:4", "b at +2:9."}, true, "b.", "C:\\p\\main.bas", 2, 9},
        // Only the position goes: what follows it is part of the message.
        ErrorCase{{" Error: Type mismatch at 3:5: the array a() is an array of records"},
                  true,
                  "Error: Type mismatch: the array a() is an array of records",
                  "C:\\p\\main.bas",
                  3,
                  5},
        ErrorCase{{"a at 3 :4", "a at 3:", "Syntax error at line 4"},
                  false,
                  "Syntax error at line 4",
                  "C:\\p\\main.bas",
                  0,
                  0},
        ErrorCase{{"Compiling module: d:/Q/UTIL.BAS  \r", "bad at 2:2"}, true, "bad", "D:\\q\\util.bas", 2, 2},
        ErrorCase{{"Compiling module: X:\\util.bas", "bad at 2:2"}, true, "bad", "C:\\p\\util.bas", 2, 2},
        ErrorCase{{"Compiling module: other.bas", "Compiling module: C:\\p\\main.bas", "e at 1:1"},
                  true,
                  "e",
                  "C:\\p\\main.bas",
                  1,
                  1},
        ErrorCase{{"Compiling module: other.bas at 4:4"},
                  false,
                  "Compilation failed (exit code -1)",
                  "other.bas at 4:4",
                  0,
                  0},
        ErrorCase{{}, false, "Compilation failed (exit code -1)", "C:\\p\\main.bas", 0, 0},
        // The link's report of a call names the module of the call when it is another one.
        ErrorCase{{"Compiling module: C:\\p\\util.bas", "Compiling module: C:\\p\\main.bas",
                   "Error: F is called but not defined: ...; see its first call in c:/P/UTIL.BAS at 4:5"},
                  true,
                  "Error: F is called but not defined: ...; see its first call in c:/P/UTIL.BAS",
                  "C:\\p\\util.bas",
                  4,
                  5},
        ErrorCase{{"Error: F is called but not defined: ...; see its first call in nowhere.bas at 4:5"},
                  true,
                  "Error: F is called but not defined: ...; see its first call in nowhere.bas",
                  "C:\\p\\main.bas",
                  4,
                  5},
        ErrorCase{{"huge at 99999999999:1"}, true, "huge", "C:\\p\\main.bas", INT_MAX, 1},
        // Messages that name their line in words: the first error line, in the module compiled then.
        ErrorCase{{" Error: line 3: LEFT$( is not supported yet"},
                  true,
                  "Error: line 3: LEFT$( is not supported yet",
                  "C:\\p\\main.bas",
                  3,
                  1},
        ErrorCase{{"Compiling module: util.bas", " Warning: line 1: ON PLAY is accepted",
                   " Error: line 7: RUN 100 needs a line number", "Error: module util.bas did not compile",
                   "Compiling module: C:\\p\\main.bas"},
                  true,
                  "Error: line 7: RUN 100 needs a line number",
                  "C:\\p\\util.bas",
                  7,
                  1},
        ErrorCase{{" Warning: careful (line 2)", " Error: $ELSE without $IF in line 5"},
                  true,
                  "Error: $ELSE without $IF in line 5",
                  "C:\\p\\main.bas",
                  5,
                  1},
        // A line of an included file is no line of the module; line 0 is none.
        ErrorCase{{" Error: Include file not found: 'x.bi' in line 4 of inc.bi"},
                  false,
                  "Error: Include file not found: 'x.bi' in line 4 of inc.bi",
                  "C:\\p\\main.bas",
                  0,
                  0},
        ErrorCase{{" Error: line 0: odd", "Error: in line 2"}, false, "Error: line 0: odd", "C:\\p\\main.bas", 0, 0},
        // Warnings carry positions too: the error is the message while there is one.
        ErrorCase{{"Semantic warning: Assigning string to numeric variable (will be coerced) at 2:1",
                   "Semantic error: Undefined label 'nowhere' at 3:1"},
                  true,
                  "Semantic error: Undefined label 'nowhere'",
                  "C:\\p\\main.bas",
                  3,
                  1},
        ErrorCase{{"Compiling module: util.bas", "Semantic warning: w at 2:1", "Compiling module: C:\\p\\main.bas",
                   " Error: line 4: RUN 100 needs a line number"},
                  true,
                  "Error: line 4: RUN 100 needs a line number",
                  "C:\\p\\main.bas",
                  4,
                  1},
        ErrorCase{{"Semantic warning: w at 2:1", "Error: Hello is called but not defined"},
                  false,
                  "Error: Hello is called but not defined",
                  "C:\\p\\main.bas",
                  0,
                  0},
        // Without an error line the first warning with a position still shows where to look.
        ErrorCase{{"Compiling module: util.bas", " Warning: an error may follow at 5:2", "Semantic warning: w at 6:1"},
                  true,
                  "Warning: an error may follow",
                  "C:\\p\\util.bas",
                  5,
                  2},
        ErrorCase{{"Warning (error-prone): x at 1:1"}, true, "Warning (error-prone): x", "C:\\p\\main.bas", 1, 1},
        // A place in an included file: the file, then its own line and column.
        ErrorCase{{"  Expected expression, got '*' at include/broken.bi:6:25"},
                  true,
                  "Expected expression, got '*'",
                  "C:\\p\\main.bas",
                  6,
                  25,
                  "include/broken.bi"},
        ErrorCase{{"Compiling module: C:\\p\\util.bas", "Error: a at C:\\q r\\d.bi:3:1: more"},
                  true,
                  "Error: a: more",
                  "C:\\p\\util.bas",
                  3,
                  1,
                  "C:\\q r\\d.bi"},
        ErrorCase{{"Error: x at C:\\p\\d.bi"}, false, "Error: x at C:\\p\\d.bi", "C:\\p\\main.bas", 0, 0}));

TEST(CompileOutput, LinesEndAtLineFeedsWithoutCarriageReturns) {
    // Complete lines move to out and the unfinished "d" stays in pending for the next read to
    // continue. All carriage returns before a line feed go, so "b\r\r\n" gives "b". The empty line
    // is kept, because blank lines are dropped only for the panel.
    std::string pending = "a\r\nb\r\r\nc\n\nd";
    std::vector<std::string> out;
    take_output_lines(pending, out);
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c", ""}));
    EXPECT_EQ(pending, "d");
}

}  // namespace
