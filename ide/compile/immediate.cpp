// The Immediate window's one-line programs: the line alone is written into a file of the IDE's own
// private temporary folder, compiled and run. The program's end shows the runtime's own prompt and
// waits for a key, as every program run from the IDE does.
#include "compile/compile_job.h"
#include "core/app_state.h"
#include "host/host.h"

static const char kImmediateFile[] = "TSL6IMM.BAS";

static bool only_blanks(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// Where the Immediate file goes: never a fixed name in a folder that other users can write.
static std::string immediate_path() {
    std::string dir = host::private_temp_dir();
    if (!dir.empty()) return dir + kImmediateFile;
    return std::string(".") + host::kPathSep + kImmediateFile;
}

void run_immediate_line() {
    if (g_app.job_running || only_blanks(g_app.imm_text)) return;
    Buffer scratch;
    scratch.lines[0] = g_app.imm_text;
    scratch.cursor_line = -1;
    scratch.expand_print_shortcut(0);
    if (scratch.lines[0] != g_app.imm_text) {
        g_app.imm_text = scratch.lines[0];
        g_app.imm_cursor = static_cast<int>(g_app.imm_text.size());
    }
    std::string path = immediate_path();
    std::string text = g_app.imm_text + "\r\n";
    if (host::replace_file(path, text) != host::WriteResult::ok) {
        show_msg("Immediate", "Cannot write " + path);
        return;
    }
    start_compile(kImmediate, path);
}
