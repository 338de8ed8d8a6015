// A screen target that records what is drawn as a grid of cells (glyph, foreground, background)
// and dumps it as text: the characters, a colour grid with a legend, and the drawing that does
// not fit the grid (partial fills, text of other sizes, images) as a list.
#pragma once

#include <string>
#include <vector>

#include "screen/screen.h"

class ScreenRecorder : public ScreenTarget {
public:
    // Sizes in pixels of the window and of one cell.
    ScreenRecorder(int win_w, int win_h, int cell_w, int cell_h);

    void fill(int x, int y, int w, int h, uint32_t argb) override;
    void blend_fill(int x, int y, int w, int h, uint32_t argb) override;
    void glyph(int x, int y, int w, int h, unsigned char ch, uint32_t fg, bool smooth) override;
    void image(SDL_Texture* tex, int x, int y, int w, int h) override;
    bool image_size(SDL_Texture* tex, int& w, int& h) override;
    void clear() override;

    struct Cell {
        unsigned char ch = ' ';
        uint32_t fg = 0;
        uint32_t bg = 0;
    };
    const Cell& at(int col, int row) const { return cells_[static_cast<size_t>(row) * cols_ + col]; }
    // The characters of one row as code page 437 bytes.
    std::string row_text(int row) const;
    std::string dump() const;
    // Text drawn at another size than the cells' (the help beside a menu entry), run by run.
    struct TextRun {
        int x, y;
        uint32_t colour;
        std::string text;
    };
    std::vector<TextRun> text_runs() const;
    // Fills that do not cover whole cells, and blended fills, in drawing order.
    struct FillRun {
        bool blended;
        int x, y, w, h;
        uint32_t colour;
    };
    std::vector<FillRun> fill_runs() const;
    int cols() const { return cols_; }
    int rows() const { return rows_; }

private:
    struct Overlay {
        std::string kind;  // fill, blend, text, image
        int x, y, w, h;
        uint32_t colour, last_colour;
        std::string text;
    };
    void add_fill(const char* kind, int x, int y, int w, int h, uint32_t argb);
    int win_w_, win_h_, cw_, ch_, cols_, rows_;
    std::vector<Cell> cells_;
    std::vector<Overlay> overlays_;
};

// A texture handle the recorder knows the size of (the splash image in tests).
SDL_Texture* fake_texture(int w, int h);
