// execute_command: every menu entry, right-click row and command key ends here.
#include <SDL.h>

#include <algorithm>

#include "core/app_state.h"
#include "editor/clipboard.h"
#include "menus/commands.h"
#include "compile/compile_job.h"
#include "help_manager.h"
#include "host/host.h"
#include "core/input.h"
#include "editor/intellisense.h"
#include "menus/menus.h"
#include "program/modules.h"
#include "menus/outside_programs.h"
#include "screen/panels.h"
#include "screen/screen.h"
#include "program/settings.h"
#include "core/shell_hooks.h"
#include "program/paths.h"

// Turns a command number into its action. execute_command offers the id to the file, edit, search
// and run groups in turn until one returns true, and the options and help group gets what is left.
// The actions share their state through g_app, whose cur is the buffer being edited. Where a
// question, a file name or a save has to come first, the rest of the work is passed along as a
// callback, so steps that depend on it belong inside that callback.
static const char* const kShortcutsText =
    "F1 Help on keyword      Shift+F1 Help index\n"
    "F2 SUBs                 Shift+F2/Ctrl+F2 Next/prev SUB\n"
    "F3 Repeat last find     F5/Shift+F5 Run\n"
    "F6 Editor/Immediate     F11 Make EXE file\n"
    "Shift+Del Cut           Ctrl+Ins Copy\n"
    "Shift+Ins Paste         Del Clear selection\n"
    "Ctrl+Y Delete line      Alt+Backspace Undo\n"
    "Ctrl+Z Undo             Ctrl+Shift+Z Redo\n"
    "Ctrl+X/C/V Cut/Copy/Paste  Ctrl+A Select all\n"
    "Ctrl+F Find  Ctrl+H Change  Ctrl+G Go to line\n"
    "Ctrl+M Bookmark  Ctrl+J Jump  Ctrl+B Beautify\n"
    "Tab/Shift+Tab Indent/outdent selected lines\n"
    "Ctrl+Up/Down Scroll  Ctrl+Home/End Top/bottom\n"
    "Alt or F10 Menu bar     Ins Insert/overtype";

// An empty module list stands for a program of one file, which is then the file being edited;
// otherwise the first entry is the main module.
static std::string main_module() { return g_app.modules.empty() ? g_app.cur.path : g_app.modules[0]; }

void clip_copy() {
    std::string text = g_app.cur.get_selection_text();
    // The clipboard is replaced in one step, so a copy that fails leaves the user's text there.
    if (!text.empty()) clipboard_put_text(text);
}

// ---- File menu

static void open_program() {
    confirm_discard([] { shell_open_dialog(open_path); });
}

static void save_as() {
    shell_save_as([](const std::string& path) {
        // The module entry is found by the old path, so the list has to be updated before cur.path
        // changes.
        for (std::string& m : g_app.modules)
            if (path_key(m) == path_key(g_app.cur.path)) m = path;
        g_app.cur.path = path;
        g_app.cur.filename = file_name_of(path);
        do_save();
    });
}

// A file that is already a module of the program comes on screen instead of being added again.
static bool shown_if_module(const std::string& path) {
    if (!prog_has(path)) return false;
    switch_to_file(path);
    return true;
}

static void create_module(const std::string& path) {
    if (shown_if_module(path)) return;
    Buffer b;
    b.path = path;
    b.filename = file_name_of(path);
    // The file is written before the buffer joins the program, so a file that cannot be created
    // does not become a module.
    if (write_buffer(b)) add_module(std::move(b));
}

static void load_module(const std::string& path) {
    if (shown_if_module(path)) return;
    Buffer b;
    if (!read_file_buffer(path, b)) {
        shell_message_box("Cannot open " + path, BoxIcon::error);
        return;
    }
    add_module(std::move(b));
}

