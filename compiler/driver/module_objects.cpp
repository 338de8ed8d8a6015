// Module objects tell the build that links them what they need through the names of the
// external symbols they define: TSL6_MODINIT_<M> (initialiser), TSL6_GFX_<M> (graphics),
// TSL6_ERR_<M> (error trapping) and TSL6_LIB_<hex>_<M> (a library, its name in hex), and list
// where they first call procedures of other objects in a section that no link keeps, so that a
// link that finds one nowhere can point at the call; another such section holds the headings of
// the procedures they define and declare, which the build compares across modules. The scan reads the COFF symbol and
// section tables directly and trusts no count or offset in the file.
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/file_util.h"
#include "ir/program_symbols.h"

namespace {

constexpr size_t kHeaderSize = 20;
constexpr size_t kSymbolSize = 18;

uint32_t read_u32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t read_u16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// The name of the symbol record at `rec`; long names live in the string table.
std::string symbol_name(const std::string& b, size_t rec, size_t strings) {
    if (read_u32(b, rec) != 0) {
        std::string shortname = b.substr(rec, 8);
        return shortname.substr(0, shortname.find('\0'));
    }
    uint64_t at = static_cast<uint64_t>(strings) + read_u32(b, rec + 4);
    if (at >= b.size()) return "";
    size_t end = b.find('\0', at);
    return b.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes the hex pairs of a library marker; false when a pair is not two hex digits or
// spells a NUL byte.
bool decode_hex_name(const std::string& hex, std::string& out) {
    out.clear();
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = hex_digit(hex[i]), lo = hex_digit(hex[i + 1]);
        if (hi < 0 || lo < 0 || (hi | lo) == 0) return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

struct Markers {
    std::vector<std::string>& inits;
    bool& gfx;
    bool& err;
    std::vector<std::string>& libs;
};

void take_marker(const std::string& name, const std::string& path, Markers& m) {
    if (starts_with(name, "TSL6_MODINIT_")) {
        m.inits.push_back(name);
    } else if (starts_with(name, "TSL6_GFX_")) {
        m.gfx = true;
    } else if (starts_with(name, "TSL6_ERR_")) {
        m.err = true;
    } else if (starts_with(name, "TSL6_LIB_")) {
        std::string rest = name.substr(9);
        std::string lib;
        if (!decode_hex_name(rest.substr(0, rest.find('_')), lib)) {
            std::cerr << " Warning: ignoring the damaged library marker " << name << " in " << path << std::endl;
        } else if (!lib.empty()) {
            m.libs.push_back(lib);
        }
    }
}

}  // namespace

// The stem is spelled one to one, so that modules a.b.bas and a_b.bas of one build keep apart.
std::string BasicCompiler::module_init_name(const std::string& source_path) {
    return "TSL6_MODINIT_" + ts::ir::symbol_word(std::filesystem::path(source_path).stem().string());
}

namespace {

// Calls take with the name of every external symbol that the object defines; false when the
// file is no x86-64 COFF object.
template <class Take>
bool each_defined_symbol(const std::string& path, Take take) {
    std::string b;
    if (!read_whole_file(path, b)) return false;
    if (b.size() < kHeaderSize || read_u16(b, 0) != 0x8664) return false;
    uint64_t table = read_u32(b, 8), count = read_u32(b, 12);
    uint64_t strings = table + kSymbolSize * count;
    if (table == 0 || strings > b.size()) return false;
    for (uint64_t i = 0; i < count;) {
        size_t rec = static_cast<size_t>(table + kSymbolSize * i);
        auto section = static_cast<int16_t>(read_u16(b, rec + 12));
        auto storage = static_cast<unsigned char>(b[rec + 16]);
        auto aux = static_cast<unsigned char>(b[rec + 17]);
        if (section > 0 && storage == 2) take(symbol_name(b, rec, static_cast<size_t>(strings)));
        i += 1 + aux;
    }
    return true;
}

}  // namespace

bool BasicCompiler::scan_obj(const std::string& path, std::vector<std::string>& inits, bool& gfx, bool& err,
                             std::vector<std::string>& libs) {
    Markers m{inits, gfx, err, libs};
    return each_defined_symbol(path, [&](const std::string& name) { take_marker(name, path, m); });
}

bool BasicCompiler::object_defines(const std::string& path, const std::string& symbol) {
    bool found = false;
    each_defined_symbol(path, [&](const std::string& name) { found = found || name == symbol; });
    return found;
}

namespace {

// The section of a module object that lists its first calls of outside procedures, one
// "<symbol> <line>:<column>" line each. It is marked for information only, so no link keeps it.
constexpr char kCallSection[] = ".tslcall";
constexpr size_t kSectionHeaderSize = 40;

// The bytes of the named section, or "" when the file has none or is no x86-64 COFF object.
std::string section_bytes(const std::string& path, const std::string& name) {
    std::string b;
    if (!read_whole_file(path, b)) return "";
    if (b.size() < kHeaderSize || read_u16(b, 0) != 0x8664) return "";
    const uint64_t count = read_u16(b, 2);
    const uint64_t first = kHeaderSize + read_u16(b, 16);
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t at = first + kSectionHeaderSize * i;
        if (at + kSectionHeaderSize > b.size()) return "";
        std::string own = b.substr(static_cast<size_t>(at), 8);
        if (own.substr(0, own.find('\0')) != name) continue;
        const uint64_t size = read_u32(b, static_cast<size_t>(at) + 16);
        const uint64_t data = read_u32(b, static_cast<size_t>(at) + 20);
        if (data + size > b.size()) return "";
        return b.substr(static_cast<size_t>(data), static_cast<size_t>(size));
    }
    return "";
}

// The lines of the named section.
std::vector<std::string> section_lines(const std::string& path, const std::string& name) {
    std::vector<std::string> lines;
    const std::string text = section_bytes(path, name);
    for (size_t begin = 0; begin < text.size();) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

}  // namespace

namespace {

// The section of a module object that holds its procedure headings (module_procedures.cpp): an
// "M <file>" line naming the module's source, then one "<role> <key> <code> <place> <text>" line
// per heading.
constexpr char kHeadingSection[] = ".tslproc";
// The same for its COMMON variables (module_commons.cpp): after the "M <file>" line, one
// "<block> <position> <positions> <code> <place> <text>" line per variable.
constexpr char kCommonSection[] = ".tslcmn";

// A line as NASM data: a backquoted string, whose escapes keep any byte of a file name intact.
std::string data_line(const std::string& line) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "    db `";
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '`' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || b >= 0x7F) {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
    return out + "`, 10\n";
}

// A section of heading lines: the "M <file>" line, then the lines.
std::string heading_lines_section(const char* name, const std::string& file, const std::vector<std::string>& lines) {
    if (lines.empty()) return "";
    std::string text = std::string("section ") + name + " info\n" + data_line("M " + file);
    for (const std::string& line : lines) text += data_line(line);
    return text;
}

// The heading lines of the named section of a module object, each split into its first `count`
// words and the text after them; a line of fewer words is left out. `file` becomes the file the
// "M" line names.
std::vector<std::vector<std::string>> heading_lines(const std::string& path, const char* name, size_t count,
                                                    std::string& file) {
    std::vector<std::vector<std::string>> split;
    for (const std::string& line : section_lines(path, name)) {
        if (line.rfind("M ", 0) == 0) {
            file = line.substr(2);
            continue;
        }
        std::vector<std::string> words;
        size_t at = 0;
        while (words.size() < count) {
            const size_t blank = line.find(' ', at);
            if (blank == std::string::npos) break;
            words.push_back(line.substr(at, blank - at));
            at = blank + 1;
        }
        if (words.size() < count) continue;
        words.push_back(line.substr(at));
        split.push_back(std::move(words));
    }
    return split;
}

// A place is one word of a heading line; an included file's name may hold blanks.
std::string place_word(const std::string& place) {
    std::string word;
    for (char c : place) word += c == '%' ? "%25" : c == ' ' ? "%20" : std::string(1, c);
    return word;
}

std::string place_of_word(const std::string& word) {
    std::string place;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word.compare(i, 3, "%20") == 0 || word.compare(i, 3, "%25") == 0) {
            place += word[i + 2] == '0' ? ' ' : '%';
            i += 2;
        } else {
            place += word[i];
        }
    }
    return place;
}

