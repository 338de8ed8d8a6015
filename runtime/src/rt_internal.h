/* What the runtime's own files share.
 *
 * The portable families (strings, number text, USING, the print cursor, errors) reach the
 * outside world only through the host hooks below, which the Windows files implement; the
 * native unit tests supply their own. */
#ifndef TSL6_RT_INTERNAL_H
#define TSL6_RT_INTERNAL_H

#include <stddef.h>
#include <stdint.h>

#include "rt_public.h"

/* ---- Host hooks (Windows: console_out.c, rt_program.c, printer_device.c) ---- */

/* Where the program's text goes: redirected standard output (a file or a pipe) takes CP437
 * bytes through WriteFile and no window ever opens; otherwise the program shows its screen in
 * its own window. */
enum rt_output_mode { RT_OUTPUT_WINDOW = 0, RT_OUTPUT_REDIRECTED = 1 };

enum rt_output_mode rt_output_mode(void);
void rt_con_write(const char *bytes, int64_t count);
/* After _DEST _CONSOLE, PRINT goes to standard output and not to the screen (image_ext.c). */
int rt_dest_is_console(void);
void rt_err_write(const char *bytes, int64_t count);
void rt_printer_write(const char *bytes, int64_t count);
void rt_printer_flush(void);
/* Writes what the open files hold back and closes them (file_table.c); rt_exit calls it. */
void rt_files_close_all(void);
/* Ends the process after the runtime's own clean-up; never returns. */
void rt_exit(int code);
/* Audio (audio.c): queued tones and raw samples play to their end, then the output closes. */
void rt_audio_shutdown(void);

/* Standard input (stdin_reader.c), the one reader of it: the next byte, or -1 at its end
 * (waiting for it when none is there yet); and whether a byte can be had without waiting. */
int rt_stdin_byte(void);
int rt_stdin_ready(void);
/* The byte `ahead` places after the next one, without taking it; -1 when the input ends first.
 * May wait, like rt_stdin_byte, when nothing is there yet. */
int rt_stdin_peek(int ahead);

/* The program window (window.c). Keys are bytes 0-255, or RT_KEY_EXTENDED + scan code for
 * the keys that INKEY$ gives as CHR$(0) + scan code. */
enum { RT_KEY_NONE = -1, RT_KEY_EXTENDED = 0x100 };
/* 0 when no window can open here. */
int rt_window_open(void);
void rt_window_close(void);
int rt_window_is_open(void);
void rt_open_deferred_window(void);
/* Shows the screen's changes (at most once a frame unless `now`) and handles window events. */
void rt_show_screen(int now);
int rt_key_poll(void);
/* The next key without taking it, or RT_KEY_NONE. */
int rt_key_peek(void);
/* Waits for a key; with `edit_cursor` the text cursor blinks at the screen's cursor meanwhile. */
int rt_key_wait(int edit_cursor);
/* The same for INPUT$, serving ON KEY and ON TIMER traps meanwhile. */
int rt_key_wait_serving_events(void);
/* END and an unhandled error: the window keeps the screen until a key is pressed. */
void rt_hold_screen(void);
/* Window control (window.c) and the window's mouse and key events (gfx_input.c). Mouse
 * positions are in window pixels (-1 when not moved); `buttons` is SDL's button mask. */
void rt_window_set_title(const char *title);
void rt_window_place(int32_t x, int32_t y);
void rt_window_fullscreen(int on);
void rt_window_pump(void);
void rt_input_key_event(int32_t sdl_key, int32_t modifiers, int down);
void rt_input_mouse_event(int32_t x, int32_t y, int32_t buttons, int32_t wheel); /* -1 keeps */
void rt_input_mouse_button(int32_t x, int32_t y, int32_t mask, int down);

/* ---- The DEF SEG memory area (defseg.c) ---- */

/* The current segment's bytes and their count. The text and VGA screens come as staged copies:
 * rt_defseg_commit writes a changed copy back. */
unsigned char *rt_defseg_area(size_t *len);
void rt_defseg_commit(void);

/* ---- Arrays as classic memory (array_view.c) ---- */

/* A view code: the element's byte width, and flags; the compiler computes the same codes. */
enum { RT_VIEW_WIDTH = 15, RT_VIEW_FLOAT = 16, RT_VIEW_UNSIGNED = 32, RT_VIEW_SLOT64 = 64 };
int rt_view_valid(int32_t view);
int64_t rt_view_width(int32_t view);
/* `count` elements from their 8-byte slots to their classic bytes, and back. */
void rt_view_pack(const void *slots, int32_t view, int64_t count, unsigned char *out);
void rt_view_unpack(const unsigned char *in, int32_t view, int64_t count, void *slots);
/* A scratch buffer of at least `bytes` for packed elements; NULL after error 7. */
unsigned char *rt_view_buffer(int64_t bytes);

