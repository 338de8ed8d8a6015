/* The state that the generated error-trap frames ask about: whether an ON ERROR handler is
 * active, whether the statement just run left an error for a handler, and the continuation
 * that resumes the statement being run. rt_onerror_setjmp marks the point a main program comes
 * back to when a handler must take an error; on the first pass it gives 0. */
#include <stdint.h>

static int32_t g_trapping;
static int32_t g_pending;
static int32_t g_resume_cont;

int32_t rt_onerror_setjmp(void) { return 0; }

int32_t rt_is_error_trapping(void) { return g_trapping; }

int32_t rt_check_error(void) { return g_pending; }

void rt_set_resume_cont(int32_t id) { g_resume_cont = id; }
