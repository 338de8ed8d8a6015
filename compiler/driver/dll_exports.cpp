// The texts that export a DLL's procedures: the NASM stub file (a one-time start of the runtime
// and the module initialisers, then a jump to the procedure), the module definition file and
// the C wrappers that give C and QB64 callers plain C types.
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "codegen/code_generator.h"
#include "driver/basic_compiler.h"
#include "driver/dll_texts.h"
#include "lower/procs/asm_safe_names.h"

namespace {

// Storage type of a lowering type text.
std::string storage_c(const std::string& t) {
    // "cur" is a whole number of ten-thousandths, hence the 64-bit integer. A SUB's empty type
    // would come out as "void*", so write_wrapper tests for it before calling.
    if (t == "i32") return "int32_t";
    if (t == "i64" || t == "cur") return "int64_t";
    if (t == "f32") return "float";
    if (t == "f64") return "double";
    if (t == "str") return "char*";
    return "void*";
}

// The wrapper's copy of a value the procedure reads and writes in place. BASIC keeps a whole
// number of an INTEGER's storage in an 8-byte slot and writes the slot back whole, so the copy of
// one is 8 bytes wide too, though the procedure reads only its low 4.
std::string slot_c(const std::string& t) { return t == "i32" ? "int64_t" : storage_c(t); }

// The text for an empty list differs by use: a C prototype needs "void" to say that there are no
// parameters, while a call needs nothing between its parentheses.
std::string joined(const std::vector<std::string>& items, const std::string& none) {
    if (items.empty()) return none;
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
    return s;
}

// Writes the C function TSL6C_<i>. It takes a pointer to each argument, copies the values into
// local slots s0, s1 and so on, hands the slots' addresses to the stub TSL6DLL_<i>, and copies the
// slots back afterwards. A null argument pointer is read as 0 or "" and gets nothing written back.
void write_wrapper(std::ostream& o, const BasicCompiler::DllProc& p, size_t i) {
    const std::string& r = p.ret_type;
    const std::string sr = r.empty() ? "void" : storage_c(r);
    // The native type wins over the lowering's: ret_type "i32" with ret_native "i16" returns
    // int16_t. A string is named here because dll_native_c gives it as plain "char", to which the
    // parameters below add their own star.
    const std::string wr = r.empty()    ? "void"
                           : r == "str" ? "char*"
                                        : dll_native_c(p.ret_native.empty() ? r : p.ret_native);
    std::vector<std::string> voids, params, refs;
    for (size_t j = 0; j < p.params.size(); ++j) {
        voids.push_back("void*");
        params.push_back(dll_native_c(p.params[j].native) + "* a" + std::to_string(j));
        refs.push_back("&s" + std::to_string(j));
    }
    o << "extern " << sr << " TSL6DLL_" << i << "(" << joined(voids, "void") << ");\n";
    if (r == "str") o << "static char* tsl6_last_" << i << ";\n";
    o << wr << " TSL6C_" << i << "(" << joined(params, "void") << ") {\n";
    for (size_t j = 0; j < p.params.size(); ++j) {
        const std::string t = p.params[j].type, a = "a" + std::to_string(j), s = "s" + std::to_string(j);
        // A string is copied into a runtime string. A "cur" is scaled by 10000 and rounded: the
        // cast cuts towards zero, so a half is first added away from zero. 1.23456 becomes
        // 12345.6, then 12346.1, then 12346; -1.23456 becomes -12346.
        if (t == "str") o << "    char* " << s << " = TSL6_NewString(" << a << " ? " << a << " : \"\");\n";
        else if (t == "cur")
            o << "    int64_t " << s << " = " << a << " ? (int64_t)(*" << a << " * 10000.0 + (*" << a
              << " < 0 ? -0.5 : 0.5)) : 0;\n";
        else o << "    " << slot_c(t) << " " << s << " = " << a << " ? (" << storage_c(t) << ")*" << a << " : 0;\n";
    }
    // The call goes through the stub, not straight to the procedure, so that a first call from C
    // starts the runtime as well.
    o << "    " << (r.empty() ? "" : sr + " r = ") << "TSL6DLL_" << i << "(" << joined(refs, "") << ");\n";
    for (size_t j = 0; j < p.params.size(); ++j) {
        const std::string t = p.params[j].type, a = "a" + std::to_string(j), s = "s" + std::to_string(j);
        // The only room known in the caller's buffer is the length of the text it came with, so a
        // longer result is cut: "abcdef" receiving "hello world" ends as "hello ". Unchanged text
        // is not written back at all, so such an argument may lie in read-only memory.
        if (t == "str") {
            o << "    if (" << a << " && " << s << " && strcmp(" << a << ", " << s << ") != 0) {\n"
              << "        size_t n = strlen(" << a << "), m = strlen(" << s << ");\n"
              << "        memcpy(" << a << ", " << s << ", m < n ? m : n);\n"
              << "        " << a << "[m < n ? m : n] = 0;\n"
              << "    }\n"
              << "    TSL6_FreeString(" << s << ");\n";
        } else if (t == "cur") {
            o << "    if (" << a << ") *" << a << " = " << s << " / 10000.0;\n";
        } else {
            // The cast narrows the slot to the caller's type again, for instance from 8 bytes to
            // an int16_t.
            o << "    if (" << a << ") *" << a << " = (" << dll_native_c(p.params[j].native) << ")" << s << ";\n";
        }
    }
    // The returned string stays owned by the wrapper and is valid until the next call of the same
    // function. The previous one is freed only now, after the arguments were copied and written
    // back, so a caller may pass the last result in again.
    if (r == "str")
        o << "    TSL6_FreeString(tsl6_last_" << i << ");\n    tsl6_last_" << i
          << " = r;\n    return r ? r : (char*)\"\";\n";
    else if (r == "cur") o << "    return r / 10000.0;\n";
    else if (!r.empty()) o << "    return (" << wr << ")r;\n";
    o << "}\n";
}

}  // namespace

