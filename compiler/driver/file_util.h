// Temporary build files (link log, icon script, DLL stubs) that the compiler writes next to the
// product and deletes after use. A name is only taken when nothing exists there yet, so that a
// user's file of the same name is never overwritten and then deleted.
#pragma once

#include <filesystem>
#include <string>

// Creates an empty file at `wanted`, or at the first free name `<stem>-2<ext>`, `<stem>-3<ext>`,
// ... beside it; returns the path taken, or "" when none could be created.
std::string claim_temp_file(const std::string& wanted);

// Deletes a file, ignoring every error.
void remove_quietly(const std::string& path);

// Whether anything exists at path; an error while testing counts as absence.
bool path_exists(const std::filesystem::path& path);

// Drops a UTF-8 byte-order mark at the start of a source text, which editors write and which is
// no BASIC.
void drop_utf8_bom(std::string& text);

// A source's line ends as line feeds alone: CR LF (as a Windows text-mode read gives it) and a
// carriage return without a line feed both end a line, so that every pass sees the same lines.
void use_line_feeds(std::string& text);

// Reads a whole regular file as bytes; false when it cannot be opened or read, or is no regular
// file (a folder, a device or a pipe).
bool read_whole_file(const std::filesystem::path& path, std::string& bytes);