/* ---- Run-time errors (errors.c) ---- */

enum {
    RT_ERR_SYNTAX = 2,
    RT_ERR_OUT_OF_DATA = 4,
    RT_ERR_ILLEGAL_FUNCTION_CALL = 5,
    RT_ERR_OVERFLOW = 6,
    RT_ERR_OUT_OF_MEMORY = 7,
    RT_ERR_SUBSCRIPT_OUT_OF_RANGE = 9,
    RT_ERR_DUPLICATE_DEFINITION = 10,
    RT_ERR_DIVISION_BY_ZERO = 11,
    RT_ERR_TYPE_MISMATCH = 13,
    RT_ERR_OUT_OF_STRING_SPACE = 14,
    RT_ERR_OUT_OF_STACK_SPACE = 28,
    RT_ERR_BAD_FILE_NUMBER = 52,
    RT_ERR_INPUT_PAST_END = 62,
    RT_ERR_BAD_FILE_NAME = 64,
    RT_ERR_DEVICE_UNAVAILABLE = 68,
};

/* An operand the program left out (LOCATE, WIDTH, the record of GET and PUT): no written
 * value is this, so a written 0 can be refused. */
#define RT_LEFT_OUT INT32_MIN
#define RT_LEFT_OUT64 INT64_MIN

const char *rt_error_message(int32_t number);
/* Ends the program with this error whatever ON ERROR says. */
void rt_fatal_error(int32_t number);
/* Writes "<message> in line <n>" where an error report goes and ends with `exit_code`. */
void rt_report_and_exit(const char *message, int32_t exit_code);
/* The line an error report names: the BASIC line number when the statement that failed
 * stands on a numbered line, else its source line; 0 when neither is known. */
int32_t rt_error_report_line(void);
int32_t rt_current_basic_line(void);
int32_t rt_current_source_line(void);
int32_t rt_basic_line_source(void);

/* ---- Numbers (numeric.c) ---- */

/* The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4). */
double rt_round_half_even(double x);

/* ---- Strings (strings.c) ----
 *
 * A string reference is a char* to zero-terminated CP437 text. Strings the runtime makes carry
 * a header just before the text; anything else (the program's constants, fixed-length
 * buffers, a caller's C string) is read up to its zero byte and never freed. */

int32_t rt_str_length(const char *s);
/* A new heap string of count bytes, uninitialised but zero-terminated; the caller owns it. */
char *rt_str_alloc(int64_t count);
char *rt_str_from_bytes(const char *bytes, int64_t count);
/* rt_str_alloc's string that rt_string_free never frees and A$ = A$ + ... never grows in place. */
char *rt_str_alloc_kept(int64_t count);
/* 1 when s is a heap string of the runtime whose text may be changed in place (LSET). */
int rt_str_writable(const char *s);
int rt_str_constant(const char *s); /* a string of the program's constant data */
const char *rt_str_text(const char *s);
/* The text of a file name, or NULL when the host cannot hold it (Bad file name). */
const char *rt_file_name(const char *s);
/* CHR$(0) + CHR$(scan): not owned, one shared string per code. */
char *rt_chr0(int32_t scan);
/* A string the program reads but never releases; it stays valid while later ones are made. */
char *rt_str_unowned(const char *bytes, int64_t count);
/* The same for a heap string of the runtime that the caller made and now gives up. */
char *rt_str_make_unowned(char *s);

/* ---- Descriptors of whole arrays passed to procedures (arrays.c, common.c) ----
 * Fields of 8 bytes: the address of the caller's data slot, the dimension count, the
 * temporary-slot flag, then lower bound and count of each dimension (read as int32). */
typedef struct rt_array_desc {
    int64_t *slot;
    int64_t dims;
    int64_t temporary;
    struct {
        int32_t lower, pad0;
        int32_t count, pad1;
    } dim[];
} rt_array_desc;

/* ---- Growable byte buffer for building text ---- */

typedef struct rt_text {
    char *bytes;
    int64_t length;
    int64_t capacity;
} rt_text;

void rt_text_add(rt_text *t, const char *bytes, int64_t count);
void rt_text_add_char(rt_text *t, char c);
void rt_text_add_repeat(rt_text *t, char c, int64_t count);
void rt_text_release(rt_text *t);

/* ---- Exact decimal digits of a double (decimal.c) ---- */

/* value = 0.d1 d2 ... dn (digits as characters) times 10^(point). No leading zeros; count is 0
 * for zero. */
typedef struct rt_decimal {
    char digits[800];
    int count;
    int point;
    int negative;
} rt_decimal;

void rt_decimal_from_double(double value, rt_decimal *out);
/* Rounds half away from zero so that only `keep` digits remain (keep <= 0 leaves zero or one
 * carried digit); trailing zeros are dropped. */
void rt_decimal_round(rt_decimal *d, int keep);

