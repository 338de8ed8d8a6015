// The include pass: which lines expand, nesting and its limits, QB.BI, $LIB and the line map.
#include <filesystem>
#include <fstream>

#include "pp_fixture.h"

namespace fs = std::filesystem;

namespace {

// Include files are written to a folder made for the test, then run passes a main text through
// preprocess_includes with that folder as its base. Tests check the returned text, the captured
// stderr_ and the global errors, libraries and line map. Files must be written before run is
// called. Each run replaces stderr_, but errors and libraries add up until they are cleared, which
// the base fixture does only around a whole test.
class IncludeTest : public PreprocessorTest {
protected:
    void SetUp() override {
        PreprocessorTest::SetUp();
        // Named after the running test, so tests running side by side do not share files.
        dir_ = fs::temp_directory_path() /
               ("tsl6_pp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, such as a QB.BI that would hide
        // the built-in one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        PreprocessorTest::TearDown();
    }

    void write(const std::string& name, const std::string& text) {
        // Binary mode keeps \n as a single byte on Windows. The temporary stream closes at the end
        // of the statement, so the file is complete before run reads it. A subfolder in name must
        // already exist.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Runs the include pass on text as the main file of dir_; captures what goes to stderr.
    std::string run(const std::string& text) {
        testing::internal::CaptureStderr();
        std::string out = preprocess_includes(text, dir_.string(), 0, {});
        stderr_ = testing::internal::GetCapturedStderr();
        return out;
    }

    fs::path dir_;
    std::string stderr_;
};

struct IncludeRow {
    const char* line;
    const char* output;
    // Everything the run wrote to stderr; empty means it must print nothing.
    const char* warning;
};

// defs.bi has no final line feed, so the expansion adds one and then an empty closing line: D1,
// D2, empty. The directive must come straight after the comment start and its name must be in
// single quotes, otherwise the line stays as it is. A missing file leaves a REM line, which is
// still a comment to the lexer.
const IncludeRow kIncludeRows[] = {
    {"REM $INCLUDE: 'defs.bi'\n", "D1\nD2\n\n", ""},
    {"'$INCLUDE: 'defs.bi'\n", "D1\nD2\n\n", ""},
    {"  rem   $include:'defs.bi'\n", "D1\nD2\n\n", ""},
    // Statements in front of the comment are kept, on a line of their own before the included text.
    {"x = 1 ' $INCLUDE: 'defs.bi'\n", "x = 1 \nD1\nD2\n\n", ""},
    {"x = 1: REM $INCLUDE: 'nothere.bi'\n", "x = 1: \nREM [include file not found: nothere.bi]\n", ""},
    {"x = 1 ' see $INCLUDE: 'defs.bi'\n", "x = 1 ' see $INCLUDE: 'defs.bi'\n", ""},
    {"REM see $INCLUDE: 'defs.bi'\n", "REM see $INCLUDE: 'defs.bi'\n", ""},
    {"PRINT \"'\": REM x $INCLUDE: 'defs.bi'\n", "PRINT \"'\": REM x $INCLUDE: 'defs.bi'\n", ""},
    {"$INCLUDE: 'defs.bi'\n", "$INCLUDE: 'defs.bi'\n",
     " Warning: $INCLUDE must be preceded by REM or an apostrophe; line left unexpanded:\n   $INCLUDE: 'defs.bi'\n"},
    {"REM $INCLUDE: \"defs.bi\"\n", "REM $INCLUDE: \"defs.bi\"\n", ""},
    {"REM $INCLUDE: 'nothere.bi'\n", "REM [include file not found: nothere.bi]\n", ""},
};

TEST_F(IncludeTest, WhichLinesExpand) {
    write("defs.bi", "D1\nD2");
    for (const auto& row : kIncludeRows) {
        EXPECT_EQ(run(row.line), row.output) << row.line;
        EXPECT_EQ(stderr_, row.warning) << row.line;
    }
}

TEST_F(IncludeTest, IncludedFileOfThreeLinesTakesFourAndLaterLinesMapBack) {
    write("three.bi", "A\nB\nC\n");
    std::string out = run("PRINT 1\n'$INCLUDE: 'three.bi'\nPRINT 2\n");
    EXPECT_EQ(out, "PRINT 1\nA\nB\nC\n\nPRINT 2\n");
    EXPECT_EQ(g_pp_line_map.to_source(1, 3), (std::pair<uint32_t, uint32_t>{1, 3}));
    EXPECT_EQ(g_pp_line_map.to_source(3, 7), (std::pair<uint32_t, uint32_t>{2, 1}));
    EXPECT_EQ(g_pp_line_map.to_source(6, 7), (std::pair<uint32_t, uint32_t>{3, 7}));
    EXPECT_EQ(g_pp_line_map.to_source(7, 2), (std::pair<uint32_t, uint32_t>{4, 2}));
}

// A diagnostic names an included file and its own line and column; one past the file, in the
// empty line that closes its expansion, stands at the $INCLUDE line.
TEST_F(IncludeTest, PositionsInIncludedFilesNameTheFile) {
    fs::create_directories(dir_ / "sub");
    // inner.bi is looked up in the folder of outer.bi, not in that of the main file.
    write("sub/outer.bi", "O\n'$INCLUDE: 'inner.bi'\n");
    write("sub/inner.bi", "A\nB\n");
    EXPECT_EQ(run("PRINT 1\n'$INCLUDE: 'sub/outer.bi'\nPRINT 2\n"), "PRINT 1\nO\nA\nB\n\n\nPRINT 2\n");
    const struct {
        uint32_t line, column;
        const char* position;
    } rows[] = {{1, 3, "1:3"},
                {2, 1, "sub/outer.bi:1:1"},
                {4, 7, "sub/inner.bi:2:7"},
                {5, 2, "sub/outer.bi:2:1"},
                {6, 2, "2:1"},
                {7, 4, "3:4"}};
    for (const auto& row : rows) EXPECT_EQ(source_position(row.line, row.column), row.position) << row.line;
}

TEST_F(IncludeTest, CodeKeptBeforeAnIncludeMapsToItsLine) {
    write("two.bi", "A\nB\n");
    EXPECT_EQ(run("PRINT 1\nx = 1 '$INCLUDE: 'two.bi'\ny = {\n"), "PRINT 1\nx = 1 \nA\nB\n\ny = {\n");
    EXPECT_EQ(g_pp_line_map.to_source(2, 5), (std::pair<uint32_t, uint32_t>{2, 5}));
    EXPECT_EQ(g_pp_line_map.to_source(3, 2), (std::pair<uint32_t, uint32_t>{2, 1}));
    EXPECT_EQ(g_pp_line_map.to_source(6, 5), (std::pair<uint32_t, uint32_t>{3, 5}));
}

// What cannot be read (nothing there, a folder, no name at all) fails the build at the $INCLUDE,
// named by its line and, inside an included file, by that file.
TEST_F(IncludeTest, UnreadableIncludesAreErrorsWithTheirPlace) {
    // A folder with the include's name exists but cannot be read as a file, and must give the same
    // error as a missing one.
    fs::create_directories(dir_ / "folder.bi");
    write("outer.bi", "A\n'$INCLUDE: 'gone.bi'\n");
    const struct {
        const char* text;
        const char* error;
    } rows[] = {
        {"PRINT 1\n'$INCLUDE: 'nothere.bi'\n", "Include file not found: 'nothere.bi' in line 2"},
        {"'$INCLUDE: 'folder.bi'\n", "Include file not found: 'folder.bi' in line 1"},
        {"'$INCLUDE: ''\n", "Include file not found: '' in line 1"},
        {"X\nY\n'$INCLUDE: 'outer.bi'\n", "Include file not found: 'gone.bi' in line 2 of outer.bi"},
    };
    for (const auto& row : rows) {
        // Each row expects exactly one error, so those of the row before must go first.
        g_pp_errors.clear();
        run(row.text);
        // ASSERT stops the test here, because the next line reads element 0.
        ASSERT_EQ(g_pp_errors.size(), 1u) << row.text;
        EXPECT_EQ(g_pp_errors[0], row.error);
    }
}

TEST_F(IncludeTest, FileIncludingItselfIsInsertedOnce) {
    write("self.bi", "X\n'$INCLUDE: 'self.bi'\n");
    // The main text inserts self.bi once; the $INCLUDE inside it becomes a REM line, and the empty
    // line closes the single expansion.
    EXPECT_EQ(run("'$INCLUDE: 'self.bi'\n"), "X\nREM [circular include skipped: self.bi]\n\n");
    EXPECT_EQ(stderr_, "");
}

// The file at depth 11 is still inserted; an $INCLUDE it would expand is an error naming the
// chain back to the main file, never a file silently left out.
TEST_F(IncludeTest, IncludingPastTheDepthLimitIsAnErrorWithTheChain) {
    // Every file includes the next one. f12.bi exists, so only the depth limit can stop it from
    // being inserted.
    for (int i = 1; i <= 12; ++i)
        write("f" + std::to_string(i) + ".bi",
              "L" + std::to_string(i) + "\n'$INCLUDE: 'f" + std::to_string(i + 1) + ".bi'\n");
    std::string out = run("'$INCLUDE: 'f1.bi'\n");
    EXPECT_NE(out.find("L10\n"), std::string::npos);
    // The directive that goes too deep stays in the text unexpanded.
    EXPECT_NE(out.find("L11\n'$INCLUDE: 'f12.bi'\n"), std::string::npos);
    EXPECT_EQ(out.find("L12"), std::string::npos);
    EXPECT_EQ(stderr_, "");
    ASSERT_EQ(g_pp_errors.size(), 1u);
    // The chain runs from the innermost file outwards; the last entry has no file name because it
    // is the main text.
    EXPECT_EQ(g_pp_errors[0],
              "Include depth limit exceeded (more than 10 levels): 'f12.bi' included from f11.bi line 2 < "
              "f10.bi line 2 < f9.bi line 2 < f8.bi line 2 < f7.bi line 2 < f6.bi line 2 < f5.bi line 2 < "
              "f4.bi line 2 < f3.bi line 2 < f2.bi line 2 < f1.bi line 2 < line 1");
}

// A chain as deep as the limit allows, ending in a file without includes, is no error.
TEST_F(IncludeTest, ElevenLevelsOfIncludesExpand) {
    // g11.bi sits as deep as f11.bi above but includes nothing, so reaching that depth alone
    // raises no error.
    for (int i = 1; i <= 11; ++i)
        write("g" + std::to_string(i) + ".bi",
              "G" + std::to_string(i) + (i < 11 ? "\n'$INCLUDE: 'g" + std::to_string(i + 1) + ".bi'\n" : "\n"));
    std::string out = run("'$INCLUDE: 'g1.bi'\n");
    EXPECT_NE(out.find("G11\n"), std::string::npos);
    EXPECT_TRUE(g_pp_errors.empty());
}

// The same file reached under another name (through its folder) is still the file itself.
TEST_F(IncludeTest, FileReachedUnderAnotherNameIsSkippedAsCircular) {
    fs::create_directories(dir_ / "inc");
    write("inc/self.bi", "S\n'$INCLUDE: 'self.bi'\n");
    // The message shows the name as written in the inner directive, without the inc folder.
    EXPECT_EQ(run("'$INCLUDE: 'inc/self.bi'\n"), "S\nREM [circular include skipped: self.bi]\n\n");
    EXPECT_TRUE(g_pp_errors.empty());
}

TEST_F(IncludeTest, QbBiIsBuiltInUnlessAFileIsThere) {
    // Neither file exists; the second name shows that the built-in text is also found with a
    // folder in front and in lower case.
    std::string out = run("'$INCLUDE: 'QB.BI'\nREM $INCLUDE: 'sub/qbx.bi'\n");
    EXPECT_EQ(out.rfind("TYPE RegType: ax AS INTEGER:", 0), 0u);
    // The second text follows the first directly, so a built-in expansion has no empty closing
    // line, unlike a file's.
    EXPECT_NE(out.find("DECLARE SUB INTERRUPTX (intnum AS INTEGER, inreg AS RegTypeX, outreg AS RegTypeX)\n"
                       "TYPE RegType"),
              std::string::npos);
    EXPECT_EQ(stderr_, "");
    write("QB.BI", "MINE\n");
    EXPECT_EQ(run("'$INCLUDE: 'QB.BI'\n"), "MINE\n\n");
}

TEST_F(IncludeTest, ConditionsOfTheIncludingFileComeFirst) {
    write("cfg.bi", "$IF MODE = FAST THEN\nFAST\n$ELSE\nSLOW\n$END IF\n");
    // MODE is set in the main text before cfg.bi is expanded, so FAST is selected inside it. The
    // $INCLUDE in the LINUX block is blanked before includes are expanded, so missing.bi is never
    // looked for.
    std::string out = run("$LET MODE = FAST\n'$INCLUDE: 'cfg.bi'\n$IF LINUX THEN\n'$INCLUDE: 'missing.bi'\n$END IF\n");
    // Ten lines: one for $LET, five for cfg.bi, one closing it and three for the LINUX block.
    EXPECT_EQ(out, "\n\nFAST\n\n\n\n\n\n\n\n");
    EXPECT_EQ(stderr_, "");
}

TEST_F(IncludeTest, EveryLineEndsWithALineFeed) {
    write("a.bi", "A");
    // A missing final line feed is added, but empty text stays empty.
    EXPECT_EQ(run("PRINT \"abc"), "PRINT \"abc\n");
    EXPECT_EQ(run("'$INCLUDE: 'a.bi'\nX"), "A\n\nX\n");
    EXPECT_EQ(run(""), "");
}

TEST_F(IncludeTest, LibRecordsFolderAndBaseName) {
    // Empty files are enough, since only their presence decides whether a warning is printed.
    write("libfoo.a", "");
    write("mylib.dll.a", "");
    run("'$LIB: 'libfoo.a'\nREM $lib: 'mylib.dll.a'\n'$LIB: 'libfoo.a'\n");
    // The lib prefix and the extensions are dropped, .dll.a as a whole, and the repeated libfoo.a
    // is recorded once.
    std::vector<std::string> want = {(dir_ / "foo").string(), (dir_ / "mylib").string()};
    EXPECT_EQ(g_pp_libs, want);
    EXPECT_EQ(stderr_, "");
}

TEST_F(IncludeTest, LibWithoutFilesWarnsButRecords) {
    std::string out = run("'$LIB: 'Libbar.a'\n");
    // The $LIB line is kept in the output; it is a comment, so the lexer skips it.
    EXPECT_EQ(out, "'$LIB: 'Libbar.a'\n");
    EXPECT_EQ(stderr_, " Warning: $LIB: neither " + (dir_ / "Libbar.a").string() +
                           " nor bar.dll is there (make the DLL first)\n");
    // Lib is dropped in any case of letters, and the library is recorded although nothing was
    // found.
    EXPECT_EQ(g_pp_libs, std::vector<std::string>{(dir_ / "bar").string()});
}

TEST_F(IncludeTest, LibOutsideACommentIsNotRecorded) {
    run("x$ = \"$LIB: 'a.a'\"\n");
    EXPECT_TRUE(g_pp_libs.empty());
}

struct CommentRow {
    const char* line;
    // Zero-based offset into line; in the rows with $X it is that of the dollar sign.
    std::size_t pos;
    bool starts;
};

// Only blanks may stand between the comment start and the offset. An apostrophe inside a string
// does not start a comment, nor does REM inside a longer word such as PREMISE.
const CommentRow kCommentRows[] = {
    {"REM $X", 4, true},    {"' $X", 2, true},       {"'$X", 1, true},       {"  rem\t$X", 6, true},
    {"REM a $X", 6, false}, {"x = 1 ' $X", 8, true}, {"\"'\" $X", 4, false}, {"PREMISE $X", 8, false},
    {"$X", 0, false},       {"", 0, false},          {"x REM", 2, false},    {"REM", 2, true},
};

TEST(MetaStartsComment, Table) {
    for (const auto& row : kCommentRows) EXPECT_EQ(meta_starts_comment(row.line, row.pos), row.starts) << row.line;
}

}  // namespace
