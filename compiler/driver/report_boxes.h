// Line builders of the console report boxes: 64 characters wide, double-line frames (CP437
// bytes, or UTF-8 on a UTF-8 console).
#pragma once

#include <string>

std::string box_top();
std::string box_mid();
std::string box_bot();
std::string box_line(const std::string& text);
