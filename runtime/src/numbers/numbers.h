/* Number rounding, exact decimal digits and number text, shared by PRINT, STR$, USING, DATA
 * and INPUT. */
#ifndef TSL6_RT_NUMBERS_H
#define TSL6_RT_NUMBERS_H

#include <stdint.h>

/* ---- Numbers (numeric.c) ---- */

/* The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4). */
double rt_round_half_even(double x);

/* ---- Powers (power.c) ---- */

/* x ^ y as C's pow gives it for every input, but rounded once from within about 2^-100 of the
 * exact power: the nearest double (see power.c). */
double rt_exact_pow(double x, double y);

/* ---- Exact decimal digits of a double (decimal.c) ---- */

/* value = 0.d1 d2 ... dn (digits as characters) times 10^(point). No leading zeros; count is 0
 * for zero. */
typedef struct rt_decimal {
    char digits[800];
    int count;
    int point;
    int negative;
} rt_decimal;

void rt_decimal_from_double(double value, rt_decimal *out);
/* Rounds half away from zero so that only `keep` digits remain (keep <= 0 leaves zero or one
 * carried digit); trailing zeros are dropped. */
void rt_decimal_round(rt_decimal *d, int keep);

/* ---- Number text (numfmt.c) ---- */

/* The bare text of a number as PRINT shows it, without the sign blank or the blank after it;
 * each returns its length. The buffers hold at least RT_NUMBER_TEXT_MAX bytes. */
enum { RT_NUMBER_TEXT_MAX = 64 };
int rt_format_int64(int64_t value, char *out);
int rt_format_uint64(uint64_t value, char *out);
int rt_format_single(float value, char *out);
int rt_format_double(double value, char *out);
int rt_format_currency(int64_t count, char *out);

/* A numeric constant as DATA and INPUT accept it (number_scan.c), blanks around it allowed: 1
 * and its value, or 0. */
int rt_number_text(const char *text, int64_t length, double *value);
/* A whole number written as digits (blanks around it, a sign allowed), kept exactly: 1 with its
 * magnitude and sign, or 0 when the text is something else or beyond 64 bits. */
int rt_whole_number_text(const char *text, int64_t length, uint64_t *magnitude, int *negative);

/* ---- Numeric kinds of places (kinds.c; codes in rt_numeric_kinds.h) ---- */

/* A value in its kind's carrier. */
typedef union rt_number {
    int32_t i32;
    int64_t i64;
    float f32;
    double f64;
} rt_number;

/* A value converted into the kind of `code`: 1, or 0 when the kind cannot hold it (Overflow). A
 * whole number is `bits`, unsigned when `is_unsigned`; a count is CURRENCY's ten-thousandths. */
int rt_kind_from_whole(int64_t bits, int is_unsigned, int32_t code, rt_number *out);
int rt_kind_from_double(double value, int32_t code, rt_number *out);
int rt_kind_from_count(int64_t count, int32_t code, rt_number *out);
/* A number's text (blanks around it, one type suffix, or &H, &O and & digits): 1, 0 for a
 * number the kind cannot hold, -1 for text that is no number. Blank text is 0. */
int rt_kind_from_text(const char *text, int64_t length, int32_t code, rt_number *out);
/* Writes the value's carrier (4 or 8 bytes) at address. */
void rt_kind_write(int64_t address, int32_t code, const rt_number *value);
int rt_kind_carrier_bytes(int32_t code);

/* VAL's reading of &H, &O and & digits (16, 32 or 64 bits by their count), text being a string:
 * 1 with the value, 0 when the digits go beyond 64 bits. */
int rt_val_radix_bits(const char *text, int64_t *value);
/* VAL without raising: 1 with the value, 0 when the number is beyond what VAL gives (Overflow). */
int rt_val_fits(const char *text, double *value);

/* ---- Decimal text read exactly (exact_text.c) ---- */

/* A number's text as its significant digits D and a power of ten E: value = D * 10^E, negated
 * when `negative`; `sticky` says that non-zero digits beyond the kept ones followed. D is empty
 * for zero. */
enum { RT_EXACT_DIGITS = 800 };
typedef struct rt_exact {
    char digits[RT_EXACT_DIGITS];
    int count;
    int64_t exponent;
    int negative;
    int sticky;
} rt_exact;

/* [sign] digits [. digits] [(E|D) [sign] digits], the whole text: 1, or 0 for anything else. */
int rt_exact_scan(const char *text, int64_t length, rt_exact *out);
/* The value rounded halves to even to a whole number, as its magnitude: 0 beyond 64 bits. */
int rt_exact_whole(const rt_exact *x, uint64_t *magnitude);
/* The value in ten-thousandths, halves to even: 0 beyond CURRENCY's count. */
int rt_exact_count(const rt_exact *x, int64_t *count);
/* The nearest DOUBLE or SINGLE (ties to even): 0 when that is beyond the format. */
int rt_exact_double(const rt_exact *x, double *out);
int rt_exact_single(const rt_exact *x, float *out);

#endif
