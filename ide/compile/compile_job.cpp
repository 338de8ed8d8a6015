// The compile job. The worker touches only g_job; the UI thread reads output_lines under the
// lock until it has seen done and joined the worker.
#include "compile/compile_job.h"

#include <filesystem>

#include "core/app_state.h"
#include "host/host.h"
#include "program/modules.h"
#include "core/shell_hooks.h"
#include "program/paths.h"

std::string COMPILER_EXE = get_compiler_exe();
CompileJob& g_job = *new CompileJob;

std::string get_compiler_exe() {
    std::string self = host::exe_path();
    size_t sep = self.find_last_of("\\/");
    if (sep != std::string::npos) {
        std::string beside = self.substr(0, sep) + host::kPathSep + host::kCompilerName;
        if (host::file_exists(beside)) return beside;
    }
    std::string cwd = host::current_dir();
    if (host::file_exists(host::kCompilerName) && !cwd.empty()) return cwd + host::kPathSep + host::kCompilerName;
    return host::kCompilerName;
}

std::string expected_exe(const std::string& source) { return with_extension(source, ".exe"); }

static std::string in_quotes(const std::string& s) { return "\"" + s + "\""; }

static void add_status(const std::string& line) { g_app.status_lines.push_back(line); }

// The compiler's command for source and, when source is the program's main module (and not an
// Immediate line), the program's other modules; full paths, since the child runs in the
// module's folder.
static void set_command(CompileJob& j, int mode, const std::string& source) {
    j.command_line = in_quotes(COMPILER_EXE) + " " + in_quotes(source);
    j.command_args = {COMPILER_EXE, host::full_path(source)};
    j.source_files = {source};
    if (mode == kImmediate || g_app.modules.empty() || path_key(g_app.modules[0]) != path_key(source)) return;
    for (size_t i = 1; i < g_app.modules.size(); ++i) {
        const std::string& m = g_app.modules[i];
        j.command_line += " " + in_quotes(m);
        j.command_args.push_back(host::full_path(m));
        j.source_files.push_back(m);
    }
}

static void show_job_start(int mode, const std::string& source) {
    g_app.status_lines.clear();
    g_app.status_clear_tick = 0;
    std::string name = file_name_of(source);
    if (mode == kImmediate) add_status("Compiling Immediate line...");
    else add_status((mode == kMakeExe ? "Making EXE: " : "Compiling ") + name + "...");
    g_app.job_label = (mode == kMakeExe ? "Making EXE file " : "Compiling ") + name + "...  please wait";
}

// An EXE left by an earlier compile must never pass for the result of this one, and must not
// be lost to one that fails: it waits beside its place until the compile ends. One still waiting
// there from an IDE that ended during a compile is the last good EXE when none took its place.
static void set_old_exe_aside(CompileJob& j) {
    j.kept_exe.clear();
    j.old_exe_kept = false;
    j.old_exe_time = 0;
    std::string aside = j.exe_path + ".tsl6ide~";
    if (!host::file_exists(j.exe_path)) {
        if (host::file_exists(aside)) j.kept_exe = aside;
        return;
    }
    if (host::rename_file(j.exe_path, aside)) {
        j.kept_exe = aside;
        return;
    }
    j.old_exe_kept = true;
    host::last_write_time(j.exe_path, j.old_exe_time);
}

// Success: the compiler said so and wrote the EXE afresh.
static bool fresh_exe_written(const CompileJob& j) {
    if (j.exit_code != 0 || !host::file_exists(j.exe_path)) return false;
    int64_t t = 0;
    return !j.old_exe_kept || (host::last_write_time(j.exe_path, t) && t > j.old_exe_time);
}

