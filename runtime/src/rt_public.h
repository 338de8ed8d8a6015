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
int64_t rt_read_long(int32_t unsigned_kind); /* whole digits exactly; Overflow beyond 64 bits */
void rt_restore(void);
void rt_restore_to(int32_t index);
int32_t rt_data_pos(void);
void rt_data_seek(int32_t position);

/* Run-time errors (errors.c) */
void rt_raise_error(int32_t number);
void rt_stack_overflow(void); /* never returns */
int32_t rt_check_error(void);
int32_t rt_err_unwinding(void);
int32_t rt_is_error_trapping(void);
int32_t rt_onerror_setjmp(void);
void rt_set_resume_cont(int32_t id);
int32_t rt_err(void);
int32_t rt_erl(void);
void rt_on_error_goto(int32_t id, int32_t owner); /* owner 0: the main program's handler */
void rt_on_error_resume_next(void);
void rt_on_error_resume_next_in(int32_t owner);
void rt_on_error_goto_0(void);
int32_t rt_err_take_local(int32_t owner);
void rt_set_local_resume_cont(int32_t id);
void rt_resume_next(void);
void rt_resume_push_cont(void);
void rt_resume_push_cont_next(void);
void rt_err_program_end(void);
void rt_clear_error(void);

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
void rt_str_fixed_rset(char *buffer, int32_t length, const char *value);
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

/* PRINT # and WRITE # (file_out.c): file 0 is the console */
void rt_file_print_string(int32_t file, const char *s);
void rt_file_print_int(int32_t file, int32_t value);
void rt_file_print_long(int32_t file, int64_t value);
void rt_file_print_single(int32_t file, float value);
void rt_file_print_double(int32_t file, double value);
void rt_file_print_currency(int32_t file, int64_t count);
void rt_file_print_tab(int32_t file);
void rt_file_print_tab_to(int32_t file, int32_t column);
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
void rt_lprint_zone(void);
void rt_lprint_tab_to(int32_t column);
void rt_lprint_set_width(int32_t width);

/* Console input (input.c, file_in.c; INKEY$ and INPUT$, below, in keyboard.c): INPUT notes
 * its targets and reads the reply at rt_input_done */
void rt_input_same_line(void);
void rt_input_prompt(const char *prompt, int32_t question_mark);
void rt_input_int(int32_t *address);
void rt_input_long(int64_t *address);
/* The extension integer kinds held in those registers (_BYTE, _INTEGER64, the unsigned kinds). */
void rt_input_int_ext(int32_t *address);
void rt_input_long_ext(int64_t *address);
void rt_input_single(float *address);
void rt_input_double(double *address);
void rt_input_currency(int64_t *address);
void rt_input_string(char **address); /* stores a new string, then releases the old one */
void rt_input_done(void);
char *rt_line_input_console(void);
void rt_file_input_int(int32_t file, int64_t address);
void rt_file_input_long(int32_t file, int64_t address);
void rt_file_input_int_ext(int32_t file, int64_t address);
void rt_file_input_long_ext(int32_t file, int64_t address);
void rt_file_input_single(int32_t file, int64_t address);
void rt_file_input_double(int32_t file, int64_t address);
void rt_file_input_currency(int32_t file, int64_t address);
void rt_file_input_string(int32_t file, int64_t address);
char *rt_file_line_input(int32_t file);

/* The text screen (text_screen.c; the graphics COLOR forms in gfx_palette.c, WIDTH # in
 * file_table.c): rows and columns 1-based, 0 keeps one */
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
void rt_mid_assign(char *target, int32_t start, int32_t length, const char *text);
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

/* System, device, screen and file queries (sysinfo.c, devices.c, defseg.c, screen_queries.c,
 * keyboard.c, file_queries.c, file_table.c, shell_run.c). Results marked "not owned" are never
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
/* Records handed to C routines as structs (record_pack.c): a zero-filled buffer and the
 * fields written and read at their C widths; a text field is STRING * n, space-padded */
int64_t rt_cstruct_alloc(int64_t bytes);
void rt_cstruct_free(int64_t buffer);
void rt_cstruct_put_int(int64_t buffer, int64_t offset, int64_t width, int64_t value);
int64_t rt_cstruct_get_int(int64_t buffer, int64_t offset, int64_t width, int64_t is_unsigned);
void rt_cstruct_put_real(int64_t buffer, int64_t offset, int64_t width, double value);
double rt_cstruct_get_real(int64_t buffer, int64_t offset, int64_t width);
void rt_cstruct_put_text(int64_t buffer, int64_t offset, int64_t length, const char *text);
char *rt_cstruct_get_text(int64_t buffer, int64_t offset, int64_t length);
/* Arrays (arrays.c): blocks of 8-byte element slots whose address is element 0; sizes are
 * 64-bit. A slot argument is the address of the i64 variable that holds a block's address. */
