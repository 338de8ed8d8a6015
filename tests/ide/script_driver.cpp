// tsl6ide driven by a script: the real IDE (window, event loop, commands, compiler jobs) with a
// frame hook that pushes SDL events from a script file, waits for jobs and files, and writes
// cell dumps of the screen and the editor's state for the test to check.
//
//   tsl6ide_scripted SCRIPT [IDE arguments...]
//
// Script lines (# starts a comment):
//   key NAME [ctrl] [shift] [alt]   a key press by SDL key name ("F5", "Return", "a", "Keypad 8")
//   press NAME [shift] [alt]        the same with the text a keyboard sends behind it ("f" gives f)
//   text TEXT                       typed text (the rest of the line)
//   click COL ROW [shift] [double]  left click at the middle of a cell; rclick COL ROW: right click
//   drag COL ROW COL ROW            left button down, moved and released
//   wheel N [COL ROW]               wheel notches (positive away from the user), with the mouse
//                                   at that cell (a negative ROW counts from the bottom)
//   frames N                        let N turns of the loop pass
//   wait_job                        until no compile job runs
//   wait_file PATH                  until PATH exists
//   dump PATH                       the screen's characters, one row a line
//   state PATH                      the editor's cursor, selection, file and texts
//   clip_set TEXT / clip_get PATH   the clipboard
//   resize W H                      the window made W by H pixels
//   box REPLY [TEXT]                native boxes from now on answered with REPLY (yes, no, cancel,
//                                   ok); while each is up, TEXT is typed, then Enter and a click
//                                   land in the IDE's window; state lists the boxes as box=TEXT
//   box ide                         native boxes from now on the IDE's own, answered by the script's
//                                   next lines; state shows one that is up as native_box=TEXT and
//                                   native_box_focus=BUTTON
//   close                           the window's close button (the IDE asks as it does for it)
//   quit                            ends the IDE without asking
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "boxes/dialogs.h"
#include "boxes/file_dialog.h"
#include "boxes/native_box.h"
#include "core/app_state.h"
#include "core/ide_main.h"
#include "help_manager.h"
#include "host/host.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "screen_recorder.h"

namespace {

std::vector<std::string> g_lines;
size_t g_next = 0;
int g_idle_frames = 0;
std::string g_wait_file;
bool g_wait_job = false;
std::chrono::steady_clock::time_point g_wait_start;
host::BoxReply g_box_reply = host::BoxReply::cancel;
std::string g_box_typing;
std::vector<std::string> g_boxes;

void fail(const std::string& why) {
    std::fprintf(stderr, "script line %zu: %s\n", g_next, why.c_str());
    std::exit(3);
}

// A key press and release; typed: with the text a keyboard sends between them (none with Ctrl).
void push_key(SDL_Keycode key, Uint16 mod, bool typed = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    if (typed && key >= 32 && key < 127 && !(mod & KMOD_CTRL)) {
        char c = static_cast<char>(key);
        if ((mod & KMOD_SHIFT) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        t.text.text[0] = c;
        SDL_PushEvent(&t);
    }
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

void push_text(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text.c_str());
    SDL_PushEvent(&e);
}

void push_button(Uint32 type, Uint8 button, int x, int y, int clicks) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void push_motion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    SDL_PushEvent(&e);
}

// The native box of a scripted session: what the user typed and clicked meanwhile arrives in
// the IDE's queue, as it does when the box lacks the keyboard.
host::BoxReply scripted_box(const std::string&, const std::string& text, host::BoxKind, host::BoxButtons buttons) {
    g_boxes.push_back(text);
    for (char c : g_box_typing) push_key(static_cast<unsigned char>(c), 0, true);
    if (!g_box_typing.empty()) {
        push_key(SDLK_RETURN, 0);
        push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 40, 1);
        push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 40, 1);
    }
    if (buttons == host::BoxButtons::ok && g_box_reply != host::BoxReply::ok) return host::BoxReply::ok;
    if (buttons == host::BoxButtons::yes_no && g_box_reply != host::BoxReply::yes) return host::BoxReply::no;
    return g_box_reply;
}

