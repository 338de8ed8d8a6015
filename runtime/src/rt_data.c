/* The program's DATA items, pushed at start-up by the main program and by every module in turn.
 * A module's READ and RESTORE count from the number of items pushed before its own. */
#include <stdint.h>

#include "rt_public.h"

static int32_t g_item_count;

int32_t rt_data_count(void) { return g_item_count; }
