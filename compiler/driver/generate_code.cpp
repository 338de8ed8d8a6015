// The code-generation stage of a module compile: lowering to IR, NASM text, then assembling and
// linking as the kind of build requires (program, module object or DLL). --emit-ir and --emit-asm
// stop early.
//
// The module, the lowering object and the generator are locals that live until the assembly file
// is written (nothing later reads them, and they are most of a large program's memory); they are
// destroyed in the order generator, lowerer, module, because the lowerer owns the numeric
// constants that the module's instructions point to. The text goes to the file as the generator
// writes it and is read back only for the steps that look at it.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ast/ast.h"
#include "codegen/code_generator.h"
#include "driver/basic_compiler.h"
#include "driver/dll_texts.h"
#include "driver/file_util.h"
#include "driver/generate_code.h"
#include "driver/preprocessor.h"
#include "driver/preprocessor_state.h"
#include "ir/ir.h"
#include "lower/core/basic_lowerer.h"
#include "lower/procs/asm_safe_names.h"

namespace {

bool output_named(const std::string& output) { return !output.empty() && output != "a.out"; }

bool write_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << "Error: cannot create " << path << std::endl;
        return false;
    }
    out << text;
    out.close();
    if (out) return true;
    std::cerr << "Error: cannot create " << path << std::endl;
    return false;
}

// A DLL exports its procedures under their assembler symbols, as the generated text names them.
std::string return_type_text(const ts::ir::IrType* type) {
    if (!type) return "";
    switch (type->kind) {
    case ts::ir::IrTypeKind::Void: return "";
    case ts::ir::IrTypeKind::Int32: return "i32";
    case ts::ir::IrTypeKind::Float: return "f32";
    case ts::ir::IrTypeKind::Double: return "f64";
    case ts::ir::IrTypeKind::String: return "str";
    case ts::ir::IrTypeKind::Currency: return "cur";
    default: return "i64";
    }
}

}  // namespace

std::string output_base_name(const std::string& source_file, const std::string& output_file) {
    const bool named = output_named(output_file);
    const std::string& path = named ? output_file : source_file;
    const size_t sep = path.find_last_of("/\\");
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return path;
    if (!named) return path.substr(0, dot);
    const std::string ext = path.substr(dot);
    if (ext == ".exe" || ext == ".obj" || ext == ".asm" || ext == ".ir") return path.substr(0, dot);
    return path;
}

std::string product_path(const BasicCompiler& c, const std::string& base) {
    if (output_named(c.output_file)) return c.output_file;
    return base + (c.dll_build ? ".dll" : ".exe");
}

// The linker adds ".exe" to an output name whose file part has no dot at all.
std::string linked_file_name(const std::string& path) {
    const size_t sep = path.find_last_of("/\\");
    const size_t name_at = sep == std::string::npos ? 0 : sep + 1;
    if (name_at == path.size() || path.find('.', name_at) != std::string::npos) return path;
    return path + ".exe";
}

std::vector<std::string> build_outputs(const BasicCompiler& c) {
    const std::string base = output_base_name(c.source_file, c.output_file);
    if (c.emit_ir) return {base + ".ir"};
    if (c.emit_asm) return {base + ".asm"};
    std::vector<std::string> outputs = {base + ".asm", base + ".obj"};
    if (!c.dll_build && c.module_mode) return outputs;
    const std::string product = linked_file_name(product_path(c, base));
    outputs.push_back(product);
    if (!c.exe_icon.empty()) outputs.push_back(icon_object_path(product_path(c, base)));
    if (!c.dll_build) return outputs;
    outputs.push_back(dll_import_library(product_path(c, base)));
    for (const auto& header : dll_header_paths(product)) outputs.push_back(header);
    return outputs;
}

std::string dll_import_library(const std::string& dll_path) {
    const std::filesystem::path dll(dll_path);
    return (dll.parent_path() / ("lib" + dll.stem().string() + ".a")).string();
}

std::string icon_object_path(const std::string& out_path) {
    return std::filesystem::path(out_path).replace_extension().string() + "_icon.o";
}

