/*
 * Keeps a modal file chooser in g_file_dlg, which event handling writes and rendering reads. Keys,
 * typed bytes and clicks change the name field or the list selection. OK resolves the name to a
 * path, which is entered if it is a folder and otherwise checked. A path that passes goes through
 * finish, which closes the dialog before running the stored continuation. Rendering appends the
 * row rectangles to g_dlg_hits and clicks are matched against that list, so a click needs a frame
 * drawn after the last change to the list.
 */
#include "boxes/file_dialog.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/app_state.h"
#include "boxes/dialogs.h"
#include "core/events.h"
#include "host/host.h"
#include "core/input.h"
#include "program/modules.h"
#include "screen/screen.h"
#include "core/shell_hooks.h"
#include "program/paths.h"

namespace fs = std::filesystem;

FileDialogState g_file_dlg;

constexpr int kDlgCols = 64, kDlgRows = 22, kListRows = 11;

// Only A to Z change. Bytes of multi-byte characters pass through as they are.
static std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

static bool is_basic_file(const std::string& name) {
    std::string ext = lower(fs::path(name).extension().string());
    return ext == ".bas" || ext == ".bi" || ext == ".bm";
}

// Names that differ only in ASCII case compare as equal, so their order among themselves is
// unspecified.
static bool by_name(const std::string& a, const std::string& b) { return lower(a) < lower(b); }

