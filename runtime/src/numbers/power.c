/* x ^ y: the nearest double to the exact power, rounded once from a value within about 2^-100
 * of it. Only an exact power lying within that distance of the middle between two doubles (and
 * not exactly there) could round the other way; none is known. A power exactly halfway, which
 * whole and half exponents can give, is found exact and rounded to even.
 *
 * The power is exp(y log x) in double-double arithmetic (a value held as the unevaluated sum
 * hi + lo of two doubles, about 106 bits). log x is k ln 2 + log c + log(1 + r): c from a table
 * of 256 points, so that r is below 2^-8. The product with y is exact as far as the double-double
 * holds it; its absolute error decides the power's relative one. exp t is 2^(n/256) exp r with
 * 2^(j/256) from a table and r below 2^-9.5. Products are exact by Dekker's splitting, so no
 * fused multiply-add is needed. A whole exponent of any size takes the same path: repeated
 * squaring would round at every step.
 *
 * A first try in doubles around exact products (2^-66 of the result and better) decides all but
 * a few powers in ten thousand; the others are computed again with double-doubles throughout.
 * x ^ 1, x ^ 2, x ^ -1 and x ^ .5 are one correctly rounded operation each. The special values
 * (zeros, infinities, NaN) give what C's pow gives; the caller raises BASIC's errors. */
#include <math.h>
#include <stdint.h>
#include <string.h>

#include "numbers/numbers.h"

struct dd {
    double hi, lo;
};
typedef struct dd dd;

#include "numbers/power_tables.h"

static inline uint64_t bits_of(double x) {
    uint64_t b;
    memcpy(&b, &x, sizeof b);
    return b;
}

static inline double double_of(uint64_t b) {
    double x;
    memcpy(&x, &b, sizeof x);
    return x;
}

/* a + b exactly. */
static inline dd two_sum(double a, double b) {
    double s = a + b;
    double bv = s - a;
    double av = s - bv;
    return (dd){s, (a - av) + (b - bv)};
}

/* a + b exactly when |a| >= |b|. */
static inline dd quick_sum(double a, double b) {
    double s = a + b;
    return (dd){s, b - (s - a)};
}

