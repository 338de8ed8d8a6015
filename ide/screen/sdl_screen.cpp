#include "screen/sdl_screen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "host/host_window.h"

static void set_colour(uint32_t argb) {
    SDL_SetRenderDrawColor(g_app.renderer, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
}

SdlScreen::SdlScreen() { SDL_AddEventWatch(watch_events, this); }

SdlScreen::~SdlScreen() {
    SDL_DelEventWatch(watch_events, this);
    if (kept_) SDL_DestroyTexture(kept_);
}

// A renderer that lost its textures' contents (Direct3D after a device change) draws the next
// frame afresh; a window that was uncovered, shown or resized is given the picture again.
int SDLCALL SdlScreen::watch_events(void* self, SDL_Event* e) {
    auto* screen = static_cast<SdlScreen*>(self);
    if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) {
        screen->kept_valid_ = false;
        screen->on_window_ = false;
    }
    if (e->type == SDL_WINDOWEVENT) {
        switch (e->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: screen->on_window_ = false; break;
        default: break;
        }
    }
    return 0;
}

void SdlScreen::add(Op::Kind kind, int x, int y, int w, int h, uint32_t colour, unsigned char ch, SDL_Texture* tex) {
    Op op{};  // zeroed padding: frames are compared byte for byte
    op.kind = kind;
    op.ch = ch;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.colour = colour;
    op.tex = tex;
    ops_.push_back(op);
}

void SdlScreen::fill(int x, int y, int w, int h, uint32_t argb) { add(Op::fill, x, y, w, h, argb | 0xFF000000u); }

void SdlScreen::blend_fill(int x, int y, int w, int h, uint32_t argb) { add(Op::blend, x, y, w, h, argb); }

void SdlScreen::glyph(int x, int y, int w, int h, unsigned char ch, uint32_t fg, bool smooth) {
    add(smooth && g_app.font_tex_smooth ? Op::smooth : Op::glyph, x, y, w, h, fg, ch);
}

void SdlScreen::image(SDL_Texture* tex, int x, int y, int w, int h) { add(Op::image, x, y, w, h, 0, 0, tex); }

bool SdlScreen::image_size(SDL_Texture* tex, int& w, int& h) {
    return SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) == 0;
}

void SdlScreen::clear() { ops_.clear(); }

// Draws the operations (those listed in indices, or all) in their order.
void SdlScreen::draw_ops(const std::vector<Op>& ops, const std::vector<uint32_t>* indices) {
    SDL_Renderer* r = g_app.renderer;
    size_t n = indices ? indices->size() : ops.size();
    for (size_t k = 0; k < n; ++k) {
        const Op& op = ops[indices ? (*indices)[k] : k];
        SDL_Rect dst{op.x, op.y, op.w, op.h};
        switch (op.kind) {
        case Op::fill:
            set_colour(op.colour);
            SDL_RenderFillRect(r, &dst);
            break;
        case Op::blend:
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            set_colour(op.colour);
            SDL_RenderFillRect(r, &dst);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            break;
        case Op::glyph:
        case Op::smooth: {
            SDL_Texture* tex = op.kind == Op::smooth ? g_app.font_tex_smooth : g_app.font_tex;
            if (!tex) break;
            SDL_Rect src{(op.ch % 16) * 8, (op.ch / 16) * 16, 8, 16};
            SDL_SetTextureColorMod(tex, (op.colour >> 16) & 0xFF, (op.colour >> 8) & 0xFF, op.colour & 0xFF);
            SDL_RenderCopy(r, tex, &src, &dst);
            break;
        }
        case Op::image: SDL_RenderCopy(r, op.tex, nullptr, &dst); break;
        }
    }
}

void SdlScreen::sort_into_bands(const std::vector<Op>& ops, std::vector<std::vector<uint32_t>>& bands) const {
    size_t count = static_cast<size_t>(std::max((g_app.win_h + band_h_ - 1) / band_h_, 1));
    bands.resize(count);
    for (auto& b : bands) b.clear();
    for (size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        if (op.h <= 0 || op.y >= g_app.win_h || op.y + op.h <= 0) continue;
        size_t first = static_cast<size_t>(std::max(op.y, 0) / band_h_);
        size_t last = std::min(static_cast<size_t>((op.y + op.h - 1) / band_h_), count - 1);
        for (size_t b = first; b <= last; ++b) bands[b].push_back(static_cast<uint32_t>(i));
    }
}

// A glyph or image copied across a band border is drawn whole: a scaled copy cut at a clip
// edge does not give the same pixels as the uncut one. Every band it touches is drawn again
// when one of them is.
void SdlScreen::join_scaled_copies(std::vector<bool>& dirty) const {
    for (bool grew = true; grew;) {
        grew = false;
        for (const Op& op : ops_) {
            if (op.kind == Op::fill || op.kind == Op::blend || op.h <= 0) continue;
            size_t first = static_cast<size_t>(std::max(op.y, 0) / band_h_);
            size_t last = std::min(static_cast<size_t>(std::max(op.y + op.h - 1, 0) / band_h_), dirty.size() - 1);
            if (first >= last || first >= dirty.size()) continue;
            bool some = false, all = true;
            for (size_t b = first; b <= last; ++b) {
                some = some || dirty[b];
                all = all && dirty[b];
            }
            if (!some || all) continue;
            for (size_t b = first; b <= last; ++b) dirty[b] = true;
            grew = true;
        }
    }
}

