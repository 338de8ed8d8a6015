/* KILL, NAME, MKDIR, RMDIR, CHDIR and FILES: files and folders by name, relative to the
 * current folder. Paths go to the Windows calls as they are; no command interpreter sees them.
 * A file that is open in the program cannot be killed or renamed ("File already open"). */
#include <ctype.h>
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
    if (DeleteFileA(path)) return 0;
    /* A read-only file, or one another program holds, is what classic programs expect it to be:
     * "Path/File access error". */
    DWORD code = GetLastError();
    return code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ? RT_ERR_PATH_ACCESS : rt_fh_last_error();
}

/* Whether a name matches a pattern: * for any run of characters, ? for one, letters in any case;
 * a pattern ending in ".*" also matches a name without an extension. The Windows search alone
 * is looser: it also matches the short names, so "*.tmp" finds "k.tmpx". */
static int name_matches(const char *pattern, const char *name) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') {
        for (const char *rest = name;; ++rest) {
            if (name_matches(pattern + 1, rest)) return 1;
            if (*rest == '\0') return 0;
        }
    }
    if (pattern[0] == '.' && pattern[1] == '*' && pattern[2] == '\0' && *name == '\0') return 1;
    if (*name == '\0') return 0;
    if (*pattern != '?' && toupper((unsigned char)*pattern) != toupper((unsigned char)*name)) return 0;
    return name_matches(pattern + 1, name + 1);
}

/* The names of the files (not folders) a pattern matches, NUL-separated in one block; count is
 * how many. Taken whole before anything is deleted, so deleting never disturbs the search. */
static char *matching_files(const char *pattern, int *count, int *error) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    *count = 0;
    *error = 0;
    if (search == INVALID_HANDLE_VALUE) {
        *error = GetLastError() == ERROR_PATH_NOT_FOUND ? RT_ERR_PATH_NOT_FOUND : RT_ERR_FILE_NOT_FOUND;
        return NULL;
    }
    char *names = NULL;
    size_t used = 0, room = 0;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (!name_matches(pattern + folder_length(pattern), found.cFileName)) continue;
        size_t len = strlen(found.cFileName) + 1;
        if (used + len > room) {
            size_t grown = (room + len) * 2;
            char *more = realloc(names, grown);
            if (!more) {
                *error = RT_ERR_OUT_OF_MEMORY;
                break;
            }
            names = more;
            room = grown;
        }
        memcpy(names + used, found.cFileName, len);
        used += len;
        ++*count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

/* KILL pattern: every file (not folder) the pattern matches; none is "File not found". A file
 * that cannot go (open, read-only) does not keep the others: the first such error is raised once
 * every other match is deleted. */
void rt_kill(const char *spec) {
    const char *pattern = rt_file_name(spec);
    if (!pattern || pattern[0] == '\0') {
        rt_raise_error(RT_ERR_BAD_FILE_NAME);
        return;
    }
    int count, error;
    char *names = matching_files(pattern, &count, &error);
    if (error == 0 && count == 0) error = RT_ERR_FILE_NOT_FOUND;
    size_t folder = folder_length(pattern);
    const char *name = names;
    for (int i = 0; i < count; ++i, name += strlen(name) + 1) {
        int failed = kill_match(pattern, folder, name);
        if (error == 0) error = failed;
    }
    free(names);
    if (error != 0) rt_raise_error(error);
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

/* A console a SHELL command was given lives on for a moment after the command, in the folder the
 * command ran in, and holds it open: a folder in use is tried again for up to two seconds. */
void rt_rmdir(const char *path) {
    const char *text = rt_file_name(path);
    if (!named_path(text)) return;
    for (int tries = 0; !RemoveDirectoryA(text); tries++) {
        if (GetLastError() != ERROR_SHARING_VIOLATION || tries == 200) {
            rt_raise_error(folder_error());
            return;
        }
        Sleep(10);
    }
}

void rt_chdir(const char *path) {
    const char *text = rt_file_name(path);
    if (named_path(text) && !SetCurrentDirectoryA(text)) rt_raise_error(folder_error());
}
