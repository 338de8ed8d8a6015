// The screen target of the program: the SDL renderer and the two font atlas textures.
#pragma once

#include <SDL.h>

#include <string>

#include "screen.h"

class SdlScreen : public ScreenTarget {
public:
  void fill(int x, int y, int w, int h, uint32_t argb) override;
  void blend_fill(int x, int y, int w, int h, uint32_t argb) override;
  void glyph(int x, int y, int w, int h, unsigned char ch, uint32_t fg, bool smooth) override;
  void image(SDL_Texture* tex, int x, int y, int w, int h) override;
  bool image_size(SDL_Texture* tex, int& w, int& h) override;
  void clear() override;
};

// The 128x256 ARGB atlas: glyph c at ((c mod 16)*8, (c div 16)*16), set bits opaque white.
SDL_Surface* build_font_atlas();
// Decodes "flash.png" and the like into a new 32-bit ARGB surface, or null (the host's decoder).
SDL_Surface* load_image_gdiplus(const std::string& path);
// Makes font_tex (nearest) and font_tex_smooth (linear) of g_app from the atlas.
void create_font_textures();
