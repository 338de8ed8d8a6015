// The error-trapping family's state in the lowering: the handlers ON ERROR GOTO names, where
// trapping is in force, and what an error that cuts a statement short lets go
// (error_trapping.cpp, error_frames.cpp, error_releases.cpp, program_function.cpp,
// statement_loop.cpp).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "lower/core/basic_lowerer.h"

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

    // What the statements being lowered have taken and not yet let go, in the order taken; an
    // entry the normal path has let go keeps its place with no value until the entries after it
    // are gone too.
    struct Held {
        ErrorRelease kind;
        ts::ir::Value* value;
    };
    std::vector<Held> held;
    std::unordered_map<const ts::ir::Value*, size_t> held_at;  // the entry of each value held
    size_t statement_floor = 0;  // the first entry of the innermost statement being lowered
    size_t resume_frame = 0;     // the first entry of the statement a handler's RESUME comes back to
};

}  // namespace ts::lower
