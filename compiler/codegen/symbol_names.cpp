// Assembler symbols of IR function and global names. QB64-style names that the runtime
// implements under its own names map through a fixed table; the program's own procedures and
// data carry symbols in a form of their own (ir/program_symbols.h); runtime and system names
// pass through; everything else keeps letters, digits and "_", turns the first type character
// into a readable ending and folds other punctuation into single underscores.
//
// An outside routine may have any name, also one that NASM reads as its own word (es, times,
// rax), so references to outside names are written with NASM's "$" that makes a word a symbol.
#include "codegen/code_generator.h"
#include "ir/module.h"
#include "ir/program_symbols.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace ts::codegen {

namespace {

const std::unordered_map<std::string, std::string>& builtin_map() {
    static const std::unordered_map<std::string, std::string> map = {
        {"RND", "rt_rnd"},
        {"_LOADIMAGE", "rt_loadimage"},
        {"_SETALPHA", "rt_setalpha"},
        {"_SCREENMOVE", "rt_screenmove"},
        {"_SNDPLAYCOPY", "rt_sndplaycopy"},
        {"_ATAN2", "rt_atan2"},
        {"_R2D", "rt_r2d"},
        {"_D2R", "rt_d2r"},
        {"_NEWIMAGE", "rt_newimage"},
        {"_FREEIMAGE", "rt_freeimage"},
        {"_PUTIMAGE", "rt_putimage"},
        {"_SNDOPEN", "rt_sndopen"},
        {"_SNDPLAY", "rt_sndplay"},
        {"_SNDLOOP", "rt_sndloop"},
        {"_SNDSTOP", "rt_sndstop"},
        {"_SNDPLAYING", "rt_sndplaying"},
        {"_WIDTH", "rt_width"},
        {"_HEIGHT", "rt_height"},
        {"_RGB32", "rt_rgb32"},
        {"_RGB", "rt_rgb"},
        {"_DEST", "rt_dest"},
        {"_DISPLAY", "rt_display_sdl"},
        {"_LIMIT", "rt_limit"},
        {"_TITLE", "rt_title_sdl"},
        {"_FULLSCREEN", "rt_fullscreen"},
        {"_MOUSEX", "rt_mousex"},
        {"_MOUSEY", "rt_mousey"},
        {"_MOUSEBUTTON", "rt_mousebutton"},
        {"_MOUSEINPUT", "rt_mouseinput"},
        {"_KEYCLEAR", "rt_keyclear"},
        {"_KEYDOWN", "rt_keydown"},
        {"INKEY_", "INKEY_"},
    };
    return map;
}

bool is_pass_through(const std::string& name) {
    static const std::unordered_set<std::string> names = {
        "_start",      "init_console", "main",     "GetStdHandle", "WriteConsoleA",  "ReadConsoleA", "ExitProcess",
        "CreateFileA", "CloseHandle",  "ReadFile", "WriteFile",    "SetFilePointer", "MessageBoxA",  "wsprintfA",
        "malloc",      "free",         "memcpy",   "strlen",       "strcmp",         "strcpy",       "strcat",
        "pow",         "sin",          "cos",      "tan",          "sqrt",           "exp",          "log",
        "rand",        "srand",        "time"};
    return name.rfind("rt_", 0) == 0 || names.count(name) != 0;
}

const char* type_ending(char c) {
    switch (c) {
    case '%': return "_i16";
    case '&': return "_i32";
    case '!': return "_f32";
    case '#': return "_f64";
    case '$': return "_str";
    case '@': return "_cur";
    default: return nullptr;
    }
}

bool is_word_byte(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '_';
}

// Punctuation folds into "_"; quotes, semicolon, control bytes and bytes from 0x80 are dropped.
bool is_punctuation(unsigned char b) {
    return b == 0x20 || b == 0x21 || (b >= 0x23 && b <= 0x26) || (b >= 0x28 && b <= 0x2F) || b == 0x3A ||
           (b >= 0x3C && b <= 0x40) || (b >= 0x5B && b <= 0x5E) || b == 0x60 || (b >= 0x7B && b <= 0x7E);
}

std::string rewrite(const std::string& name) {
    std::string out;
    out.reserve(name.size() + 4);
    bool ending_written = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(name[i]);
        const char* ending = (i > 0 && !ending_written) ? type_ending(static_cast<char>(b)) : nullptr;
        if (ending != nullptr) {
            out += ending;
            ending_written = true;
        } else if (is_word_byte(b)) {
            out += static_cast<char>(b);
        } else if (is_punctuation(b) && !out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    if (!out.empty() && out[0] >= '0' && out[0] <= '9') out.insert(out.begin(), '_');
    return out;
}

}  // namespace

std::string CodeGenerator::mangle_asm_symbol(const std::string& name) {
    if (name.empty()) return "";
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto& map = builtin_map();
    auto hit = map.find(upper);
    if (hit != map.end()) return hit->second;
    if (ts::ir::is_program_symbol(name) || is_pass_through(name)) return name;
    return rewrite(name);
}

std::string CodeGenerator::reference_symbol(const std::string& name) {
    std::string symbol = mangle_asm_symbol(name);
    if (symbol.empty() || ts::ir::is_program_symbol(symbol) || is_pass_through(symbol) || symbol.rfind("TSL6", 0) == 0)
        return symbol;
    return "$" + symbol;
}

// Names that other modules share (COMMON blocks, marker symbols) keep the form both sides
// agree on; every other global is the module's own.
std::string CodeGenerator::global_symbol(const std::string& name) const {
    if (module_.exported_globals.count(name) != 0 || module_.external_globals.count(name) != 0)
        return mangle_asm_symbol(name);
    return ts::ir::data_symbol(name);
}

}  // namespace ts::codegen
