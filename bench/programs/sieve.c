/* Sieve of Eratosthenes: the C twin of sieve.bas. */
#include <stdio.h>
#include <stdlib.h>
/* Counts the primes up to 10000000: calloc's zeros mean not crossed out, and each number still
   zero when reached crosses out its multiples. */
int main(void) {
    short *composite = calloc(10000001, sizeof *composite);
    long long count = 0;
    for (long long i = 2; i <= 10000000; ++i) {
        if (composite[i] == 0) {
            count = count + 1;
            for (long long j = i + i; j <= 10000000; j += i) composite[j] = 1;
        }
    }
    printf(" %lld \n", count);
    free(composite);
    return 0;
}
