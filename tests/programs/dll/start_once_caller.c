/* Four threads call the DLL at once, before anything has started it. */
#include <stdio.h>
#include <windows.h>

#include "start_once.h"

static int16_t results[4];

static DWORD WINAPI call_it(LPVOID index) {
    int16_t n = 0;
    results[(intptr_t)index] = Started(&n);
    return 0;
}

int main(void) {
    HANDLE threads[4];
    for (intptr_t i = 0; i < 4; ++i) threads[i] = CreateThread(NULL, 0, call_it, (LPVOID)i, 0, NULL);
    WaitForMultipleObjects(4, threads, TRUE, INFINITE);
    printf("%d %d %d %d\n", results[0], results[1], results[2], results[3]);
    return 0;
}
