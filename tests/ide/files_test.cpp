// Source files, the program's modules, the project file and the settings file, written and
// read back; failed saves keep the old file.
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ide_test.h"
#include "program/modules.h"
#include "program/settings.h"
#include "program/paths.h"

namespace {

// Whether a step that may wait for a dialog went on to the rest of its command: the tests'
// dialogs answer before the step returns.
bool goes_on(void (*step)(Then)) {
    // The callback captures this local by reference, so the helper works only for steps that
    // answer before they return; a step that stored the callback and ran it later would write to a
    // dead variable. A step that drops its callback, as after a cancelled dialog, leaves the flag
    // false.
    bool on = false;
    step([&] { on = true; });
    return on;
}

class Files : public IdeTest {
protected:
    // A module file on disk and its path.
    std::string module(const std::string& name, const std::string& text) {
        // The name may hold a subfolder, as in "sub/util.bas"; the tests that do this create the
        // folder first.
        std::string p = file(name);
        spit(p, text);
        return p;
    }
};

TEST_F(Files, PathKeysAndFolders) {
    // The key is for comparing paths, not for opening files: letters are lowered and slashes
    // become backslashes, so two spellings of one path give the same key.
    EXPECT_EQ(path_key("C:/Dev/Main.BAS"), "c:\\dev\\main.bas");
    EXPECT_EQ(dir_of("C:\\dev\\main.bas"), "C:\\dev");
    EXPECT_EQ(dir_of("/p/q/x.bas"), "/p/q");
    // A bare name has no folder part, and the result is an empty string rather than ".".
    EXPECT_EQ(dir_of("x.bas"), "");
    EXPECT_EQ(file_name_of("a/b\\c.bas"), "c.bas");
    EXPECT_EQ(mak_path("game.bas"), "game.MAK");
    // The dot in "my.dir" belongs to a folder, so ".MAK" is appended here. Cutting at the last dot
    // of the whole path would give "/my.MAK" instead. With "game.x.bas" just the final extension
    // is replaced.
    EXPECT_EQ(mak_path("/my.dir/game"), "/my.dir/game.MAK");
    EXPECT_EQ(mak_path("/my.dir/game.x.bas"), "/my.dir/game.x.MAK");
}

struct ReadCase {
    std::string bytes;
    std::vector<std::string> lines;
};

class ReadSource : public Files, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSource, Lines) {
    Buffer b;
    // The bytes go through a real file, so the line splitting is tested together with the name the
    // buffer takes from the path.
    ASSERT_TRUE(read_file_buffer(module("m.bas", GetParam().bytes), b));
    EXPECT_EQ(b.lines, GetParam().lines);
    EXPECT_EQ(b.filename, "m.bas");
    EXPECT_FALSE(b.dirty);
}

// A lone CR stays in the text, since a line ends at LF with an optional CR before it. An empty
// file and a single LF both give one empty line. The byte order mark is dropped at the start of
// the file, but kept at the start of a later line. Leading tabs run to the next multiple of eight:
// in " \t x" the blank and the tab together fill eight columns and the second blank makes nine,
// where a fixed eight blanks per tab would make ten.
INSTANTIATE_TEST_SUITE_P(Bytes, ReadSource,
                         ::testing::Values(ReadCase{"a\r\nb\r\n", {"a", "b"}}, ReadCase{"a\nb", {"a", "b"}},
                                           ReadCase{"a\r\nb\nc\r\n", {"a", "b", "c"}}, ReadCase{"a\rb\n", {"a\rb"}},
                                           ReadCase{"", {""}}, ReadCase{"\n", {""}}, ReadCase{"\n\n", {"", ""}},
                                           ReadCase{"\xEF\xBB\xBFx\n\xEF\xBB\xBFy\n", {"x", "\xEF\xBB\xBFy"}},
                                           // Only the leading indentation's tabs become blanks: a tab inside a string
                                           // or DATA is part of the program's text.
                                           ReadCase{"a\tb\n\tc\n12345678\td\n \t x\n\tPRINT \"a\tb\"\n",
                                                    {"a\tb", "        c", "12345678\td", "         x",
                                                     "        PRINT \"a\tb\""}}));

