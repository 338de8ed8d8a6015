// Times the work the editor does after a keystroke on a large module: the live syntax check
// (which runs whenever the text or the cursor line changes), formatting the line the cursor
// left, auto-case of one line, and, once, Beautify. Usage: ide_bench [lines] [runs].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "editor/block_events.h"
#include "bench_program.h"

namespace {

template <class F>
double median_ms(int runs, F&& f) {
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
        g_app.cur.touch(g_app.cur.cursor_line, 1, 1);
        run_syntax_check();
    };
    std::printf("syntax check:                        %8.3f ms median of %d\n", median_ms(runs, keystroke), runs);
    // Every fold collapsed: carrying the collapsed states over costs its most.
    for (auto& f : g_app.cur.folds) f.collapsed = true;
    std::printf("syntax check, all folds collapsed:   %8.3f ms\n", median_ms(runs, keystroke));

    Buffer& b = g_app.cur;
    int last = n - 2;
    double format = median_ms(runs, [&] {
        b.auto_format_line(last, true);
        b.lines[last] = "  x = 1";
    });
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
    // Keys that move the lines below: Enter at the start of a line in the middle, and Backspace
    // joining it again, each followed by the check as the window runs it.
    int mid = n / 2;
    for (auto& f : b.folds) f.collapsed = false;
    double enter = median_ms(runs, [&] {
        b.cursor_line = mid;
        b.cursor_col = 0;
        b.insert_newline(true);
        run_syntax_check();
    });
    b.lines.erase(b.lines.begin() + mid, b.lines.begin() + mid + runs);
    b.touch();
    run_syntax_check();
    std::printf("Enter at a line's start, checked:    %8.3f ms\n", enter);
    double pair = median_ms(runs, [&] {
        b.cursor_line = mid;
        b.cursor_col = 0;
        b.insert_newline(true);
        run_syntax_check();
        b.delete_forward();  // the blank line joins the line below again, as Backspace there does
        run_syntax_check();
    });
    std::printf("Enter, then the join, both checked:  %8.3f ms\n", pair);
    double beautify = median_ms(std::max(runs / 5, 1), [&] { b.beautify(true); });
    std::printf("beautify:                            %8.3f ms\n", beautify);
    return 0;
}
