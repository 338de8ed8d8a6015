// Link failures in BASIC terms: a library that is not there, and a procedure that is called but
// defined nowhere (its assembler symbol turned back into the BASIC name with its suffix: a
// program's own procedure symbol spells it, an outside name carries its suffix as an ending), or
// defined by another module but not declared where it is called, or declared otherwise than it
// is defined, and a procedure that two modules define; COMMON blocks that disagree between the
// modules (module_commons.cpp). A call's explanation ends with the place
// of its first call, as other diagnostics do, so that the IDE can go there; the words before the
// place read whole without it, as the IDE's error box shows them.
#include <iostream>
#include <set>
#include <string_view>

#include "driver/basic_compiler.h"
#include "driver/preprocessor_state.h"
#include "ir/program_symbols.h"

namespace {

struct SuffixRow {
    std::string_view ending;
    char suffix;
};

constexpr SuffixRow sfx[] = {{"_i16", '%'}, {"_i32", '&'}, {"_f32", '!'}, {"_f64", '#'}, {"_str", '$'}, {"_cur", '@'}};

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string basic_name(const std::string& symbol) {
    if (std::string name = ts::ir::procedure_name_of(symbol); !name.empty()) return name;
    for (const auto& row : sfx) {
        if (symbol.size() > row.ending.size() && symbol.ends_with(row.ending))
            return symbol.substr(0, symbol.size() - row.ending.size()) + row.suffix;
    }
    return symbol;
}

// The folder and declaration that asked for a missing library, as far as the build knows.
void explain_missing_library(const std::string& name) {
    std::string declaration = "DECLARE LIBRARY \"" + name + "\"", folder;
    for (const auto& [lib, dir] : g_libs_not_here) {
        if (upper(lib) == upper(name)) {
            folder = dir;
            break;
        }
    }
    if (folder.empty()) {
        for (const auto& entry : g_pp_libs) {
            auto slash = entry.find_last_of("/\\");
            std::string last = slash == std::string::npos ? entry : entry.substr(slash + 1);
            if (upper(last) == upper(name)) {
                folder = slash == std::string::npos ? "" : entry.substr(0, slash);
                declaration = name + ".bi";
                break;
            }
        }
    }
    std::cerr << "Error: library " << name << " not found (" << declaration << "). " << name << ".dll was not found";
    if (!folder.empty()) std::cerr << " in " << folder;
    std::cerr << ". Put it there, or if it is a TarselBASIC DLL, make it from " << name << ".BAS with tsl6 -dll "
              << name << ".BAS." << std::endl;
}

// The module whose object defines the program's procedure `name`, as the user names it (the
// .bas of a module compiled by this build, else the object); empty when no object does.
std::string module_defining(const BasicCompiler& c, const std::string& name) {
    const std::string symbol = ts::ir::procedure_symbol(name);
    for (size_t i = 0; i < c.objects.size(); ++i)
        if (BasicCompiler::object_defines(c.objects[i], symbol))
            return i < c.module_files.size() ? c.module_files[i] : c.objects[i];
    return "";
}

// Where the symbol is first called, as the end of the message that explains it: the module
// compiled here first, then the others in their order; the module is named when it is another
// one. A full stop when no module of the build tells.
std::string first_call_ending(const BasicCompiler& c, const std::string& symbol) {
    if (auto own = c.outside_calls.find(symbol); own != c.outside_calls.end())
        return "; see its first call at " + own->second;
    for (size_t i = 0; i < c.objects.size() && i < c.module_files.size(); ++i) {
        const auto sites = BasicCompiler::object_call_sites(c.objects[i]);
        if (auto site = sites.find(symbol); site != sites.end())
            return "; see its first call in " + c.module_files[i] + " at " + site->second;
    }
    return ".";
}

// A call of a name that no module declared is a call of an outside routine; when another module
// has a SUB or FUNCTION of that name, the missing declaration is what went wrong.
void explain_missing_procedure(const BasicCompiler& c, const std::string& symbol) {
    const std::string name = basic_name(symbol), ending = first_call_ending(c, symbol);
    if (std::string module = module_defining(c, name); !module.empty()) {
        std::cerr << "Error: " << name << " is called but not declared in the module that calls it: it is a SUB or "
                  << "FUNCTION of another module (" << module << "), and a module that calls one needs DECLARE SUB "
                  << "or DECLARE FUNCTION for it" << ending << std::endl;
        return;
    }
    std::cerr << "Error: " << name << " is called but not defined: there is no SUB or "
              << "FUNCTION " << name << " in the program, and no DECLARE LIBRARY or "
              << "$INCLUDE (.bi) that brings it in" << ending << std::endl;
}

// A call's DECLARE whose kinds are not those of the procedure the link found (a module the build
// did not compare, such as one in a library): the signature symbol of the call is missing.
void explain_other_kinds(const BasicCompiler& c, const std::string& signature) {
    const std::string procedure = ts::ir::signature_procedure(signature);
    const std::string name = ts::ir::procedure_name_of(procedure);
    std::cerr << "Error: the DECLARE of " << name << " does not match the SUB or FUNCTION " << name
              << " that the program links (a DECLARE gives the parameters, their kinds and the result as the "
              << "definition has them; a module object made by an older compiler is compiled again)"
              << first_call_ending(c, procedure) << std::endl;
}

}  // namespace

