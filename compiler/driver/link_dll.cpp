// The parts of a DLL link that the compiler writes and builds first: the export stub (NASM),
// the module definition file and the C wrappers (gcc -c). All five files are temporary.
#include <fstream>
#include <iostream>

#include "driver/basic_compiler.h"
#include "driver/dll_texts.h"
#include "driver/file_util.h"
#include "driver/link_parts.h"
#include "driver/tool_command.h"

namespace fs = std::filesystem;

namespace {

// Claims a temporary name and writes text there; "" after a message when that fails.
std::string write_temp(const fs::path& wanted, const std::string& text) {
    std::string path = claim_temp_file(wanted.string());
    if (!path.empty()) {
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (out) return path;
    }
    std::cerr << "Error: cannot create " << wanted.string() << std::endl;
    return "";
}

}  // namespace

void DllLinkFiles::remove_all() const {
    for (const auto* p : {&stub_asm, &stub_obj, &def, &wrap_c, &wrap_o})
        if (!p->empty()) remove_quietly(*p);
}

bool prepare_dll_link(BasicCompiler& c, const std::string& out_path, DllLinkFiles& f) {
    const fs::path dir = fs::path(out_path).parent_path();
    const std::string stem = fs::path(out_path).stem().string();
    f.stub_asm = write_temp(dir / (stem + "_dllexp.asm"), c.dll_stub_asm());
    if (f.stub_asm.empty()) return false;
    f.stub_obj = claim_temp_file((dir / (stem + "_dllexp.obj")).string());
    if (f.stub_obj.empty() || !c.run_nasm(f.stub_asm, f.stub_obj)) return false;

    f.def = write_temp(dir / (stem + ".def"), dll_def_text(c.dll_procs, fs::path(out_path).filename().string()));
    if (f.def.empty()) return false;
    f.wrap_c = write_temp(dir / (stem + "_dllc.c"), c.dll_cabi_c());
    if (f.wrap_c.empty()) return false;
    f.wrap_o = claim_temp_file((dir / (stem + "_dllc.o")).string());
    ToolCommand cc = find_gcc(c.compiler_dir);
    cc.arg("-c").arg("-O2").path(f.wrap_c).arg("-o").path(f.wrap_o);
    if (f.wrap_o.empty() || cc.run() != 0) {
        std::cerr << "Error: could not compile the DLL's C exports" << std::endl;
        return false;
    }
    return true;
}
