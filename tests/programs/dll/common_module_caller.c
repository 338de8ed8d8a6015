/* Each call adds to the COMMON variable the DLL's two modules share. */
#include <stdio.h>

#include "common_module.h"

int main(void) {
    int32_t n = 5;
    int32_t first = Total(&n);
    n = 7;
    printf("%d %d\n", (int)first, (int)Total(&n));
    return 0;
}