TEST_F(Files, FolderIsNoSourceFile) {
    Buffer b = make_buffer({"kept"});
    // Both failures must leave the passed buffer alone, so a caller can read straight into a
    // buffer that already holds text; the "kept" line shows it.
    EXPECT_FALSE(read_file_buffer(dir.string(), b));
    EXPECT_FALSE(read_file_buffer(file("missing.bas"), b));
    EXPECT_EQ(b.lines, std::vector<std::string>{"kept"});
}

TEST_F(Files, WriteEndsEveryLineWithCrLfButDropsAnEmptyLastLine) {
    // The last empty line stands for the cursor's place after the final line end, so it adds no
    // bytes. Four lines in the buffer thus become three CR LF pairs in the file, and reading back
    // gives three lines.
    Buffer b = make_buffer({"PRINT 1", "", "END", ""});
    b.path = file("out.bas");
    b.dirty = true;
    ASSERT_TRUE(write_buffer(b));
    EXPECT_FALSE(b.dirty);
    EXPECT_EQ(slurp(b.path), "PRINT 1\r\n\r\nEND\r\n");
    Buffer back;
    ASSERT_TRUE(read_file_buffer(b.path, back));
    EXPECT_EQ(back.lines, (std::vector<std::string>{"PRINT 1", "", "END"}));
    // By the same rule a fresh buffer is written as zero bytes, not as a lone CR LF.
    Buffer empty;
    empty.path = file("empty.bas");
    ASSERT_TRUE(write_buffer(empty));
    EXPECT_EQ(slurp(empty.path), "");
}

TEST_F(Files, FailedSaveKeepsTheOldFileAndTheDirtyFlag) {
    // A name as long as a folder entry can be: nothing with a longer name can be made beside it,
    // which binds root as well as any user.
    std::string name(NAME_MAX - 4, 'k');
    // With the extension the name is exactly NAME_MAX bytes, so this file can be created, while a
    // longer name for a temporary beside it cannot.
    std::string p = module(name + ".bas", "OLD\r\n");
    Buffer b = make_buffer({"NEW"});
    b.path = p;
    b.dirty = true;
    // The target's own name is legal, so the "File name too long" below comes from the temporary.
    // The save therefore stops before the old contents are touched.
    EXPECT_FALSE(write_buffer(b));
    EXPECT_TRUE(b.dirty);
    EXPECT_EQ(slurp(p), "OLD\r\n");
    // The message carries the full path and, on a second line, the system's reason.
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot write " + p + "\nFile name too long"});
}

