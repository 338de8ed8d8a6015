// The program-control family's state in the lowering: the CLEAR and RUN line statements met, whose
// blocks the program function finishes at its end (program_control.cpp).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ir/ir.h"

namespace ts::lower {

struct RunState {
    std::vector<std::pair<ts::ir::BasicBlock*, ts::ir::BasicBlock*>> clear_blocks;  // CLEAR: block, after
    std::vector<std::pair<ts::ir::BasicBlock*, int32_t>> run_restarts;              // RUN line: block, line
};

}  // namespace ts::lower
