/* _MESSAGEBOX and _INPUTBOX$: the system message box with its buttons and icon named in words,
 * and a small dialog that asks for one line of text. Answers: 1 for OK or Yes, 0 for Cancel or
 * No, 2 for No when there is also a Cancel. The default button is named by its answer; one the
 * box lacks leaves the first button the default. Both boxes answer to the TSL6_GUI_SCRIPT hook. */
#include <stdlib.h>
#include <string.h>

#include "gui_internal.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

typedef struct named_style {
    const char *name;
    UINT style;
} named_style;

static const named_style kButtonSets[] = {
    {"ok", MB_OK}, {"okcancel", MB_OKCANCEL}, {"yesno", MB_YESNO}, {"yesnocancel", MB_YESNOCANCEL}};
static const named_style kIcons[] = {
    {"info", MB_ICONINFORMATION}, {"warning", MB_ICONWARNING}, {"error", MB_ICONERROR}, {"question", MB_ICONQUESTION}};

/* An empty name takes the table's first entry; 0 for a name the table lacks. */
static int find_style(const named_style *table, size_t count, const char *name, UINT *style) {
    const char *text = rt_str_text(name);
    for (size_t i = 0; i < count; ++i)
        if (*text == 0 || _stricmp(text, table[i].name) == 0) {
            *style = table[i].style;
            return 1;
        }
    return 0;
}

/* The answers of each button set, button by button. */
static const int32_t *answers_of(UINT buttons) {
    static const int32_t kOk[] = {1, -1}, kTwo[] = {1, 0, -1}, kThree[] = {1, 2, 0, -1};
    return buttons == MB_OK ? kOk : buttons == MB_YESNOCANCEL ? kThree : kTwo;
}

