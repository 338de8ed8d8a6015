/*
 * Keeps drawing calls as data, so that a test can check a screen as text. Drawing that fits the
 * cell grid changes the cells, other drawing joins an ordered list of overlays, and a partial fill
 * can do both. Order matters: a fill blanks the glyphs in the cells it covers, a glyph keeps the
 * background an earlier fill left, and a new piece merges only with the overlay recorded last.
 * Clearing resets both stores, while the dump and the run lists only read them.
 */
#include "screen_recorder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "editor/clipboard.h"

namespace {
// Only the address of this struct serves as the texture handle, so the handle must not be passed
// to SDL itself.
struct FakeTexture {
    int w, h;
};
// Entries stay for the whole run, so a handle keeps its size across tests and recorders.
std::vector<FakeTexture*> fake_textures;
}  // namespace

SDL_Texture* fake_texture(int w, int h) {
    fake_textures.push_back(new FakeTexture{w, h});
    return reinterpret_cast<SDL_Texture*>(fake_textures.back());
}

// The divisions round down, so a strip narrower than a cell at the right or bottom edge has no
// cells: 645 pixels at 8 give 80 columns. The cell array uses the column and row counts, which
// must therefore be declared before it.
ScreenRecorder::ScreenRecorder(int win_w, int win_h, int cell_w, int cell_h)
    : win_w_(win_w),
      win_h_(win_h),
      cw_(cell_w),
      ch_(cell_h),
      cols_(win_w / cell_w),
      rows_(win_h / cell_h),
      cells_(static_cast<size_t>(cols_) * rows_) {}

void ScreenRecorder::clear() {
    for (Cell& c : cells_) c = Cell{' ', 0, 0xFF000000};
    overlays_.clear();
}

void ScreenRecorder::add_fill(const char* kind, int x, int y, int w, int h, uint32_t argb) {
    if (!overlays_.empty()) {
        Overlay& o = overlays_.back();
        // Runs of one-pixel lines (the splash gradient, the line beside the line numbers) merge.
        bool same_colour = o.colour == argb && o.last_colour == argb;
        // Lines one pixel high merge whatever their colour; taller pieces merge only if the run
        // began and ended in their colour. Three lines at y 0, 1 and 2 become one entry of height
        // 3 that keeps just its first and last colours.
        if (o.kind == kind && o.x == x && o.w == w && o.y + o.h == y && (h == 1 || same_colour)) {
            o.h += h;
            o.last_colour = argb;
            return;
        }
    }
    overlays_.push_back({kind, x, y, w, h, argb, argb, ""});
}

void ScreenRecorder::fill(int x, int y, int w, int h, uint32_t argb) {
    // The start rounds up and the end rounds down, so only fully covered cells change. With cells
    // 8 wide, x 4 and w 20 give columns 1 and 2, pixels 8 to 23, and pixels 4 to 7 show only in
    // the overlay.
    int c0 = std::max((x + cw_ - 1) / cw_, 0), r0 = std::max((y + ch_ - 1) / ch_, 0);
    int c1 = std::min((x + w) / cw_, cols_), r1 = std::min((y + h) / ch_, rows_);
    bool whole = x % cw_ == 0 && y % ch_ == 0 && w % cw_ == 0 && h % ch_ == 0;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) cells_[static_cast<size_t>(r) * cols_ + c] = Cell{' ', 0, argb};
    if (!whole) add_fill("fill", x, y, w, h, argb);
}

// The cells stay as they are, since the blended colour is not worked out.
void ScreenRecorder::blend_fill(int x, int y, int w, int h, uint32_t argb) { add_fill("blend", x, y, w, h, argb); }

void ScreenRecorder::glyph(int x, int y, int w, int h, unsigned char ch, uint32_t fg, bool smooth) {
    if (w == cw_ && h == ch_ && x % cw_ == 0 && y % ch_ == 0 && !smooth) {
        int c = x / cw_, r = y / ch_;
        // An aligned glyph outside the grid is dropped and does not become an overlay.
        if (c >= 0 && c < cols_ && r >= 0 && r < rows_) {
            Cell& cell = cells_[static_cast<size_t>(r) * cols_ + c];
            cell.ch = ch;
            cell.fg = fg;
        }
        return;
    }
    if (!overlays_.empty()) {
        Overlay& o = overlays_.back();
        // For text the width is that of one character, not of the run: ab at x 0 with width 8 is
        // continued only by a glyph at 16.
        if (o.kind == "text" && o.y == y && o.h == h && o.colour == fg &&
            x == o.x + o.w * static_cast<int>(o.text.size())) {
            o.text += static_cast<char>(ch);
            return;
        }
    }
    overlays_.push_back({"text", x, y, w, h, fg, fg, std::string(1, static_cast<char>(ch))});
}

