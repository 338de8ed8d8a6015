/*
 * Prepares a parsed program for code generation in two steps. The first walks the top-level
 * statements, looks on disk for the library each DECLARE LIBRARY block names, and searches the
 * file found for a marker text. A marked library has its block replaced by the block's own
 * declarations, while another one keeps its block with a full path; the results also go into the
 * shared library lists. The second step runs the resolver over the resulting tree, so it sees the
 * replaced declarations as ordinary statements. Its handlers print each report and raise the
 * compiler's counters, which help decide whether the build goes on.
 */
#include "driver/semantic_step.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ast/ast.h"
#include "driver/file_util.h"
#include "driver/preprocessor.h"
#include "driver/preprocessor_state.h"
#include "semantic/resolver.h"

namespace fs = std::filesystem;

namespace {

// The text that every DLL this compiler makes carries (its string helper's export).
constexpr std::string_view kOwnDllMark = "TSL6_NewString";

std::string lower_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A file that can't be read counts as not containing the text, so rewrite_block then treats it as
// another library.
bool file_contains(const fs::path& path, std::string_view needle) {
    std::string bytes;
    return read_whole_file(path, bytes) && bytes.find(needle) != std::string::npos;
}

fs::path absolute_quietly(const fs::path& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(p, ec);
    return ec ? p : abs;
}

// find_library returns this with at least one of the two paths set.
struct LibraryFiles {
    std::optional<fs::path> dll;
    std::optional<fs::path> import_lib;
};

// Looks for <c>.dll, else lib<name>.a beside it, for each candidate in order.
std::optional<LibraryFiles> find_library(const std::vector<fs::path>& candidates) {
    // Folder order outweighs file kind: an import library beside the first candidate wins over a
    // DLL at the second.
    for (const auto& c : candidates) {
        // The ending is appended, not swapped, so a name with a dot keeps all its parts: my.lib
        // gives my.lib.dll.
        fs::path dll = c.string() + ".dll";
        fs::path import_lib = c.parent_path() / ("lib" + c.filename().string() + ".a");
        if (path_exists(dll)) {
            LibraryFiles found{dll, std::nullopt};
            if (path_exists(import_lib)) found.import_lib = import_lib;
            return found;
        }
        if (path_exists(import_lib)) return LibraryFiles{std::nullopt, import_lib};
    }
    return std::nullopt;
}

// Turns the block's declarations into calls of the DLL's exported procedures.
std::vector<std::unique_ptr<ts::ast::Stmt>> take_declarations(ts::ast::DeclareLibraryBlock& block, bool& had_byval) {
    // Moves the declarations out, leaving null pointers in the block, so the caller must drop the
    // block afterwards.
    std::vector<std::unique_ptr<ts::ast::Stmt>> out;
    for (auto& decl : block.declarations) {
        if (!decl) continue;
        decl->is_library = false;
        decl->library.reset();
        decl->is_cdecl = false;
        decl->alias = "TSL6P_";
        for (auto& param : decl->parameters) {
            had_byval |= param.by_val;
            // Cleared after being noted in had_byval, so that one warning can cover the whole
            // block.
            param.by_val = false;
        }
        out.push_back(std::move(decl));
    }
    return out;
}

// One block: the number of statements that now stand in its place.
std::size_t rewrite_block(ts::ast::Program& program, std::size_t index, const fs::path& base_folder) {
    // The cast is unchecked: the caller must have made sure that this statement is a DECLARE
    // LIBRARY block.
    auto& block = static_cast<ts::ast::DeclareLibraryBlock&>(*program.statements[index]);
    fs::path p(block.library);
    // Only a .dll ending is dropped, in any letter case, since find_library adds its own:
    // Tools.DLL becomes Tools.
    if (lower_ascii(p.extension().string()) == ".dll") p.replace_extension();
    std::vector<fs::path> candidates;
    if (!p.has_root_name() || !p.has_root_directory()) {
        // The base folder is tried before the current one, and is also the folder reported when
        // nothing is found.
        if (!base_folder.empty()) candidates.push_back(base_folder / p);
        std::error_code ec;
        candidates.push_back(fs::current_path(ec) / p);
    } else {
        candidates.push_back(p);
    }
    auto found = find_library(candidates);
    if (!found) {
        g_libs_not_here.emplace_back(p.filename().string(),
                                     absolute_quietly(candidates.front().parent_path()).string());
        // The block stays in place, so the caller steps over one statement.
        return 1;
    }
    // The DLL itself is searched when there is one, the import library only in its absence.
    const fs::path& probe = found->dll ? *found->dll : *found->import_lib;
    if (!file_contains(probe, kOwnDllMark)) {
        // Another library is linked from where it was found (the linker would not look there).
        block.library = (absolute_quietly(probe).parent_path() / p.filename()).string();
        return 1;
    }

    fs::path folder = absolute_quietly(probe).parent_path();
    std::string name = found->dll ? found->dll->stem().string() : p.filename().string();
    fs::path dll_path = found->dll ? *found->dll : folder / (name + ".dll");
    if (!found->dll)
        std::cerr << " Warning: " << name << ".dll is not in " << folder.string()
                  << ". The program needs it next to its .EXE to start: make it from " << name << ".BAS with tsl6 -dll "
                  << name << ".BAS, or copy it there." << std::endl;
    g_pp_libs.push_back((folder / name).string());

    bool had_byval = false;
    // Must come before the erase below, which destroys the block and leaves the reference to it
    // dangling.
    auto decls = take_declarations(block, had_byval);
    if (had_byval)
        std::cerr << " Warning: BYVAL ignored for " << name
                  << ".dll: a TarselBASIC DLL takes every argument by reference" << std::endl;
    std::size_t count = decls.size();
    // The erase returns the place where the block stood, so the declarations go in there in their
    // old order, before the statements that followed.
    auto at = program.statements.erase(program.statements.begin() + static_cast<std::ptrdiff_t>(index));
    program.statements.insert(at, std::make_move_iterator(decls.begin()), std::make_move_iterator(decls.end()));
    std::cerr << "  Library: " << dll_path.string() << " (TarselBASIC DLL)" << std::endl;
    return count;
}

// Lines of the main file, not of the include-expanded text (see compile_source.cpp).
std::string position(const ts::ast::SourceSpan& span) { return source_position(span.start.line, span.start.column); }

}  // namespace

