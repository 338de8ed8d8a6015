/* SHELL: runs a command through the command interpreter ("cmd /c command"), waits for it and,
 * as a function, gives its exit code. The command is the program's own text, run as the program
 * asked; the interpreter's path comes from the system (COMSPEC), never from the command. SHELL
 * without a command starts the interpreter itself, for the user to leave with EXIT. A command
 * that cannot be started is error 5, as classic BASIC reports a failed SHELL.
 *
 * SHELL _HIDE runs the interpreter without a console window of its own; SHELL _DONTWAIT goes on
 * at once. */
#include <string.h>
#include <windows.h>

#include "host/host.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { SHELL_HIDE = 1, SHELL_DONTWAIT = 2 };

static void interpreter_path(char *out, DWORD size) {
    DWORD n = GetEnvironmentVariableA("COMSPEC", out, size);
    if (n == 0 || n >= size) {
        strncpy(out, "cmd.exe", size - 1);
        out[size - 1] = '\0';
    }
}

/* The child's exit code; -1 (after raising error 5) when it could not start, 0 when not waited for. */
static int32_t run_interpreter(const char *command, int32_t mode) {
    char interpreter[MAX_PATH];
    interpreter_path(interpreter, sizeof interpreter);
    rt_text line = {0};
    if (command) {
        rt_text_add(&line, "cmd /c ", 7);
        rt_text_add(&line, rt_str_text(command), rt_str_length(command));
    } else {
        rt_text_add(&line, "cmd", 3);
    }
    rt_text_add_char(&line, '\0');
    DWORD flags = (mode & SHELL_HIDE) ? CREATE_NO_WINDOW : 0;
    PROCESS_INFORMATION process;
    int started = rt_start_process(interpreter, line.bytes, flags, &process);
    rt_text_release(&line);
    if (!started) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return -1;
    }
    DWORD code = 0;
    if (!(mode & SHELL_DONTWAIT)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &code);
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return (int32_t)code;
}

int32_t rt_shell_func(const char *command) {
    int32_t code = run_interpreter(command ? command : "", 0);
    return code < 0 ? 0 : code;
}

/* A null command (SHELL alone, or an empty string) starts the interpreter itself. */
void rt_shell(const char *command) { run_interpreter(rt_str_length(command) > 0 ? command : NULL, 0); }

void rt_shell_ex(const char *command, int32_t mode) {
    run_interpreter(rt_str_length(command) > 0 ? command : NULL, mode);
}

/* A child started from a program without a console of its own (a windows-subsystem program)
 * would get a new console for its text; it writes where this program's text goes instead. */
static void inherit_std_handles(STARTUPINFOA *startup) {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE), out = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (out == NULL || out == INVALID_HANDLE_VALUE) return;
    startup->dwFlags |= STARTF_USESTDHANDLES;
    startup->hStdInput = in;
    startup->hStdOutput = out;
    startup->hStdError = err;
}

/* A program that is there and may be run but cannot start is the host short of memory or
 * processes for a moment (Wine on a busy machine does this): it is tried again a few times
 * before it is the program's error. A missing or forbidden program is not tried again. */
int rt_start_process(const char *path, char *command_line, unsigned long flags, PROCESS_INFORMATION *process) {
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    inherit_std_handles(&startup);
    BOOL started = FALSE;
    for (int attempt = 0; attempt < 4 && !started; attempt++) {
        if (attempt > 0) {
            DWORD why = GetLastError();
            if (why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND || why == ERROR_ACCESS_DENIED ||
                why == ERROR_BAD_EXE_FORMAT)
                break;
            Sleep(50 * attempt);
        }
        started = CreateProcessA(path, command_line, NULL, NULL, TRUE, flags, NULL, NULL, &startup, process);
    }
    return started != FALSE;
}
