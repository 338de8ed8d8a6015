// The console report boxes. Their characters are CP437 bytes written raw, never UTF-8.
#include "driver/report_boxes.h"

#include <iostream>

#include "driver/basic_compiler.h"

namespace {

constexpr int kInner = 62;

std::string rule(unsigned char left, unsigned char right) {
    std::string s(1, static_cast<char>(left));
    s.append(kInner, static_cast<char>(205));
    s += static_cast<char>(right);
    return s;
}

}  // namespace

std::string box_top() { return rule(201, 187); }
std::string box_mid() { return rule(204, 185); }
std::string box_bot() { return rule(200, 188); }

std::string box_line(const std::string& text) {
    std::string s(1, static_cast<char>(186));
    s += text;
    if (text.size() < kInner) s.append(kInner - text.size(), ' ');
    s += static_cast<char>(186);
    return s;
}

void BasicCompiler::print_banner() {
    std::cout << box_top() << "\n"
              << box_line("     TarselBASIC 7.1 Compiler v" + VERSION) << "\n"
              << box_line("     " + COPYRIGHT_LINE) << "\n"
              << box_bot() << "\n\n";
}

void BasicCompiler::print_errors(const std::vector<std::string>& messages) {
    std::cerr << "\n"
              << box_top() << "\n"
              << box_line(std::string(20, ' ') + "COMPILATION FAILED") << "\n"
              << box_bot() << "\n\n";
    for (const auto& m : messages) std::cerr << "  " << m << "\n" << std::flush;
}
