// Names of BASIC procedures as the assembler and the linker see them.
#pragma once

#include <string>

// The IR name of a BASIC procedure that this program defines or that another module of the build
// defines: its assembler symbol, in the form no outside symbol can have (ir/program_symbols.h).
std::string asm_safe_proc_name(const std::string& name);

// The name after "TSL6P_" under which a DLL made by this compiler exports a procedure and its
// BASIC callers declare it: the name as written, with "_ts" appended when the assembler would
// take it for one of its own words.
std::string exported_proc_name(const std::string& name);
