/* A C DLL routine that writes through the address it is given, called from library_fault.bas. */
#include <stdint.h>

__declspec(dllexport) void StoreAt(intptr_t address) { *(volatile int32_t *)address = 1; }
