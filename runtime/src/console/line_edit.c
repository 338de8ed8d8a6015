/* The window's line editor for INPUT and LINE INPUT.
 *
 * The reply is typed at the cursor and redrawn on the screen after every key: characters are
 * inserted at the editing position, Backspace and Del remove one, Left, Right, Home and End
 * move, Esc clears the reply and Enter ends it. A reply that reaches the end of the viewport
 * scrolls it, and the editor follows its text up. Replies hold at most 255 characters, as in
 * classic BASIC. */
#include <string.h>

#include "console/console.h"
#include "console/screen.h"
#include "strings/strings.h"

enum {
    MAX_REPLY = 255,
    KEY_BACKSPACE = 8,
    KEY_ENTER = 13,
    KEY_ESCAPE = 27,
    SCAN_HOME = 71,
    SCAN_LEFT = 75,
    SCAN_RIGHT = 77,
    SCAN_END = 79,
    SCAN_DELETE = 83
};

typedef struct editor {
    rt_text *text;
    int64_t position;
    int64_t shown; /* characters on the screen after the last redraw */
    int32_t start_row, start_col;
} editor;

/* The screen place of the reply's character `offset`; past the last column of the last row
 * it is the pending wrap there. */
static void place_of(const editor *e, int64_t offset, int32_t *row, int32_t *col) {
    rt_screen *s = rt_screen_state();
    int64_t linear = (int64_t)e->start_row * s->cols + e->start_col + offset;
    *row = (int32_t)(linear / s->cols);
    *col = (int32_t)(linear % s->cols);
    if (*row > s->view_bottom && *col == 0) {
        *row -= 1;
        *col = s->cols;
    }
}

static void redraw(editor *e) {
    rt_screen *s = rt_screen_state();
    uint32_t scrolls = s->scrolls;
    rt_screen_move(e->start_row, e->start_col);
    rt_screen_write(e->text->bytes, e->text->length);
    for (int64_t i = e->text->length; i < e->shown; ++i) rt_screen_write(" ", 1);
    e->start_row -= (int32_t)(s->scrolls - scrolls);
    if (e->start_row < s->view_top) {
        e->start_row = s->view_top;
        e->start_col = 0;
    }
    e->shown = e->text->length;
    int32_t row, col;
    place_of(e, e->position, &row, &col);
    rt_screen_move(row, col);
}

static void insert(editor *e, char c) {
    rt_text *t = e->text;
    if (t->length >= MAX_REPLY) return;
    rt_text_add_char(t, c);
    memmove(t->bytes + e->position + 1, t->bytes + e->position, (size_t)(t->length - 1 - e->position));
    t->bytes[e->position++] = c;
}

static void remove_at(editor *e, int64_t at) {
    rt_text *t = e->text;
    if (at < 0 || at >= t->length) return;
    memmove(t->bytes + at, t->bytes + at + 1, (size_t)(t->length - at - 1));
    t->length--;
    if (e->position > at) e->position--;
}

static void extended_key(editor *e, int scan) {
    switch (scan) {
    case SCAN_LEFT:
        if (e->position > 0) e->position--;
        break;
    case SCAN_RIGHT:
        if (e->position < e->text->length) e->position++;
        break;
    case SCAN_HOME: e->position = 0; break;
    case SCAN_END: e->position = e->text->length; break;
    case SCAN_DELETE: remove_at(e, e->position); break;
    default: break;
    }
}

/* 0 when the key ends the reply. */
static int edit_key(editor *e, int key) {
    if (key < 0 || key == KEY_ENTER) return 0;
    if (key >= RT_KEY_EXTENDED) extended_key(e, key - RT_KEY_EXTENDED);
    else if (key == KEY_BACKSPACE) remove_at(e, e->position - 1);
    else if (key == KEY_ESCAPE) e->text->length = e->position = 0;
    else if (key >= 32) insert(e, (char)key);
    return 1;
}

void rt_edit_line(rt_text *line) {
    rt_screen *s = rt_screen_state();
    if (s->col >= s->cols) rt_screen_newline();
    editor e = {line, 0, 0, s->row, s->col};
    while (edit_key(&e, rt_keyboard_wait(1))) redraw(&e);
    e.position = line->length;
    redraw(&e);
    rt_screen_sync_console();
}
