// A large program is assembled in pieces side by side: the pieces must reach each other's code,
// string and number constants and shared variables, and the EXE must behave as one assembled
// whole.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "driver/split_assembly.h"
#include "test_support.h"

using namespace test;

namespace {

// Must stay large enough for the driver to cut the program into pieces, or the test would no
// longer cover calls between them.
constexpr int kSubs = 300;

// SUB S1 calls S2 ... each prints its name on the way in and its number on the way out.
std::string chained_program() {
    // S1 starts with 299 and each SUB passes on one less, so Sk receives 300 - k and S300 receives
    // 0. The shared total and the names$ array are used from all the SUBs, which makes the pieces
    // reach the same variables.
    std::string text = "DIM SHARED total AS DOUBLE\nDIM SHARED names$(9)\nS1 " + std::to_string(kSubs - 1) +
                       "\nGOSUB finish\nEND\nfinish:\nPRINT \"total\"; INT(total)\nRETURN\n";
    for (int k = 1; k <= kSubs; ++k) {
        std::string n = std::to_string(k);
        // For S1, n is 299 and t = 299 * 1.5 + 1.25 = 449.75, which prints as 449; F1 then adds
        // 450.25 to the total. The empty-looking FOR loop adds zero and serves to put labels and
        // jumps into the SUB. The last SUB gets no call line, since there is no S301.
        text += "SUB S" + n +
                " (n AS LONG)\n"
                "  DIM t AS DOUBLE, i AS INTEGER\n"
                "  t = n * 1.5# + " +
                n +
                ".25\n"
                "  FOR i = 1 TO 3: t = t + 0: NEXT i\n"
                "  total = total + F" +
                n +
                "(t)\n"
                "  names$(" +
                std::to_string(k % 10) + ") = \"name" + n +
                "\"\n"
                "  PRINT names$(" +
                std::to_string(k % 10) + ")\n" +
                (k < kSubs ? "  IF n > 0 THEN S" + std::to_string(k + 1) + " n - 1\n" : "") +
                "  PRINT INT(t)\n"
                "END SUB\n"
                "FUNCTION F" +
                n +
                "# (x AS DOUBLE)\n"
                "  F" +
                n +
                "# = x + 0.5#\n"
                "END FUNCTION\n";
    }
    return text;
}

// Works out the output without the compiler. The names appear on the way down from S1 to S300, and
// the numbers on the way back, so the second loop runs downwards. PRINT puts a blank before a
// positive number and one after it.
std::string expected_output() {
    std::string out;
    double total = 0;
    for (int k = 1; k <= kSubs; ++k) out += "name" + std::to_string(k) + "\r\n";
    for (int k = kSubs; k >= 1; --k) {
        double t = (kSubs - k) * 1.5 + k + 0.25;
        // The program adds these amounts from S1 to S300 and this loop in reverse. The sum is the
        // same, because the values are multiples of a quarter and a double holds them exactly.
        total += t + 0.5;
        out += " " + std::to_string(static_cast<long>(std::floor(t))) + " \r\n";
    }
    return out + "total " + std::to_string(static_cast<long>(std::floor(total))) + " \r\n";
}

TEST(SplitAssembly, APieceAssembledProgramRunsAsOne) {
    fs::path dir = scratch_dir("split_assembly");
    write_file(dir / "chain.bas", chained_program());
    std::string out;
    ASSERT_EQ(run({kTsl6, "-V", (dir / "chain.bas").string(), "-o", (dir / "chain.exe").string()}, out), 0) << out;
    // Cutting is expected only where pieces can be assembled side by side. hardware_concurrency
    // may also give 0 when the number is unknown, and the check is skipped then as well.
    if (std::thread::hardware_concurrency() > 1) EXPECT_NE(out.find("  Assembling in "), std::string::npos) << out;
    EXPECT_EQ(out.find("did not assemble"), std::string::npos) << out;
    // The folder began empty, so a file with "part" in its name would be a piece left behind by
    // the build.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("part"), std::string::npos) << entry.path();
    EXPECT_EQ(run_under_wine(dir / "chain.exe", out), 0);
    EXPECT_EQ(out, expected_output());
}

// Most BASIC programs are one long main program: it is cut at its blocks' labels, and its GOSUB
// target and error handler stand pieces away from where they are used.
std::string main_program(int blocks) {
    // GOTO start jumps over the subroutine and the handler, which would otherwise run first. After
    // the blocks, ERROR 5 enters the handler at the far end of the text and RESUME NEXT goes on
    // with GOSUB report.
    std::string text =
        "ON ERROR GOTO handler\nGOTO start\nreport:\nPRINT even; odd; c0; c1; c2; total&\nRETURN\n"
        "handler:\nPRINT \"handled\"; ERR\nRESUME NEXT\nstart:\n";
    for (int k = 1; k <= blocks; ++k) {
        std::string a = "a" + std::to_string(k);
        // The loop adds 1, 2 and 3, so block k ends with k + 6. Block 1 gives 7, which is odd and
        // leaves 1 when divided by 3, so it raises odd and c1. Each block has a variable of its
        // own, while the counters are shared by them all.
        text += a + " = " + std::to_string(k) + ": FOR i = 1 TO 3: " + a + " = " + a +
                " + i: NEXT i\n"
                "IF " +
                a +
                " MOD 2 = 0 THEN even = even + 1 ELSE odd = odd + 1\n"
                "SELECT CASE " +
                a +
                " MOD 3\n  CASE 0: c0 = c0 + 1\n  CASE 1: c1 = c1 + 1\n  CASE ELSE: c2 = c2 + 1\nEND SELECT\n"
                "total& = total& + " +
                a + "\n";
    }
    return text + "ERROR 5\nGOSUB report\n";
}

std::string main_program_output(int blocks) {
    long even = 0, odd = 0, c[3] = {0, 0, 0}, total = 0;
    for (int k = 1; k <= blocks; ++k) {
        long a = k + 6;
        (a % 2 == 0 ? even : odd) += 1;
        c[a % 3] += 1;
        total += a;
    }
    std::string out = "handled 5 \r\n";
    // The values stand in the order of the PRINT line under report. For 300 blocks they run from 7
    // to 306, giving 150 even, 150 odd, 100 for each remainder and a total of 46950.
    for (long v : {even, odd, c[0], c[1], c[2], total}) out += " " + std::to_string(v) + " ";
    return out + "\r\n";
}

TEST(SplitAssembly, ALongMainProgramIsCutBetweenItsBlocks) {
    fs::path dir = scratch_dir("split_main");
    write_file(dir / "long.bas", main_program(300));
    std::string out;
    ASSERT_EQ(run({kTsl6, "-V", (dir / "long.bas").string(), "-o", (dir / "long.exe").string()}, out), 0) << out;
    if (std::thread::hardware_concurrency() > 1) EXPECT_NE(out.find("  Assembling in "), std::string::npos) << out;
    EXPECT_EQ(out.find("did not assemble"), std::string::npos) << out;
    EXPECT_EQ(run_under_wine(dir / "long.exe", out), 0);
    EXPECT_EQ(out, main_program_output(300));
}

// Collects the chunks that split_assembly hands out. One piece can arrive in several chunks, so
// they are appended under the piece's number and the list grows as numbers appear. The result is
// empty when the callback was not called, which is how a text left whole shows itself.
std::vector<std::string> pieces_of(const std::string& text, std::size_t parts) {
    std::vector<std::string> pieces;
    split_assembly(text, parts, [&](std::size_t piece, std::string_view chunk) {
        pieces.resize(std::max(pieces.size(), piece + 1));
        pieces[piece].append(chunk);
    });
    return pieces;
}

// Three functions of equal size, so that three pieces take one each; or a small first one.
std::string three_functions(const std::string& last_line = "", bool small_first = false) {
    // A padded nop line has 48 bytes and 200 of them make 9600, so the padding outweighs the other
    // lines and decides where the equal parts fall. With small_first, ONE loses its padding and is
    // far smaller than the other two.
    const std::string body(40, ' ');
    std::string pad;
    for (int i = 0; i < 200; ++i) pad += "    nop" + body + "\n";
    return "BITS 64\nglobal _start\nsection .data\nmsg: db 'a;b', 0\nsection .text\n_start:\n    ret\n"
           "; Function: ONE\nglobal ONE\nONE:\n    lea rax, [rel msg]\n.L_1:\n    call TWO\n" +
           (small_first ? "" : pad) +
           "; Function: TWO\nglobal TWO\nTWO:\n    lea rax, [rel msg] ; msg again\n    jmp ONE\n" + pad +
           "; Function: THREE\nglobal THREE\nTHREE:\n" + pad + last_line;
}

TEST(SplitAssembly, PrivateSymbolsAreReachedThroughAliasesAndPublicOnesDirectly) {
    auto pieces = pieces_of(three_functions(), 3);
    ASSERT_EQ(pieces.size(), 3u);
    // msg is not global in the source, so the first piece gives its address a second, global name.
    // The semicolon inside the quotes must not be taken for the start of a comment.
    EXPECT_NE(pieces[0].find("global tsl6?part?msg\n"), std::string::npos) << pieces[0];
    EXPECT_NE(pieces[0].find("tsl6?part?msg:\nmsg: db 'a;b', 0\n"), std::string::npos) << pieces[0];
    EXPECT_NE(pieces[0].find("extern TWO\n"), std::string::npos) << pieces[0];
    // The define lets the code of the second piece go on saying msg while the linker sees the
    // alias. ONE and TWO are already global and need no more than an extern line.
    EXPECT_NE(pieces[1].find("%define msg tsl6?part?msg\nextern tsl6?part?msg\n"), std::string::npos) << pieces[1];
    EXPECT_NE(pieces[1].find("extern ONE\n"), std::string::npos) << pieces[1];
    EXPECT_EQ(pieces[1].find("global _start"), std::string::npos) << pieces[1];
    EXPECT_NE(pieces[2].find("; Function: THREE\n"), std::string::npos) << pieces[2];
}

TEST(SplitAssembly, ALocalLabelNamedAcrossPiecesKeepsTheTextWhole) {
    // (A function too large for one piece has its local labels spelled out, so this holds for
    // small functions.)
    std::string text = three_functions("    jmp ONE.L_1\n", true);
    EXPECT_TRUE(pieces_of(text, 3).empty());
    EXPECT_EQ(split_assembly(text, 3, [](std::size_t, std::string_view) {}), 1u);
    EXPECT_EQ(split_assembly("section .text\nf:\n ret\n", 4, [](std::size_t, std::string_view) {}), 1u);
}

}  // namespace
