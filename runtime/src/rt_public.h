/* The routines generated programs call, with the C types of their IR types: i32 int32_t,
 * i64 int64_t, f32 float, f64 double, currency int64_t (a count of ten-thousandths), string a
 * char* to zero-terminated CP437 text (NULL reads as ""). A string result is a new string the
 * caller owns (release it with rt_string_free) unless its line says otherwise. */
#ifndef TSL6_RT_PUBLIC_H
#define TSL6_RT_PUBLIC_H

#include <stdint.h>

/* Program start and end (rt_program.c) */
void rt_init(void);
void rt_defer_window(void); /* a program with forms, before rt_init */
void rt_init_mode(int32_t mode);
void rt_screen_safe(int32_t left, int32_t top, int32_t right, int32_t bottom);
void rt_end(void);
void rt_system(void);

/* Inside a DLL made by tsl6 -dll (dll_side.c): the export stubs' once-only start, and the
 * string routines of the C wrappers, which every such DLL also exports */
void rt_dll_init(void);
void rt_dll_start(void (*start)(void), volatile int32_t *ready);
char *TSL6_NewString(const char *text);
void TSL6_FreeString(char *s);

/* Lines, GOSUB and DATA (rt_lines.c, rt_gosub.c, rt_data.c) */
void rt_update_line(int32_t basic_line);
void rt_src_line(int32_t source_line);
void rt_gosub_push(int32_t id);
int32_t rt_gosub_pop(void);
int32_t rt_data_count(void);
void rt_data_push(const char *item); /* the table keeps the string itself */
char *rt_read_str(void);
double rt_read_double(void);        /* an item that is no number: Syntax error */
int32_t rt_read_int(void);
void rt_restore(void);
void rt_restore_to(int32_t index);
int32_t rt_data_pos(void);
void rt_data_seek(int32_t position);

/* Run-time errors (errors.c) */
void rt_raise_error(int32_t number);
int32_t rt_check_error(void);
int32_t rt_err_unwinding(void);
int32_t rt_is_error_trapping(void);
int32_t rt_onerror_setjmp(void);
void rt_set_resume_cont(int32_t id);
int32_t rt_err(void);
int32_t rt_erl(void);

/* Strings (strings.c) */
char *rt_strdup_pub(const char *s);
void rt_string_free(char *s);          /* frees only strings the runtime made; NULL is fine */
char *rt_concat(const char *left, const char *right);
int32_t rt_strcmp(const char *a, const char *b);  /* <0, 0, >0 by CP437 byte values */
int32_t rt_stricmp(const char *a, const char *b); /* the same with ASCII letters folded */
int32_t rt_str_eq(const char *a, const char *b);  /* each comparison gives 1 or 0 */
int32_t rt_str_ne(const char *a, const char *b);
int32_t rt_str_lt(const char *a, const char *b);
int32_t rt_str_gt(const char *a, const char *b);
int32_t rt_str_le(const char *a, const char *b);
int32_t rt_str_ge(const char *a, const char *b);
int32_t rt_len(const char *s);
void rt_str_fixed_assign(char *buffer, int32_t length, const char *value);
char *rt_str_fixed_pad(const char *value, int32_t length);
char *rt_fixed_to_str(char *buffer, int32_t length); /* not owned: never released */
char *rt_space(int32_t count);
char *rt_chr(int32_t code); /* not owned: one shared string per code */

/* Number text (numfmt.c, val.c): STR$ text has the sign blank and no blank after */
char *rt_str_int(int32_t value);
char *rt_str_long(int64_t value);
char *rt_str_single(float value);
char *rt_str_double(double value);
char *rt_str_currency(int64_t count);
char *rt_strfn_int(int32_t value);
char *rt_strfn_long(int64_t value);
char *rt_str_val_fn(double value);
double rt_val(const char *s);

/* Console output (print.c) */
void rt_print(int32_t unused_a, const char *s, int32_t unused_b);
void rt_print_int(int32_t value);
void rt_print_long(int64_t value);
void rt_print_single(float value);
void rt_print_double(double value);
void rt_print_currency(int64_t count);
void rt_print_tab(void);
void rt_println(void);
char *rt_tab(int32_t column);

/* PRINT # and WRITE # (file_out.c): file 0 is the console; files are not open yet */
void rt_file_print_string(int32_t file, const char *s);
void rt_file_print_int(int32_t file, int32_t value);
void rt_file_print_long(int32_t file, int64_t value);
void rt_file_print_single(int32_t file, float value);
void rt_file_print_double(int32_t file, double value);
void rt_file_print_currency(int32_t file, int64_t count);
void rt_file_print_tab(int32_t file);
void rt_file_println(int32_t file);
void rt_file_write_string(int32_t file, const char *s, int32_t last);
void rt_file_write_int(int32_t file, int32_t value, int32_t last);
void rt_file_write_long(int32_t file, int64_t value, int32_t last);
void rt_file_write_single(int32_t file, float value, int32_t last);
void rt_file_write_double(int32_t file, double value, int32_t last);
void rt_file_write_currency(int32_t file, int64_t count, int32_t last);

