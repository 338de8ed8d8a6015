// POSIX host: programs start with posix_spawnp, the outside tools are the MinGW-w64 cross tools.
#include "driver/host/host.h"

#include <fcntl.h>
#include <malloc.h>
#include <langinfo.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace ts::host {

std::string executable_path() {
    char buf[1024];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    if (n < 1 || n > 1023) return "";
    return std::string(buf, static_cast<size_t>(n));
}

// What a signal that ends the compiler must clean up: the tools it waits for, which could still
// write into the private folders, and those folders and the files written under a temporary
// name. They live in fixed tables of atomic slots, so that the signal handler reads them without
// a lock or an allocation.
namespace {

constexpr int kSlots = 64;
constexpr size_t kFolderPathMax = 1024;

std::atomic<pid_t> g_children[kSlots];
// Tools being started and not yet in g_children. The starting thread holds the ending signals
// back meanwhile, so a handler that runs on another thread waits for the tool to be noted.
std::atomic<int> g_starting{0};

struct CleanupSlot {
    std::atomic<int> state{0};  // 0 free, 1 being written or cleared, 2 names a folder, 3 a file
    char path[kFolderPathMax];
};
CleanupSlot g_cleanup[kSlots];

constexpr int kNamesFolder = 2, kNamesFile = 3;

int note_child(pid_t pid) {
    for (int i = 0; i < kSlots; ++i) {
        pid_t free_slot = 0;
        if (g_children[i].compare_exchange_strong(free_slot, pid)) return i;
    }
    return -1;
}

void note_cleanup(const std::string& path, int kind) {
    if (path.size() >= kFolderPathMax) return;
    for (CleanupSlot& slot : g_cleanup) {
        int free_slot = 0;
        if (!slot.state.compare_exchange_strong(free_slot, 1)) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.state.store(kind);
        return;
    }
}

void forget_cleanup(const std::string& path) {
    for (CleanupSlot& slot : g_cleanup) {
        int named = slot.state.load();
        if ((named != kNamesFolder && named != kNamesFile) || std::strcmp(slot.path, path.c_str()) != 0) continue;
        if (slot.state.compare_exchange_strong(named, 1)) slot.state.store(0);
    }
}

// A tool's own tools (gcc runs collect2, which runs ld) are no children of the compiler: they are
// found by their parents' ids in /proc. Everything below here uses system calls alone, as a
// signal handler may.
constexpr int kTreeMax = 128;

long parse_number(const char* s) {
    long n = 0;
    for (; *s >= '0' && *s <= '9'; ++s) n = n * 10 + (*s - '0');
    return n;
}

// A process of a tool's tree: its id and its start time, as ids of ended processes are reused.
struct TreeMember {
    pid_t pid;
    unsigned long long start;
};

// The parent of pid, when it started and whether it has ended (a zombie); false when pid is gone
// or unreadable.
bool read_parent(pid_t pid, pid_t& parent, unsigned long long& start, bool& ended) {
    char path[48] = "/proc/", digits[24], buf[512];
    int d = 0;
    for (long v = pid; v > 0 && d < 23; v /= 10) digits[d++] = static_cast<char>('0' + v % 10);
    size_t at = std::strlen(path);
    while (d > 0) path[at++] = digits[--d];
    std::memcpy(path + at, "/stat", 6);
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) return false;
    buf[n] = 0;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses; it ends at the last ')'.
    const char* p = std::strrchr(buf, ')');
    if (!p || p[1] != ' ' || !p[2] || p[3] != ' ') return false;
    ended = p[2] == 'Z' || p[2] == 'X';
    parent = static_cast<pid_t>(parse_number(p + 4));
    // The start time is the 19th field after the state.
    p += 2;
    for (int field = 0; field < 19 && p; ++field) p = std::strchr(p + 1, ' ');
    if (!p) return false;
    start = static_cast<unsigned long long>(parse_number(p + 1));
    return true;
}

bool in_tree(const TreeMember* tree, int count, pid_t pid) {
    for (int i = 0; i < count; ++i)
        if (tree[i].pid == pid) return true;
    return false;
}

// Whether a member of the tree still runs; one whose id now names another process has ended.
bool still_runs(const TreeMember& m) {
    pid_t parent;
    unsigned long long start;
    bool ended;
    return read_parent(m.pid, parent, start, ended) && !ended && start == m.start;
}

