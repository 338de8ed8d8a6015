// Glyphs of code page 437 that the console fonts may lack, drawn for this project: faces, card
// suits, notes, arrows and shades. Rows top to bottom, bit 7 the leftmost pixel.
#pragma once

#include <cstdint>

struct OwnGlyph {
    uint16_t unicode;
    unsigned char rows[16];
};

extern const OwnGlyph kOwnGlyphs[];
extern const int kOwnGlyphCount;
