// POSIX host: posix_spawn for children (never a shell), Wine for the Windows programs the
// compiler builds, a 0700 folder of our own for temporary files, and rename() for safe saves.
#include "host/host.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Implements the host services with POSIX calls. Children start in two ways: PipedChild puts the
// child in its own process group and reads its output, while launch_detached and start_tool go
// through spawn_detached, which drops the output and leaves a thread to collect the exit status. A
// PipedChild is used in the order start, read until 0, then wait; stop may cut that short, but
// wait still has to follow. Folders for temporary files and settings are chosen from the
// environment with fixed fallbacks, and replace_file swaps in a finished copy.
extern char** environ;

namespace host {

const char kPathSep = '/';
const char* const kCompilerName = "tsl6";

std::string exe_path() {
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<size_t>(n));
}

std::string current_dir() {
    char buf[PATH_MAX];
    if (!getcwd(buf, sizeof buf)) return {};
    return buf;
}

bool file_exists(const std::string& path) {
    struct stat st;
    // stat follows links: a folder counts as existing, a link whose target is gone does not.
    return stat(path.c_str(), &st) == 0;
}

bool last_write_time(const std::string& path, int64_t& time) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    // Nanoseconds, so that two saves within one second can still differ. On failure time is left
    // as it was.
    time = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

static std::string with_sep(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string temp_dir() {
    const char* t = getenv("TMPDIR");
    // A relative TMPDIR is ignored, since its meaning would change with the current directory.
    if (t && t[0] == '/') return with_sep(t);
    return "/tmp/";
}

// A folder that exists, is no link, belongs to us and is closed to everyone else.
static bool owned_private_dir(const std::string& dir) {
    struct stat st;
    // lstat looks at the link itself, so a link to a folder is not taken for a folder.
    if (lstat(dir.c_str(), &st) != 0) return false;
    // The mask 077 covers all rights of group and others: a folder with mode 0750 is refused.
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

static bool make_private_dir(const std::string& dir) {
    // An existing folder is no error here; the check that follows decides whether it may be used.
    // It also runs on a folder just created.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return owned_private_dir(dir);
}

std::string private_temp_dir() {
    const char* run = getenv("XDG_RUNTIME_DIR");
    if (run && run[0] == '/' && owned_private_dir(run)) {
        std::string dir = with_sep(run) + "tsl6ide";
        if (make_private_dir(dir)) return dir + "/";
    }
    // The user number keeps users who share the temporary folder apart: user 1000 gets
    // "/tmp/tsl6ide-1000/" when TMPDIR is not set. When this folder fails the check as well, the
    // result is empty.
    std::string dir = temp_dir() + "tsl6ide-" + std::to_string(geteuid());
    if (make_private_dir(dir)) return dir + "/";
    return {};
}

std::string settings_dir() {
    std::string exe = exe_path();
    size_t slash = exe.rfind('/');
    if (slash != std::string::npos) {
        std::string dir = exe.substr(0, slash + 1);
        // The program's own folder wins when it is writable. It is also the last resort below,
        // writable or not, when neither variable holds an absolute path.
        if (access(dir.c_str(), W_OK) == 0) return dir;
    }
    std::string base;
    const char* xdg = getenv("XDG_CONFIG_HOME");
    const char* home = getenv("HOME");
    if (xdg && xdg[0] == '/') base = xdg;
    else if (home && home[0] == '/') base = std::string(home) + "/.config";
    else return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
    // Both results are ignored because the folders usually exist already. The outer one has to
    // come first, since mkdir creates a single level.
    mkdir(base.c_str(), 0700);
    std::string dir = base + "/tsl6ide";
    mkdir(dir.c_str(), 0700);
    return dir + "/";
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped. An interrupted
// call is repeated; a count of 0 is a failure, or the loop might not end.
static bool write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads errno, so it must be called before anything else can change it.
static WriteResult failed(WriteResult result, std::string* reason) {
    if (reason) *reason = std::strerror(errno);
    return result;
}

WriteResult replace_file(const std::string& path, const std::string& bytes, std::string* reason) {
    // Through a link, the file it names is the one to replace.
    std::string target = path;
    // realpath fails for a file that does not exist yet, and the path is then used as given. Its
    // result is allocated and has to be freed.
    if (char* real = realpath(path.c_str(), nullptr)) {
        target = real;
        free(real);
    }
    // rename cannot cross file systems, which is why the copy lies beside the target. The process
    // number keeps two running programs from using the same name.
    std::string tmp = target + ".tmp" + std::to_string(getpid()) + "~";
    mode_t mode = 0666;
    struct stat st;
    bool existed = stat(target.c_str(), &st) == 0;
    if (existed) mode = st.st_mode & 07777;
    // O_EXCL refuses a name already in use instead of overwriting it. The copy of an existing file
    // is open to its owner alone until it gets the old mode below; a new file gets 0666 less the
    // umask.
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existed ? 0600 : 0666);
    if (fd < 0) return failed(WriteResult::cannot_create, reason);
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = write_all(fd, bytes) && fsync(fd) == 0;
    // A refusal with EPERM is accepted: the text is then saved without the old mode.
    if (ok && existed) ok = fchmod(fd, mode) == 0 || errno == EPERM;
    // close comes first in the condition so that it runs after a failure too. It can itself report
    // a late write error.
    if (close(fd) != 0 && ok) ok = false;
    if (ok) ok = rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        // unlink may change errno, so the cause is kept aside for the message.
        int why = errno;
        unlink(tmp.c_str());
        errno = why;
        return failed(WriteResult::write_failed, reason);
    }
    return WriteResult::ok;
}

bool remove_file(const std::string& path) { return unlink(path.c_str()) == 0; }

// Moves a name within one file system; between two of them rename fails and nothing is copied
// instead.
bool rename_file(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()) == 0; }

