/* DRAW: the graphics macro language. Moves U D L R E F G H and M, each drawing from the
 * graphics cursor unless prefixed with B (move only) or N (return afterwards); C colour,
 * P paint,border, S scale (in quarter units), A quarter turns and TA degrees. Blanks and
 * semicolons separate commands. X runs the commands of a string variable and "=" takes a
 * number from a numeric variable, each named by VARPTR$ ("X" + VARPTR$(a$), "U=" + VARPTR$(n%)).
 * Malformed commands, and bytes after X or "=" that VARPTR$ did not make, are an Illegal
 * function call. */
#include <ctype.h>
#include <math.h>

#include "graphics.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"
#include "varptr_text.h"

/* X inside X inside ...: deep enough for any drawing, short of a string that runs itself. */
enum { MAX_DEPTH = 32 };
/* What `bad` holds after a move beyond the classic coordinates (any other fault is 1). */
enum { OVERFLOWED = 2 };

typedef struct macro {
    const char *p, *end;
    rt_image *img;
    int bad;
    int depth;
} macro;

static void run(macro *m);

static void skip_blanks(macro *m) {
    while (m->p < m->end && (*m->p == ' ' || *m->p == ';' || *m->p == '\t')) m->p++;
}

static int has_number(macro *m) {
    skip_blanks(m);
    return m->p < m->end && (isdigit((unsigned char)*m->p) || *m->p == '-' || *m->p == '+' || *m->p == '.');
}

/* The variable VARPTR$ named in the bytes at the macro's position: 1 for a number in *value,
 * 2 for a string in *text; 0 (and the macro marked bad) for anything else. */
static int take_variable(macro *m, double *value, const char **text) {
    skip_blanks(m);
    if (m->end - m->p < RT_VARPTR_TEXT_LENGTH) {
        m->bad = 1;
        return 0;
    }
    int kind = rt_varptr_read(m->p, value, text);
    m->p += RT_VARPTR_TEXT_LENGTH;
    if (!kind) m->bad = 1;
    return kind;
}

/* "=" and a numeric variable's VARPTR$. */
static double variable_number(macro *m) {
    double value = 0;
    const char *text = NULL;
    m->p++;
    if (take_variable(m, &value, &text) != 1) m->bad = 1;
    return value;
}

static double number(macro *m, double absent) {
    skip_blanks(m);
    if (m->p < m->end && *m->p == '=') return variable_number(m);
    if (!has_number(m)) return absent;
    int sign = 1;
    if (*m->p == '-' || *m->p == '+') sign = *m->p++ == '-' ? -1 : 1;
    if (m->p < m->end && *m->p == '=') return sign * variable_number(m);
    double value = 0;
    int digits = 0;
    while (m->p < m->end && isdigit((unsigned char)*m->p)) {
        value = value * 10 + (*m->p++ - '0');
        digits++;
    }
    if (!digits) m->bad = 1;
    return sign * value;
}

/* A step of the pen, scaled and turned as S, A and TA say. */
static void turned(const rt_gfx_state *st, double dx, double dy, double *ox, double *oy) {
    double a = st->draw_angle * 3.141592653589793 / 180, scale = st->draw_scale / 4;
    double c = cos(a), s = sin(a);
    *ox = (dx * c + dy * s) * scale;
    *oy = (-dx * s + dy * c) * scale;
    if (fabs(*ox - floor(*ox + 0.5)) < 1e-9) *ox = floor(*ox + 0.5);
    if (fabs(*oy - floor(*oy + 0.5)) < 1e-9) *oy = floor(*oy + 0.5);
}

static void pen_move(macro *m, double dx, double dy, int blind, int back) {
    rt_gfx_state *st = m->img->state;
    double x = st->last_x, y = st->last_y;
    if (!rt_gfx_point_within(m->img, x + dx, y + dy, RT_GFX_CLASSIC_REACH)) {
        m->bad = OVERFLOWED;
        return;
    }
    if (!blind) rt_line_gfx(x, y, 1, x + dx, y + dy, st->draw_color, 0, 0, 0, 0);
    st->last_x = back ? x : x + dx;
    st->last_y = back ? y : y + dy;
}

