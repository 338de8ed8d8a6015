// The Open and Save As dialogs, drawn in cells inside the IDE's window: a file-name field, the
// folder's subfolders and BASIC files (or all files), OK and Cancel. They are a mode of the
// IDE's one event loop: while one is up it takes every key and click, and the command that
// opened it goes on from the continuation it left once a file is chosen.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "core/shell_hooks.h"

// Open takes an existing file; Save As and Create File a new or existing one, Save As
// suggesting the module's own name, Create File starting empty.
enum class FileDialogKind { open, save_as, create_file };

struct FileDialogState {
    bool open = false;
    FileDialogKind kind = FileDialogKind::open;
    bool save = false;                 // Save As or Create File (new or existing file) rather than Open
    bool all_files = false;            // the "All (*.*)" filter instead of the BASIC one
    std::string folder;                // the folder listed, without a trailing separator
    std::string name;                  // the file-name field
    bool name_selected = false;        // the name is a suggestion shown selected: typing replaces it
    std::vector<std::string> entries;  // ".." and the subfolders (ending in '/'), then the files
    int sel = -1;
    int top = 0;
    std::string error;  // why the last OK did not end the dialog
    ThenPath then;      // the rest of the command that opened the dialog
};

extern FileDialogState g_file_dlg;

// Opens the dialog in the folder of the module on screen and returns at once; then runs with
// the chosen file's path, and not at all when the user cancels.
void open_file_dialog(FileDialogKind kind, ThenPath then);
// One event of the IDE's loop while the dialog is up.
void file_dialog_event(const SDL_Event& e);
// Ends the dialog as its Cancel does.
void file_dialog_cancel();

// The dialog's parts, for its events and the tests.
void file_dialog_begin(FileDialogKind kind, const std::string& start_folder);
void file_dialog_key(int key);
void file_dialog_text(const std::string& bytes);
void file_dialog_click(int x, int y, int clicks);
void file_dialog_list();
void render_file_dialog();
