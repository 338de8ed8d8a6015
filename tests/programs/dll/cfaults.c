/* C DLL routines that fault in the ways other than an access violation, called from
 * library_faults.bas. */
#include <windows.h>

__declspec(dllexport) int DivideBy(int divisor) {
    volatile int dividend = 7;
    return dividend / divisor;
}

__declspec(dllexport) int Recurse(int depth) {
    volatile char pad[4096];
    pad[0] = (char)depth;
    return Recurse(depth + 1) + pad[0];
}

/* Small frames: the overflow comes with the stack pointer right at the stack's end. */
__declspec(dllexport) int RecurseSmall(int depth) {
    volatile char pad[16];
    pad[0] = (char)depth;
    return RecurseSmall(depth + 1) + pad[0];
}

__declspec(dllexport) int RecurseMid(int depth) {
    volatile char pad[256];
    pad[0] = (char)depth;
    return RecurseMid(depth + 1) + pad[0];
}

__declspec(dllexport) void Illegal(void) { __builtin_trap(); }

__declspec(dllexport) void RaiseOwn(void) { RaiseException(0xE0000001u, 0, 0, NULL); }
