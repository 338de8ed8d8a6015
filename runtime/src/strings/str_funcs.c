/* The string functions: LEFT$, RIGHT$, MID$, INSTR, the case and blank trimming functions,
 * STRING$, ASC, HEX$ and OCT$.
 *
 * Arguments are never taken over; every string result is a new string the caller owns. Counts
 * and positions are checked as classic BASIC does: a negative count, a start position below 1
 * or a character code outside 0 to 255 is Illegal function call, and the call then gives an
 * empty string (or 0) for a handler that resumes. Counts beyond the text are cut to it. */
#include <string.h>

#include "program/program.h"
#include "rt_public.h"
#include "strings/string_block.h"
#include "strings/strings.h"

static char *illegal_call(void) {
    rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
    return rt_str_alloc(0);
}

static char *part(const char *s, int64_t from, int64_t count) { return rt_str_from_bytes(str_text(s) + from, count); }

/* LEFT$, RIGHT$ and MID$ of a text of n bytes. Each routine finds n without a call when it can
 * (a runtime string keeps its length, a constant is short) and leaves long foreign text to a
 * routine of its own, so that its common path takes no call and saves no registers. */
static inline char *left_part(const char *s, int64_t n, int32_t count) {
    if (count < 0) return illegal_call();
    return part(s, 0, count < n ? count : n);
}

static inline char *right_part(const char *s, int64_t n, int32_t count) {
    if (count < 0) return illegal_call();
    if (count > n) count = (int32_t)n;
    return part(s, n - count, count);
}

/* length -1 stands for "to the end". A start past the end gives "". */
static inline char *mid_part(const char *s, int64_t n, int32_t start, int32_t length) {
    if (start < 1 || length < -1) return illegal_call();
    if (start > n) return rt_str_alloc(0);
    int64_t rest = n - (start - 1);
    int64_t count = length == -1 || length > rest ? rest : length;
    return part(s, start - 1, count);
}

static __attribute__((noinline)) char *left_of_long(const char *s, int32_t count) {
    return left_part(s, str_length(s), count);
}

static __attribute__((noinline)) char *right_of_long(const char *s, int32_t count) {
    return right_part(s, str_length(s), count);
}

static __attribute__((noinline)) char *mid_of_long(const char *s, int32_t start, int32_t length) {
    return mid_part(s, str_length(s), start, length);
}

char *rt_left(const char *s, int32_t count) {
    int32_t n = str_length_quick(s);
    return n < 0 ? left_of_long(s, count) : left_part(s, n, count);
}

char *rt_right(const char *s, int32_t count) {
    int32_t n = str_length_quick(s);
    return n < 0 ? right_of_long(s, count) : right_part(s, n, count);
}

char *rt_mid(const char *s, int32_t start, int32_t length) {
    int32_t n = str_length_quick(s);
    return n < 0 ? mid_of_long(s, start, length) : mid_part(s, n, start, length);
}

/* MID$ statement: a variable owns its string (or its STRING * n buffer), so the bytes change
 * where they are and the length never does. */
static void mid_into(char *target, int64_t n, int32_t start, int32_t length, const char *text) {
    if (start < 1 || length < -1 || start > n) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    int64_t count = str_length(text);
    if (length != -1 && length < count) count = length;
    if (count > n - (start - 1)) count = n - (start - 1);
    if (count > 0) memcpy(target + (start - 1), str_text(text), (size_t)count);
}

