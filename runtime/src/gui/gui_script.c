/* The test hook: when TSL6_GUI_SCRIPT names a file, its lines are steps that the program takes
 * whenever it waits for GUI events with nothing to do, posting the window messages a user's
 * actions would send. A message box that the next step answers is answered by a timer that
 * presses that button, after writing the box's title, text and buttons to standard error.
 *   click CONTROL         a click on a button, check box, option button or label
 *   type CONTROL TEXT     the characters of TEXT typed into a text box
 *   close FORM            the form's close button
 *   shot FORM FILE        the form's client area saved as a 24-bit BMP image
 *   answer N              the next message box or input box is answered with button N (1 OK,
 *                         2 Cancel ... 7 No)
 *   input TEXT            the next input box gets TEXT typed in place of its default, then OK
 *   textwindow            "text window: open" or "text window: none" written to standard error
 * Empty lines and lines starting with # are skipped. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "gui_internal.h"
#include "window/window.h"

enum { MAX_STEPS = 256, STEP_LENGTH = 512, FIRST_BUTTON = IDOK, LAST_BUTTON = IDNO };

static char g_steps[MAX_STEPS][STEP_LENGTH];
static int g_step_count, g_next_step, g_loaded;
static size_t g_typed; /* characters of the current "type" step already typed */
static int32_t g_box_button;
static char g_box_report[STEP_LENGTH * 2];

static void report(const char *text) {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written;
    if (err != NULL && err != INVALID_HANDLE_VALUE) WriteFile(err, text, (DWORD)strlen(text), &written, NULL);
}

static void add_step(const char *line, size_t length) {
    while (length > 0 && (line[length - 1] == '\r' || line[length - 1] == ' ')) --length;
    if (length == 0 || line[0] == '#' || g_step_count == MAX_STEPS || length >= STEP_LENGTH) return;
    memcpy(g_steps[g_step_count], line, length);
    g_steps[g_step_count++][length] = 0;
}

void rt_gui_script_load(void) {
    char path[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("TSL6_GUI_SCRIPT", path, sizeof path);
    if (g_loaded || n == 0 || n >= sizeof path) return;
    g_loaded = 1;
    FILE *f = fopen(path, "rb");
    if (f == NULL) {
        report("GUI script: cannot open the file TSL6_GUI_SCRIPT names\r\n");
        return;
    }
    char line[STEP_LENGTH];
    while (fgets(line, sizeof line, f) != NULL) add_step(line, strcspn(line, "\n"));
    fclose(f);
}

static const char *next_step(void) { return g_next_step < g_step_count ? g_steps[g_next_step] : NULL; }

int rt_gui_script_answer(void) {
    const char *step = next_step();
    if (step == NULL || strncmp(step, "answer ", 7) != 0) return 0;
    ++g_next_step;
    return atoi(step + 7);
}

void rt_gui_script_report_missing(const char *box, int32_t button) {
    char line[96];
    snprintf(line, sizeof line, "GUI script: the %s has no button %d\r\n", box, (int)button);
    report(line);
}

int rt_gui_script_input(const char *title, const char *prompt, const char **text) {
    const char *step = next_step();
    *text = NULL;
    if (step == NULL) return 0;
    int button = 0;
    if (strncmp(step, "input ", 6) == 0) {
        *text = step + 6;
        button = IDOK;
    } else if (strncmp(step, "answer ", 7) == 0) {
        button = atoi(step + 7);
    } else {
        return 0;
    }
    ++g_next_step;
    char line[STEP_LENGTH * 2];
    snprintf(line, sizeof line, "input box \"%s\" \"%s\"\r\n", title, prompt);
    report(line);
    return button;
}

/* ---- Message boxes ---- */

static BOOL CALLBACK find_box(HWND hwnd, LPARAM found) {
    char name[16];
    if (GetClassNameA(hwnd, name, sizeof name) == 0 || strcmp(name, "#32770") != 0) return TRUE;
    *(HWND *)found = hwnd;
    return FALSE;
}

/* Unused buttons of a box may exist hidden. */
static HWND shown_button(HWND box, int id) {
    HWND button = GetDlgItem(box, id);
    return button != NULL && (GetWindowLongW(button, GWL_STYLE) & WS_VISIBLE) ? button : NULL;
}

static void report_buttons(HWND box) {
    char line[64];
    report(g_box_report);
    for (int id = FIRST_BUTTON; id <= LAST_BUTTON; ++id) {
        if (shown_button(box, id) == NULL) continue;
        snprintf(line, sizeof line, " %d", id);
        report(line);
    }
    report("\r\n");
}

static void CALLBACK answer_box(HWND unused, UINT msg, UINT_PTR timer, DWORD time) {
    (void)unused, (void)msg, (void)time;
    HWND box = NULL;
    EnumThreadWindows(GetCurrentThreadId(), find_box, (LPARAM)&box);
    if (box == NULL) return; /* not up yet */
    KillTimer(NULL, timer);
    report_buttons(box);
    HWND button = shown_button(box, g_box_button);
    if (button != NULL) {
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(g_box_button, BN_CLICKED), (LPARAM)button);
        return;
    }
    rt_gui_script_report_missing("message box", g_box_button);
    EndDialog(box, 0);
}

