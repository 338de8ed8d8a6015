/* Control properties and methods. Positions and sizes are pixels: a control's position is
 * within its form's client area, a form's is on the screen, and a form's WIDTH and HEIGHT are
 * those of its client area. Truth values read as -1 and 0; a check box's VALUE is 0 or 1. A
 * control that does not exist (never created, over the thousandth, or unloaded) reads as 0 or
 * the empty string and ignores what is set. */
#include "gui_internal.h"
#include "rt_public.h"
#include "strings/strings.h"

/* Reads and changes the live Win32 windows behind the control numbers a program passes. Positions
   and sizes pass through one array of left, top, width and height: placement fills it, the caller
   overwrites some entries and place applies it, so both must measure in the same units. Text,
   check marks, visibility and enabled state are kept by the windows themselves; only the group and
   the owning form are in the control table, where rt_gui_check_option reads them to tell which
   option buttons exclude each other. */
enum {
    PROP_CAPTION = 1,
    PROP_TEXT,
    PROP_LEFT,
    PROP_TOP,
    PROP_WIDTH,
    PROP_HEIGHT,
    PROP_VISIBLE,
    PROP_ENABLED,
    PROP_VALUE,
    PROP_GROUP
};
enum { METHOD_SHOW = 1, METHOD_HIDE, METHOD_SETFOCUS, METHOD_MOVE, METHOD_REFRESH, METHOD_UNLOAD, METHOD_ADDCONTROL };

static int32_t truth(BOOL b) { return b ? -1 : 0; }

/* Position and size as the properties read them: left, top, width, height. */
static void placement(const gui_control *c, int32_t out[4]) {
    RECT r;
    GetWindowRect(c->hwnd, &r);
    if (c->kind == GUI_FORM) {
        RECT client;
        GetClientRect(c->hwnd, &client);
        out[0] = r.left, out[1] = r.top, out[2] = client.right, out[3] = client.bottom;
        return;
    }
    /* The rectangle is converted as two corner points from screen to parent coordinates. With the
       parent's client area starting at 100,130, a child at 108,138 to 228,162 reads as 8, 8, 120,
       24. */
    MapWindowPoints(HWND_DESKTOP, GetParent(c->hwnd), (POINT *)&r, 2);
    out[0] = r.left, out[1] = r.top, out[2] = r.right - r.left, out[3] = r.bottom - r.top;
}

