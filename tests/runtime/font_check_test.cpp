// The checks a TrueType file passes before the rasteriser reads it: every glyph of real fonts is
// accepted, and each kind of damage the rasteriser would read past or loop on is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include "fonts/gfx_font_check.h"
}

namespace {

using Bytes = std::vector<unsigned char>;

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// A font that cannot be opened gives an empty vector rather than an error, which is why the first
// test asserts that the bytes are not empty.
Bytes read_font(const std::string& name) {
    std::ifstream in(kDejaVu + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// TrueType numbers are stored high byte first. There is no bounds check, so offsets must lie
// inside the vector.
uint32_t be16(const Bytes& b, size_t at) { return b[at] << 8 | b[at + 1]; }
// be16 returns an unsigned value, so shifting the upper half by 16 cannot overflow a signed int.
uint32_t be32(const Bytes& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }
// Keeps only the low 16 bits of v.
void put16(Bytes& b, size_t at, uint32_t v) {
    b[at] = static_cast<unsigned char>(v >> 8);
    b[at + 1] = static_cast<unsigned char>(v);
}

// The table count is at byte 4 and the 16-byte directory entries start at byte 12, each with its
// tag first and its file offset 8 bytes in. Entry 1 therefore starts at 28 and its offset is read
// at 36. An absent table gives 0.
size_t table(const Bytes& b, const char* tag) {
    for (uint32_t i = 0; i < be16(b, 4); ++i)
        if (std::memcmp(&b[12 + 16 * i], tag, 4) == 0) return be32(b, 12 + 16 * i + 8);
    return 0;
}

// Where glyph g's outline starts in the file (the fonts here have long locations).
size_t outline(const Bytes& b, uint32_t g) { return table(b, "glyf") + be32(b, table(b, "loca") + 4 * g); }

// A successful check also fills the layout that rt_truetype_check_glyph needs, so it has to run
// before any glyph is checked.
bool file_ok(const Bytes& b, rt_truetype_layout* layout) {
    return rt_truetype_check_file(b.data(), static_cast<long>(b.size()), layout) != 0;
}

TEST(FontCheck, AcceptsEveryGlyphOfRealFonts) {
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSansMono.ttf", "DejaVuSerif-Bold.ttf"}) {
        Bytes font = read_font(name);
        ASSERT_FALSE(font.empty()) << name;
        rt_truetype_layout layout;
        ASSERT_TRUE(file_ok(font, &layout)) << name;
        for (uint32_t g = 0; g < layout.glyphs; ++g)
            ASSERT_TRUE(rt_truetype_check_glyph(font.data(), &layout, g)) << name << " glyph " << g;
    }
}

TEST(FontCheck, RefusesDamagedFiles) {
    const Bytes whole = read_font("DejaVuSans.ttf");
    // Each damage changes one thing. Twelve bytes hold the header but no directory entry. The cmap
    // case relies on this font's first subtable starting 44 bytes into the table, with its search
    // range 8 bytes further. The hhea field at 34 counts the long metrics, and the head field at
    // 50 allows only 0 or 1 as the kind of locations.
    struct Case {
        const char* what;
        void (*damage)(Bytes&);
    } cases[] = {
        {"cut short", [](Bytes& b) { b.resize(b.size() / 2); }},
        {"no table directory", [](Bytes& b) { b.resize(12); }},
        {"too many tables", [](Bytes& b) { put16(b, 4, 0xFFFF); }},
        {"search fields that do not match the segments", [](Bytes& b) { put16(b, table(b, "cmap") + 44 + 8, 0xFFFE); }},
        {"more long metrics than glyphs", [](Bytes& b) { put16(b, table(b, "hhea") + 34, 0xFFFF); }},
        {"locations of a third kind", [](Bytes& b) { put16(b, table(b, "head") + 50, 2); }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one damage from hiding behind another.
        Bytes font = whole;
        c.damage(font);
        rt_truetype_layout layout;
        EXPECT_FALSE(file_ok(font, &layout)) << c.what;
    }
}

TEST(FontCheck, RefusesDamagedOutlines) {
    const Bytes whole = read_font("DejaVuSans.ttf");
    // These glyph numbers belong to DejaVuSans.ttf: 126 must be a composite and 0 must have two
    // contours, or the offsets below would hit other fields.
    const uint32_t kComposite = 126, kTwoContours = 0;
    // A glyph starts with a 10-byte header. In a composite the first part's flags follow at 10 and
    // its glyph number at 12; clearing flag bit 2 makes its arguments point numbers instead of
    // distances. With two contours, the ends are at 10 and 12 and the instruction length is at 14,
    // so writing 0 at 12 puts the second end below the first.
    struct Case {
        const char* what;
        uint32_t glyph;
        void (*damage)(Bytes&, size_t at, uint32_t glyph);
    } cases[] = {
        {"a composite made of itself", kComposite, [](Bytes& b, size_t at, uint32_t g) { put16(b, at + 12, g); }},
        {"a part that is no glyph", kComposite, [](Bytes& b, size_t at, uint32_t) { put16(b, at + 12, 0xFFFF); }},
        {"a part placed by points", kComposite,
         [](Bytes& b, size_t at, uint32_t) { put16(b, at + 10, be16(b, at + 10) & ~2u); }},
        {"contour ends falling", kTwoContours, [](Bytes& b, size_t at, uint32_t) { put16(b, at + 12, 0); }},
        {"instructions beyond the outline", kTwoContours,
         [](Bytes& b, size_t at, uint32_t) { put16(b, at + 14, 0xFFFF); }},
        {"points beyond the outline", kTwoContours, [](Bytes& b, size_t at, uint32_t) { put16(b, at + 12, 0xFFF0); }},
    };
    for (const Case& c : cases) {
        Bytes font = whole;
        rt_truetype_layout layout;
        ASSERT_TRUE(file_ok(font, &layout));
        // The glyph must pass undamaged first, so that the refusal below can only come from the
        // damage.
        ASSERT_TRUE(rt_truetype_check_glyph(font.data(), &layout, c.glyph)) << c.what;
        // The damage changes bytes but not the size or the tables' places, so the layout from the
        // undamaged file still applies.
        c.damage(font, outline(font, c.glyph), c.glyph);
        EXPECT_FALSE(rt_truetype_check_glyph(font.data(), &layout, c.glyph)) << c.what;
    }
}

}  // namespace
