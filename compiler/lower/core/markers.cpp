// The marker symbols through which a separately compiled module tells the build that links it
// about itself: its initialiser (the program function's own name), graphics use, error trapping
// and the libraries it needs, each an exported i32 global whose name alone carries the fact.
#include <unordered_set>

#include "lower/core/basic_lowerer.h"

void BasicLowerer::emit_marker_global(const std::string& name) {
    module.create_global(name, ts::ir::IrType::get_int32());
    module.exported_globals.insert(name);
}

std::string BasicLowerer::module_name() const {
    static const std::string prefix = "TSL6_MODINIT_";
    return module_init_symbol.size() >= prefix.size() ? module_init_symbol.substr(prefix.size()) : std::string();
}

void BasicLowerer::emit_error_marker() { emit_marker_global("TSL6_ERR_" + module_name()); }

// The hex part never holds "_", so the reader finds its end at the first "_".
std::string BasicLowerer::hex_of(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

void BasicLowerer::emit_trailing_markers() {
    const std::string name = module_name();
    if (uses_graphics) emit_marker_global("TSL6_GFX_" + name);
    std::unordered_set<std::string> seen;
    for (const std::string& lib : link_libraries) {
        if (lib.empty() || !seen.insert(lib).second) continue;
        emit_marker_global("TSL6_LIB_" + hex_of(lib) + "_" + name);
    }
}
