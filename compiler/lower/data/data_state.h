// The DATA family's state in the lowering: where READ and RESTORE find the items (data_index.cpp,
// data_read.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "ir/ir.h"

namespace ts::lower {

struct DataState {
    // Line numbers (decimal text), labels and procedure names, as written and upper-cased, to
    // the index of the module's first DATA item at or after them.
    std::unordered_map<std::string, int32_t> data_index;
    // A module's: where its own DATA items start among the program's, and where its READ is.
    ts::ir::Value* data_base_global = nullptr;
    ts::ir::Value* data_ptr_global = nullptr;
};

}  // namespace ts::lower