/* PRINT USING, LPRINT USING, PRINT # USING (using_calls.c); formats and items are not taken
 * over */
void rt_print_using_begin(const char *format);
void rt_print_using_str(const char *s);
void rt_print_using_dbl(double value);
void rt_print_using_end(int32_t newline);
void rt_lprint_using_begin(const char *format);
void rt_lprint_using_str(const char *s);
void rt_lprint_using_dbl(double value);
void rt_lprint_using_end(int32_t newline);
void rt_print_using_file_begin(int32_t file, const char *format);
void rt_print_using_file_str(int32_t file, const char *s);
void rt_print_using_file_dbl(int32_t file, double value);
void rt_print_using_file_end(int32_t file, int32_t newline);

/* LPRINT (lprint.c): TSL6_PRINTER names the file, else LPT1.TXT beside the program */
void rt_lprint_string(const char *s);
void rt_lprint_char(int32_t code);
void rt_lprint_crlf(void);
void rt_lprint_set_width(int32_t width);

/* Console input (input.c, file_in.c; INKEY$ and INPUT$, below, in keyboard.c): INPUT notes
 * its targets and reads the reply at rt_input_done; files are not open yet (error 52) */
void rt_input_same_line(void);
void rt_input_prompt(const char *prompt, int32_t question_mark);
void rt_input_int(int32_t *address);
void rt_input_long(int64_t *address);
void rt_input_single(float *address);
void rt_input_double(double *address);
void rt_input_currency(int64_t *address);
void rt_input_string(char **address); /* stores a new string, then releases the old one */
void rt_input_done(void);
char *rt_line_input_console(void);
void rt_file_input_int(int32_t file, int64_t address);
void rt_file_input_long(int32_t file, int64_t address);
void rt_file_input_single(int32_t file, int64_t address);
void rt_file_input_double(int32_t file, int64_t address);
void rt_file_input_currency(int32_t file, int64_t address);
void rt_file_input_string(int32_t file, int64_t address);
char *rt_file_line_input(int32_t file);

/* The text screen (text_screen.c, draw_dest.c): rows and columns 1-based, 0 keeps one */
void rt_locate(int32_t row, int32_t column);
void rt_locate_cursor3(int32_t cursor, int32_t start, int32_t stop); /* -1 keeps one */
void rt_color(int32_t foreground, int32_t background);
void rt_color_border(int32_t foreground, int32_t background, int32_t border);
void rt_color_fg_only(int32_t foreground);
void rt_color_bg_only(int32_t background);
void rt_gfx_color(int32_t foreground, int32_t background);
void rt_gfx_color_fg(int32_t foreground);
void rt_gfx_color_bg(int32_t background);
void rt_cls(void);
void rt_cls_color(int64_t color);
void rt_width_console(int32_t columns, int32_t lines);
void rt_width_file(int32_t file, int32_t columns);
void rt_width_device(const char *device, int32_t width);
void rt_view_print(int32_t top, int32_t bottom);
int32_t rt_get_dest(void);
void rt_dest(int32_t image);

/* Numbers (numeric.c) */
int64_t rt_float_to_currency(double value);
int32_t rt_cint_dbl(double value);
double rt_int_dbl(double value);
double rt_fix_dbl(double value);
double rt_pow(double base, double exponent);
void rt_check_div_zero(double divisor);
int64_t rt_tsint_wrap(int64_t value, int32_t kind);

/* Built-in string functions (str_funcs.c, strings.c). Arguments are never taken over. */
char *rt_str_append(char *left, const char *right); /* takes over left; the result replaces it */
char *rt_left(const char *s, int32_t count);
char *rt_right(const char *s, int32_t count);
char *rt_mid(const char *s, int32_t start, int32_t length); /* length -1: to the end */
int32_t rt_instr2(const char *s, const char *what);
int32_t rt_instr3(int32_t start, const char *s, const char *what);
char *rt_ucase(const char *s);
char *rt_lcase(const char *s);
char *rt_ltrim(const char *s);
char *rt_rtrim(const char *s);
char *rt_trim(const char *s);
char *rt_string_n(int32_t count, int32_t code);
char *rt_string_s(int32_t count, const char *s);
int32_t rt_asc(const char *s);
int32_t rt_asc2(const char *s, int32_t position);
char *rt_hex(int64_t value);
char *rt_oct(int64_t value);

/* Packed numbers (conversions.c): MK$ strings are owned by the caller */
char *rt_mki(int32_t value);
char *rt_mkl(int64_t value);
char *rt_mks(float value);
char *rt_mkd(double value);
char *rt_mkc(int64_t count);
char *rt_mksmbf(float value);
char *rt_mkdmbf(double value);
int32_t rt_cvi(const char *s);
int64_t rt_cvl(const char *s);
float rt_cvs(const char *s);
double rt_cvd(const char *s);
int64_t rt_cvc(const char *s);
float rt_cvsmbf(const char *s);
double rt_cvdmbf(const char *s);

