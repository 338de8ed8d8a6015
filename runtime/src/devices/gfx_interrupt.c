/* CALL INTERRUPT and CALL ABSOLUTE. No DOS or BIOS code can run here, so the runtime answers
 * the services it can emulate itself: the mouse driver (INT &H33: reset, show, hide, position
 * and buttons) and the video BIOS (INT &H10: set and get the mode, set and get the cursor).
 * Every other service, and every machine-code routine of ABSOLUTE, is an unavailable feature
 * and leaves the registers as they came. */
#include <string.h>

#include "console/screen.h"
#include "graphics/graphics.h"
#include "rt_public.h"

/* The first eight names follow the order of the values array in rt_int_in_set, which copies them
   in one block; REGISTERS, being last, is the array size. */
enum { AX, BX, CX, DX, BP, SI, DI, FLAGS, DS, ES, REGISTERS };
enum { MAX_ABS_PARAMS = 64 };

/* One register set serves both call forms: a setter fills it, a service changes it in place, and
   the out functions read it until the next setter or call. */
static int32_t g_regs[REGISTERS];
static int32_t g_abs_params[MAX_ABS_PARAMS];

static int32_t high(int32_t r) { return (g_regs[r] >> 8) & 255; }
static int32_t low(int32_t r) { return g_regs[r] & 255; }
/* Replaces the whole register, so bits above the low 16 are cleared: hi 2, lo 5 gives 0x0205. */
static void set_bytes(int32_t r, int32_t hi, int32_t lo) { g_regs[r] = ((hi & 255) << 8) | (lo & 255); }

int32_t rt_mouse_buttons_now(void);
int32_t rt_mouse_x_now(void);
int32_t rt_mouse_y_now(void);

/* Returns 1 when the service was answered; 0 leaves the registers untouched, and interrupt() then
   raises the error. */
static int mouse_service(void) {
    switch (g_regs[AX] & 0xFFFF) {
    case 0:
        /* Held as 65535 in the 32-bit slot, not as -1. */
        g_regs[AX] = 0xFFFF;
        g_regs[BX] = 3;
        return 1;
    case 1:
    case 2: return 1;
    case 3:
        g_regs[BX] = rt_mouse_buttons_now();
        g_regs[CX] = rt_mouse_x_now();
        g_regs[DX] = rt_mouse_y_now();
        return 1;
    default: return 0;
    }
}

/* BIOS video modes and the SCREEN modes that have them. */
static const int32_t kBiosModes[][2] = {{3, 0},    {4, 1},     {6, 2},     {0x0D, 7}, {0x0E, 8},
                                        {0x10, 9}, {0x11, 11}, {0x12, 12}, {0x13, 13}};

static int video_service(void) {
    const rt_screen *s = rt_screen_state();
    size_t count = sizeof kBiosModes / sizeof kBiosModes[0];
    switch (high(AX)) {
    case 0:
        /* AX = 0x0013 has high byte 0 and low byte 0x13, which the table maps to SCREEN 13. A mode
           not listed changes nothing and counts as unanswered. */
        for (size_t i = 0; i < count; ++i)
            if (kBiosModes[i][0] == low(AX)) {
                rt_screen_safe(kBiosModes[i][1], 0, -1, -1);
                return 1;
            }
        return 0;
    /* The BIOS counts rows and columns from 0, rt_locate from 1: DX = 0x0A05 becomes row 11,
       column 6. */
    case 2: rt_locate(high(DX) + 1, low(DX) + 1); return 1;
    case 3:
        /* The column can stand one past the last cell, so it is held to the last one: 80 of 80
           reports 79. */
        set_bytes(DX, s->row, s->col < s->cols ? s->col : s->cols - 1);
        set_bytes(CX, s->cursor_start, s->cursor_stop);
        return 1;
    case 0x0F:
        /* Each SCREEN mode occurs once in the table, so at most one row matches; with no match AX
           stays as it came. */
        for (size_t i = 0; i < count; ++i)
            if (kBiosModes[i][1] == rt_gfx_mode()) set_bytes(AX, s->cols, kBiosModes[i][0]);
        set_bytes(BX, 0, low(BX));
        return 1;
    default: return 0;
    }
}

static void interrupt(int32_t number) {
    /* The number is tested first, so a service runs only for its own interrupt. */
    int done = (number == 0x33 && mouse_service()) || (number == 0x10 && video_service());
    if (!done) rt_raise_error(RT_ERR_FEATURE_UNAVAILABLE);
}

/* DS and ES are not among these eight and keep their earlier values. */
void rt_int_in_set(int32_t ax, int32_t bx, int32_t cx, int32_t dx, int32_t bp, int32_t si, int32_t di, int32_t flags) {
    int32_t values[] = {ax, bx, cx, dx, bp, si, di, flags};
    memcpy(g_regs, values, sizeof values);
}

void rt_intx_in_set(int32_t ax, int32_t bx, int32_t cx, int32_t dx, int32_t bp, int32_t si, int32_t di, int32_t flags,
                    int32_t ds, int32_t es) {
    rt_int_in_set(ax, bx, cx, dx, bp, si, di, flags);
    g_regs[DS] = ds;
    g_regs[ES] = es;
}

void rt_int_call(int32_t number) { interrupt(number); }
void rt_intx_call(int32_t number) { interrupt(number); }

int32_t rt_int_out_ax(void) { return g_regs[AX]; }
int32_t rt_int_out_bx(void) { return g_regs[BX]; }
int32_t rt_int_out_cx(void) { return g_regs[CX]; }
int32_t rt_int_out_dx(void) { return g_regs[DX]; }
int32_t rt_int_out_bp(void) { return g_regs[BP]; }
int32_t rt_int_out_si(void) { return g_regs[SI]; }
int32_t rt_int_out_di(void) { return g_regs[DI]; }
int32_t rt_int_out_flags(void) { return g_regs[FLAGS]; }
int32_t rt_intx_out_ax(void) { return g_regs[AX]; }
int32_t rt_intx_out_bx(void) { return g_regs[BX]; }
int32_t rt_intx_out_cx(void) { return g_regs[CX]; }
int32_t rt_intx_out_dx(void) { return g_regs[DX]; }
int32_t rt_intx_out_bp(void) { return g_regs[BP]; }
int32_t rt_intx_out_si(void) { return g_regs[SI]; }
int32_t rt_intx_out_di(void) { return g_regs[DI]; }
int32_t rt_intx_out_flags(void) { return g_regs[FLAGS]; }
/* No service here writes DS or ES, so these return what rt_intx_in_set last stored. */
int32_t rt_intx_out_ds(void) { return g_regs[DS]; }
int32_t rt_intx_out_es(void) { return g_regs[ES]; }

void rt_abs_set_nparams(int32_t count) { (void)count; }

/* An index outside 0 to 63 is ignored without an error, and reading one gives 0. */
void rt_abs_set_param(int32_t index, int32_t value) {
    if (index >= 0 && index < MAX_ABS_PARAMS) g_abs_params[index] = value;
}

int32_t rt_abs_get_param(int32_t index) { return index >= 0 && index < MAX_ABS_PARAMS ? g_abs_params[index] : 0; }

void rt_call_absolute(int64_t address) {
    (void)address;
    rt_raise_error(RT_ERR_FEATURE_UNAVAILABLE);
}
