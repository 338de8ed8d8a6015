// Shared pieces of the DLL export and declaration files.
#pragma once

#include <string>
#include <vector>

#include "driver/basic_compiler.h"

std::string dll_def_text(const std::vector<BasicCompiler::DllProc>& procs, const std::string& dll_file_name);

// C type of a native type text (i16 gives int16_t, cur double, str char; unknown texts void).
std::string dll_native_c(const std::string& native);

// The name under which BASIC programs call a DLL's procedure: "TSL6P_" and the procedure's name
// in the export form (Area# gives TSL6P_Area_f64).
std::string dll_basic_export_name(const std::string& name);

// Reports every pair of procedures whose export names are the same (My.Sub and My_Sub), the
// BASIC ones or the plain ones of C-callable procedures; true when there was one.
bool dll_export_names_clash(const std::vector<BasicCompiler::DllProc>& procs);
