/* String-building kernel: the C twin of strbuild.bas, appending to a buffer that doubles. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main(void) {
    size_t length = 0, capacity = 16;
    char *s = malloc(capacity);
    for (long i = 1; i <= 1000000; ++i) {
        if (length + 2 > capacity) s = realloc(s, capacity *= 2);
        s[length++] = (char)(65 + i % 26);
        s[length] = '\0';
    }
    long count = 0, found = 0;
    for (size_t i = 0; i < length; ++i)
        if (s[i] == 'Q') ++count;
    for (const char *p = strstr(s, "XYZ"); p != NULL; p = strstr(p + 1, "XYZ")) ++found;
    printf(" %ld  %ld  %ld \n", (long)length, count, found);
    free(s);
    return 0;
}
