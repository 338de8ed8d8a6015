/* A C static library, linked into c_libraries.exe as libcstat.a. */
#include <stdint.h>

int32_t AddThree(int32_t a, int32_t b, int32_t c) { return a + b + c; }

double SumSquares(double a, double b) { return a * a + b * b; }
