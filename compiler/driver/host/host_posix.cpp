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
// write into the private folders, and those folders. Both live in fixed tables of atomic slots,
// so that the signal handler reads them without a lock or an allocation.
namespace {

constexpr int kSlots = 64;
constexpr size_t kFolderPathMax = 1024;

std::atomic<pid_t> g_children[kSlots];
// Tools being started and not yet in g_children. The starting thread holds the ending signals
// back meanwhile, so a handler that runs on another thread waits for the tool to be noted.
std::atomic<int> g_starting{0};

struct FolderSlot {
    std::atomic<int> state{0};  // 0 free, 1 being written or cleared, 2 names a folder
    char path[kFolderPathMax];
};
FolderSlot g_folders[kSlots];

int note_child(pid_t pid) {
    for (int i = 0; i < kSlots; ++i) {
        pid_t free_slot = 0;
        if (g_children[i].compare_exchange_strong(free_slot, pid)) return i;
    }
    return -1;
}

void note_folder(const std::string& path) {
    if (path.size() >= kFolderPathMax) return;
    for (FolderSlot& slot : g_folders) {
        int free_slot = 0;
        if (!slot.state.compare_exchange_strong(free_slot, 1)) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.state.store(2);
        return;
    }
}

void forget_folder(const std::string& path) {
    for (FolderSlot& slot : g_folders) {
        int named = 2;
        if (slot.state.load() != 2 || std::strcmp(slot.path, path.c_str()) != 0) continue;
        if (slot.state.compare_exchange_strong(named, 1)) slot.state.store(0);
    }
}

// Ends a tool: the signal the compiler got, then, when it is still there after two seconds, SIGKILL.
void end_child(pid_t pid, int sig) {
    kill(pid, sig);
    timespec pause{0, 10 * 1000 * 1000};
    for (int i = 0; i < 200; ++i) {
        pid_t r = waitpid(pid, nullptr, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) return;
        nanosleep(&pause, nullptr);
    }
    kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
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
    for (FolderSlot& slot : g_folders)
        if (slot.state.load() == 2) remove_folder_now(slot.path);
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
    note_folder(pattern);
    return pattern;
}

void remove_private_folder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    forget_folder(folder);
}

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
