/* The GOSUB stack: one stack of continuation ids for the whole program. GOSUB, error handlers,
 * RESUME and event returns push an id and branch to their function's dispatch block, which pops
 * it and branches to the matching continuation. Popping an empty stack gives 0, which is no
 * function's id, so the dispatch ends its function. */
#include <stdint.h>
#include <stdlib.h>

#include "rt_public.h"

static int32_t *g_ids;
static size_t g_count;
static size_t g_capacity;

void rt_gosub_push(int32_t id) {
    if (g_count == g_capacity) {
        size_t capacity = g_capacity ? g_capacity * 2 : 256;
        int32_t *grown = realloc(g_ids, capacity * sizeof *grown);
        if (!grown) return;
        g_ids = grown;
        g_capacity = capacity;
    }
    g_ids[g_count++] = id;
}

int32_t rt_gosub_pop(void) { return g_count ? g_ids[--g_count] : 0; }
