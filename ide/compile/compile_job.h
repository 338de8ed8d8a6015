// Compile and run jobs: the compiler runs as a hidden child on a worker thread that collects
// its output lines under one lock; the UI thread polls once a frame, shows the lines, and on
// the end either starts the program or finds the first error and places the cursor on it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host {
class PipedChild;
}

struct CompileJob {
    std::thread thread_handle;
    std::atomic<int> done{0};
    std::mutex lock;                        // guards output_lines while the worker runs
    std::string command_line;               // the command as the user would read it
    std::vector<std::string> command_args;  // what is started: compiler, main module, modules
    std::string work_dir;
    std::string source_path;
    std::string exe_path;
    std::vector<std::string> source_files;
    std::vector<std::string> output_lines;
    size_t lines_shown = 0;
    uint32_t exit_code = 1;
    int mode = 0;  // 0 Make EXE, 1 compile and run, 2 Immediate line
    // The EXE of an earlier compile, moved aside under kept_exe while this one runs and put back
    // unless this one succeeds. One that could not be moved stays in place with its write time:
    // only a newer file then counts as this compile's result.
    std::string kept_exe;
    bool old_exe_kept = false;
    int64_t old_exe_time = 0;
    // The compiler's own temporary folder, removed with all in it when the compiler ends; and
    // the files beside the modules that the compile would write and that did not exist before
    // it, removed when it is cancelled.
    std::string scratch_dir;
    std::vector<std::string> new_outputs;
    // Under lock: the running compiler while the worker reads it, and whether the user cancelled.
    host::PipedChild* child = nullptr;
    bool cancelled = false;
};

extern std::string COMPILER_EXE;
// The one job record. It is never destroyed, so a worker still running when the IDE ends
// never touches freed memory (the compiler it waits for is left to finish on its own).
extern CompileJob& g_job;

// Mode numbers of start_compile.
constexpr int kMakeExe = 0, kCompileRun = 1, kImmediate = 2;

std::string get_compiler_exe();
void start_compile(int mode, const std::string& source);
unsigned compile_thread(void*);
void poll_compile_job();
// Ends a running compile: the compiler is stopped and the job finishes as cancelled.
void cancel_compile();
// Before the IDE quits: a running compile ends as a cancelled one does, and the EXE files are
// left as the compile's end leaves them (a finished one that succeeded keeps its EXE).
void end_compile_for_exit();
void run_immediate_line();
std::string build_run_cmd(const std::string& exe, const std::string& params);
// Starts cmd (made by build_run_cmd) detached in the EXE's folder; false when the EXE is not
// there or cannot be started, and then reason (when given) says why.
bool launch_program(const std::string& exe, const std::string& cmd, std::string* reason = nullptr);
// Runs exe with the COMMAND$ parameters; a program that cannot be started says so in the status
// panel ("Error: could not start " + exe), and why on the line below.
bool run_program(const std::string& exe, const std::string& params);
bool exe_is_stale(const std::string& main);

// The EXE a compile of source produces: its extension replaced by ".exe".
std::string expected_exe(const std::string& source);

// The error found in a failed job's output.
struct CompileError {
    bool found = false;  // a "<line>:<column>" position was found
    std::string message;
    std::string module;
    int line = 0;
    int column = 0;
    bool column_known = true;  // false: the message named its line alone
    std::string file;          // an included file the line and column are in, as the compiler names it
};
CompileError find_compile_error(const std::vector<std::string>& lines, const std::vector<std::string>& source_files,
                                const std::string& source_path, uint32_t exit_code);
// Reads the lines of an included file, named as the compiler names it (relative to the module's
// folder); false when there is none.
using IncludeReader = std::function<bool(const std::string& name, std::vector<std::string>& lines)>;
// The index of the line of a module that includes file ($INCLUDE: 'file'), directly or through
// the files it includes (read by read), or -1.
int find_include_line(const std::vector<std::string>& lines, const std::string& file, const IncludeReader& read = {});
// Splits a stream of output bytes into lines: pending keeps the unfinished tail.
void take_output_lines(std::string& pending, std::vector<std::string>& out);
