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
#include "rt_numeric_kinds.h"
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

/* The next item's number in the kind of `code`: 1, or 0 after an error (Out of DATA, Syntax
 * error, Overflow). */
static int read_number(int32_t code, rt_number *v) {
    const char *item = next_item();
    if (item == NULL) return 0;
    int ok = rt_kind_from_text(rt_str_text(item), rt_str_length(item), code, v);
    if (ok < 0) not_a_number();
    else if (ok == 0) rt_raise_error(RT_ERR_OVERFLOW);
    return ok > 0;
}

double rt_read_double(void) {
    rt_number v;
    return read_number(RT_KIND_DOUBLE, &v) ? v.f64 : 0.0;
}

int32_t rt_read_int(void) {
    rt_number v;
    return read_number(RT_KIND_INTEGER, &v) ? v.i32 : 0;
}

/* READ into a numeric place: its item's exact value rounded once, the place untouched after an
 * error. */
void rt_read_number(int64_t address, int32_t code) {
    rt_number v;
    if (read_number(code, &v)) rt_kind_write(address, code, &v);
}
