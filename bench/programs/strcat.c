/* String-temporaries kernel: the C twin of strcat.bas, each string built in a buffer of its
 * own with memcpy. */
#include <stdio.h>
#include <string.h>
int main(void) {
    const char *s = "The quick brown fox jumps over the lazy dog";
    char t[64];
    long total = 0;
    for (long i = 1; i <= 1000000; ++i) {
        size_t left = (size_t)(4 + i % 7), n = 0;
        memcpy(t, s, left);
        n += left;
        memcpy(t + n, s + i % 30, 6);
        n += 6;
        t[n++] = '-';
        t[n] = '\0';
        total += (long)n + (unsigned char)t[2];
    }
    printf(" %ld %s\n", total, t);
    return 0;
}
