/* A C static library archived as cplain.a, without the usual "lib" in front. */
#include <stdint.h>

int32_t Triple(int32_t n) { return 3 * n; }
