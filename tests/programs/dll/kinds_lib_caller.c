/* Calls kinds_lib.dll through its generated header with C variables that hold each kind whole:
 * a pointer type the header gets wrong does not compile. */
#include <stdio.h>

#include "kinds_lib.h"

int main(void) {
    int16_t i = 1;
    int32_t l = 2;
    float s = 3;
    double d = 4, c = 5, f = 14;
    char t[] = "six", w[] = "seven";
    int8_t b = 8, bt = 0;
    uint8_t ub = 9;
    uint16_t ui = 10;
    uint32_t ul = 11, ubt = 16;
    int64_t q = 12, wb = 17;
    uint64_t uq = 13;
    setvbuf(stdout, NULL, _IONBF, 0); /* the DLL writes to the same output, unbuffered */
    Scalars(&i, &l, &s, &d, &c, t, w, &b, &ub, &ui, &ul, &q, &uq, &f, &bt, &ubt, &wb);
    printf("has %d %ld %g %g %.4f [%s][%s]\n", i, (long)l, s, d, c, t, w);
    printf("    %d %u %u %lu %lld %llu\n", b, ub, ui, (unsigned long)ul, (long long)q, (unsigned long long)uq);
    printf("    %g %d %lu %lld\n", f, bt, (unsigned long)ubt, (long long)wb);
    ub = 0;
    wb = 274877906943LL;
    f = 1;
    printf("%u %lld %g\n", Ubyte(&ub), (long long)Wide(&wb), Quarter(&f));
    return 0;
}