static UINT default_button(UINT buttons, int32_t answer) {
    static const UINT kDefault[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
    const int32_t *answers = answers_of(buttons);
    for (int i = 0; answers[i] >= 0; ++i)
        if (answers[i] == answer) return kDefault[i];
    return MB_DEFBUTTON1;
}

static int32_t answer_of(UINT buttons, int button) {
    if (button == IDOK || button == IDYES) return 1;
    return button == IDNO && buttons == MB_YESNOCANCEL ? 2 : 0;
}

int32_t rt_messagebox(const char *title, const char *message, const char *buttons, const char *icon,
                      int32_t default_answer) {
    UINT button_set = MB_OK, icon_style = MB_ICONINFORMATION;
    if (!find_style(kButtonSets, sizeof kButtonSets / sizeof kButtonSets[0], buttons, &button_set) ||
        !find_style(kIcons, sizeof kIcons / sizeof kIcons[0], icon, &icon_style)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    rt_gui_script_load();
    UINT style = button_set | icon_style | default_button(button_set, default_answer);
    return answer_of(button_set, rt_msgbox(rt_str_text(message), (int32_t)style, rt_str_text(title)));
}

/* ---- The input box ---- */

enum { PROMPT_ID = 100, EDIT_ID = 101, BOX_WIDTH = 240, BOX_HEIGHT = 76 };

typedef struct input_box {
    const char *title, *prompt, *text; /* text: the default, and after OK the reply */
    const char *scripted;              /* a test step's reply, or NULL */
    int scripted_button;               /* 0 when the user answers */
} input_box;

/* A dialog template is a run of WORDs: the dialog, then each control on a DWORD boundary. */
typedef struct template_words {
    WORD words[512];
    size_t count;
} template_words;

static void put_word(template_words *t, WORD w) {
    if (t->count < sizeof t->words / sizeof t->words[0]) t->words[t->count++] = w;
}

static void put_dword(template_words *t, DWORD d) {
    put_word(t, LOWORD(d));
    put_word(t, HIWORD(d));
}

static void put_text(template_words *t, const wchar_t *text) {
    do put_word(t, (WORD)*text);
    while (*text++);
}

static void put_rect(template_words *t, short x, short y, short cx, short cy) {
    put_word(t, (WORD)x);
    put_word(t, (WORD)y);
    put_word(t, (WORD)cx);
    put_word(t, (WORD)cy);
}

/* A control of a system class (0x80 button, 0x81 edit, 0x82 static). */
static void put_control(template_words *t, DWORD style, short x, short y, short cx, short cy, WORD id, WORD class_atom,
                        const wchar_t *text) {
    if (t->count % 2) put_word(t, 0);
    put_dword(t, style | WS_CHILD | WS_VISIBLE);
    put_dword(t, 0);
    put_rect(t, x, y, cx, cy);
    put_word(t, id);
    put_word(t, 0xFFFF);
    put_word(t, class_atom);
    put_text(t, text);
    put_word(t, 0);
}

static void build_template(template_words *t) {
    memset(t, 0, sizeof *t);
    put_dword(t, DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    put_dword(t, 0);
    put_word(t, 4);
    put_rect(t, 0, 0, BOX_WIDTH, BOX_HEIGHT);
    put_word(t, 0); /* no menu */
    put_word(t, 0); /* the standard dialog class */
    put_text(t, L"");
    put_word(t, 8);
    put_text(t, L"MS Shell Dlg");
    put_control(t, SS_LEFT, 7, 7, BOX_WIDTH - 14, 24, PROMPT_ID, 0x82, L"");
    put_control(t, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 34, BOX_WIDTH - 14, 14, EDIT_ID, 0x81, L"");
    put_control(t, BS_DEFPUSHBUTTON | WS_TABSTOP, BOX_WIDTH - 114, BOX_HEIGHT - 21, 50, 14, IDOK, 0x80, L"OK");
    put_control(t, BS_PUSHBUTTON | WS_TABSTOP, BOX_WIDTH - 57, BOX_HEIGHT - 21, 50, 14, IDCANCEL, 0x80, L"Cancel");
}

static void answer_scripted(HWND dialog, const input_box *box) {
    if (box->scripted != NULL) rt_gui_set_window_text(GetDlgItem(dialog, EDIT_ID), box->scripted);
    int button = box->scripted_button;
    if (button != IDOK && button != IDCANCEL) {
        rt_gui_script_report_missing("input box", button);
        button = IDCANCEL;
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(dialog, button));
}

static void init_box(HWND dialog, input_box *box) {
    SetWindowLongPtrW(dialog, DWLP_USER, (LONG_PTR)box);
    rt_gui_set_window_text(dialog, box->title);
    rt_gui_set_window_text(GetDlgItem(dialog, PROMPT_ID), box->prompt);
    HWND edit = GetDlgItem(dialog, EDIT_ID);
    rt_gui_set_window_text(edit, box->text);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SetFocus(edit);
    if (box->scripted_button != 0) answer_scripted(dialog, box);
}

static INT_PTR CALLBACK input_box_proc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam) {
    input_box *box = (input_box *)GetWindowLongPtrW(dialog, DWLP_USER);
    if (msg == WM_INITDIALOG) {
        init_box(dialog, (input_box *)lparam);
        return FALSE; /* the focus is set */
    }
    if (msg != WM_COMMAND || (LOWORD(wparam) != IDOK && LOWORD(wparam) != IDCANCEL)) return FALSE;
    if (LOWORD(wparam) == IDOK) box->text = rt_gui_window_text(GetDlgItem(dialog, EDIT_ID));
    EndDialog(dialog, LOWORD(wparam));
    return TRUE;
}

/* Cancel, and a box that cannot be shown, give the empty string. */
char *rt_inputbox(const char *title, const char *prompt, const char *default_text) {
    char name[MAX_PATH];
    input_box box = {rt_str_text(title), rt_str_text(prompt), rt_str_text(default_text), NULL, 0};
    if (*box.title == 0) {
        rt_gui_program_name(name, sizeof name);
        box.title = name;
    }
    rt_gui_script_load();
    box.scripted_button = rt_gui_script_input(box.title, box.prompt, &box.scripted);
    static template_words t;
    build_template(&t);
    INT_PTR button = DialogBoxIndirectParamW(GetModuleHandleW(NULL), (LPCDLGTEMPLATEW)t.words, GetActiveWindow(),
                                             input_box_proc, (LPARAM)&box);
    if (button != IDOK) return rt_str_unowned("", 0);
    return (char *)box.text;
}
