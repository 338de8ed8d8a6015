// The IR name of a BASIC procedure: the name as written, with "_ts" appended when the assembler
// would take it for one of its own words.
#pragma once

#include <string>

std::string asm_safe_proc_name(const std::string& name);
