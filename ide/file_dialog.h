// The Open and Save As dialogs, drawn in cells inside the IDE's window: a file-name field, the
// folder's subfolders and BASIC files (or all files), OK and Cancel. They are modal: the
// command that asks waits in the dialog's own event loop until a file is chosen or the user
// cancels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    // Results: true once the dialog ended, chosen with the full path when a file was picked.
    bool done = false;
    bool chosen = false;
    std::string path;
};

extern FileDialogState g_file_dlg;

// Runs the dialog until it ends; path gets the chosen file. False when cancelled.
bool run_file_dialog(FileDialogKind kind, std::string& path);

// The dialog's parts, for its loop and the tests.
void file_dialog_begin(FileDialogKind kind, const std::string& start_folder);
void file_dialog_key(int key);
void file_dialog_text(const std::string& bytes);
void file_dialog_click(int x, int y, int clicks);
void file_dialog_list();
void render_file_dialog();
// Called once a turn by every event loop of the IDE (the tests drive the IDE through it); it
// returns the longest the loop may then wait for an event, in ms.
extern uint32_t (*g_frame_hook)();
