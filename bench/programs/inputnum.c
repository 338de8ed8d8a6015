/* Text-number kernel: the C twin of inputnum.bas, fprintf and fscanf on stdio files. The
 * numbers are written as BASIC writes them: a sign place, the digits, a blank, CR LF. */
#include <stdio.h>
int main(void) {
    FILE *f = fopen("NUMS.TXT", "wb");
    for (long i = 1; i <= 1000000; ++i) fprintf(f, " %ld \r\n", i * 3);
    fclose(f);
    long long sum = 0;
    long count = 0, v;
    f = fopen("NUMS.TXT", "rb");
    while (fscanf(f, "%ld", &v) == 1) {
        sum += v;
        ++count;
    }
    fclose(f);
    remove("NUMS.TXT");
    printf(" %ld  %lld \n", count, sum);
    return 0;
}
