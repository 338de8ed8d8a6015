// The line and label blocks' state in the lowering: which block each line number opens, and the
// blocks standing on each module-level statement (label_blocks.cpp, statement_loop.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "ir/ir.h"

namespace ts::lower {

// A numbered block and its BASIC line number, so that a jump into it can report the line.
struct LabelLineInfo {
    ts::ir::BasicBlock* block = nullptr;
    int32_t line = 0;
};

struct LabelState {
    std::unordered_map<int32_t, LabelLineInfo> line_records;                // kept for the whole lowering
    std::unordered_map<const ts::ir::BasicBlock*, int32_t> record_line_of;  // its reverse
    // Per module-level statement index (one past the last for trailing ones): the blocks of the
    // line numbers and labels standing on it, and its line number (-1 when none).
    std::vector<std::vector<ts::ir::BasicBlock*>> statement_blocks;
    std::vector<int32_t> statement_lines;
    // Each line number of the module by the source line it stands on (its statement's).
    std::map<uint32_t, int32_t> numbered_lines;
};

}  // namespace ts::lower