// After a compile that failed or was cancelled: whatever it left of an EXE goes, the earlier one
// comes back.
static void restore_old_exe(const CompileJob& j) {
    int64_t t = 0;
    bool written = host::file_exists(j.exe_path) &&
                   (!j.old_exe_kept || (host::last_write_time(j.exe_path, t) && t > j.old_exe_time));
    if (written) host::remove_file(j.exe_path);
    if (!j.kept_exe.empty()) host::rename_file(j.kept_exe, j.exe_path);
}

static void drop_old_exe(const CompileJob& j) {
    if (!j.kept_exe.empty()) host::remove_file(j.kept_exe);
}

// The files beside the modules that a compile writes besides the EXE.
static void note_new_outputs(CompileJob& j) {
    j.new_outputs.clear();
    for (const std::string& m : j.source_files)
        for (const char* ext : {".asm", ".obj"}) {
            std::string out = with_extension(host::full_path(m), ext);
            if (!host::file_exists(out)) j.new_outputs.push_back(out);
        }
}

// The compiler links the EXE under a name of its own beside it ("NAME.exe.tsl6-<number>") and
// removes it itself when a signal ends it; a cancelled compile is ended without that chance.
static void remove_unfinished_exe(const CompileJob& j) {
    namespace fs = std::filesystem;
    const fs::path exe(j.exe_path);
    const std::string prefix = exe.filename().string() + ".tsl6-";
    std::error_code ec;
    fs::directory_iterator it(exe.has_parent_path() ? exe.parent_path() : fs::path("."), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.find_first_not_of("0123456789-", prefix.size()) == std::string::npos)
            host::remove_file(it->path().string());
    }
}

// A cancelled compile leaves nothing behind: its outputs are unfinished.
static void remove_unfinished_outputs(const CompileJob& j) {
    for (const std::string& out : j.new_outputs) host::remove_file(out);
    remove_unfinished_exe(j);
    restore_old_exe(j);
}

void start_compile(int mode, const std::string& source) {
    if (g_app.job_running) return;
    CompileJob& j = g_job;
    j.mode = mode;
    j.source_path = source;
    j.exe_path = expected_exe(source);
    set_old_exe_aside(j);
    j.work_dir = dir_of(source);
    set_command(j, mode, source);
    note_new_outputs(j);
    j.scratch_dir = host::make_scratch_folder();
    j.output_lines.clear();
    j.lines_shown = 0;
    j.done = 0;
    j.exit_code = 1;
    j.cancelled = false;
    show_job_start(mode, source);
    g_app.job_running = true;
    try {
        j.thread_handle = std::thread(compile_thread, nullptr);
    } catch (const std::system_error&) {
        g_app.job_running = false;
        add_status("Error: cannot start the compiler thread");
    }
}

static void append_output(const std::string& line) {
    std::lock_guard<std::mutex> guard(g_job.lock);
    g_job.output_lines.push_back(line);
}

void take_output_lines(std::string& pending, std::vector<std::string>& out) {
    size_t start = 0;
    for (;;) {
        size_t nl = pending.find('\n', start);
        if (nl == std::string::npos) break;
        size_t end = nl;
        while (end > start && (pending[end - 1] == '\r' || pending[end - 1] == '\n')) --end;
        out.push_back(pending.substr(start, end - start));
        start = nl + 1;
    }
    pending.erase(0, start);
}

// The compiler's temporary folder goes before the UI thread learns that the job ended.
static void end_job(CompileJob& j) {
    host::remove_tree(j.scratch_dir);
    j.done.exchange(1);
}

