/* A C DLL whose routines read and change structs that BASIC records are handed over as. */
#include <stdint.h>

struct Point {
    int32_t x, y;
};

/* Every field at its natural alignment, so a layout error moves the later fields. */
struct Sample {
    int16_t flag;
    double total;
    char code[3];
    float ratio;
    int64_t big;
    struct Point corner;
    int16_t last;
};

__declspec(dllexport) void move_point(struct Point *p, int32_t dx) {
    p->x += dx;
    p->y -= dx;
}

__declspec(dllexport) double sample_sum(const struct Sample *s) {
    return s->flag + s->total + s->code[0] + s->code[1] + s->code[2] + s->ratio + (double)s->big + s->corner.x +
           s->corner.y + s->last;
}

__declspec(dllexport) int32_t scale_sample(struct Sample *s, int32_t k) {
    s->flag = (int16_t)-s->flag;
    s->total *= k;
    s->code[0] = 'Z';
    s->ratio /= 2;
    s->big += 1;
    s->corner.x += k;
    s->corner.y += s->last;
    s->last = (int16_t)(s->last * k);
    return (int32_t)sizeof *s;
}
