// Times the work the editor does after a keystroke on a large module: the live syntax check
// (which runs whenever the text or the cursor line changes), formatting the line the cursor
// left, auto-case of one line, and, once, Beautify. Usage: ide_bench [lines] [runs].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app_state.h"
#include "block_events.h"

namespace {

// A program of about n lines that uses every block kind, strings, comments and continuations.
std::vector<std::string> make_program(int n) {
  std::vector<std::string> lines = {"DECLARE SUB Work (n AS LONG)", "DIM SHARED total AS LONG, name$",
                                    "DECLARE LIBRARY \"kernel32\"", "    FUNCTION GetTickCount& ()",
                                    "END DECLARE"};
  for (int k = 0; static_cast<int>(lines.size()) < n; ++k) {
    std::string s = std::to_string(k);
    std::vector<std::string> block = {
        "SUB Work" + s + " (n AS LONG) STATIC",
        "    ' counts the values of block " + s,
        "    FOR i = 1 TO n STEP 2: total = total + i: NEXT i",
        "    FOR j = 1 TO n",
        "        IF j MOD 3 = 0 THEN",
        "            PRINT \"fizz: \"; j; \" (\" + name$ + \")\"",
        "        ELSEIF j MOD 5 = 0 THEN",
        "            PRINT USING \"###.##\"; j / 5",
        "        ELSE",
        "            SELECT CASE j",
        "                CASE 1, 2: total = total - 1",
        "                CASE IS > 100",
        "                    DO WHILE total > 0",
        "                        total = total \\ 2 - _",
        "                            1",
        "                    LOOP",
        "                CASE ELSE",
        "                    WHILE x < 3: x = x + 1: WEND",
        "            END SELECT",
        "        END IF",
        "    NEXT j",
        "END SUB",
        ""};
    lines.insert(lines.end(), block.begin(), block.end());
  }
  // Whole blocks only, so that the program is correct; blank lines fill up to n.
  while (static_cast<int>(lines.size()) > n) lines.pop_back();
  while (!lines.empty() && lines.back() != "") lines.pop_back();
  lines.resize(n);
  return lines;
}

template <class F> double median_ms(int runs, F&& f) {
  std::vector<double> t;
  for (int r = 0; r < runs; ++r) {
    auto a = std::chrono::steady_clock::now();
    f();
    auto b = std::chrono::steady_clock::now();
    t.push_back(std::chrono::duration<double, std::milli>(b - a).count());
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  int runs = argc > 2 ? std::atoi(argv[2]) : 21;
  if (n < 10 || runs < 1) {
    std::fprintf(stderr, "usage: ide_bench [lines >= 10] [runs >= 1]\n");
    return 1;
  }
  init_keywords();
  g_app.cur.lines = make_program(n);
  g_app.cur.cursor_line = n / 2;
  run_syntax_check();
  std::printf("program: %d lines, %zu fold regions, %zu messages\n", n, g_app.cur.folds.size(),
              g_app.syntax_errors.size());

  auto keystroke = [] {
    g_app.cur.lines[g_app.cur.cursor_line] += "x";
    run_syntax_check();
  };
  std::printf("syntax check:                        %8.3f ms median of %d\n", median_ms(runs, keystroke), runs);
  // Every fold collapsed: carrying the collapsed states over costs its most.
  for (auto& f : g_app.cur.folds) f.collapsed = true;
  std::printf("syntax check, all folds collapsed:   %8.3f ms\n", median_ms(runs, keystroke));

  Buffer& b = g_app.cur;
  int last = n - 2;
  double format = median_ms(runs, [&] { b.auto_format_line(last, true); b.lines[last] = "  x = 1"; });
  std::printf("format the last line left:           %8.3f ms\n", format);
  double autocase = median_ms(runs, [&] { b.autocase_line(last); });
  std::printf("auto-case one line:                  %8.3f ms\n", autocase);
  double newline = median_ms(runs, [&] {
    b.cursor_line = last;
    b.cursor_col = static_cast<int>(b.lines[last].size());
    b.insert_newline(true);
    b.undo();
  });
  std::printf("Enter with auto-indent (and undo):   %8.3f ms\n", newline);
  double beautify = median_ms(std::max(runs / 5, 1), [&] { b.beautify(true); });
  std::printf("beautify:                            %8.3f ms\n", beautify);
  return 0;
}
