/* Branch kernel: the C twin of branches.bas. */
#include <stdio.h>
/* Adds a five-way switch on i % 5 and an if chain on i & 7 into one total: 4 for each five steps
   and 3 for each eight, so it prints 23500000. */
int main(void) {
    long long total = 0;
    for (long long i = 1; i <= 20000000; ++i) {
        switch (i % 5) {
        case 0: total = total + 1; break;
        case 1: total = total + 3; break;
        case 2:
        case 3: total = total - 1; break;
        default: total = total + 2; break;
        }
        long long k = i & 7;
        if (k == 0) total = total + 5;
        else if (k == 1) total = total - 2;
        else if (k < 5) total = total + 1;
        else total = total - 1;
    }
    printf(" %lld \n", total);
    return 0;
}
