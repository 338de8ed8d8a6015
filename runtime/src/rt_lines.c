/* The line that is executing, for ERL and for run-time error messages: the BASIC line number of
 * the numbered line last entered, and the source line of the statement being run. */
#include <stdint.h>

static int32_t g_basic_line;
static int32_t g_source_line;

void rt_update_line(int32_t line) { g_basic_line = line; }

void rt_src_line(int32_t line) { g_source_line = line; }

int32_t rt_current_basic_line(void) { return g_basic_line; }

int32_t rt_current_source_line(void) { return g_source_line; }