// Checks in order that there is another module, that the current one is not the main one, that the
// user agrees, and what happens to unsaved changes. Choosing to save gives true just when the
// write succeeds, so a failed save keeps the module in the program.
static bool may_unload() {
    AppState& a = g_app;
    if (a.modules.size() < 2) {
        shell_message_box("This program has no other modules.", BoxIcon::information);
        return false;
    }
    if (path_key(a.modules[0]) == path_key(a.cur.path)) {
        shell_message_box(
            "The main module cannot be unloaded.\nShow the module to unload (F2 lists them), then choose Unload File.",
            BoxIcon::information);
        return false;
    }
    if (shell_ask_yes_no("Unload " + a.cur.filename + " from the program?") != BoxAnswer::yes) return false;
    if (!a.cur.dirty) return true;
    switch (shell_ask("Save changes to " + a.cur.filename + "?")) {
    case BoxAnswer::cancel: return false;
    case BoxAnswer::yes: return write_buffer(a.cur);
    case BoxAnswer::no: return true;
    }
    return false;
}

static void unload_file() {
    AppState& a = g_app;
    if (!may_unload()) return;
    // Both paths are copied, because the switch changes the current buffer and the list itself is
    // edited below.
    std::string gone = a.cur.path, main = a.modules[0];
    // The main module comes on screen before the entry is removed, so that the unloaded file does
    // not stay the current one.
    switch_to_file(main);
    std::string key = path_key(gone);
    a.module_bufs.erase(key);
    auto it =
        std::find_if(a.modules.begin(), a.modules.end(), [&](const std::string& m) { return path_key(m) == key; });
    if (it != a.modules.end()) a.modules.erase(it);
    // With one module left the program is a single file again. Unloading B from A and B removes
    // the file at mak_path and empties the list, and main_module then answers with the current
    // file, A.
    if (a.modules.size() >= 2) {
        write_mak();
    } else {
        host::remove_file(mak_path(main));  // a missing file is no error
        a.modules.clear();
    }
    // The set of modules has changed, so start_program must not reuse the last executable.
    a.edited_since_compile = true;
}

static void report_saved(int changed) {
    AppState& a = g_app;
    a.status_lines.clear();
    if (changed == 0) a.status_lines.push_back("Save All: nothing had changed.");
    else
        a.status_lines.push_back("Save All: " + std::to_string(changed) +
                                 (changed == 1 ? " file saved." : " files saved."));
    a.status_clear_tick = shell_ticks() + 5000;
}

static void save_all_command() {
    const AppState& a = g_app;
    // Counted before saving, while the dirty flags still tell what changed. A current buffer
    // without a path counts as changed too; together with two dirty buffers in module_bufs the
    // report says 3 files saved.
    int changed = (a.cur.dirty || a.cur.path.empty()) ? 1 : 0;
    for (const auto& [key, b] : a.module_bufs) changed += b.dirty ? 1 : 0;
    save_all([changed] { report_saved(changed); });
}

// The entry the user chose is opened, though saving first may reorder the list.
static void open_recent(int index) {
    // An entry past the end of the list does nothing. The index cannot be negative, since ids 13
    // to 20 arrive as 0 to 7.
    if (index >= static_cast<int>(g_app.recent.size())) return;
    std::string path = g_app.recent[index];
    confirm_discard([path] { open_path(path); });
}

// True means that the id belongs to this group, not that the action succeeded: a cancelled dialog
// still returns true and ends the search through the groups.
static bool run_file_command(int id) {
    switch (id) {
    case 1: confirm_discard(do_new); return true;
    case 2: open_program(); return true;
    case 3: do_save(); return true;
    case 4: save_as(); return true;
    // print_file works from the file on disk, so printing waits in the callback until the buffer
    // has been saved.
    case 7: do_save([] { print_file(g_app.cur.path); }); return true;
    case 8: confirm_discard([] { g_app.running = false; }); return true;
    case 9: prog_ready_for_modules([] { shell_create_file(create_module); }); return true;
    case 10: prog_ready_for_modules([] { shell_open_dialog(load_module); }); return true;
    case 11: unload_file(); return true;
    case 12: save_all_command(); return true;
    default:
        if (id >= 13 && id <= 20) {
            open_recent(id - 13);
            return true;
        }
        return false;
    }
}

