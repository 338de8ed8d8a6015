// The whole run: find the compiler, read the command line, then one of three build flows.
//
// Further .bas modules are compiled by child runs of this very program with -c, one after
// another; their objects tell the main build, through marker symbols, what they need.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/host/host.h"
#include "driver/tool_command.h"

namespace fs = std::filesystem;

namespace {

// The object a child run writes for module m: m with its last extension replaced by ".obj".
std::string module_object(const std::string& m) {
    // Only the last dot counts: "lib/util.v2.bas" gives "lib/util.v2.obj", and a name without a
    // dot just gets ".obj" added.
    auto dot = m.rfind('.');
    return (dot == std::string::npos ? m : m.substr(0, dot)) + ".obj";
}

// A linear search that leaves the list in order of first appearance.
void add_unique(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

// Sets compiler_exe, which run_child starts again, and compiler_dir, under which the tools are
// looked for. The host's answer replaces the one from argv[0], and the current folder serves only
// when neither gave a folder.
void BasicCompiler::locate_compiler(int argc, char** argv) {
    if (argc > 0 && argv[0]) {
        std::error_code ec;
        fs::path p = fs::weakly_canonical(argv[0], ec);
        if (!ec && !p.empty()) {
            compiler_dir = p.parent_path();
            compiler_exe = p.string();
        } else {
            // The path could not be resolved, so the name is kept as typed and compiler_dir stays
            // empty for the steps below.
            compiler_exe = argv[0];
        }
    }
    std::string self = ts::host::executable_path();
    if (!self.empty()) {
        compiler_exe = self;
        compiler_dir = fs::path(self).parent_path();
    }
    if (compiler_dir.empty()) {
        std::error_code ec;
        compiler_dir = fs::current_path(ec);
    }
}

bool BasicCompiler::compile(int argc, char** argv) {
    locate_compiler(argc, argv);
    if (!parse_options(argc, argv)) return false;
    if (verbose) print_banner();
    // Checked before the dispatch, where make_dll would otherwise win and -c be dropped without a
    // word.
    if (make_dll && compile_only) {
        std::cerr << "Error: -dll and -c cannot be used together" << std::endl;
        return false;
    }
    if (make_dll) return build_dll();
    if (compile_only) return build_modules();
    return build_program();
}

// The child gets -c and a single file, so its own build_modules compiles that file directly
// instead of starting children again.
bool BasicCompiler::run_child(const std::string& module, bool echo) {
    ToolCommand cmd(compiler_exe, true);
    cmd.arg("-c");
    if (verbose) cmd.arg("-V");
    if (debug_info) cmd.arg("-g");
    for (const auto& d : include_dirs) cmd.arg("-I").path(d);
    cmd.path(module);
    if (echo) std::cerr << "  $ " << cmd.text() << std::endl;
    // The child writes to the same console; text still buffered here would otherwise appear after
    // the child's.
    std::cout.flush();
    return cmd.run() == 0;
}

// Compiles every further module in a child run and puts their objects in front of `objects`.
static bool compile_further_modules(BasicCompiler& c, bool echo) {
    // Collected apart and inserted only once every module has compiled, so a failure leaves
    // c.objects as it was. With modules a.bas and b.bas and a given x.obj, the list becomes a.obj,
    // b.obj, x.obj.
    std::vector<std::string> made;
    for (const auto& m : c.module_files) {
        if (!c.run_child(m, echo)) {
            std::cerr << "Error: module " << m << " did not compile" << std::endl;
            return false;
        }
        made.push_back(module_object(m));
    }
    c.objects.insert(c.objects.begin(), made.begin(), made.end());
    return true;
}

// Appends to inits in the order of the objects and only ever raises the flags, so the caller
// clears all three first. A null flag pointer means that the caller does not need that fact.
void BasicCompiler::scan_objects(std::vector<std::string>& inits, bool* gfx, bool* err) {
    for (const auto& o : objects) {
        std::vector<std::string> found_inits, found_libs;
        bool g = false, e = false;
        scan_obj(o, found_inits, g, e, found_libs);
        inits.insert(inits.end(), found_inits.begin(), found_inits.end());
        if (gfx && g) *gfx = true;
        if (err && e) *err = true;
        for (const auto& lib : found_libs) add_unique(link_libs, lib);
    }
}

bool BasicCompiler::build_program() {
    const std::string saved_source = source_file, saved_output = output_file;
    if (!compile_further_modules(*this, verbose)) return false;
    source_file = saved_source;
    output_file = saved_output;
    uses_graphics = false;
    module_mode = false;
    other_module_inits.clear();
    others_use_graphics = false;
    others_trap_errors = false;
    // Must follow the child runs, since it reads the objects they wrote, and precede
    // compile_source, which needs the results.
    scan_objects(other_module_inits, &others_use_graphics, &others_trap_errors);
    return compile_source();
}

// One module is compiled in this process; several get a child run each, the first one included.
bool BasicCompiler::build_modules() {
    if (module_files.empty()) {
        module_mode = true;
        module_init_symbol = module_init_name(source_file);
        return compile_source();
    }
    // "a.out" is the default of output_file, so it counts as no -o given.
    if (!output_file.empty() && output_file != "a.out") {
        std::cerr << "Error: -o cannot name the output of more than one module" << std::endl;
        return false;
    }
    std::vector<std::string> files{source_file};
    files.insert(files.end(), module_files.begin(), module_files.end());
    for (const auto& f : files)
        if (!run_child(f, false)) return false;
    return true;
}

// The main source is compiled as a module too: its initialiser is called by the export stubs,
// after those named in dll_init_names.
bool BasicCompiler::build_dll() {
    const std::string saved_source = source_file, saved_output = output_file;
    if (!compile_further_modules(*this, false)) return false;
    module_files.clear();
    dll_init_names.clear();
    scan_objects(dll_init_names, nullptr, nullptr);
    source_file = saved_source;
    output_file = saved_output;
    module_mode = true;
    dll_build = true;
    module_init_symbol = module_init_name(source_file);
    return compile_source();
}
