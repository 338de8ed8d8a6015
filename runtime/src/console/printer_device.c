/* The printer: there is none here, so LPRINT output goes to a file, named by the environment
 * variable TSL6_PRINTER when it is set, else LPT1.TXT in the program's own folder. The file is
 * created afresh by the first LPRINT of a run; output is buffered and written when the buffer
 * fills and when the program ends. */
#include <string.h>
#include <windows.h>

#include "console/console.h"
#include "rt_public.h"

enum { BUFFER_SIZE = 4096, ERR_DEVICE_IO = 57, ERR_DEVICE_UNAVAILABLE = 68 };

static HANDLE g_file = INVALID_HANDLE_VALUE;
static char g_buffer[BUFFER_SIZE];
static DWORD g_used;
static int g_failed;

/* The folder of the program's EXE followed by LPT1.TXT; 0 when the path does not fit. LPT1
 * with any extension is a reserved device name to Windows, so the path goes out in its \\?\
 * form, which names the file itself. */
static int default_path(char *path, DWORD size) {
    static const char name[] = "LPT1.TXT";
    char exe[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, exe, sizeof exe);
    if (n == 0 || n >= sizeof exe) return 0;
    while (n > 0 && exe[n - 1] != '\\' && exe[n - 1] != '/') n--;
    int unc = exe[0] == '\\' && exe[1] == '\\';
    const char *prefix = unc ? "\\\\?\\UNC\\" : "\\\\?\\";
    const char *folder = unc ? exe + 2 : exe;
    DWORD folder_length = unc ? n - 2 : n;
    size_t prefix_length = strlen(prefix);
    if (prefix_length + folder_length + sizeof name > size) return 0;
    memcpy(path, prefix, prefix_length);
    memcpy(path + prefix_length, folder, folder_length);
    memcpy(path + prefix_length + folder_length, name, sizeof name);
    return 1;
}

static int open_printer(void) {
    char path[MAX_PATH + 32];
    DWORD n = GetEnvironmentVariableA("TSL6_PRINTER", path, sizeof path);
    if ((n == 0 || n >= sizeof path) && !default_path(path, sizeof path)) return 0;
    g_file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    return g_file != INVALID_HANDLE_VALUE;
}

static void write_out(const char *bytes, DWORD count) {
    DWORD written = 0;
    if (count > 0 && (!WriteFile(g_file, bytes, count, &written, NULL) || written != count)) {
        g_failed = 1;
        rt_raise_error(ERR_DEVICE_IO);
    }
}

void rt_printer_flush(void) {
    if (g_file == INVALID_HANDLE_VALUE || g_failed) return;
    DWORD used = g_used;
    g_used = 0;
    write_out(g_buffer, used);
}

void rt_printer_write(const char *bytes, int64_t count) {
    if (count <= 0 || g_failed) return;
    if (g_file == INVALID_HANDLE_VALUE && !open_printer()) {
        g_failed = 1;
        rt_raise_error(ERR_DEVICE_UNAVAILABLE);
        return;
    }
    while (count > 0) {
        if (g_used == BUFFER_SIZE) rt_printer_flush();
        if (g_failed) return;
        DWORD room = BUFFER_SIZE - g_used;
        DWORD chunk = count < (int64_t)room ? (DWORD)count : room;
        memcpy(g_buffer + g_used, bytes, chunk);
        g_used += chunk;
        bytes += chunk;
        count -= chunk;
    }
}
