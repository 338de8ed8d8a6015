/* KILL, NAME, MKDIR, RMDIR, CHDIR and FILES: files and folders by name, relative to the
 * current folder. Paths go to the Windows calls as they are; no command interpreter sees them.
 * A file that is open in the program cannot be killed or renamed ("File already open"). */
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

static int is_open(const char *path) {
    char *full = rt_fh_full_path(path);
    int open = full != NULL && rt_file_by_path(full) != NULL;
    free(full);
    return open;
}

/* The folder part of a pattern, with its separator ("" for none). */
static size_t folder_length(const char *pattern) {
    const char *slash = strrchr(pattern, '\\'), *other = strrchr(pattern, '/'), *colon = strrchr(pattern, ':');
    if (other > slash) slash = other;
    if (colon > slash) slash = colon;
    return slash ? (size_t)(slash - pattern + 1) : 0;
}

static int kill_match(const char *pattern, size_t folder, const char *name) {
    char path[MAX_PATH * 2];
    if (folder + strlen(name) + 1 > sizeof path) return RT_ERR_BAD_FILE_NAME;
    memcpy(path, pattern, folder);
    strcpy(path + folder, name);
    if (is_open(path)) return RT_ERR_FILE_ALREADY_OPEN;
    return DeleteFileA(path) ? 0 : rt_fh_last_error();
}

/* KILL pattern: every file (not folder) the pattern matches; none is "File not found". */
void rt_kill(const char *spec) {
    const char *pattern = rt_file_name(spec);
    if (!pattern || pattern[0] == '\0') {
        rt_raise_error(RT_ERR_BAD_FILE_NAME);
        return;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    int error = RT_ERR_FILE_NOT_FOUND, killed = 0;
    if (search == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        if (code == ERROR_PATH_NOT_FOUND) error = RT_ERR_PATH_NOT_FOUND;
    } else {
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            error = kill_match(pattern, folder_length(pattern), found.cFileName);
            killed += error == 0;
        } while (error == 0 && FindNextFileA(search, &found));
        FindClose(search);
    }
    if (error != 0 || killed == 0) rt_raise_error(error ? error : RT_ERR_FILE_NOT_FOUND);
}

static int named_path(const char *path) {
    if (path && rt_fh_plain_name(path)) return 1;
    rt_raise_error(RT_ERR_BAD_FILE_NAME);
    return 0;
}

/* NAME old AS new: the new name must not exist yet. */
void rt_name(const char *old_name, const char *new_name) {
    const char *from = rt_file_name(old_name), *to = rt_file_name(new_name);
    if (!named_path(from) || !named_path(to)) return;
    if (GetFileAttributesA(from) == INVALID_FILE_ATTRIBUTES) {
        rt_raise_error(rt_fh_last_error());
        return;
    }
    if (GetFileAttributesA(to) != INVALID_FILE_ATTRIBUTES) {
        rt_raise_error(RT_ERR_FILE_EXISTS);
        return;
    }
    if (is_open(from)) {
        rt_raise_error(RT_ERR_FILE_ALREADY_OPEN);
        return;
    }
    if (!MoveFileA(from, to))
        rt_raise_error(GetLastError() == ERROR_NOT_SAME_DEVICE ? RT_ERR_PATH_ACCESS : rt_fh_last_error());
}

/* A folder that exists or is in the way is "Path/File access error"; a missing parent, "Path
 * not found". */
static int folder_error(void) {
    DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_ACCESS_DENIED || code == ERROR_DIR_NOT_EMPTY ||
        code == ERROR_SHARING_VIOLATION || code == ERROR_DIRECTORY)
        return RT_ERR_PATH_ACCESS;
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return RT_ERR_PATH_NOT_FOUND;
    return rt_fh_last_error();
}

void rt_mkdir(const char *path) {
    const char *text = rt_file_name(path);
    if (named_path(text) && !CreateDirectoryA(text, NULL)) rt_raise_error(folder_error());
}

void rt_rmdir(const char *path) {
    const char *text = rt_file_name(path);
    if (named_path(text) && !RemoveDirectoryA(text)) rt_raise_error(folder_error());
}

void rt_chdir(const char *path) {
    const char *text = rt_file_name(path);
    if (named_path(text) && !SetCurrentDirectoryA(text)) rt_raise_error(folder_error());
}
