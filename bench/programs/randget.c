/* Random-access kernel: the C twin of randget.bas, fseek and fread on a stdio file. A record
 * is 32 bytes with the 4-byte value at its front. */
#include <stdio.h>
#include <string.h>
int main(void) {
    FILE *f = fopen("RGET.DAT", "w+b");
    char record[32];
    for (long r = 1; r <= 100000; ++r) {
        memset(record, 0, sizeof record);
        int v = (int)r;
        memcpy(record, &v, 4);
        fseek(f, (r - 1) * 32, SEEK_SET);
        fwrite(record, 1, 32, f);
    }
    long long sum = 0;
    for (long pass = 1; pass <= 3; ++pass)
        for (long r = 1; r <= 100000; ++r) {
            long at = (r * 7919 + pass) % 100000 + 1;
            int v;
            fseek(f, (at - 1) * 32, SEEK_SET);
            fread(record, 1, 32, f);
            memcpy(&v, record, 4);
            sum += v;
        }
    fclose(f);
    remove("RGET.DAT");
    printf(" %lld \n", sum);
    return 0;
}