// The pointers lead into the strings of argv, which must stay alive and unchanged while the result
// is used. The null at the end marks the end of the list for the spawn call.
static std::vector<char*> c_argv(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

PipedChild::~PipedChild() {
    // Collects a child not yet waited for, so that no zombie remains. This blocks until the child
    // ends.
    if (process_ >= 0) wait();
    close_all();
}

void PipedChild::close_all() {
    if (read_end_ >= 0) close(static_cast<int>(read_end_));
    // Marks the pipe as closed, because wait() and the destructor may both come here and the
    // number could by then belong to another file.
    read_end_ = -1;
}

// Our environment with TMPDIR set to temp_dir (unchanged when temp_dir is empty).
static std::vector<std::string> child_environment(const std::string& temp_dir) {
    std::vector<std::string> env;
    // An inherited TMPDIR is left out when a new one follows, as two entries of that name would
    // leave open which one the child sees.
    for (char** e = environ; *e; ++e)
        if (temp_dir.empty() || std::strncmp(*e, "TMPDIR=", 7) != 0) env.emplace_back(*e);
    if (!temp_dir.empty()) env.push_back("TMPDIR=" + temp_dir);
    return env;
}

PipedChild::Start PipedChild::start(const std::vector<std::string>& argv, const std::string& work_dir,
                                    const std::string& temp_dir) {
    int fds[2];
    // O_CLOEXEC keeps both ends out of other children, which could otherwise hold the pipe open.
    // The copies made for output and error below stay open in the child. An empty argv is reported
    // as pipe_failed too.
    if (argv.empty() || pipe2(fds, O_CLOEXEC) != 0) return Start::pipe_failed;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
    if (!work_dir.empty()) posix_spawn_file_actions_addchdir_np(&fa, work_dir.c_str());
    // A group of its own, so that stop() reaches the tools the compiler starts too.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    std::vector<char*> args = c_argv(argv);
    pid_t pid = -1;
    std::vector<std::string> env_strings = child_environment(temp_dir);
    // These pointers refer to env_strings, so that vector needs a name and has to outlive the
    // spawn call.
    std::vector<char*> env = c_argv(env_strings);
    int rc = posix_spawnp(&pid, args[0], &fa, &attr, args.data(), env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
    // Our copy of the write end has to go: while it is open, read() would wait for more output
    // instead of reporting the end.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return Start::start_failed;
    }
    process_ = pid;
    read_end_ = fds[0];
    return Start::ok;
}

// Returns 0 once all holders of the write end have closed it, including processes the child
// started. Before start() and after wait() the result is -1.
long PipedChild::read(char* buf, size_t n) {
    if (read_end_ < 0) return -1;
    for (;;) {
        ssize_t got = ::read(static_cast<int>(read_end_), buf, n);
        if (got < 0 && errno == EINTR) continue;
        return static_cast<long>(got);
    }
}

// The output should be read to its end first, as a child blocked on a full pipe does not exit.
// Returns 1 when there is no child or its status cannot be had.
uint32_t PipedChild::wait() {
    if (process_ < 0) return 1;
    int status = 0;
    pid_t r;
    do r = waitpid(static_cast<pid_t>(process_), &status, 0);
    while (r < 0 && errno == EINTR);
    // Cleared once the child is collected, since the system may reuse its number and a later
    // stop() must not reach a stranger.
    process_ = -1;
    close_all();
    if (r < 0) return 1;
    if (WIFEXITED(status)) return static_cast<uint32_t>(WEXITSTATUS(status));
    // A child ended by a signal gives 128 plus its number, as shells do: SIGKILL, 9, becomes 137.
    if (WIFSIGNALED(status)) return 128u + static_cast<uint32_t>(WTERMSIG(status));
    return 1;
}

void PipedChild::stop() {
    pid_t pid = static_cast<pid_t>(process_);
    // A negative number addresses the whole process group, whose id is the child's pid because
    // start() set it up so. The test matters: 0 would mean our own group, and -1 marks no child.
    if (pid > 0) kill(-pid, SIGKILL);
}

static bool ends_with_exe(const std::string& s) {
    // Keeps size() - 4 from wrapping around for short names.
    if (s.size() < 4) return false;
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return tail == ".exe";
}

static bool spawn_detached(const std::vector<std::string>& argv, const std::string& work_dir,
                           std::string* reason = nullptr);

// For an ".exe" the started program is wine and the file its first argument: "GAME.EXE" with the
// parameters -w "my file" becomes wine, GAME.EXE, -w, my file. Other files are started directly.
bool launch_detached(const std::string& exe, const std::string& params, const std::string& work_dir,
                     std::string* reason) {
    std::vector<std::string> argv;
    if (ends_with_exe(exe)) {
        // Wine starts no program from a path that Windows could not hold, and says so where nobody
        // reads it.
        std::string fault = windows_name_fault(full_path(exe));
        if (!fault.empty()) {
            if (reason) *reason = fault;
            return false;
        }
        argv.push_back("wine");
    }
    argv.push_back(exe);
    for (std::string& p : split_params(params)) argv.push_back(std::move(p));
    return spawn_detached(argv, work_dir, reason);
}

bool start_tool(const std::vector<std::string>& argv, const std::string& work_dir) {
    // An empty list is turned away here because spawn_detached reads argv[0].
    return !argv.empty() && spawn_detached(argv, work_dir);
}

const ToolChoice& tool_choice(DesktopTool which) {
    // Static, so the returned reference stays valid after the call.
    static const ToolChoice editor{"A text editor",
                                   {"gedit", "gnome-text-editor", "kate", "mousepad", "xed", "pluma", "leafpad"}};
    static const ToolChoice calc{"A calculator", {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}};
    static const ToolChoice term{"A terminal",
                                 {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "xterm"}};
    switch (which) {
    case DesktopTool::text_editor: return editor;
    case DesktopTool::calculator: return calc;
    default: return term;
    }
}

std::string print_file(const std::string& path) {
    std::string program = find_program({"lp", "lpr"});
    if (program.empty()) return "Printing is not available on this system.";
    // An absolute path never starts with a dash, so it never reads as an option.
    std::error_code ec;
    std::string full = std::filesystem::absolute(path, ec).string();
    // Success means that the print program started; a later failure of the printing itself is not
    // noticed.
    if (ec || !start_tool({program, full}, "")) return "Could not start " + program + " to print.";
    return {};
}

std::string find_program(const std::vector<std::string>& names) {
    const char* path = getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // Names go before folders: a name listed earlier wins even if a later one is found in an
    // earlier folder. With "lpr" in the first PATH folder and "lp" in the second, {"lp", "lpr"}
    // gives "lp".
    for (const std::string& name : names) {
        size_t start = 0;
        while (start <= dirs.size()) {
            size_t colon = dirs.find(':', start);
            if (colon == std::string::npos) colon = dirs.size();
            std::string dir = dirs.substr(start, colon - start);
            start = colon + 1;
            if (dir.empty()) continue;  // the current folder is never searched
            std::string full = dir + "/" + name;
            struct stat st;
            // Folders often carry the execute right too, hence the test for a regular file.
            if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(full.c_str(), X_OK) == 0) return full;
        }
    }
    return {};
}