int cell_x(int col) { return col * cell_w() + cell_w() / 2; }
int cell_y(int row) { return row * cell_h() + cell_h() / 2; }

bool has_word(const std::vector<std::string>& words, const char* w) {
    for (const std::string& s : words)
        if (s == w) return true;
    return false;
}

void write_dump(const std::string& path) {
    ScreenRecorder rec(g_app.win_w, g_app.win_h, cell_w(), cell_h());
    ScreenTarget* was = g_screen;
    g_screen = &rec;
    render_frame();
    g_screen = was;
    std::ofstream out(path, std::ios::binary);
    for (int r = 0; r < rec.rows(); ++r) out << rec.row_text(r) << "\n";
}

void write_state(const std::string& path) {
    const Buffer& b = g_app.cur;
    std::ofstream out(path, std::ios::binary);
    out << "file=" << b.filename << "\ncursor=" << b.cursor_line + 1 << ":" << b.cursor_col + 1
        << "\nselection=" << b.sel_anchor_line << "," << b.sel_anchor_col << "-" << b.sel_end_line << ","
        << b.sel_end_col << "\ndirty=" << b.dirty << "\nmodules=" << g_app.modules.size()
        << "\njob_running=" << g_app.job_running
        << "\nhelp_topic=" << (g_help.state.topic_open && g_help.state.topic ? g_help.state.topic->name : "")
        << "\nhelp_index=" << g_help.state.index_open << "\nhelp_search=" << g_help.state.search_open
        << "\nscroll_top=" << b.scroll_top + 1 << "\n";
    // SDL keeps the texture through which it uploads a window surface under this name.
    SDL_RendererInfo info{};
    if (g_app.renderer && SDL_GetRendererInfo(g_app.renderer, &info) == 0)
        out << "renderer=" << info.name
            << "\ntexture_framebuffer=" << (SDL_GetWindowData(g_app.window, "_SDL_WindowTextureData") != nullptr)
            << "\n";
    if (any_dialog_open()) out << "field=" << g_app.dlg_text << "\nchange_to=" << g_app.change_to << "\n";
    if (g_file_dlg.open) out << "file_name=" << g_file_dlg.name << "\nfile_error=" << g_file_dlg.error << "\n";
    for (const std::string& s : g_app.status_lines) out << "status=" << s << "\n";
    for (const std::string& s : g_boxes) out << "box=" << s << "\n";
    if (g_native_box_state.open) {
        for (const std::string& s : g_native_box_state.lines) out << "native_box=" << s << "\n";
        out << "native_box_focus=" << g_native_box_state.focus << "\n";
    }
    if (g_app.msg_open)
        for (const std::string& s : g_app.msg_lines) out << "msg=" << s << "\n";
    for (const std::string& l : b.lines) out << "|" << l << "\n";
}

bool waiting() {
    if (g_idle_frames > 0) {
        --g_idle_frames;
        return true;
    }
    if (!g_wait_job && g_wait_file.empty()) return false;
    if (std::chrono::steady_clock::now() - g_wait_start > std::chrono::seconds(120)) fail("timed out waiting");
    if (g_wait_job && g_app.job_running) return true;
    g_wait_job = false;
    if (!g_wait_file.empty() && !host::file_exists(g_wait_file)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    }
    g_wait_file.clear();
    return false;
}

