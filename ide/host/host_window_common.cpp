// Images through stb_image on every host: one decoder for PNG and BMP, no system library.
#include <SDL.h>

#include <cstring>

#include "host/host.h"
#include "host/host_window.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace host {

// Reads the whole file, lets stb_image expand it to four bytes per pixel and packs each R, G, B, A
// group into one ARGB value: bytes 10 20 30 FF become 0xFF102030. Rows are found through the
// surface's pitch, which may exceed w * 4. The decoder's buffer is freed even if no surface could
// be made, and the caller owns the surface returned.
SDL_Surface* load_image(const std::string& path) {
    std::string bytes;
    if (!read_file(path, bytes) || bytes.empty()) return nullptr;
    int w = 0, h = 0, comp = 0;
    unsigned char* rgba = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &comp, 4);
    if (!rgba) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
            const unsigned char* p = rgba + static_cast<size_t>(y) * w * 4;
            for (int x = 0; x < w; ++x, p += 4)
                row[x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
    }
    stbi_image_free(rgba);
    return s;
}

}  // namespace host