/* ---- Number text (numfmt.c) ---- */

/* The bare text of a number as PRINT shows it, without the sign blank or the blank after it;
 * each returns its length. The buffers hold at least RT_NUMBER_TEXT_MAX bytes. */
enum { RT_NUMBER_TEXT_MAX = 64 };
int rt_format_int64(int64_t value, char *out);
int rt_format_single(float value, char *out);
int rt_format_double(double value, char *out);
int rt_format_currency(int64_t count, char *out);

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

/* The console's cursor (print.c): where PRINT goes now, the screen or, after _DEST _CONSOLE,
 * standard output; the screen's own cursor, whose width follows the screen's; the printer's
 * (lprint.c). */
rt_cursor *rt_console(void);
rt_cursor *rt_screen_cursor(void);
rt_cursor *rt_printer(void);

/* ---- PRINT USING fields (using_fields.c) ---- */

enum rt_field_kind { RT_FIELD_NONE = 0, RT_FIELD_STRING, RT_FIELD_NUMBER };

typedef struct rt_using_field {
    enum rt_field_kind kind;
    int32_t width;       /* characters of the format the field takes */
    int32_t string_width; /* 0 for &: the whole string */
    int lead_plus, trail_plus, trail_minus;
    int fill_star, dollar, comma, has_point;
    int32_t int_digits, decimals, exponent_digits;
} rt_using_field;

/* Reads the field that starts at pos, if one does. */
enum rt_field_kind rt_using_field_at(const char *format, int32_t length, int32_t pos,
                                     rt_using_field *field);
void rt_using_format_number(const rt_using_field *field, double value, rt_text *out);
void rt_using_format_string(const rt_using_field *field, const char *value, rt_text *out);

/* ---- PRINT USING (print_using.c) ---- */

typedef struct rt_using {
    char *format;
    int32_t length;
    int32_t position;
    int has_field;
    rt_cursor *out;
} rt_using;

void rt_using_begin(rt_using *u, rt_cursor *out, const char *format);
void rt_using_string(rt_using *u, const char *value);
void rt_using_number(rt_using *u, double value);
void rt_using_end(rt_using *u, int32_t newline);

/* ---- The text screen both output modes keep (screen.c) ----
 *
 * The window shows it; redirected output keeps it too (LOCATE, CLS and the screen dump work
 * alike), though only the bytes written reach the file. Rows and columns are 0-based here. */

/* Text mode has at most 80 x 50 cells; the larger maximum is for text on large graphics screens. */
enum { RT_SCREEN_MAX_COLS = 160, RT_SCREEN_MAX_ROWS = 100, RT_CELL_WIDTH = 8, RT_CELL_HEIGHT = 16 };

typedef struct rt_screen {
    int32_t cols, rows;
    int32_t row, col;              /* col equals cols while a wrap is pending */
    int32_t view_top, view_bottom; /* VIEW PRINT's rows, inclusive */
    uint8_t attr;                  /* blink << 7 | background << 4 | foreground */
    int32_t cursor_visible;        /* LOCATE's cursor operand */
    int32_t cursor_start, cursor_stop;
    uint32_t changes;              /* counts changes, so the window redraws only after one */
    uint32_t scrolls;              /* counts scrolls of the viewport */
    int after_cr;                  /* the LF of a CR LF pair is not a second line end */
    uint8_t chars[RT_SCREEN_MAX_ROWS * RT_SCREEN_MAX_COLS];
    uint8_t attrs[RT_SCREEN_MAX_ROWS * RT_SCREEN_MAX_COLS];
} rt_screen;

rt_screen *rt_screen_state(void);
/* 80 x 25, light grey on black, cleared, the cursor home. */
void rt_screen_reset(void);
void rt_screen_write(const char *bytes, int64_t count);
void rt_screen_newline(void);
void rt_screen_move(int32_t row, int32_t col);
/* Clears the viewport in the given attribute and homes the cursor to its top. */
void rt_screen_clear_view(uint8_t attr);
/* Every row cleared, VIEW PRINT kept; the cursor goes to the viewport's first row. */
void rt_screen_clear_all(uint8_t attr);
/* The console's column follows the screen's cursor in window mode, where they are one. */
void rt_screen_sync_console(void);
uint8_t rt_screen_attr_byte(int32_t foreground, int32_t background);
/* A screen of another size, cleared in the current attribute, the viewport whole, the cursor home. */
void rt_screen_set_size(int32_t cols, int32_t rows);

/* Graphics modes (graphics.c) draw the text screen into their page and show their own pixels;
 * without hooks (text mode, the native tests) the text screen stands alone. */
