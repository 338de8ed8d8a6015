/* What the GUI files share: the table of declared controls, the event queue and the test
 * script. Controls are native Win32 windows of the standard classes; nothing is drawn here. */
#ifndef TSL6_GUI_INTERNAL_H
#define TSL6_GUI_INTERNAL_H

#include <stdint.h>
#include <windows.h>

/* Control kinds as the generated code passes them. */
enum { GUI_FORM = 1, GUI_LABEL, GUI_TEXTBOX, GUI_BUTTON, GUI_CHECKBOX, GUI_OPTION };
/* Events: a code is the control's number * 16 + the event. */
enum { GUI_CLICK = 1, GUI_CHANGE = 2, GUI_UNLOAD = 3 };
/* Controls after the first thousand are never created. */
enum { GUI_MAX_CONTROLS = 1000 };
/* A child window's identifier is its control number plus this, clear of IDOK and IDCANCEL. */
enum { GUI_CHILD_ID_BASE = 1000 };

typedef struct gui_control {
    int32_t kind; /* 0: not created */
    HWND hwnd;    /* null once destroyed */
    HWND form;    /* the form a control sits on */
    int32_t group;
    char *name; /* as declared, for the test script */
} gui_control;

/* gui_controls.c */
gui_control *rt_gui_control(int32_t id);    /* null unless created and not destroyed */
int32_t rt_gui_find_name(const char *name); /* -1 when no control has that name */
int32_t rt_gui_control_of(HWND hwnd);       /* -1 for a window that is no control */
int rt_gui_forms_open(void);
void rt_gui_form_shown(void);        /* the program showed a form itself */
void rt_gui_show_startup_form(void); /* the first form, unless the program showed one */
void rt_gui_destroy_all(void);
/* Checks an option button and clears the others of its form with the same GROUP. */
void rt_gui_check_option(int32_t id);
extern int rt_gui_setting_text; /* a text change the program makes raises no CHANGE */

/* gui_text.c */
wchar_t *rt_gui_wide(const char *text); /* CP437 to UTF-16; malloc'd */
char *rt_gui_window_text(HWND hwnd);    /* a string the program reads but never releases */
void rt_gui_set_window_text(HWND hwnd, const char *text);

/* gui_events.c */
void rt_gui_post_event(int32_t id, int32_t event);
void rt_gui_pump(void); /* handles every message waiting, never blocks */

/* gui_script.c: the test hook TSL6_GUI_SCRIPT */
void rt_gui_script_load(void);
int rt_gui_script_step(void);   /* performs the next window step; 0 when there is none */
int rt_gui_script_answer(void); /* the button a message box gets, or 0 when the user answers */
void rt_gui_script_watch_box(int32_t button, const char *title, const char *text);
/* The button an input box gets (0 when the user answers); an "input" step's reply in *text. */
int rt_gui_script_input(const char *title, const char *prompt, const char **text);
void rt_gui_script_report_missing(const char *box, int32_t button);

/* gui_msgbox.c: the EXE's name without folder and extension, the title of untitled boxes */
void rt_gui_program_name(char *out, size_t size);

#endif