void file_dialog_list() {
    FileDialogState& d = g_file_dlg;
    std::vector<std::string> dirs, files;
    std::error_code ec;
    // With an error code the iterator does not throw. A folder that cannot be read gives an empty
    // list, and an error midway ends the loop with the entries gathered so far.
    for (fs::directory_iterator it(d.folder.empty() ? "/" : d.folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // The type test has its own error code, so one entry that cannot be examined does not end
        // the loop. Such an entry counts as a file.
        std::error_code type_ec;
        if (it->is_directory(type_ec)) dirs.push_back(name + "/");
        else if (d.all_files || is_basic_file(name)) files.push_back(name);
    }
    std::sort(dirs.begin(), dirs.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    d.entries.clear();
    // The root has no part after its "/", so it gets no way up, while "/home" does.
    if (fs::path(d.folder).has_relative_path()) d.entries.push_back("../");
    d.entries.insert(d.entries.end(), dirs.begin(), dirs.end());
    d.entries.insert(d.entries.end(), files.begin(), files.end());
    // With -1 nothing is selected, and the first Down then lands on row 0.
    d.sel = -1;
    d.top = 0;
}

void file_dialog_begin(FileDialogKind kind, const std::string& start_folder) {
    FileDialogState& d = g_file_dlg;
    // The reset also drops any stored continuation, so a caller has to set its own after this
    // call.
    d = FileDialogState();
    d.open = true;
    d.kind = kind;
    d.save = kind != FileDialogKind::open;
    std::error_code ec;
    // Normalising can leave a trailing separator: "/a/b/.." becomes "/a/". It is cut below, except
    // for the root, which is nothing but that separator.
    fs::path folder =
        fs::absolute(start_folder.empty() ? fs::path(".") : fs::path(start_folder), ec).lexically_normal();
    d.folder = folder.string();
    if (d.folder.size() > 1 && d.folder.back() == '/') d.folder.pop_back();
    if (kind == FileDialogKind::save_as && !g_app.cur.filename.empty()) d.name = g_app.cur.filename;
    d.name_selected = !d.name.empty();
    file_dialog_list();
}

// The continuation is taken out first: the command it goes on with may open the dialog anew.
static void finish(bool chosen, const std::string& path) {
    FileDialogState& d = g_file_dlg;
    ThenPath then = std::move(d.then);
    // A move need not leave the source empty, so the field is cleared explicitly.
    d.then = nullptr;
    d.open = false;
    // What was typed or clicked behind the key or click that closed the dialog is not the editor's.
    drop_pending_input();
    if (chosen && then) then(path);
}

void file_dialog_cancel() { finish(false, ""); }

// Going up from "/home/user" arrives as "/home/user/..", normalises to "/home/" and is stored as
// "/home". The name is cleared so that the next OK does not apply the folder's name again inside
// it.
static void enter_folder(const fs::path& p) {
    FileDialogState& d = g_file_dlg;
    d.folder = p.lexically_normal().string();
    if (d.folder.size() > 1 && d.folder.back() == '/') d.folder.pop_back();
    d.name.clear();
    d.error.clear();
    file_dialog_list();
}

// A program saved or opened under a name that Windows cannot hold would build and then never
// start: the name is refused here, naming the character.
static bool refuse_unusable_name(const fs::path& p) {
    std::string fault = host::windows_name_fault(host::full_path(p.string()));
    if (fault.empty()) return false;
    g_file_dlg.error = fault;
    return true;
}

static void accept_save(fs::path p) {
    FileDialogState& d = g_file_dlg;
    // The extension is added before the checks, so they see the final name: "prog" is tested as
    // "prog.bas", while "notes.txt" stays as typed.
    if (!p.has_extension()) p += ".bas";
    if (refuse_unusable_name(p)) return;
    std::error_code ec;
    if (!fs::is_directory(p.parent_path(), ec)) {
        d.error = "No such folder: " + p.parent_path().string();
        return;
    }
    // A module of the program is not replaced by Create File: the command shows it instead.
    bool shown_instead = d.kind == FileDialogKind::create_file && prog_has(p.string());
    // The question comes up only when the file exists. An answer other than yes leaves the dialog
    // open with the name still in its field.
    if (!shown_instead && fs::exists(p, ec) &&
        shell_ask_yes_no(p.filename().string() + " already exists.\nDo you want to replace it?") != BoxAnswer::yes)
        return;
    finish(true, p.string());
}

static void accept() {
    FileDialogState& d = g_file_dlg;
    std::string name = d.name;
    if (name.empty()) return;
    // A name starting with "/" stands by itself. Other names are taken relative to the listed
    // folder.
    fs::path p = name[0] == '/' ? fs::path(name) : fs::path(d.folder) / name;
    std::error_code ec;
    // Folders are tested before the save and open branches, so typing or choosing one navigates in
    // each kind of dialog.
    if (fs::is_directory(p, ec)) return enter_folder(p);
    if (d.save) return accept_save(p);
    if (refuse_unusable_name(p)) return;
    if (!fs::is_regular_file(p, ec)) {
        d.error = "File not found: " + name;
        return;
    }
    // In "/home/user" the name "../x.bas" reaches the continuation as "/home/x.bas".
    finish(true, p.lexically_normal().string());
}

// Callers may pass an index beyond either end, since it is clamped here. The empty list returns
// first because clamp needs a lower bound that is not above the upper one.
static void select_entry(int i) {
    FileDialogState& d = g_file_dlg;
    int n = static_cast<int>(d.entries.size());
    if (n == 0) return;
    d.sel = std::clamp(i, 0, n - 1);
    d.name = d.entries[d.sel];
    // Folder rows end in "/", but the name field gets them without it, so "../" becomes "..".
    if (d.name.size() > 1 && d.name.back() == '/') d.name.pop_back();
    if (d.sel < d.top) d.top = d.sel;
    // Scrolls just far enough to make the selection the last visible row: with 11 rows, selecting
    // 15 from top 0 gives top 5, showing 5 to 15.
    if (d.sel >= d.top + kListRows) d.top = d.sel - kListRows + 1;
    d.error.clear();
}

void file_dialog_key(int key) {
    FileDialogState& d = g_file_dlg;
    // A selected suggestion sees the key first. Backspace and Delete are used up by it, but Home
    // and End only deselect the text and then still move in the list.
    if (selected_suggestion_key(key, false, d.name, d.name_selected)) return;
    switch (key) {
    case SDLK_ESCAPE: file_dialog_cancel(); break;
    case SDLK_RETURN: accept(); break;
    case SDLK_BACKSPACE:
        if (!d.name.empty()) d.name.pop_back();
        break;
    case SDLK_UP: select_entry(d.sel - 1); break;
    case SDLK_DOWN: select_entry(d.sel + 1); break;
    case SDLK_PAGEUP: select_entry(d.sel - kListRows); break;
    case SDLK_PAGEDOWN: select_entry(d.sel + kListRows); break;
    case SDLK_HOME: select_entry(0); break;
    case SDLK_END: select_entry(static_cast<int>(d.entries.size()) - 1); break;
    case SDLK_TAB:
        d.all_files = !d.all_files;
        // Filtering happens while listing, so the folder is read again. This resets the selection
        // and scroll but keeps the name.
        file_dialog_list();
        break;
    default: break;
    }
}

void file_dialog_text(const std::string& bytes) {
    if (g_file_dlg.name_selected) g_file_dlg.name.clear();
    g_file_dlg.name_selected = false;
    // Control bytes are dropped. The cast keeps bytes from 128 up, which would be negative where
    // char is signed and so fail the test.
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 32) g_file_dlg.name += c;
    g_file_dlg.error.clear();
}

void file_dialog_click(int x, int y, int clicks) {
    for (const DlgHit& h : g_dlg_hits) {
        if (x < h.x || x >= h.x + h.w || y < h.y || y >= h.y + h.h) continue;
        if (h.id == kHitOk) accept();
        else if (h.id == kHitCancel) file_dialog_cancel();
        else if (h.id >= kHitSubsRow) {
            // Row ids carry the entry's index. The first click of a double click selects the row,
            // and the second accepts it.
            select_entry(h.id - kHitSubsRow);
            if (clicks >= 2) accept();
        }
        return;
    }
}

// ---- Drawing

static std::string shown_folder(const std::string& folder, int width) {
    // The end of the path is kept, as it tells folders apart. For width 60, a 70-byte path loses
    // its first 13 bytes and becomes "..." plus the last 57.
    return static_cast<int>(folder.size()) <= width ? folder : "..." + folder.substr(folder.size() - (width - 3));
}

void render_file_dialog() {
    const FileDialogState& d = g_file_dlg;
    if (!d.open) return;
    int x, y, cw = cell_w(), ch = cell_h();
    uint32_t fg = g_cs->c[kMenuText], bg = g_cs->c[kMenuBg], hi_fg = g_cs->c[kHighlightText],
             hi_bg = g_cs->c[kHighlightBg];
    // Indexed by the kind's numeric value, so the order must match the FileDialogKind enumerators.
    static const char* const titles[] = {"Open", "Save As", "Create File"};
    dlg_frame(kDlgCols, kDlgRows, titles[static_cast<int>(d.kind)], x, y);
    draw_string(x + 2 * cw, y + 2 * ch, "File Name:", fg, bg);
    dlg_field(x + 13 * cw, y + ch, kDlgCols - 15, d.name, true, kHitField, d.name_selected);
    draw_string(x + 2 * cw, y + 4 * ch, shown_folder(d.folder, kDlgCols - 4).c_str(), fg, bg);
    draw_box(x + 2 * cw, y + 5 * ch, kDlgCols - 4, kListRows + 2, fg, bg);
    int n = static_cast<int>(d.entries.size());
    for (int r = 0; r < kListRows && d.top + r < n; ++r) {
        // The list box starts at row 5 and its border takes that row, so entries fill rows 6 to
        // 16.
        int i = d.top + r, ry = y + (6 + r) * ch, rx = x + 3 * cw;
        bool sel = i == d.sel;
        fill_rect(rx, ry, (kDlgCols - 6) * cw, ch, sel ? hi_bg : bg);
        draw_string(rx + cw, ry, d.entries[i].c_str(), sel ? hi_fg : fg, sel ? hi_bg : bg, kDlgCols - 8);
        g_dlg_hits.push_back({rx, ry, (kDlgCols - 6) * cw, ch, kHitSubsRow + i});
    }
    const char* filter = d.all_files ? "Files: All (*.*)   Tab: BASIC files"
                         : d.save    ? "Files: BASIC (*.bas)   Tab: all files"
                                     : "Files: BASIC (*.bas;*.bi;*.bm)   Tab: all files";
    draw_string(x + 2 * cw, y + (kListRows + 7) * ch, d.error.empty() ? filter : d.error.c_str(),
                d.error.empty() ? fg : kWhite, bg, kDlgCols - 4);
    static const char* const labels[] = {"OK", "Cancel"};
    static const int ids[] = {kHitOk, kHitCancel};
    dlg_buttons(x, y, kDlgCols, kDlgRows, labels, ids, 2);
}

// ---- Its share of the IDE's loop

void open_file_dialog(FileDialogKind kind, ThenPath then) {
    std::string start = dir_of(g_app.cur.path);
    file_dialog_begin(kind, start.empty() ? host::current_dir() : start);
    // Set after file_dialog_begin, which would otherwise wipe it.
    g_file_dlg.then = std::move(then);
    g_app.menu_active = false;
    drop_opening_text();
}

void file_dialog_event(const SDL_Event& e) {
    switch (e.type) {
    // Keypad Enter is mapped to Return because file_dialog_key handles only the latter.
    case SDL_KEYDOWN: file_dialog_key(e.key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : e.key.keysym.sym); break;
    case SDL_TEXTINPUT: file_dialog_text(e.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) file_dialog_click(e.button.x, e.button.y, e.button.clicks);
        break;
    // SDL hands the dropped file's name over to the receiver, so it is freed here even though the
    // drop is ignored.
    case SDL_DROPFILE: SDL_free(e.drop.file); break;
    default: break;
    }
}
