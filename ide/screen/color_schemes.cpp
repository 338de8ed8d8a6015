// The twelve colour schemes: 22 colour slots each (0xAARRGGBB, all opaque).
#include "screen/screen.h"

#include <algorithm>
#include <array>
#include <cmath>

// Colours fill the slots by position, and the drawing code picks them with constants such as
// kInfoBarBg, so their order is fixed. settings.cpp wraps the saved Scheme with a literal 12,
// which must match the number of schemes here.
const ColorScheme g_schemes[12] = {
    {"Default", {0xFF000027, 0xFFD8D8D8, 0xFF5B95C8, 0xFFFFA700, 0xFF7F7F7F, 0xFFD8624E, 0xFF55CE55, 0xFF00314E,
                 0xFF505090, 0xFF7F7F7F, 0xFFAAAAAA, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFF00AAAA, 0xFF000000,
                 0xFFFFFFFF, 0xFF00AAAA, 0xFF000000, 0xFF000027, 0xFF000000, 0xFFAAAAAA}},
    {"Dark Night", {0xFF1A1A2E, 0xFFE0E0E0, 0xFF16C2D1, 0xFFE94560, 0xFF6C757D, 0xFFF0AD4E, 0xFFE94560, 0xFF16213E,
                    0xFF0F3460, 0xFF4A4A6A, 0xFF2D2D44, 0xFFE0E0E0, 0xFF0F3460, 0xFFFFFFFF, 0xFF2D2D44, 0xFFB0B0B0,
                    0xFF16C2D1, 0xFF16213E, 0xFFB0B0B0, 0xFF2D2D44, 0xFF4A4A6A, 0xFF3D3D5C}},
    {"Forest Green", {0xFF002200, 0xFF00FF00, 0xFF55FF55, 0xFFFFFF00, 0xFF008800, 0xFF00FFFF, 0xFFFF8800, 0xFF003300,
                      0xFF005500, 0xFF006600, 0xFF004400, 0xFF00FF00, 0xFF006600, 0xFFFFFFFF, 0xFF004400, 0xFF00CC00,
                      0xFF55FF55, 0xFF003300, 0xFF00CC00, 0xFF003300, 0xFF005500, 0xFF004400}},
    {"Warm Amber", {0xFF1C1008, 0xFFFFBF00, 0xFFFF8C00, 0xFFFF6600, 0xFF8B6914, 0xFFFFD700, 0xFFFF4500, 0xFF2A1A0A,
                    0xFF4A3000, 0xFF6B5000, 0xFF3A2A10, 0xFFFFBF00, 0xFF4A3000, 0xFFFFFFFF, 0xFF3A2A10, 0xFFCCA000,
                    0xFFFF8C00, 0xFF2A1A0A, 0xFFCCA000, 0xFF2A1A0A, 0xFF4A3000, 0xFF3A2A10}},
    {"Ocean Blue", {0xFF001830, 0xFFB0D0F0, 0xFF5CAAEE, 0xFF80E080, 0xFF4080A0, 0xFFFFD080, 0xFFF08080, 0xFF002040,
                    0xFF003060, 0xFF406080, 0xFF002850, 0xFFB0D0F0, 0xFF003060, 0xFFFFFFFF, 0xFF002850, 0xFF90B0D0,
                    0xFF5CAAEE, 0xFF001830, 0xFF90B0D0, 0xFF002040, 0xFF003860, 0xFF002850}},
    {"Monokai", {0xFF272822, 0xFFF8F8F2, 0xFF66D9EF, 0xFFE6DB74, 0xFF75715E, 0xFFAE81FF, 0xFFF92672, 0xFF3E3D32,
                 0xFF49483E, 0xFF75715E, 0xFF3E3D32, 0xFFF8F8F2, 0xFF49483E, 0xFFFFFFFF, 0xFF3E3D32, 0xFFA6E22E,
                 0xFF66D9EF, 0xFF272822, 0xFFA6E22E, 0xFF3E3D32, 0xFF49483E, 0xFF49483E}},
    {"Solarized Dark", {0xFF002B36, 0xFF839496, 0xFF268BD2, 0xFF2AA198, 0xFF586E75, 0xFFD33682, 0xFFCB4B16, 0xFF073642,
                        0xFF073642, 0xFF586E75, 0xFF073642, 0xFF93A1A1, 0xFF073642, 0xFFEEE8D5, 0xFF073642, 0xFF839496,
                        0xFF268BD2, 0xFF002B36, 0xFF839496, 0xFF073642, 0xFF586E75, 0xFF073642}},
    {"Classic DOS", {0xFF000000, 0xFFAAAAAA, 0xFF55FFFF, 0xFFFF55FF, 0xFF00AA00, 0xFFFFFF55, 0xFFFF5555, 0xFF1A1A1A,
                     0xFF0000AA, 0xFF555555, 0xFFAAAAAA, 0xFF000000, 0xFF000080, 0xFFFFFFFF, 0xFFAAAAAA, 0xFF000000,
                     0xFF00AAAA, 0xFF000000, 0xFFAAAAAA, 0xFF404040, 0xFF808080, 0xFF404040}},
    {"Light", {0xFFF5F5F5, 0xFF333333, 0xFF0000CC, 0xFF008800, 0xFF808080, 0xFFCC6600, 0xFFCC0000, 0xFFEEEEEE,
               0xFFBBDDFF, 0xFFAAAAAA, 0xFFE0E0E0, 0xFF333333, 0xFFBBDDFF, 0xFF000000, 0xFFE0E0E0, 0xFF333333,
               0xFF0000CC, 0xFFD0D0D0, 0xFF333333, 0xFFDDDDDD, 0xFFBBBBBB, 0xFFCCCCCC}},
    {"Dracula", {0xFF282A36, 0xFFF8F8F2, 0xFF8BE9FD, 0xFFF1FA8C, 0xFF6272A4, 0xFFBD93F9, 0xFFFF79C6, 0xFF44475A,
                 0xFF44475A, 0xFF6272A4, 0xFF44475A, 0xFFF8F8F2, 0xFF6272A4, 0xFFFFFFFF, 0xFF44475A, 0xFFF8F8F2,
                 0xFF8BE9FD, 0xFF282A36, 0xFFF8F8F2, 0xFF44475A, 0xFF6272A4, 0xFF44475A}},
    {"Retro CGA", {0xFF000000, 0xFF55FFFF, 0xFFFF55FF, 0xFFFFFFFF, 0xFF555555, 0xFFFFFF55, 0xFFFF5555, 0xFF000055,
                   0xFF550055, 0xFF555555, 0xFF555555, 0xFFFFFFFF, 0xFFAA00AA, 0xFFFFFFFF, 0xFF555555, 0xFF55FFFF,
                   0xFFFF55FF, 0xFF000000, 0xFF55FFFF, 0xFF333333, 0xFF555555, 0xFF555555}},
    {"Classic VXW", {0xFF0000AA, 0xFFAAAAAA, 0xFFFFFFFF, 0xFFAAAAAA, 0xFFAAAAAA, 0xFFAAAAAA, 0xFFAAAAAA, 0xFF0000AA,
                     0xFF5555FF, 0xFF5555FF, 0xFFAAAAAA, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFF00AAAA, 0xFF000000,
                     0xFFFFFFFF, 0xFF00AAAA, 0xFF000000, 0xFF0000AA, 0xFF000000, 0xFFAAAAAA}},
};

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
static double luminance(uint32_t argb) {
    // Built on the first call and kept, so the searches below, which need the luminance of many
    // candidates, do not repeat the pow.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            double c = v / 255.0;
            // 10 / 255 is 0.0392, just below the limit, so 10 is the last value on the straight
            // part, giving about 0.0030; 11 is the first on the curve.
            t[v] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    // The three weights add up to 1, so white gives 1; the alpha byte is ignored.
    return 0.2126 * linear[(argb >> 16) & 255] + 0.7152 * linear[(argb >> 8) & 255] + 0.0722 * linear[argb & 255];
}

