// Positions inside messages: the lowering's "line N: ..." and "at L:C", and a "<file>:L:C" that
// names the main file, count lines of the include-expanded text; they are rewritten to lines of
// the file the user edits, as the final " at " of every message is: the main file's, or an
// included file's ("line N of FILE: ...", "at FILE:L:C").
#include <regex>
#include <string>

#include "driver/preprocessor.h"

namespace {

uint32_t number_of(const std::string& digits) {
    unsigned long long n = 0;
    for (char c : digits) {
        n = n * 10 + static_cast<unsigned>(c - '0');
        if (n > UINT32_MAX) return UINT32_MAX;
    }
    return static_cast<uint32_t>(n);
}

std::string escaped(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

}  // namespace

std::string map_message_positions(const std::string& message, const std::string& main_file) {
    const std::string file_part = main_file.empty() ? "" : "|" + escaped(main_file) + ":";
    const std::regex position("(^line |\\bat " + file_part + ")([0-9]+)(:[0-9]+)?");
    std::string out;
    auto last = message.cbegin();
    for (std::sregex_iterator it(message.begin(), message.end(), position), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(last, m[0].first);
        const uint32_t line = number_of(m[2].str());
        const uint32_t column = m[3].matched ? number_of(m[3].str().substr(1)) : 1;
        const SourceLineMap::Place place = g_pp_line_map.place(line, column);
        const bool in_line = m[1].str() == "line ";
        if (place.file.empty()) {
            out += m[1].str();
            out += m[3].matched ? place.text() : std::to_string(place.line);
        } else if (in_line) {
            out += "line " + std::to_string(place.line) + " of " + place.file;
        } else {
            out += "at " + (m[3].matched ? place.text() : place.file + ":" + std::to_string(place.line));
        }
        last = m[0].second;
    }
    out.append(last, message.cend());
    return out;
}
