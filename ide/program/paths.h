// Paths as the IDE compares and takes them apart: both '\' and '/' separate, and case does not
// count when two paths are compared.
#pragma once

#include <string>

// Case- and separator-insensitive key of a path: lower case, '/' turned into '\'.
std::string path_key(const std::string& path);
// The text before the last '\' or '/'; empty when there is none.
std::string dir_of(const std::string& path);
// The text after the last '\' or '/' (the whole path when there is none).
std::string file_name_of(const std::string& path);
// path with the extension of its file name (if any) replaced by ext.
std::string with_extension(const std::string& path, const char* ext);
