/*
 * Builds an outside command in two forms at once: each call appends to the argument list and to
 * the shown text, so both keep the same order. Only the list reaches the host layer when the
 * command runs, and calls can be chained because they return the object.
 */
#include "driver/tool_command.h"

#include "driver/host/host.h"

ToolCommand::ToolCommand(const std::string& program, bool quoted) {
    argv_.push_back(program);
    text_ = quoted ? "\"" + program + "\"" : program;
}

ToolCommand& ToolCommand::arg(const std::string& a) {
    argv_.push_back(a);
    text_ += " " + a;
    return *this;
}

ToolCommand& ToolCommand::path(const std::string& p) {
    argv_.push_back(p);
    text_ += " \"" + p + "\"";
    return *this;
}

ToolCommand& ToolCommand::path_shown_as(const std::string& p, const std::string& shown) {
    argv_.push_back(p);
    text_ += " \"" + shown + "\"";
    return *this;
}

// With prefix "-o" and path "a b" the list gets -oa b and the text shows -o"a b".
ToolCommand& ToolCommand::joined(const std::string& prefix, const std::string& p) {
    argv_.push_back(prefix + p);
    text_ += " " + prefix + "\"" + p + "\"";
    return *this;
}

int ToolCommand::run(const std::string& output_path) const { return ts::host::run_program(argv_, output_path); }

ToolCommand find_tool(const std::vector<std::string>& candidates, const std::string& bare_name) {
    for (const auto& c : candidates)
        if (ts::host::is_runnable_file(c)) return ToolCommand(c, true);
    return ToolCommand(bare_name, false);
}
