// The system clipboard for code page 437 text: converted to and from Unicode on the way.
#pragma once

#include <string>

std::string cp437_to_utf8(const std::string& text);
// Every byte as the glyph the screen shows, the control range included (byte 0 as a blank).
std::string cp437_glyphs_to_utf8(const std::string& text);
// Characters outside code page 437 become '?'; a carriage return before a line feed is dropped.
std::string utf8_to_cp437(const std::string& text);

bool clipboard_put_text(const std::string& cp437);
std::string clipboard_get_text();
