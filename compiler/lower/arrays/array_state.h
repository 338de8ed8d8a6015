// The arrays family's state in the lowering: bound slots and globals, the shapes the pre-pass
// finds, local and shared arrays (array_model.cpp, array_bounds.cpp, array_prepass.cpp,
// array_args.cpp, dim_stmt.cpp, dim_arrays.cpp, redim.cpp, common_stmt.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ir/ir.h"
#include "lower/core/basic_lowerer.h"

namespace ts::lower {

// How a module array's key stands under the key a SHARED name gives: the same key, the key with
// a type suffix (X# under X), or a field array of an array of records ("PTS.X" under PTS).
enum class ArrayKin { Same, Variant, Field };

struct ArrayState {
    std::unordered_map<std::string, std::string> typed_array_alias;  // both directions
    std::unordered_map<std::string, ts::ir::Value*> ubound_globals;  // "KEY#d" -> i32 global
    std::unordered_map<std::string, ts::ir::Value*> lbound_globals;
    // Bounds of the local arrays of one procedure activation: (function, "KEY#d") -> stack slot.
    std::map<std::pair<const ts::ir::Function*, std::string>, ts::ir::Value*> local_bound_slots;
    std::set<std::pair<const ts::ir::Function*, std::string>> local_array_keys;
    // Block slots of the dynamic arrays local to a procedure, released when it returns.
    std::vector<std::pair<const ts::ir::Function*, ts::ir::Value*>> local_array_slots;
    // String arrays local to a procedure kept in stack slots: the first slot and the element
    // count; their strings are released when it returns.
    struct SlotStrings {
        const ts::ir::Function* function;
        ts::ir::Value* first;
        int64_t count;
    };
    std::vector<SlotStrings> local_slot_strings;
    std::unordered_set<std::string> runtime_extents;     // "KEY#d", d >= 1
    std::unordered_set<std::string> runtime_bound_keys;  // arrays whose bounds change at run time
    std::unordered_map<std::string, std::vector<BasicLowerer::ArrayDim>> array_shapes;
    std::unordered_map<std::string, int32_t> implicit_subscripts;
    std::unordered_set<std::string> field_array_keys;
    std::unordered_set<std::string> procedure_names;  // SUB and FUNCTION names, suffix removed
    std::unordered_set<std::string> module_shared_arrays;
    // The module's arrays by the keys they stand under, and those every procedure sees (what DIM
    // SHARED makes visible), found at the first procedure (shared_import.cpp).
    std::unordered_map<std::string, std::vector<std::pair<std::string, ArrayKin>>> module_array_families;
    bool families_known = false;
    std::unordered_set<std::string> shared_array_entries;
    bool shared_entries_known = false;
    std::set<std::pair<const ts::ir::Function*, std::string>> shared_param_keys;
    std::set<std::pair<const ts::ast::DimStmt*, size_t>> premade_arrays;  // DIMs made at their body's start
    // Dimension counts: those the module-level DIMs and REDIMs give each array; the arrays whose
    // count a REDIM elsewhere may change under a reference, which read it from their rank slot
    // ("KEY_nd_gbl"); and whether array parameters read their caller's count at each reference.
    std::unordered_map<std::string, std::set<size_t>> module_ranks;
    std::unordered_set<std::string> rank_keys;
    bool param_ranks = false;
    std::unordered_map<std::string, ts::ir::Value*> rank_globals;
    // The program declares an array of STRING * n, which a parameter declared x() AS STRING may
    // receive: such parameters read the width their descriptor carries.
    bool fixed_string_arrays = false;
};

}  // namespace ts::lower
