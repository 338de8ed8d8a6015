// Windows host: CreateProcess with a correctly quoted command line (no command interpreter),
// a hidden child whose output goes to an anonymous pipe, and MoveFileEx for safe saves.
#include "host/host.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace host {

// Gives the program its Windows access to paths, files, child processes and desktop tools. Lookups
// that fail return an empty string or false, and replace_file and launch_detached can also hand
// back the system's error text. A PipedChild goes through start, then read until it returns 0 or
// -1, then wait, which yields the exit code and releases the handles; both handles are kept as
// integers, with -1 meaning none. PipedChild::start and start_tool quote each argument through
// quote_arg, while launch_detached quotes just the program and passes its parameters on untouched.
const char kPathSep = '\\';
const char* const kCompilerName = "tsl6.exe";

std::string exe_path() {
    char buf[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
    // A path that does not fit makes GetModuleFileNameA return the buffer size, so a length of
    // MAX_PATH means the text was cut off and counts as failure.
    if (n == 0 || n >= MAX_PATH) return {};
    return std::string(buf, n);
}

std::string current_dir() {
    char buf[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, buf);
    // When the buffer is too small the call returns the size it needs, not a length; without this
    // test the string would be built from bytes past the buffer's end.
    if (n == 0 || n >= MAX_PATH) return {};
    return std::string(buf, n);
}

// Folders count as existing too, since just the attribute lookup has to succeed.
bool file_exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool last_write_time(const std::string& path, int64_t& time) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined. The result counts 100-nanosecond steps, so of two files the one with the larger
    // value was written later.
    time = (static_cast<int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return true;
}

std::string temp_dir() {
    char buf[MAX_PATH + 1];
    DWORD n = GetTempPathA(sizeof buf, buf);
    if (n == 0 || n > MAX_PATH - 1) return {};
    return std::string(buf, n);
}

std::string private_temp_dir() {
    // The temporary folder of a Windows account already lies in the user's own profile.
    std::string base = temp_dir();
    if (base.empty()) return {};
    // GetTempPathA ends its result with a backslash, so the folder name can follow directly.
    std::string dir = base + "TSL6IDE";
    // A folder from an earlier run is accepted. A plain file of that name gives the same error
    // code, which is why the attributes are checked next.
    if (!CreateDirectoryA(dir.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return {};
    DWORD attr = GetFileAttributesA(dir.c_str());
    // A reparse point such as a junction is refused, because files written below this name would
    // land in the folder it points to.
    if (attr == INVALID_FILE_ATTRIBUTES || !(attr & FILE_ATTRIBUTE_DIRECTORY) || (attr & FILE_ATTRIBUTE_REPARSE_POINT))
        return {};
    return dir + "\\";
}

std::string settings_dir() {
    std::string exe = exe_path();
    size_t sep = exe.find_last_of("\\/");
    // The separator is kept so that a file name can be appended: C:\Tools\ide.exe gives C:\Tools\.
    // An empty exe_path gives an empty result.
    return sep == std::string::npos ? std::string() : exe.substr(0, sep + 1);
}

// The system's words for the last error, without the line end it ends them with.
static std::string last_error_text() {
    // Read before anything else, since later calls may overwrite the thread's last error.
    DWORD code = GetLastError();
    char text[512];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             sizeof text, nullptr);
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == '.' || text[n - 1] == ' ')) --n;
    return n ? std::string(text, n) : "error " + std::to_string(code);
}

// Call this directly after the failing step, because the reason is taken from the last error here.
// A null reason is allowed, and the result is passed through so that a caller can report and
// return in one statement.
static WriteResult failed(WriteResult result, std::string* reason) {
    if (reason) *reason = last_error_text();
    return result;
}

