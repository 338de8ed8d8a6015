// The one object through which the IDE shell uses the help: the topics, the help window's state,
// context help, and the keys, text, mouse and wheel while the help window is shown.
#pragma once

#include <string>

#include "help_database.h"
#include "help_viewer.h"

class HelpManager {
public:
    HelpDatabase db;
    HelpViewer viewer;
    HelpViewerState state;
    bool loaded = false;

    bool Init(const std::string& folder);
    void Render(int cell_w, int cell_h, int scale, int win_w, int win_h);
    bool HandleKey(int key, bool ctrl, bool shift, bool alt);
    bool HandleTextInput(const char* text);
    void MouseDown(int x, int y, bool right_button, int clicks);
    void MouseMotion(int x, int y, bool left_down);
    void Wheel(int dy);
    void OpenIndex();
    void OpenSearch();
    void OpenContextHelp(const std::string& line, int column);
    void OpenTopic(const std::string& name);
    void CloseHelp();
    // Whether one of the three views is shown.
    bool IsOpen() const { return state.topic_open || state.search_open || state.index_open; }
};

extern HelpManager g_help;
