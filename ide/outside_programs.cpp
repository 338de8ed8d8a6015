/*
 * Looks for a desktop program among the candidate names of the platform it is built for, starts it
 * from an argument vector, and shows a message when it is not found or does not start. Printing
 * takes the same find-then-start route, with Notepad on Windows and lp or lpr elsewhere.
 */
#include "outside_programs.h"

#include <filesystem>
#include <vector>

#include "app_state.h"
#include "host/host.h"

struct ProgramChoice {
  const char* what;  // as the user reads it in a message
  std::vector<std::string> names;
};

// The choices are function-local statics, so the returned reference stays valid after the call. A
// value other than text_editor and calculator gets the terminal.
static const ProgramChoice& choice(OutsideProgram which) {
#ifdef _WIN32
  static const ProgramChoice editor{"Notepad", {"notepad.exe"}};
  static const ProgramChoice calc{"Calculator", {"calc.exe"}};
  static const ProgramChoice term{"Command Prompt", {"cmd.exe"}};
#else
  static const ProgramChoice editor{"A text editor", {"gedit", "gnome-text-editor", "kate", "mousepad", "xed", "pluma", "leafpad"}};
  static const ProgramChoice calc{"A calculator", {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}};
  static const ProgramChoice term{"A terminal", {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "xterm"}};
#endif
  switch (which) {
    case OutsideProgram::text_editor: return editor;
    case OutsideProgram::calculator: return calc;
    default: return term;
  }
}

void start_outside_program(OutsideProgram which, const std::string& folder) {
  const ProgramChoice& c = choice(which);
  std::string program = host::find_program(c.names);
  if (program.empty()) {
    show_msg("Not available", std::string(c.what) + " is not available on this system.");
    return;
  }
  if (!host::start_tool({program}, folder)) show_msg("Not available", "Could not start " + program + ".");
}

void print_file(const std::string& path) {
#ifdef _WIN32
  // Notepad prints the file itself and ends.
  std::string program = host::find_program({"notepad.exe"});
  // The start is tried only once Notepad was found; both failures share one message.
  if (program.empty() || !host::start_tool({program, "/p", path}, "")) show_msg("Print", "Could not start Notepad to print.");
#else
  std::string program = host::find_program({"lp", "lpr"});
  if (program.empty()) {
    show_msg("Print", "Printing is not available on this system.");
    return;
  }
  // An absolute path never starts with a dash, so it never reads as an option.
  std::error_code ec;
  // With ec, a failure is reported in the code instead of thrown, and the test below then skips
  // the start.
  std::string full = std::filesystem::absolute(path, ec).string();
  if (ec || !host::start_tool({program, full}, "")) show_msg("Print", "Could not start " + program + " to print.");
#endif
}
