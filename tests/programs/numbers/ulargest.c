/*
 * Returns 18446744073709551615, a value that no signed 64-bit result can hold.
 */
#include <stdint.h>
uint64_t Largest(void) { return UINT64_MAX; }