// Writes a temporary file beside the target and then moves it over the target, so a write that
// fails half way leaves the old file as it was. The process id in the name keeps two running
// instances from sharing one temporary file.
WriteResult replace_file(const std::string& path, const std::string& bytes, std::string* reason) {
    std::string tmp = path + ".tmp" + std::to_string(GetCurrentProcessId()) + "~";
    HANDLE h = CreateFileA(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return failed(WriteResult::cannot_create, reason);
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        // WriteFile takes a 32-bit count, so the data goes out in pieces of at most 1 GiB; 2.5 GiB
        // takes three calls. Empty input skips the loop and produces an empty file.
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        ok = WriteFile(h, bytes.data() + done, chunk, &written, nullptr) && written == chunk;
        done += written;
    }
    // Flushed before the move, so that the new content is on its way to the disk before the final
    // name refers to it.
    ok = FlushFileBuffers(h) && ok;
    if (!CloseHandle(h) && ok) ok = false;
    if (ok) ok = MoveFileExA(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        // DeleteFileA may change the last error, so the code is saved and put back for failed to
        // read.
        DWORD why = GetLastError();
        DeleteFileA(tmp.c_str());
        SetLastError(why);
        return failed(WriteResult::write_failed, reason);
    }
    return WriteResult::ok;
}

