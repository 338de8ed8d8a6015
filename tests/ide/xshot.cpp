// Takes a screenshot of the X display's root window, writes it as PNG and checks it:
//   xshot <out.png> [--cells X Y W H CELL_W CELL_H STORED.png] [x,y=RRGGBB ...]
// x,y=RRGGBB: the pixel at x,y has that colour. --cells: out.png holds only the rectangle X,Y,W,H
// (the window), which is compared with STORED.png cell by cell: each cell's background (its
// commonest colour) and its glyph (the set of its other pixels, with their colours) must be the
// stored image's (STORED.png "-" only writes out.png). Exit code 0 when everything matches, 1 (the differences on
// stderr) if not.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

// Pixels lie row by row from the top left. grab_root or read_png fills an Image, crop cuts the
// window out of the full screen, and the comparing functions only read it, so one colour format
// serves the screen and the stored file. A default Image with empty px is how grab_root reports
// failure.
struct Image {
    int w = 0, h = 0;
    std::vector<unsigned> px;  // 0xRRGGBB
    // There is no bounds check, so callers keep x and y inside w and h. In an image 100 wide, (5,
    // 2) is index 2 * 100 + 5 = 205.
    unsigned at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Image grab_root(Display* d) {
    Window root = DefaultRootWindow(d);
    XWindowAttributes attr;
    XGetWindowAttributes(d, root, &attr);
    Image out;
    XImage* img = XGetImage(d, root, 0, 0, attr.width, attr.height, AllPlanes, ZPixmap);
    if (!img) return out;
    out.w = attr.width;
    out.h = attr.height;
    out.px.resize(static_cast<size_t>(out.w) * out.h);
    // The mask keeps the low 24 bits, so that a padding or alpha byte in a 32-bit pixel cannot
    // make equal colours compare as different.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.px[static_cast<size_t>(y) * out.w + x] = XGetPixel(img, x, y) & 0xFFFFFF;
    XDestroyImage(img);
    return out;
}

// The result always has the size asked for: parts of the rectangle outside src become black. A
// window partly off the screen thus keeps its cell grid and shows up as differing cells, not as a
// size mismatch.
Image crop(const Image& src, int x0, int y0, int w, int h) {
    Image out;
    out.w = w;
    out.h = h;
    out.px.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x0 + x, sy = y0 + y;
            out.px[static_cast<size_t>(y) * w + x] =
                sx < src.w && sy < src.h && sx >= 0 && sy >= 0 ? src.at(sx, sy) : 0;
        }
    return out;
}

bool write_png(const char* path, const Image& img) {
    std::vector<unsigned char> rgb(img.px.size() * 3);
    for (size_t i = 0; i < img.px.size(); ++i) {
        rgb[3 * i] = (img.px[i] >> 16) & 0xFF;
        rgb[3 * i + 1] = (img.px[i] >> 8) & 0xFF;
        rgb[3 * i + 2] = img.px[i] & 0xFF;
    }
    return stbi_write_png(path, img.w, img.h, 3, rgb.data(), img.w * 3) != 0;
}

bool read_png(const char* path, Image& img) {
    int comp = 0;
    // The final 3 makes the library convert grey, palette or alpha images to three bytes per
    // pixel, which the loop below relies on; comp receives the file's own channel count and is not
    // needed.
    unsigned char* rgb = stbi_load(path, &img.w, &img.h, &comp, 3);
    if (!rgb) return false;
    img.px.resize(static_cast<size_t>(img.w) * img.h);
    for (size_t i = 0; i < img.px.size(); ++i) img.px[i] = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    stbi_image_free(rgb);
    return true;
}

// Counts the colours inside the cell, clipped at the right and bottom edges of the image.
unsigned cell_background(const Image& img, int x0, int y0, int cw, int ch) {
    std::map<unsigned, int> count;
    for (int y = y0; y < y0 + ch && y < img.h; ++y)
        for (int x = x0; x < x0 + cw && x < img.w; ++x) ++count[img.at(x, y)];
    unsigned best = 0;
    int most = -1;
    // The map runs through colours in ascending order and only a higher count replaces the best,
    // so a tie goes to the smaller value: with 64 pixels each of 000000 and FFFFFF the background
    // is 000000. The choice is therefore the same for both images.
    for (const auto& [colour, n] : count)
        if (n > most) best = colour, most = n;
    return best;
}

