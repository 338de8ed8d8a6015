/* Start-up kernel: the C twin of hello.bas. */
#include <stdio.h>
int main(void) {
    printf("Hello\n");
    return 0;
}