void rewrite_own_dll_declarations(ts::ast::Program& program, const fs::path& base_folder) {
    // The size is read again on each pass because a rewrite can lengthen or shorten the list.
    for (std::size_t i = 0; i < program.statements.size();) {
        auto* block = ts::ast::try_as<ts::ast::DeclareLibraryBlock>(program.statements[i].get());
        if (!block || block->library.empty()) {
            ++i;
            continue;
        }
        // Skips what now stands in the block's place: a block at 4 with three declarations
        // continues at 7. With none, the index stays, as the next statement has moved into it.
        i += rewrite_block(program, i, base_folder);
    }
}

bool run_semantic_analysis(BasicCompiler& compiler, ts::ast::Program& program, bool option_explicit) {
    if (compiler.verbose) std::cerr << "[PHASE 3] Semantic analysis..." << std::endl;
    auto start = std::chrono::steady_clock::now();
    bool ok = true;
    {
        // Table and resolver live in an inner scope, so their destruction is part of the measured
        // time. The resolver is built on the table, which therefore has to be declared first and
        // outlive it.
        ts::semantic::SymbolTable table;
        ts::semantic::Resolver resolver(table);
        resolver.option_explicit = option_explicit;
        resolver.set_error_handler([&](const ts::semantic::ResolverError& e) {
            bool warning = e.severity == ts::semantic::ResolverError::Warning;
            std::cerr << (warning ? "Semantic warning: " : "Semantic error: ")
                      << map_message_positions(e.what(), compiler.source_file) << " at " << position(e.span)
                      << std::endl;
            // The conditional picks the counter itself, so exactly one of the two goes up for each
            // report.
            ++(warning ? compiler.warning_count : compiler.error_count);
        });
        table.set_error_handler([&](const std::string& message, const ts::ast::SourceSpan& span) {
            std::cerr << "Symbol error: " << map_message_positions(message, compiler.source_file) << " at "
                      << position(span) << std::endl;
            ++compiler.error_count;
        });
        // Both handlers must be set by now, as they print and count while the resolver runs.
        ok = resolver.resolve(&program);
    }
    auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    compiler.semantic_seconds = static_cast<double>(elapsed.count()) / 1000000000.0;
    if (compiler.verbose)
        std::cerr << "  Errors: " << compiler.error_count << "\n  Warnings: " << compiler.warning_count
                  << "\n  Time: " << compiler.semantic_seconds << "s" << std::endl;
    // The build stops only if the resolver fails and the error count is above zero. That count is
    // not reset here, so errors counted earlier weigh in too.
    return ok || compiler.error_count == 0;
}