unsigned compile_thread(void*) {
    CompileJob& j = g_job;
    j.exit_code = 1;
    host::PipedChild child;
    switch (child.start(j.command_args, j.work_dir, j.scratch_dir)) {
    case host::PipedChild::Start::pipe_failed:
        append_output("Error: cannot create pipe");
        end_job(j);
        return 0;
    case host::PipedChild::Start::start_failed:
        append_output("Error: cannot start " + COMPILER_EXE);
        end_job(j);
        return 0;
    case host::PipedChild::Start::ok: break;
    }
    {
        std::lock_guard<std::mutex> guard(j.lock);
        j.child = &child;
        if (j.cancelled) child.stop();
    }
    std::string pending;
    std::vector<std::string> lines;
    char buf[1024];
    long n;
    while ((n = child.read(buf, sizeof buf)) > 0) {
        pending.append(buf, static_cast<size_t>(n));
        take_output_lines(pending, lines);
        if (lines.empty()) continue;
        std::lock_guard<std::mutex> guard(j.lock);
        for (std::string& l : lines) j.output_lines.push_back(std::move(l));
        lines.clear();
    }
    if (!pending.empty()) append_output(pending);
    {
        std::lock_guard<std::mutex> guard(j.lock);
        j.child = nullptr;
    }
    j.exit_code = child.wait();
    end_job(j);
    return 0;
}

// Only lines with something to read and plain 7-bit text reach the status panel.
static bool shown_in_panel(const std::string& line) {
    bool visible = false;
    for (unsigned char c : line) {
        if (c >= 0x80) return false;
        if (c != ' ' && c != '\t') visible = true;
    }
    return visible;
}

static void copy_new_lines() {
    std::lock_guard<std::mutex> guard(g_job.lock);
    for (; g_job.lines_shown < g_job.output_lines.size(); ++g_job.lines_shown)
        if (shown_in_panel(g_job.output_lines[g_job.lines_shown])) add_status(g_job.output_lines[g_job.lines_shown]);
}

static void finish_success() {
    CompileJob& j = g_job;
    if (j.mode != kImmediate) {
        g_app.last_exe = j.exe_path;
        g_app.edited_since_compile = false;
    }
    if (j.mode == kMakeExe) add_status("EXE created: " + j.exe_path);
    else if (run_program(j.exe_path, j.mode == kCompileRun ? g_app.command_params : std::string()))
        add_status("Running " + file_name_of(j.exe_path) + "...");
    else return;
    g_app.status_clear_tick = shell_ticks() + 5000;
}

static void place_cursor(Buffer& cur, int line, int column) {
    cur.cursor_line = line - 1;
    cur.cursor_col = std::min(column - 1, static_cast<int>(cur.lines[cur.cursor_line].size()));
    cur.clear_selection();
    cur.mouse_selecting = false;
    g_app.imm_focus = false;
}

