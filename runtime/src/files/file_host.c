/* The Windows side of open files: CreateFile with the sharing the OPEN asks for, positioned
 * reads and writes, sizes and byte-range locks. Windows error codes become BASIC's file errors
 * here and nowhere else. */
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"

static int basic_error(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND: return RT_ERR_FILE_NOT_FOUND;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return RT_ERR_PATH_NOT_FOUND;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return RT_ERR_PERMISSION_DENIED;
    case ERROR_TOO_MANY_OPEN_FILES: return RT_ERR_TOO_MANY_FILES;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return RT_ERR_BAD_FILE_NAME;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return RT_ERR_FILE_EXISTS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return RT_ERR_DISK_FULL;
    case ERROR_NOT_READY: return 71;
    default: return RT_ERR_DEVICE_IO;
    }
}

int rt_fh_last_error(void) { return basic_error(GetLastError()); }

/* LOCK READ keeps others from reading, LOCK WRITE from writing; SHARED and no lock clause let
 * every other program open the file too. */
static DWORD share_mode(int32_t lock_mode) {
    switch (lock_mode) {
    case 2: return FILE_SHARE_WRITE;
    case 3: return FILE_SHARE_READ;
    case 4: return 0;
    default: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    }
}

int rt_fh_open(const char *path, enum rt_file_mode mode, int32_t lock_mode, void **handle) {
    return rt_fh_open_access(path, mode, lock_mode, RT_ACCESS_ANY, handle);
}

/* ACCESS READ opens a file that must exist for reading only, so that a read-only file opens and
 * nothing can reach its bytes; ACCESS WRITE asks for writing only. */
int rt_fh_open_access(const char *path, enum rt_file_mode mode, int32_t lock_mode, int32_t access_clause,
                      void **handle) {
    DWORD access = GENERIC_READ | GENERIC_WRITE, create = OPEN_ALWAYS;
    if (mode == RT_FILE_INPUT) access = GENERIC_READ, create = OPEN_EXISTING;
    if (mode == RT_FILE_OUTPUT) access = GENERIC_WRITE, create = CREATE_ALWAYS;
    if (access_clause == RT_ACCESS_READ) access = GENERIC_READ, create = OPEN_EXISTING;
    if (access_clause == RT_ACCESS_WRITE) access = GENERIC_WRITE;
    HANDLE h = CreateFileA(path, access, share_mode(lock_mode), NULL, create, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE && (mode == RT_FILE_RANDOM || mode == RT_FILE_BINARY) &&
        access_clause != RT_ACCESS_WRITE &&
        GetLastError() == ERROR_ACCESS_DENIED) /* a read-only file can still be read */
        h = CreateFileA(path, GENERIC_READ, share_mode(lock_mode), NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        DWORD attributes = GetFileAttributesA(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return RT_ERR_PATH_ACCESS;
        return basic_error(code);
    }
    *handle = h;
    return 0;
}

/* Positions with the file pointer rather than an OVERLAPPED offset: under Wine a positioned
 * ReadFile or WriteFile makes a round trip through the wineserver, while moving the pointer
 * and reading does not, which makes small scattered reads many times faster. */
static int place(HANDLE h, int64_t pos) {
    LARGE_INTEGER to;
    to.QuadPart = pos;
    return SetFilePointerEx(h, to, NULL, FILE_BEGIN) ? 0 : basic_error(GetLastError());
}

int rt_fh_read_at(void *handle, int64_t pos, void *bytes, int32_t count, int32_t *got) {
    DWORD n = 0;
    *got = 0;
    int error = place((HANDLE)handle, pos);
    if (error) return error;
    if (!ReadFile((HANDLE)handle, bytes, (DWORD)count, &n, NULL)) {
        DWORD code = GetLastError();
        if (code == ERROR_HANDLE_EOF) return 0;
        return basic_error(code);
    }
    *got = (int32_t)n;
    return 0;
}

int rt_fh_write_at(void *handle, int64_t pos, const void *bytes, int32_t count) {
    DWORD n = 0;
    int error = place((HANDLE)handle, pos);
    if (error) return error;
    if (!WriteFile((HANDLE)handle, bytes, (DWORD)count, &n, NULL)) return basic_error(GetLastError());
    return n == (DWORD)count ? 0 : RT_ERR_DISK_FULL;
}

int64_t rt_fh_size(void *handle) {
    LARGE_INTEGER size;
    return GetFileSizeEx((HANDLE)handle, &size) ? size.QuadPart : 0;
}

void rt_fh_close(void *handle) { CloseHandle((HANDLE)handle); }

int rt_fh_lock(void *handle, int64_t start, int64_t length, int lock) {
    DWORD low = (DWORD)(uint64_t)start, high = (DWORD)((uint64_t)start >> 32);
    DWORD len_low = (DWORD)(uint64_t)length, len_high = (DWORD)((uint64_t)length >> 32);
    BOOL done = lock ? LockFile((HANDLE)handle, low, high, len_low, len_high)
                     : UnlockFile((HANDLE)handle, low, high, len_low, len_high);
    return done ? 0 : RT_ERR_PERMISSION_DENIED;
}

char *rt_fh_full_path(const char *path) {
    char buffer[MAX_PATH * 2];
    DWORD n = GetFullPathNameA(path, sizeof buffer, buffer, NULL);
    if (n == 0 || n >= sizeof buffer) return NULL;
    char *copy = malloc(n + 1);
    if (copy) memcpy(copy, buffer, n + 1);
    return copy;
}

int rt_fh_plain_name(const char *path) { return path[0] != '\0' && strpbrk(path, "*?") == NULL; }

int32_t rt_fh_os_handle(void *handle) { return (int32_t)(intptr_t)handle; }
