/* FILES [pattern]: the current folder, then the names the pattern matches (every name when
 * there is none) in columns of 18, folders marked <DIR>, then the free space of the drive.
 * Names are sorted, case folded, so a listing does not depend on the order the file system
 * keeps; "." and ".." are left out. No match is "File not found". */
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "rt_files.h"

/* The whole search is gathered into a heap-allocated listing before anything is printed, so a
   failed search or lack of memory leaves no partial output. The entries are then sorted in place
   and written through the console cursor, between the folder line and the free space line.
   rt_files owns the listing and releases it at the end, also after a trapped error. */
enum { COLUMN = 18, LINE_COLUMNS = 72 };

typedef struct listing {
    char **names;
    size_t count, capacity;
} listing;

/* Returns 0 only when memory runs out; a skipped name still counts as success, so the search goes
   on. */
static int add_name(listing *l, const WIN32_FIND_DATAA *found) {
    if (strcmp(found->cFileName, ".") == 0 || strcmp(found->cFileName, "..") == 0) return 1;
    if (l->count == l->capacity) {
        size_t capacity = l->capacity ? l->capacity * 2 : 32;
        /* The result goes to a separate pointer because a failed realloc leaves the old block
           allocated, and rt_files must still free it. */
        char **grown = realloc(l->names, capacity * sizeof *grown);
        if (grown == NULL) return 0;
        l->names = grown;
        l->capacity = capacity;
    }
    int folder = (found->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    size_t n = strlen(found->cFileName);
    /* Room for the six characters of the folder mark and the terminator. */
    char *entry = malloc(n + 7);
    if (entry == NULL) return 0;
    memcpy(entry, found->cFileName, n + 1);
    if (folder) strcpy(entry + n, " <DIR>");
    l->names[l->count++] = entry;
    return 1;
}

static int by_name(const void *a, const void *b) { return rt_stricmp(*(char *const *)a, *(char *const *)b); }

static void print_entries(const listing *l) {
    rt_cursor *c = rt_console();
    int32_t column = 0;
    for (size_t i = 0; i < l->count; ++i) {
        int32_t n = (int32_t)strlen(l->names[i]);
        /* Rounds up to whole columns with at least one blank after the name: 17 characters take
           18, but 18 take 36. */
        int32_t width = (n / COLUMN + 1) * COLUMN;
        if (column > 0 && column + width > LINE_COLUMNS) {
            rt_cursor_newline(c);
            column = 0;
        }
        rt_cursor_text(c, l->names[i], n);
        rt_text pad = {0};
        rt_text_add_repeat(&pad, ' ', width - n);
        rt_cursor_text(c, pad.bytes, pad.length);
        rt_text_release(&pad);
        column += width;
    }
    if (column > 0) rt_cursor_newline(c);
}

static void print_folder(void) {
    rt_cursor *c = rt_console();
    char folder[MAX_PATH * 2];
    DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
    /* A result of 0 is a failure and one past the buffer size means it was too small; either
       prints an empty line. */
    if (n > 0 && n < sizeof folder) rt_cursor_text(c, folder, n);
    rt_cursor_newline(c);
}

static void print_free_space(void) {
    ULARGE_INTEGER free_bytes;
    char text[RT_NUMBER_TEXT_MAX + 16] = " ";
    int64_t count = GetDiskFreeSpaceExA(NULL, &free_bytes, NULL, NULL) ? (int64_t)free_bytes.QuadPart : 0;
    int n = 1 + rt_format_int64(count, text + 1);
    memcpy(text + n, " Bytes free", 11);
    rt_cursor_text(rt_console(), text, n + 11);
    rt_cursor_newline(rt_console());
}

void rt_files(const char *spec) {
    const char *pattern = rt_str_length(spec) > 0 ? rt_str_text(spec) : "*.*";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        rt_raise_error(GetLastError() == ERROR_PATH_NOT_FOUND ? RT_ERR_PATH_NOT_FOUND : RT_ERR_FILE_NOT_FOUND);
        return;
    }
    listing l = {0};
    int ok = 1;
    do ok = add_name(&l, &found);
    while (ok && FindNextFileA(search, &found));
    FindClose(search);
    /* A trapped error returns here, so the cleanup below still runs. */
    if (!ok) rt_raise_error(RT_ERR_OUT_OF_MEMORY);
    else if (l.count == 0) rt_raise_error(RT_ERR_FILE_NOT_FOUND);
    if (ok && l.count > 0) {
        qsort(l.names, l.count, sizeof *l.names, by_name);
        print_folder();
        print_entries(&l);
        print_free_space();
    }
    for (size_t i = 0; i < l.count; ++i) free(l.names[i]);
    free(l.names);
}