void BasicCompiler::explain_link_failure(const std::vector<std::string>& lines) const {
    static constexpr std::string_view kNoLib = "cannot find -l";
    static constexpr std::string_view kUndefined = "undefined reference to `";
    static constexpr std::string_view kTwice = "multiple definition of `";
    std::set<std::string> libraries, procedures, undefined;
    for (const auto& line : lines)
        if (auto at = line.find(kUndefined); at != std::string::npos) {
            std::string rest = line.substr(at + kUndefined.size());
            undefined.insert(rest.substr(0, rest.find('\'')));
        }
    int explained = explain_common_link(undefined);
    for (const auto& line : lines) {
        if (auto at = line.find(kNoLib); at != std::string::npos) {
            std::string rest = line.substr(at + kNoLib.size());
            std::string name = rest.substr(0, rest.find_first_of(": \t"));
            if (name.empty() || !libraries.insert(name).second) continue;
            explain_missing_library(name);
            ++explained;
        } else if (auto at = line.find(kUndefined); at != std::string::npos) {
            std::string rest = line.substr(at + kUndefined.size());
            std::string symbol = rest.substr(0, rest.find('\''));
            if (symbol.starts_with("rt_") || symbol.starts_with("SDL_") || symbol.starts_with("__")) continue;
            std::string block;
            int position = 0;
            if (symbol.starts_with("TSL6COM_") || ts::ir::common_symbol_place(symbol, block, position)) continue;
            if (const std::string procedure = ts::ir::signature_procedure(symbol); !procedure.empty()) {
                // A procedure that is missing altogether is told as such.
                if (undefined.count(procedure) != 0 || !procedures.insert(symbol).second) continue;
                explain_other_kinds(*this, symbol);
                ++explained;
                continue;
            }
            if (!procedures.insert(basic_name(symbol)).second || procedures.size() > 8) continue;
            explain_missing_procedure(*this, symbol);
            ++explained;
        } else if (auto at = line.find(kTwice); at != std::string::npos) {
            std::string rest = line.substr(at + kTwice.size());
            const std::string name = ts::ir::procedure_name_of(rest.substr(0, rest.find('\'')));
            if (name.empty() || !procedures.insert(name).second) continue;
            std::cerr << "Error: " << name << " is defined by more than one module of the program (the linker's "
                      << "messages below name them): a program has one SUB or FUNCTION of each name" << std::endl;
            ++explained;
        }
    }
    if (explained == 0)
        std::cerr << "Error: the program could not be linked (the linker's messages follow)." << std::endl;
}