// INTERRUPT, INTERRUPTX and ABSOLUTE are the runtime's; everything else that is only declared
// must come from elsewhere, under the symbol that code generation refers to it by.
std::string add_extern_declarations(std::string text, const ts::ir::Module& module) {
    // Every extern line stands before the first section; the rest of the text is code and data.
    size_t section = text.find("section ");
    const std::string_view head = std::string_view(text).substr(0, section);
    // What follows each "extern " up to its line's end: looked up once per declared procedure.
    std::unordered_set<std::string_view> declared;
    for (size_t at = head.find("extern "); at != std::string_view::npos; at = head.find("extern ", at + 1)) {
        const size_t eol = head.find('\n', at);
        if (eol == std::string_view::npos) break;
        declared.insert(head.substr(at + 7, eol - at - 7));
    }
    std::string lines;
    std::unordered_set<std::string> added;
    for (const auto& fn : module.functions) {
        if (!fn->is_external || !fn->blocks.empty()) continue;
        std::string upper = fn->name;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (upper == "INTERRUPT" || upper == "INTERRUPTX" || upper == "ABSOLUTE") continue;
        const std::string symbol = ts::codegen::CodeGenerator::reference_symbol(fn->name);
        if (declared.count(symbol)) continue;
        if (!added.insert(symbol).second) continue;
        lines += "extern " + symbol + "\n";
    }
    if (lines.empty()) return text;
    if (section == std::string::npos) return lines + text;
    size_t eol = text.find('\n', section);
    if (eol == std::string::npos) {
        text += '\n';
        eol = text.size() - 1;
    }
    text.insert(eol + 1, lines);
    return text;
}

namespace {

// The lowering has printed each of its errors; the count closes them.
bool lowering_failed(const BasicLowerer& lowerer) {
    if (lowerer.error_count == 0) return false;
    std::cerr << lowerer.error_count << " error(s) during lowering." << std::endl;
    return true;
}

// The name a run-time error gives the lines of a further module of a program: its file name, as
// an included file's (the main program's and a DLL's own lines go unnamed).
std::string g_module_shown_name;

void map_lowering_positions(const BasicCompiler& c, BasicLowerer& lowerer) {
    const std::string main_file = c.source_file;
    g_module_shown_name =
        c.module_mode && !c.dll_build ? std::filesystem::path(c.source_file).filename().string() : std::string();
    lowerer.map_positions = [main_file](const std::string& m) { return map_message_positions(m, main_file); };
    lowerer.map_line = [](uint32_t line) {
        SourceLineMap::FileLine at = g_pp_line_map.to_file_line(line);
        if (at.file == 0) return BasicLowerer::SourceLine{at.line, g_module_shown_name};
        return BasicLowerer::SourceLine{at.line, g_pp_line_map.file_name(at.file)};
    };
}

bool emit_ir_listing(BasicCompiler& c, ts::ast::Program* program, const std::string& base) {
    const std::string path = base + ".ir";
    ts::ir::Module module(base);
    BasicLowerer lowerer(module, &c);
    map_lowering_positions(c, lowerer);
    lowerer.lower(program);
    if (!write_text(path, module.to_string())) return false;
    if (c.verbose) std::cerr << "IR written to: " << path << std::endl;
    return !lowering_failed(lowerer);
}

void configure_lowerer(const BasicCompiler& c, BasicLowerer& lowerer);
bool run_lowering(BasicCompiler& c, BasicLowerer& lowerer, ts::ast::Program* program);
void collect_dll_procs(BasicCompiler& c, ts::ir::Module& module, const BasicLowerer& lowerer,
                       ts::ast::Program* program);
bool lower_to_assembly(BasicCompiler& c, std::unique_ptr<ts::ast::Program> program, const std::string& base);
bool finish_build(BasicCompiler& c, const std::string& base);

}  // namespace

bool BasicCompiler::generate_code(std::unique_ptr<ts::ast::Program> program) {
    const std::string base = output_base_name(source_file, output_file);
    if (emit_ir) return emit_ir_listing(*this, program.get(), base);

    if (!lower_to_assembly(*this, std::move(program), base)) return false;
    return finish_build(*this, base);
}

