// Procedures across the modules of one build. A call of another module's procedure hands it the
// addresses of storage of the kinds its DECLARE names, so a DECLARE that disagrees with the SUB or
// FUNCTION (another number of parameters, another kind, BYVAL) would let the procedure read and
// write storage of another size or kind. Two guards:
// - before the link, the headings of every module of the build are compared, and each DECLARE
//   that disagrees with the definition it names, and each name that two modules define, is told
//   with both places;
// - every object carries signature symbols, one defined per procedure it defines and one referred
//   to per procedure of another module it calls, whose names hold the kinds, so that a link of
//   objects the build does not look into (module objects in a library) fails on a disagreement
//   too, and the link explanation names the procedure.
#include <iostream>
#include <map>
#include <set>

#include "codegen/code_generator.h"
#include "driver/basic_compiler.h"
#include "ir/program_symbols.h"

namespace {

struct Placed {
    const ProcHeading* heading;
    const std::string* file;
    bool own;  // of the module this compile made
};

std::string place_of(const Placed& p) { return p.heading->text + " in " + *p.file + " at " + p.heading->place; }

// The IDE goes to the last position of a message, in the module compiled last: this compile's
// own place comes last when it is one of the two.
std::string two_places(const Placed& first, const Placed& second) {
    const bool swap = first.own && !second.own;
    return place_of(swap ? second : first) + ", " + place_of(swap ? first : second);
}

bool is_declaration(const ProcHeading& h) { return h.role != ProcHeading::Role::Defined; }

// A DECLARE that BYVAL makes a C routine's, with an array parameter, which no C routine takes.
bool takes_array_by_value(const ProcHeading& h) {
    if (h.role != ProcHeading::Role::DeclaredByValue) return false;
    for (size_t dot = h.code.find('.'); dot != std::string::npos; dot = h.code.find('.', dot + 1)) {
        const size_t end = h.code.find('.', dot + 1);
        if (h.code[(end == std::string::npos ? h.code.size() : end) - 1] == 'a') return true;
    }
    return false;
}

}  // namespace

std::string BasicCompiler::signature_symbols() const {
    std::string text;
    std::set<std::string> referred;
    for (const ProcHeading& h : proc_headings) {
        const std::string symbol = ts::ir::signature_symbol(h.symbol, h.code);
        // A DECLARE with AS ANY names no kinds there: its calls' headings do.
        const bool refers = h.role == ProcHeading::Role::Called ||
                            (h.role == ProcHeading::Role::Declared && h.code.find("any") == std::string::npos &&
                             outside_calls.count(ts::codegen::CodeGenerator::reference_symbol(h.symbol)) != 0);
        if (h.role == ProcHeading::Role::Defined) {
            text += "global " + symbol + "\n" + symbol + ":\n";
        } else if (refers && referred.insert(symbol).second) {
            text += "extern " + symbol + "\n    dq " + symbol + "\n";
        }
    }
    return text.empty() ? "" : "section .rdata\n" + text;
}

bool BasicCompiler::procedures_agree() const {
    std::vector<std::pair<std::string, std::vector<ProcHeading>>> modules;
    modules.reserve(objects.size());
    for (const auto& object : objects) {
        std::string file = object;
        std::vector<ProcHeading> headings = object_headings(object, file);
        modules.emplace_back(std::move(file), std::move(headings));
    }
    std::vector<Placed> all;
    for (const ProcHeading& h : proc_headings) all.push_back({&h, &source_file, true});
    for (const auto& [file, headings] : modules)
        for (const ProcHeading& h : headings) all.push_back({&h, &file, false});

    bool agree = true;
    std::map<std::string, Placed> definitions;
    for (const Placed& p : all) {
        if (is_declaration(*p.heading)) continue;
        auto [first, fresh] = definitions.emplace(p.heading->key, p);
        if (fresh) continue;
        std::cerr << "Error: two modules define a SUB or FUNCTION of one name: " << two_places(first->second, p)
                  << std::endl;
        agree = false;
    }
    for (const Placed& p : all) {
        if (!is_declaration(*p.heading)) continue;
        auto definition = definitions.find(p.heading->key);
        if (definition == definitions.end()) {
            if (!takes_array_by_value(*p.heading)) continue;
            std::cerr << "Error: the DECLARE takes an array, but its BYVAL makes it a routine written in C, which "
                         "takes no array: "
                      << place_of(p) << std::endl;
            agree = false;
            continue;
        }
        if (heading_agrees(p.heading->code, definition->second.heading->code)) continue;
        const bool function = definition->second.heading->text.rfind("FUNCTION", 0) == 0;
        const char* what = function ? "FUNCTION" : "SUB";
        if (p.heading->role == ProcHeading::Role::Called)
            std::cerr << "Error: the call does not match the " << what
                      << " it names (its DECLARE says AS ANY, which passes the argument as it is)";
        else
            std::cerr << "Error: the DECLARE does not match the " << what << " it names"
                      << (p.heading->role == ProcHeading::Role::DeclaredByValue
                              ? " (BYVAL belongs in DECLAREs of routines written in C, not of another module's)"
                              : "");
        std::cerr << ": " << two_places(definition->second, p) << std::endl;
        agree = false;
    }
    return agree;
}
