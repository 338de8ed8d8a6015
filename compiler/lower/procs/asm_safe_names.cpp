// A DLL's export names keep the assembler-word rule ("_ts" after a directive, size keyword or
// register name), so that programs built against its declaration files keep linking.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "ir/program_symbols.h"
#include "lower/core/name_text.h"
#include "lower/procs/asm_safe_names.h"

namespace {

// Entries are upper case and matched exactly, so a caller has to fold the name first. Numbered
// registers such as R8 or XMM0 are absent here and are left to is_register_name.
const std::unordered_set<std::string>& reserved_words() {
    // Built once, on the first call, and shared by later lookups.
    static const std::unordered_set<std::string> words = {
        "SECTION", "SEGMENT",  "ABSOLUTE", "BITS",  "USE16", "USE32",   "USE64",  "DEFAULT", "GLOBAL", "EXTERN",
        "COMMON",  "STATIC",   "REQUIRED", "CPU",   "FLOAT", "WARNING", "ORG",    "ALIGN",   "ALIGNB", "SECTALIGN",
        "STRUC",   "ENDSTRUC", "ISTRUC",   "IEND",  "AT",    "TIMES",   "EQU",    "INCBIN",  "BYTE",   "WORD",
        "DWORD",   "QWORD",    "TWORD",    "OWORD", "YWORD", "ZWORD",   "STRICT", "NOSPLIT", "WRT",    "SEG",
        "REL",     "ABS",      "FAR",      "NEAR",  "SHORT", "TO",      "DUP",    "PTR",     "DEBUG",  "MAP",
        "IMPORT",  "EXPORT",   "SAFESEH",  "LIST",  "RAX",   "RBX",     "RCX",    "RDX",     "RSI",    "RDI",
        "RBP",     "RSP",      "RIP",      "EAX",   "EBX",   "ECX",     "EDX",    "ESI",     "EDI",    "EBP",
        "ESP",     "EIP",      "AX",       "BX",    "CX",    "DX",      "SI",     "DI",      "BP",     "SP",
        "IP",      "AL",       "AH",       "BL",    "BH",    "CL",      "CH",     "DL",      "DH",     "SIL",
        "DIL",     "BPL",      "SPL",      "CS",    "DS",    "ES",      "FS",     "GS",      "SS"};
    return words;
}

// name = prefix, decimal digits with a value in [low, high], then one of the endings.
bool register_family(const std::string& name, size_t prefix, int low, int high,
                     std::initializer_list<const char*> endings) {
    // The caller has already matched the letters before this index, so they are not checked again
    // here.
    size_t i = prefix;
    long value = 0;
    // Capping at 1000 keeps a long run of digits from overflowing, and still lies above every
    // upper bound passed in.
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
        value = std::min(value * 10 + (name[i] - '0'), 1000L);
    // An unmoved index means no digit followed the prefix, as in "XMM". Leading zeros do not
    // matter: "R08" counts as 8.
    if (i == prefix || value < low || value > high) return false;
    // Whatever follows the digits must equal an ending in full: "R10D" leaves "D" and matches,
    // "R10DX" leaves "DX" and does not.
    const std::string rest = name.substr(i);
    for (const char* ending : endings)
        if (rest == ending) return true;
    return false;
}

bool is_register_name(const std::string& up) {
    auto starts = [&](const char* p) { return up.rfind(p, 0) == 0; };
    // Names in R without a number, such as RAX, fail here and depend on the word list.
    if (up[0] == 'R') return register_family(up, 1, 8, 15, {"", "D", "W", "B"});
    if (starts("XMM") || starts("YMM") || starts("ZMM")) return register_family(up, 3, 0, 31, {""});
    if (starts("ST") || starts("MM")) return register_family(up, 2, 0, 7, {""});
    if (starts("CR") || starts("DR")) return register_family(up, 2, 0, 15, {""});
    if (up[0] == 'K') return register_family(up, 1, 0, 7, {""});
    return false;
}

}  // namespace

std::string asm_safe_proc_name(const std::string& name) { return ts::ir::procedure_symbol(name); }

std::string exported_proc_name(const std::string& name) {
    const std::string up = ts::lower::upper_ascii(name);
    // Only the comparison uses the folded name; the result keeps its written case, so "Align"
    // becomes "Align_ts".
    if (reserved_words().count(up) != 0) return name + "_ts";
    if (up.size() <= 1) return name;
    return is_register_name(up) ? name + "_ts" : name;
}
