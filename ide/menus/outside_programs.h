// The desktop programs the Options menu and Print start: each found among the usual programs of
// the host and started from an argument vector, or a message saying it is not available.
#pragma once

#include <string>

#include "host/host.h"

using OutsideProgram = host::DesktopTool;

// Starts the program (the terminal in folder, ours when empty).
void start_outside_program(OutsideProgram which, const std::string& folder);
// Prints a saved file through the host's print command.
void print_file(const std::string& path);
