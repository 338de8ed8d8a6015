// The event-trapping family's state in the lowering: whether the program traps events, and the
// code of each handler an ON ... GOSUB names (prescan_walks.cpp, event_stmts.cpp, event_frame.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace ts::lower {

struct EventState {
    bool event_trapping_used = false;
    std::unordered_map<std::string, int32_t> event_handler_codes;  // target key -> code
};

}  // namespace ts::lower