static void place(const gui_control *c, const int32_t p[4]) {
    int32_t width = p[2], height = p[3];
    if (c->kind == GUI_FORM) {
        /* Grows the client size by the frame and caption, since SetWindowPos takes outer sizes.
           Without this, each read and write back through placement would shrink the form. */
        RECT r = {0, 0, width, height};
        AdjustWindowRectEx(&r, (DWORD)GetWindowLongPtrW(c->hwnd, GWL_STYLE), FALSE, 0);
        width = r.right - r.left, height = r.bottom - r.top;
    }
    SetWindowPos(c->hwnd, NULL, p[0], p[1], width < 0 ? 0 : width, height < 0 ? 0 : height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

static int32_t check_value(const gui_control *c) {
    LRESULT state = SendMessageW(c->hwnd, BM_GETCHECK, 0, 0);
    if (c->kind == GUI_CHECKBOX) return state == BST_CHECKED ? 1 : 0;
    return c->kind == GUI_OPTION ? truth(state == BST_CHECKED) : 0;
}

int32_t rt_gui_get_num(int32_t id, int32_t property) {
    gui_control *c = rt_gui_control(id);
    if (c == NULL) return 0;
    int32_t p[4];
    switch (property) {
    case PROP_LEFT:
    case PROP_TOP:
    case PROP_WIDTH:
    /* The four constants must stay consecutive and in the array's order: PROP_HEIGHT is 6, less
       PROP_LEFT, 3, gives index 3. */
    case PROP_HEIGHT: placement(c, p); return p[property - PROP_LEFT];
    /* The window's own style bit is tested, so a control on a hidden form still reads as visible. */
    case PROP_VISIBLE: return truth((GetWindowLongPtrW(c->hwnd, GWL_STYLE) & WS_VISIBLE) != 0);
    case PROP_ENABLED: return truth(IsWindowEnabled(c->hwnd));
    case PROP_VALUE: return check_value(c);
    case PROP_GROUP: return c->group;
    }
    return 0;
}

char *rt_gui_get_str(int32_t id, int32_t property) {
    gui_control *c = rt_gui_control(id);
    if (c == NULL || (property != PROP_CAPTION && property != PROP_TEXT)) return rt_str_unowned("", 0);
    return rt_gui_window_text(c->hwnd);
}

/* Checking an option button clears the rest of its group; unchecking touches that button alone, so
   a group may end with none checked. */
static void set_value(gui_control *c, int32_t id, int32_t value) {
    if (c->kind == GUI_CHECKBOX) SendMessageW(c->hwnd, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    else if (c->kind == GUI_OPTION && value) rt_gui_check_option(id);
    else if (c->kind == GUI_OPTION) SendMessageW(c->hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
}

void rt_gui_set_num(int32_t id, int32_t property, int32_t value) {
    gui_control *c = rt_gui_control(id);
    if (c == NULL) return;
    int32_t p[4];
    switch (property) {
    case PROP_LEFT:
    case PROP_TOP:
    case PROP_WIDTH:
    case PROP_HEIGHT:
        placement(c, p);
        p[property - PROP_LEFT] = value;
        place(c, p);
        break;
    case PROP_VISIBLE:
        /* Noted so that the start-up form is not shown as well. */
        if (value && c->kind == GUI_FORM) rt_gui_form_shown();
        ShowWindow(c->hwnd, value ? SW_SHOW : SW_HIDE);
        break;
    case PROP_ENABLED: EnableWindow(c->hwnd, value != 0); break;
    case PROP_VALUE: set_value(c, id, value); break;
    /* No check mark changes here; the new group counts from the next time an option button is
       checked. */
    case PROP_GROUP: c->group = value; break;
    }
}

void rt_gui_set_str(int32_t id, int32_t property, const char *value) {
    gui_control *c = rt_gui_control(id);
    if (c != NULL && (property == PROP_CAPTION || property == PROP_TEXT)) rt_gui_set_window_text(c->hwnd, value);
}

/* MOVE left[, top[, width[, height]]] changes what it is given. */
static void move(gui_control *c, const int32_t args[4], int32_t count) {
    int32_t p[4];
    placement(c, p);
    /* MOVE with two arguments replaces left and top and keeps the current width and height. */
    for (int32_t i = 0; i < count && i < 4; ++i) p[i] = args[i];
    place(c, p);
}

static void add_control(gui_control *form, int32_t id) {
    gui_control *c = rt_gui_control(id);
    if (form->kind != GUI_FORM || c == NULL || c->kind == GUI_FORM) return;
    SetParent(c->hwnd, form->hwnd);
    /* Option grouping and the clean-up when a form is destroyed both go by this field, so it must
       follow the new parent. */
    c->form = form->hwnd;
}

void rt_gui_method(int32_t id, int32_t method, int32_t a, int32_t b, int32_t c2, int32_t d, int32_t count) {
    gui_control *c = rt_gui_control(id);
    if (c == NULL) return;
    const int32_t args[4] = {a, b, c2, d};
    switch (method) {
    case METHOD_SHOW:
        ShowWindow(c->hwnd, SW_SHOW);
        if (c->kind == GUI_FORM) rt_gui_form_shown(), SetForegroundWindow(c->hwnd);
        break;
    case METHOD_HIDE: ShowWindow(c->hwnd, SW_HIDE); break;
    case METHOD_SETFOCUS: SetFocus(c->hwnd); break;
    case METHOD_MOVE: move(c, args, count); break;
    case METHOD_REFRESH:
        RedrawWindow(c->hwnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        break;
    case METHOD_UNLOAD:
        /* WM_CLOSE lets the form's procedure queue its UNLOAD event and clear the handles of the
           form and its controls. A child has no such procedure, so its handle is cleared here. */
        if (c->kind == GUI_FORM) SendMessageW(c->hwnd, WM_CLOSE, 0, 0);
        else DestroyWindow(c->hwnd), c->hwnd = NULL;
        break;
    case METHOD_ADDCONTROL:
        if (count > 0) add_control(c, a);
        break;
    }
}
