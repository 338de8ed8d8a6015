// The front end of one module compile on generated inputs: preprocessing, lexing, parsing and
// semantic analysis, each timed, with the peak memory the run needed beyond its source text.
// Every case runs in a child process of its own, so that its peak is its own.
//
//   compile_bench               all cases at their default sizes
//   compile_bench CASE [SIZE]   one case (ordinary, data, let, ifchain, include)
//   compile_bench write CASE [SIZE] FILE   writes the case's main text, for timing tsl6 itself
//
// Cases: `ordinary` is a program of SIZE lines of the shapes real programs have; `data` one DATA
// statement of SIZE bytes; `let` SIZE $LET lines of distinct names; `ifchain` one $IF line of
// SIZE terms; `include` three files that include each other SIZE times over (SIZE^3 lines,
// refused once the bound on included text is passed).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "driver/preprocessor.h"
#include "lexer/lexer.h"
#include "parser/parser.h"
#include "semantic/resolver.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string ordinary(long lines) {
    std::string text = "TYPE Pt\n  x AS SINGLE\n  y AS SINGLE\nEND TYPE\nDIM SHARED p AS Pt\nDIM a(100) AS INTEGER\n";
    long i = 0;
    while (i < lines) {
        std::string n = std::to_string(i);
        text += "SUB Work" + n +
                " (k AS INTEGER, s$)\n"
                "  DIM t(1 TO 10) AS DOUBLE, total AS LONG\n"
                "  FOR j = 1 TO k STEP 2\n"
                "    IF j MOD 3 = 0 AND LEN(s$) > 2 THEN\n"
                "      t(j) = SQR(j) * 2.5 + LEN(s$) - (j \\ 2) ^ 2: total = total + &HFF\n"
                "    ELSEIF j > 5 OR NOT k = 0 THEN\n"
                "      PRINT \"value\"; t(j); TAB(10); LEFT$(s$, 3), j ' show it\n"
                "    ELSE\n"
                "      p.x = p.x + 0.25#: a(j) = a(j) + 1\n"
                "    END IF\n"
                "  NEXT j\n"
                "  SELECT CASE k\n"
                "    CASE 1, 3 TO 5, IS > 7: p.y = p.y - 1\n"
                "    CASE ELSE: PRINT \"other \" + s$\n"
                "  END SELECT\n"
                "  DO WHILE k > 0: k = k - 1: LOOP\n"
                "  REM a plain comment line " +
                n +
                "\n"
                "  DATA 1, two, \"three, four\", -5.5\n"
                "END SUB\n";
        i += 19;
    }
    return text;
}

std::string data_line(long bytes) {
    std::string text = "DATA 0";
    for (long i = 1; static_cast<long>(text.size()) < bytes; ++i) text += "," + std::to_string(i % 1000);
    return text + "\n";
}

std::string lets(long count) {
    std::string text;
    for (long i = 0; i < count; ++i) text += "$LET NAME" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    return text + "$IF NAME0 = 0 THEN\nx = 1\n$END IF\n";
}

std::string if_chain(long terms) {
    std::string text = "$IF WIN";
    for (long i = 0; i < terms; ++i) text += " AND WIN = -1 OR LINUX";
    return text + " THEN\nx = 1\n$END IF\n";
}

// The include files go into the working directory; the main text names the first.
std::string include_bomb(long fan_out) {
    std::ofstream one("bench_inc1.bi"), two("bench_inc2.bi");
    for (long i = 0; i < fan_out; ++i) {
        one << "'$INCLUDE: 'bench_inc2.bi'\n";
        two << "x = x + " << i << " ' a line of the innermost file\n";
    }
    std::string text;
    for (long i = 0; i < fan_out; ++i) text += "'$INCLUDE: 'bench_inc1.bi'\n";
    return text;
}

struct Case {
    std::function<std::string(long)> make;
    long size;
};

const std::map<std::string, Case>& cases() {
    static const std::map<std::string, Case> all = {
        {"ordinary", {ordinary, 100000}}, {"data", {data_line, 3000000}},   {"let", {lets, 80000}},
        {"ifchain", {if_chain, 32000}},   {"include", {include_bomb, 300}},
    };
    return all;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

long status_kb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

// Resets the peak so that it counts from here.
void reset_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void run_front_end(const std::string& name, long size) {
    std::string source = cases().at(name).make(size);
    long lines = 1;
    for (char c : source) lines += c == '\n';
    reset_peak();
    long base_kb = status_kb("VmRSS:");

    auto t0 = Clock::now();
    std::string text = preprocess_includes(source, "", 0, {});
    double pre = seconds_since(t0);
    bool refused = !g_pp_errors.empty();
    double lex = 0, parse = 0, sema = 0;
    std::size_t tokens = 0;
    if (!refused) {
        auto t1 = Clock::now();
        ts::lexer::Lexer lexer(text, "bench.bas");
        lexer.set_error_handler([](const ts::lexer::LexerError&) {});
        auto toks = lexer.tokenize_all();
        tokens = toks.size();
        lex = seconds_since(t1);
        auto t2 = Clock::now();
        std::unique_ptr<ts::ast::Program> program;
        {
            ts::parser::Parser parser(toks);
            parser.set_error_handler([](const ts::parser::ParserError&) {});
            parser.source_text = text;
            program = parser.parse_program();
        }
        // As in the driver, the tokens go once the tree is built.
        std::vector<ts::lexer::Token>().swap(toks);
        parse = seconds_since(t2);
        auto t3 = Clock::now();
        ts::semantic::SymbolTable table;
        ts::semantic::Resolver resolver(table);
        resolver.set_error_handler([](const ts::semantic::ResolverError&) {});
        resolver.resolve(program.get());
        sema = seconds_since(t3);
    }
    long peak_kb = status_kb("VmHWM:") - base_kb;
    double front = lex + parse + sema;
    std::printf(
        "%-9s %9ld lines %10zu bytes %9zu tokens | pre %7.3f lex %7.3f parse %7.3f sema %7.3f s | "
        "%9.0f lines/s | peak %7.1f MB %6.1f B/byte%s\n",
        name.c_str(), lines, source.size(), tokens, pre, lex, parse, sema,
        front > 0 ? static_cast<double>(lines) / front : 0.0, peak_kb / 1024.0,
        peak_kb * 1024.0 / static_cast<double>(source.size()), refused ? " (refused)" : "");
    std::fflush(stdout);
}

void run_in_child(const std::string& name, long size) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        // The include case writes its files into the working directory: a scratch one.
        std::string scratch = (fs::temp_directory_path() / "tsl6-bench-XXXXXX").string();
        if (mkdtemp(scratch.data()) == nullptr || chdir(scratch.c_str()) != 0) std::_Exit(1);
        run_front_end(name, size);
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "write" && args.size() >= 3) {
        const Case& c = cases().at(args[1]);
        long size = args.size() >= 4 ? std::atol(args[2].c_str()) : c.size;
        std::ofstream(args.back(), std::ios::binary) << c.make(size);
        return 0;
    }
    if (!args.empty()) {
        run_in_child(args[0], args.size() > 1 ? std::atol(args[1].c_str()) : cases().at(args[0]).size);
        return 0;
    }
    for (const auto& [name, c] : cases()) run_in_child(name, c.size);
    return 0;
}
