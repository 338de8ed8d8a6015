/* However often a program RUNs or CHAINs, two processes stay: the first program, which whoever
 * started it waits for, and the one running now.
 *
 * Windows has no exec, so a program that starts the next one has to stay until it ends, to
 * hand its exit code on. Only the first program stays. When it first RUNs or CHAINs it becomes
 * the relay's first program: it starts the next program with the relay named in the environment
 * variable TSL6_RUN_RELAY (a handle on itself and a shared slot, both inherited) and waits. A
 * program started under the relay starts its own next program as before, so a start that fails
 * is still its own trappable error, then puts that process into the slot and ends; the first
 * program takes it from the slot when the one it waits for has ended and waits for that one in
 * turn. It ends with the exit code of the last program, which no one relieved. The slot also
 * holds what the program that started the newest one had read ahead of standard input and not
 * taken: the newest reads it first, so nothing of a redirected file or a pipe is lost.
 *
 * The variable and the two handles are taken out of a relayed program's environment and
 * inheritance at its start, so nothing it SHELLs takes part in the relay. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "console/console.h"
#include "host/host.h"
#include "rt_public.h"
#include "window/window.h"

#define RELAY_VARIABLE "TSL6_RUN_RELAY"

enum { RELAY_MARK = 0x59414C52 /* "RLAY" */ };

typedef struct {
    volatile LONG mark;
    volatile LONG64 next; /* the next program's process handle, in the first program's table */
    LONG input_count;     /* written before the newest program starts, read at its start */
    char input[RT_STDIN_AHEAD];
} relay_slot;

static HANDLE g_first;       /* relayed: the first program, for handing it a process */
static HANDLE g_slot_handle; /* the shared slot's mapping */
static relay_slot *g_slot;
static char g_relay_text[64]; /* the variable's value, the same for every relayed program */
static int g_made_relay;      /* this is the first program */

static void set_inherited(int on) {
    const DWORD flag = on ? HANDLE_FLAG_INHERIT : 0;
    SetHandleInformation(g_first, HANDLE_FLAG_INHERIT, flag);
    SetHandleInformation(g_slot_handle, HANDLE_FLAG_INHERIT, flag);
}

void rt_relay_adopt(void) {
    char text[sizeof g_relay_text];
    DWORD n = GetEnvironmentVariableA(RELAY_VARIABLE, text, sizeof text);
    if (n == 0) return;
    SetEnvironmentVariableA(RELAY_VARIABLE, NULL);
    unsigned long long first = 0, mapping = 0;
    if (n >= sizeof text || sscanf(text, "%llx %llx", &first, &mapping) != 2) return;
    relay_slot *slot = MapViewOfFile((HANDLE)(uintptr_t)mapping, FILE_MAP_WRITE, 0, 0, sizeof *slot);
    if (slot == NULL) return;
    if (slot->mark != RELAY_MARK) {
        UnmapViewOfFile(slot);
        return;
    }
    g_first = (HANDLE)(uintptr_t)first;
    g_slot_handle = (HANDLE)(uintptr_t)mapping;
    g_slot = slot;
    memcpy(g_relay_text, text, sizeof text);
    set_inherited(0);
    rt_stdin_put_back(slot->input, slot->input_count);
    slot->input_count = 0; /* taken once: a program that hands nothing on leaves nothing here */
}

/* Starts the next program with the relay in its environment and its handles inheritable. */
static int start_relayed(const char *path, char *command_line, DWORD flags, PROCESS_INFORMATION *process) {
    g_slot->input_count = rt_stdin_unread(g_slot->input);
    SetEnvironmentVariableA(RELAY_VARIABLE, g_relay_text);
    set_inherited(1);
    int started = rt_start_process(path, command_line, flags, process);
    set_inherited(0);
    SetEnvironmentVariableA(RELAY_VARIABLE, NULL);
    return started;
}

static void wait_and_end(HANDLE process) {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    rt_exit((int)code);
}

/* The first program hands the screen to the programs after it and waits for the last. A
 * process the slot held that a later one replaced before it was taken has been closed by the
 * program that replaced it. */
static void wait_for_the_last(HANDLE process) {
    if (rt_output_mode() == RT_OUTPUT_WINDOW) rt_window_close();
    for (;;) {
        WaitForSingleObject(process, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process, &code);
        CloseHandle(process);
        process = (HANDLE)(uintptr_t)InterlockedExchange64(&g_slot->next, 0);
        if (process == NULL) rt_exit_handed_on((int)code);
    }
}

static int become_first(void) {
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, NULL, TRUE};
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, &inherited, PAGE_READWRITE, 0, sizeof(relay_slot), NULL);
    if (mapping == NULL) return 0;
    relay_slot *slot = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof *slot);
    HANDLE self = NULL;
    if (slot == NULL || !DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self,
                                         PROCESS_DUP_HANDLE, TRUE, 0)) {
        if (slot != NULL) UnmapViewOfFile(slot);
        CloseHandle(mapping);
        return 0;
    }
    slot->mark = RELAY_MARK;
    slot->next = 0;
    slot->input_count = 0;
    g_first = self;
    g_slot_handle = mapping;
    g_slot = slot;
    g_made_relay = 1;
    snprintf(g_relay_text, sizeof g_relay_text, "%llx %llx", (unsigned long long)(uintptr_t)self,
             (unsigned long long)(uintptr_t)mapping);
    return 1;
}

/* Hands the started program to the first one; 0 when it could not, and this one then waits
 * for it itself. A process still in the slot is this one, which the first program has not
 * taken yet and now never will. */
static int hand_on(HANDLE process) {
    HANDLE theirs = NULL;
    if (!DuplicateHandle(GetCurrentProcess(), process, g_first, &theirs, 0, FALSE, DUPLICATE_SAME_ACCESS)) return 0;
    HANDLE untaken = (HANDLE)(uintptr_t)InterlockedExchange64(&g_slot->next, (LONG64)(uintptr_t)theirs);
    HANDLE mine = NULL;
    if (untaken != NULL && DuplicateHandle(g_first, untaken, GetCurrentProcess(), &mine, 0, FALSE,
                                           DUPLICATE_CLOSE_SOURCE | DUPLICATE_SAME_ACCESS))
        CloseHandle(mine);
    return 1;
}

/* The next program starts suspended, so that this one can let go of its files first (and a
 * relayed program can put it in the slot before it can put a program of its own there). */
int rt_relay_start(const char *path, char *command_line, PROCESS_INFORMATION *process) {
    if (g_slot == NULL && !become_first()) return rt_start_process(path, command_line, CREATE_SUSPENDED, process);
    return start_relayed(path, command_line, CREATE_SUSPENDED, process);
}

void rt_relay_hand_on(PROCESS_INFORMATION *process) {
    if (g_slot == NULL || g_made_relay) {
        ResumeThread(process->hThread);
        CloseHandle(process->hThread);
        if (g_slot == NULL) wait_and_end(process->hProcess);
        wait_for_the_last(process->hProcess);
    }
    const int handed = hand_on(process->hProcess);
    ResumeThread(process->hThread);
    CloseHandle(process->hThread);
    if (!handed) wait_and_end(process->hProcess);
    CloseHandle(process->hProcess);
    rt_exit_handed_on(0);
}
