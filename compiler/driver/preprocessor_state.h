// Program-wide library lists shared by the preprocessor, the DECLARE LIBRARY check, the set-up of
// lowering and the link-failure explanations. Each compiler process compiles one module, so
// nothing here is ever reset.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Libraries to link, each an absolute folder joined with a base name.
extern std::vector<std::string> g_pp_libs;

// DECLARE LIBRARY DLLs that were not found: (library file name, folder looked in).
extern std::vector<std::pair<std::string, std::string>> g_libs_not_here;
