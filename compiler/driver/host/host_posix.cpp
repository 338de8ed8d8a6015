// POSIX host: programs start with posix_spawnp, the outside tools are the MinGW-w64 cross tools.
#include "driver/host/host.h"

#include <fcntl.h>
#include <malloc.h>
#include <langinfo.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace ts::host {

std::string executable_path() {
    char buf[1024];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    if (n < 1 || n > 1023) return "";
    return std::string(buf, static_cast<size_t>(n));
}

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
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return kNotStarted;
    return wait_for(pid);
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
    std::string pattern = temp_base() + "/tsl6-XXXXXX";
    if (!mkdtemp(pattern.data())) return "";
    return pattern;
}

std::string program_file(const std::string& stem) { return stem; }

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
void use_huge_pages_for_heap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    static bool done = false;  // once: a later call would only grow the heap again
    if (done) return;
    done = true;
    constexpr int kReserve = 256 << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc takes
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, kReserve);
    auto begin = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block larger than what the heap has free makes it grow by the reserve (volatile: a block
    // freed at once may be optimised away).
    void* volatile grow = malloc(31 << 20);
    free(grow);
    auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    begin = (begin + kHugePage - 1) & ~(kHugePage - 1);
    end &= ~(kHugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

}  // namespace ts::host
