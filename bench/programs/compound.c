/* Compound interest: the C twin of compound.bas. */
#include <math.h>
#include <stdio.h>
int main(void) {
    double total = 0;
    for (long i = 1; i <= 10000; ++i) {
        double rate = 1 + i / 1200000.0;
        for (long n = 1; n <= 480; ++n) total += pow(rate, n) + pow(rate, n / 7.0);
    }
    printf("%15.4f\n", total);
    return 0;
}
