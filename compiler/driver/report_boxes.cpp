// The console report boxes. Their frame characters are CP437 bytes, written as UTF-8 instead
// when the console shows UTF-8 (a Linux terminal in a UTF-8 locale).
#include "driver/report_boxes.h"

#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/host/host.h"

namespace {

// Columns between the two side characters, which bring a line to 64.
constexpr int kInner = 62;

// The double-line frame characters of code page 437 and their UTF-8 bytes.
struct FrameChar {
    unsigned char cp437;
    const char* utf8;
};
constexpr FrameChar kFrame[] = {{186, "\u2551"}, {187, "\u2557"}, {188, "\u255D"}, {185, "\u2563"},
                                {200, "\u255A"}, {201, "\u2554"}, {204, "\u2560"}, {205, "\u2550"}};

// Gives one frame character as a string, because the UTF-8 form takes several bytes. A code that
// is not in kFrame comes back as its single raw byte in either mode.
std::string frame(unsigned char c, bool utf8) {
    if (utf8)
        for (const auto& f : kFrame)
            if (f.cp437 == c) return f.utf8;
    return std::string(1, static_cast<char>(c));
}

// The console is asked once and the answer kept, so all boxes of a run use the same encoding.
bool frames_in_utf8() {
    static const bool utf8 = ts::host::console_is_utf8();
    return utf8;
}

std::string rule(unsigned char left, unsigned char right) {
    const bool utf8 = frames_in_utf8();
    std::string s = frame(left, utf8);
    // The bar may be several bytes long, so the loop appends it once per column instead of filling
    // by character count.
    const std::string bar = frame(205, utf8);
    for (int i = 0; i < kInner; ++i) s += bar;
    return s + frame(right, utf8);
}

}  // namespace

std::string box_top() { return rule(201, 187); }
std::string box_mid() { return rule(204, 185); }
std::string box_bot() { return rule(200, 188); }

std::string box_line(const std::string& text) {
    const std::string side = frame(186, frames_in_utf8());
    std::string s = side + text;
    // The size is unsigned, so without this test a longer text would make the subtraction wrap to
    // a huge count. Such a text is not cut but pushes the right side outwards. The 38 characters
    // of the failure title get 24 spaces.
    if (text.size() < kInner) s.append(kInner - text.size(), ' ');
    return s + side;
}

void BasicCompiler::print_banner() {
    std::cout << box_top() << "\n"
              << box_line("     TarselBASIC 7.1 Compiler v" + VERSION) << "\n"
              << box_line("     " + COPYRIGHT_LINE) << "\n"
              << box_bot() << "\n\n";
}

// The messages go below the box, not inside it, so their length does not matter to the frame.
void BasicCompiler::print_errors(const std::vector<std::string>& messages) {
    std::cerr << "\n"
              << box_top() << "\n"
              << box_line(std::string(20, ' ') + "COMPILATION FAILED") << "\n"
              << box_bot() << "\n\n";
    for (const auto& m : messages) std::cerr << "  " << m << "\n" << std::flush;
}