// A whole number of a heading line; -1 when the word is none.
int heading_number(const std::string& word) {
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(word);
}

}  // namespace

// A call's position may name an included file, whose name may hold any byte.
std::string BasicCompiler::call_sites_section(const std::map<std::string, std::string>& sites) {
    if (sites.empty()) return "";
    std::string text = std::string("section ") + kCallSection + " info\n";
    for (const auto& [symbol, position] : sites) text += data_line(symbol + " " + position);
    return text;
}

std::string BasicCompiler::headings_section(const std::string& file, const std::vector<ProcHeading>& headings) {
    std::vector<std::string> lines;
    for (const ProcHeading& h : headings)
        lines.push_back(std::string(1, static_cast<char>(h.role)) + " " + h.key + " " + h.code + " " +
                        place_word(h.place) + " " + h.text);
    return heading_lines_section(kHeadingSection, file, lines);
}

std::vector<ProcHeading> BasicCompiler::object_headings(const std::string& path, std::string& file) {
    std::vector<ProcHeading> headings;
    // The role, then three words, then the text.
    for (const auto& words : heading_lines(path, kHeadingSection, 4, file)) {
        if (words[0].size() != 1 || std::string("PDVC").find(words[0][0]) == std::string::npos) continue;
        ProcHeading h;
        h.role = static_cast<ProcHeading::Role>(words[0][0]);
        h.key = words[1];
        h.code = words[2];
        h.place = place_of_word(words[3]);
        h.text = words[4];
        headings.push_back(std::move(h));
    }
    return headings;
}

std::string BasicCompiler::commons_section(const std::string& file, const std::vector<CommonHeading>& headings) {
    std::vector<std::string> lines;
    for (const CommonHeading& h : headings)
        lines.push_back(h.block + " " + std::to_string(h.position) + " " + std::to_string(h.positions) + " " + h.code +
                        " " + place_word(h.place) + " " + h.text);
    return heading_lines_section(kCommonSection, file, lines);
}

std::vector<CommonHeading> BasicCompiler::object_commons(const std::string& path, std::string& file) {
    std::vector<CommonHeading> headings;
    for (const auto& words : heading_lines(path, kCommonSection, 5, file)) {
        CommonHeading h;
        h.block = words[0];
        h.position = heading_number(words[1]);
        h.positions = heading_number(words[2]);
        if (h.position < 0 || h.positions < 1) continue;
        h.code = words[3];
        h.place = place_of_word(words[4]);
        h.text = words[5];
        headings.push_back(std::move(h));
    }
    return headings;
}

std::map<std::string, std::string> BasicCompiler::object_call_sites(const std::string& path) {
    std::map<std::string, std::string> sites;
    for (const std::string& line : section_lines(path, kCallSection)) {
        const size_t blank = line.find(' ');
        if (blank != std::string::npos && blank > 0) sites.emplace(line.substr(0, blank), line.substr(blank + 1));
    }
    return sites;
}