// An included file's lines, the file named as the compiler names it: under the module's folder
// (a rooted name stands alone).
static bool read_included(const std::string& folder, const std::string& name, std::vector<std::string>& lines) {
    std::string bytes;
    if (!host::read_file((std::filesystem::path(folder) / name).string(), bytes)) return false;
    lines = split_lines(bytes);
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// A file the module includes is no module of the program: the message names the place in it, and
// the cursor goes to the module's $INCLUDE line of that file, or of the included file that
// includes it, when it has one.
static void place_in_include(const CompileError& e, std::string& message) {
    Buffer& cur = g_app.cur;
    const std::string folder = dir_of(cur.path);
    auto read = [&](const std::string& name, std::vector<std::string>& lines) {
        return read_included(folder, name, lines);
    };
    const int include = path_key(cur.path) == path_key(e.module) ? find_include_line(cur.lines, e.file, read) : -1;
    if (include >= 0) place_cursor(cur, include + 1, 1);
    message += "\n\nLine " + std::to_string(e.line) + ", column " + std::to_string(e.column) + " in " + e.file;
}

static void place_error(const CompileError& e, std::string& message) {
    CompileJob& j = g_job;
    if (j.source_files.size() > 1) {
        switch_to_file(e.module);
        if (path_key(e.module) != path_key(j.source_path)) message = file_name_of(e.module) + ": " + message;
    }
    if (!e.file.empty()) {
        place_in_include(e, message);
        return;
    }
    Buffer& cur = g_app.cur;
    if (e.line > static_cast<int>(cur.lines.size()) || path_key(cur.path) != path_key(e.module)) return;
    place_cursor(cur, e.line, e.column);
    message += "\n\nLine " + std::to_string(e.line);
    if (e.column_known) message += ", column " + std::to_string(e.column);
}

static void finish_failure() {
    CompileJob& j = g_job;
    CompileError e = find_compile_error(j.output_lines, j.source_files, j.source_path, j.exit_code);
    std::string message = e.message;
    add_status("Compilation failed.");
    if (e.found && j.mode != kImmediate) place_error(e, message);
    show_msg(j.mode == kImmediate ? "Immediate" : "Error", message);
}

void cancel_compile() {
    if (!g_app.job_running) return;
    std::lock_guard<std::mutex> guard(g_job.lock);
    if (g_job.cancelled) return;
    g_job.cancelled = true;
    if (g_job.child) g_job.child->stop();
    g_app.job_label = "Cancelling...";
    g_app.status_lines.push_back("Cancelling the compile...");
}

void end_compile_for_exit() {
    if (!g_app.job_running) return;
    if (g_job.done.load() == 0) cancel_compile();
    if (g_job.thread_handle.joinable()) g_job.thread_handle.join();
    g_app.job_running = false;
    if (g_job.cancelled) remove_unfinished_outputs(g_job);
    else if (fresh_exe_written(g_job)) drop_old_exe(g_job);
    else restore_old_exe(g_job);
}

void poll_compile_job() {
    if (!g_app.job_running) return;
    int done = g_job.done.load();
    copy_new_lines();
    if (done == 0) return;
    if (g_job.thread_handle.joinable()) g_job.thread_handle.join();
    g_app.job_running = false;
    if (g_job.cancelled) {
        remove_unfinished_outputs(g_job);
        add_status("Compile cancelled.");
        g_app.status_clear_tick = shell_ticks() + 5000;
    } else if (fresh_exe_written(g_job)) {
        drop_old_exe(g_job);
        finish_success();
    } else {
        restore_old_exe(g_job);
        finish_failure();
    }
}

std::string build_run_cmd(const std::string& exe, const std::string& params) {
    std::string cmd = in_quotes(exe);
    if (!params.empty()) cmd += " " + params;
    return cmd;
}

// The reason has a line of its own, which a long path does not push out of the panel's width,
// and stays until the next job or edit.
bool run_program(const std::string& exe, const std::string& params) {
    std::string reason;
    if (launch_program(exe, build_run_cmd(exe, params), &reason)) return true;
    add_status("Error: could not start " + exe);
    add_status("  " + reason);
    g_app.status_clear_tick = 0;
    return false;
}

bool launch_program(const std::string& exe, const std::string& cmd, std::string* reason) {
    // A missing EXE would otherwise reach the system's loader (Wine here) and fail out of sight.
    if (!host::file_exists(exe)) {
        if (reason) *reason = "the file does not exist";
        return false;
    }
    // The host starts the program from its path and the parameter text after it.
    std::string head = in_quotes(exe);
    std::string params = cmd;
    if (cmd.compare(0, head.size(), head) == 0) {
        params = cmd.substr(head.size());
        if (!params.empty() && params[0] == ' ') params.erase(0, 1);
    }
    return host::launch_detached(exe, params, dir_of(exe), reason);
}

bool exe_is_stale(const std::string& main) {
    int64_t exe_time, t;
    if (!host::last_write_time(g_app.last_exe, exe_time)) return true;
    if (!main.empty() && host::last_write_time(main, t) && t > exe_time) return true;
    if (!g_app.modules.empty() && path_key(g_app.modules[0]) == path_key(main))
        for (size_t i = 1; i < g_app.modules.size(); ++i)
            if (host::last_write_time(g_app.modules[i], t) && t > exe_time) return true;
    if (!host::last_write_time(COMPILER_EXE, t)) return false;
    return t > exe_time;
}
