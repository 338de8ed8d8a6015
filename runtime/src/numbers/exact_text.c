/* Numbers written as decimal text, converted exactly: the value the digits name, rounded once
 * to the place it goes to (DATA items, INPUT fields, VAL).
 *
 * The text is held as its significant digits D and a power of ten E (value = D * 10^E); digits
 * beyond the first RT_EXACT_DIGITS only say whether anything non-zero followed (every halfway
 * point between two DOUBLEs has fewer significant digits than that, so they cannot change a
 * rounding). A SINGLE or DOUBLE is found by dividing big integers: q = D * 10^E * 2^s, cut to
 * the format's bits plus two, then rounded to nearest with ties to even, subnormals included.
 * Whole numbers and CURRENCY counts round halves to even on the digits themselves. Nothing here
 * depends on the C library's strtod. */
#include <math.h>
#include <string.h>

#include "numbers/numbers.h"

/* ---- Reading the text ---- */

static int is_digit(int c) { return c >= '0' && c <= '9'; }

/* [sign] digits [. digits] [(E|D) [sign] digits]: the whole of text must be that. */
int rt_exact_scan(const char *text, int64_t length, rt_exact *out) {
    out->count = 0;
    out->exponent = 0;
    out->negative = 0;
    out->sticky = 0;
    int64_t i = 0;
    if (i < length && (text[i] == '+' || text[i] == '-')) out->negative = text[i++] == '-';
    int digits = 0, point_seen = 0;
    int64_t scale = 0; /* digits after the point that were kept or dropped */
    for (; i < length; ++i) {
        char c = text[i];
        if (c == '.' && !point_seen) {
            point_seen = 1;
            continue;
        }
        if (!is_digit(c)) break;
        digits++;
        if (point_seen) scale--;
        if (out->count == 0 && c == '0') continue;
        if (out->count < RT_EXACT_DIGITS) {
            out->digits[out->count++] = c;
        } else {
            scale++;
            if (c != '0') out->sticky = 1;
        }
    }
    if (digits == 0) return 0;
    int64_t exponent = 0;
    if (i < length && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        int minus = 0;
        if (i < length && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
        if (i >= length || !is_digit(text[i])) return 0;
        for (; i < length && is_digit(text[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        if (minus) exponent = -exponent;
    }
    if (i != length) return 0;
    /* Trailing zeros of D move into E. */
    while (out->count > 0 && out->digits[out->count - 1] == '0' && !out->sticky) {
        out->count--;
        scale++;
    }
    out->exponent = out->count == 0 ? 0 : exponent + scale;
    return 1;
}

/* ---- Whole numbers and counts ---- */

/* D * 10^(E + shift) rounded halves to even, as a magnitude of up to 64 bits: 0 beyond them. */
static int rounded_magnitude(const rt_exact *x, int shift, uint64_t *magnitude) {
    *magnitude = 0;
    if (x->count == 0) return 1;
    int64_t whole_digits = x->count + x->exponent + shift;
    if (whole_digits > 20) return 0;
    unsigned __int128 v = 0;
    for (int64_t k = 0; k < whole_digits; ++k) v = v * 10 + (k < x->count ? (unsigned)(x->digits[k] - '0') : 0u);
    /* The first dropped digit and whether anything after it is non-zero; a value below a tenth
     * of the unit rounds to 0. */
    if (whole_digits >= 0 && whole_digits < x->count) {
        int first = x->digits[whole_digits] - '0';
        int rest = x->sticky;
        for (int64_t k = whole_digits + 1; k < x->count && !rest; ++k) rest = x->digits[k] != '0';
        if (first > 5 || (first == 5 && (rest || (v & 1)))) v++;
    }
    if (v > UINT64_MAX) return 0;
    *magnitude = (uint64_t)v;
    return 1;
}

int rt_exact_whole(const rt_exact *x, uint64_t *magnitude) { return rounded_magnitude(x, 0, magnitude); }

int rt_exact_count(const rt_exact *x, int64_t *count) {
    uint64_t m;
    if (!rounded_magnitude(x, 4, &m)) return 0;
    if (x->negative ? m > (uint64_t)INT64_MAX + 1 : m > (uint64_t)INT64_MAX) return 0;
    *count = x->negative ? (int64_t)(0 - m) : (int64_t)m;
    return 1;
}

/* ---- Binary floating point ---- */

enum { LIMBS = 260 }; /* 8320 bits: 10^(RT_EXACT_DIGITS + 400) and its shifts fit */

typedef struct bignum {
    uint32_t limb[LIMBS]; /* least significant first */
    int count;
} bignum;

static void big_set(bignum *b, uint32_t v) {
    b->count = v ? 1 : 0;
    b->limb[0] = v;
}

static void big_mul_add(bignum *b, uint32_t factor, uint32_t add) {
    uint64_t carry = add;
    for (int i = 0; i < b->count; ++i) {
        uint64_t x = (uint64_t)b->limb[i] * factor + carry;
        b->limb[i] = (uint32_t)x;
        carry = x >> 32;
    }
    if (carry && b->count < LIMBS) b->limb[b->count++] = (uint32_t)carry;
}

static void big_pow10(bignum *b, int64_t n) {
    for (; n >= 9; n -= 9) big_mul_add(b, 1000000000u, 0);
    for (; n > 0; --n) big_mul_add(b, 10, 0);
}

static int big_bits(const bignum *b) {
    if (b->count == 0) return 0;
    uint32_t top = b->limb[b->count - 1];
    int n = 0;
    while (top) top >>= 1, n++;
    return (b->count - 1) * 32 + n;
}

static void big_shl(bignum *b, int n) {
    if (b->count == 0 || n <= 0) return;
    int words = n / 32, bits = n % 32;
    int count = b->count + words + 1;
    if (count > LIMBS) count = LIMBS;
    for (int i = count - 1; i >= 0; --i) {
        int from = i - words;
        uint32_t hi = from >= 0 && from < b->count ? b->limb[from] : 0;
        uint32_t lo = from - 1 >= 0 && from - 1 < b->count ? b->limb[from - 1] : 0;
        b->limb[i] = bits ? (hi << bits) | (lo >> (32 - bits)) : hi;
    }
    b->count = count;
    while (b->count > 0 && b->limb[b->count - 1] == 0) b->count--;
}

static void big_shr1(bignum *b) {
    for (int i = 0; i < b->count; ++i) b->limb[i] = (b->limb[i] >> 1) | (i + 1 < b->count ? b->limb[i + 1] << 31 : 0);
    while (b->count > 0 && b->limb[b->count - 1] == 0) b->count--;
}

static int big_cmp(const bignum *a, const bignum *b) {
    if (a->count != b->count) return a->count < b->count ? -1 : 1;
    for (int i = a->count - 1; i >= 0; --i)
        if (a->limb[i] != b->limb[i]) return a->limb[i] < b->limb[i] ? -1 : 1;
    return 0;
}

static void big_sub(bignum *a, const bignum *b) {
    int64_t borrow = 0;
    for (int i = 0; i < a->count; ++i) {
        int64_t x = (int64_t)a->limb[i] - (i < b->count ? b->limb[i] : 0) - borrow;
        borrow = x < 0;
        a->limb[i] = (uint32_t)(x + (borrow ? (INT64_C(1) << 32) : 0));
    }
    while (a->count > 0 && a->limb[a->count - 1] == 0) a->count--;
}

/* floor(n / d) for a quotient below 2^bits, n left as the remainder. */
static uint64_t big_quotient(bignum *n, const bignum *d, int bits) {
    static bignum t;
    t = *d;
    big_shl(&t, bits - 1);
    uint64_t q = 0;
    for (int i = bits - 1; i >= 0; --i) {
        if (big_cmp(n, &t) >= 0) {
            big_sub(n, &t);
            q |= UINT64_C(1) << i;
        }
        big_shr1(&t);
    }
    return q;
}

/* The value of x in the binary format of `mant` bits and exponents emin..emax: 1 with *out, or
 * 0 when it is beyond the format (infinite once rounded). */
static int exact_binary(const rt_exact *x, int mant, int emin, int emax, double *out) {
    *out = 0.0;
    if (x->count == 0) return 1;
    const int64_t lead = x->exponent + x->count - 1; /* decimal exponent of the first digit */
    if (lead > (emax + 1) * 30103 / 100000 + 1) return 0;
    if (lead < (emin - mant) * 30103 / 100000 - 2) return 1;
    static bignum n, d;
    big_set(&n, 0);
    for (int k = 0; k < x->count; ++k) {
        if (n.count == 0) big_set(&n, (uint32_t)(x->digits[k] - '0'));
        else big_mul_add(&n, 10, (uint32_t)(x->digits[k] - '0'));
    }
    big_set(&d, 1);
    if (x->exponent >= 0) big_pow10(&n, x->exponent);
    else big_pow10(&d, -x->exponent);
    /* q = n * 2^s / d with mant + 2 bits: the format's bits, a guard bit and one more. */
    const int want = mant + 2;
    int s = want - (big_bits(&n) - big_bits(&d));
    static bignum a, b;
    uint64_t q;
    for (;;) {
        a = n;
        b = d;
        if (s >= 0) big_shl(&a, s);
        else big_shl(&b, -s);
        q = big_quotient(&a, &b, want + 1);
        if (q >> want) {
            s--;
            continue;
        }
        if (!(q >> (want - 1))) {
            s++;
            continue;
        }
        break;
    }
    const int sticky = a.count != 0 || x->sticky;
    /* value = q * 2^-s; its first bit is worth 2^(want - 1 - s). */
    const int lead_bit = want - 1 - s;
    int keep = mant;
    if (lead_bit < emin) keep = mant - (emin - lead_bit);
    int drop = want - keep;
    uint64_t kept = 0;
    if (drop < 64) {
        kept = q >> drop;
        uint64_t rest = q & ((UINT64_C(1) << drop) - 1);
        uint64_t half = UINT64_C(1) << (drop - 1);
        if (rest > half || (rest == half && (sticky || (kept & 1)))) kept++;
    }
    double v = ldexp((double)kept, drop - s);
    if (kept != 0) {
        int top = 0;
        for (uint64_t k = kept; k > 1; k >>= 1) top++;
        if (top + drop - s > emax) return 0;
    }
    *out = x->negative ? -v : v;
    return 1;
}

/* D as a whole number when it has at most `digits` digits: exact in the format, and then one
 * multiplication or division by an exact power of ten rounds once, correctly. */
static int small_digits(const rt_exact *x, int digits, uint64_t *d) {
    if (x->count > digits) return 0;
    uint64_t v = 0;
    for (int k = 0; k < x->count; ++k) v = v * 10 + (uint64_t)(x->digits[k] - '0');
    *d = v;
    return 1;
}

int rt_exact_double(const rt_exact *x, double *out) {
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t d;
    if (!x->sticky && x->exponent >= -22 && x->exponent <= 22 && small_digits(x, 15, &d)) {
        double v = x->exponent >= 0 ? (double)d * kPowers[x->exponent] : (double)d / kPowers[-x->exponent];
        *out = x->negative ? -v : v;
        return 1;
    }
    return exact_binary(x, 53, -1022, 1023, out);
}

int rt_exact_single(const rt_exact *x, float *out) {
    static const float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    uint64_t d;
    if (!x->sticky && x->exponent >= -10 && x->exponent <= 10 && small_digits(x, 7, &d)) {
        float v = x->exponent >= 0 ? (float)d * kPowers[x->exponent] : (float)d / kPowers[-x->exponent];
        *out = x->negative ? -v : v;
        return 1;
    }
    double v;
    if (!exact_binary(x, 24, -126, 127, &v)) return 0;
    *out = (float)v; /* v is a SINGLE value already */
    return 1;
}