bool remove_file(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

bool rename_file(const std::string& from, const std::string& to) {
    // An existing target is overwritten. MOVEFILE_COPY_ALLOWED is not given, so moving a file to
    // another volume fails.
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

// One argument quoted by the rules the C runtime uses to split a command line.
static std::string quote_arg(const std::string& arg) {
    // An empty argument needs its quotes, or it would vanish from the child's argument list.
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) return arg;
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special just before a quote: there they are doubled and one more escapes
        // the quote, so one backslash and a quote become three backslashes and a quote. Before
        // other characters their number stays the same.
        if (c == '"') out.append(backslashes * 2 + 1, '\\');
        else out.append(backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

static std::string command_line_of(const std::vector<std::string>& argv) {
    std::string cmd;
    for (const std::string& a : argv) {
        if (!cmd.empty()) cmd += ' ';
        cmd += quote_arg(a);
    }
    return cmd;
}

PipedChild::~PipedChild() {
    // Blocks until the child has ended; an owner that does not want to sit through its run calls
    // stop first.
    if (process_ != -1) wait();
    close_all();
}

void PipedChild::close_all() {
    if (read_end_ != -1) CloseHandle(reinterpret_cast<HANDLE>(read_end_));
    // The -1 turns a second call into a no-op, as when the destructor runs after wait.
    read_end_ = -1;
}

static bool names_temp(const char* entry) {
    // The equals sign is part of the comparison, so TEMPLATE=x is kept. Case is ignored, as
    // Windows does for variable names.
    return _strnicmp(entry, "TEMP=", 5) == 0 || _strnicmp(entry, "TMP=", 4) == 0;
}

// Our environment block with TEMP and TMP set to temp_dir; empty (inherit ours) without one.
static std::string child_environment(const std::string& temp_dir) {
    std::string block;
    if (temp_dir.empty()) return block;
    char* env = GetEnvironmentStringsA();
    // The block is a row of null-terminated strings closed by an empty one, so each step passes
    // one string and its terminator.
    for (const char* e = env; e && *e; e += std::strlen(e) + 1)
        if (!names_temp(e)) block.append(e, std::strlen(e) + 1);
    if (env) FreeEnvironmentStringsA(env);
    block += "TEMP=" + temp_dir + '\0' + "TMP=" + temp_dir + '\0';
    return block + '\0';
}

PipedChild::Start PipedChild::start(const std::vector<std::string>& argv, const std::string& work_dir,
                                    const std::string& temp_dir) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE rd = nullptr, wr = nullptr;
    if (argv.empty() || !CreatePipe(&rd, &wr, &sa, 0)) return Start::pipe_failed;
    // The child should inherit just the write end, so the read end is taken out of inheritance
    // before the process is created.
    SetHandleInformation(rd, HANDLE_FLAG_INHERIT, 0);
    // With NUL as standard input, a child that reads from it meets end of file instead of waiting
    // for keys.
    HANDLE nul = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    si.hStdInput = nul;
    si.hStdOutput = wr;
    si.hStdError = wr;
    std::string cmd = command_line_of(argv);
    PROCESS_INFORMATION pi{};
    std::string env = child_environment(temp_dir);
    BOOL ok =
        CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                       env.empty() ? nullptr : env.data(), work_dir.empty() ? nullptr : work_dir.c_str(), &si, &pi);
    // The parent's write end must be closed: the pipe reports its end when the last write handle
    // is gone, so keeping this one would leave read blocked after the child has ended.
    CloseHandle(wr);
    if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
    if (!ok) {
        CloseHandle(rd);
        return Start::start_failed;
    }
    CloseHandle(pi.hThread);
    process_ = reinterpret_cast<intptr_t>(pi.hProcess);
    read_end_ = reinterpret_cast<intptr_t>(rd);
    return Start::ok;
}

long PipedChild::read(char* buf, size_t n) {
    if (read_end_ == -1) return -1;
    DWORD got = 0;
    // A broken pipe is the normal end of output and is returned as 0, like end of file; other
    // failures give -1.
    if (!ReadFile(reinterpret_cast<HANDLE>(read_end_), buf, static_cast<DWORD>(n), &got, nullptr))
        return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    return static_cast<long>(got);
}

// Returns 1 when no child is held or its code cannot be read, so a second call gives 1 and not the
// first result again. The read end is closed as well, so the output has to be read before.
uint32_t PipedChild::wait() {
    if (process_ == -1) return 1;
    HANDLE h = reinterpret_cast<HANDLE>(process_);
    WaitForSingleObject(h, INFINITE);
    DWORD code = 1;
    if (!GetExitCodeProcess(h, &code)) code = 1;
    CloseHandle(h);
    process_ = -1;
    close_all();
    return code;
}

void PipedChild::stop() {
    // The handles stay open here; wait is still needed to release them.
    if (process_ != -1) TerminateProcess(reinterpret_cast<HANDLE>(process_), 1);
}

const ToolChoice& tool_choice(DesktopTool which) {
    static const ToolChoice editor{"Notepad", {"notepad.exe"}};
    static const ToolChoice calc{"Calculator", {"calc.exe"}};
    static const ToolChoice term{"Command Prompt", {"cmd.exe"}};
    switch (which) {
    case DesktopTool::text_editor: return editor;
    case DesktopTool::calculator: return calc;
    // Any value other than the two above gets the command prompt. The references stay valid
    // because the choices are static.
    default: return term;
    }
}

// Notepad prints the file itself and ends.
std::string print_file(const std::string& path) {
    std::string program = find_program({"notepad.exe"});
    if (program.empty() || !start_tool({program, "/p", path}, "")) return "Could not start Notepad to print.";
    return {};
}

std::string find_program(const std::vector<std::string>& names) {
    char buf[MAX_PATH];
    for (const std::string& name : names) {
        // The first name found wins. The extension is added to a name that has none, and a result
        // of MAX_PATH or more is a needed size, not a path.
        DWORD n = SearchPathA(nullptr, name.c_str(), ".exe", MAX_PATH, buf, nullptr);
        if (n > 0 && n < MAX_PATH) return std::string(buf, n);
    }
    return {};
}

bool start_tool(const std::vector<std::string>& argv, const std::string& work_dir) {
    if (argv.empty()) return false;
    std::string cmd;
    for (const std::string& a : argv) cmd += (cmd.empty() ? "" : " ") + quote_arg(a);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        work_dir.empty() ? nullptr : work_dir.c_str(), &si, &pi))
        return false;
    // Closing the handles does not end the program; it just gives up this side's hold on it.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

bool launch_detached(const std::string& exe, const std::string& params, const std::string& work_dir,
                     std::string* reason) {
    // The parameters reach the program exactly as the user wrote them (its COMMAND$).
    std::string cmd = quote_arg(exe);
    if (!params.empty()) cmd += " " + params;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // DETACHED_PROCESS keeps a console program from attaching to the parent's console.
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        work_dir.empty() ? nullptr : work_dir.c_str(), &si, &pi)) {
        if (reason) *reason = last_error_text();
        return false;
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

}  // namespace host
