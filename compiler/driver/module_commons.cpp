// COMMON across the modules of one build. The linker joins COMMON variables by their position in
// their block: the main program makes the storage of each position ("TSL6COM_<block>_<n>") and
// every module's COMMON names it, so a module whose COMMON has other kinds at a position, or more
// positions than the main program's, would read and write storage of another size or kind, or
// find none. Two guards, as for procedures (module_procedures.cpp):
// - before the link, each module's COMMON variables are compared with the main program's, and each
//   that disagrees is told with both places;
// - the main program defines one symbol per COMMON variable whose name holds its block, position
//   and kinds, and a module refers to one per variable of its own, so that a link of objects the
//   build does not look into (module objects in a library) fails on a disagreement too, and the
//   link explanation names the main program's COMMON.
#include <iostream>
#include <regex>

#include "driver/basic_compiler.h"
#include "ir/program_symbols.h"

namespace {

constexpr char kJoined[] = "COMMON joins variables by their order, not by their names";
constexpr char kShorter[] = "a module's COMMON block may be shorter than the main program's, not longer";

std::string place_of(const CommonHeading& h, const std::string& file) {
    return h.text + " in " + file + " at " + h.place;
}

// The main program's variable whose positions hold `position` of the block, or null.
const CommonHeading* covering(const std::vector<CommonHeading>& main, const std::string& block, int position) {
    for (const CommonHeading& h : main)
        if (h.block == block && h.position <= position && position < h.position + h.positions) return &h;
    return nullptr;
}

// The main program's last variable of the block, or null when it has none.
const CommonHeading* last_of(const std::vector<CommonHeading>& main, const std::string& block) {
    const CommonHeading* last = nullptr;
    for (const CommonHeading& h : main)
        if (h.block == block) last = &h;
    return last;
}

// The block in BASIC terms, from its symbols' spelling of it: "N_" and its name as symbol_word
// spells it.
std::string block_words(const std::string& block) {
    if (block.rfind("N_", 0) != 0) return "the blank COMMON block";
    return "the COMMON block /" + ts::ir::symbol_word_text(std::string_view(block).substr(2)) + "/";
}

}  // namespace

// The program's main source (of an EXE or a DLL) makes the storage; a module compiled apart refers.
std::string BasicCompiler::common_symbols() const {
    std::string text;
    for (const CommonHeading& h : common_headings) {
        const std::string symbol = ts::ir::common_symbol(h.block, h.position, h.code);
        text += module_mode && !dll_build ? "extern " + symbol + "\n    dq " + symbol + "\n"
                                          : "global " + symbol + "\n" + symbol + ":\n";
    }
    return text.empty() ? "" : "section .rdata\n" + text;
}

bool BasicCompiler::commons_agree() const {
    bool agree = true;
    for (const auto& object : objects) {
        std::string file = object;
        const std::vector<CommonHeading> theirs = object_commons(object, file);
        // Past a variable of another number of positions the block's places no longer line up.
        std::set<std::string> told;
        for (const CommonHeading& h : theirs) {
            if (told.count(h.block) != 0) continue;
            const CommonHeading* mine = covering(common_headings, h.block, h.position);
            if (mine && mine->position == h.position && mine->code == h.code) continue;
            agree = false;
            if (mine) {
                std::cerr
                    << "Error: the COMMON does not match the main program's COMMON at the same place of the block ("
                    << kJoined << "): " << place_of(h, file) << ", " << place_of(*mine, source_file) << std::endl;
                if (mine->position != h.position || mine->positions != h.positions) told.insert(h.block);
                continue;
            }
            told.insert(h.block);
            if (const CommonHeading* last = last_of(common_headings, h.block)) {
                std::cerr << "Error: the COMMON goes past the end of the main program's COMMON block, which makes the "
                          << "block's storage (" << kShorter << "): " << place_of(h, file) << ", "
                          << place_of(*last, source_file) << std::endl;
            } else {
                std::cerr << "Error: the main program has no COMMON statement for " << block_words(h.block)
                          << ", and the main program's COMMON statements make a block's storage: " << place_of(h, file)
                          << std::endl;
            }
        }
    }
    return agree;
}

int BasicCompiler::explain_common_link(const std::set<std::string>& undefined) const {
    static const std::regex storage("TSL6COM_(.+?)_[0-9]+(_UB[0-9]+|_LB[0-9]+|_ND)?");
    std::set<std::string> mismatched, beyond;
    std::vector<std::string> blocks_beyond;
    int told = 0;
    for (const std::string& symbol : undefined) {
        std::string block;
        int position = 0;
        std::smatch m;
        if (ts::ir::common_symbol_place(symbol, block, position)) {
            if (const CommonHeading* mine = covering(common_headings, block, position)) {
                mismatched.insert(block);
                std::cerr << "Error: a module of the program (one the build does not compare, such as a library's) "
                          << "does not match the main program's COMMON at the same place of the block (" << kJoined
                          << "): " << place_of(*mine, source_file) << std::endl;
                ++told;
                continue;
            }
        } else if (std::regex_match(symbol, m, storage)) {
            block = m[1];
        } else {
            continue;
        }
        if (beyond.insert(block).second) blocks_beyond.push_back(block);
    }
    // Positions past the main program's are left over where a variable before them disagrees.
    for (const std::string& block : blocks_beyond) {
        if (mismatched.count(block) != 0) continue;
        std::cerr << "Error: a module of the program has more COMMON variables in " << block_words(block)
                  << " than the main program, whose COMMON makes the block's storage (" << kShorter << ")";
        if (const CommonHeading* last = last_of(common_headings, block))
            std::cerr << "; the main program's block ends with " << place_of(*last, source_file) << std::endl;
        else std::cerr << "; the main program has no COMMON statement for that block." << std::endl;
        ++told;
    }
    return told;
}
