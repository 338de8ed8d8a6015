/* Declared controls: a form is a top-level window of the runtime's own class, every other
 * control a child window of a standard class (STATIC, EDIT, BUTTON) on the form declared last
 * before it. Forms start hidden until SHOW; a program that shows none before it waits for
 * events gets its first form shown, as its start-up form. The form's window procedure turns
 * the children's notifications into events. The window class is registered with the first
 * form, so a program without forms has none. */
#include <stdlib.h>
#include <string.h>

#include "gui_internal.h"
#include "rt_public.h"

static const wchar_t k_form_class[] = L"TSL6Form";
enum { FORM_WIDTH = 320, FORM_HEIGHT = 240, ROW_HEIGHT = 32, MARGIN = 8 };

static gui_control g_controls[GUI_MAX_CONTROLS];
static HWND g_last_form;
static int g_form_shown;
static int g_class_registered;
int rt_gui_setting_text;

gui_control *rt_gui_control(int32_t id) {
    if (id < 0 || id >= GUI_MAX_CONTROLS || g_controls[id].hwnd == NULL) return NULL;
    return &g_controls[id];
}

int32_t rt_gui_find_name(const char *name) {
    for (int32_t id = 0; id < GUI_MAX_CONTROLS; ++id)
        if (g_controls[id].name != NULL && lstrcmpiA(g_controls[id].name, name) == 0) return id;
    return -1;
}

int32_t rt_gui_control_of(HWND hwnd) {
    for (int32_t id = 0; hwnd != NULL && id < GUI_MAX_CONTROLS; ++id)
        if (g_controls[id].hwnd == hwnd) return id;
    return -1;
}

void rt_gui_form_shown(void) { g_form_shown = 1; }

void rt_gui_show_startup_form(void) {
    if (g_form_shown) return;
    g_form_shown = 1;
    HWND first = g_last_form;
    for (int32_t id = GUI_MAX_CONTROLS - 1; id >= 0; --id)
        if (g_controls[id].kind == GUI_FORM && g_controls[id].hwnd != NULL) first = g_controls[id].hwnd;
    if (first != NULL) ShowWindow(first, SW_SHOW);
}

/* Counted from the windows themselves, so that a form whose creation failed keeps no program
 * waiting. */
int rt_gui_forms_open(void) {
    int n = g_last_form != NULL && rt_gui_control_of(g_last_form) < 0 && IsWindow(g_last_form);
    for (int32_t id = 0; id < GUI_MAX_CONTROLS; ++id)
        if (g_controls[id].kind == GUI_FORM && g_controls[id].hwnd != NULL && IsWindow(g_controls[id].hwnd)) ++n;
    return n;
}

