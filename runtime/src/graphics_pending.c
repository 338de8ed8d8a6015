/* The graphics queries (POINT, PMAP, _LOADIMAGE, _FULLSCREEN) until the graphics page exists:
 * each raises "Advanced feature unavailable" rather than answering with a made-up value. */
#include "rt_internal.h"

enum { FEATURE_UNAVAILABLE = 73 };

static int32_t unavailable(void) {
    rt_raise_error(FEATURE_UNAVAILABLE);
    return 0;
}

int32_t rt_pmap_impl(double coordinate, int32_t function) {
    (void)coordinate;
    (void)function;
    return unavailable();
}

int32_t rt_point_cursor_impl(int32_t which) {
    (void)which;
    return unavailable();
}

int64_t rt_point_u(double x, double y) {
    (void)x;
    (void)y;
    return unavailable();
}

int32_t rt_loadimage(const char *file) {
    (void)file;
    return unavailable();
}

int32_t rt_get_fullscreen_mode(void) { return unavailable(); }
