/* VARPTR$: a type byte (2 INTEGER, 3 STRING, 4 SINGLE, 8 DOUBLE, 20 LONG) and the variable's
 * 8-byte address. A program can write any bytes into a string, so the address in such a text
 * is read only when VARPTR$ itself made it: the variables named so far are remembered (the
 * newest MAX_NAMED of them), and any other text is an Illegal function call where it is used. */
#include <string.h>

#include "rt_public.h"
#include "strings/strings.h"
#include "varptr_text.h"

enum { MAX_NAMED = 256, TYPE_INTEGER = 2, TYPE_STRING = 3, TYPE_SINGLE = 4, TYPE_DOUBLE = 8, TYPE_LONG = 20 };

typedef struct named_variable {
    int64_t address;
    int32_t type;
} named_variable;

static named_variable g_named[MAX_NAMED];
static int32_t g_count, g_next;

static int known(int64_t address, int32_t type) {
    for (int32_t i = 0; i < g_count; ++i)
        if (g_named[i].address == address && g_named[i].type == type) return 1;
    return 0;
}

static void remember(int64_t address, int32_t type) {
    if (known(address, type)) return;
    g_named[g_next] = (named_variable){address, type};
    g_next = (g_next + 1) % MAX_NAMED;
    if (g_count < MAX_NAMED) g_count++;
}

char *rt_varptr_text(int64_t address, int32_t type) {
    char bytes[RT_VARPTR_TEXT_LENGTH];
    bytes[0] = (char)type;
    memcpy(bytes + 1, &address, sizeof address);
    if (type != 0 && address != 0) remember(address, type);
    return rt_str_from_bytes(bytes, RT_VARPTR_TEXT_LENGTH);
}

int rt_varptr_read(const char *bytes, double *value, const char **text) {
    int32_t type = (unsigned char)bytes[0];
    int64_t address;
    memcpy(&address, bytes + 1, sizeof address);
    if (type == 0 || !known(address, type)) return 0;
    const void *at = (const void *)(intptr_t)address;
    switch (type) {
    case TYPE_INTEGER: *value = *(const int32_t *)at; return 1;
    case TYPE_SINGLE: *value = *(const float *)at; return 1;
    case TYPE_DOUBLE: *value = *(const double *)at; return 1;
    case TYPE_LONG: *value = (double)*(const int64_t *)at; return 1;
    case TYPE_STRING: *text = *(const char *const *)at; return 2;
    default: return 0;
    }
}
