// Assembling: one NASM file to one x86-64 COFF object, a large program's in pieces side by side.
// NASM's own messages pass through.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "driver/basic_compiler.h"
#include "driver/host/host.h"
#include "driver/link_parts.h"
#include "driver/split_assembly.h"
#include "driver/tool_command.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> nasm_places(const std::filesystem::path& compiler_dir) {
    const std::string nasm_file = ts::host::program_file("nasm");
    return {
        (compiler_dir / "nasm" / nasm_file).string(),
        (compiler_dir / "c_compiler" / "bin" / nasm_file).string(),
        (compiler_dir / nasm_file).string(),
    };
}

ToolCommand nasm_command(const std::filesystem::path& compiler_dir, const std::string& asm_path,
                         const std::string& obj_path) {
    ToolCommand cmd = find_tool(nasm_places(compiler_dir), ts::host::nasm_program());
    cmd.arg("-O1").arg("-f").arg("win64").path(asm_path).arg("-o").path(obj_path);
    return cmd;
}

// Below this much text per piece, starting another NASM costs more than it saves.
constexpr std::size_t kBytesPerPiece = std::size_t{1} << 20;

// Twice as many pieces as threads: the last pieces to finish are then small ones.
std::size_t piece_count(std::size_t text_bytes) {
    std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    return std::min(2 * threads, text_bytes / kBytesPerPiece);
}

std::string piece_path(const fs::path& folder, std::size_t piece, const char* extension) {
    return (folder / ("part" + std::to_string(piece) + extension)).string();
}

// Cuts the text into files in the folder; the number of pieces, 0 when a file cannot be written.
std::size_t write_pieces(const std::string& text, std::size_t parts, const fs::path& folder) {
    std::vector<std::ofstream> files;
    std::size_t pieces = split_assembly(text, parts, [&](std::size_t piece, std::string_view chunk) {
        while (files.size() <= piece) files.emplace_back(piece_path(folder, files.size(), ".asm"), std::ios::binary);
        files[piece].write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    });
    for (auto& f : files) {
        f.close();
        if (!f) return 0;
    }
    return pieces;
}

// Assembles the pieces side by side and joins their objects; false, with nothing reported,
// when any step fails, so that the caller can assemble the whole text instead.
bool assemble_pieces(const BasicCompiler& c, std::size_t pieces, const fs::path& folder, const std::string& obj_path) {
    std::vector<ToolCommand> commands;
    for (std::size_t i = 0; i < pieces; ++i) {
        commands.push_back(nasm_command(c.compiler_dir, piece_path(folder, i, ".asm"), piece_path(folder, i, ".obj")));
        if (c.verbose) std::cerr << "  $ " << commands.back().text() << std::endl;
    }
    std::vector<int> codes(pieces, -1);
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < pieces; ++i)
        workers.emplace_back([&, i] { codes[i] = commands[i].run(piece_path(folder, i, ".log")); });
    for (auto& w : workers) w.join();
    if (std::any_of(codes.begin(), codes.end(), [](int code) { return code != 0; })) return false;
    ToolCommand join = find_gcc(c.compiler_dir);
    join.arg("-r").arg("-nostdlib");
    for (std::size_t i = 0; i < pieces; ++i) join.path(piece_path(folder, i, ".obj"));
    join.arg("-o").path(obj_path);
    if (c.verbose) std::cerr << "  $ " << join.text() << std::endl;
    return join.run((folder / "join.log").string()) == 0;
}

}  // namespace

bool BasicCompiler::assemble_program(const std::string& asm_path, const std::string& obj_path,
                                     const std::string& text) {
    std::size_t parts = module_mode || dll_build ? 1 : piece_count(text.size());
    const std::string folder = parts < 2 ? "" : ts::host::make_private_folder();
    if (folder.empty()) return run_nasm(asm_path, obj_path);
    std::size_t pieces = write_pieces(text, parts, folder);
    bool joined = false;
    if (pieces > 1) {
        if (verbose) std::cerr << "  Assembling in " << pieces << " pieces" << std::endl;
        std::cout.flush();
        joined = assemble_pieces(*this, pieces, folder, obj_path);
    }
    ts::host::remove_private_folder(folder);
    if (joined) return true;
    if (verbose && pieces > 1) std::cerr << "  The pieces did not assemble; assembling the whole text" << std::endl;
    return run_nasm(asm_path, obj_path);
}

bool BasicCompiler::run_nasm(const std::string& asm_path, const std::string& obj_path) {
    const std::vector<std::string> places = nasm_places(compiler_dir);
    const std::string nasm_file = ts::host::program_file("nasm");
    ToolCommand cmd = nasm_command(compiler_dir, asm_path, obj_path);
    if (verbose) std::cerr << "  $ " << cmd.text() << std::endl;
    std::cout.flush();
    int code = cmd.run();
    if (code == 0) return true;
    std::cerr << "Error: nasm failed (exit " << code << ")." << std::endl;
    // NASM that ran has said what it found wrong; only one that could not be started is missing.
    if (code != ts::host::kNotStarted) return false;
    std::cerr << "       Looked for " << nasm_file << " under:\n"
              << "         " << places[0] << "\n"
              << "         " << places[1] << "\n"
              << "       Install from https://www.nasm.us/." << std::endl;
    return false;
}
