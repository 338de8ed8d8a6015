/* FILES [pattern]: the current folder, then the names the pattern matches (every name when
 * there is none) in columns of 18, folders marked <DIR>, then the free space of the drive.
 * Names are sorted, case folded, so a listing does not depend on the order the file system
 * keeps; "." and ".." are left out. No match is "File not found". */
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "console/console.h"
#include "numbers/numbers.h"
#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

/* Gathers the directory entries a pattern matches into a growable list and prints it through the
   console cursor. rt_files drives it: rt_list_names fills and sorts an empty list, and printing
   starts only once that has succeeded, so an error leaves no partial listing. The list owns its
   strings and is released on failure too, because names gathered before the error stay in it. */
enum { COLUMN = 18, LINE_COLUMNS = 72 };

/* Returns 0 only when memory runs out; a skipped entry counts as success. A NULL folder_mark
   leaves folders out of the list. */
static int add_name(rt_name_list *l, const WIN32_FIND_DATAA *found, const char *folder_mark) {
    if (strcmp(found->cFileName, ".") == 0 || strcmp(found->cFileName, "..") == 0) return 1;
    int folder = (found->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (folder && folder_mark == NULL) return 1;
    if (l->count == l->capacity) {
        size_t capacity = l->capacity ? l->capacity * 2 : 32;
        /* The result goes to a separate pointer so that on failure the list still owns its old
           array. */
        char **grown = realloc(l->names, capacity * sizeof *grown);
        if (grown == NULL) return 0;
        l->names = grown;
        l->capacity = capacity;
    }
    size_t n = strlen(found->cFileName), mark = folder ? strlen(folder_mark) : 0;
    char *entry = malloc(n + mark + 1);
    if (entry == NULL) return 0;
    memcpy(entry, found->cFileName, n);
    /* The extra byte copies the terminating zero, from the mark or from the empty string. */
    memcpy(entry + n, folder ? folder_mark : "", mark + 1);
    l->names[l->count++] = entry;
    return 1;
}

static int by_name(const void *a, const void *b) { return rt_stricmp(*(char *const *)a, *(char *const *)b); }

/* Returns an error code without raising it. The list must be initialised, as names are appended to
   it. */
int rt_list_names(const char *pattern, const char *folder_mark, rt_name_list *l) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_PATH_NOT_FOUND ? RT_ERR_PATH_NOT_FOUND : RT_ERR_FILE_NOT_FOUND;
    int ok = 1;
    do ok = add_name(l, &found, folder_mark);
    while (ok && FindNextFileA(search, &found));
    FindClose(search);
    if (!ok) return RT_ERR_OUT_OF_MEMORY;
    if (l->count > 1) qsort(l->names, l->count, sizeof *l->names, by_name);
    return 0;
}

void rt_name_list_release(rt_name_list *l) {
    for (size_t i = 0; i < l->count; ++i) free(l->names[i]);
    free(l->names);
    l->names = NULL;
    l->count = l->capacity = 0;
}

static void print_entries(const rt_name_list *l) {
    rt_cursor *c = rt_console();
    int32_t column = 0;
    for (size_t i = 0; i < l->count; ++i) {
        int32_t n = (int32_t)strlen(l->names[i]);
        /* Rounds up to whole columns with at least one blank after the name: 17 characters take
           18, but 18 take 36. */
        int32_t width = (n / COLUMN + 1) * COLUMN;
        /* The test on column keeps an entry wider than the line from leaving an empty line before
           it. */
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
    /* A result not below the buffer size is the size needed, with no path stored; the line then
       stays empty. */
    if (n > 0 && n < sizeof folder) rt_cursor_text(c, folder, n);
    rt_cursor_newline(c);
}

static void print_free_space(void) {
    ULARGE_INTEGER free_bytes;
    char text[RT_NUMBER_TEXT_MAX + 16] = " ";
    int64_t count = GetDiskFreeSpaceExA(NULL, &free_bytes, NULL, NULL) ? (int64_t)free_bytes.QuadPart : 0;
    int n = 1 + rt_format_int64(count, text + 1);
    /* No terminator is copied, since the length is passed explicitly. */
    memcpy(text + n, " Bytes free", 11);
    rt_cursor_text(rt_console(), text, n + 11);
    rt_cursor_newline(rt_console());
}

void rt_files(const char *spec) {
    const char *pattern = rt_str_length(spec) > 0 ? rt_file_name(spec) : "*.*";
    if (!pattern) {
        rt_raise_error(RT_ERR_BAD_FILE_NAME);
        return;
    }
    rt_name_list l = {0};
    int error = rt_list_names(pattern, " <DIR>", &l);
    /* A folder holding only "." and ".." matches yet lists nothing. */
    if (!error && l.count == 0) error = RT_ERR_FILE_NOT_FOUND;
    if (error) rt_raise_error(error);
    else {
        print_folder();
        print_entries(&l);
        print_free_space();
    }
    rt_name_list_release(&l);
}
