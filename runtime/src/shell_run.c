/* SHELL as a function: runs a command through the command interpreter, waits for it and gives
 * its exit code. The command is the program's own text, run as the program asked; the
 * interpreter's path comes from the system (COMSPEC), never from the command. A command that
 * cannot be started is error 5, as classic BASIC reports a failed SHELL. */
#include <string.h>
#include <windows.h>

#include "rt_internal.h"

static void interpreter_path(char *out, DWORD size) {
    DWORD n = GetEnvironmentVariableA("COMSPEC", out, size);
    if (n == 0 || n >= size) {
        strncpy(out, "cmd.exe", size - 1);
        out[size - 1] = '\0';
    }
}

int32_t rt_shell_func(const char *command) {
    char interpreter[MAX_PATH];
    interpreter_path(interpreter, sizeof interpreter);
    rt_text line = {0};
    rt_text_add(&line, "cmd /c ", 7);
    rt_text_add(&line, rt_str_text(command), rt_str_length(command));
    rt_text_add_char(&line, '\0');
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    BOOL started = CreateProcessA(interpreter, line.bytes, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process);
    rt_text_release(&line);
    if (!started) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return (int32_t)code;
}
