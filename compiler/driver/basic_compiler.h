// The driver object of the compiler.
//
// One BasicCompiler lives for the whole run of tsl6. Its public members are the options of the
// command line, the file lists of a multi-module build, the counters and timings of the module
// compile, and the facts that the object scan and the lowering hand to the link step. The member
// functions are spread over the files of this directory, one family per file; the phases behind
// them (lexer, parser, semantic analysis, lowering, code generation) are called through their own
// interfaces from compile_source.cpp and generate_code.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lower/arrays/common_heading.h"
#include "lower/procs/proc_heading.h"
#include "lower/procs/proc_param_sig.h"

namespace ts::ast {
class Program;
class Stmt;
}  // namespace ts::ast

class BasicCompiler {
public:
    // One procedure exported by a DLL build.
    struct DllProc {
        std::string name;         // as the lowered program names its function, suffix included
        std::string symbol;       // assembler symbol, taken from the generated text
        std::string ret_type;     // "" for a SUB, else i32, i64, f32, f64, str or cur
        std::string ret_native;   // a FUNCTION's native return type text, may be empty
        std::string ret_words;    // a FUNCTION's result kind in BASIC words, may be empty
        bool c_callable = false;  // no array or record parameter
        std::vector<ProcParamSig> params;
    };

    std::string source_file;
    std::vector<std::string> module_files;
    bool compile_only = false;
    bool make_dll = false;
    std::vector<std::string> objects;
    std::vector<std::string> archives;
    std::vector<std::string> lib_files;
    std::string output_file = "a.out";
    bool verbose = false;
    // Set where the process ends after one compile: the IR, the lowering's tables and the code
    // generator's are then left to the exit instead of being freed piece by piece, which for a
    // large program costs a tenth of the compile. (The symbol table is freed: the lowering reuses
    // its memory, and fresh memory costs as much to touch as freeing it.)
    bool leave_memory_to_exit = false;
    bool emit_ast = false;
    bool emit_ir = false;
    bool emit_asm = false;
    bool optimize = true;
    bool debug_info = false;
    int32_t opt_level = 2;
    std::vector<std::string> include_dirs;
    std::vector<std::string> lib_dirs;
    std::vector<std::string> link_libs;
    bool uses_graphics = false;
    int64_t line_count = 0;
    int64_t token_count = 0;
    int64_t ast_node_count = 0;
    int64_t ir_instruction_count = 0;
    int64_t error_count = 0;
    int64_t warning_count = 0;
    double lex_seconds = 0;
    double parse_seconds = 0;
    double semantic_seconds = 0;
    double total_seconds = 0;
    bool module_mode = false;
    std::string compiler_exe;
    std::string module_init_symbol;
    std::vector<std::string> other_module_inits;
    bool others_use_graphics = false;
    bool others_trap_errors = false;
    bool dll_build = false;
    std::vector<std::string> dll_init_names;
    std::vector<DllProc> dll_procs;
    std::filesystem::path compiler_dir;
    std::string exe_icon;
    // The first call of each procedure that the link must find in another object, by assembler
    // symbol: "<line>:<column>" in the module's own file (generate_code.cpp). A module object
    // carries its list in a section the link leaves out (module_objects.cpp).
    std::map<std::string, std::string> outside_calls;
    // The headings of the procedures this module defines and of those it declares from other
    // modules (module_procedures.cpp); a module object carries them too (module_objects.cpp).
    std::vector<ProcHeading> proc_headings;
    // The headings of this module's COMMON variables (module_commons.cpp); a module object carries
    // them too (module_objects.cpp).
    std::vector<CommonHeading> common_headings;

    // The whole run (build.cpp).
    bool compile(int argc, char** argv);

    // Command line (options.cpp).
    bool parse_options(int argc, char** argv);
    void print_help();
    void print_version();