static int direction(char c, double *dx, double *dy) {
    static const char kNames[] = "UDLREFGH";
    static const int kX[] = {0, 0, -1, 1, 1, 1, -1, -1}, kY[] = {-1, 1, 0, 0, -1, 1, 1, -1};
    for (int i = 0; i < 8; ++i)
        if (kNames[i] == c) {
            *dx = kX[i];
            *dy = kY[i];
            return 1;
        }
    return 0;
}

static void move_to(macro *m, int blind, int back) {
    rt_gfx_state *st = m->img->state;
    skip_blanks(m);
    int relative = m->p < m->end && (*m->p == '+' || *m->p == '-');
    double x = number(m, 0);
    skip_blanks(m);
    if (m->p >= m->end || *m->p != ',') {
        m->bad = 1;
        return;
    }
    m->p++;
    double y = number(m, 0);
    double dx = x - st->last_x, dy = y - st->last_y;
    if (relative) turned(st, x, y, &dx, &dy);
    pen_move(m, dx, dy, blind, back);
}

static void set_angle(macro *m) {
    rt_gfx_state *st = m->img->state;
    if (m->p < m->end && toupper((unsigned char)*m->p) == 'A') {
        m->p++;
        double degrees = number(m, 0);
        if (degrees < -360 || degrees > 360) m->bad = 1;
        else st->draw_angle = degrees;
        return;
    }
    m->bad = 1;
}

/* X and a string variable's VARPTR$: its commands run with the same pen, then the rest. */
static void run_substring(macro *m) {
    double value = 0;
    const char *text = NULL;
    if (take_variable(m, &value, &text) != 2 || m->depth >= MAX_DEPTH) {
        m->bad = 1;
        return;
    }
    macro sub = {rt_str_text(text), rt_str_text(text) + rt_str_length(text), m->img, 0, m->depth + 1};
    run(&sub);
    if (sub.bad) m->bad = sub.bad;
}

static void command(macro *m, char c, int blind, int back) {
    rt_gfx_state *st = m->img->state;
    double dx, dy;
    if (direction(c, &dx, &dy)) {
        double n = number(m, 1), ox, oy;
        turned(st, dx * n, dy * n, &ox, &oy);
        pen_move(m, ox, oy, blind, back);
    } else if (c == 'M') {
        move_to(m, blind, back);
    } else if (c == 'C') {
        st->draw_color = (int32_t)number(m, 0);
    } else if (c == 'S') {
        double s = number(m, 4);
        if (s < 1 || s > 255) m->bad = 1;
        else st->draw_scale = s;
    } else if (c == 'A') {
        double a = number(m, 0);
        if (a < 0 || a > 3) m->bad = 1;
        else st->draw_angle = a * 90;
    } else if (c == 'T') {
        set_angle(m);
    } else if (c == 'P') {
        int32_t paint = (int32_t)number(m, 0);
        skip_blanks(m);
        if (m->p >= m->end || *m->p != ',') {
            m->bad = 1;
            return;
        }
        m->p++;
        rt_paint_gfx(st->last_x, st->last_y, paint, (int32_t)number(m, 0));
    } else if (c == 'X') {
        run_substring(m);
    } else {
        m->bad = 1;
    }
}

static void run(macro *m) {
    for (;;) {
        skip_blanks(m);
        if (m->p >= m->end || m->bad) break;
        int blind = 0, back = 0;
        char c = (char)toupper((unsigned char)*m->p++);
        for (; (c == 'B' || c == 'N') && m->p < m->end; c = (char)toupper((unsigned char)*m->p++)) {
            if (c == 'B') blind = 1;
            else back = 1;
            skip_blanks(m);
        }
        command(m, c, blind, back);
    }
}

void rt_draw_gfx(const char *commands) {
    rt_image *img = rt_gfx_need_dest();
    if (!img) return;
    macro m = {rt_str_text(commands), rt_str_text(commands) + rt_str_length(commands), img, 0, 0};
    run(&m);
    if (m.bad) rt_raise_error(m.bad == OVERFLOWED ? RT_ERR_OVERFLOW : RT_ERR_ILLEGAL_FUNCTION_CALL);
}
