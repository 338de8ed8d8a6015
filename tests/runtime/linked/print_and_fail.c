/* Calls the runtime as a generated program does: linked without C start-up code, entered at
 * _start. Prints numbers, zones, TAB, PRINT USING, WRITE and LPRINT, then fails with a
 * division by zero on BASIC line 20. */
#include "rt_public.h"

static void print_tab_to(int32_t column) {
    char *blanks = rt_tab(column);
    rt_print(0, blanks, 0);
    rt_string_free(blanks);
}

void _start(void) {
    rt_init();
    rt_print(0, "Hello", 0);
    rt_print_tab();
    rt_print_double(1.0 / 3.0);
    rt_print_single(1e7f);
    rt_println();
    rt_print_double(rt_val("  -12.5E2xyz"));
    rt_print_double(rt_pow(2, 0.5));
    rt_print_int(rt_cint_dbl(2.5));
    rt_print_currency(rt_float_to_currency(1.0 / 3.0));
    rt_println();
    rt_print_using_begin("$$#,###.## and !");
    rt_print_using_dbl(1234.5);
    rt_print_using_str("xyz");
    rt_print_using_end(1);
    rt_file_write_string(0, "a", 0);
    rt_file_write_double(0, 0.5, 1);
    rt_lprint_string("printed");
    rt_lprint_char(32);
    rt_lprint_crlf();
    print_tab_to(20);
    rt_print(0, "x", 0);
    rt_println();
    rt_update_line(20);
    rt_src_line(5);
    rt_check_div_zero(0.0);
    rt_print(0, "not reached", 0);
    rt_end();
}