void ScreenRecorder::image(SDL_Texture* tex, int x, int y, int w, int h) {
    overlays_.push_back({"image", x, y, w, h, 0, 0, ""});
}

bool ScreenRecorder::image_size(SDL_Texture* tex, int& w, int& h) {
    for (FakeTexture* t : fake_textures)
        if (reinterpret_cast<SDL_Texture*>(t) == tex) {
            w = t->w;
            h = t->h;
            return true;
        }
    // An unknown handle leaves w and h untouched.
    return false;
}

std::vector<ScreenRecorder::TextRun> ScreenRecorder::text_runs() const {
    std::vector<TextRun> runs;
    for (const Overlay& o : overlays_)
        if (o.kind == "text") runs.push_back({o.x, o.y, o.colour, o.text});
    return runs;
}

std::vector<ScreenRecorder::FillRun> ScreenRecorder::fill_runs() const {
    std::vector<FillRun> runs;
    for (const Overlay& o : overlays_)
        if (o.kind == "fill" || o.kind == "blend") runs.push_back({o.kind == "blend", o.x, o.y, o.w, o.h, o.colour});
    return runs;
}

std::string ScreenRecorder::row_text(int row) const {
    std::string s;
    for (int c = 0; c < cols_; ++c) s += static_cast<char>(at(c, row).ch);
    return s;
}

static std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// A blank cell shows no foreground, so its foreground is left out of the colour pair.
static std::pair<uint32_t, uint32_t> shown_colours(const ScreenRecorder::Cell& c) {
    bool blank = c.ch == ' ' || c.ch == 0 || c.ch == 255;
    return {blank ? 0 : c.fg, c.bg};
}

// Builds the characters and the colour grid side by side in one pass, then appends the legend and
// the overlays in drawing order.
std::string ScreenRecorder::dump() const {
    static const char symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::map<std::pair<uint32_t, uint32_t>, char> pairs;
    std::vector<std::pair<uint32_t, uint32_t>> order;
    std::string text, colours;
    char head[96];
    std::snprintf(head, sizeof head, "screen %dx%d pixels, %dx%d cells of %dx%d\n", win_w_, win_h_, cols_, rows_, cw_,
                  ch_);
    for (int r = 0; r < rows_; ++r) {
        // The buffer is shared: the header lies in the first 64 bytes and the row number in the
        // last 32. The header must stay shorter than 64 characters, as it is read again after the
        // loop.
        std::snprintf(head + 64, 32, "%02d", r);
        text += std::string(head + 64) + "|" + cp437_glyphs_to_utf8(row_text(r)) + "|\n";
        colours += std::string(head + 64) + "|";
        for (int c = 0; c < cols_; ++c) {
            auto key = shown_colours(at(c, r));
            auto it = pairs.find(key);
            if (it == pairs.end()) {
                // Letters go to colour pairs in order of first appearance, so a new colour near
                // the top shifts the later ones. The 62 symbols exclude the terminator, and
                // further pairs share the question mark.
                char sym = order.size() < sizeof symbols - 1 ? symbols[order.size()] : '?';
                it = pairs.emplace(key, sym).first;
                order.push_back(key);
            }
            colours += it->second;
        }
        colours += "|\n";
    }
    std::string out = std::string(head, std::strlen(head)) + text + "colours\n" + colours;
    // The legend follows the order of appearance, not the map's order. A foreground of 0, as blank
    // cells have, prints as dashes.
    for (const auto& key : order)
        out += std::string(1, pairs.at(key)) + " fg " + (key.first ? hex(key.first) : "--------") + " bg " +
               hex(key.second) + "\n";
    for (const Overlay& o : overlays_) {
        char line[160];
        std::snprintf(line, sizeof line, "%s x=%d y=%d w=%d h=%d %s", o.kind.c_str(), o.x, o.y, o.w, o.h,
                      hex(o.colour).c_str());
        out += line;
        if (o.last_colour != o.colour) out += ".." + hex(o.last_colour);
        // The text is appended outside the fixed line buffer, so a long run is not cut off.
        if (o.kind == "text") out += " \"" + cp437_glyphs_to_utf8(o.text) + "\"";
        out += "\n";
    }
    return out;
}
