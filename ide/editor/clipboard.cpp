/*
 * Carries text between code page 437 bytes and the UTF-8 that SDL's clipboard uses. Outgoing bytes
 * are looked up in cp437_unicode and encoded one by one; incoming UTF-8 is decoded a sequence at a
 * time and searched for in the upper half of the same table. Malformed input decodes to 0xFFFD and
 * goes through the same search as other code points.
 */
#include "editor/clipboard.h"

#include <SDL.h>

#include "font/cp437_unicode.h"

// Writes three bytes at most, so u must be below 0x10000. For example 0xE9 becomes C3 A9.
static void append_utf8(std::string& out, uint32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

std::string cp437_to_utf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) append_utf8(out, c < 0x80 ? c : cp437_unicode[c]);
    return out;
}

std::string cp437_glyphs_to_utf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) append_utf8(out, c == 0 ? ' ' : cp437_unicode[c]);
    return out;
}

// One UTF-8 sequence from i; a malformed byte counts as itself and is not a character of ours.
static uint32_t next_code_point(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && extra == 0) return 0xFFFD;
    // Masks the length bits off the lead byte: E2 96 88 starts with 2 and ends as 0x2588.
    uint32_t u = extra ? c & (0x3F >> extra) : c;
    for (int k = 0; k < extra; ++k) {
        // i stays on the byte that broke the sequence, so the next call decodes it afresh.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return u;
}

static char cp437_byte(uint32_t u) {
    if (u < 0x80) return static_cast<char>(u);
    for (int c = 128; c < 256; ++c)
        if (cp437_unicode[c] == u) return static_cast<char>(c);
    return '?';
}

std::string utf8_to_cp437(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        uint32_t u = next_code_point(text, i);
        if (u == '\r' && i < text.size() && text[i] == '\n') continue;
        out += cp437_byte(u);
    }
    return out;
}

bool clipboard_put_text(const std::string& cp437) { return SDL_SetClipboardText(cp437_to_utf8(cp437).c_str()) == 0; }

std::string clipboard_get_text() {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string out = utf8_to_cp437(text);
    // SDL allocated the string, so it goes back through SDL_free once it is converted.
    SDL_free(text);
    return out;
}