// Suffixes go first, since the loop below would turn them into underscores: "my.name$" becomes
// "my_name". A name made only of suffix characters ends up empty, and the callers then leave out
// the plain export.
std::string BasicCompiler::dll_export_name(const std::string& name) {
    std::string s = name;
    while (!s.empty() && std::string("%&!#$@~`").find(s.back()) != std::string::npos) s.pop_back();
    for (char& c : s) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) c = '_';
    }
    return s;
}

// The start runs the runtime's start-up and the module initialisers through rt_dll_start, which
// runs them once per process and makes other threads wait for them; the ready flag is set only
// after they have finished.
std::string BasicCompiler::dll_stub_asm() const {
    std::ostringstream o;
    o << "; export stubs for a DLL made by tsl6 -dll\ndefault rel\nsection .data\n"
         "tsl6_dll_ready: dd 0\nsection .text\nextern rt_dll_init\nextern rt_dll_start\n";
    for (const auto& n : dll_init_names) o << "extern " << n << "\n";
    o << "extern " << module_init_symbol << "\n";
    for (const auto& p : dll_procs) o << "extern " << p.symbol << "\n";
    // The 40 bytes are the 32 of shadow space that the x64 convention asks for, plus 8 that bring
    // rsp back to a multiple of 16. The main module's initialiser runs last.
    o << "tsl6_dll_inits:\n    sub rsp, 40\n    call rt_dll_init\n";
    for (const auto& n : dll_init_names) o << "    call " << n << "\n";
    o << "    call " << module_init_symbol << "\n    add rsp, 40\n    ret\n";
    // These registers and xmm0 to xmm3 may hold the arguments of the call that triggered the
    // start, so they must survive it. Entered from a stub, rsp is already a multiple of 16, and 32
    // bytes of pushes plus 112 keep it so.
    o << "tsl6_dll_start:\n    push rcx\n    push rdx\n    push r8\n    push r9\n"
         "    sub rsp, 112\n";
    // The saves lie at offsets 32, 48, 64 and 80, above the shadow space that rt_dll_start may
    // overwrite.
    for (int x = 0; x < 4; ++x) o << "    movdqu [rsp + " << 32 + 16 * x << "], xmm" << x << "\n";
    o << "    lea rcx, [tsl6_dll_inits]\n    lea rdx, [tsl6_dll_ready]\n    call rt_dll_start\n";
    for (int x = 0; x < 4; ++x) o << "    movdqu xmm" << x << ", [rsp + " << 32 + 16 * x << "]\n";
    o << "    add rsp, 112\n    pop r9\n    pop r8\n    pop rdx\n    pop rcx\n    ret\n";
    // The procedure is reached by a jump, not a call: the stack is then just as the caller left
    // it, stack arguments included, and the procedure returns straight to the caller. The number
    // is the index in dll_procs, which the wrappers and the definition file use too, so the list
    // must keep its order between these texts.
    for (size_t i = 0; i < dll_procs.size(); ++i) {
        const std::string& sym = dll_procs[i].symbol;
        o << "global TSL6DLL_" << i << "\nTSL6DLL_" << i << ":\n"
          << "    cmp dword [tsl6_dll_ready], 0\n    jne " << sym << "\n"
          << "    call tsl6_dll_start\n    jmp " << sym << "\n";
    }
    return o.str();
}

