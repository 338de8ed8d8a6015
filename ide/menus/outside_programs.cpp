/*
 * Starts a desktop program or prints a file through the host layer, and shows the user a message
 * when either fails.
 */
#include "menus/outside_programs.h"

#include "core/app_state.h"
#include "host/host.h"

void start_outside_program(OutsideProgram which, const std::string& folder) {
    const host::ToolChoice& c = host::tool_choice(which);
    std::string program = host::find_program(c.names);
    if (program.empty()) {
        show_msg("Not available", std::string(c.what) + " is not available on this system.");
        return;
    }
    if (!host::start_tool({program}, folder)) show_msg("Not available", "Could not start " + program + ".");
}

void print_file(const std::string& path) {
    // An empty string means success; otherwise it is the text to show.
    const std::string failure = host::print_file(path);
    if (!failure.empty()) show_msg("Print", failure);
}
