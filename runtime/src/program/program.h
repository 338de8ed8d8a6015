/* What the program family (errors, the executing line, the GOSUB stack) shares with every
 * other family. It calls no family above it: an unhandled error's report reaches the user
 * through the ending that the program's start registers. */
#ifndef TSL6_RT_PROGRAM_H
#define TSL6_RT_PROGRAM_H

#include <stdint.h>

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
/* Shows "<message> in line <n>" through the registered ending, which ends with `exit_code`. */
void rt_report_and_exit(const char *message, int32_t exit_code);
/* The line an error report names: the BASIC line number when the statement that failed
 * stands on a numbered line, else its source line; 0 when neither is known. */
int32_t rt_error_report_line(void);
/* ERL of an error raised now: the reported line, or 0 before a program's first line number. */
int32_t rt_error_erl(void);
/* The included file that holds the statement being run; NULL in the main file. */
const char *rt_error_report_file(void);
int32_t rt_current_basic_line(void);
int32_t rt_current_source_line(void);
int32_t rt_basic_line_source(void);

/* Shows "<message> in line <n>" (the message alone for line 0; "... of <file>" for a line of an
 * included file) where the program's text goes and ends the program with `exit_code`; never
 * returns. The program's start registers it. */
typedef void (*rt_error_ending)(const char *message, int32_t line, const char *file, int32_t exit_code);
void rt_set_error_ending(rt_error_ending ending);

#endif