// The IDE's own SDL settings name Linux drivers that a program's Windows SDL does not have; a
// program that inherited them would run without a window.
static std::vector<std::string> program_environment() {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The equals sign in the prefix makes the whole variable name match, so longer names that
        // begin alike are kept.
        if (entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("SDL_RENDER_DRIVER=", 0) == 0) continue;
        out.push_back(entry);
    }
    return out;
}

static bool spawn_detached(const std::vector<std::string>& argv, const std::string& work_dir, std::string* reason) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    if (!work_dir.empty()) posix_spawn_file_actions_addchdir_np(&fa, work_dir.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A new session separates the program from the IDE's terminal, so a Ctrl+C or hang-up there
    // does not end it.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    std::vector<char*> args = c_argv(argv);
    const std::vector<std::string> env_entries = program_environment();
    std::vector<char*> env = c_argv(env_entries);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &fa, &attr, args.data(), env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        // posix_spawnp returns the error code instead of setting errno. With Wine not installed
        // the reason reads "wine: No such file or directory".
        if (reason) *reason = argv[0] + ": " + std::strerror(rc);
        return false;
    }
    // The IDE never waits for the program; this thread only collects its exit status.
    std::thread([pid] {
        int status;
        // Repeats an interrupted wait and gives up on other errors. pid was captured by value
        // because the function has returned long before the program ends.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace host
