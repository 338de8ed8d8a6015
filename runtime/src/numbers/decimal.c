/* Exact decimal digits of a double.
 *
 * A finite double is m * 2^e with an integer m. For e >= 0 the digits are those of the integer
 * m * 2^e; for e < 0 they are those of m * 5^-e, with the decimal point moved -e places left.
 * Both are computed in a small big-integer of base 10^9, so every digit is exact and rounding
 * to any number of digits is decided on the true value, the same on every host. */
#include <string.h>

#include "numbers/numbers.h"

enum { LIMB_BASE = 1000000000, MAX_LIMBS = 100 };

typedef struct big {
    uint32_t limb[MAX_LIMBS]; /* least significant first */
    int count;
} big;

static void big_from_u64(big *b, uint64_t v) {
    b->count = 0;
    do {
        b->limb[b->count++] = (uint32_t)(v % LIMB_BASE);
        v /= LIMB_BASE;
    } while (v != 0);
}

static void big_mul_small(big *b, uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < b->count; ++i) {
        uint64_t x = (uint64_t)b->limb[i] * factor + carry;
        b->limb[i] = (uint32_t)(x % LIMB_BASE);
        carry = x / LIMB_BASE;
    }
    while (carry != 0 && b->count < MAX_LIMBS) {
        b->limb[b->count++] = (uint32_t)(carry % LIMB_BASE);
        carry /= LIMB_BASE;
    }
}

static void big_mul_pow(big *b, uint32_t base, uint32_t chunk, int chunk_exp, int exponent) {
    for (; exponent >= chunk_exp; exponent -= chunk_exp) big_mul_small(b, chunk);
    while (exponent-- > 0) big_mul_small(b, base);
}

/* Writes the decimal digits of b and returns how many. */
static int big_digits(const big *b, char *out) {
    int n = 0;
    uint32_t top = b->limb[b->count - 1];
    char tmp[10];
    int t = 0;
    do {
        tmp[t++] = (char)('0' + top % 10);
        top /= 10;
    } while (top != 0);
    while (t > 0) out[n++] = tmp[--t];
    for (int i = b->count - 2; i >= 0; --i) {
        uint32_t v = b->limb[i];
        for (int k = 8; k >= 0; --k) {
            out[n + k] = (char)('0' + v % 10);
            v /= 10;
        }
        n += 9;
    }
    return n;
}

static void drop_trailing_zeros(rt_decimal *d) {
    while (d->count > 0 && d->digits[d->count - 1] == '0') d->count--;
}

void rt_decimal_from_double(double value, rt_decimal *out) {
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    out->negative = (int)(bits >> 63);
    out->count = 0;
    out->point = 0;
    int exp_field = (int)((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((UINT64_C(1) << 52) - 1);
    if (exp_field == 0x7FF) return; /* callers handle infinities and NaN first */
    int e2 = exp_field == 0 ? -1074 : exp_field - 1075;
    if (exp_field != 0) mantissa |= UINT64_C(1) << 52;
    if (mantissa == 0) return;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        e2++;
    }
    big b;
    big_from_u64(&b, mantissa);
    if (e2 >= 0) big_mul_pow(&b, 2, UINT32_C(1) << 29, 29, e2);
    else big_mul_pow(&b, 5, UINT32_C(1220703125), 13, -e2);
    out->count = big_digits(&b, out->digits);
    out->point = e2 >= 0 ? out->count : out->count + e2;
    drop_trailing_zeros(out);
}

void rt_decimal_round(rt_decimal *d, int keep) {
    if (keep >= d->count) return;
    if (keep < 0) {
        d->count = 0;
        return;
    }
    int up = d->digits[keep] >= '5';
    d->count = keep;
    int i = keep - 1;
    while (up && i >= 0) {
        if (d->digits[i] == '9') {
            d->digits[i--] = '0';
        } else {
            d->digits[i]++;
            up = 0;
        }
    }
    if (up) { /* every kept digit carried over, or nothing was kept */
        d->digits[0] = '1';
        d->count = 1;
        d->point++;
    }
    drop_trailing_zeros(d);
}