// ---- Edit menu

void paste_text(const std::string& text) {
    Buffer& b = g_app.cur;
    // Taken before the selection is deleted and the first character goes in, so it stands for the
    // text as it was before the paste.
    b.checkpoint(0);
    ++b.undo_group_depth;
    if (b.has_selection()) b.delete_selection();
    ++b.undo_group_depth;
    for (char c : text) {
        // Carriage returns are dropped, so a line end of CR LF makes one new line and not two; a
        // CR on its own disappears.
        if (c == '\n') b.insert_newline(false);
        else if (c != '\r') b.insert_char(c);
    }
    // Takes back both increments from above. The lower bound keeps the depth from going negative
    // if an edit in between has already reduced it.
    b.undo_group_depth = std::max(b.undo_group_depth - 2, 0);
    b.last_edit_kind = 0;
    g_app.edited_since_compile = true;
}

static void paste() {
    std::string text = clipboard_get_text();
    if (!text.empty()) paste_text(text);
}

static void clear_command() {
    Buffer& b = g_app.cur;
    if (b.has_selection()) b.delete_selection();
    else b.delete_forward();
}

static void select_all() {
    Buffer& b = g_app.cur;
    // Selects from the first character to the end of the last line. At least one line must exist,
    // as lines.back() has no meaning on an empty list.
    b.sel_anchor_line = b.sel_anchor_col = 0;
    b.sel_end_line = static_cast<int>(b.lines.size()) - 1;
    b.sel_end_col = static_cast<int>(b.lines.back().size());
}

static void delete_line() {
    Buffer& b = g_app.cur;
    if (b.lines.empty() || !b.valid_line(b.cursor_line)) return;
    b.mouse_selecting = false;
    b.sel_anchor_line = b.cursor_line;
    b.sel_anchor_col = 0;
    if (b.valid_line(b.cursor_line + 1)) {
        b.sel_end_line = b.cursor_line + 1;
        b.sel_end_col = 0;
    } else {
        b.sel_end_line = b.cursor_line;
        b.sel_end_col = static_cast<int>(b.lines[b.cursor_line].size());
    }
    // Deleting a line also cuts it to the clipboard, which has to happen while the selection still
    // exists. An empty last line leaves the clipboard alone.
    clip_copy();
    b.delete_selection();
    g_app.edited_since_compile = true;
    b.cursor_col = 0;
}

static bool run_edit_command(int id) {
    Buffer& b = g_app.cur;
    switch (id) {
    case 21: b.undo(); return true;
    case 22: b.redo(); return true;
    case 23:
        // The copy comes first because it reads the selection that the next step removes.
        clip_copy();
        b.delete_selection();
        return true;
    case 24: clip_copy(); return true;
    case 25: paste(); return true;
    case 26: clear_command(); return true;
    case 27: select_all(); return true;
    case 28: b.beautify(g_app.opt_auto_case); return true;
    case 29: delete_line(); return true;
    default: return false;
    }
}

// ---- View and Search menus

static bool selection_in_one_line() {
    const Buffer& b = g_app.cur;
    // An anchor line below zero means that nothing is selected. A selection over several lines is
    // refused, which keeps line breaks out of the search text.
    return b.sel_anchor_line >= 0 && b.sel_end_line == b.sel_anchor_line;
}

static void open_find() {
    AppState& a = g_app;
    a.find_open = true;
    if (selection_in_one_line()) {
        a.dlg_text = a.cur.get_selection_text();
    } else {
        // The word at the cursor goes before the previous search text, which returns just when
        // there is no word.
        std::string word = word_at_cursor();
        a.dlg_text = word.empty() ? a.find_text : word;
    }
}

static void open_change() {
    AppState& a = g_app;
    a.change_open = true;
    a.change_focus = 0;
    // Here, unlike in open_find, an earlier search text goes before the word at the cursor, and
    // find_text itself is changed as soon as the dialog opens.
    if (selection_in_one_line()) a.find_text = a.cur.get_selection_text();
    else if (a.find_text.empty()) a.find_text = word_at_cursor();
    a.dlg_text = a.find_text;
}

