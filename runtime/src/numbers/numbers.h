/* Number rounding, exact decimal digits and number text, shared by PRINT, STR$, USING, DATA
 * and INPUT. */
#ifndef TSL6_RT_NUMBERS_H
#define TSL6_RT_NUMBERS_H

#include <stdint.h>

/* ---- Numbers (numeric.c) ---- */

/* The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4). */
double rt_round_half_even(double x);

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

#endif