// Runs one script line; returns how many frames to let pass before the next.
int run_line(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    std::vector<std::string> words;
    for (std::istringstream w(rest); w >> cmd;) words.push_back(cmd);
    in.clear();
    in.str(line);
    in >> cmd;
    if (cmd == "key" || cmd == "press") {
        std::string name = words.empty() ? "" : words[0];
        SDL_Keycode key = name.size() == 1 ? static_cast<SDL_Keycode>(name[0]) : SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN) fail("no key " + name);
        Uint16 mod = (has_word(words, "ctrl") ? KMOD_LCTRL : 0) | (has_word(words, "shift") ? KMOD_LSHIFT : 0) |
                     (has_word(words, "alt") ? KMOD_LALT : 0);
        push_key(key, mod, cmd == "press");
    } else if (cmd == "text") {
        push_text(rest);
    } else if (cmd == "click" || cmd == "rclick") {
        int x = cell_x(std::stoi(words.at(0))), y = cell_y(std::stoi(words.at(1)));
        Uint8 button = cmd == "click" ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
        if (has_word(words, "shift")) SDL_SetModState(KMOD_LSHIFT);
        push_motion(x, y, 0);
        push_button(SDL_MOUSEBUTTONDOWN, button, x, y, has_word(words, "double") ? 2 : 1);
        push_button(SDL_MOUSEBUTTONUP, button, x, y, 1);
        return 2;
    } else if (cmd == "drag") {
        int x1 = cell_x(std::stoi(words.at(0))), y1 = cell_y(std::stoi(words.at(1)));
        int x2 = cell_x(std::stoi(words.at(2))), y2 = cell_y(std::stoi(words.at(3)));
        push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x1, y1, 1);
        push_motion(x2, y2, SDL_BUTTON_LMASK);
        push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x2, y2, 1);
    } else if (cmd == "wheel") {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = std::stoi(words.at(0));
        if (words.size() >= 3) {
            int row = std::stoi(words[2]);
            e.wheel.mouseX = cell_x(std::stoi(words[1]));
            e.wheel.mouseY = cell_y(row < 0 ? g_app.win_h / cell_h() + row : row);
        }
        SDL_PushEvent(&e);
    } else if (cmd == "frames") {
        return std::stoi(words.at(0));
    } else if (cmd == "wait_job") {
        g_wait_job = true;
    } else if (cmd == "wait_file") {
        g_wait_file = rest;
    } else if (cmd == "dump") {
        write_dump(rest);
    } else if (cmd == "state") {
        write_state(rest);
    } else if (cmd == "clip_set") {
        SDL_SetClipboardText(rest.c_str());
    } else if (cmd == "clip_get") {
        char* text = SDL_GetClipboardText();
        std::ofstream(rest, std::ios::binary) << (text ? text : "");
        SDL_free(text);
    } else if (cmd == "resize") {
        SDL_SetWindowSize(g_app.window, std::stoi(words.at(0)), std::stoi(words.at(1)));
        return 10;
    } else if (cmd == "box") {
        std::string reply = words.empty() ? "" : words[0];
        if (reply == "ide") {
            g_native_box = g_default_native_box;
            return 1;
        }
        g_box_reply = reply == "yes"  ? host::BoxReply::yes
                      : reply == "no" ? host::BoxReply::no
                      : reply == "ok" ? host::BoxReply::ok
                                      : host::BoxReply::cancel;
        g_box_typing = rest.size() > reply.size() ? rest.substr(reply.size() + 1) : "";
        g_native_box = scripted_box;
    } else if (cmd == "close") {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    } else if (cmd == "quit") {
        g_app.running = false;
    } else {
        fail("unknown command " + cmd);
    }
    return 1;
}

void run_script() {
    if (waiting()) return;
    while (g_next < g_lines.size()) {
        const std::string& line = g_lines[g_next++];
        if (line.empty() || line[0] == '#') continue;
        g_wait_start = std::chrono::steady_clock::now();
        g_idle_frames = run_line(line);
        if (g_idle_frames > 0 || g_wait_job || !g_wait_file.empty()) return;
    }
    if (g_next >= g_lines.size()) g_app.running = false;
}

// A turn of the script; the IDE comes back for the next within a frame's time even when idle.
uint32_t step() {
    // Keys pressed by the script must not carry a Shift the script set for a click.
    SDL_SetModState(KMOD_NONE);
    g_app.splash_on = false;
    run_script();
    return 16;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tsl6ide_scripted SCRIPT [file]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    for (std::string line; std::getline(in, line);) g_lines.push_back(line);
    g_frame_hook = step;
    argv[1] = argv[0];
    return ide_main(argc - 1, argv + 1);
}