std::string BasicCompiler::dll_cabi_c() const {
    std::ostringstream o;
    o << "/* C / QB64 exports of a DLL made by tsl6 -dll */\n#include <stdint.h>\n"
         "#include <string.h>\nextern char* TSL6_NewString(const char*);\n"
         "extern void TSL6_FreeString(char*);\n";
    // Wrappers keep the index of their procedure, so the TSL6C_ numbers have gaps where one is not
    // c_callable.
    for (size_t i = 0; i < dll_procs.size(); ++i)
        if (dll_procs[i].c_callable) write_wrapper(o, dll_procs[i], i);
    return o.str();
}

std::string dll_native_c(const std::string& t) {
    // A string is "char", not "char*", because write_wrapper puts the star after each parameter
    // type itself.
    static const std::pair<const char*, const char*> table[] = {
        {"i8", "int8_t"},   {"u8", "uint8_t"},   {"i16", "int16_t"}, {"u16", "uint16_t"},
        {"i32", "int32_t"}, {"u32", "uint32_t"}, {"i64", "int64_t"}, {"u64", "uint64_t"},
        {"f32", "float"},   {"f64", "double"},   {"cur", "double"},  {"str", "char"}};
    for (const auto& [text, c] : table)
        if (t == text) return c;
    return "void";
}

std::string dll_def_text(const std::vector<BasicCompiler::DllProc>& procs, const std::string& dll_file_name) {
    std::ostringstream o;
    o << "LIBRARY \"" << dll_file_name << "\"\nEXPORTS\n";
    // Each name is listed once and the first procedure keeps it. The BASIC name leads to the stub,
    // the plain name to the C wrapper.
    std::set<std::string> used;
    for (size_t i = 0; i < procs.size(); ++i) {
        const std::string basic = dll_basic_export_name(procs[i].name);
        if (used.insert(basic).second) o << "    " << basic << " = TSL6DLL_" << i << "\n";
        const std::string plain = BasicCompiler::dll_export_name(procs[i].name);
        if (procs[i].c_callable && !plain.empty() && used.insert(plain).second)
            o << "    " << plain << " = TSL6C_" << i << "\n";
    }
    o << "    TSL6_NewString\n    TSL6_FreeString\n";
    return o.str();
}

std::string dll_basic_export_name(const std::string& name) {
    // Both the definition file and the clash check take the name from here, so they compare what
    // is really exported.
    return ts::codegen::CodeGenerator::mangle_asm_symbol("TSL6P_" + exported_proc_name(name));
}

// With c_callable procedures "total%" and "total&", both plain names are "total", and the second
// is reported against the first. The loop goes on after a clash, so one run names every procedure
// affected.
bool dll_export_names_clash(const std::vector<BasicCompiler::DllProc>& procs) {
    std::map<std::string, const std::string*> first_owner;
    bool clash = false;
    for (const auto& p : procs) {
        std::vector<std::string> exports;
        const std::string plain = BasicCompiler::dll_export_name(p.name);
        if (p.c_callable && !plain.empty()) exports.push_back(plain);
        exports.push_back(dll_basic_export_name(p.name));
        for (const std::string& name : exports) {
            auto [at, fresh] = first_owner.emplace(name, &p.name);
            // Procedures of the same name do not count as a clash, nor does one whose two export
            // names are equal.
            if (fresh || *at->second == p.name) continue;
            std::cerr << " Error: " << *at->second << " and " << p.name << " are both exported as " << name
                      << ": rename one of them" << std::endl;
            clash = true;
            // One message per procedure is enough; its remaining name is not checked.
            break;
        }
    }
    return clash;
}
