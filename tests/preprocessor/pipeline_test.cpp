// The preprocessed text as the lexer sees it.
#include "lexer/lexer.h"
#include "pp_fixture.h"

namespace {

// Preprocessed text is fed to the lexer, and each lexer error is collected with its position
// mapped back to the source, so these tests cover both passes and the line map between them.
std::vector<std::string> lex_errors(const std::string& text) {
    std::vector<std::string> errors;
    ts::lexer::Lexer lexer(text, "main.bas");
    lexer.set_error_handler([&](const ts::lexer::LexerError& e) {
        errors.push_back(e.message + " at " + source_position(e.location.line, e.location.column));
    });
    lexer.tokenize_all();
    return errors;
}

TEST_F(PreprocessorTest, LibLinesPassTheLexer) {
    testing::internal::CaptureStderr();
    std::string text = preprocess_includes("REM $LIB: 'mylib.a'\n' $LIB: 'other.a'\nPRINT 1\n", "", 0, {});
    // Neither library file exists, so the warnings are captured only to be dropped.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_pp_libs.size(), 2u);
    EXPECT_TRUE(lex_errors(text).empty());
}

TEST_F(PreprocessorTest, StringOpenOnTheLastLineEndsWithTheLine) {
    std::string text = preprocess_includes("PRINT 1\nPRINT \"abc", "", 0, {});
    EXPECT_EQ(text, "PRINT 1\nPRINT \"abc\n");
    EXPECT_TRUE(lex_errors(text).empty());
    text = preprocess_includes("PRINT \"abc\nPRINT 1", "", 0, {});
    EXPECT_TRUE(lex_errors(text).empty());
}

TEST_F(PreprocessorTest, BuiltInQbTextLexesCleanly) {
    std::string text = preprocess_includes("'$INCLUDE: 'QB.BI'\nx = {\n", "", 0, {});
    EXPECT_EQ(lex_errors(text), std::vector<std::string>{"Unexpected character: { at 2:5"});
}

}  // namespace