static void jump_to_bookmark() {
    Buffer& b = g_app.cur;
    int n = static_cast<int>(b.lines.size());
    for (int l = b.cursor_line + 1; l < n; ++l)
        if (b.bookmarks.count(l)) {
            b.cursor_line = l;
            return;
        }
    for (int l = 0; l <= b.cursor_line; ++l)
        if (b.bookmarks.count(l)) {
            b.cursor_line = l;
            return;
        }
}

static void toggle_bookmark(int line) {
    Buffer& b = g_app.cur;
    // erase returns the number of entries removed, so zero means that the line had no bookmark and
    // gets one now.
    if (!b.bookmarks.erase(line)) b.bookmarks.insert(line);
}

static void open_new_sub(bool is_sub) {
    AppState& a = g_app;
    a.newsub_open = true;
    a.newsub_is_sub = is_sub;
    a.newsub_name.clear();
    a.newsub_params.clear();
    a.newsub_static = false;
    a.newsub_focus = 0;
}

static bool run_search_command(int id) {
    AppState& a = g_app;
    switch (id) {
    case 30: open_subs_dialog(); return true;
    case 31: goto_adjacent_sub(+1); return true;
    case 32: goto_adjacent_sub(-1); return true;
    case 33: a.imm_focus = !a.imm_focus; return true;
    case 34: open_find(); return true;
    case 35: open_change(); return true;
    case 36:
        // With nothing to repeat yet, the find dialog opens instead.
        if (a.find_text.empty()) open_find();
        else do_find_next();
        return true;
    case 37:
        a.goto_open = true;
        a.dlg_text.clear();
        return true;
    case 40: jump_to_bookmark(); return true;
    case 41: toggle_bookmark(a.cur.cursor_line); return true;
    case 42:
    // Both ids open the same dialog; 42 sets newsub_is_sub to true and 43 to false.
    case 43: open_new_sub(id == 42); return true;
    default: return false;
    }
}

// ---- Run menu

static void start_program() {
    AppState& a = g_app;
    if (a.job_running) return;
    std::string main = main_module();
    // The last executable is reused when nothing was edited since it was compiled, its path is
    // known and it is not stale. If one of these fails, the program is saved and compiled first.
    if (!a.edited_since_compile && !a.last_exe.empty() && !exe_is_stale(main)) {
        run_program(a.last_exe, a.command_params);
        return;
    }
    // main_module is asked again inside the callback, because saving can give a new file its path
    // and the value read above would then be outdated.
    save_all([] { start_compile(kCompileRun, main_module()); });
}

static void make_exe() {
    if (!g_app.job_running) save_all([] { start_compile(kMakeExe, main_module()); });
}

static void run_last_compiled() {
    AppState& a = g_app;
    if (a.last_exe.empty()) {
        shell_message_box("No program has been compiled yet.", BoxIcon::none);
        return;
    }
    // This is just a notice: the old program runs afterwards all the same, whereas start_program
    // would compile it again.
    if (exe_is_stale(main_module()))
        shell_message_box(
            "The compiled program is older than the source or the compiler.\nUse Compile & Run to rebuild it.",
            BoxIcon::information);
    run_program(a.last_exe, a.command_params);
}

static bool run_run_command(int id) {
    switch (id) {
    case 44: start_program(); return true;
    case 45: make_exe(); return true;
    case 46: run_last_compiled(); return true;
    case 47:
        g_app.cmdline_open = true;
        g_app.dlg_text = g_app.command_params;
        return true;
    case kCancelCompile: cancel_compile(); return true;
    default: return false;
    }
}

// ---- Options and Help menus

