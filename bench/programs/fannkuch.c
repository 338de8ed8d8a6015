/* Fannkuch-redux for n = 9: the C twin of fannkuch.bas. */
#include <stdio.h>
/* Goes through all 9! orders of 0 to 8, counts for each the prefix reversals until 0 is in front,
   and prints the alternating sum of the counts and the largest one. */
int main(void) {
    long long n = 9, perm[16], perm1[16], cnt[16];
    for (long long i = 0; i < n; ++i) perm1[i] = i;
    long long r = n, perm_count = 0, checksum = 0, max_flips = 0;
    for (;;) {
        while (r != 1) {
            cnt[r - 1] = r;
            r = r - 1;
        }
        for (long long i = 0; i < n; ++i) perm[i] = perm1[i];
        long long flips = 0, k;
        while ((k = perm[0]) != 0) {
            for (long long i = 0, j = k; i < j; ++i, --j) {
                long long t = perm[i];
                perm[i] = perm[j];
                perm[j] = t;
            }
            flips = flips + 1;
        }
        if (flips > max_flips) max_flips = flips;
        checksum += perm_count % 2 == 0 ? flips : -flips;
        for (;;) {
            if (r == n) {
                printf(" %lld \nPfannkuchen( %lld ) = %lld \n", checksum, n, max_flips);
                return 0;
            }
            /* Rotates the first r + 1 places left by one; at r = 1 that swaps the first two.
               cnt[r] holds the rotations left at this level, and at 0 the next longer prefix
               turns. */
            long long perm0 = perm1[0];
            for (long long i = 0; i < r; ++i) perm1[i] = perm1[i + 1];
            perm1[r] = perm0;
            cnt[r] = cnt[r] - 1;
            if (cnt[r] > 0) break;
            r = r + 1;
        }
        perm_count = perm_count + 1;
    }
}
