/* Text output and input: standard output and error, the printer, the print cursors, PRINT
 * USING, the keyboard and INPUT's replies. The portable parts reach the outside world only
 * through the writers and readers below, which the Windows files implement; the native unit
 * tests supply their own. */
#ifndef TSL6_RT_CONSOLE_H
#define TSL6_RT_CONSOLE_H

#include <stdint.h>

#include "numbers/numbers.h"

#include "strings/strings.h"

/* Where the program's text goes: redirected standard output (a file or a pipe) takes CP437
 * bytes through WriteFile and no window ever opens; otherwise the program shows its screen in
 * its own window. The program's start decides (console_mode.c). */
enum rt_output_mode { RT_OUTPUT_WINDOW = 0, RT_OUTPUT_REDIRECTED = 1 };

enum rt_output_mode rt_output_mode(void);
void rt_set_output_mode(enum rt_output_mode mode);
/* _DEST _CONSOLE: PRINT goes to standard output instead of the screen until _DEST names an
 * image again. */
int rt_dest_is_console(void);
void rt_set_dest_console(int on);

/* Keys are bytes 0-255, or RT_KEY_EXTENDED + scan code for the keys that INKEY$ gives as
 * CHR$(0) + scan code. */
enum { RT_KEY_NONE = -1, RT_KEY_EXTENDED = 0x100 };

/* What the program window does for the console and the families that draw, sound or wait,
 * registered by the window (console_mode.c): show the screen, handle the window's events, and
 * peek at, poll and wait for keys (RT_KEY_NONE when none). Without a window the screen shows
 * nowhere and no key comes. */
typedef struct rt_console_hooks {
    void (*show_screen)(int now);
    void (*pump)(void);
    int (*key_peek)(void);
    int (*key_poll)(void);
    int (*key_wait)(int edit_cursor);
    int (*key_wait_serving_events)(void);
} rt_console_hooks;

void rt_console_set_hooks(const rt_console_hooks *hooks);
void rt_console_show(int now);
void rt_console_pump(void);
int rt_console_key_peek(void);
int rt_console_key_poll(void);
int rt_console_key_wait(int edit_cursor);
int rt_console_key_wait_serving_events(void);

/* Standard output in its mode, standard error and the printer (console_out.c,
 * printer_device.c). */
void rt_con_write(const char *bytes, int64_t count);
void rt_err_write(const char *bytes, int64_t count);
void rt_printer_write(const char *bytes, int64_t count);
void rt_printer_flush(void);

/* Standard input (stdin_reader.c), the one reader of it: the next byte, or -1 at its end
 * (waiting for it when none is there yet); and whether a byte can be had without waiting. */
int rt_stdin_byte(void);
int rt_stdin_ready(void);
/* The byte `ahead` places after the next one, without taking it; -1 when the input ends first.
 * May wait, like rt_stdin_byte, when nothing is there yet. */
int rt_stdin_peek(int ahead);
/* RUN and CHAIN hand the next program what this one read ahead and did not take (run_relay.c):
 * rt_stdin_unread copies those bytes, at most RT_STDIN_AHEAD, and gives their count;
 * rt_stdin_put_back, before any reading, makes `count` bytes the first that standard input gives. */
enum { RT_STDIN_AHEAD = 4096 };
int rt_stdin_unread(char *out);
void rt_stdin_put_back(const char *bytes, int count);

/* ---- Output cursor shared by the console and the printer (cursor.c) ---- */

typedef struct rt_cursor {
    int32_t column; /* 0-based; equal to width while a wrap is pending */
    int32_t width;  /* 255 means no wrapping */
    void (*write)(const char *bytes, int64_t count);
} rt_cursor;

void rt_cursor_text(rt_cursor *c, const char *bytes, int64_t count);
void rt_cursor_newline(rt_cursor *c);
void rt_cursor_number(rt_cursor *c, const char *text, int count);
void rt_cursor_next_zone(rt_cursor *c);
int32_t rt_tab_column(const rt_cursor *c, int32_t column);
void rt_cursor_tab(rt_cursor *c, int32_t column);
/* Whether the device ends its lines at its width (255, the printer's and files' default, never). */
int rt_cursor_wraps(const rt_cursor *c);

/* The console's cursor (print.c): where PRINT goes now, the screen or, after _DEST _CONSOLE,
 * standard output; the screen's own cursor, whose width follows the screen's; the printer's
 * (lprint.c). */
