/* A C DLL whose routines take pointers and return 64-bit values, called from by_reference.bas. */
#include <stdint.h>

__declspec(dllexport) void SetInt(int32_t *p) { *p = 41; }
__declspec(dllexport) void SetShort(int16_t *p) { *p = -7; }
__declspec(dllexport) void AddHalf(double *p) { *p += 0.5; }
__declspec(dllexport) void Halve(float *p) { *p /= 2; }
__declspec(dllexport) void Triple64(int64_t *p) { *p *= 3; }
__declspec(dllexport) int32_t NextOf(const int32_t *p) { return *p + 1; }
__declspec(dllexport) int64_t Big(void) { return 6000000000LL; }
__declspec(dllexport) uint64_t BigUnsigned(void) { return 5000000000ULL; }
__declspec(dllexport) void *Pointer(void) { return (void *)(intptr_t)0x123456789ALL; }
__declspec(dllexport) int64_t Negative(void) { return -6000000000LL; }
