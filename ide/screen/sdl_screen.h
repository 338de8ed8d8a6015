// The screen target of the program: the SDL renderer and the two font atlas textures.
//
// A frame's drawing is recorded as a list of operations, not sent to the renderer at once. The
// window is cut into bands one cell row high; a band whose operations equal the last frame's
// is not drawn again. The changed bands alone are drawn into the kept texture (each run of them
// clipped to itself, a glyph or image across a band border drawn whole), which is copied to the
// window and presented; when no band changed nothing is presented (the picture is given again
// from the kept texture once the window was uncovered, shown or resized). An idle IDE draws one
// band twice a second, when the caret blinks.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "screen/screen.h"

class SdlScreen : public ScreenTarget {
public:
    SdlScreen();
    ~SdlScreen() override;
    void fill(int x, int y, int w, int h, uint32_t argb) override;
    void blend_fill(int x, int y, int w, int h, uint32_t argb) override;
    void glyph(int x, int y, int w, int h, unsigned char ch, uint32_t fg, bool smooth) override;
    void image(SDL_Texture* tex, int x, int y, int w, int h) override;
    bool image_size(SDL_Texture* tex, int& w, int& h) override;
    void clear() override;
    // Puts the frame drawn since clear() on the window and presents it.
    void present();

    struct Op {
        enum Kind : uint8_t { fill, blend, glyph, smooth, image } kind;
        unsigned char ch;
        int x, y, w, h;
        uint32_t colour;
        SDL_Texture* tex;
    };

private:
    void add(Op::Kind kind, int x, int y, int w, int h, uint32_t colour, unsigned char ch = 0,
             SDL_Texture* tex = nullptr);
    bool ready_kept_texture();
    void draw_ops(const std::vector<Op>& ops, const std::vector<uint32_t>* indices);
    void sort_into_bands(const std::vector<Op>& ops, std::vector<std::vector<uint32_t>>& bands) const;
    bool band_changed(size_t band) const;
    void join_scaled_copies(std::vector<bool>& dirty) const;
    static int SDLCALL watch_events(void* self, SDL_Event* e);
    std::vector<Op> ops_, shown_;
    // For each band, the indices of the operations that touch it, this frame's and the shown one's.
    std::vector<std::vector<uint32_t>> bands_, shown_bands_;
    int band_h_ = 16;
    SDL_Texture* kept_ = nullptr;
    int kept_w_ = 0, kept_h_ = 0;
    bool kept_valid_ = false;
    bool on_window_ = false;  // the last present showed shown_ and nothing has covered it since
};

// Presents the frame drawn since the last clear: through the SdlScreen when it is the target.
void present_frame();

// An accelerated renderer with vertical sync, else the software one; an OpenGL renderer that
// runs in software (no GPU) counts as none, unless SDL_RENDER_DRIVER asked for it.
SDL_Renderer* create_renderer(SDL_Window* window);

// The 128x256 ARGB atlas: glyph c at ((c mod 16)*8, (c div 16)*16), set bits opaque white.
SDL_Surface* build_font_atlas();
// Decodes "flash.png" and the like into a new 32-bit ARGB surface, or null (the host's decoder).
SDL_Surface* load_image_gdiplus(const std::string& path);
// Makes font_tex (nearest) and font_tex_smooth (linear) of g_app from the atlas.
void create_font_textures();
