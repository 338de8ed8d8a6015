// The compiler's host layer: everything that differs between a Windows and a POSIX host.
//
// Outside programs are started from an argument vector, never through a command interpreter,
// so that file and library names taken from source text are only ever arguments. One
// implementation per host (host_posix.cpp, host_win32.cpp) is chosen at build time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ts::host {

// Exit code reported when a program could not be started at all.
inline constexpr int kNotStarted = 127;

// Full path of the running program, or "" when the platform cannot tell (or it is 1024
// characters or longer).
std::string executable_path();

// Runs argv[0] (a path, or a bare name looked up on the search path) with the arguments
// argv[1..] and waits for it. With an output path, the program's standard output and standard
// error both go to that file (created or truncated); otherwise it shares ours. Returns the
// program's exit code, or kNotStarted.
int run_program(const std::vector<std::string>& argv, const std::string& output_path = "");

// Creates an empty file at path only when nothing exists there yet; false otherwise.
bool create_new_file(const std::string& path);

// Creates a new, empty folder that only this user can use, in the system's temporary folder, and
// returns its full path, or "" when none could be made. Its name is made by the compiler from
// letters, digits and "-", so that it can be handed to tools that pass names on to a shell.
// Until remove_private_folder removes it, the folder goes with everything in it when the compiler
// is ended by a signal (SIGINT, SIGTERM, SIGHUP; Ctrl+C, Ctrl+Break or a closed console on
// Windows), after the tools it runs, and the processes they started, have been ended too.
std::string make_private_folder();
// Removes a folder that make_private_folder made, with everything in it.
void remove_private_folder(const std::string& folder);

// A name beside path for a file that a tool writes before it takes path's place: path with
// ".tsl6-" and a number added, under which nothing exists yet; "" when none is free. Until
// forget_temporary_name, a signal that ends the compiler removes whatever has that name, after
// the tools it runs have been ended (each with every process it started).
std::string temporary_name_beside(const std::string& path);
// The name is no longer the compiler's to remove: its file was moved into place or removed.
void forget_temporary_name(const std::string& name);

// File name of a program on this host: "nasm" gives nasm.exe on Windows, nasm elsewhere.
std::string program_file(const std::string& stem);

// Whether a program can be started from path: a file (not a folder) that, where the host keeps
// such a mark, may be executed. A candidate place of a tool counts only then.
bool is_runnable_file(const std::string& path);

// Bare names of the outside tools, looked up on the search path when no copy is installed
// below the compiler.
std::string nasm_program();
std::string gcc_program();
std::string windres_program();

// File names under which an installed gcc or windres is searched below the compiler.
std::vector<std::string> gcc_files();
std::vector<std::string> windres_files();

// Whether drive-absolute Windows folders (C:\SDL2 and the like) are worth searching here.
bool has_windows_drives();

// Whether the user's console shows UTF-8: on POSIX, the character set of the locale that the
// environment selects; on Windows never (the console takes the compiler's CP437 bytes as they are).
bool console_is_utf8();

// Asks that the compiler's heap be backed by huge pages from here on, where the host offers them.
// A compile makes hundreds of megabytes of short-lived objects for a large program, and with
// small pages the page faults cost more than the work; a no-op where the host has no such
// advice. expected_bytes is what the caller thinks the heap will need: the advice covers that
// much (at least 256 MB), so a large program's heap is not mostly small pages.
void use_huge_pages_for_heap(std::uint64_t expected_bytes);

}  // namespace ts::host