void rt_gui_check_option(int32_t id) {
    gui_control *chosen = rt_gui_control(id);
    if (chosen == NULL) return;
    for (int32_t other = 0; other < GUI_MAX_CONTROLS; ++other) {
        gui_control *c = rt_gui_control(other);
        if (c == NULL || c->kind != GUI_OPTION || c->form != chosen->form || c->group != chosen->group) continue;
        SendMessageW(c->hwnd, BM_SETCHECK, other == id ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

/* A child's notification: CLICK from buttons, check boxes, option buttons and labels, CHANGE
 * from a text box unless the program itself set the text. */
static void child_notified(HWND child, int code) {
    int32_t id = rt_gui_control_of(child);
    gui_control *c = rt_gui_control(id);
    if (c == NULL) return;
    if (c->kind == GUI_TEXTBOX) {
        if (code == EN_CHANGE && !rt_gui_setting_text) rt_gui_post_event(id, GUI_CHANGE);
        return;
    }
    if (code != BN_CLICKED) return; /* also STN_CLICKED */
    if (c->kind == GUI_OPTION) rt_gui_check_option(id);
    rt_gui_post_event(id, GUI_CLICK);
}

static void forget_windows_of(HWND form) {
    for (int32_t id = 0; id < GUI_MAX_CONTROLS; ++id)
        if (g_controls[id].hwnd == form || g_controls[id].form == form) g_controls[id].hwnd = NULL;
    if (g_last_form == form) g_last_form = NULL;
}

static LRESULT CALLBACK form_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
    case WM_COMMAND:
        if (lparam != 0) child_notified((HWND)lparam, HIWORD(wparam));
        return 0;
    case WM_CLOSE: {
        int32_t id = rt_gui_control_of(hwnd);
        if (id >= 0) rt_gui_post_event(id, GUI_UNLOAD);
        DestroyWindow(hwnd);
        return 0;
    }
    case WM_DESTROY: forget_windows_of(hwnd); return 0;
    }
    return DefWindowProcW(hwnd, msg, wparam, lparam);
}

static int register_form_class(void) {
    if (g_class_registered) return 1;
    WNDCLASSEXW wc;
    memset(&wc, 0, sizeof wc);
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = form_proc;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.hIcon = LoadIconW(NULL, (LPCWSTR)IDI_APPLICATION);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = k_form_class;
    g_class_registered = RegisterClassExW(&wc) != 0;
    return g_class_registered;
}

static const DWORD k_form_style = WS_OVERLAPPEDWINDOW;

static HWND create_form(const wchar_t *caption) {
    if (!register_form_class()) return NULL;
    RECT r = {0, 0, FORM_WIDTH, FORM_HEIGHT};
    AdjustWindowRectEx(&r, k_form_style, FALSE, 0);
    HWND form = CreateWindowExW(0, k_form_class, caption, k_form_style, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
                                r.bottom - r.top, NULL, NULL, GetModuleHandleW(NULL), NULL);
    if (form != NULL) g_last_form = form;
    return form;
}

/* A control declared before any form goes on a form of its own, named after the program. */
static HWND form_for_controls(void) {
    if (g_last_form != NULL) return g_last_form;
    return create_form(L"");
}

static int children_of(HWND form) {
    int n = 0;
    for (int32_t id = 0; id < GUI_MAX_CONTROLS; ++id)
        if (g_controls[id].hwnd != NULL && g_controls[id].kind != GUI_FORM && g_controls[id].form == form) ++n;
    return n;
}

static const struct child_class {
    const wchar_t *class_name;
    DWORD style;
    DWORD ex_style;
    int width;
} k_children[] = {
    [GUI_LABEL] = {L"STATIC", SS_LEFT | SS_NOTIFY, 0, 120},
    [GUI_TEXTBOX] = {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 160},
    [GUI_BUTTON] = {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 100},
    [GUI_CHECKBOX] = {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 160},
    [GUI_OPTION] = {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, 0, 160},
};

/* Stacked down the form in declaration order until the program moves it. */
static HWND create_child(int32_t id, int32_t kind, const wchar_t *caption) {
    HWND form = form_for_controls();
    if (form == NULL) return NULL;
    const struct child_class *cc = &k_children[kind];
    int top = MARGIN + ROW_HEIGHT * children_of(form);
    HWND child = CreateWindowExW(cc->ex_style, cc->class_name, kind == GUI_TEXTBOX ? L"" : caption,
                                 WS_CHILD | WS_VISIBLE | cc->style, MARGIN, top, cc->width, 24, form,
                                 (HMENU)(INT_PTR)(GUI_CHILD_ID_BASE + id), GetModuleHandleW(NULL), NULL);
    if (child != NULL) SendMessageW(child, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), TRUE);
    g_controls[id].form = form;
    return child;
}

void rt_gui_create(int32_t id, int32_t kind, const char *name) {
    if (id < 0 || id >= GUI_MAX_CONTROLS || kind < GUI_FORM || kind > GUI_OPTION) return;
    gui_control *c = &g_controls[id];
    if (c->hwnd != NULL) return; /* declared again: the control stays as it is */
    wchar_t *caption = rt_gui_wide(name);
    c->kind = kind;
    c->group = 0;
    if (c->name == NULL) c->name = _strdup(name != NULL ? name : "");
    c->hwnd = kind == GUI_FORM ? create_form(caption) : create_child(id, kind, caption);
    if (kind == GUI_FORM) c->form = c->hwnd;
    free(caption);
}

void rt_gui_destroy_all(void) {
    for (int32_t id = 0; id < GUI_MAX_CONTROLS; ++id) {
        gui_control *c = rt_gui_control(id);
        if (c != NULL && c->kind == GUI_FORM) DestroyWindow(c->hwnd);
    }
    if (g_last_form != NULL) DestroyWindow(g_last_form);
}