TEST_F(Files, FailedReplaceNamesTheFileAndTheReasonAndLeavesNoTemporary) {
    // A folder in the target's place lets the temporary be written but makes the final replacement
    // fail, so this test reaches a later step than the one with the long name.
    std::filesystem::create_directories(dir / "isdir.bas");
    Buffer b = make_buffer({"NEW"});
    b.path = file("isdir.bas");
    b.dirty = true;
    EXPECT_FALSE(write_buffer(b));
    EXPECT_TRUE(b.dirty);
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot write " + b.path + "\nIs a directory"});
    EXPECT_TRUE(std::filesystem::is_directory(b.path));
    // The folder itself is the one entry; a temporary left behind would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(Files, SaveReplacesTheFileWithoutLeavingATemporary) {
    std::string p = module("m.bas", "OLD\r\n");
    // The save puts a new file in place of the old one, so the old permissions have to be carried
    // over. The mode 0640 is unlike the 0644 a new file gets under the common umask 022, so a
    // forgotten copy would show.
    chmod(p.c_str(), 0640);
    Buffer b = make_buffer({"NEW"});
    b.path = p;
    ASSERT_TRUE(write_buffer(b));
    EXPECT_EQ(slurp(p), "NEW\r\n");
    struct stat st;
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode holds beside the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(Files, MissingFolderCannotBeWritten) {
    Buffer b;
    // Saving does not create missing folders; the error is reported instead.
    b.path = file("no/such/dir.bas");
    EXPECT_FALSE(write_buffer(b));
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot write " + b.path + "\nNo such file or directory"});
}

TEST_F(Files, OpenPathMakesTheFileTheProgram) {
    std::string p = module("one.bas", "PRINT 1\r\n");
    // Cleared first, so the true value expected below can only come from opening the file.
    g_app.edited_since_compile = false;
    open_path(p);
    EXPECT_EQ(g_app.cur.lines, std::vector<std::string>{"PRINT 1"});
    EXPECT_TRUE(g_app.edited_since_compile);
    EXPECT_EQ(g_app.recent, std::vector<std::string>{p});
    // A program without a project file keeps this list empty; it does not hold the one file as a
    // single entry.
    EXPECT_TRUE(g_app.modules.empty());
    EXPECT_EQ(title, std::string(kBaseTitle) + " - one.bas");
    open_path(p);
    EXPECT_EQ(g_app.recent.size(), 1u);
    // A file that cannot be opened gives a message and leaves the current program in place.
    open_path(file("missing.bas"));
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot open " + file("missing.bas")});
    EXPECT_EQ(g_app.cur.path, p);
}

// A file opened by a relative name is the program wherever the IDE starts next: the settings
// and the recent list hold its full path, once.
TEST_F(Files, RelativeNameIsKeptAsTheFullPath) {
    std::string p = module("shop.bas", "PRINT 1\r\n");
    std::string was = std::filesystem::current_path().string();
    // The relative name below is resolved against the process's current folder, so that folder has
    // to be the test's own while the file is loaded and saved.
    std::filesystem::current_path(dir);
    bool loaded = load_file("shop.bas", true);
    g_app.cur.dirty = true;
    bool saved = goes_on(do_save);
    // Restored before the first assertion: a failing ASSERT returns from the test at once, and the
    // process would stay in the wrong folder for the tests after it.
    std::filesystem::current_path(was);
    ASSERT_TRUE(loaded && saved);
    EXPECT_EQ(g_app.cur.path, p);
    EXPECT_EQ(g_app.cur.filename, "shop.bas");
    // Loading and saving have both run by now, yet the list holds one entry.
    EXPECT_EQ(g_app.recent, std::vector<std::string>{p});
    EXPECT_NE(ini_text().find("LastFile=" + p + "\r\n"), std::string::npos);
}

TEST_F(Files, RecentKeepsEightNewestFirst) {
    // Ten names leave f9 down to f2. Adding "f5" again moves it to the front; "F5" differs in
    // case, counts as a new name and pushes f2 out. The empty name is ignored.
    for (int i = 0; i < 10; ++i) add_recent_impl("f" + std::to_string(i));
    add_recent_impl("f5");
    add_recent_impl("F5");
    add_recent_impl("");
    EXPECT_EQ(g_app.recent, (std::vector<std::string>{"F5", "f5", "f9", "f8", "f7", "f6", "f4", "f3"}));
}

TEST_F(Files, ModulesSwitchAndKeepTheirOwnState) {
    std::string main = module("game.bas", "CALL Draw\r\n");
    open_path(main);
    ASSERT_TRUE(goes_on(prog_ready_for_modules));
    Buffer util;
    ASSERT_TRUE(read_file_buffer(module("util.bas", "SUB Draw\r\nEND SUB\r\n"), util));
    // Adding a module puts it on the screen, and the project file is written at once with the main
    // module first.
    add_module(std::move(util));
    EXPECT_EQ(g_app.cur.filename, "util.bas");
    EXPECT_TRUE(g_buffer_swapped);
    EXPECT_EQ(g_app.modules.size(), 2u);
    EXPECT_EQ(slurp(file("game.MAK")), "game.bas\r\nutil.bas\r\n");
    g_app.cur.cursor_line = 1;
    // This makes the line "xEND SUB" with the cursor at column 1, a state that has to survive two
    // switches.
    g_app.cur.insert_char('x');
    switch_to_file(main);
    EXPECT_EQ(g_app.cur.filename, "game.bas");
    // The module on the screen lives in g_app.cur and the rest in module_bufs, so two modules
    // leave one stored buffer.
    EXPECT_EQ(g_app.module_bufs.size(), 1u);
    // The module is found although the case differs from the name on disk.
    switch_to_file(file("UTIL.BAS"));
    EXPECT_EQ(g_app.cur.cursor_line, 1);
    EXPECT_EQ(g_app.cur.cursor_col, 1);
    // The undo history travels with the buffer, so a change made before the switches can still be
    // taken back.
    g_app.cur.undo();
    EXPECT_EQ(g_app.cur.lines[1], "END SUB");
    // A path that is not one of the program's modules changes nothing.
    switch_to_file(file("other.bas"));
    EXPECT_EQ(g_app.cur.filename, "util.bas");
    EXPECT_EQ(title, std::string(kBaseTitle) + " - util.bas *   [program game.bas, 2 modules]");
}

TEST_F(Files, UntitledProgramMustBeSavedBeforeModules) {
    // With no path chosen the callback never runs, so the command behind it does not start.
    EXPECT_FALSE(goes_on(prog_ready_for_modules));
    EXPECT_EQ(boxes, std::vector<std::string>{"Save the main module first."});
    std::string chosen = file("new.bas");
    // From here the dialog answers with a path, and the same step saves the program there and goes
    // on.
    g_shell.save_as_dialog = [&](const ThenPath& then) { then(chosen); };
    EXPECT_TRUE(goes_on(prog_ready_for_modules));
    // Once prepared for modules, the program lists its main module, unlike a file that was merely
    // opened.
    EXPECT_EQ(g_app.modules, std::vector<std::string>{chosen});
    EXPECT_EQ(slurp(chosen), "");
    EXPECT_EQ(g_app.recent, std::vector<std::string>{chosen});
}

TEST_F(Files, SaveAllWritesTheScreenAlwaysAndOthersWhenChanged) {
    std::string main = module("m.bas", "A\r\n");
    std::string other = module("o.bas", "B\r\n");
    std::string third = module("t.bas", "C\r\n");
    // The project file must exist before open_path, which reads it to load the other modules.
    spit(file("m.MAK"), "m.bas\r\no.bas\r\nt.bas\r\n");
    open_path(main);
    ASSERT_EQ(g_app.modules.size(), 3u);
    // Stored buffers are found by path_key, not by the plain path.
    g_app.module_bufs[path_key(other)].lines[0] = "B2";
    g_app.module_bufs[path_key(other)].dirty = true;
    // This buffer is unchanged while its file on disk is not, so a needless write would show: the
    // text would go back to "C".
    spit(third, "changed on disk\r\n");
    ASSERT_TRUE(goes_on(save_all));
    EXPECT_EQ(slurp(other), "B2\r\n");
    EXPECT_EQ(slurp(third), "changed on disk\r\n");
    EXPECT_EQ(slurp(main), "A\r\n");
}

TEST_F(Files, ConfirmDiscardAsksForEveryChangedModule) {
    std::string main = module("m.bas", "A\r\n");
    module("o.bas", "B\r\n");
    spit(file("m.MAK"), "m.bas\r\no.bas\r\n");
    open_path(main);
    EXPECT_TRUE(goes_on(confirm_discard));
    EXPECT_TRUE(questions.empty());
    g_app.cur.dirty = true;
    g_app.module_bufs.begin()->second.dirty = true;
    // One answer is used per question. The "no" for m.bas moves on to the next module, and the
    // "cancel" for o.bas stops the whole command.
    answers = {BoxAnswer::no, BoxAnswer::cancel};
    EXPECT_FALSE(goes_on(confirm_discard));
    EXPECT_EQ(questions, (std::vector<std::string>{"Save changes to m.bas?", "Save changes to o.bas?"}));
    // The earlier "no" left m.bas marked as changed, so it is asked about again and takes the
    // first answer; the "yes" saves o.bas and clears its flag.
    answers = {BoxAnswer::no, BoxAnswer::yes};
    EXPECT_TRUE(goes_on(confirm_discard));
    EXPECT_FALSE(g_app.module_bufs.begin()->second.dirty);
    // A fresh buffer has no path, so saving it has to go through Save As.
    g_app.cur = Buffer();
    g_app.cur.dirty = true;
    // The recorded questions add up over the test, so they are cleared before the last check.
    questions.clear();
    answers = {BoxAnswer::yes};  // Save As is cancelled
    EXPECT_FALSE(goes_on(confirm_discard));
    EXPECT_EQ(questions, std::vector<std::string>{"Save changes to Untitled?"});
}

TEST_F(Files, ProjectFileRoundTrip) {
    std::filesystem::create_directories(dir / "sub");
    std::string main = module("main.bas", "");
    std::string same = module("same.bas", "");
    std::string nested = module("sub/util.bas", "");
    // This file lies outside the test's folder; the process id in its name keeps test runs going
    // on at the same time apart.
    std::string elsewhere =
        (std::filesystem::temp_directory_path() / ("tsl6ide_far_" + std::to_string(getpid()) + ".bas")).string();
    spit(elsewhere, "");
    g_app.modules = {main, same, nested, elsewhere};
    ASSERT_TRUE(write_mak());
    // Modules in the main module's own folder are written as bare names; one in a subfolder or
    // elsewhere gets its full path.
    EXPECT_EQ(slurp(file("main.MAK")), "main.bas\r\nsame.bas\r\n" + nested + "\r\n" + elsewhere + "\r\n");
    std::vector<std::string> written = g_app.modules;
    // Emptied so that the list compared below can come only from the project file.
    g_app.modules.clear();
    read_mak(main);
    EXPECT_EQ(g_app.modules, written);
    // Four modules but three buffers: reading the project file does not store a buffer for the
    // main module.
    EXPECT_EQ(g_app.module_bufs.size(), 3u);
    std::filesystem::remove(elsewhere);
}

TEST_F(Files, ProjectFileEntriesLoadOnceAndRelativeToTheMainModule) {
    std::filesystem::create_directories(dir / "sub");
    std::string main = module("main.bas", "");
    module("sub/util.bas", "");
    // The entries carry blanks and a tab, an empty line, a repeated module, the main module by
    // bare name and by full path, and a missing file.
    spit(file("main.MAK"), "  sub/util.bas \t\r\n\r\nmain.bas\r\nsub/util.bas\r\n" + main + "\r\nmissing.bas\r\n");
    read_mak(main);
    // The main module comes first although the file lists it after sub/util.bas.
    EXPECT_EQ(g_app.modules, (std::vector<std::string>{main, file("sub/util.bas")}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "These modules listed in " + file("main.MAK") + " could not be loaded:\n  " + file("missing.bas"));
}

TEST_F(Files, ProjectWithoutLoadableModulesIsOneModule) {
    std::string main = module("solo.bas", "");
    // The lost module is reported, and with just the main module left the list is emptied, as for
    // a program without a project file.
    spit(file("solo.MAK"), "solo.bas\r\ngone.bas\r\n");
    read_mak(main);
    EXPECT_TRUE(g_app.modules.empty());
    EXPECT_EQ(boxes.size(), 1u);
    boxes.clear();
    // A missing project file is the normal case for a single file, so it gives no message.
    std::filesystem::remove(file("solo.MAK"));
    read_mak(main);
    EXPECT_TRUE(g_app.modules.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Files, FailedProjectWriteIsReported) {
    std::filesystem::create_directories(dir / "main.MAK");  // a folder where the file should go
    g_app.modules = {file("main.bas"), file("b.bas")};
    EXPECT_FALSE(write_mak());
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot write the project file " + file("main.MAK")});
}

TEST_F(Files, SettingsRoundTrip) {
    std::string main = module("prog.bas", "A\r\nB\r\nC\r\n");
    g_app.font_scale = 2;
    g_scheme_idx = 7;
    g_app.opt_line_numbers = false;
    g_app.opt_auto_space = false;
    g_app.insert_mode = false;
    g_app.win_w = 1000;
    g_app.win_h = 704;
    g_app.compiler_setting = "tsl6.exe";
    g_app.command_params = "-x \"a b\"";
    // A setting takes one line of the file, so the line break is stored as "|". A bar typed by the
    // user reads back as a line break too, which is why two lines go in and three come out.
    g_app.note_box = "line one\nline|two";
    // Filled directly, past the limit in add_recent_impl, to show that writing stops after eight
    // entries.
    for (int i = 0; i < 10; ++i) g_app.recent.push_back("r" + std::to_string(i));
    // Passing false keeps the file out of the recent list: Recent0 below is still r0.
    ASSERT_TRUE(load_file(main, false));
    g_app.cur.cursor_line = 2;
    std::string ini = file("tsl6ide.ini");
    ASSERT_TRUE(write_ini_file(ini));
    // The whole text is compared, so a new setting, or a changed order of the keys, has to be
    // entered here as well.
    EXPECT_EQ(slurp(ini),
              "[TSL6IDE]\r\nFontScale=2\r\nScheme=7\r\nLineNumbers=0\r\nAutoCase=1\r\nSyntaxHL=1\r\nAutoLoad=1\r\n"
              "AutoIndent=1\r\nAutoSpace=0\r\nIntelliSense=1\r\nCodeFolding=1\r\nSyntaxCheck=1\r\nWinW=1000\r\n"
              "WinH=704\r\nInsertMode=0\r\nCompiler=tsl6.exe\r\nLastFile=" +
                  main +
                  "\r\nLastLine=2\r\n"
                  "CommandParams=-x \"a b\"\r\nRecent0=r0\r\nRecent1=r1\r\nRecent2=r2\r\nRecent3=r3\r\nRecent4=r4\r\n"
                  "Recent5=r5\r\nRecent6=r6\r\nRecent7=r7\r\nNoteBox=line one|line|two\r\n");

    // Everything is reset, so the values checked below must come from the file.
    g_app = AppState();
    g_scheme_idx = 0;
    read_ini_file(ini);
    EXPECT_EQ(g_app.font_scale, 2);
    EXPECT_EQ(g_scheme_idx, 7);
    EXPECT_FALSE(g_app.opt_line_numbers);
    EXPECT_FALSE(g_app.opt_auto_space);
    EXPECT_TRUE(g_app.opt_auto_case);
    EXPECT_FALSE(g_app.insert_mode);
    // The size is written from win_w and win_h but read into separate saved fields.
    EXPECT_EQ(g_app.saved_win_w, 1000);
    EXPECT_EQ(g_app.saved_win_h, 704);
    EXPECT_EQ(g_app.compiler_setting, "tsl6.exe");
    EXPECT_EQ(g_app.command_params, "-x \"a b\"");
    EXPECT_EQ(g_app.note_box, "line one\nline\ntwo");
    EXPECT_EQ(g_app.recent.size(), 8u);
    EXPECT_EQ(g_app.cur.path, main);
    EXPECT_EQ(g_app.cur.cursor_line, 2);
    // Opening the last file at start does not move it to the front of the recent list.
    EXPECT_TRUE(g_app.recent[0] == "r0");
}

struct IniCase {
    std::string text;
    // Values expected after reading; for the window size 0 means that no usable size was found.
    int font_scale, scheme, win_w, win_h;
    bool line_numbers;
    size_t recent;
};

class IniValues : public Files, public ::testing::WithParamInterface<IniCase> {};

TEST_P(IniValues, Read) {
    std::string ini = file("t.ini");
    spit(ini, GetParam().text);
    read_ini_file(ini);
    // The scale is held between 1 and 3, so 7 becomes 3 and -5 becomes 1. The scheme wraps round
    // instead: 13 gives 1 and -1 gives 11, as with twelve schemes.
    EXPECT_EQ(g_app.font_scale, GetParam().font_scale);
    EXPECT_EQ(g_scheme_idx, GetParam().scheme);
    EXPECT_EQ(g_app.saved_win_w, GetParam().win_w);
    EXPECT_EQ(g_app.saved_win_h, GetParam().win_h);
    // Only the exact text "1" switches the option on; "true" and "1 " with a trailing blank both
    // read as off.
    EXPECT_EQ(g_app.opt_line_numbers, GetParam().line_numbers);
    EXPECT_EQ(g_app.recent.size(), GetParam().recent);
}

// Widths from 400 and heights from 300 are accepted, and one less is dropped to 0. Keys must match
// exactly, so a leading blank or other case is ignored, and a repeated option takes its last
// value. Keys beginning with "Recent" are collected whatever follows, repeats included, which
// gives ten entries. Numbers stop at the first character that is no digit, and one too large for
// an int becomes INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Files, IniValues,
    ::testing::Values(IniCase{"FontScale=7\nScheme=13\nWinW=400\nWinH=300\n", 3, 1, 400, 300, true, 0},
                      IniCase{"FontScale=0\nScheme=-1\nWinW=399\nWinH=299\nLineNumbers=true\n", 1, 11, 0, 0, false, 0},
                      IniCase{"FontScale=-5\nLineNumbers=1 \n", 1, 0, 0, 0, false, 0},
                      IniCase{"[TSL6IDE]\n#FontScale=2\nFontScale\n fontscale=2\nLineNumbers=0\nLineNumbers=1\n", 1, 0,
                              0, 0, true, 0},
                      IniCase{"Recent0=a\nRecent0=b\nRecentX=c\nRecent=d\nRecent1=e\nRecent2=f\nRecent3=g\nRecent4=h\n"
                              "Recent5=i\nRecent6=j\n",
                              1, 0, 0, 0, true, 10},
                      IniCase{"FontScale=2x\r\nWinW=99999999999999\r\n", 2, 0, INT32_MAX, 0, true, 0}));

TEST_F(Files, LastLineIsKeptInsideTheFileAndAutoLoadOffOpensNothing) {
    std::string main = module("p.bas", "A\r\nB\r\n");
    std::string ini = file("t.ini");
    // The file has two lines, so 99 is pulled back to index 1, the last one; the negative number
    // further down becomes 0.
    spit(ini, "LastFile=" + main + "\nLastLine=99\n");
    read_ini_file(ini);
    EXPECT_EQ(g_app.cur.cursor_line, 1);
    EXPECT_TRUE(g_app.recent.empty());
    g_app = AppState();
    spit(ini, "LastFile=" + main + "\nLastLine=-4\n");
    read_ini_file(ini);
    EXPECT_EQ(g_app.cur.cursor_line, 0);
    g_app = AppState();
    spit(ini, "AutoLoad=0\nLastFile=" + main + "\n");
    read_ini_file(ini);
    EXPECT_TRUE(g_app.cur.path.empty());
    g_app = AppState();
    // A last file that has since gone is passed over without a message, while open_path reports
    // one.
    spit(ini, "LastFile=" + file("gone.bas") + "\n");
    read_ini_file(ini);
    EXPECT_TRUE(g_app.cur.path.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Files, SettingsNameTheMainModuleOfAProgram) {
    std::string main = module("m.bas", "A\r\nB\r\nC\r\n");
    module("o.bas", "X\r\n");
    spit(file("m.MAK"), "m.bas\r\no.bas\r\n");
    open_path(main);
    g_app.cur.cursor_line = 2;
    // The other module is now on the screen, so the main module's cursor line has to come from its
    // stored buffer.
    switch_to_file(file("o.bas"));
    std::string text = ini_text();
    EXPECT_NE(text.find("LastFile=" + main + "\r\nLastLine=2\r\n"), std::string::npos);
    g_app = AppState();
    // Without a program the LastFile key is left out altogether, while LastLine is still written
    // as 0.
    EXPECT_NE(ini_text().find("\r\nLastLine=0\r\n"), std::string::npos);
    EXPECT_EQ(ini_text().find("LastFile"), std::string::npos);
}

}  // namespace
