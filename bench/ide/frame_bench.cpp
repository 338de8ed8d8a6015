// Frame cost of the IDE's window: the real IDE (window, event loop, drawing) on a large program,
// driven through the frame hook. Reports the share of one core the process takes while nothing
// happens (the loop left to sleep as it does for a user), the time from a key entering the queue
// to the end of the present that shows it, and where a frame's time goes: the drawing calls and the present.
// Run it on a display (Xvfb will do); SDL_RENDER_DRIVER picks the renderer to compare.
// The keys work on the line given (the first by default), the window scrolled to it: "type" puts a
// letter there and takes it back with Backspace; "enter" splits the line at its start with Enter
// and joins it again with Backspace, keys that change the line count and move the blocks below.
//   ide_frame_bench [lines] [idle seconds] [keys] [line] [type|enter]
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_program.h"
#include "core/app_state.h"
#include "core/ide_main.h"
#include "screen/frame.h"
#include "screen/sdl_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

int g_idle_seconds = 5, g_keys = 40, g_line = 1;
bool g_enter = false;
int g_frame = 0;
Clock::time_point g_mark;
double g_cpu_mark = 0;
std::vector<double> g_key_ms, g_draw_ms, g_present_ms;
double g_idle_share = 0;
std::string g_renderer = "none";
enum class Phase { warm_up, idle, keys, parts, done } g_phase = Phase::warm_up;

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A letter (or Enter), then Backspace, each a key as the keyboard sends it.
void push_keystroke(int k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = k % 2 ? SDLK_BACKSPACE : g_enter ? SDLK_RETURN : SDLK_x;
    SDL_PushEvent(&e);
    if (k % 2 == 0 && !g_enter) {
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        t.text.text[0] = 'x';
        SDL_PushEvent(&t);
    }
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

uint32_t step() {
    g_app.splash_on = false;
    ++g_frame;
    switch (g_phase) {
    case Phase::warm_up:
        if (g_frame == 1) {
            g_app.cur.cursor_line = std::min(g_line, static_cast<int>(g_app.cur.lines.size())) - 1;
            g_app.cur.cursor_col = 0;
        }
        if (g_frame == 60) {
            g_phase = Phase::idle;
            g_mark = Clock::now();
            g_cpu_mark = cpu_seconds();
            return UINT32_MAX;
        }
        return 16;
    case Phase::idle:
        if (ms_since(g_mark) >= g_idle_seconds * 1000.0) {
            g_idle_share = (cpu_seconds() - g_cpu_mark) / (ms_since(g_mark) / 1000.0);
            g_phase = Phase::keys;
            g_frame = 0;
            return 0;
        }
        return UINT32_MAX;
    case Phase::keys:
        // The turn after a push: the key was handled and the frame drawn and presented.
        if (g_frame > 1) g_key_ms.push_back(ms_since(g_mark));
        if (static_cast<int>(g_key_ms.size()) == g_keys) {
            g_phase = Phase::parts;
            break;
        }
        push_keystroke(g_frame - 1);  // the letter or Enter first
        g_mark = Clock::now();
        return 0;
    case Phase::parts:
        if (SDL_RendererInfo info{}; SDL_GetRendererInfo(g_app.renderer, &info) == 0) g_renderer = info.name;
        for (int i = 0; i < 20; ++i) {
            g_app.caret_on = i % 2;  // a frame that differs from the one before, as the blinking caret makes
            auto t = Clock::now();
            render_frame();
            g_draw_ms.push_back(ms_since(t));
            t = Clock::now();
            present_frame();
            g_present_ms.push_back(ms_since(t));
        }
        g_phase = Phase::done;
        g_app.running = false;
        break;
    case Phase::done: g_app.running = false; break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int lines = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (argc > 2) g_idle_seconds = std::atoi(argv[2]);
    if (argc > 3) g_keys = std::atoi(argv[3]);
    if (argc > 4) g_line = std::atoi(argv[4]);
    std::string kind = argc > 5 ? argv[5] : "type";
    g_enter = kind == "enter";
    if (lines < 10 || g_idle_seconds < 1 || g_keys < 2 || g_line < 1 || (kind != "type" && kind != "enter")) {
        std::fprintf(stderr,
                     "usage: ide_frame_bench [lines >= 10] [idle seconds >= 1] [keys >= 2] [line >= 1] "
                     "[type|enter]\n");
        return 1;
    }
    std::string path = "/tmp/ide_frame_bench_" + std::to_string(getpid()) + ".bas";
    {
        std::ofstream out(path, std::ios::binary);
        for (const std::string& l : make_program(lines)) out << l << "\r\n";
    }
    g_frame_hook = step;
    char arg0[] = "ide_frame_bench";
    std::vector<char> file(path.begin(), path.end());
    file.push_back(0);
    char* args[] = {arg0, file.data(), nullptr};
    int code = ide_main(2, args);
    std::remove(path.c_str());
    std::printf("program: %d lines, %s on line %d; renderer: %s\n", lines,
                g_enter ? "Enter and Backspace joining" : "typing", g_line, g_renderer.c_str());
    std::printf("idle: %.1f %% of one core\n", g_idle_share * 100);
    std::printf("key to screen: %.1f ms median, %.1f ms worst of %zu\n", median(g_key_ms),
                g_key_ms.empty() ? 0.0 : *std::max_element(g_key_ms.begin(), g_key_ms.end()), g_key_ms.size());
    std::vector<double> first, second;
    for (size_t i = 0; i < g_key_ms.size(); ++i) (i % 2 ? second : first).push_back(g_key_ms[i]);
    std::printf("  %s %.1f ms, Backspace %.1f ms (medians)\n", g_enter ? "Enter" : "the letter", median(first),
                median(second));
    std::printf("a changed frame: drawing %.2f ms, present %.2f ms (medians)\n", median(g_draw_ms),
                median(g_present_ms));
    return code;
}