void rt_gui_script_watch_box(int32_t button, const char *title, const char *text) {
    g_box_button = button;
    snprintf(g_box_report, sizeof g_box_report, "message box \"%s\" \"%s\" buttons", title ? title : "",
             text ? text : "");
    SetTimer(NULL, 0, 50, answer_box);
}

/* ---- Window steps ---- */

/* What a click ends in: a check box changes its state and the form gets the control's
 * notification. Sent without the mouse, so that another program's window taking the capture
 * or the focus loses no click. */
static void click(gui_control *c) {
    if (c->kind == GUI_CHECKBOX) {
        LRESULT checked = SendMessageW(c->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        SendMessageW(c->hwnd, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    WPARAM notice = MAKEWPARAM(GetDlgCtrlID(c->hwnd), c->kind == GUI_LABEL ? STN_CLICKED : BN_CLICKED);
    PostMessageW(GetParent(c->hwnd), WM_COMMAND, notice, (LPARAM)c->hwnd);
}

/* One character a step, as a typist's keys come: the program sees each change. The step is
 * done when its text is. */
static int type(gui_control *c, const char *text) {
    wchar_t *wide = rt_gui_wide(text);
    int done = wide == NULL || wide[g_typed] == 0;
    if (!done) PostMessageW(c->hwnd, WM_CHAR, wide[g_typed++], 1);
    done = done || wide[g_typed] == 0;
    free(wide);
    return done;
}

static int save_bmp(const char *path, HDC pixels_dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFOHEADER info;
    memset(&info, 0, sizeof info);
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    DWORD stride = ((DWORD)width * 3 + 3) & ~3u;
    DWORD size = stride * (DWORD)height;
    unsigned char *pixels = malloc(size ? size : 1);
    if (pixels == NULL || !GetDIBits(pixels_dc, bitmap, 0, (UINT)height, pixels, (BITMAPINFO *)&info, DIB_RGB_COLORS)) {
        free(pixels);
        return 0;
    }
    BITMAPFILEHEADER file;
    memset(&file, 0, sizeof file);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + size;
    FILE *f = fopen(path, "wb");
    int ok = f != NULL && fwrite(&file, sizeof file, 1, f) == 1 && fwrite(&info, sizeof info, 1, f) == 1 &&
             fwrite(pixels, 1, size, f) == size;
    if (f != NULL) fclose(f);
    free(pixels);
    return ok;
}

static int shot(gui_control *c, const char *path) {
    RedrawWindow(c->hwnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT r;
    GetClientRect(c->hwnd, &r);
    HDC window_dc = GetDC(c->hwnd);
    HDC memory_dc = CreateCompatibleDC(window_dc);
    HBITMAP bitmap = CreateCompatibleBitmap(window_dc, r.right, r.bottom);
    HGDIOBJ old = SelectObject(memory_dc, bitmap);
    BitBlt(memory_dc, 0, 0, r.right, r.bottom, window_dc, 0, 0, SRCCOPY);
    SelectObject(memory_dc, old);
    int ok = save_bmp(path, memory_dc, bitmap, r.right, r.bottom);
    DeleteObject(bitmap);
    DeleteDC(memory_dc);
    ReleaseDC(c->hwnd, window_dc);
    return ok;
}

/* "verb CONTROL [rest]": the control, with the rest after one blank. */
static gui_control *step_control(const char *step, const char **rest) {
    const char *name = strchr(step, ' ');
    if (name == NULL) return NULL;
    ++name;
    size_t length = strcspn(name, " ");
    char buffer[STEP_LENGTH];
    memcpy(buffer, name, length);
    buffer[length] = 0;
    *rest = name[length] == ' ' ? name + length + 1 : name + length;
    return rt_gui_control(rt_gui_find_name(buffer));
}

/* 1 done, 0 not possible, -1 to be continued. */
static int perform(const char *step) {
    if (strcmp(step, "textwindow") == 0) {
        report(rt_window_is_open() ? "text window: open\r\n" : "text window: none\r\n");
        return 1;
    }
    const char *rest = "";
    gui_control *c = step_control(step, &rest);
    if (c == NULL) return 0;
    if (strncmp(step, "click ", 6) == 0) click(c);
    else if (strncmp(step, "type ", 5) == 0) return type(c, rest) ? 1 : -1;
    else if (strncmp(step, "close ", 6) == 0 && c->kind == GUI_FORM) PostMessageW(c->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    else if (strncmp(step, "shot ", 5) == 0 && c->kind == GUI_FORM && *rest) return shot(c, rest);
    else return 0;
    return 1;
}

int rt_gui_script_step(void) {
    const char *step = next_step();
    if (!g_loaded || step == NULL) return 0;
    int done = perform(step);
    if (done == -1) return 1;
    ++g_next_step;
    g_typed = 0;
    if (!done) {
        report("GUI script: cannot do the step: ");
        report(step);
        report("\r\n");
    }
    return 1;
}
