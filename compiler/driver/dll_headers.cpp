// The declaration files written next to a DLL: NAME.h for C, NAME.bi for BASIC programs of this
// system (the TSL6P_ exports, linked through the import library) and NAME_qb64.bi for QB64
// programs (the plain C exports, loaded by name).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "driver/basic_compiler.h"
#include "driver/dll_texts.h"
#include "driver/generate_code.h"

namespace fs = std::filesystem;

namespace {

// One row of the type table: the internal type text, then its BASIC type name, its QB64 type name
// and the QB64 name suffix for that type.
struct TypeNames {
    const char* text;
    const char* basic;
    const char* qb64;
    const char* suffix;
};

// The basic column is meant for storage types and the qb64 column for native types, so one text
// can stand for two widths: storage i32 gives INTEGER, native i32 gives LONG. CURRENCY does not
// exist in QB64, so cur becomes DOUBLE and # there.
constexpr TypeNames kTypes[] = {{"i8", "LONG", "_BYTE", "%%"},       {"u8", "LONG", "_UNSIGNED _BYTE", "~%%"},
                                {"i16", "LONG", "INTEGER", "%"},     {"u16", "LONG", "_UNSIGNED INTEGER", "~%"},
                                {"i32", "INTEGER", "LONG", "&"},     {"u32", "LONG", "_UNSIGNED LONG", "~&"},
                                {"i64", "LONG", "_INTEGER64", "&&"}, {"u64", "LONG", "_UNSIGNED _INTEGER64", "~&&"},
                                {"cur", "CURRENCY", "DOUBLE", "#"},  {"f32", "SINGLE", "SINGLE", "!"},
                                {"f64", "DOUBLE", "DOUBLE", "#"},    {"str", "STRING", "STRING", "$"}};

// Returns a pointer into the static table, or null for a text without a row, such as one starting
// with array: or udt:. Each caller has its own fallback for null.
const TypeNames* find_type(const std::string& t) {
    for (const auto& row : kTypes)
        if (t == row.text) return &row;
    return nullptr;
}

std::string basic_type(const std::string& t) {
    // The prefix is four characters long, so udt:Point gives Point, the name of the TYPE itself.
    if (t.starts_with("udt:")) return t.substr(4);
    const auto* row = find_type(t);
    return row ? row->basic : "LONG";
}

std::string qb64_type(const std::string& t) {
    const auto* row = find_type(t);
    return row ? row->qb64 : "LONG";
}

// A text without a row gives no suffix, which leaves the name bare.
std::string qb64_suffix(const std::string& t) {
    const auto* row = find_type(t);
    return row ? row->suffix : "";
}

// Looking at the last character is enough: a ~ only comes before a closing % or &, as in ~%%, so
// it needs no place in this list.
bool ends_with_suffix(const std::string& name) {
    return !name.empty() && std::string("%&!#$@`").find(name.back()) != std::string::npos;
}

// The type a BASIC caller declares: the kind exactly as the procedure has it where the
// lowering gave its words, else the storage or native type's name.
std::string basic_declared_type(const std::string& words, const std::string& storage, const std::string& native) {
    if (!words.empty()) return words;
    // Storage cur must not go through the QB64 names, which would turn CURRENCY into DOUBLE.
    // Otherwise the native type wins because it keeps width and sign: storage i32 with native u16
    // gives _UNSIGNED INTEGER, where storage alone would give INTEGER.
    return native.empty() || storage == "cur" ? basic_type(storage) : qb64_type(native);
}

// Removes suffixes of several characters as well, so Count~&& becomes Count. The emptiness test
// comes first because back() on an empty string is undefined.
std::string strip_suffixes(std::string name) {
    while (!name.empty() && std::string("%&!#$@~`").find(name.back()) != std::string::npos) name.pop_back();
    return name;
}

std::string c_param_name(const std::string& name) {
    static const std::set<std::string> kw = {
        "int",     "char",     "double", "float",  "long",   "short",    "void",     "auto",   "case",     "default",
        "do",      "else",     "for",    "if",     "return", "signed",   "unsigned", "static", "struct",   "switch",
        "union",   "while",    "const",  "goto",   "break",  "continue", "enum",     "extern", "register", "sizeof",
        "typedef", "volatile", "new",    "delete", "class",  "this",     "bool",     "true",   "false"};
    // The keyword test has to follow the conversion, since it is the converted name that lands in
    // the header: a result of new becomes new_. C++ words count too, because the header can also
    // be included from C++.
    std::string c = BasicCompiler::dll_export_name(name);
    if (c.empty()) c = "arg";
    if (kw.count(c)) c += "_";
    return c;
}

// The text for an empty list depends on the language: C gets void, since empty parentheses in a C
// declaration leave the parameters unspecified, while the BASIC writers pass an empty text and
// print ().
std::string list_or(const std::vector<std::string>& items, const std::string& none) {
    if (items.empty()) return none;
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
    return s;
}

void write_c_header(std::ostream& o, const std::vector<BasicCompiler::DllProc>& procs, const std::string& name,
                    const std::string& file) {
    // The guard must be a valid macro name, so my-lib becomes MY_LIB and the header tests
    // MY_LIB_H.
    std::string guard = name;
    for (char& ch : guard) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        else if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) ch = '_';
    }
    o << "/* " << name << ".h - for " << file << ", made by TarselBASIC 7.1 (tsl6 -dll)\n"
      << " *\n"
      << " * As in BASIC, every argument is passed by reference: give the address\n"
      << " * of your variable.  The procedure may change it.\n"
      << " *   INTEGER int16_t   LONG int32_t   _INTEGER64 int64_t   _BYTE int8_t\n"
      << " *   SINGLE float      DOUBLE double  CURRENCY double (its value)\n"
      << " *   STRING  char*: your NUL-terminated text.  A SUB may change the\n"
      << " *           text, never its length.\n"
      << " * A STRING FUNCTION returns NUL-terminated text that belongs to the DLL:\n"
      << " * it stays valid until the same FUNCTION is called again; copy it to\n"
      << " * keep it.  Do not free it.\n"
      << " * A BASIC error inside the DLL ends the program, as in BASIC.\n"
      << " * Link with lib" << name << ".a (MinGW), or load " << file << " with LoadLibrary.\n"
      << " */\n#ifndef " << guard << "_H\n#define " << guard << "_H\n#include <stdint.h>\n"
      << "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    for (const auto& p : procs) {
        // collect_dll_procs clears this flag as soon as one parameter has no native type. The
        // procedure is still named in a comment, so that a reader learns why it has no prototype.
        if (!p.c_callable) {
            o << "/* " << p.name << ": takes an array or a TYPE - for BASIC programs only */\n";
            continue;
        }
        // ret_type decides between no result, text and number, but a number's C type comes from
        // ret_native: storage i32 with native i16 is declared int16_t. Text is const because its
        // memory stays with the DLL.
        std::string ret = p.ret_type.empty()    ? "void"
                          : p.ret_type == "str" ? "const char*"
                                                : dll_native_c(p.ret_native);
        std::vector<std::string> params;
        // Each parameter is a pointer, as arguments go by reference: native i16 gives int16_t*, a
        // string char*.
        for (const auto& q : p.params)
            params.push_back((q.native == "str" ? "char" : dll_native_c(q.native)) + "* " + c_param_name(q.name));
        o << ret << " " << BasicCompiler::dll_export_name(p.name) << "(" << list_or(params, "void") << ");\n";
    }
    o << "\n#ifdef __cplusplus\n}\n#endif\n#endif\n";
}

