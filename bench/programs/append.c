/* String-append kernel: the C twin of append.bas, a buffer that doubles. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main(void) {
    size_t length = 0, capacity = 16;
    char *s = malloc(capacity);
    for (long i = 1; i <= 5000000; ++i) {
        if (length + 3 > capacity) s = realloc(s, capacity *= 2);
        memcpy(s + length, "ab", 2);
        length += 2;
        s[length] = '\0';
    }
    printf(" %ld \n", (long)length);
    free(s);
    return 0;
}