/* a * b exactly: each factor split into halves of 26 bits (no factor here is near overflow). */
static inline dd two_prod(double a, double b) {
    double ta = 134217729.0 * a, tb = 134217729.0 * b; /* 2^27 + 1 */
    double ah = ta - (ta - a), bh = tb - (tb - b);
    double al = a - ah, bl = b - bh;
    double p = a * b;
    return (dd){p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

static inline dd dd_add(dd a, dd b) {
    dd s = two_sum(a.hi, b.hi);
    dd t = two_sum(a.lo, b.lo);
    s = quick_sum(s.hi, s.lo + t.hi);
    return quick_sum(s.hi, s.lo + t.lo);
}

static inline dd dd_mul(dd a, dd b) {
    dd p = two_prod(a.hi, b.hi);
    return quick_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

/* log(1 + r) for |r| < 2^-8: 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...) with s = r / (2 + r) below
 * 2^-9; from s^7 on the terms are below 2^-56 of the sum and take plain doubles. */
static dd log1p_small(dd r) {
    dd d = quick_sum(2.0, r.hi);
    d = quick_sum(d.hi, d.lo + r.lo);
    double q = r.hi / d.hi;
    dd p = two_prod(q, d.hi);
    dd s = quick_sum(q, (((r.hi - p.hi) - p.lo + r.lo) - q * d.lo) / d.hi);
    dd s2 = two_prod(s.hi, s.hi);
    s2 = quick_sum(s2.hi, s2.lo + 2.0 * s.hi * s.lo);
    const double z = s2.hi;
    double tail = 1.0 / 7 + z * (1.0 / 9 + z * (1.0 / 11 + z * (1.0 / 13)));
    dd fifths = two_sum(kFifth.hi, z * tail);
    fifths.lo += kFifth.lo;
    dd thirds = dd_add(kThird, dd_mul(s2, fifths));
    dd sum = dd_add(s, dd_mul(dd_mul(s2, thirds), s));
    return (dd){2.0 * sum.hi, 2.0 * sum.lo};
}

/* x > 0 finite as 2^k z, z in [0.70703125, 1.4140625) (so that a number near 1 keeps k = 0 and
 * its logarithm is log1p's, with nothing to cancel), and z c - 1 = r exactly, c the invc of the
 * table's bucket i for z. */
typedef struct reduced {
    int k, i;
    dd r;
} reduced;

static reduced reduce(double x) {
    uint64_t ix = bits_of(x);
    reduced a = {0, 0, {0.0, 0.0}};
    if (ix < UINT64_C(0x0010000000000000)) { /* subnormal: scaled into the normal range */
        ix = bits_of(x * 0x1p54);
        a.k = -54;
    }
    const uint64_t tmp = ix - UINT64_C(0x3fe6a00000000000);
    a.i = (int)((tmp >> 44) & 255);
    a.k += (int)((int64_t)tmp >> 52);
    const uint64_t iz = ix - (tmp & UINT64_C(0xfff0000000000000));
    /* z = zh + zl, each of at most 27 significant bits: times invc (26) each is exact */
    const double zh = double_of(iz & ~UINT64_C(0x7ffffff)), zl = double_of(iz) - zh;
    const double invc = kLogTable[a.i].invc;
    a.r = two_sum(zh * invc - 1.0, zl * invc);
    return a;
}

/* k ln 2 + log c + l: the large parts summed exactly, what is left below their last bit. */
static inline __attribute__((always_inline)) dd log_sum(const reduced *a, dd l) {
    const double k = (double)a->k;
    dd s1 = two_sum(k * kLn2Hi, kLogTable[a->i].logc_hi);
    dd s2 = two_sum(s1.hi, l.hi);
    dd s3 = two_sum(s2.hi, k * kLn2Mid);
    double low = s1.lo + s2.lo + s3.lo + k * kLn2Lo + kLogTable[a->i].logc_lo + l.lo;
    return quick_sum(s3.hi, low);
}

/* log(x) to about 2^-100 of itself. */
static dd log_accurate(const reduced *a) { return log_sum(a, log1p_small(a->r)); }

/* log(x) to about 2^-68 of itself: log(1 + r) = r - r^2/2 + r^3 P(r) with r^2 exact, the
 * series' terms up to r^10 in doubles. */
static dd log_fast(const reduced *a) {
    const double r = a->r.hi, r_lo = a->r.lo;
    dd square = two_prod(r, r);
    double p = 1.0 / 3 + r * (-1.0 / 4 +
                              r * (1.0 / 5 + r * (-1.0 / 6 + r * (1.0 / 7 + r * (-1.0 / 8 + r * (1.0 / 9 - r / 10))))));
    dd l = two_sum(r, -0.5 * square.hi);
    l.lo += (r_lo - r_lo * r) - 0.5 * square.lo + square.hi * (r * p);
    return log_sum(a, l);
}

static inline double power_of_two(int e) { return double_of((uint64_t)(e + 1023) << 52); }

/* m 2^e, m in [0.99, 2.01) held as m.hi + m.lo, rounded once: in the subnormal range to its
 * multiple of 2^-1074 directly, as 1 + m 2^(e + 1022) rounds at 2^-52. */
static double scaled(dd m, int e) {
    if (e > 1000) return ((m.hi + m.lo) * 0x1p1000) * power_of_two(e - 1000);
    if (e >= -1021) return (m.hi + m.lo) * power_of_two(e);
    const double scale = power_of_two(e + 1022);
    const double yh = m.hi * scale, yl = m.lo * scale;
    if (yh + yl >= 1.0) return (yh + yl) * 0x1p-1022;
    dd one = two_sum(1.0, yh);
    return ((one.hi + (one.lo + yl)) - 1.0) * 0x1p-1022;
}

/* t - n ln2/256 = r, below 2^-9.5, exactly as far as double-doubles go; n in *n. */
static inline __attribute__((always_inline)) dd reduce_exp(dd t, int *n) {
    const double shift = 0x1.8p52;
    double kd = t.hi * kInvC + shift;
    *n = (int)(int64_t)(bits_of(kd) - bits_of(shift));
    kd -= shift;
    dd r = two_sum(t.hi - kd * kC1, -kd * kC2);
    return quick_sum(r.hi, r.lo - kd * kC3 + t.lo);
}

/* exp(t) rounded once from within about 2^-100: exp(r) - 1 = r + r^2 (1/2 + r (1/6 + r (1/24 +
 * r (1/120 + ...)))), times 2^(n/256). */
static double exp_accurate(dd t) {
    if (t.hi > 709.8) return INFINITY;
    if (t.hi < -745.2) return 0.0;
    int n;
    dd r = reduce_exp(t, &n);
    const double x = r.hi;
    double tail = 1.0 / 120 + x * (1.0 / 720 + x * (1.0 / 5040 + x * (1.0 / 40320)));
    dd q = two_sum(k24th.hi, x * tail);
    q.lo += k24th.lo;
    q = dd_add(kSixth, dd_mul(r, q));
    q = dd_add((dd){0.5, 0.0}, dd_mul(r, q));
    dd e = dd_add(r, dd_mul(dd_mul(r, r), q));
    const dd c = kExp2Table[n & 255];
    dd p = two_prod(c.hi, e.hi);
    dd m = quick_sum(c.hi, p.hi);
    m.lo += p.lo + c.hi * e.lo + c.lo + c.lo * e.hi;
    return scaled(m, n >> 8);
}

/* exp(t) when t holds the exponent to `bound` of the result, and the result rounds the same
 * wherever in that bound it lies: 1 and the result in *out, else 0. exp(r) - 1 is r + r^2 Q(r)
 * with r times 2^(j/256) exact, the rest in doubles. */
static int exp_fast(dd t, double bound, double *out) {
    if (!(fabs(t.hi) < 708.0)) return 0;
    int n;
    dd r = reduce_exp(t, &n);
    const double x = r.hi;
    double q = x * x * (0.5 + x * (1.0 / 6 + x * (1.0 / 24 + x * (1.0 / 120 + x * (1.0 / 720)))));
    const dd c = kExp2Table[n & 255];
    dd p = two_prod(c.hi, x);
    dd m = quick_sum(c.hi, p.hi);
    const double lo = m.lo + p.lo + c.hi * (r.lo + q) + c.lo * (1.0 + x);
    const int e = n >> 8;
    const double result = m.hi + lo, margin = m.hi * bound;
    if (e < -1021 || m.hi + (lo + margin) != result || m.hi + (lo - margin) != result) return 0;
    *out = result * power_of_two(e);
    return 1;
}

/* x ^ n for a whole n from 3 up whose exact power fits 54 bits: the odd part m of x's significand
 * raised in whole numbers and rounded once by the conversion, ties to even. Such a power can lie
 * exactly halfway between two doubles (82 ^ 10 is 2^10 41^10, and 41^10 takes 54 bits), where no
 * nearness is enough to round it the right way. 1 and the power in *out, else 0. */
static int exact_whole_power(double x, double y, double *out) {
    const uint64_t ix = bits_of(x);
    /* A cube of 54 bits at most has a significand of 18 bits at most: the low 35 are 0. */
    if ((ix & UINT64_C(0x7ffffffff)) != 0 || (ix >> 52) == 0) return 0;
    if (!(y >= 3.0 && y <= 53.0) || y != (double)(int)y) return 0;
    uint64_t m = (ix & UINT64_C(0xfffffffffffff)) | UINT64_C(0x10000000000000);
    const int zeros = __builtin_ctzll(m);
    m >>= zeros;
    const int n = (int)y;
    if ((63 - __builtin_clzll(m)) * n >= 54) return 0;
    uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        if ((p *= m) >= UINT64_C(1) << 54) return 0;
    const long e = ((long)(ix >> 52) - 1075 + zeros) * n;
    if (e < -1000 || e > 900) return 0;
    *out = (double)p * power_of_two((int)e);
    return 1;
}

/* x ^ (n / 2) of a square x is (sqrt x) ^ n, which exact_whole_power takes (x ^ 1.5 of
 * 262143^2 lies halfway between two doubles). */
static int exact_half_power(double x, double y, double *out) {
    const int twice = (int)(2.0 * y);
    if (twice != 2.0 * y || twice % 2 == 0) return 0;
    const double root = sqrt(x);
    const dd square = two_prod(root, root);
    return square.hi == x && square.lo == 0.0 && exact_whole_power(root, 2.0 * y, out);
}

/* The second, slow try: the powers the fast one could not decide, about (1 + |y log x|) in 2^12
 * of them, computed again to 2^-100. Apart, so that the fast path keeps few registers to save. */
static __attribute__((noinline)) double accurate_power(const reduced *a, double y) {
    dd l = log_accurate(a);
    dd t = two_prod(y, l.hi);
    return exp_accurate(quick_sum(t.hi, t.lo + y * l.lo));
}

/* x > 0 finite, y finite and not 0. Far beyond the range of doubles the product y log x need not
 * be exact, only its sign. */
static double positive_power(double x, double y) {
    if (y == 1.0) return x;
    if (y == 2.0) return x * x;
    if (y == -1.0) return 1.0 / x;
    if (y == 0.5) return sqrt(x);
    double result;
    if (exact_whole_power(x, y, &result)) return result;
    if (y > 1.0 && y < 27.0 && exact_half_power(x, y, &result)) return result;
    const reduced a = reduce(x);
    dd l = log_fast(&a);
    const double rough = y * l.hi;
    if (!(fabs(rough) < 2048.0)) return rough > 0 ? INFINITY : 0.0;
    dd t = two_prod(y, l.hi);
    t.lo += y * l.lo;
    if (exp_fast(t, (1.0 + fabs(rough)) * 0x1p-66, &result)) return result;
    return accurate_power(&a, y);
}

static int is_odd_whole(double y) { return fabs(y) < 0x1p53 && y == floor(y) && fmod(y, 2.0) != 0.0; }

/* Every x and y but a finite x > 0 with a finite y other than 0. */
static __attribute__((noinline)) double special_power(double x, double y) {
    if (y == 0.0 || x == 1.0) return 1.0;
    if (isnan(x) || isnan(y)) return x + y;
    if (isinf(y)) {
        const double ax = fabs(x);
        if (ax == 1.0) return 1.0;
        return (ax > 1.0) == (y > 0.0) ? INFINITY : 0.0;
    }
    const int negative = signbit(x) && is_odd_whole(y);
    if (x == 0.0 || isinf(x)) {
        const double r = (x == 0.0) == (y < 0.0) ? INFINITY : 0.0;
        return negative ? -r : r;
    }
    if (y != floor(y)) return NAN;
    const double r = positive_power(-x, y);
    return negative ? -r : r;
}

double rt_exact_pow(double x, double y) {
    const uint64_t ix = bits_of(x), iy = bits_of(y), infinity = UINT64_C(0x7ff0000000000000);
    if (ix - 1 < infinity - 1 && (iy << 1) - 1 < (infinity << 1) - 1) return positive_power(x, y);
    return special_power(x, y);
}
