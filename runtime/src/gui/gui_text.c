/* Text between the program's CP437 strings and the UTF-16 of the native windows. */
#include <stdlib.h>

#include "gui_internal.h"
#include "strings/strings.h"

/* Converts text both ways between CP437 bytes and UTF-16 for the window calls. Wide buffers come
   from malloc, and window text goes back as a runtime string; failed allocations degrade to empty
   text. */
enum { CP437 = 437 };

wchar_t *rt_gui_wide(const char *text) {
    if (text == NULL) text = "";
    /* Length -1 counts the ending zero too, so "AB" gives 3 and the result is terminated. */
    int n = MultiByteToWideChar(CP437, 0, text, -1, NULL, 0);
    if (n <= 0) n = 1;
    wchar_t *wide = malloc(sizeof(wchar_t) * (size_t)n);
    if (wide == NULL) return NULL;
    if (MultiByteToWideChar(CP437, 0, text, -1, wide, n) <= 0) wide[0] = 0;
    return wide;
}

char *rt_gui_window_text(HWND hwnd) {
    int length = hwnd != NULL ? GetWindowTextLengthW(hwnd) : 0;
    wchar_t *wide = malloc(sizeof(wchar_t) * (size_t)(length + 1));
    if (wide == NULL) return rt_str_unowned("", 0);
    /* The first length may exceed the real one, so the count actually copied replaces it. */
    length = GetWindowTextW(hwnd, wide, length + 1);
    int bytes = length > 0 ? WideCharToMultiByte(CP437, 0, wide, length, NULL, 0, NULL, NULL) : 0;
    char *narrow = malloc((size_t)bytes + 1);
    if (narrow != NULL && bytes > 0) WideCharToMultiByte(CP437, 0, wide, length, narrow, bytes, NULL, NULL);
    char *result = rt_str_unowned(narrow != NULL ? narrow : "", narrow != NULL ? bytes : 0);
    free(narrow);
    free(wide);
    return result;
}

void rt_gui_set_window_text(HWND hwnd, const char *text) {
    wchar_t *wide = rt_gui_wide(text);
    /* SetWindowTextW returns after the window has handled the change, so the flag spans the
       notifications it causes. */
    rt_gui_setting_text = 1;
    SetWindowTextW(hwnd, wide != NULL ? wide : L"");
    rt_gui_setting_text = 0;
    free(wide);
}