void write_basic_bi(std::ostream& o, const std::vector<BasicCompiler::DllProc>& procs, const std::string& name,
                    const std::string& file) {
    o << "' " << name << ".bi - DECLAREs for " << file << ", made by TarselBASIC 7.1 (tsl6 -dll)\n"
      << "' In your program:  '$INCLUDE: '" << name << ".bi'\n"
      << "' The next line links " << file << " with it.  Keep " << file << " next to PROGRAM.EXE.\n"
      << "'$LIB: 'lib" << name << ".a'\n";
    // Unlike the other two writers, this one declares procedures that are not c_callable as well,
    // since BASIC callers can pass arrays and TYPEs.
    for (const auto& p : procs) {
        std::vector<std::string> params;
        for (const auto& q : p.params) {
            bool array = q.type.starts_with("array:");
            std::string text = q.name + (array ? "()" : "");
            // The prefix array: is six characters long. A parameter Pts of type array:udt:Point,
            // without words or a native type, ends up as Pts() AS Point.
            std::string t = array ? q.type.substr(6) : q.type;
            // A suffix already fixes the type, so AS is left out. The test uses the bare name
            // because text may end in the array's parentheses.
            if (!ends_with_suffix(q.name)) text += " AS " + basic_declared_type(q.words, t, q.native);
            params.push_back(text);
        }
        o << "DECLARE " << (p.ret_type.empty() ? "SUB " : "FUNCTION ") << p.name << " ALIAS \"TSL6P_" << p.name
          << "\" (" << list_or(params, "") << ")";
        if (!p.ret_type.empty() && !ends_with_suffix(p.name))
            o << " AS " << basic_declared_type(p.ret_words, p.ret_type, p.ret_native);
        o << "\n";
    }
}