void rt_mid_assign(char *target, int32_t start, int32_t length, const char *text) {
    if (rt_str_constant(target)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    mid_into(target, str_length(target), start, length, text);
}

/* MID$ = on a STRING * n buffer: its width is its length, whatever bytes it holds. */
void rt_mid_assign_fixed(char *buffer, int32_t width, int32_t start, int32_t length, const char *text) {
    if (buffer == NULL) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    mid_into(buffer, width, start, length, text);
}

/* The 1-based position of what in s at or after start, else 0. Searching s = "" finds
 * nothing, and an empty what is found at start while start is inside s. */
int32_t rt_instr3(int32_t start, const char *s, const char *what) {
    if (start < 1) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    int32_t n = str_length(s), m = str_length(what);
    if (n == 0 || start > n) return 0;
    if (m == 0) return start;
    const char *text = str_text(s), *pattern = str_text(what);
    for (int32_t i = start - 1; i + m <= n; ++i) {
        const char *hit = memchr(text + i, pattern[0], (size_t)(n - m - i + 1));
        if (hit == NULL) return 0;
        i = (int32_t)(hit - text);
        if (memcmp(hit, pattern, (size_t)m) == 0) return i + 1;
    }
    return 0;
}

int32_t rt_instr2(const char *s, const char *what) { return rt_instr3(1, s, what); }

static char *shifted(const char *s, char from, char to, int delta) {
    char *out = rt_strdup_pub(s);
    int32_t n = str_length(out);
    for (int32_t i = 0; i < n; ++i)
        if (out[i] >= from && out[i] <= to) out[i] = (char)(out[i] + delta);
    return out;
}

/* Only the ASCII letters change case; CP437's accented letters stay as they are. */
char *rt_ucase(const char *s) { return shifted(s, 'a', 'z', 'A' - 'a'); }
char *rt_lcase(const char *s) { return shifted(s, 'A', 'Z', 'a' - 'A'); }

static int32_t leading_blanks(const char *text, int32_t n) {
    int32_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    return i;
}

static int32_t trailing_blanks(const char *text, int32_t n) {
    int32_t i = 0;
    while (i < n && text[n - 1 - i] == ' ') ++i;
    return i;
}

/* Only blanks are trimmed, not tabs. */
char *rt_ltrim(const char *s) {
    int32_t n = str_length(s), lead = leading_blanks(str_text(s), n);
    return part(s, lead, n - lead);
}

char *rt_rtrim(const char *s) {
    int32_t n = str_length(s);
    return part(s, 0, n - trailing_blanks(str_text(s), n));
}

char *rt_trim(const char *s) {
    int32_t n = str_length(s), lead = leading_blanks(str_text(s), n);
    return part(s, lead, n - lead - trailing_blanks(str_text(s) + lead, n - lead));
}

char *rt_string_n(int32_t count, int32_t code) {
    if (count < 0 || code < 0 || code > 255) return illegal_call();
    char *s = rt_str_alloc(count);
    memset(s, code, (size_t)str_length(s));
    return s;
}

/* STRING$(n, s$) repeats the first character of s$; an empty s$ has none to repeat. */
char *rt_string_s(int32_t count, const char *s) {
    if (str_length(s) == 0) return illegal_call();
    return rt_string_n(count, (unsigned char)str_text(s)[0]);
}

int32_t rt_asc2(const char *s, int32_t position) {
    if (position < 1 || position > str_length(s)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return 0;
    }
    return (unsigned char)str_text(s)[position - 1];
}

int32_t rt_asc(const char *s) { return rt_asc2(s, 1); }

/* The bits a value is read in at the width of its type: that width when the value is one of its
 * numbers or has its bit pattern (-2^(w-1) to 2^w - 1), else the narrowest of 32 or 64 bits that
 * holds it (an expression worked out in 64 bits); a width of 0 (a fraction rounded to a whole
 * number) starts at INTEGER's 16. */
int32_t rt_holding_width(int64_t value, int32_t width) {
    if (width <= 0) width = 16;
    if (width >= 64) return 64;
    if (value >= -(INT64_C(1) << (width - 1)) && value < (INT64_C(1) << width)) return width;
    return width < 32 && value >= INT32_MIN && value <= UINT32_MAX ? 32 : 64;
}

/* Negative values are written in two's complement at that width (HEX$(-1&) is FFFFFFFF, of a
 * _BYTE -1 FF); others as the number they are. */
static char *in_radix(int64_t value, int32_t width, unsigned shift) {
    char digits[64];
    int n = 0;
    const int32_t bits_width = rt_holding_width(value, width);
    uint64_t bits = (uint64_t)value;
    if (value < 0 && bits_width < 64) bits &= (UINT64_C(1) << bits_width) - 1;
    const unsigned mask = (1u << shift) - 1;
    do {
        digits[sizeof digits - 1 - n++] = "0123456789ABCDEF"[bits & mask];
        bits >>= shift;
    } while (bits != 0);
    return rt_str_from_bytes(digits + sizeof digits - n, n);
}

char *rt_hex(int64_t value, int32_t bits) { return in_radix(value, bits, 4); }
const char *rt_bin(int64_t value, int32_t width) { return in_radix(value, width, 1); }
char *rt_oct(int64_t value, int32_t bits) { return in_radix(value, bits, 3); }
