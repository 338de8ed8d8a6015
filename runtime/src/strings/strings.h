/* The string model and the text buffer that the other families build strings with. */
#ifndef TSL6_RT_STRINGS_H
#define TSL6_RT_STRINGS_H

#include <stdint.h>

/* ---- Strings (strings.c) ----
 *
 * A string reference is a char* to zero-terminated CP437 text. Strings the runtime makes carry
 * a header just before the text; anything else (the program's constants, fixed-length
 * buffers, a caller's C string) is read up to its zero byte and never freed. */

int32_t rt_str_length(const char *s);
/* A new heap string of count bytes, uninitialised but zero-terminated; the caller owns it. */
char *rt_str_alloc(int64_t count);
char *rt_str_from_bytes(const char *bytes, int64_t count);
/* A variable's string replaced by `text`, which the variable now owns: the new string is stored
 * before the old one is released, so that whatever releasing the old one does (a FIELD binding
 * that ends) finds the variable already holding the new. */
void rt_str_replace(char **slot, char *text);
/* A FIELD variable's string, never grown in place: when the program lets it go (rt_string_free,
 * A$ = A$ + ...) it calls `unbind`, which ends the binding and frees it with rt_str_free_bound. */
char *rt_str_alloc_bound(int64_t count, void (*unbind)(char *text));
void rt_str_free_bound(char *s);
/* A STRING * n buffer: n bytes and a zero byte, a string of length n that nothing lets go or
 * grows, so that it is read (and handed to a procedure that only reads it) as it is; freed only
 * by rt_str_fixed_buffer_free. */
char *rt_str_fixed_buffer(int64_t length);
void rt_str_fixed_buffer_free(char *buffer);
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

/* The width in bits a whole value is read in, given its type's width (0: a fraction's, from
 * INTEGER's 16): str_funcs.c (HEX$, OCT$, _BIN$) and the rotations. */
int32_t rt_holding_width(int64_t value, int32_t width);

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

#endif