void write_qb64_bi(std::ostream& o, const std::vector<BasicCompiler::DllProc>& procs, const std::string& name,
                   const std::string& file) {
    o << "' " << name << "_qb64.bi - " << file << " for QB64 programs, made by TarselBASIC 7.1\n"
      << "' In your QB64 program:  '$INCLUDE: '" << name << "_qb64.bi'\n"
      << "' and keep " << file << " next to the program's .EXE.  No BYVAL: every\n"
      << "' argument is passed by reference.  A SUB may change a STRING's text,\n"
      << "' not its length.\n"
      << "DECLARE DYNAMIC LIBRARY \"" << name << "\"\n";
    for (const auto& p : procs) {
        if (!p.c_callable) {
            o << "    ' " << p.name << ": takes an array or a TYPE - TarselBASIC only\n";
            continue;
        }
        std::vector<std::string> params;
        // The type stands after AS, so the name must lose its suffix; the two together are not
        // valid BASIC.
        for (const auto& q : p.params) params.push_back(strip_suffixes(q.name) + " AS " + qb64_type(q.native));
        o << "    " << (p.ret_type.empty() ? "SUB " : "FUNCTION ") << strip_suffixes(p.name);
        // A result is typed by suffix instead: the old one is stripped and the native type's put
        // on, so Total with ret_native i16 becomes Total%. Text is recognised by ret_type and gets
        // $.
        if (!p.ret_type.empty()) o << qb64_suffix(p.ret_type == "str" ? "str" : p.ret_native);
        o << " (" << list_or(params, "") << ")\n";
    }
    o << "END DECLARE\n";
}

}  // namespace

// The order .h, .bi, _qb64.bi is relied on by write_dll_headers, which pairs the paths with its
// writers by index. build_outputs lists the same paths among the files a DLL build produces.
std::vector<std::string> dll_header_paths(const std::string& dll_path) {
    const fs::path dll(dll_path), dir = dll.parent_path();
    const std::string name = dll.stem().string();
    return {(dir / (name + ".h")).string(), (dir / (name + ".bi")).string(), (dir / (name + "_qb64.bi")).string()};
}

// A file that cannot be written is said so, and the closing line names only those written.
void BasicCompiler::write_dll_headers(const std::string& dll_path) const {
    const fs::path dll(dll_path);
    // For out/calc.dll, name is calc and file is calc.dll.
    const std::string name = dll.stem().string(), file = dll.filename().string();
    const std::vector<std::string> paths = dll_header_paths(dll_path);
    using Writer = void (*)(std::ostream&, const std::vector<DllProc>&, const std::string&, const std::string&);
    // Must stay in the order and number of dll_header_paths, as the loop runs over the paths and
    // indexes this array.
    const Writer writers[] = {write_c_header, write_basic_bi, write_qb64_bi};
    std::vector<std::string> written;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::ofstream out(paths[i]);
        if (out) writers[i](out, dll_procs, name, file);
        // Closing before the test flushes the buffer, so a full disk shows up here too; a stream
        // that failed to open still tests false.
        out.close();
        if (out) written.push_back(fs::path(paths[i]).filename().string());
        else std::cerr << "  Warning: could not write " << paths[i] << std::endl;
    }
    if (written.empty()) return;
    std::string list = written.front();
    // Only the last name is joined with "and": calc.h, calc.bi and calc_qb64.bi.
    for (std::size_t i = 1; i < written.size(); ++i) list += (i + 1 == written.size() ? " and " : ", ") + written[i];
    std::cerr << "  Wrote " << list << std::endl;
}
