/* The GOSUB stack: one stack of continuation ids for the whole program. GOSUB, error handlers,
 * RESUME and event returns push an id and branch to their function's dispatch block, which pops
 * it and branches to the matching continuation. Popping an empty stack gives 0, which is no
 * function's id, so the dispatch ends its function. A stack that cannot grow is Out of memory:
 * a lost id would send a later RETURN to the wrong place. A GOSUB that never returns (10 GOSUB 10)
 * would grow it until memory runs out: as classic BASIC's stack did, the depth is bounded, and
 * passing the bound is Out of stack space, which no handler can take (its id would not fit). */
#include <stdint.h>
#include <stdlib.h>

#include "program/program.h"
#include "rt_public.h"

enum { MAX_DEPTH = 1 << 20 };

static int32_t *g_ids;
static size_t g_count;
static size_t g_capacity;

void rt_gosub_push(int32_t id) {
    if (g_count >= MAX_DEPTH) rt_fatal_error(RT_ERR_OUT_OF_STACK_SPACE);
    if (g_count == g_capacity) {
        size_t capacity = g_capacity ? g_capacity * 2 : 256;
        int32_t *grown = realloc(g_ids, capacity * sizeof *grown);
        if (!grown) {
            rt_raise_error(RT_ERR_OUT_OF_MEMORY);
            return;
        }
        g_ids = grown;
        g_capacity = capacity;
    }
    g_ids[g_count++] = id;
}

int32_t rt_gosub_pop(void) { return g_count ? g_ids[--g_count] : 0; }

int32_t rt_gosub_depth(void) { return (int32_t)g_count; }

/* Leaving a procedure forgets the GOSUBs it left open. */
void rt_gosub_unwind(int32_t depth) {
    if (depth >= 0 && (size_t)depth < g_count) g_count = (size_t)depth;
}
