// What the model asks of the shell: native message boxes, the file dialogs, the window title,
// keeping the view inside the text, and the tick clock. The shell fills g_shell at start-up; the
// defaults answer like a user who cancels, so nothing is lost when a hook is missing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class BoxIcon { error, warning, information, question, none };
enum class BoxAnswer { yes, no, cancel };

// The rest of a command after a step that may wait for the user in a dialog of the IDE's own
// loop: it runs once the step succeeded, perhaps long after the call that began the step has
// returned. After a cancel or a failure nothing runs, which ends the command.
using Then = std::function<void()>;
// The same after a file dialog: the chosen file's full path.
using ThenPath = std::function<void(const std::string& path)>;

struct ShellHooks {
    // A native box titled kAppTitle with an OK button.
    std::function<void(const std::string& text, BoxIcon icon)> message_box;
    // A native Yes/No question titled kAppTitle: yes or no.
    std::function<BoxAnswer(const std::string& text)> ask_yes_no;
    // A native Yes/No/Cancel question titled kAppTitle.
    std::function<BoxAnswer(const std::string& text)> ask_yes_no_cancel;
    // The Save As dialog for a BASIC file.
    std::function<void(ThenPath then)> save_as_dialog;
    // The Create File dialog for a new module's file.
    std::function<void(ThenPath then)> create_file_dialog;
    // The Open dialog for an existing BASIC file.
    std::function<void(ThenPath then)> open_dialog;
    std::function<void(const std::string& title)> set_window_title;
    // Keeps the scroll position of cur inside its text.
    std::function<void()> clamp_scroll;
    // Milliseconds since some fixed start (the tick of the status-panel timer).
    std::function<uint32_t()> ticks;
};

extern ShellHooks g_shell;

void shell_message_box(const std::string& text, BoxIcon icon);
BoxAnswer shell_ask(const std::string& text);
BoxAnswer shell_ask_yes_no(const std::string& text);
void shell_save_as(ThenPath then);
void shell_create_file(ThenPath then);
void shell_open_dialog(ThenPath then);
// Runs then when there is one.
void go_on(const Then& then);
void shell_set_title(const std::string& title);
void shell_clamp_scroll();
uint32_t shell_ticks();
