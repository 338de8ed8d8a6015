// Windows host: programs start with CreateProcess from a command line quoted so that the C
// runtime of the started program splits it back into the same argument vector.
#include "driver/host/host.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace ts::host {

std::string executable_path() {
    char buf[1024];
    DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
    if (n < 1 || n > 1023) return "";
    return std::string(buf, n);
}

// One argument as the C runtime's command-line splitter reads it back: quotes only where
// needed, backslashes doubled only in front of a quote.
static void append_quoted(std::string& line, const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
        line += arg;
        return;
    }
    line += '"';
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') line.append(backslashes * 2 + 1, '\\');
        else line.append(backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, '\\');
    line += '"';
}

static HANDLE open_output(const std::string& path) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

int run_program(const std::vector<std::string>& argv, const std::string& output_path) {
    if (argv.empty()) return kNotStarted;
    std::string line;
    for (size_t i = 0; i < argv.size(); ++i) {
        if (i) line += ' ';
        append_quoted(line, argv[i]);
    }
    STARTUPINFOA si{};
    si.cb = sizeof si;
    HANDLE out = INVALID_HANDLE_VALUE;
    if (!output_path.empty()) {
        out = open_output(output_path);
        if (out == INVALID_HANDLE_VALUE) return kNotStarted;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        si.hStdOutput = out;
        si.hStdError = out;
    }
    PROCESS_INFORMATION pi{};
    BOOL ok = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    if (!ok) return kNotStarted;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = kNotStarted;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}

bool create_new_file(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

// The private folders that a Ctrl+C, a Ctrl+Break or a closed console must not leave behind. The
// console's handler runs on a thread of its own while the tools of the same console end on the
// same event; a file that a tool still holds open for a moment is tried again.
static SRWLOCK g_folders_lock = SRWLOCK_INIT;
static std::vector<std::string> g_folders;

struct FoldersLocked {
    FoldersLocked() { AcquireSRWLockExclusive(&g_folders_lock); }
    ~FoldersLocked() { ReleaseSRWLockExclusive(&g_folders_lock); }
};

// Files written under a temporary name until they are whole (the linked EXE).
static std::vector<std::string> g_temporary_files;

static BOOL WINAPI end_on_console_event(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
    FoldersLocked guard;
    for (const auto* list : {&g_folders, &g_temporary_files}) {
        for (const std::string& path : *list) {
            std::error_code ec;
            for (int attempt = 0; attempt < 20; ++attempt) {
                std::filesystem::remove_all(path, ec);
                if (!std::filesystem::exists(path, ec)) break;
                Sleep(100);
            }
        }
    }
    return FALSE;  // then the compiler ends as it would have
}

void remove_private_folder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    FoldersLocked guard;
    g_folders.erase(std::remove(g_folders.begin(), g_folders.end(), folder), g_folders.end());
}

static std::string remembered(const std::string& path, std::vector<std::string>& list = g_folders) {
    FoldersLocked guard;
    static bool installed = false;
    if (!installed) installed = SetConsoleCtrlHandler(end_on_console_event, TRUE) != 0;
    list.push_back(path);
    return path;
}

std::string temporary_name_beside(const std::string& path) {
    const std::string stem = path + ".tsl6-" + std::to_string(GetCurrentProcessId());
    for (int n = 0; n < 1000; ++n) {
        std::string name = n ? stem + "-" + std::to_string(n) : stem;
        if (GetFileAttributesA(name.c_str()) == INVALID_FILE_ATTRIBUTES) return remembered(name, g_temporary_files);
    }
    return "";
}

void forget_temporary_name(const std::string& name) {
    FoldersLocked guard;
    g_temporary_files.erase(std::remove(g_temporary_files.begin(), g_temporary_files.end(), name),
                            g_temporary_files.end());
}

std::string make_private_folder() {
    char base[MAX_PATH + 1];
    DWORD n = GetTempPathA(sizeof base, base);
    if (n == 0 || n > MAX_PATH) return "";
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        unsigned long tag = GetTickCount() ^ (GetCurrentProcessId() << 8) ^ (attempt * 2654435761u);
        std::snprintf(name, sizeof name, "tsl6-%08lx", tag);
        std::string folder = std::string(base, n) + name;
        if (CreateDirectoryA(folder.c_str(), nullptr)) return remembered(folder);
        if (GetLastError() != ERROR_ALREADY_EXISTS) return "";
    }
    return "";
}

std::string program_file(const std::string& stem) { return stem + ".exe"; }

bool is_runnable_file(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string nasm_program() { return "nasm"; }
std::string gcc_program() { return "gcc"; }
std::string windres_program() { return "windres"; }

std::vector<std::string> gcc_files() { return {"gcc.exe", "x86_64-w64-mingw32-gcc.exe"}; }
std::vector<std::string> windres_files() { return {"windres.exe", "x86_64-w64-mingw32-windres.exe"}; }

bool has_windows_drives() { return true; }

bool console_is_utf8() { return false; }

void use_huge_pages_for_heap(std::uint64_t) {}

}  // namespace ts::host
