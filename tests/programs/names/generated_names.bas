' Names spelled like the labels and data the compiler writes for itself - string and number
' constants, console handles, format strings, start-up code, block and stack-check labels,
' COMMON slots - name the program's own things, and outside routines of those names are reached.
DECLARE LIBRARY "gennames"
    FUNCTION str_0& (BYVAL n AS LONG)
    FUNCTION fp_0& (BYVAL n AS LONG)
    FUNCTION stdin_handle& ()
    FUNCTION fmt_int& (BYVAL n AS LONG)
    FUNCTION init_console& (BYVAL n AS LONG)
END DECLARE
TYPE str_3
    fp_1 AS INTEGER
    str_1 AS STRING * 3
END TYPE
COMMON SHARED stdout_handle, fmt_space$, TSL6COM_BLANK_0%
CONST str_2 = 7, fmt_str$ = "const"
DEF FNfp_3 (x) = x * 3
DIM SHARED str_4(3), fp_4$(2)
DIM rec AS str_3

str_1$ = "s1": fp_2 = 2.5: str_0_hdr = 9: main = 11: init_console_ = 12
L_main_bb0 = 13: stack_ok_0 = 14: fmt_newline$ = "nl"
stdout_handle = 1.25: fmt_space$ = "sp": TSL6COM_BLANK_0% = 15
str_4(3) = 16: fp_4$(2) = "four"
rec.fp_1 = 17: rec.str_1 = "abc"
PRINT "outside"; str_0&(1); fp_0&(3); stdin_handle&; fmt_int&(5); init_console&(6)
PRINT "variables "; str_1$; fp_2; str_0_hdr; main; init_console_; L_main_bb0; stack_ok_0; fmt_newline$
PRINT "common"; stdout_handle; fmt_space$; TSL6COM_BLANK_0%
PRINT "const"; str_2; fmt_str$; " fn"; FNfp_3(2); " arrays"; str_4(3); fp_4$(2)
PRINT "record"; rec.fp_1; rec.str_1
GOSUB str_1
GOSUB stack_ok_0
GOSUB 0
GOTO L_main_bb1
PRINT "skipped"
L_main_bb1:
fmt_float 2
PRINT "functions"; fp_5%(3); main_body&
fmt_float 3
END

str_1:
PRINT "label str_1"
RETURN
stack_ok_0:
PRINT "label stack_ok_0"
RETURN
0 PRINT "line 0"
RETURN

SUB fmt_float (n%)
    STATIC str_5, fp_5
    str_5 = str_5 + n%: fp_5 = fp_5 + 1
    PRINT "static"; str_5; fp_5; stdout_handle
END SUB

FUNCTION fp_5% (n%)
    fp_5% = n% * 5
END FUNCTION

FUNCTION main_body&
    main_body& = str_4(3) + 1
END FUNCTION
