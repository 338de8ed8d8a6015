// The error-trapping family's state in the lowering: the handlers ON ERROR GOTO names and where
// trapping is in force (error_trapping.cpp, error_frames.cpp, program_function.cpp,
// statement_loop.cpp).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

namespace ts::lower {

struct TrapState {
    bool has_error_goto = false;
    std::set<std::string> proc_error_targets;
    std::unordered_map<std::string, int32_t> error_handler_ids;
    int64_t error_trapping_used = 0;
    int32_t local_trap_token = 0;      // non-zero in a procedure that owns its handler
    bool traps_in_procedures = false;  // an ON ERROR GOTO or RESUME NEXT in a procedure
    int32_t local_trap_tokens_issued = 0;
    int64_t polled_raise_points = 0;  // the builder's raise points when the last poll was emitted
};

}  // namespace ts::lower