int64_t rt_array_extent(int64_t lower, int64_t upper); /* error 9 when upper < lower */
void rt_array_need_block(int64_t block); /* error 9 when the dynamic array has no block */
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
/* Raises Duplicate definition when the caller's array cannot take a REDIM (fixed bounds). */
void rt_arrdesc_resizable(int64_t desc);
void rt_arrdesc_free(int64_t desc);
void rt_erase_param(int64_t desc);
int64_t rt_array_room(int64_t block, int64_t element); /* 0 outside the runtime's blocks */

/* Files (file_table.c, file_records.c, file_udt.c, file_fields.c, file_locks.c,
 * file_system.c, file_listing.c, file_bload.c). Modes: 1 INPUT, 2 OUTPUT, 3 APPEND, 4 RANDOM,
 * 5 BINARY; lock modes 0 none, 1 SHARED, 2 LOCK READ, 3 LOCK WRITE, 4 LOCK READ WRITE.
 * Record 0 is the next record (RANDOM) or the current position (BINARY). */
void rt_file_open(int32_t file, const char *path, int32_t mode, int32_t record_length, int32_t lock_mode);
void rt_file_close(int32_t file); /* 0: every open file */
void rt_seek(int32_t file, int64_t position);
void rt_get_random(int32_t file, int64_t record);
void rt_put_random(int32_t file, int64_t record);
void rt_get_random_int(int32_t file, int64_t record, int32_t *address);
void rt_get_random_long(int32_t file, int64_t record, int64_t *address);
void rt_get_random_long64(int32_t file, int64_t record, int64_t *address);
void rt_get_random_single(int32_t file, int64_t record, float *address);
void rt_get_random_double(int32_t file, int64_t record, double *address);
void rt_get_random_currency(int32_t file, int64_t record, int64_t *address);
void rt_get_random_ts(int32_t file, int64_t record, void *address, int32_t width, int32_t kind);
void rt_get_random_str(int32_t file, int64_t record, char **address, int32_t length);
void rt_get_random_fixed(int32_t file, int64_t record, char *buffer, int32_t length);
void rt_put_random_int(int32_t file, int64_t record, int32_t value);
void rt_put_random_long(int32_t file, int64_t record, int64_t value);
void rt_put_random_single(int32_t file, int64_t record, double value);
void rt_put_random_double(int32_t file, int64_t record, double value);
void rt_put_random_currency(int32_t file, int64_t record, int64_t count);
void rt_put_random_ts(int32_t file, int64_t record, int64_t value, int32_t kind);
void rt_put_random_str(int32_t file, int64_t record, const char *value);
void rt_put_random_fixed(int32_t file, int64_t record, const char *buffer, int32_t length);
void rt_udt_get_begin(int32_t file, int64_t record, int32_t size);
int32_t rt_udt_get_int(void);
int64_t rt_udt_get_long(void);
float rt_udt_get_single(void);
double rt_udt_get_double(void);
int64_t rt_udt_get_currency(void);
int64_t rt_udt_get_ts(int32_t kind);
void rt_udt_get_fixed(char **slot, int32_t length);
void rt_udt_get_end(void);
void rt_udt_put_begin(int32_t file, int64_t record, int32_t size);
void rt_udt_put_int(int32_t value);
void rt_udt_put_long(int64_t value);
void rt_udt_put_single(float value);
void rt_udt_put_double(double value);
void rt_udt_put_currency(int64_t count);
void rt_udt_put_ts(int64_t value, int32_t kind);
void rt_udt_put_str(const char *value, int32_t length);
void rt_udt_put_end(void);
void rt_field_bind(int32_t file, int32_t offset, int32_t width, char **variable, int32_t *length);
void rt_field_lset(const char *current, int32_t width, const char *value);
void rt_field_rset(const char *current, int32_t width, const char *value);
void rt_field_set_var(int32_t justification, const char *current, char **address, const char *value);
void rt_lock(int32_t file, int64_t start, int64_t end); /* -1: left out */
void rt_unlock(int32_t file, int64_t start, int64_t end);
void rt_kill(const char *pattern);
void rt_name(const char *old_name, const char *new_name);
void rt_mkdir(const char *path);
void rt_rmdir(const char *path);
void rt_chdir(const char *path);
void rt_files(const char *pattern);
void rt_bload(const char *path, int64_t offset, int64_t unused);
void rt_bsave(const char *path, int64_t offset, int64_t length);
void rt_bload_array(const char *path, int64_t address, int64_t room, int32_t view);
void rt_bsave_array(const char *path, int64_t address, int64_t room, int32_t view, int64_t length);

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

