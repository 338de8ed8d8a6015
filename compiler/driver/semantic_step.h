// The module compile's steps between parsing and code generation: the DECLARE LIBRARY check and
// semantic analysis. compile_source calls them in that order.
#pragma once

#include <filesystem>

#include "driver/basic_compiler.h"

namespace ts::ast {
class Program;
}

// Rewrites every top-level DECLARE LIBRARY block that names a DLL made by this compiler into plain
// declarations of its exported procedures, and records the libraries to link or not found.
void rewrite_own_dll_declarations(ts::ast::Program& program, const std::filesystem::path& base_folder);

// Runs the resolver, printing its reports as they come and counting them in the compiler's counters.
// False when the build must stop before code generation.
bool run_semantic_analysis(BasicCompiler& compiler, ts::ast::Program& program, bool option_explicit);
