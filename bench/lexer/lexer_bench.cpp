// Preprocesses and lexes generated programs of growing size and reports the time per line, which
// stays flat when both passes are linear. Each size is run three times and the best run is shown.
// A token vector above the allocator's mmap threshold (about 250,000 tokens) is fresh memory on
// every run, so the larger sizes also pay first-touch page faults, which a loaded machine makes
// slow; the lexer's own work is the 1x figure.
//
//   lexer_bench [lines]   (default 10000; runs 1x, 2x and 4x that size)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/preprocessor.h"
#include "lexer/lexer.h"

using Clock = std::chrono::steady_clock;

namespace {

// A mix of the line shapes of real programs: numbered lines, labels, DATA, strings, comments,
// record members, hex literals, continuations and a conditional block.
std::string program(long lines) {
    std::string text = "TYPE Pt\n x AS SINGLE\nEND TYPE\nDIM p AS Pt\n$IF WIN THEN\nCONST K = 1\n$END IF\n";
    for (long i = 0; i < lines; ++i) {
        std::string n = std::to_string(i);
        switch (i % 5) {
        case 0: text += n + "0 x" + n + " = x" + n + " + 1.5E3 * &HFF: PRINT \"hello\"; LEFT$(a$, 3) ' note\n"; break;
        case 1: text += "lbl" + n + ": p.x = p.x + 0.25#: IF p.x > 10 THEN p.x = 0 ELSE GOSUB lbl" + n + "\n"; break;
        case 2: text += "DATA 1, two, \"three, four\", -5.5\n"; break;
        case 3: text += "CALL Draw(x" + n + "%, y&, _\n     z!)\n"; break;
        default: text += "REM plain comment line " + n + "\n"; break;
        }
    }
    return text;
}

double run(const std::string& source, std::size_t& tokens) {
    auto start = Clock::now();
    std::string text = preprocess_includes(source, "", 0, {});
    ts::lexer::Lexer lexer(text, "bench.bas");
    lexer.set_error_handler([](const ts::lexer::LexerError&) {});
    tokens = lexer.tokenize_all().size();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    long base = argc > 1 ? std::atol(argv[1]) : 10000;
    for (long factor : {1, 2, 4}) {
        std::string source = program(base * factor);
        std::size_t tokens = 0;
        double best = 1e9;
        for (int i = 0; i < 3; ++i) best = std::min(best, run(source, tokens));
        std::printf("%8ld lines %9zu tokens %8.4f s %8.3f us/line\n", base * factor, tokens, best,
                    best * 1e6 / static_cast<double>(base * factor));
    }
    return 0;
}