// Adds to tree the processes whose parent is in it, each stopped as it is found so that it starts
// nothing more meanwhile; true when one was added.
bool add_children(TreeMember* tree, int& count) {
    int fd = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool grew = false;
#ifdef SYS_getdents64
    alignas(8) char buf[4096];
    long n;
    while (count < kTreeMax && (n = syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0) {
        for (long at = 0; at < n && count < kTreeMax;) {
            // struct linux_dirent64: inode (8 bytes), offset (8), record length (2), type (1), name
            unsigned short length;
            std::memcpy(&length, buf + at + 16, sizeof length);
            const char* name = buf + at + 19;
            at += length;
            if (*name < '1' || *name > '9') continue;
            pid_t pid = static_cast<pid_t>(parse_number(name)), parent = 0;
            unsigned long long start = 0;
            bool ended = false;
            if (in_tree(tree, count, pid) || !read_parent(pid, parent, start, ended) || !in_tree(tree, count, parent))
                continue;
            kill(pid, SIGSTOP);
            tree[count++] = {pid, start};
            grew = true;
        }
    }
#endif
    close(fd);
    return grew;
}

bool tree_ended(pid_t root, const TreeMember* tree, int count) {
    int status;
    pid_t r = waitpid(root, &status, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) return false;
    for (int i = 1; i < count; ++i)
        if (still_runs(tree[i])) return false;
    return true;
}

// Whether the tree ends within ticks of 10 ms.
bool tree_ends_within(pid_t root, const TreeMember* tree, int count, int ticks) {
    timespec pause{0, 10 * 1000 * 1000};
    for (int i = 0; i < ticks; ++i) {
        if (tree_ended(root, tree, count)) return true;
        nanosleep(&pause, nullptr);
    }
    return tree_ended(root, tree, count);
}

// Ends a tool and every process it started: the signal the compiler got, then, when some are
// still there after two seconds, SIGKILL. Stopped first, the tree cannot grow while it is found.
// Killed processes end only once they are scheduled, which a loaded machine delays: the compiler
// waits for them too, so that none is left writing after it has ended.
void end_child(pid_t pid, int sig) {
    TreeMember tree[kTreeMax];
    int count = 0;
    tree[count++] = {pid, 0};
    kill(pid, SIGSTOP);
    while (add_children(tree, count)) {
    }
    for (int i = 0; i < count; ++i) {
        kill(tree[i].pid, sig);
        kill(tree[i].pid, SIGCONT);
    }
    if (tree_ends_within(pid, tree, count, 200)) return;
    // The tool itself waits to be reaped; an id of the others may name another process by now.
    kill(pid, SIGKILL);
    for (int i = 1; i < count; ++i)
        if (still_runs(tree[i])) kill(tree[i].pid, SIGKILL);
    // Only a process held in the kernel (a hung network file system) outlasts SIGKILL: the wait
    // for it is bounded.
    tree_ends_within(pid, tree, count, 3000);
}

// Unlinks what the open folder fd holds (the compiler makes no folders inside its own).
void unlink_entries(int fd) {
#ifdef SYS_getdents64
    alignas(8) char buf[4096];
    long n;
    while ((n = syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0) {
        for (long at = 0; at < n;) {
            // struct linux_dirent64: inode (8 bytes), offset (8), record length (2), type (1), name
            unsigned short length;
            std::memcpy(&length, buf + at + 16, sizeof length);
            const char* name = buf + at + 19;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) unlinkat(fd, name, 0);
            at += length;
        }
    }
#endif
}

// Removes a private folder and the files in it with system calls alone, as a signal handler may.
// Entries unlinked while the folder is read can hide others from that reading: it is read again.
void remove_folder_now(const char* path) {
    for (int pass = 0; pass < 3; ++pass) {
        int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        unlink_entries(fd);
        close(fd);
        if (rmdir(path) == 0 || errno != ENOTEMPTY) return;
    }
}

extern "C" void end_on_signal(int sig) {
    timespec pause{0, 10 * 1000 * 1000};
    for (int i = 0; i < 200 && g_starting.load() > 0; ++i) nanosleep(&pause, nullptr);
    for (auto& child : g_children)
        if (pid_t pid = child.load(); pid > 0) end_child(pid, sig);
    for (CleanupSlot& slot : g_cleanup) {
        int named = slot.state.load();
        if (named == kNamesFolder) remove_folder_now(slot.path);
        else if (named == kNamesFile) unlink(slot.path);
    }
    // The signal is blocked while its handler runs: raised again with its default action, it
    // ends the compiler as it would have, once the handler returns.
    signal(sig, SIG_DFL);
    raise(sig);
}

// Once, when the first private folder is made; a signal the compiler was started to ignore
// (nohup) stays ignored.
void clean_up_on_signals() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old_action {};
        if (sigaction(sig, nullptr, &old_action) == 0 && old_action.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = end_on_signal;
        sigemptyset(&action.sa_mask);
        for (int other : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, other);
        sigaction(sig, &action, nullptr);
    }
}

}  // namespace

