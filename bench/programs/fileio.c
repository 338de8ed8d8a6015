/* File-I/O kernel: the C twin of fileio.bas with stdio's buffered files. The lines end in
 * CR LF as BASIC writes them; a record is 32 bytes with the 4-byte value at its front. */
#include <stdio.h>
#include <string.h>
int main(void) {
    FILE *f = fopen("LINES.TXT", "wb");
    for (long i = 1; i <= 1000000; ++i) fprintf(f, "line %ld \r\n", i);
    fclose(f);
    long total = 0, count = 0;
    char line[256];
    f = fopen("LINES.TXT", "rb");
    while (fgets(line, sizeof line, f)) {
        size_t n = strcspn(line, "\r\n");
        total += (long)n;
        ++count;
    }
    fclose(f);
    f = fopen("RECS.DAT", "w+b");
    char record[32];
    for (long r = 1; r <= 100000; ++r) {
        memset(record, 0, sizeof record);
        int v = (int)r;
        memcpy(record, &v, 4);
        fseek(f, (r - 1) * 32, SEEK_SET);
        fwrite(record, 1, 32, f);
    }
    long long sum = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (long r = 1; r <= 100000; ++r) {
            long at = pass == 0 ? r : (r * 7919) % 100000 + 1;
            int v;
            fseek(f, (at - 1) * 32, SEEK_SET);
            fread(record, 1, 32, f);
            memcpy(&v, record, 4);
            sum += v;
        }
    fclose(f);
    remove("LINES.TXT");
    remove("RECS.DAT");
    printf(" %ld  %ld  %lld \n", count, total, sum);
    return 0;
}
