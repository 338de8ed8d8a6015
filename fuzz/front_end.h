// The module pipeline in process, as the driver runs it (without the preprocessor and the DLL
// rewrite, which read files): lex, parse, and for a program without errors semantic analysis,
// lowering to an IR module and code generation to assembly text. The fuzz targets share it.
#pragma once

#include <string>

namespace fuzz {

// Sends standard output and error nowhere: the lowering prints its diagnostics.
void silence_streams();

// True when every phase accepted the text and the assembly text was generated.
bool front_end_accepts(const std::string& text);

}  // namespace fuzz
