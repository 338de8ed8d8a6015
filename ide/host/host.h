// The IDE's host layer: the few services whose form differs between a Windows and a POSIX host.
//
// Everything the IDE needs from the operating system beyond standard C++ goes through here:
// starting the compiler hidden with its output on a pipe, starting a built program detached
// (under Wine on a POSIX host, since the programs are Windows EXEs), the program's own path,
// the temporary and settings folders, file times, and replacing a file through a temporary
// file beside it. Nothing is ever run through a shell: programs start from an argument vector.
// One implementation is compiled per host (host_posix.cpp or host_win32.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Path separator of the host: '\\' on Windows, '/' elsewhere.
extern const char kPathSep;
// File name of the compiler program on this host ("tsl6.exe" or "tsl6").
extern const char* const kCompilerName;

// Full path of the running program; empty when it cannot be had.
std::string exe_path();
// Current working directory without a trailing separator; empty when it cannot be had.
std::string current_dir();
// The path made absolute against the current directory and cleaned of "." and "..";
// unchanged when that cannot be done.
std::string full_path(const std::string& path);
// True when the file's attributes can be read (it exists).
bool file_exists(const std::string& path);
// Last-write time in host units (only compared with each other); false when unreadable.
bool last_write_time(const std::string& path, int64_t& time);

// The system's temporary folder with its trailing separator; empty when unknown.
std::string temp_dir();
// A per-user folder inside the temporary area that only this user can write, created on
// first use, with its trailing separator; empty when it cannot be made safe.
std::string private_temp_dir();
// Folder of the settings file with its trailing separator: the program's own folder, or,
// when that cannot be written on a POSIX host, a per-user configuration folder.
std::string settings_dir();
// A new empty folder inside private_temp_dir() for one run of a tool, without a trailing
// separator; empty when none can be made.
std::string make_scratch_folder();
// Removes a folder and everything in it; nothing happens when it is gone already.
void remove_tree(const std::string& path);

// Reads a whole file as bytes; false when it cannot be read (a folder, too: it opens, but holds
// no text).
bool read_file(const std::string& path, std::string& bytes);

// Writes bytes to path without ever leaving a half-written file under that name: the bytes go
// to a temporary file in the same folder, which then replaces the old file. On failure, reason
// (when given) receives the system's words for it ("Permission denied").
enum class WriteResult { ok, cannot_create, write_failed };
WriteResult replace_file(const std::string& path, const std::string& bytes, std::string* reason = nullptr);

// Removes a file; false when it could not be removed.
bool remove_file(const std::string& path);
// Gives a file another name, replacing a file of that name; false when it could not.
bool rename_file(const std::string& from, const std::string& to);

// A child process started hidden, its standard output and error on one pipe, its standard
// input empty. Owned by one thread at a time.
class PipedChild {
public:
    enum class Start { ok, pipe_failed, start_failed };

    PipedChild() = default;
    PipedChild(const PipedChild&) = delete;
    PipedChild& operator=(const PipedChild&) = delete;
    ~PipedChild();

    // argv[0] is the program (a bare name is searched on the PATH); work_dir empty keeps ours.
    // temp_dir, when given, is the child's temporary folder (TMPDIR; TEMP and TMP on Windows),
    // so that whatever it leaves there can be removed with the folder.
    Start start(const std::vector<std::string>& argv, const std::string& work_dir, const std::string& temp_dir = {});
    // Reads up to n bytes of output: the count, 0 at the end, negative on an error.
    long read(char* buf, size_t n);
    // Waits for the child without a time limit and returns its exit code.
    uint32_t wait();
    // Ends the child and every process it started; safe from another thread while it runs.
    void stop();

private:
    void close_all();
    intptr_t process_ = -1;
    intptr_t read_end_ = -1;
};

// Starts exe detached from the IDE with the user's parameter text, in work_dir (ours when
// empty). On a POSIX host an ".exe" is started under Wine and the parameters are split at
// blanks (double quotes group) into arguments. True when the process was created; otherwise
// reason (when given) says why.
bool launch_detached(const std::string& exe, const std::string& params, const std::string& work_dir,
                     std::string* reason = nullptr);

// Why a Windows program could never be saved under path or started from it: the first character
// that a Windows file or folder name cannot hold (< > : " | ? *, a control character, and on a
// POSIX host a backslash inside a name), with the name that holds it; empty when there is none.
std::string windows_name_fault(const std::string& path);

// The first of the named programs that can be started on this host, searched on the PATH; empty
// when there is none.
std::string find_program(const std::vector<std::string>& names);
// Starts a desktop program (an editor, a calculator, a terminal, the print command) detached,
// from an argument vector, in work_dir (ours when empty). True when the process was created.
bool start_tool(const std::vector<std::string>& argv, const std::string& work_dir);

// The desktop programs the IDE offers to start: what the user reads in a message, and the
// names it may have on this host, the likeliest first.
enum class DesktopTool { text_editor, calculator, terminal };
struct ToolChoice {
    const char* what;
    std::vector<std::string> names;
};
const ToolChoice& tool_choice(DesktopTool which);
// Prints a file with the host's print program; empty when it started, else the message to show.
std::string print_file(const std::string& path);

// Splits a parameter text into arguments at blanks and tabs; double quotes group and are removed.
std::vector<std::string> split_params(const std::string& params);

}  // namespace host