static double contrast(uint32_t a, uint32_t b) {
    double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The result runs from 1
    // for equal colours to 1.05 / 0.05 = 21 for white on black, and the 0.05 keeps the divisor
    // above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t readable_on(uint32_t bg, uint32_t preferred, uint32_t fallback) {
    double p = contrast(preferred, bg);
    if (p >= 3.0) return preferred;
    // Below 3.0 the better of the two wins, and a tie keeps preferred. On 0xFFF5F5F5 white has a
    // contrast of about 1.1 and black about 19.3, so black replaces a preferred white.
    return contrast(fallback, bg) > p ? fallback : preferred;
}

// White or black that does not read gives way to the other, which does (the two contrasts
// multiply to 21), and stays the strongest colour there is. Any other colour is mixed toward
// white or black, whichever reads better on bg, by the least share that reads: it keeps its hue
// as far as it can.
uint32_t legible(uint32_t fg, uint32_t bg) {
    constexpr double kLeast = 4.5;
    if (contrast(fg, bg) >= kLeast) return fg;
    bool lighter = contrast(kWhite, bg) > contrast(kBlack, bg);
    // Of two contrasts whose product is 21 the larger is at least 4.58, the root of 21, so far
    // itself reads on any bg.
    uint32_t far = lighter ? kWhite : kBlack;
    if ((fg & 0xFFFFFFu) == 0xFFFFFFu || (fg & 0xFFFFFFu) == 0) return far;
    double bg_lum = luminance(bg);
    auto mix = [&](int share) {  // share of far, in 256ths
        uint32_t out = 0xFF000000u;
        for (int shift : {16, 8, 0}) {
            int a = static_cast<int>((fg >> shift) & 255), b = static_cast<int>((far >> shift) & 255);
            // Share 0 gives fg and 256 gives far exactly. Half way, a channel of 64 toward 255
            // becomes 64 + 191 * 128 / 256 = 159, rounded down.
            out |= static_cast<uint32_t>(a + (b - a) * share / 256) << shift;
        }
        return out;
    };
    // The colour must also lie on far's side of bg, since on the way there it may pass through the
    // brightness of bg itself.
    auto reads = [&](uint32_t c) { return contrast(c, bg) >= kLeast && (luminance(c) > bg_lum) == lighter; };
    // lo is a share that fails (0 is fg, rejected above) and hi one that reads (256 is far).
    // Luminance moves one way as the share grows, so halving closes in on the smallest share that
    // reads, in 8 steps.
    int lo = 0, hi = 256;
    while (lo + 1 < hi) {
        int mid = (lo + hi) / 2;
        (reads(mix(mid)) ? hi : lo) = mid;
    }
    return mix(hi);
}

// colour drawn over bg at alpha, as the renderer blends it.
static uint32_t blended(uint32_t colour, uint32_t bg, int alpha) {
    // alpha runs from 0, which gives bg, to 255, which gives colour.
    uint32_t out = 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        int c = static_cast<int>((colour >> shift) & 255), b = static_cast<int>((bg >> shift) & 255);
        out |= static_cast<uint32_t>((c * alpha + b * (255 - alpha)) / 255) << shift;
    }
    return out;
}

// Where the white caret would not show (a light cursor line), the user cannot see where they
// type: black takes its place there.
uint32_t caret_paint(uint32_t bg, int alpha) {
    constexpr double kLeast = 3.0;
    // The colour is chosen at full strength, then alpha rises from the given value until the blend
    // reads. White over black at 40 rises to 90, the first value to reach 3.0; at 255 the blend is
    // the colour itself.
    uint32_t colour = readable_on(bg, kWhite, kBlack);
    while (alpha < 255 && contrast(blended(colour, bg, alpha), bg) < kLeast) ++alpha;
    return static_cast<uint32_t>(alpha) << 24 | (colour & 0xFFFFFFu);
}
