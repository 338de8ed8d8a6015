/*
 * Carries out the drawing calls on g_app.renderer and builds the font textures that glyph draws
 * from. create_font_textures needs the renderer and must succeed before text appears, as glyph
 * draws nothing without a texture.
 */
#include "sdl_screen.h"

#include "app_state.h"
#include "host/host_window.h"

static void set_colour(uint32_t argb) {
  SDL_SetRenderDrawColor(g_app.renderer, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
}

void SdlScreen::fill(int x, int y, int w, int h, uint32_t argb) {
  SDL_Rect r{x, y, w, h};
  // Forces full alpha, so colours given without an alpha byte work too.
  set_colour(argb | 0xFF000000u);
  SDL_RenderFillRect(g_app.renderer, &r);
}

void SdlScreen::blend_fill(int x, int y, int w, int h, uint32_t argb) {
  SDL_SetRenderDrawBlendMode(g_app.renderer, SDL_BLENDMODE_BLEND);
  SDL_Rect r{x, y, w, h};
  set_colour(argb);
  SDL_RenderFillRect(g_app.renderer, &r);
  // Blending is renderer state, so it is switched off again for the plain fills that follow.
  SDL_SetRenderDrawBlendMode(g_app.renderer, SDL_BLENDMODE_NONE);
}

void SdlScreen::glyph(int x, int y, int w, int h, unsigned char ch, uint32_t fg, bool smooth) {
  SDL_Texture* tex = smooth && g_app.font_tex_smooth ? g_app.font_tex_smooth : g_app.font_tex;
  if (!tex) return;
  // Picks the cell from the 16-column atlas: 'A' (65) lies at x 8, y 64.
  SDL_Rect src{(ch % 16) * 8, (ch / 16) * 16, 8, 16};
  SDL_Rect dst{x, y, w, h};
  // The atlas pixels are white, so multiplying by fg yields exactly fg. The alpha of fg is not
  // used.
  SDL_SetTextureColorMod(tex, (fg >> 16) & 0xFF, (fg >> 8) & 0xFF, fg & 0xFF);
  SDL_RenderCopy(g_app.renderer, tex, &src, &dst);
}

void SdlScreen::image(SDL_Texture* tex, int x, int y, int w, int h) {
  SDL_Rect dst{x, y, w, h};
  SDL_RenderCopy(g_app.renderer, tex, nullptr, &dst);
}

bool SdlScreen::image_size(SDL_Texture* tex, int& w, int& h) {
  return SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) == 0;
}

void SdlScreen::clear() {
  set_colour(kBlack);
  SDL_RenderClear(g_app.renderer);
}

// The caller owns the surface and frees it.
SDL_Surface* build_font_atlas() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  auto* pixels = static_cast<unsigned char*>(s->pixels);
  for (int c = 0; c < 256; ++c)
    for (int row = 0; row < 16; ++row) {
      unsigned char bits = g_font8x16[c * 16 + row];
      // pitch counts bytes, so the row is found through a byte pointer before the cast to pixels.
      auto* line = reinterpret_cast<uint32_t*>(pixels + ((c / 16) * 16 + row) * s->pitch);
      for (int col = 0; col < 8; ++col)
        if (bits & (0x80 >> col)) line[(c % 16) * 8 + col] = 0xFFFFFFFFu;
    }
  return s;
}

static SDL_Texture* atlas_texture(SDL_Surface* atlas, SDL_ScaleMode mode) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(g_app.renderer, atlas);
  if (t) {
    // Lets the background show through the atlas's transparent pixels.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, mode);
  }
  return t;
}

void create_font_textures() {
  SDL_Surface* atlas = build_font_atlas();
  // Without an atlas the existing textures stay in use; otherwise each is destroyed before its
  // replacement is stored, so repeated calls do not leak.
  if (!atlas) return;
  if (g_app.font_tex) SDL_DestroyTexture(g_app.font_tex);
  g_app.font_tex = atlas_texture(atlas, SDL_ScaleModeNearest);
  if (g_app.font_tex_smooth) SDL_DestroyTexture(g_app.font_tex_smooth);
  g_app.font_tex_smooth = atlas_texture(atlas, SDL_ScaleModeLinear);
  SDL_FreeSurface(atlas);
}

SDL_Surface* load_image_gdiplus(const std::string& path) { return host::load_image(path); }
