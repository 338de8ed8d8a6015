// Pieces of the code-generation stage (generate_code.cpp) that are worth testing on their own.
#pragma once

#include <string>
#include <vector>

class BasicCompiler;

namespace ts::ir {
class Module;
}

// The base of the .ir, .asm and .obj names: the output when one is named (without an .exe, .obj,
// .asm or .ir extension), else the source without its extension.
std::string output_base_name(const std::string& source_file, const std::string& output_file);

// The program or DLL that a build links: the named output, else the base with ".exe" or ".dll".
std::string product_path(const BasicCompiler& c, const std::string& base);

// The file that the linker writes for an output path: the path with ".exe" added when its file
// part has no dot (gcc's own rule).
std::string linked_file_name(const std::string& path);

// Every file that the code-generation stage of this compile writes, as the build is configured.
std::vector<std::string> build_outputs(const BasicCompiler& c);

// The C header, the BASIC include and the extension include that a DLL build writes beside the
// DLL (dll_headers.cpp).
std::vector<std::string> dll_header_paths(const std::string& dll_path);

// The import library that a DLL link writes beside the DLL.
std::string dll_import_library(const std::string& dll_path);

// The icon object that the link of a program with $EXEICON leaves beside the product.
std::string icon_object_path(const std::string& out_path);

// The text with an "extern" line, after the first "section " line, for each procedure that the
// module only declares and the text does not yet declare.
std::string add_extern_declarations(std::string text, const ts::ir::Module& module);
