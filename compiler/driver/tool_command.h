// An outside command: the argument vector that is run and the text that is shown for it.
//
// The shown text keeps the compiler's documented command form (a found tool and every path in
// double quotes); what runs is the argument vector, so that no name can change the command.
#pragma once

#include <string>
#include <vector>

class ToolCommand {
public:
    // A tool found below the compiler is shown as its path in quotes; a bare name as it is.
    ToolCommand(const std::string& program, bool quoted);

    ToolCommand& arg(const std::string& a);                                // shown as is
    ToolCommand& path(const std::string& p);                               // shown in quotes
    ToolCommand& joined(const std::string& prefix, const std::string& p);  // prefix"p", one argument
    // Runs with p and shows shown in its place, in quotes: a file written under a temporary name.
    ToolCommand& path_shown_as(const std::string& p, const std::string& shown);

    const std::vector<std::string>& argv() const { return argv_; }
    const std::string& text() const { return text_; }

    // Runs the command; with an output path its standard output and error go to that file.
    int run(const std::string& output_path = "") const;

private:
    std::vector<std::string> argv_;
    std::string text_;
};

// The program to run for a tool: the first candidate that is a runnable file (quoted when shown),
// else the bare name for the search path.
ToolCommand find_tool(const std::vector<std::string>& candidates, const std::string& bare_name);