/* Graphics (graphics.c, gfx_*.c, image*.c, defseg.c): coordinates as the program wrote them,
 * colour -1 for the drawing colour; image handles are 0 for the screen and below -1 for
 * images; the extension functions' colours are 32-bit values passed as i32. */
void rt_set_active_page(int32_t page);
void rt_set_visual_page(int32_t page);
void rt_pcopy_gfx(int32_t source, int32_t destination);
void rt_set_gfx_dirty(void);
void rt_gfx_refresh(void);
void rt_pset_gfx(double x, double y, int32_t color);
void rt_preset_gfx(double x, double y, int32_t color);
void rt_pset_step_gfx(double dx, double dy, int32_t color, int32_t preset);
void rt_line_gfx(double x1, double y1, int32_t start_given, double x2, double y2, int32_t color,
                 int32_t box, int32_t style, int32_t step1, int32_t step2);
void rt_circle_gfx(double x, double y, double radius, int32_t color, double start, double end, double aspect,
                   int32_t arc, int32_t aspect_given, int32_t step);
void rt_paint_gfx(double x, double y, int32_t paint, int32_t border);
void rt_paint_step_gfx(double dx, double dy, int32_t paint, int32_t border);
void rt_paint_tile_gfx(double x, double y, const char *tile, int32_t border, int32_t step);
void rt_draw_gfx(const char *commands);
void rt_palette_set(int32_t attr, int32_t color);
void rt_palette_reset(void);
void rt_palette_using(int64_t address, int64_t available, int32_t width); /* elements from start */
void rt_view_set(double x1, double y1, double x2, double y2, int32_t fill, int32_t border, int32_t screen);
void rt_view_off(void);
void rt_window_set(double x1, double y1, double x2, double y2, int32_t screen);
void rt_window_off(void);
int64_t rt_point_u(double x, double y);
int32_t rt_point_cursor_impl(int32_t which);
int32_t rt_pmap_impl(double coordinate, int32_t function);
/* GET and PUT: the block's address, the element's view code (array_view.c; -8 for no array)
 * and the slot bytes the array has from there to its end. */
void rt_get_gfx(double x1, double y1, double x2, double y2, int64_t address, int32_t view, int64_t capacity);
void rt_get_gfx_step(double x1, double y1, int32_t step1, double x2, double y2, int32_t step2, int64_t address,
                     int32_t view, int64_t capacity);
void rt_put_gfx(double x, double y, int64_t address, int32_t action, int32_t view, int64_t capacity);
void rt_put_gfx_step(double x, double y, int64_t address, int32_t action, int32_t view, int64_t capacity);
void rt_put_omit(int32_t color);
void rt_def_seg(int32_t segment);
void rt_def_seg_reset(void);
void rt_poke(int64_t address, int32_t value);
void rt_out(int32_t port, int32_t value);
void rt_wait(int32_t port, int32_t and_mask, int32_t xor_mask);
int32_t rt_newimage(int32_t width, int32_t height, int32_t mode);
int32_t rt_loadimage(const char *file); /* -1 when the file cannot be read */
int32_t rt_copyimage0(void);
int32_t rt_copyimage1(int32_t handle);
void rt_freeimage(int32_t handle);
int32_t rt_width(int32_t handle);
int32_t rt_height(int32_t handle);
int32_t rt_dest_width(void);
int32_t rt_dest_height(void);
int32_t rt_get_dest(void);
int32_t rt_get_source(void);
void rt_dest(int32_t image);
void rt_source(int32_t image);
void rt_putimage(int64_t dx1, int64_t dy1, int64_t dx2, int64_t dy2, int64_t source, int64_t dest, int64_t sx1,
                 int64_t sy1, int64_t sx2, int64_t sy2); /* -999999 for an omitted value */
