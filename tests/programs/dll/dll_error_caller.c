/* Calls the DLL once with a good divisor, then with zero. */
#include <stdio.h>

#include "dll_error.h"

int main(void) {
    int16_t total = 12, parts = 4, none = 0;
    setvbuf(stdout, NULL, _IONBF, 0);
    printf("Share %d\n", Share(&total, &parts));
    printf("Share %d\n", Share(&total, &none));
    printf("not reached\n");
    return 0;
}