namespace {

// The extern lines the driver adds go into the first piece, which holds the file's head.
bool write_assembly(const BasicCompiler& c, ts::codegen::CodeGenerator& generator, const ts::ir::Module& module,
                    const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << "Error: cannot create " << path << std::endl;
        return false;
    }
    std::size_t bytes = 0;
    try {
        generator.generate([&](std::string_view piece) {
            if (bytes == 0) out << add_extern_declarations(std::string(piece), module);
            else out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            bytes += piece.size();
        });
        out << c.signature_symbols() << c.common_symbols();
        if (c.module_mode && !c.dll_build) {
            out << BasicCompiler::call_sites_section(c.outside_calls);
            out << BasicCompiler::headings_section(c.source_file, c.proc_headings);
            out << BasicCompiler::commons_section(c.source_file, c.common_headings);
        }
    } catch (...) {
        out.close();
        remove_quietly(path);
        std::cerr << "Error: crash during code generation" << std::endl;
        return false;
    }
    if (c.verbose) std::cerr << "  Code generation complete (" << bytes << " bytes asm)." << std::endl;
    out.close();
    if (!out) {
        std::cerr << "Error: cannot create " << path << std::endl;
        return false;
    }
    if (c.verbose) std::cerr << "Assembly written to: " << path << std::endl;
    return true;
}

bool lower_to_assembly(BasicCompiler& c, std::unique_ptr<ts::ast::Program> program, const std::string& base) {
    auto module_owner = std::make_unique<ts::ir::Module>(base);
    auto lowerer_owner = std::make_unique<BasicLowerer>(*module_owner, &c);
    ts::ir::Module& module = *module_owner;
    BasicLowerer& lowerer = *lowerer_owner;
    configure_lowerer(c, lowerer);
    if (!run_lowering(c, lowerer, program.get())) return false;
    if (c.dll_build) {
        collect_dll_procs(c, module, lowerer, program.get());
        if (dll_export_names_clash(c.dll_procs)) return false;
    }
    // The tree is as large as a tenth of the IR, and the generator's own tables come on top of both.
    program.reset();

    c.ir_instruction_count = 0;
    for (const auto& fn : module.functions)
        for (const auto& block : fn->blocks) c.ir_instruction_count += static_cast<int64_t>(block->instructions.size());
    if (c.verbose) {
        std::cerr << "  IR: " << module.functions.size() << " functions, " << c.ir_instruction_count << " instructions"
                  << std::endl;
        std::cerr << "  Running x64 code generator..." << std::endl;
    }
    auto generator = std::make_unique<ts::codegen::CodeGenerator>(module);
    const bool written = write_assembly(c, *generator, module, base + ".asm");
    if (c.leave_memory_to_exit) {
        (void)generator.release();
        (void)lowerer_owner.release();
        (void)module_owner.release();
    }
    return written;
}

void configure_lowerer(const BasicCompiler& c, BasicLowerer& lowerer) {
    if (c.module_mode) {
        lowerer.module_mode = true;
        lowerer.module_init_symbol = c.module_init_symbol;
    } else {
        lowerer.other_module_inits = c.other_module_inits;
        lowerer.other_modules_trap_errors = c.others_trap_errors;
    }
    if (c.dll_build) lowerer.dll_build = true;
    map_lowering_positions(c, lowerer);
    lowerer.link_libraries.insert(lowerer.link_libraries.end(), g_pp_libs.begin(), g_pp_libs.end());
}

bool run_lowering(BasicCompiler& c, BasicLowerer& lowerer, ts::ast::Program* program) {
    if (c.verbose) std::cerr << "  Lowering AST to IR..." << std::endl;
    try {
        lowerer.lower(program);
    } catch (const std::exception& e) {
        std::cerr << "Error: crash during lowering phase: " << e.what() << std::endl;
        return false;
    } catch (...) {
        std::cerr << "Error: crash during lowering phase" << std::endl;
        return false;
    }
    if (c.verbose) std::cerr << "  Lowering complete." << std::endl;
    if (lowering_failed(lowerer)) return false;
    c.uses_graphics = lowerer.uses_graphics || (!c.module_mode && c.others_use_graphics);
    c.link_libs.insert(c.link_libs.end(), lowerer.link_libraries.begin(), lowerer.link_libraries.end());
    // By the symbol the object file names (NASM's "$" only marks a name as no keyword).
    for (const auto& [name, site] : lowerer.outside_calls) {
        std::string symbol = ts::codegen::CodeGenerator::reference_symbol(name);
        if (symbol.starts_with('$')) symbol.erase(0, 1);
        c.outside_calls[symbol] = source_position(site.line, site.column);
    }
    c.proc_headings = lowerer.proc_headings;
    for (ProcHeading& h : c.proc_headings) h.place = source_position(h.line, h.column);
    c.common_headings = lowerer.common_headings;
    for (CommonHeading& h : c.common_headings) h.place = source_position(h.line, h.column);
    return true;
}

