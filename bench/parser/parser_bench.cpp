// Parses generated programs of growing size and reports the parse time per line, which stays flat
// when the parser is linear. Lexing is done once, outside the timing; each size is parsed three
// times and the best run is shown.
//
//   parser_bench [lines]   (default 10000; runs 1x, 2x and 4x that size)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ast/ast.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

using Clock = std::chrono::steady_clock;

namespace {

// The line shapes of real programs: procedures with blocks, loops, SELECT CASE, PRINT lists,
// declarations, labels and arithmetic with calls.
std::string program(long lines) {
    std::string text = "TYPE Pt\n x AS SINGLE\nEND TYPE\nDIM p AS Pt\n";
    long i = 0;
    while (i < lines) {
        std::string n = std::to_string(i);
        text += "SUB Work" + n +
                " (a AS INTEGER, b$())\n"
                "  DIM t" +
                n +
                "(1 TO 10) AS DOUBLE, s$ * 8\n"
                "  FOR k = 1 TO a STEP 2\n"
                "    IF k MOD 3 = 0 THEN\n"
                "      t" +
                n +
                "(k) = SQR(k) * 2.5 + LEN(b$(k)) - (k \\ 2) ^ 2\n"
                "    ELSEIF k > 5 AND NOT a = 0 THEN\n"
                "      PRINT USING \"##.#\"; t" +
                n +
                "(k); TAB(10); \"done\", k\n"
                "    ELSE\n"
                "      GOSUB lbl" +
                n +
                "\n"
                "    END IF\n"
                "  NEXT k\n"
                "  SELECT CASE a\n"
                "    CASE 1, 3 TO 5, IS > 7: p.x = p.x + 1\n"
                "    CASE ELSE: PRINT \"other\"\n"
                "  END SELECT\n"
                "  EXIT SUB\n"
                "lbl" +
                n +
                ":\n"
                "  WHILE a > 0: a = a - 1: WEND\n"
                "END SUB\n";
        i += 19;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    long base = argc > 1 ? std::atol(argv[1]) : 10000;
    for (long factor : {1, 2, 4}) {
        std::string source = program(base * factor);
        ts::lexer::Lexer lexer(source, "bench.bas");
        auto tokens = lexer.tokenize_all();
        double best = 1e9;
        std::size_t statements = 0;
        std::size_t errors = 0;
        for (int i = 0; i < 3; ++i) {
            auto start = Clock::now();
            ts::parser::Parser parser(tokens);
            parser.source_text = source;
            auto program = parser.parse_program();
            best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
            statements = program->statements.size();
            errors = parser.error_count;
        }
        std::printf("%8ld lines %9zu tokens %6zu procedures %zu errors %8.4f s %8.3f us/line\n", base * factor,
                    tokens.size(), statements, errors, best, best * 1e6 / static_cast<double>(base * factor));
    }
    return 0;
}
