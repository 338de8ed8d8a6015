/* The program's DATA items, pushed at start-up by the main program and by every module in turn,
 * and the one read position. A module's READ and RESTORE count from the number of items pushed
 * before its own (the compiler brackets them with rt_data_pos and rt_data_seek).
 *
 * Items are kept as the text they were written with; READ converts. A number is read only from
 * text that is a whole numeric constant, as classic BASIC does: anything else is a Syntax
 * error, and the item stays the next one to read. An empty item reads as 0 or as the empty
 * string. */
#include <stdlib.h>

#include "numbers/numbers.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

static const char **g_items;
static int32_t g_count, g_capacity, g_position;

/* The table keeps the pushed string itself: the program never releases it. */
void rt_data_push(const char *item) {
    if (g_count == g_capacity) {
        int32_t capacity = g_capacity ? g_capacity * 2 : 64;
        const char **grown = realloc((void *)g_items, (size_t)capacity * sizeof *grown);
        if (grown == NULL) {
            rt_raise_error(RT_ERR_OUT_OF_MEMORY);
            return;
        }
        g_items = grown;
        g_capacity = capacity;
    }
    g_items[g_count++] = item;
}

int32_t rt_data_count(void) { return g_count; }

int32_t rt_data_pos(void) { return g_position; }

void rt_data_seek(int32_t position) { g_position = position < 0 ? 0 : position; }

void rt_restore(void) { g_position = 0; }

void rt_restore_to(int32_t index) { rt_data_seek(index); }

/* The item just taken is no number: Syntax error, and READ takes it again. */
static void not_a_number(void) {
    --g_position;
    rt_raise_error(RT_ERR_SYNTAX);
}

/* The next item, or NULL after Out of DATA. */
static const char *next_item(void) {
    if (g_position >= g_count) {
        rt_raise_error(RT_ERR_OUT_OF_DATA);
        return NULL;
    }
    return g_items[g_position++];
}

char *rt_read_str(void) { return rt_strdup_pub(next_item()); }

double rt_read_double(void) {
    const char *item = next_item();
    double value = 0.0;
    if (item == NULL) return 0.0;
    if (!rt_number_text(rt_str_text(item), rt_str_length(item), &value)) {
        not_a_number();
        return 0.0;
    }
    if (value - value != 0) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0.0;
    }
    return value;
}

int32_t rt_read_int(void) { return rt_cint_dbl(rt_read_double()); }

/* READ into a 64-bit kind (LONG, _INTEGER64 and the unsigned ones): the full value, whole
 * digits exactly, other numbers rounded half to even; beyond the kind's range is Overflow. */
int64_t rt_read_long(int32_t unsigned_kind) {
    const char *item = next_item();
    if (item == NULL) return 0;
    uint64_t u = 0;
    int negative = 0;
    if (rt_whole_number_text(rt_str_text(item), rt_str_length(item), &u, &negative)) {
        if (!negative && (unsigned_kind || u <= (uint64_t)INT64_MAX)) return (int64_t)u;
        if (negative && u <= (uint64_t)INT64_MAX + 1) return (int64_t)(0 - u);
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    double value = 0.0;
    if (!rt_number_text(rt_str_text(item), rt_str_length(item), &value)) {
        not_a_number();
        return 0;
    }
    double r = rt_round_half_even(value);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) {
        rt_raise_error(RT_ERR_OVERFLOW);
        return 0;
    }
    return (int64_t)r;
}
