/* Text-number kernel: the C twin of inputnum.bas, fprintf to write and fgets with strtol to
 * read. The numbers are written as BASIC writes them: a sign place, the digits, a blank, CR LF. */
#include <stdio.h>
#include <stdlib.h>
int main(void) {
    FILE *f = fopen("NUMS.TXT", "wb");
    for (long i = 1; i <= 1000000; ++i) fprintf(f, " %ld \r\n", i * 3);
    fclose(f);
    long long sum = 0;
    long count = 0;
    char line[64];
    f = fopen("NUMS.TXT", "rb");
    while (fgets(line, sizeof line, f)) {
        sum += strtol(line, NULL, 10);
        ++count;
    }
    fclose(f);
    remove("NUMS.TXT");
    printf(" %ld  %lld \n", count, sum);
    return 0;
}
