// The module definition file of a DLL build (its export names).
#pragma once

#include <string>
#include <vector>

#include "driver/basic_compiler.h"

std::string dll_def_text(const std::vector<BasicCompiler::DllProc>& procs,
                         const std::string& dll_file_name);