static int wait_for(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return kNotStarted;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return kNotStarted;
}

int run_program(const std::vector<std::string>& argv, const std::string& output_path) {
    if (argv.empty()) return kNotStarted;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output_path.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    // A signal that came between the start and the noting would end the compiler and leave the
    // tool running: it waits until the tool is noted. The tool starts with the mask as it was.
    sigset_t ending, old_mask;
    sigemptyset(&ending);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, sig);
    pthread_sigmask(SIG_BLOCK, &ending, &old_mask);
    g_starting.fetch_add(1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &old_mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    int slot = rc == 0 ? note_child(pid) : -1;
    g_starting.fetch_sub(1);
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    if (rc != 0) return kNotStarted;
    int code = wait_for(pid);
    if (slot >= 0) g_children[slot].store(0);
    return code;
}

bool create_new_file(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// $TMPDIR when it is an absolute path of plain characters, else /tmp.
static std::string temp_base() {
    const char* env = std::getenv("TMPDIR");
    if (!env || env[0] != '/') return "/tmp";
    for (const char* c = env; *c; ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c)) && !std::strchr("/._-", *c)) return "/tmp";
    return env;
}

std::string make_private_folder() {
    clean_up_on_signals();
    std::string pattern = temp_base() + "/tsl6-XXXXXX";
    if (!mkdtemp(pattern.data())) return "";
    note_cleanup(pattern, kNamesFolder);
    return pattern;
}

void remove_private_folder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    forget_cleanup(folder);
}

std::string temporary_name_beside(const std::string& path) {
    clean_up_on_signals();
    const std::string stem = path + ".tsl6-" + std::to_string(getpid());
    for (int n = 0; n < 1000; ++n) {
        std::string name = n ? stem + "-" + std::to_string(n) : stem;
        std::error_code ec;
        if (std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found) continue;
        note_cleanup(name, kNamesFile);
        return name;
    }
    return "";
}

void forget_temporary_name(const std::string& name) { forget_cleanup(name); }

std::string program_file(const std::string& stem) { return stem; }

bool is_runnable_file(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

std::string nasm_program() { return "nasm"; }
std::string gcc_program() { return "x86_64-w64-mingw32-gcc"; }
std::string windres_program() { return "x86_64-w64-mingw32-windres"; }

std::vector<std::string> gcc_files() { return {"x86_64-w64-mingw32-gcc"}; }
std::vector<std::string> windres_files() { return {"x86_64-w64-mingw32-windres"}; }

bool has_windows_drives() { return false; }

// The user's locale is looked at for its character set only; the program's own locale stays "C".
bool console_is_utf8() {
    const char* before = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = before ? before : "C";
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char* codeset = nl_langinfo(CODESET);
        utf8 = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return utf8;
}

// Every block, large ones too, comes from one heap that grows in big steps and never shrinks (the
// compiler is short-lived), and the heap's reserve is advised as huge pages once.
void use_huge_pages_for_heap(std::uint64_t expected_bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    static bool done = false;  // once: a later call would only grow the heap again
    if (done) return;
    done = true;
    constexpr int kReserve = 256 << 20;
    // mallopt takes an int; a heap beyond that grows on in small pages.
    constexpr std::uint64_t kLargestReserve = std::uint64_t{2047} << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc takes
    mallopt(M_TRIM_THRESHOLD, -1);        // never: the reserve would go back at the first free, and come again
    mallopt(M_TOP_PAD, static_cast<int>(std::clamp<std::uint64_t>(expected_bytes, kReserve, kLargestReserve)));
    auto begin = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block larger than what the heap has free makes it grow by the reserve (volatile: a block
    // freed at once may be optimised away). Only address space is taken: pages come as they are
    // used. Where the system refuses that much, the block comes from elsewhere and nothing grows.
    void* volatile grow = malloc(31 << 20);
    free(grow);
    // Later growth asks for the usual reserve only, which a small machine can still give.
    mallopt(M_TOP_PAD, kReserve);
    auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    begin = (begin + kHugePage - 1) & ~(kHugePage - 1);
    end &= ~(kHugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

}  // namespace ts::host
