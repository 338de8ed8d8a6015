/* Number-reading kernel: the C twin of inputread.bas. The numbers are written as BASIC writes
 * them (a sign place, the digits, a blank, CR LF) with a plain digit loop, and read three times
 * with fgets and strtol. */
#include <stdio.h>
#include <stdlib.h>
int main(void) {
    FILE *f = fopen("NUMS.TXT", "wb");
    for (long i = 1; i <= 1000000; ++i) {
        char digits[24], line[32];
        int n = 0, k = 0;
        for (long v = i * 3; v > 0; v /= 10) digits[n++] = (char)('0' + v % 10);
        line[k++] = ' ';
        while (n > 0) line[k++] = digits[--n];
        line[k++] = ' ';
        line[k++] = '\r';
        line[k++] = '\n';
        fwrite(line, 1, (size_t)k, f);
    }
    fclose(f);
    long long sum = 0;
    long count = 0;
    char line[64];
    for (int pass = 1; pass <= 3; ++pass) {
        f = fopen("NUMS.TXT", "rb");
        while (fgets(line, sizeof line, f)) {
            sum += strtol(line, NULL, 10);
            ++count;
        }
        fclose(f);
    }
    remove("NUMS.TXT");
    printf(" %ld  %lld \n", count, sum);
    return 0;
}
