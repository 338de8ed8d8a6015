/* RND and RANDOMIZE: the classic 24-bit linear congruential generator, so that seeded programs
 * repeat the sequences they always printed.
 *
 * The seed starts at 327680; each draw sets seed = (seed * 16598013 + 12820163) mod 2^24 and
 * gives seed / 2^24. RANDOMIZE n mixes the upper 32 bits of n as a DOUBLE into bits 8 to 23 of
 * the seed and keeps its low byte. */
#include <string.h>

#include "rt_public.h"

enum { SEED_BITS = 24 };
static const uint32_t kSeedMask = (1u << SEED_BITS) - 1;

static uint32_t g_seed = 327680;

static float last_value(void) { return (float)g_seed / (float)(1u << SEED_BITS); }

static float draw(void) {
    g_seed = (uint32_t)(((uint64_t)g_seed * 16598013u + 12820163u) & kSeedMask);
    return last_value();
}

float rt_rnd(void) { return draw(); }

/* RND(0) repeats the last value; a negative argument first reseeds from its SINGLE bit
 * pattern, so RND(-n) always starts the same sequence for the same n. */
float rt_rnd_arg(float x) {
    if (x == 0) return last_value();
    if (x < 0) {
        uint32_t bits;
        memcpy(&bits, &x, sizeof bits);
        g_seed = ((bits & kSeedMask) + (bits >> SEED_BITS)) & kSeedMask;
    }
    return draw();
}

void rt_randomize(int32_t n) {
    double d = n;
    uint64_t bits;
    memcpy(&bits, &d, sizeof bits);
    uint32_t m = (uint32_t)(bits >> 32);
    m ^= m >> 16;
    g_seed = ((m & 0xFFFFu) << 8) | (g_seed & 0xFFu);
}
