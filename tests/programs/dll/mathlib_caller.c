/* Calls the BASIC DLL through its generated header, the way a C programmer would. */
#include <stdio.h>
#include <windows.h>

#include "mathlib.h"

int main(void) {
    double a = 1.5, b = 2.25, x = 5;
    int16_t n = 21, k = 41, m = 5;
    int32_t big = 1000;
    float f = 2.5f;
    char hello[] = "Hello", abc[] = "abc", who[] = "C", line[] = "hi from C";
    setvbuf(stdout, NULL, _IONBF, 0); /* the DLL writes to the same output, unbuffered */
    printf("AddUp %.2f\n", AddUp(&a, &b));
    printf("Twice %d\n", Twice(&n));
    printf("Scale %ld\n", (long)Scale(&big, &f));
    printf("Offset %d\n", Offset(&m));
    Bump(&k, &x);
    printf("Bump %d %.2f\n", k, x);
    Shorten(hello);
    printf("Shorten [%s]\n", hello);
    Shout(abc);
    printf("Shout [%s]\n", abc);
    const char *g1 = Greet(who);
    printf("Greet [%s]\n", g1);
    printf("Greet again [%s]\n", Greet(hello));
    int32_t size = 13, unit = 8;
    Align(&size, &unit);
    printf("Align %ld\n", (long)size);
    Say(line);
    Bump(NULL, NULL);
    printf("null arguments pass\n");
    /* The procedures that take arrays are for BASIC programs only: no C export by their names. */
    HMODULE lib = GetModuleHandleA("mathlib.dll");
    const char *basic_only[] = {"Total", "Stretch", "Squares"};
    for (int i = 0; i < 3; ++i)
        printf("%s: %s\n", basic_only[i], GetProcAddress(lib, basic_only[i]) ? "C export" : "BASIC only");
    return 0;
}