int32_t rt_rgb32(int32_t r, int32_t g, int32_t b);
int32_t rt_rgb32_alpha(int32_t r, int32_t g, int32_t b, int32_t a);
int32_t rt_rgb_dest(int32_t r, int32_t g, int32_t b);
int32_t rt_rgba_dest(int32_t r, int32_t g, int32_t b, int32_t a);
int32_t rt_rgb_img(int32_t r, int32_t g, int32_t b, int32_t handle);
int32_t rt_rgba_img(int32_t r, int32_t g, int32_t b, int32_t a, int32_t handle);
int32_t rt_red32(int32_t c);
int32_t rt_green32(int32_t c);
int32_t rt_blue32(int32_t c);
int32_t rt_alpha32(int32_t c);
int32_t rt_red(int32_t c);
int32_t rt_green(int32_t c);
int32_t rt_blue(int32_t c);
int32_t rt_alpha(int32_t c);
int32_t rt_red2(int32_t c, int32_t handle);
int32_t rt_green2(int32_t c, int32_t handle);
int32_t rt_blue2(int32_t c, int32_t handle);
int32_t rt_alpha2(int32_t c, int32_t handle);
void rt_display(void);
void rt_autodisplay_sdl(void);
int32_t rt_autodisplay_get(void);
void rt_limit(int32_t per_second); /* 0 or less: no pause */
void rt_title(const char *title);
void rt_screenmove(int32_t x, int32_t y);
void rt_fullscreen(int32_t mode, int32_t smooth);
int32_t rt_get_fullscreen_mode(void);
void rt_keyclear(void);
void rt_printstring(double x, double y, const char *text, int64_t image); /* image -999999: _DEST */
/* Fonts (gfx_font*.c): handles 8, 9, 14, 15, 16, 17 are the built-in cell fonts; `given` says
 * whether the optional handle was written. */
int64_t rt_loadfont(const char *file, int32_t size, const char *style); /* -1 when unreadable */
void rt_set_font(int64_t handle);
void rt_set_font_image(int64_t handle, int64_t image);
int64_t rt_get_font(void);
int64_t rt_get_font_image(int64_t image);
void rt_freefont(int64_t handle);
int32_t rt_fontwidth(int64_t handle, int32_t given);  /* 0 for a proportional font */
int32_t rt_fontheight(int64_t handle, int32_t given);
int32_t rt_printwidth(const char *text, int64_t image, int32_t given);
void rt_printmode(int64_t mode, int64_t image, int32_t given); /* 1 keep, 2 only, 3 fill background */
int32_t rt_printmode_get(int64_t image, int32_t given);
int32_t rt_mouseinput(void);
int32_t rt_mousex(void);
int32_t rt_mousey(void);
int32_t rt_mousebutton(int32_t n);
int32_t rt_mousewheel(void);
int32_t rt_keydown(int32_t code);
int32_t rt_keyhit(void);
int32_t rt_capslock(void);
int32_t rt_numlock(void);
int32_t rt_scrolllock(void);
/* Window and dialog extensions (ext_window.c, ext_dialogs.c). Truth values are -1 or 0. */
int32_t rt_messagebox(const char *title, const char *message, const char *buttons, const char *icon,
                      int32_t default_answer); /* 1 OK/Yes, 0 Cancel/No, 2 No beside Cancel */
char *rt_inputbox(const char *title, const char *prompt, const char *default_text); /* not owned */
void rt_screenhide(void);
void rt_screenshow(void);
int32_t rt_screenexists(void);
int32_t rt_windowhasfocus(void);
int64_t rt_windowhandle(void);
int32_t rt_screenx(void);
int32_t rt_screeny(void);
int32_t rt_desktopwidth(void);
int32_t rt_desktopheight(void);
void rt_screenicon_set(void);
int32_t rt_screenicon_get(void);
void rt_icon(int32_t image, int32_t small_image); /* 0 or -999999: the EXE's icon */
void rt_resize_set(int32_t on, int32_t mode);     /* -1 keeps; mode 0 plain, 1 _STRETCH, 2 _SMOOTH */
int32_t rt_resize_func(void);
int32_t rt_resizewidth(void);
int32_t rt_resizeheight(void);
void rt_fps(double per_second);
void rt_allowfullscreen(int32_t mode); /* 0 _OFF, 1 _STRETCH, 2 _SQUAREPIXELS, 3 _ALL */
void rt_mousemove(int32_t x, int32_t y);
void rt_lockkey_set(int32_t key, int32_t state); /* key 0 caps, 1 num, 2 scroll; 0 off, 1 on, 2 toggle */
/* CALL INTERRUPT and ABSOLUTE (gfx_interrupt.c): the registers in, the service, each register
 * out (rt_int_out_ax ... rt_int_out_flags, rt_intx_out_ax ... rt_intx_out_es). */
void rt_int_in_set(int32_t ax, int32_t bx, int32_t cx, int32_t dx, int32_t bp, int32_t si, int32_t di,
                   int32_t flags);