// Why the cell differs, or empty when it does not.
std::string compare_cell(const Image& got, const Image& want, int x0, int y0, int cw, int ch) {
    // Each image gets its own background, so a wrong cell colour is reported as such and not as a
    // glyph with many wrong pixels.
    unsigned bg_got = cell_background(got, x0, y0, cw, ch), bg_want = cell_background(want, x0, y0, cw, ch);
    char text[96];
    if (bg_got != bg_want) {
        std::snprintf(text, sizeof text, "background %06X, expected %06X", bg_got, bg_want);
        return text;
    }
    int differ = 0;
    for (int y = y0; y < y0 + ch && y < got.h; ++y)
        for (int x = x0; x < x0 + cw && x < got.w; ++x) {
            // A pixel is ink when it is not the background. It differs when only one image has ink
            // there, or when both have ink of different colours: on FFFFFF, 000000 against 333333
            // counts once.
            bool ink_got = got.at(x, y) != bg_got, ink_want = want.at(x, y) != bg_want;
            if (ink_got != ink_want || (ink_got && got.at(x, y) != want.at(x, y))) ++differ;
        }
    if (differ == 0) return {};
    std::snprintf(text, sizeof text, "glyph differs in %d pixels", differ);
    return text;
}

int compare_cells(const Image& got, const char* stored, int cw, int ch) {
    Image want;
    if (!read_png(stored, want)) {
        std::fprintf(stderr, "xshot: cannot read the stored image %s\n", stored);
        return 1;
    }
    // Equal sizes are a precondition of compare_cell, which reads both images but checks its
    // limits against got alone.
    if (want.w != got.w || want.h != got.h) {
        std::fprintf(stderr, "xshot: the window is %dx%d, the stored image %dx%d\n", got.w, got.h, want.w, want.h);
        return 1;
    }
    int bad = 0;
    // When the size is not a multiple of the cell, the last column or row is a partial cell, which
    // is still compared because the cell functions clip it.
    for (int y = 0; y < got.h; y += ch)
        for (int x = 0; x < got.w; x += cw) {
            std::string why = compare_cell(got, want, x, y, cw, ch);
            if (why.empty()) continue;
            // All bad cells are counted but only ten are printed. The position is in cells, not
            // pixels: x = 24 with cw = 8 is column 3.
            if (++bad <= 10) std::fprintf(stderr, "xshot: cell %d,%d: %s\n", x / cw, y / ch, why.c_str());
        }
    if (bad > 10) std::fprintf(stderr, "xshot: %d cells differ in all\n", bad);
    return bad ? 1 : 0;
}

// Returns 0 when all pixels match, 1 on a mismatch and 2 at the first malformed or out-of-range
// check, which main passes on as a usage error.
int check_pixels(const Image& img, int argc, char** argv, int first) {
    int bad = 0;
    for (int i = first; i < argc; ++i) {
        int x, y;
        unsigned want;
        if (std::sscanf(argv[i], "%d,%d=%x", &x, &y, &want) != 3 || x < 0 || y < 0 || x >= img.w || y >= img.h) {
            std::fprintf(stderr, "xshot: bad check %s\n", argv[i]);
            return 2;
        }
        unsigned got = img.at(x, y);
        if (got != want) {
            std::fprintf(stderr, "xshot: pixel %d,%d is %06X, expected %06X\n", x, y, got, want);
            ++bad;
        }
    }
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: xshot <out.png> [--cells X Y W H CELL_W CELL_H STORED.png] [x,y=RRGGBB ...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xshot: no X display\n");
        return 2;
    }
    Image root = grab_root(d);
    XCloseDisplay(d);
    if (root.px.empty()) return 2;
    int first = 2, cells = 0;
    if (argc > 2 && std::strcmp(argv[2], "--cells") == 0) {
        if (argc < 10) {
            std::fprintf(stderr, "xshot: --cells needs X Y W H CELL_W CELL_H STORED.png\n");
            return 2;
        }
        Image win = crop(root, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
        int cw = std::atoi(argv[7]), ch = std::atoi(argv[8]);
        if (cw < 1 || ch < 1) return 2;
        write_png(argv[1], win);
        if (std::strcmp(argv[9], "-") != 0) cells = compare_cells(win, argv[9], cw, ch);
        // The --cells form uses argv[2] to argv[9], so pixel checks start at argv[10]; without it
        // they start at argv[2].
        first = 10;
    } else {
        write_png(argv[1], root);
    }
    // Coordinates refer to the whole screen even with --cells, because root is passed and not the
    // cropped window. This runs after a failed cell comparison too, so one run reports both kinds
    // of difference.
    int pixels = check_pixels(root, argc, argv, first);
    if (pixels == 2) return 2;
    return cells || pixels ? 1 : 0;
}
