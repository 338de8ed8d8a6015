/* A small C library for the DECLARE LIBRARY test: integers, a double, a string and a result
 * wider than INTEGER that the caller must narrow. */
#include <string.h>

__declspec(dllexport) int add_ints(int a, int b) { return a + b; }
__declspec(dllexport) double scale(double x, double by) { return x * by; }
__declspec(dllexport) int text_length(const char *s) { return s ? (int)strlen(s) : -1; }
/* 131071 = 0x1FFFF: an INTEGER result keeps the low 16 bits, which read as -1. */
__declspec(dllexport) int wide_value(void) { return 131071; }