/* Numeric functions (math_funcs.c, rnd.c) */
int64_t rt_abs_int(int64_t value); /* INTEGER arguments are widened by the caller */
double rt_abs_dbl(double value);
int64_t rt_abs_currency(int64_t count);
int32_t rt_sgn_int(int32_t value);
int32_t rt_sgn_long(int64_t value);
int32_t rt_sgn_dbl(double value);
int32_t rt_sgn_currency(int64_t count);
double rt_sqr(double x);
double rt_log(double x);
double rt_exp(double x);
double rt_sin(double x);
double rt_cos(double x);
double rt_tan(double x);
double rt_atn(double x);
int64_t rt_clng_dbl(double value);
float rt_csng(double value);
double rt_cdbl(double value);
float rt_rnd(void);
float rt_rnd_arg(float x);
void rt_randomize(int32_t seed);

/* System, device, screen and file queries (sysinfo.c, devices.c, screen_queries.c,
 * keyboard_in.c, file_queries.c, shell_run.c). Results marked "not owned" are never
 * released by the program. */
float rt_timer(void);
char *rt_date_str(void);    /* not owned */
char *rt_time_str(void);    /* not owned */
char *rt_command_str(void); /* not owned */
char *rt_environ_str(const char *name); /* not owned */
char *rt_environ_by_index(int32_t n);
int64_t rt_fre(int32_t which);
int32_t rt_setmem(int64_t change);
int32_t rt_pen(int32_t which);
int32_t rt_stick(int32_t which);
int32_t rt_strig(int32_t which);
int32_t rt_inp(int32_t port);
int32_t rt_peek(int64_t address);
int32_t rt_erdev(void);
char *rt_erdev_str(void); /* not owned */
int64_t rt_sadd(const char *s);
int32_t rt_csrlin(void);
int32_t rt_pos(int32_t unused);
int32_t rt_lpos(int32_t unused);
char *rt_inkey(void);              /* not owned; NULL when no key is ready */
char *rt_input_chars(int32_t count); /* not owned */
int32_t rt_eof(int32_t file);
int64_t rt_lof(int32_t file);
int64_t rt_loc(int32_t file);
int64_t rt_seek_pos(int32_t file);
int32_t rt_fileattr(int32_t file, int32_t attribute);
char *rt_input_str_file(int32_t count, int32_t file); /* not owned */
int32_t rt_freefile(void);
int32_t rt_shell_func(const char *command);
/* Arrays (arrays.c): blocks of 8-byte element slots whose address is element 0; sizes are
 * 64-bit. A slot argument is the address of the i64 variable that holds a block's address. */
int64_t rt_array_extent(int64_t lower, int64_t upper); /* error 9 when upper < lower */
int64_t rt_array_total(int64_t total, int64_t count);  /* error 7 when too large */
int64_t rt_array_alloc(int64_t bytes);                 /* zero-filled */
void rt_erase_dynamic(int64_t *slot);                  /* releases the block, sets the slot to 0 */
void rt_erase_array(int64_t block, int64_t bytes, int32_t strings);
void rt_array_fixed_init(int64_t block, int64_t count, int32_t width);
void *rt_far_alloc(int64_t bytes);                     /* never released */
void rt_static_array_fit(int64_t *slot, int64_t total, int32_t width);
void rt_array_reshape_dim(int64_t old_count, int64_t new_count);
int64_t rt_array_reshape(int64_t old_block, int32_t width, int32_t strings);
int64_t rt_arrdesc_new(int64_t *slot, int32_t dims, int32_t temporary);
void rt_arrdesc_dim(int64_t desc, int32_t d, int32_t lower, int32_t count);
void rt_arrdesc_free(int64_t desc);
void rt_erase_param(int64_t desc);

/* GUI forms and controls (gui_*.c): native windows of the standard control classes. A control
 * is its declaration number, a kind 1 Form, 2 Label, 3 TextBox, 4 CommandButton, 5 CheckBox,
 * 6 OptionButton, properties 1 CAPTION ... 10 GROUP and methods 1 SHOW ... 7 ADDCONTROL. An
 * event code is the control's number * 16 + 1 Click, 2 Change or 3 Unload. */
void rt_gui_init(void);
void rt_gui_create(int32_t id, int32_t kind, const char *name);
int32_t rt_gui_get_num(int32_t id, int32_t property);
char *rt_gui_get_str(int32_t id, int32_t property); /* not owned */
void rt_gui_set_num(int32_t id, int32_t property, int32_t value);
void rt_gui_set_str(int32_t id, int32_t property, const char *value);
void rt_gui_method(int32_t id, int32_t method, int32_t a, int32_t b, int32_t c, int32_t d, int32_t count);
int32_t rt_gui_wait_event(void);  /* 1 when an event was taken, 0 when no form is left */
int32_t rt_gui_next_event(void);  /* the same without waiting: 0 when none is queued */
int32_t rt_gui_event(void);       /* the code of the event taken last */
void rt_gui_doevents(void);
void rt_gui_finish(void);
int32_t rt_msgbox(const char *text, int32_t flags, const char *title); /* the button chosen */

#endif