void rt_intx_in_set(int32_t ax, int32_t bx, int32_t cx, int32_t dx, int32_t bp, int32_t si, int32_t di,
                    int32_t flags, int32_t ds, int32_t es);
void rt_int_call(int32_t number);
void rt_intx_call(int32_t number);
void rt_abs_set_nparams(int32_t count);
void rt_abs_set_param(int32_t index, int32_t value);
int32_t rt_abs_get_param(int32_t index);
void rt_call_absolute(int64_t address);
/* Procedures (procs.c). */
void rt_fixed_buffer_free(int64_t *slot); /* a procedure-local STRING * n buffer; sets the slot to 0 */
/* The blank COMMON hand-over across CHAIN (common.c): the CHAINing program records the items
 * (rt_cmn_out_*), CHAIN calls rt_cmn_handover just before it starts the next program, and that
 * program's blank COMMON takes them back (rt_cmn_pending, rt_cmn_in_*) in the same order. Type
 * codes: 1 INTEGER, 2 LONG, 3 SINGLE, 4 DOUBLE, 5 CURRENCY, 6 STRING. */
void rt_cmn_out_begin(void);
void rt_cmn_out_var(int32_t type, const void *address);
void rt_cmn_out_str(char **address);
void rt_cmn_out_fixed(char **address, int32_t width);
void rt_cmn_out_array(int64_t desc, int32_t type);
int32_t rt_cmn_handover(void); /* 1 handed over (TSL6_COMMON), 0 nothing to hand, -1 not written */
int32_t rt_cmn_pending(void);
void rt_cmn_in_var(int32_t type, void *address);
void rt_cmn_in_str(char **address);
void rt_cmn_in_fixed(char **address, int32_t width);
void rt_cmn_in_array(int64_t desc, int32_t type, int32_t width, int32_t runtime_lower);

/* Sound (audio_tones.c, play_macro.c, audio_raw.c, sound_files.c). Handles are 1 and up;
 * a handle that is not open is an Illegal function call. Truth values are -1 or 0. */
void rt_sound(int32_t frequency, double ticks); /* 18.2 ticks a second; 0 ends the sound */
void rt_beep(void);
void rt_play(const char *commands);
void rt_sndraw(double left, double right, int32_t has_right, int32_t pipe);
double rt_sndrawlen(int32_t pipe);
int32_t rt_sndrate(void);
int32_t rt_sndopen(const char *file); /* 0 when the file cannot be read or decoded */
void rt_sndplay(int32_t handle);
void rt_sndloop(int32_t handle);
void rt_sndstop(int32_t handle);
void rt_sndpause(int32_t handle);
void rt_sndclose(int32_t handle);
void rt_sndplaycopy(int32_t handle, double volume);
void rt_sndvol(int32_t handle, double volume);
void rt_sndbal(int32_t handle, double balance);
void rt_sndsetpos(int32_t handle, double seconds);
void rt_sndplayfile(const char *file, int32_t sync, double volume);
int32_t rt_sndcopy(int32_t handle);
int32_t rt_sndplaying(int32_t handle);
int32_t rt_sndpaused(int32_t handle);
double rt_sndlen(int32_t handle);
double rt_sndgetpos(int32_t handle);

/* Console and file extensions (ext_console.c, ext_listing.c, ext_whole_files.c). String results
 * come from the ring of strings the program never releases. */
int32_t rt_exit_flag(void); /* 0, or 1 for a window close and 2 for Ctrl+Break since the last call */
int32_t rt_consoleinput(void);
int32_t rt_cinp(void);
void rt_echo(const char *text);
const char *rt_dir(const char *pattern);
const char *rt_files_fn(const char *pattern, int32_t given);
const char *rt_readfile(const char *path);
void rt_writefile(const char *path, const char *text);
/* Image transparency, the desktop image, CLS modes and the DRAW variables of VARPTR$
 * (image_alpha.c, image_screen.c, gfx_cls.c, varptr_text.c). */
void rt_setalpha_ex(int32_t alpha, int32_t color_given, int64_t color, int64_t image, int32_t image_given);
void rt_clearcolor(int64_t color, int64_t image, int32_t image_given);
void rt_clearcolor_none(int64_t image, int32_t image_given);
int32_t rt_screenimage(void);
/* CLS 0, 1 or 2 (-1: CLS without a mode); colour -1 for none. */
void rt_cls_mode(int32_t mode, int64_t color);
/* VARPTR$(variable): the variable's type byte and address, for DRAW's X and "=". */
char *rt_varptr_text(int64_t address, int32_t type);

#endif
