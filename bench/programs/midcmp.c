/* String-compare kernel: the C twin of midcmp.bas, memcmp at each place of the text. */
#include <stdio.h>
#include <string.h>
int main(void) {
    static char s[100001];
    for (long i = 1; i <= 100000; ++i) s[i - 1] = (char)(97 + i % 26);
    long count = 0;
    for (long r = 1; r <= 100; ++r)
        for (long i = 1; i <= 99998; ++i)
            if (memcmp(s + i - 1, "abc", 3) == 0) ++count;
    printf(" %ld \n", count);
    return 0;
}
