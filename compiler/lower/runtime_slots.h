// Slots of the runtime-function table: one per fixed runtime routine, in slot order. Three
// routines fill two slots each (abs_int and abs_int_i64, abs_dbl_f32 and abs_dbl, cint_dbl and
// cint_dbl_2: CINT calls the first, CLNG the second); both functions of a pair carry one symbol.
#pragma once

// Numbers the runtime routines that lowering code asks for by slot instead of by name:
// ensure_fixed_buffer, for instance, passes far_alloc to rt and str_fixed_assign to call_rt, while
// other routines are requested by their symbol through on_demand. No enumerator has an explicit
// value, so position alone sets the number: init is 0, init_mode 1, and poke, the last, 235.
// Inserting, removing or moving a name therefore renumbers everything after it, and whatever lists
// the routines in slot order must change in step. Being a scoped enum, a slot needs a cast before
// it can serve as an integer index.
enum class RtSlot : int {
    init, init_mode, print, println, print_tab, kill, mkdir, rmdir, chdir, name, files,
    print_using_begin, print_using_dbl, print_using_str, print_using_end, print_using_file_begin,
    print_using_file_dbl, print_using_file_str, print_using_file_end, lprint_char, lprint_string,
    lprint_crlf, lprint_using_begin, lprint_using_dbl, lprint_using_str, lprint_using_end,
    lprint_set_width, pause, end, system, print_int, print_long, print_single, print_double,
    print_currency, float_to_currency, file_open, file_close, file_print_string, file_print_int,
    file_print_long, file_print_single, file_print_double, file_print_currency, file_print_tab,
    file_println, file_write_string, file_write_numstr, file_write_int, file_write_long,
    file_write_single, file_write_double, file_write_currency, file_input_int, file_input_long,
    file_input_single, file_input_double, file_input_currency, file_input_string, file_line_input,
    line_input_console, data_push, read_str, read_double, read_int, restore, restore_to, eof, lof,
    loc, seek, field_bind, field_lset, field_rset, field_read, get_random, put_random, get_binary,
    put_binary, string_free, str_fixed_assign, input_prompt, input_int, input_long, input_single,
    input_double, input_currency, input_string, input_done, chr, concat, inkey, time_str, date_str,
    timer, left, right, mid, mid_assign, udt_put_begin, udt_put_str, udt_put_long, udt_put_int,
    udt_put_single, udt_put_double, udt_put_currency, udt_put_end, udt_get_begin, udt_get_str,
    udt_get_long, udt_get_int, udt_get_single, udt_get_double, udt_get_currency, udt_get_end,
    instr2, instr3, ucase, lcase, ltrim, rtrim, space, string_n, string_s, asc, asc2, asc_set,
    str_val_fn, val, hex, oct, environ_str, mki, mkl, mks, mkd, cvi, cvl, cvs, cvd, len, str_eq,
    str_ne, str_lt, str_le, str_gt, str_ge, abs_int, abs_int_i64, abs_dbl_f32, abs_dbl, sgn_int,
    sgn_dbl, abs_currency, sgn_currency, int_dbl, fix_dbl, cint_dbl, cint_dbl_2, csng, cdbl, rnd,
    rnd_arg, mul_overflow_i16, mul_overflow_i32, mul_overflow_i64, randomize, randomize_timer, sqr,
    sin, cos, tan, atn, exp, log, cls, shell, shell_func, chain, common_get_ptr, common_str_load,
    common_str_store, far_alloc, far_free, far_realloc, is_chain_merge, gosub_push, gosub_pop,
    locate, color, color_fg_only, color_bg_only, color_border, beep, play, on_error_resume_next,
    on_error_goto_0, on_error_goto, set_resume_cont, onerror_setjmp, check_error, is_error_trapping,
    resume_push_cont, resume_push_cont_next, resume_next, raise_error, err, erl, update_line,
    clear_error, screen_safe, gfx_refresh, set_gfx_dirty, pset_gfx, preset_gfx, point_gfx, line_gfx,
    circle_gfx, paint_gfx, draw_gfx, get_gfx, put_gfx, pcopy_gfx, set_active_page, set_visual_page,
    palette_set, palette_reset, palette_using, view_set, view_off, window_set, window_off,
    gfx_color, gfx_cls, peek, poke,
};

// The count is written by hand and must equal the last enumerator plus one: poke is 235, so 236.
// The compiler does not tie it to the enum, so a slot added after poke would get number 236, just
// outside the range 0 to 235, until this value is raised to 237. Both slots of a paired routine
// count here.
constexpr int kRuntimeSlotCount = 236;