static bool toggle_option(int id) {
    struct Option {
        int id;
        bool AppState::*flag;
    };
    // Each row ties an id to a flag in AppState through a member pointer, so another on/off option
    // needs a row here and an id that no earlier group or case claims.
    static const Option options[] = {
        {49, &AppState::opt_auto_case},    {50, &AppState::opt_syntax_hl},   {51, &AppState::opt_line_numbers},
        {52, &AppState::opt_auto_load},    {53, &AppState::opt_auto_indent}, {54, &AppState::opt_auto_space},
        {55, &AppState::opt_intellisense}, {56, &AppState::opt_folding},     {57, &AppState::opt_syntax_check}};
    for (const Option& o : options)
        if (o.id == id) {
            g_app.*o.flag = !(g_app.*o.flag);
            return true;
        }
    return false;
}

static void change_scheme(int step) {
    // The index runs in a ring of 12. One step back is passed as 11, because a negative operand
    // would give a negative remainder in C++: from index 0, (0 + 11) % 12 is 11, while (0 - 1) %
    // 12 is -1.
    select_scheme((g_scheme_idx + step) % 12);
    g_app.status_lines.clear();
    g_app.status_lines.push_back(std::string("Color scheme: ") + g_cs->name);
    g_app.status_clear_tick = shell_ticks() + 3000;
}

static void help_command(int id) {
    if (!g_help.loaded) {
        // The program as it runs: tsl6ide.exe on Windows, tsl6ide elsewhere.
        std::string self = file_name_of(host::exe_path());
        show_msg("Help",
                 "Help files not found.\nPlace the help folder next to " + (self.empty() ? "the IDE" : self) + ".");
        return;
    }
    const Buffer& b = g_app.cur;
    // Id 68 goes straight to the index; 67 looks up the word at the cursor and falls back to the
    // index when there is none.
    if (id == 68 || word_at_cursor().empty()) {
        g_help.OpenIndex();
        return;
    }
    const std::string& line = b.lines[b.cursor_line];
    // The column is limited to the length of the line, so a cursor standing beyond the text does
    // not point past its end.
    g_help.OpenContextHelp(line, std::min(b.cursor_col, static_cast<int>(line.size())));
}

static void show_about() {
    show_msg("About",
             std::string("Tarsel Basic 7.1\nVexil\n\n") + kDeveloperCredit + "\nCompiler: tsl6.exe   IDE " + "v7.1.0");
}

static bool run_options_help_command(int id) {
    AppState& a = g_app;
    switch (id) {
    case 58:
    case 59:
    // Ids 58, 59 and 60 give the scales 1, 2 and 3.
    case 60: a.font_scale = id - 57; return true;
    case 61: change_scheme(1); return true;
    case 62: change_scheme(11); return true;
    case 63: start_outside_program(OutsideProgram::text_editor, ""); return true;
    case 64: start_outside_program(OutsideProgram::calculator, ""); return true;
    case 65: start_outside_program(OutsideProgram::terminal, dir_of(a.cur.path)); return true;
    case 66:
        a.chart_open = !a.chart_open;
        // Reset on closing as well as on opening, so the chart starts at page 0 each time.
        a.chart_page = 0;
        return true;
    case 67:
    case 68: help_command(id); return true;
    case 69: show_msg("Keyboard Shortcuts", kShortcutsText); return true;
    case 70:
        show_msg("Note Box",
                 a.note_box.empty() ? "(Note Box is empty)\n\nYou can add notes via the INI file." : a.note_box);
        return true;
    case 71: show_about(); return true;
    // The last stop for an id: an unknown one gives false here, which execute_command ignores.
    default: return toggle_option(id);
    }
}

// An optional observer, null by default. It gets the id before the command changes anything, even
// if no group knows that id.
void (*g_command_seen)(int id) = nullptr;

void execute_command(int id) {
    if (g_command_seen) g_command_seen(id);
    // Menus and the right-click popup are closed before the action runs; closing them afterwards
    // could undo what the command has just opened.
    close_menus();
    g_app.rclick_open = false;
    // The chain stops at the first group that returns true, so an id used in two groups would
    // reach just the earlier one.
    if (!run_file_command(id) && !run_edit_command(id) && !run_search_command(id) && !run_run_command(id))
        run_options_help_command(id);
    // Refreshed after whichever command ran, since several of them change the current file or its
    // name.
    update_title();
}
