/* The path, system-text and clipboard extension functions. Paths are passed to the ANSI
 * Win32 calls as the program wrote them. */
#include <windows.h>

#include <string.h>

#include "host/host.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

/* Bridges runtime strings, which carry their length, and the zero-terminated text that Win32
   takes. Paths are copied into fixed buffers of MAX_PATH bytes, and the existence tests and the
   full-path lookup share one attribute query. Results go back as new runtime strings, empty when a
   system call fails. */
static char g_start_dir[MAX_PATH];

/* The working directory at start, before any CHDIR can change it. */
void rt_remember_start_dir(void) {
    DWORD n = GetCurrentDirectoryA(sizeof g_start_dir, g_start_dir);
    /* A result of the buffer size or more means the folder did not fit; the start folder then
       reads as empty. */
    if (n == 0 || n >= sizeof g_start_dir) g_start_dir[0] = '\0';
}

/* Cuts text that does not fit to size - 1 bytes, so the result is always terminated. */
static char *c_text(const char *s, char *buffer, size_t size) {
    size_t n = (size_t)rt_str_length(s);
    if (n >= size) n = size - 1;
    memcpy(buffer, rt_str_text(s), n);
    buffer[n] = '\0';
    return buffer;
}

static DWORD attributes_of(const char *path) {
    char buffer[MAX_PATH];
    /* Longer paths are refused rather than cut, since a cut path could name another file: 259
       bytes and the zero just fill the buffer. */
    if (rt_str_length(path) == 0 || rt_str_length(path) >= MAX_PATH) return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesA(c_text(path, buffer, sizeof buffer));
}

int32_t rt_fileexists(const char *path) {
    DWORD a = attributes_of(path);
    /* True is -1, all bits set, so that a bitwise NOT turns it into 0. */
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY) ? -1 : 0;
}

int32_t rt_direxists(const char *path) {
    DWORD a = attributes_of(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) ? -1 : 0;
}

const char *rt_startdir(void) { return rt_str_from_bytes(g_start_dir, (int64_t)strlen(g_start_dir)); }

const char *rt_cwd(void) {
    char buffer[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    /* When the buffer is too small, n is the size needed, not the bytes written, and must not
       serve as a length. */
    if (n == 0 || n >= sizeof buffer) n = 0;
    return rt_str_from_bytes(buffer, (int64_t)n);
}

/* An existing file or directory as a full path; a path that names nothing is error 53. */
const char *rt_fullpath(const char *path) {
    char name[MAX_PATH], full[MAX_PATH];
    if (attributes_of(path) == INVALID_FILE_ATTRIBUTES) {
        rt_raise_error(53);
        return rt_str_from_bytes("", 0);
    }
    /* The attribute query has already bounded the length, so this copy is whole. */
    DWORD n = GetFullPathNameA(c_text(path, name, sizeof name), sizeof full, full, NULL);
    if (n == 0 || n >= sizeof full) n = 0;
    return rt_str_from_bytes(full, (int64_t)n);
}

const char *rt_os_str(void) { return rt_str_from_bytes("[WINDOWS][64BIT]", 16); }

const char *rt_errormessage(int32_t number, int32_t given) {
    const char *text = rt_error_message(given ? number : rt_err());
    return rt_str_from_bytes(text, (int64_t)strlen(text));
}

int32_t rt_round(double value) { return rt_cint_dbl(value); }

const char *rt_clipboard_get(void) {
    char *result = NULL;
    if (OpenClipboard(NULL)) {
        HANDLE data = GetClipboardData(CF_TEXT);
        const char *text = data ? (const char *)GlobalLock(data) : NULL;
        if (text) {
            /* The clipboard owns this memory, so the text is copied before the unlock and close. */
            result = rt_str_from_bytes(text, (int64_t)strlen(text));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return result ? result : rt_str_from_bytes("", 0);
}

void rt_clipboard_set(const char *text) {
    size_t n = (size_t)rt_str_length(text);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, n + 1);
    char *copy = block ? (char *)GlobalLock(block) : NULL;
    if (!copy) return;
    memcpy(copy, rt_str_text(text), n);
    copy[n] = '\0';
    GlobalUnlock(block);
    /* Once SetClipboardData succeeds the system owns the block; it is freed here only on failure. */
    if (OpenClipboard(NULL) && EmptyClipboard() && SetClipboardData(CF_TEXT, block)) {
        CloseClipboard();
        return;
    }
    CloseClipboard();
    GlobalFree(block);
}
