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
void rt_err_write(const char *bytes, int64_t count);
void rt_printer_write(const char *bytes, int64_t count);
void rt_printer_flush(void);
/* Ends the process after the runtime's own clean-up; never returns. */
void rt_exit(int code);

/* ---- Run-time errors (errors.c) ---- */

enum {
    RT_ERR_ILLEGAL_FUNCTION_CALL = 5,
    RT_ERR_OVERFLOW = 6,
    RT_ERR_OUT_OF_MEMORY = 7,
    RT_ERR_SUBSCRIPT_OUT_OF_RANGE = 9,
    RT_ERR_DIVISION_BY_ZERO = 11,
    RT_ERR_TYPE_MISMATCH = 13,
    RT_ERR_OUT_OF_STRING_SPACE = 14,
    RT_ERR_BAD_FILE_NUMBER = 52,
};

const char *rt_error_message(int32_t number);
/* The line an error report names: the BASIC line number when the statement that failed
 * stands on a numbered line, else its source line; 0 when neither is known. */
int32_t rt_error_report_line(void);
int32_t rt_current_basic_line(void);
int32_t rt_current_source_line(void);
int32_t rt_basic_line_source(void);

/* ---- Strings (strings.c) ----
 *
 * A string reference is a char* to zero-terminated CP437 text. Strings the runtime makes carry
 * a header just before the text; anything else (the program's constants, fixed-length
 * buffers, a caller's C string) is read up to its zero byte and never freed. */

int32_t rt_str_length(const char *s);
/* A new heap string of count bytes, uninitialised but zero-terminated; the caller owns it. */
char *rt_str_alloc(int64_t count);
char *rt_str_from_bytes(const char *bytes, int64_t count);
const char *rt_str_text(const char *s);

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

/* The console's cursor (print.c) and the printer's (lprint.c). */
rt_cursor *rt_console(void);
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

#endif
