// Line builders of the console report boxes: 64 characters wide, CP437 double-line characters.
#pragma once

#include <string>

std::string box_top();
std::string box_mid();
std::string box_bot();
std::string box_line(const std::string& text);
