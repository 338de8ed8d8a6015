// A large program's assembly cut into pieces that NASM assembles side by side: NASM handles a
// few megabytes a second, so one big file is most of a build's time.
//
// The cuts fall between functions. Each piece gets the module's header and extern lines, an
// extern for every symbol it uses from another piece, and symbols that were private to the
// module are reached through aliases whose names no C or BASIC code can spell, so the combined
// object exports nothing that could meet another definition at link time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Receives a piece's text in order, a chunk at a time.
using PieceWriter = std::function<void(std::size_t piece, std::string_view chunk)>;

// Cuts the text into at most `parts` pieces, the first holding everything outside the code
// section, and writes them; returns how many. 1 means the text was not cut and nothing was
// written (too little code, or a symbol that cannot be reached across pieces).
std::size_t split_assembly(const std::string& text, std::size_t parts, const PieceWriter& write);