bool SdlScreen::band_changed(size_t band) const {
    if (band >= shown_bands_.size()) return true;
    const auto& now = bands_[band];
    const auto& was = shown_bands_[band];
    if (now.size() != was.size()) return true;
    for (size_t k = 0; k < now.size(); ++k)
        if (std::memcmp(&ops_[now[k]], &shown_[was[k]], sizeof(Op)) != 0) return true;
    return false;
}

// The texture that keeps the last picture, at the window's size; false where the renderer
// cannot draw into textures.
bool SdlScreen::ready_kept_texture() {
    if (kept_ && kept_w_ == g_app.win_w && kept_h_ == g_app.win_h) return true;
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
    kept_valid_ = false;
    if (!SDL_RenderTargetSupported(g_app.renderer) || g_app.win_w <= 0 || g_app.win_h <= 0) return false;
    kept_ =
        SDL_CreateTexture(g_app.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, g_app.win_w, g_app.win_h);
    if (!kept_) return false;
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    kept_w_ = g_app.win_w;
    kept_h_ = g_app.win_h;
    return true;
}

void SdlScreen::present() {
    SDL_Renderer* r = g_app.renderer;
    bool kept = ready_kept_texture();
    if (!kept) {
        // No texture to keep the picture in: every present draws the whole frame.
        set_colour(kBlack);
        SDL_RenderClear(r);
        draw_ops(ops_, nullptr);
        SDL_RenderPresent(r);
        shown_.swap(ops_);
        return;
    }
    band_h_ = std::max(cell_h(), 1);
    sort_into_bands(ops_, bands_);
    std::vector<bool> dirty(bands_.size());
    for (size_t b = 0; b < bands_.size(); ++b) dirty[b] = !kept_valid_ || band_changed(b);
    join_scaled_copies(dirty);
    bool any = false;
    for (size_t b = 0; b < bands_.size();) {
        if (!dirty[b]) {
            ++b;
            continue;
        }
        size_t end = b;
        std::vector<uint32_t> indices;
        for (; end < bands_.size() && dirty[end]; ++end)
            indices.insert(indices.end(), bands_[end].begin(), bands_[end].end());
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        if (!any) SDL_SetRenderTarget(r, kept_);
        any = true;
        SDL_Rect clip{0, static_cast<int>(b) * band_h_, g_app.win_w, static_cast<int>(end - b) * band_h_};
        SDL_RenderSetClipRect(r, &clip);
        set_colour(kBlack);
        SDL_RenderFillRect(r, &clip);
        draw_ops(ops_, &indices);
        b = end;
    }
    if (any) {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderTarget(r, nullptr);
        shown_.swap(ops_);
        shown_bands_.swap(bands_);
        kept_valid_ = true;
    } else if (on_window_) {
        return;  // the window already shows this picture
    }
    SDL_RenderCopy(r, kept_, nullptr, nullptr);
    SDL_RenderPresent(r);
    on_window_ = true;
}

void present_frame() {
    if (auto* screen = dynamic_cast<SdlScreen*>(g_screen)) screen->present();
    else SDL_RenderPresent(g_app.renderer);
}

// An OpenGL renderer that is a software rasteriser (no GPU) costs several times what SDL's own
// software renderer does for the same picture.
static bool gl_in_software(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned);  // one calling convention on x86-64
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    std::string s(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (s.find(soft) != std::string::npos) return true;
    return false;
}

SDL_Renderer* create_renderer(SDL_Window* window) {
    // The software renderer's picture reaches the window as it is (X11 shared memory, GDI): SDL
    // would otherwise upload it through a texture of an accelerated renderer, which is the
    // software rasteriser again where there is no GPU. SDL_FRAMEBUFFER_ACCELERATION still decides.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A renderer the user named (SDL_RENDER_DRIVER) is kept whatever it costs.
    if (r && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && gl_in_software(r)) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Surface* build_font_atlas() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    auto* pixels = static_cast<unsigned char*>(s->pixels);
    for (int c = 0; c < 256; ++c)
        for (int row = 0; row < 16; ++row) {
            unsigned char bits = g_font8x16[c * 16 + row];
            auto* line = reinterpret_cast<uint32_t*>(pixels + ((c / 16) * 16 + row) * s->pitch);
            for (int col = 0; col < 8; ++col)
                if (bits & (0x80 >> col)) line[(c % 16) * 8 + col] = 0xFFFFFFFFu;
        }
    return s;
}

static SDL_Texture* atlas_texture(SDL_Surface* atlas, SDL_ScaleMode mode) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(g_app.renderer, atlas);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, mode);
    }
    return t;
}

void create_font_textures() {
    SDL_Surface* atlas = build_font_atlas();
    if (!atlas) return;
    if (g_app.font_tex) SDL_DestroyTexture(g_app.font_tex);
    g_app.font_tex = atlas_texture(atlas, SDL_ScaleModeNearest);
    if (g_app.font_tex_smooth) SDL_DestroyTexture(g_app.font_tex_smooth);
    g_app.font_tex_smooth = atlas_texture(atlas, SDL_ScaleModeLinear);
    SDL_FreeSurface(atlas);
}

SDL_Surface* load_image_gdiplus(const std::string& path) { return host::load_image(path); }
