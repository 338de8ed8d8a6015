// The settings file tsl6ide.ini ([TSL6IDE], key=value lines) and the project file <main>.MAK
// (one module a line, the main module first).
#pragma once

#include <string>

std::string get_ini_path();
void load_ini();
void save_ini();
// The same for a named settings file; load reopens the last program as load_ini does.
void read_ini_file(const std::string& path);
bool write_ini_file(const std::string& path);
// The settings file's text for the current state.
std::string ini_text();

std::string mak_path(const std::string& main);
void read_mak(const std::string& main);
// Writes the project file when the program has two or more modules; a failure is reported in
// a native box and returns false.
bool write_mak();