// A DLL reserves and exports its COMMON storage itself, and exports every SUB and FUNCTION but
// the DEF FN functions.
void collect_dll_procs(BasicCompiler& c, ts::ir::Module& module, const BasicLowerer& lowerer,
                       ts::ast::Program* program) {
    module.exported_globals.insert(module.external_globals.begin(), module.external_globals.end());
    module.external_globals.clear();
    std::unordered_set<std::string> def_fns;
    for (const ts::ast::FunctionStmt* fn : program->functions)
        if (fn && fn->is_def_fn) def_fns.insert(asm_safe_proc_name(fn->name));
    // The signatures go by the names as written, the IR functions by their symbols.
    std::unordered_map<std::string, std::string> written_names;
    for (const auto& [written, params] : lowerer.proc_signatures) written_names[asm_safe_proc_name(written)] = written;
    c.dll_procs.clear();
    for (const auto& fn : module.functions) {
        if (fn->blocks.empty() || def_fns.count(fn->name) != 0) continue;
        auto written = written_names.find(fn->name);
        if (written == written_names.end()) continue;
        auto sig = lowerer.proc_signatures.find(written->second);
        BasicCompiler::DllProc proc;
        proc.name = written->second;
        proc.ret_type = return_type_text(fn->type.get());
        auto ret = lowerer.function_native_returns.find(proc.name);
        if (ret != lowerer.function_native_returns.end()) proc.ret_native = ret->second;
        auto words = lowerer.function_result_words.find(proc.name);
        if (words != lowerer.function_result_words.end()) proc.ret_words = words->second;
        proc.params = sig->second;
        proc.c_callable = true;
        for (const auto& p : proc.params)
            if (p.native.empty()) proc.c_callable = false;
        if (!proc.c_callable)
            std::cerr << "Note: " << proc.name << " takes an array or a TYPE: only BASIC programs can call it, "
                      << "through the .bi file" << std::endl;
        c.dll_procs.push_back(std::move(proc));
    }
    if (c.dll_procs.empty()) std::cerr << "Warning: the DLL has no SUBs or FUNCTIONs to export" << std::endl;
}

// Each exported procedure's symbol is the line after "; Function: <name>" and "global ".
void take_dll_symbols(BasicCompiler& c, const std::string& text) {
    std::vector<BasicCompiler::DllProc> kept;
    for (auto& proc : c.dll_procs) {
        const std::string marker = "; Function: " + asm_safe_proc_name(proc.name) + "\nglobal ";
        size_t at = text.find(marker);
        if (at == std::string::npos) continue;
        at += marker.size();
        size_t end = text.find_first_of("\r\n", at);
        proc.symbol = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!proc.symbol.empty()) kept.push_back(std::move(proc));
    }
    c.dll_procs = std::move(kept);
}

bool finish_build(BasicCompiler& c, const std::string& base) {
    const std::string asm_path = base + ".asm", obj_path = base + ".obj";
    if (c.emit_asm) return true;
    std::string text;
    if (!read_whole_file(asm_path, text)) {
        std::cerr << "Error: cannot read " << asm_path << std::endl;
        return false;
    }
    if (!c.assemble_program(asm_path, obj_path, text)) return false;
    if (c.dll_build || !c.module_mode) {
        // Every disagreement between the modules is told before the build stops.
        const bool procedures = c.procedures_agree();
        if (!c.commons_agree() || !procedures) return false;
    }
    if (c.dll_build) {
        take_dll_symbols(c, text);
        const std::string dll = product_path(c, base);
        if (!c.run_linker(obj_path, dll, true)) return false;
        c.write_dll_headers(linked_file_name(dll));
        std::cout << "Compiled: " << linked_file_name(dll) << std::endl;
        return true;
    }
    if (c.module_mode) {
        std::cout << "Compiled module: " << obj_path << std::endl;
        return true;
    }
    const std::string exe = product_path(c, base);
    if (!c.run_linker(obj_path, exe, false)) return false;
    const std::string written = linked_file_name(exe);
    if (c.verbose) std::cerr << "Executable written to: " << written << std::endl;
    else std::cout << "Compiled: " << written << std::endl;
    return true;
}

}  // namespace
