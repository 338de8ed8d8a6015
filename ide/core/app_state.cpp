/*
 * Holds the globals that the shell and the model code share, and passes requests that need a
 * window on through the function table g_shell. Each wrapper tests its hook before the call, so
 * the code also runs with no shell installed: a question then answers no or cancel, and a dialog
 * request returns without ever running its continuation. Callers must therefore put work that
 * depends on a chosen path inside the continuation, not after the call.
 */
#include "core/app_state.h"

#include <chrono>
#include <utility>

#include "core/shell_hooks.h"
#include "editor/block_events.h"

AppState g_app;
bool g_buffer_swapped = false;
int g_scheme_idx = 0;
ShellHooks g_shell;

const char* const kAppTitle = "Tarsel Basic 7.1";
const char* const kBaseTitle = "Tarsel Basic 7.1 - by the TarselBASIC developers";

void show_msg(const std::string& title, const std::string& text) {
    g_app.msg_title = title;
    g_app.msg_lines.clear();
    size_t start = 0;
    // Text "a\nb" gives two lines, a line feed at the end gives a last empty line, and empty text
    // gives one empty line, so msg_lines is never left empty.
    for (;;) {
        size_t nl = text.find('\n', start);
        g_app.msg_lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    g_app.msg_open = true;
    g_app.msg_scroll = TextScroll();
    g_app.menu_active = false;
    g_app.menu_title_sel = -1;
    g_app.menu_open = -1;
    g_app.menu_item = -1;
}

void run_syntax_check() { syntax_check_buffer(g_app.cur, g_app.opt_folding, g_app.syntax_errors); }

void shell_message_box(const std::string& text, BoxIcon icon) {
    if (g_shell.message_box) g_shell.message_box(text, icon);
}

BoxAnswer shell_ask_yes_no(const std::string& text) {
    return g_shell.ask_yes_no ? g_shell.ask_yes_no(text) : BoxAnswer::no;
}

BoxAnswer shell_ask(const std::string& text) {
    return g_shell.ask_yes_no_cancel ? g_shell.ask_yes_no_cancel(text) : BoxAnswer::cancel;
}

void shell_save_as(ThenPath then) {
    if (g_shell.save_as_dialog) g_shell.save_as_dialog(std::move(then));
}

void shell_create_file(ThenPath then) {
    if (g_shell.create_file_dialog) g_shell.create_file_dialog(std::move(then));
}

void shell_open_dialog(ThenPath then) {
    if (g_shell.open_dialog) g_shell.open_dialog(std::move(then));
}

void go_on(const Then& then) {
    if (then) then();
}

void shell_set_title(const std::string& title) {
    if (g_shell.set_window_title) g_shell.set_window_title(title);
}

void shell_clamp_scroll() {
    if (g_shell.clamp_scroll) g_shell.clamp_scroll();
}

uint32_t shell_ticks() {
    if (g_shell.ticks) return g_shell.ticks();
    // Set at the first call, so without a hook the ticks count from then and begin at 1.
    static const auto start = std::chrono::steady_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return static_cast<uint32_t>(ms.count()) + 1;
}
