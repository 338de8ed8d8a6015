// The files family's state in the lowering (file_open.cpp, file_records.cpp, file_fields.cpp,
// file_system.cpp).
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "ir/ir.h"

namespace ts::lower {

struct FileState {
    // The length slot of each FIELD variable of a function.
    std::map<std::pair<const ts::ir::Function*, std::string>, ts::ir::Value*> field_length_slots;
    // The storage of every plain variable a FIELD statement binds.
    std::set<const ts::ir::Value*> fielded_storage;
};

}  // namespace ts::lower
