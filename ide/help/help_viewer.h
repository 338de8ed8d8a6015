// The help window: its state record, the display lines made from a topic, and the drawing of
// the topic, search and index views and of the help's right-click menu. HelpViewer has no data;
// its operations take the state (and the database where they look topics up).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "help_database.h"

struct HelpViewerState {
    bool topic_open = false;
    const HelpTopic* topic = nullptr;
    // The name the shown topic was asked for, which titles the window: a topic with several
    // names shows the one that opened it.
    std::string topic_name;
    mutable int scroll = 0;
    mutable int line_count = 0;
    mutable std::vector<std::string> lines;
    mutable std::vector<int> line_kinds;
    mutable std::vector<std::string> line_links;
    std::vector<std::string> history;
    int history_pos = -1;
    bool search_open = false;
    std::string query;
    std::vector<const HelpTopic*> results;
    int result_sel = 0;
    bool index_open = false;
    std::vector<std::string> index_names;
    int index_sel = 0;
    mutable int index_top = 0;
    mutable int built_width = 76;
    mutable int built_height = 30;
    int link_focus = -1;
    bool sel_active = false;
    int sel_anchor = -1;
    int sel_end = -1;
    bool ctx_menu_open = false;
    int ctx_menu_x = 0;
    int ctx_menu_y = 0;
    int ctx_menu_hover = -1;
    // Layout of the last frame drawn.
    mutable int cell_w = 8, cell_h = 16;
    mutable int frame_x = 0, frame_y = 0, frame_cols = 0, frame_rows = 0;
    mutable int text_y = 0, text_rows = 0;
    mutable int list_x = 0, list_y = 0, list_cols = 0, list_rows = 0;
};

// Kinds of the rendered lines.
enum HelpLineKind {
    kHelpText = 0,
    kHelpHeading = 1,
    kHelpCode = 2,
    kHelpLink = 3,
    kHelpBlank = 4,
    kHelpBullet = 5,
    kHelpTable = 6
};

struct HelpColors {
    uint32_t bg = 0, text = 0, border = 0, code = 0, sel_bg = 0, sel_text = 0;
    uint32_t heading = 0xFFFFFFFF;
    uint32_t link = 0xFF55FFFF;
};

extern const char* const g_help_nav[];
extern const char* const g_help_rclick_items[];
// Start columns of the navigation buttons "Index", "Back" and "Search".
extern const int g_help_nav_cols[3];

class HelpViewer {
public:
    static void BuildRenderedLines(const HelpTopic* topic, HelpViewerState& state, int width);
    static void Render(const HelpViewerState& state, int cell_w, int cell_h, int scale, int win_w, int win_h);
    static void RenderSearch(const HelpViewerState& state, int cell_w, int cell_h, int scale, int win_w, int win_h);
    static void RenderIndex(const HelpViewerState& state, int cell_w, int cell_h, int scale, int win_w, int win_h);
    static void RenderContextMenu(const HelpViewerState& state, int cell_w, int cell_h, int scale);

    static void Open(const HelpTopic* topic, HelpViewerState& state);
    static void NavigateTo(const std::string& name, HelpViewerState& state, HelpDatabase& db);
    static void Back(HelpViewerState& state, HelpDatabase& db);
    static void Forward(HelpViewerState& state, HelpDatabase& db);
    static void Close(HelpViewerState& state);
    static bool HandleKey(int key, bool ctrl, bool shift, bool alt, HelpViewerState& state, HelpDatabase& db);
    static bool HandleTextInput(const char* text, HelpViewerState& state, HelpDatabase& db);
    static void CopySelectionToClipboard(HelpViewerState& state);
    static void CopyCodeBlocksToClipboard(HelpViewerState& state);
};

// The search and index views, shared by the keys, the buttons and the manager.
void help_open_index(HelpViewerState& state, const HelpDatabase& db);
void help_open_search(HelpViewerState& state);
void help_select_all(HelpViewerState& state);
// Lines wrapped at width w the way topic paragraphs are (exposed for the tests).
void help_wrap(const std::string& s, int w, int kind, HelpViewerState& state);
