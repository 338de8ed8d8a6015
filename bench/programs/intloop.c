/* Integer loop kernel: the C twin of intloop.bas. */
#include <stdio.h>
int main(void) {
    long long total = 0;
    for (long long i = 1; i <= 200000000; ++i) total = total + (i * 7) % 13;
    printf(" %lld \n", total);
    return 0;
}
