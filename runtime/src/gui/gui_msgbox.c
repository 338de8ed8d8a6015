/* MSGBOX: the system message box. The style bits a program may pass are the buttons, the icon,
 * the default button and the modality; the answer is the button's number (1 OK ... 7 No). An
 * empty title shows the program's name. */
#include <stdlib.h>
#include <string.h>

#include "gui_internal.h"
#include "rt_public.h"

enum { STYLE_BITS = MB_TYPEMASK | MB_ICONMASK | MB_DEFMASK | MB_MODEMASK };

void rt_gui_program_name(char *out, size_t size) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, sizeof path);
    if (n == 0 || n >= sizeof path) {
        lstrcpynA(out, "", (int)size);
        return;
    }
    const char *base = path;
    for (const char *p = path; *p; ++p)
        if (*p == '\\' || *p == '/') base = p + 1;
    lstrcpynA(out, base, (int)size);
    char *dot = strrchr(out, '.');
    if (dot != NULL) *dot = 0;
}

int32_t rt_msgbox(const char *text, int32_t flags, const char *title) {
    char name[MAX_PATH];
    if (title == NULL || title[0] == 0) {
        rt_gui_program_name(name, sizeof name);
        title = name;
    }
    wchar_t *wide_text = rt_gui_wide(text);
    wchar_t *wide_title = rt_gui_wide(title);
    int32_t answer = rt_gui_script_answer();
    if (answer != 0) rt_gui_script_watch_box(answer, title, text);
    int result = MessageBoxW(GetActiveWindow(), wide_text ? wide_text : L"", wide_title ? wide_title : L"",
                             (UINT)flags & STYLE_BITS);
    free(wide_text);
    free(wide_title);
    return result;
}
