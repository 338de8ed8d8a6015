// The command line: options set members of the driver object, every other argument is a file
// classified by its extension. Options match the whole argument, case-sensitively.
#include <iostream>
#include <string_view>

#include "driver/basic_compiler.h"

// The command line is read in one left-to-right pass that fills the driver object's fields. Each
// argument is tried as a flag, then as an option with a value, and only then as a file name, so an
// argument starting with a dash never reaches the file classification. The helpers print nothing
// about options they do not know; the parsing loop reports those, while an unknown file type is
// reported where files are sorted.
const std::string VERSION = "1.1.0";
const std::string COPYRIGHT_LINE = "Copyright (c) 2025 the TarselBASIC authors";

namespace {

// Only `s` is folded to lower case, and only its ASCII letters, so `tail` must be passed in lower
// case. For "MAIN.BAS" and ".bas" the comparison starts at index 8 - 4 = 4 and succeeds.
bool ends_with_nocase(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        char c = s[s.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != tail[i]) return false;
    }
    return true;
}

}  // namespace

// Classifies one file argument; false (after the message) for an unknown type.
static bool add_file(BasicCompiler& c, const std::string& arg) {
    if (arg.size() >= 4 && ends_with_nocase(arg, ".bas")) {
        // Order matters here: the first .bas named is the main source and later ones are modules,
        // so "a.bas b.bas" and "b.bas a.bas" give different main sources.
        if (c.source_file.empty()) c.source_file = arg;
        else c.module_files.push_back(arg);
    } else if (arg.size() >= 4 && ends_with_nocase(arg, ".obj")) {
        c.objects.push_back(arg);
    } else if (arg.size() >= 4 && ends_with_nocase(arg, ".lib")) {
        c.lib_files.push_back(arg);
    } else if (arg.size() >= 4 && ends_with_nocase(arg, ".a")) {
        c.archives.push_back(arg);
    } else {
        std::cerr << "Error: Unknown file type: " << arg << std::endl;
        return false;
    }
    return true;
}

// Applies an option without a value; false when arg is no such option.
static bool apply_flag(BasicCompiler& c, std::string_view arg) {
    if (arg == "-V" || arg == "--verbose") c.verbose = true;
    else if (arg == "-c") c.compile_only = true;
    else if (arg == "-dll" || arg == "--dll") c.make_dll = true;
    else if (arg == "--emit-ast") c.emit_ast = true;
    else if (arg == "--emit-ir") c.emit_ir = true;
    else if (arg == "--emit-asm") c.emit_asm = true;
    else if (arg == "-g") c.debug_info = true;
    else if (arg.size() == 3 && arg[0] == '-' && arg[1] == 'O' && arg[2] >= '0' && arg[2] <= '3') {
        // The digit becomes the level, so "-O2" sets level 2 and turns optimize on, while "-O0"
        // clears it. A later -O replaces an earlier one; "-O4" or a bare "-O" does not match and
        // ends up as an unknown option.
        c.opt_level = arg[2] - '0';
        c.optimize = c.opt_level != 0;
    } else {
        return false;
    }
    return true;
}

// The member that an option with a value fills, or null when arg takes no value.
static void (*value_setter(std::string_view arg))(BasicCompiler&, const std::string&) {
    // The lambdas capture nothing, which lets them convert to the plain function pointer returned.
    // A repeated -o overwrites the earlier name, whereas -I, -L and -l append and so keep
    // command-line order.
    if (arg == "-o" || arg == "--output") return [](BasicCompiler& c, const std::string& v) { c.output_file = v; };
    if (arg == "-I") return [](BasicCompiler& c, const std::string& v) { c.include_dirs.push_back(v); };
    if (arg == "-L") return [](BasicCompiler& c, const std::string& v) { c.lib_dirs.push_back(v); };
    if (arg == "-l") return [](BasicCompiler& c, const std::string& v) { c.link_libs.push_back(v); };
    return nullptr;
}

// False means there is nothing to compile: after an error, but also after help or version, which
// stop the pass before later arguments are looked at. Fields set by earlier arguments keep their
// values.
bool BasicCompiler::parse_options(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            print_help();
            return false;
        }
        if (arg == "-v" || arg == "--version") {
            print_version();
            return false;
        }
        if (apply_flag(*this, arg)) continue;
        if (auto set = value_setter(arg)) {
            // The value must be a separate argument, and it is taken as it stands, even with a
            // leading dash: "-o -c" names the output "-c".
            if (i + 1 >= argc) {
                std::string shown = arg == "--output" ? "-o" : arg;
                std::cerr << "Error: " << shown << " requires an argument" << std::endl;
                return false;
            }
            set(*this, argv[++i]);
            continue;
        }
        // This test has to follow both option lookups, or it would reject valid options too. An
        // empty argument passes it, since index 0 of an empty std::string reads as NUL, and is
        // then refused as an unknown file type.
        if (arg[0] == '-') {
            std::cerr << "Error: Unknown option: " << arg << std::endl;
            return false;
        }
        if (!add_file(*this, arg)) return false;
    }
    // Objects and libraries alone are not enough; at least one .bas is required.
    if (source_file.empty()) {
        std::cerr << "Error: No input file specified" << std::endl;
        print_help();
        return false;
    }
    return true;
}

void BasicCompiler::print_version() { std::cout << "VXW 7.1 Compiler " << VERSION << "\n" << COPYRIGHT_LINE << "\n"; }

void BasicCompiler::print_help() {
    print_version();
    std::cout << "Usage: tslc [options] source.bas\n"
                 "  -h, --help          Show this help\n"
                 "  -v, --version       Show version\n"
                 "  -V, --verbose       Verbose output\n"
                 "  -c                  Compile each .bas to a module .obj only (like KZ)\n"
                 "                      Link: tslc MAIN.BAS MOD1.OBJ ... (or MOD1.BAS ...)\n"
                 "  -dll                Make a DLL of the SUBs and FUNCTIONs (with NAME.h and NAME.bi)\n"
                 "  -o <file>           Output file\n"
                 "  --emit-ast          Emit AST (debug)\n"
                 "  --emit-ir           Emit IR (debug)\n"
                 "  --emit-asm          Emit assembly (debug)\n"
                 "  -O0                 No optimization\n"
                 "  -O1                 Basic optimization\n"
                 "  -O2                 Aggressive optimization\n"
                 "  -O3                 Maximum optimization\n"
                 "  -g                  Debug info\n"
                 "  -I <path>           Include path\n"
                 "  -L <path>           Library path\n"
                 "  -l <lib>            Link library\n";
}
