/* MKI$, MKL$, MKS$, MKD$ and MKC$ with the CV functions that read them back, and the Microsoft
 * Binary Format forms (MKSMBF$, MKDMBF$, CVSMBF, CVDMBF) of old data files.
 *
 * A packed string holds the value's bytes as a record field of its type holds them, low byte
 * first: 2 for INTEGER, 4 for LONG, 4 for SINGLE, 8 for DOUBLE and CURRENCY. A value that the
 * field cannot hold is Overflow; a string too short for the field is Illegal function call.
 * MBF keeps the exponent (bias 128, mantissa read as 0.1xxx) in the last byte and the sign in
 * the top bit of the byte before it. */
#include <string.h>

#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

static char *packed(const void *bytes, int count) { return rt_str_from_bytes(bytes, count); }

static uint64_t little_endian(const char *s, int count) {
    uint64_t bits = 0;
    if (rt_str_length(s) < count) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    memcpy(&bits, rt_str_text(s), (size_t)count);
    return bits;
}

static char *overflow(void) {
    rt_raise_error(RT_ERR_OVERFLOW);
    return rt_str_alloc(0);
}

char *rt_mki(int32_t value) {
    if (value < -32768 || value > 32767) return overflow();
    int16_t v = (int16_t)value;
    return packed(&v, 2);
}

char *rt_mkl(int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) return overflow();
    int32_t v = (int32_t)value;
    return packed(&v, 4);
}

char *rt_mks(float value) { return packed(&value, 4); }
char *rt_mkd(double value) { return packed(&value, 8); }
char *rt_mkc(int64_t count) { return packed(&count, 8); }

int32_t rt_cvi(const char *s) { return (int16_t)(uint16_t)little_endian(s, 2); }

int64_t rt_cvl(const char *s) { return (int32_t)(uint32_t)little_endian(s, 4); }

float rt_cvs(const char *s) {
    uint32_t bits = (uint32_t)little_endian(s, 4);
    float v;
    memcpy(&v, &bits, 4);
    return v;
}

double rt_cvd(const char *s) {
    uint64_t bits = little_endian(s, 8);
    double v;
    memcpy(&v, &bits, 8);
    return v;
}

int64_t rt_cvc(const char *s) { return (int64_t)little_endian(s, 8); }

/* IEEE and MBF share the mantissa bits; the exponents differ by a fixed bias. A value too
 * small for MBF becomes 0, one too large is Overflow; infinities and NaN are Overflow too. */
typedef struct float_layout {
    int mantissa_bits;
    int exponent_bits;
    int bias_difference; /* MBF exponent minus IEEE exponent */
} float_layout;

static const float_layout kSingleLayout = {23, 8, 2};
static const float_layout kDoubleLayout = {52, 11, 129 - 1023};

static int ieee_to_mbf(uint64_t ieee, const float_layout *f, int mbf_mantissa_bits, uint64_t *mbf) {
    uint64_t sign = ieee >> (f->mantissa_bits + f->exponent_bits);
    int64_t exponent = (int64_t)((ieee >> f->mantissa_bits) & ((UINT64_C(1) << f->exponent_bits) - 1));
    uint64_t mantissa = ieee & ((UINT64_C(1) << f->mantissa_bits) - 1);
    *mbf = 0;
    if (exponent == 0) return 1;
    if (exponent == (1 << f->exponent_bits) - 1) return 0;
    int64_t mbf_exponent = exponent + f->bias_difference;
    if (mbf_exponent > 255) return 0;
    if (mbf_exponent < 1) return 1;
    mantissa <<= mbf_mantissa_bits - f->mantissa_bits;
    *mbf = ((uint64_t)mbf_exponent << (mbf_mantissa_bits + 1)) | (sign << mbf_mantissa_bits) | mantissa;
    return 1;
}

static uint64_t mbf_to_ieee(uint64_t mbf, const float_layout *f, int mbf_mantissa_bits) {
    int64_t exponent = (int64_t)(mbf >> (mbf_mantissa_bits + 1)) & 0xFF;
    if (exponent == 0) return 0;
    uint64_t sign = (mbf >> mbf_mantissa_bits) & 1;
    uint64_t mantissa = (mbf & ((UINT64_C(1) << mbf_mantissa_bits) - 1)) >> (mbf_mantissa_bits - f->mantissa_bits);
    int64_t ieee_exponent = exponent - f->bias_difference;
    if (ieee_exponent < 1) return sign << (f->mantissa_bits + f->exponent_bits);
    return (sign << (f->mantissa_bits + f->exponent_bits)) | ((uint64_t)ieee_exponent << f->mantissa_bits) | mantissa;
}

char *rt_mksmbf(float value) {
    uint32_t ieee;
    memcpy(&ieee, &value, 4);
    uint64_t mbf;
    if (!ieee_to_mbf(ieee, &kSingleLayout, 23, &mbf)) return overflow();
    uint32_t bytes = (uint32_t)mbf;
    return packed(&bytes, 4);
}

char *rt_mkdmbf(double value) {
    uint64_t ieee;
    memcpy(&ieee, &value, 8);
    uint64_t mbf;
    if (!ieee_to_mbf(ieee, &kDoubleLayout, 55, &mbf)) return overflow();
    return packed(&mbf, 8);
}

float rt_cvsmbf(const char *s) {
    uint32_t ieee = (uint32_t)mbf_to_ieee(little_endian(s, 4), &kSingleLayout, 23);
    float v;
    memcpy(&v, &ieee, 4);
    return v;
}

double rt_cvdmbf(const char *s) {
    uint64_t ieee = mbf_to_ieee(little_endian(s, 8), &kDoubleLayout, 55);
    double v;
    memcpy(&v, &ieee, 8);
    return v;
}