    // Module compile and code generation (compile_source.cpp, generate_code.cpp).
    bool compile_source();
    // Takes the tree so that it can go once lowered: the code generator never reads it.
    bool generate_code(std::unique_ptr<ts::ast::Program> program);
    bool read_source_file(std::string& text);
    // The files the build reads: those named on the command line (and the modules' objects), the
    // included files and the $EXEICON; false, after a message, when an output of this compile is
    // one of them, or when the output name is a folder, SDL2.dll or one of the build's own
    // intermediate files (output_guard.cpp).
    std::vector<std::string> input_files() const;
    bool outputs_spare_inputs() const;
    bool output_name_usable() const;

    // Console reports (report_boxes.cpp, statistics).
    void print_banner();
    void print_errors(const std::vector<std::string>& messages);
    void print_stats();
    void print_ast(ts::ast::Program* program);
    void print_ast_node(ts::ast::Stmt* stmt, int depth);
    int64_t count_ast_nodes(ts::ast::Program* program);

    // Outside tools (assemble.cpp, link.cpp, link_explain.cpp, icon.cpp).
    bool run_nasm(const std::string& asm_path, const std::string& obj_path);
    // A large program's code in pieces side by side, joined into obj_path; else run_nasm.
    bool assemble_program(const std::string& asm_path, const std::string& obj_path, const std::string& text);
    bool run_linker(const std::string& obj_path, const std::string& out_path, bool dll);
    void explain_link_failure(const std::vector<std::string>& lines) const;
    bool compile_icon(const std::string& out_path, std::string& icon_obj);

    // Module objects (module_objects.cpp).
    static bool scan_obj(const std::string& path, std::vector<std::string>& inits, bool& gfx, bool& err,
                         std::vector<std::string>& libs);
    static std::string module_init_name(const std::string& source_path);
    // Whether the object defines the external symbol (false when it cannot be read).
    static bool object_defines(const std::string& path, const std::string& symbol);
    // The first-call list of a module object, as outside_calls holds it (empty when it has none).
    static std::map<std::string, std::string> object_call_sites(const std::string& path);
    static std::string call_sites_section(const std::map<std::string, std::string>& sites);
    // The headings a module object carries, and the source file it names (unchanged when none).
    static std::vector<ProcHeading> object_headings(const std::string& path, std::string& file);
    static std::string headings_section(const std::string& file, const std::vector<ProcHeading>& headings);
    // The COMMON headings a module object carries, and the source file it names (unchanged when none).
    static std::vector<CommonHeading> object_commons(const std::string& path, std::string& file);
    static std::string commons_section(const std::string& file, const std::vector<CommonHeading>& headings);

    // Procedures across the modules of a build (module_procedures.cpp): the signature symbols of
    // this module's text, and the check, before the link, that every DECLARE agrees with the SUB
    // or FUNCTION of another module that it names and that no two modules define one name
    // (false after naming each place).
    std::string signature_symbols() const;
    bool procedures_agree() const;

    // COMMON across the modules of a build (module_commons.cpp): the symbols that make the link of
    // a module whose COMMON disagrees with the main program's fail, the check before the link that
    // every module's COMMON variable has the kinds of the main program's at its position (false
    // after naming both places), and the explanation of a link that failed on a COMMON symbol
    // (how many it told).
    std::string common_symbols() const;
    bool commons_agree() const;
    int explain_common_link(const std::set<std::string>& undefined) const;

    // DLL export files (dll_exports.cpp, dll_headers.cpp).
    std::string dll_stub_asm() const;
    std::string dll_cabi_c() const;
    static std::string dll_export_name(const std::string& name);
    void write_dll_headers(const std::string& dll_path) const;

    // Pieces of compile(), kept apart so that each flow can be driven on its own (build.cpp).
    void locate_compiler(int argc, char** argv);
    bool build_program();
    bool build_modules();
    bool build_dll();
    bool run_child(const std::string& module, bool echo);
    void scan_objects(std::vector<std::string>& inits, bool* gfx, bool* err);
};

// Product texts shown by the usage, version and banner.
extern const std::string VERSION;
extern const std::string COPYRIGHT_LINE;

// Statement nodes of one statement, itself included (statistics).
int64_t count_ast_stmt_nodes(ts::ast::Stmt* stmt);
