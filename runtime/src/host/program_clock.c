/* The program's own clock: TIMER, DATE$ and TIME$, and the statements DATE$ = and TIME$ =.
 *
 * Setting the clock never touches the machine's: the program keeps how far its clock stands
 * from the machine's local time, and every reading is the local time moved by that much, so a
 * set time goes on from the moment it was set, for this program only. Classic programs set it
 * to time themselves (TIME$ = "00:00:00"). The forms taken are the classic ones: TIME$ = "hh",
 * "hh:mm" or "hh:mm:ss"; DATE$ = "mm-dd-yy", "mm-dd-yyyy" or the same with "/", years 1980 to
 * 2099 (two digits below 80 are 20xx). Anything else is "Illegal function call" and the clock
 * stays as it was. */
#include <string.h>
#include <windows.h>

#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

/* In FILETIME units (100 ns). */
static int64_t g_offset;

static int64_t ticks_of(const SYSTEMTIME *t) {
    FILETIME f;
    if (!SystemTimeToFileTime(t, &f)) return -1;
    return (int64_t)((uint64_t)f.dwHighDateTime << 32 | f.dwLowDateTime);
}

static void program_time(SYSTEMTIME *t) {
    GetLocalTime(t);
    if (g_offset == 0) return;
    int64_t now = ticks_of(t) + g_offset;
    FILETIME f = {(DWORD)now, (DWORD)((uint64_t)now >> 32)};
    FileTimeToSystemTime(&f, t);
}

/* The program's clock shows `wanted` from now on. */
static void set_clock(const SYSTEMTIME *wanted) {
    SYSTEMTIME machine;
    GetLocalTime(&machine);
    int64_t target = ticks_of(wanted), now = ticks_of(&machine);
    if (target < 0 || now < 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    g_offset = target - now;
}

/* Seconds since midnight, to the millisecond. */
float rt_timer(void) {
    SYSTEMTIME t;
    program_time(&t);
    return (float)(t.wHour * 3600 + t.wMinute * 60 + t.wSecond) + (float)t.wMilliseconds / 1000.0f;
}

/* Three numbers of the given digit counts, joined by sep. */
static char *clock_text(const int values[3], const int digits[3], char sep) {
    char text[16];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text[n++] = sep;
        for (int d = digits[i], v = values[i]; d > 0; --d, v /= 10) text[n + d - 1] = (char)('0' + v % 10);
        n += digits[i];
    }
    return rt_str_unowned(text, n);
}

/* mm-dd-yyyy */
char *rt_date_str(void) {
    SYSTEMTIME t;
    program_time(&t);
    const int values[3] = {t.wMonth, t.wDay, t.wYear}, digits[3] = {2, 2, 4};
    return clock_text(values, digits, '-');
}

/* hh:mm:ss */
char *rt_time_str(void) {
    SYSTEMTIME t;
    program_time(&t);
    const int values[3] = {t.wHour, t.wMinute, t.wSecond}, digits[3] = {2, 2, 2};
    return clock_text(values, digits, ':');
}

/* Reads up to max_digits digits at text[*at]; how many were read, the value in *value. */
static int digits_at(const char *text, int32_t length, int32_t *at, int max_digits, int *value) {
    int count = 0;
    *value = 0;
    while (count < max_digits && *at < length && text[*at] >= '0' && text[*at] <= '9') {
        *value = *value * 10 + (text[*at] - '0');
        ++*at;
        ++count;
    }
    return count;
}

static int separator_at(const char *text, int32_t length, int32_t *at, const char *allowed) {
    if (*at >= length || !strchr(allowed, text[*at]) || text[*at] == '\0') return 0;
    ++*at;
    return 1;
}

/* "hh", "hh:mm" or "hh:mm:ss", one or two digits each. */
static int parse_time(const char *text, int32_t length, int fields[3]) {
    int32_t at = 0;
    fields[1] = fields[2] = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && !separator_at(text, length, &at, ":")) return 0;
        if (digits_at(text, length, &at, 2, &fields[i]) == 0) return 0;
        if (at == length) break;
    }
    return at == length && fields[0] < 24 && fields[1] < 60 && fields[2] < 60;
}

static int days_in_month(int month, int year) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[month - 1] + (month == 2 && leap);
}

/* "mm-dd-yy" or "mm-dd-yyyy", with "-" or "/"; month and day of one or two digits. */
static int parse_date(const char *text, int32_t length, int *month, int *day, int *year) {
    int32_t at = 0;
    if (digits_at(text, length, &at, 2, month) == 0 || !separator_at(text, length, &at, "-/")) return 0;
    if (digits_at(text, length, &at, 2, day) == 0 || !separator_at(text, length, &at, "-/")) return 0;
    int year_digits = digits_at(text, length, &at, 4, year);
    if (at != length || (year_digits != 2 && year_digits != 4)) return 0;
    if (year_digits == 2) *year += *year < 80 ? 2000 : 1900;
    if (*year < 1980 || *year > 2099 || *month < 1 || *month > 12) return 0;
    return *day >= 1 && *day <= days_in_month(*month, *year);
}

void rt_time_set(const char *time) {
    int fields[3];
    if (!time || !parse_time(rt_str_text(time), rt_str_length(time), fields)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    SYSTEMTIME t;
    program_time(&t);
    t.wHour = (WORD)fields[0];
    t.wMinute = (WORD)fields[1];
    t.wSecond = (WORD)fields[2];
    t.wMilliseconds = 0;
    set_clock(&t);
}

void rt_date_set(const char *date) {
    int month, day, year;
    if (!date || !parse_date(rt_str_text(date), rt_str_length(date), &month, &day, &year)) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    SYSTEMTIME t;
    program_time(&t);
    t.wYear = (WORD)year;
    t.wMonth = (WORD)month;
    t.wDay = (WORD)day;
    set_clock(&t);
}
