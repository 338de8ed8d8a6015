// The procedures family's state in the lowering: the signature tables of the program's SUBs and
// FUNCTIONs and of the library routines it declares, keyed by sub_fn_key (proc_signatures.cpp,
// calls.cpp, call_args.cpp, library_ref_args.cpp, proc_bodies.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ir/ir.h"
#include "lexer/token.h"
#include "lower/procs/proc_effects.h"
#include "lower/procs/proc_heading.h"

namespace ts::ast {
class Stmt;
}  // namespace ts::ast

namespace ts::lower {

// How a library routine's parameters and result look in C: a parameter without BYVAL takes
// an address (`by_ref`); `kind` is the extension integer kind of a parameter or the result.
struct LibraryParam {
    bool by_ref = false;
    bool any = false;
    int32_t kind = 0;
};

struct ProcState {
    std::unordered_map<std::string, ts::ir::Function*> user_procs;
    std::unordered_map<std::string, std::vector<std::shared_ptr<ts::ir::IrType>>> proc_param_types;
    std::unordered_map<std::string, std::vector<int32_t>> proc_param_kinds;  // extension kinds, 0 for none
    std::unordered_map<std::string, std::vector<bool>> proc_param_arrays;
    std::unordered_map<std::string, std::string> function_suffixes;  // FUNCTIONs only; as written, "" for none
    // A FUNCTION named without a suffix and declared AS a type: that type's own suffix (F% of F AS INTEGER).
    std::unordered_map<std::string, std::string> function_as_suffixes;
    std::unordered_map<const ts::ast::Stmt*, std::array<ts::lexer::TypeSuffix, 26>> proc_deftypes;
    std::set<ts::ir::Function*> library_functions;
    std::unordered_map<const ts::ir::Function*, std::vector<LibraryParam>> library_params;
    std::unordered_map<const ts::ir::Function*, int32_t> library_result_kinds;
    // The extension kind (0 for none) of each FUNCTION of BASIC: defined in this module, in
    // another (its DECLARE, which the build compares) or in a DLL of this compiler (its .bi).
    std::unordered_map<const ts::ir::Function*, int32_t> function_result_kinds;
    // BASIC procedures that another module of the program defines (DECLAREd here).
    std::set<ts::ir::Function*> other_module_procs;
    // Per procedure key and IR parameter position: the record type of a record parameter at the
    // position of its first field, "" elsewhere.
    std::unordered_map<std::string, std::vector<std::string>> proc_param_records;
    // Per procedure key and IR parameter position: the element kind of an array parameter that is
    // no array of records, an empty code elsewhere.
    std::unordered_map<std::string, std::vector<KindWords>> proc_param_elements;
    // Per procedure key and IR parameter position: an AS ANY parameter of a DECLARE of another
    // module's procedure.
    std::unordered_map<std::string, std::vector<bool>> proc_param_any;
    // Such a DECLARE's heading and each of its parameters' code and text, by procedure key.
    struct AnyDeclare {
        ProcHeading heading;
        std::vector<KindWords> parts;
    };
    std::unordered_map<std::string, AnyDeclare> any_declares;
    std::set<std::string> any_call_codes;  // key and code of each call heading noted
    // DECLAREs that BYVAL makes routines taking values, with an array parameter: no such routine
    // takes an array, and the build names the DECLARE with the procedure it names.
    std::set<const ts::ir::Function*> byval_array_declares;
    // What a call of each procedure defined here can change (proc_effects.cpp); its outside
    // writes are known once the main program, which declares the module's storage, is lowered.
    std::unordered_map<const ts::ir::Function*, ProcEffects> effects;
    // The call graph's strongly connected parts, callees' parts first.
    std::vector<std::vector<const ts::ir::Function*>> effect_parts;
    size_t effect_visits = 0;  // procedures looked at while finding what they store into
    bool outside_writes_known = false;
    // The keys of the module's variables and arrays by base name (param_aliases.cpp).
    std::unordered_map<std::string, std::vector<std::string>> module_variables_by_name, module_arrays_by_name;
    bool module_names_sorted = false;
};

}  // namespace ts::lower