typedef struct rt_screen_hooks {
    void (*cell)(int32_t row, int32_t col);
    void (*scroll)(int32_t top, int32_t bottom);
    void (*clear)(int32_t first_row, int32_t last_row);
    void (*size)(int32_t *width, int32_t *height);
    void (*render)(uint32_t *pixels);
    /* CLS and WIDTH in a graphics mode: mode -1 for CLS without one, colour -1 for none. */
    void (*cls)(int32_t mode, int64_t color);
    void (*width)(int32_t columns, int32_t lines);
} rt_screen_hooks;
void rt_screen_set_hooks(const rt_screen_hooks *hooks);
const rt_screen_hooks *rt_screen_hooks_get(void);
/* The shown screen's size in pixels, and its pixels (the text screen's, or the graphics page's). */
void rt_screen_pixel_size(int32_t *width, int32_t *height);
void rt_screen_show_pixels(uint32_t *pixels, int blink_on, int cursor_on);

/* The screen as pixels, 8 x 16 per cell, 0x00RRGGBB (screen_pixels.c). Blinking cells show
 * their text while `blink_on`; `cursor_on` draws the cursor. */
void rt_screen_render(uint32_t *pixels, int blink_on, int cursor_on);
/* PALETTE in SCREEN 0: an attribute's colour as 0x00RRGGBB, and the default colours back. */
void rt_screen_palette_set(int32_t attr, uint32_t rgb);
uint32_t rt_screen_palette_get(int32_t attr);
void rt_screen_palette_reset(void);
/* The VGA pixel mask (port &H3C6) that every shown colour number passes through. */
void rt_pixel_mask_set(uint8_t mask);
uint8_t rt_pixel_mask(void);
/* Both generated at build time from Debian's console font (see runtime/CMakeLists.txt). */
extern const unsigned char g_font8x16[4096];
/* The Unicode character each byte of code page 437 shows. */
extern const uint16_t cp437_unicode[256];

/* TSL6_SCREEN_DUMP and TSL6_SCREEN_DUMP_TEXT (screen_dump.c): 0 when the file cannot be
 * written. */
int rt_screen_dump_bmp(const char *path);
int rt_screen_dump_text(const char *path);

/* ---- Keyboard (keyboard.c): keys from the window, or bytes of redirected standard input ---- */

int rt_keyboard_poll(void);
int rt_keyboard_wait(int edit_cursor);

/* ---- Waits that serve ON KEY and ON TIMER (events.c, timing.c) ---- */

/* Delivers a due trapped event: its handler runs before this returns. */
void rt_ev_poll(void);
/* Whether a trap that is on has an event waiting. */
int rt_ev_due(void);
/* Waits ms milliseconds, delivering trapped events as they fall due. */
void rt_wait_serving_events(unsigned long long ms);

/* ---- Reading one reply line for INPUT and LINE INPUT (reply_line.c, line_edit.c) ---- */

/* 0 at the end of standard input; the reply has no line end. */
int rt_read_reply(rt_text *line);
/* The window's line editor: the reply is typed at the cursor and shown as it is edited. */
void rt_edit_line(rt_text *line);

/* ---- INPUT's reply fields (input_fields.c) ---- */

/* RT_IN_INTEGER and RT_IN_LONG32 are INTEGER and LONG, kept in 32 and 64 bits; RT_IN_INT and
 * RT_IN_LONG the extension integer kinds of those registers, which take any value they hold. */
enum rt_input_kind {
    RT_IN_INT = 0, RT_IN_LONG, RT_IN_SINGLE, RT_IN_DOUBLE, RT_IN_CURRENCY, RT_IN_STRING,
    RT_IN_INTEGER, RT_IN_LONG32
};

typedef struct rt_input_value {
    enum rt_input_kind kind;
    union {
        int32_t i32;
        int64_t i64;
        float f32;
        double f64;
    } number;
    char *text; /* RT_IN_STRING: a new string */
} rt_input_value;

/* Splits a reply into one value per kind; 0 (and nothing to release) when it does not fit:
 * another number of fields, or a field that is no number of the kind's range. */
int rt_input_parse(const char *reply, int64_t length, const enum rt_input_kind *kinds,
                   int32_t count, rt_input_value *values);

/* value in the kind of out->kind (rounded for the integer kinds); 0 when it does not fit. */
int rt_input_store_number(double value, rt_input_value *out);

/* A numeric constant as DATA and INPUT accept it, blanks around it allowed: 1 and its value,
 * or 0. */
int rt_number_text(const char *text, int64_t length, double *value);

/* Extension paths (ext_paths.c). */
void rt_remember_start_dir(void);

/* Console extensions (ext_console.c, console_out.c): standard output as it is, in either mode;
 * the window's close button and Ctrl+Break, which end the program unless it took over closing
 * with _EXIT; the end of that take-over once the program is over. */
void rt_stdout_write(const char *bytes, int64_t count);
void rt_window_close_request(void);
void rt_window_break_request(void);
void rt_close_ends_program(void);

#endif
