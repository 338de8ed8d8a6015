// The GUI family's state in the lowering: the declared controls and the event handlers found for
// them (gui_prescan.cpp, gui_statements.cpp, gui_properties.cpp, gui_event_loop.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ts::lower {

// A declared control: its number in the order names are first met, and its kind
// (GuiControlStmt::Control). A handler's code is the control's number * 16 + the event.
struct GuiCtl {
    int32_t id = 0;
    int32_t kind = 0;
};
struct GuiHandler {
    int32_t code = 0;
    std::string sub_name;  // as written
};

struct GuiState {
    std::unordered_map<std::string, GuiCtl> gui_controls;  // upper-cased name -> control
    std::vector<GuiHandler> gui_handlers;
};

}  // namespace ts::lower
