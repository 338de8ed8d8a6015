// The program being edited: its main module and further modules, one on screen in g_app.cur and
// the others in g_app.module_bufs; reading and writing source files; saving, asking before
// changes are lost, recent files and the window title.
#pragma once

#include <string>
#include <vector>

#include "core/shell_hooks.h"

class Buffer;

bool prog_has(const std::string& path);
// Lines of a text split at line feeds; a final line feed starts no further line.
std::vector<std::string> split_lines(const std::string& data);

bool read_file_buffer(const std::string& path, Buffer& b);
bool write_buffer(Buffer& b);
bool load_file(const std::string& path, bool add_recent);
void open_path(const std::string& path);
void do_new();
// The steps below may wait for the user in a file dialog; then runs once the step succeeded.
// Saves the module on screen, through Save As when it has no file yet.
void do_save(Then then = {});
// Saves the module on screen and every other changed module.
void save_all(Then then);
// Asks about each changed module before its changes are lost; Cancel or a failed save stops.
void confirm_discard(Then then);
// Makes the program one of modules, saving an untitled main module first.
void prog_ready_for_modules(Then then);
void add_module(Buffer&& b);
void switch_to_file(const std::string& path);
void add_recent_impl(const std::string& path);
// The window title for the current program (update_title sets it).
std::string window_title();
void update_title();