rt_cursor *rt_console(void);
rt_cursor *rt_screen_cursor(void);
rt_cursor *rt_printer(void);

/* An image that _DEST names while it is not the screen takes PRINT and CLS itself, with a
 * cursor of its own: the graphics family registers it (console_mode.c), NULL gives the screen
 * back. */
typedef struct rt_text_target {
    rt_cursor cursor;
    void (*cls)(int32_t mode, int64_t color);
} rt_text_target;
void rt_console_set_text_target(rt_text_target *target);
rt_text_target *rt_console_text_target(void);

/* ---- PRINT USING fields (using_fields.c) ---- */

enum rt_field_kind { RT_FIELD_NONE = 0, RT_FIELD_STRING, RT_FIELD_NUMBER };

typedef struct rt_using_field {
    enum rt_field_kind kind;
    int32_t width;        /* characters of the format the field takes */
    int32_t string_width; /* 0 for &: the whole string */
    int lead_plus, trail_plus, trail_minus;
    int fill_star, dollar, comma, has_point;
    int32_t int_digits, decimals, exponent_digits;
    int double_value; /* the value is a DOUBLE: its exponent letter is D */
    int whole;        /* the value is a 64-bit whole number: its digits are whole_magnitude's */
    uint64_t whole_magnitude;
} rt_using_field;

/* Reads the field that starts at pos, if one does. */
enum rt_field_kind rt_using_field_at(const char *format, int32_t length, int32_t pos, rt_using_field *field);
void rt_using_format_number(const rt_using_field *field, double value, rt_text *out);
void rt_using_format_string(const rt_using_field *field, const char *value, rt_text *out);

/* ---- PRINT USING (print_using.c) ---- */

typedef struct rt_using {
    char *format;
    int32_t length;
    int32_t position;
    int has_field;
    int failed; /* an item raised an error: the rest of the statement prints nothing */
    rt_cursor *out;
} rt_using;

void rt_using_begin(rt_using *u, rt_cursor *out, const char *format);
void rt_using_string(rt_using *u, const char *value);
void rt_using_number(rt_using *u, double value);
void rt_using_end(rt_using *u, int32_t newline);

/* ---- Keyboard (keyboard.c): keys from the window, or bytes of redirected standard input ---- */

int rt_keyboard_poll(void);
/* Registered by the key traps: whether a key that the window gave INKEY$ is one a trap is on or
 * stopped for, in which case the trap has it (its event waits) and INKEY$ reads on. */
void rt_keyboard_set_trap_filter(int (*trap_takes)(int key));
int rt_keyboard_wait(int edit_cursor);
/* The PC (set 1) scan code of the key that types a character, letters of either case alike; 0
 * for none. */
int rt_scan_of_char(int c);
/* The scan code that Alt with the key typing c gives as CHR$(0) + scan code: the letter's own,
 * 120-131 for 1-9, 0, - and =; 0 for other keys. */
int rt_alt_scan_of_char(int c);
/* Whether CHR$(0) + scan is one of those, Alt with a letter or a digit. */
int rt_is_alt_scan(int scan);

/* ---- Reading one reply line for INPUT and LINE INPUT (reply_line.c, line_edit.c) ---- */

/* 0 at the end of standard input; the reply has no line end. */
int rt_read_reply(rt_text *line);
/* The window's line editor: the reply is typed at the cursor and shown as it is edited. */
void rt_edit_line(rt_text *line);

/* ---- INPUT's reply fields (input_fields.c) ---- */

/* A target's kind: RT_IN_STRING, or the code of a numeric kind (rt_numeric_kinds.h). */
enum { RT_IN_STRING = 0 };

typedef struct rt_input_value {
    int32_t kind;
    rt_number number;
    char *text; /* RT_IN_STRING: a new string */
} rt_input_value;

/* Splits a reply into one value per kind; 0 (and nothing to release) when it does not fit:
 * another number of fields, or a field that is no number of the kind's range. */
int rt_input_parse(const char *reply, int64_t length, const int32_t *kinds, int32_t count, rt_input_value *values);

/* A field's text in the kind of out->kind, its exact value rounded once: 1 stored, 0 a number
 * the kind cannot hold, -1 no number. */
int rt_input_store_text(const char *text, int64_t length, rt_input_value *out);

/* Console extensions (ext_console.c, console_out.c): standard output as it is, in either mode. */
void rt_stdout_write(const char *bytes, int64_t count);

#endif
