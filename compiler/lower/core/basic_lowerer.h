// BasicLowerer: the one object that turns a parsed program into an IR module.
//
// The driver builds it over a fresh module, sets the configuration fields, calls `lower` once and
// reads the result fields back; every lowering operation is a member and shares the state below
// (the runtime-function table, the builder, the symbol maps, the procedure and control-frame state).
// The members are spread over the files of this directory by family: the object itself
// (lowerer_core.cpp), the runtime table (runtime_table.cpp), the pass order and program function
// (pass_order.cpp, program_function.cpp, statement_loop.cpp, event_frame.cpp), the pre-scans
// (prescan*.cpp), line and label blocks (label_blocks.cpp), the dispatch block (gosub_dispatch.cpp)
// and the module markers (markers.cpp). A family's own state (its tables and flags) is a small type
// in a header of its own (gui_state.h, array_state.h, ...), held here behind a pointer and
// included only by the family's files.
//
// User errors are never thrown: they are printed (" Error: ", " Warning: ") and counted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "ast/stmt_proc.h"
#include "ir/ir.h"
#include "lexer/token.h"
#include "lower/core/layered_map.h"
#include "lower/core/numeric_rules.h"
#include "lower/core/runtime_slots.h"
#include "lower/arrays/common_heading.h"
#include "lower/procs/proc_heading.h"
#include "lower/procs/proc_param_sig.h"

// An operand left out of LOCATE, WIDTH, GET or PUT: a value no written operand has, so that the
// runtime can refuse a written 0 (row 0, record 0) instead of taking it as left out.
inline constexpr int32_t kLeftOut32 = INT32_MIN;
inline constexpr int64_t kLeftOut64 = INT64_MIN;

namespace ts::ast {
// Every node class is declared by ast/node.h, from the kind lists.
class Program;
class AstNode;
struct SourceSpan;
class Type;
}  // namespace ts::ast

class BasicCompiler;

// The families' state types: a change to one rebuilds only the files that include its header.
namespace ts::lower {
struct ArrayState;
struct CommonItem;
enum class CommonKind;
struct CommonState;
struct DataState;
struct EventState;
struct FileState;
struct GuiCtl;
struct GuiHandler;
struct GuiState;
struct LabelLineInfo;
struct LabelState;
struct LibraryParam;
class NameWalk;
struct ProcEffects;
struct ModuleNames;
struct PrescanState;
struct ProcState;
struct RunState;
struct TrapState;
}  // namespace ts::lower

// The blocks that EXIT FOR, EXIT DO and EXIT WHILE can leave; SELECT CASE is on the same stack.
enum class LoopKind : int32_t { For, Do, While, Select };

// What a statement takes that an error cutting it short lets go (error_releases.cpp): a string
// temporary, the string in a slot, the pin on an array block, an array argument's descriptor, a
// C buffer of a library routine's argument.
enum class ErrorRelease : int32_t { String, StringInSlot, Pin, ArrayArgument, CBuffer };

class BasicLowerer {
public:
    using ParamSig = ProcParamSig;

    // One continuation of the function being lowered: the dispatch block branches to `block` when
    // it pops `id` from the runtime's GOSUB stack.
    struct GosubCont {
        int32_t id = 0;
        ts::ir::BasicBlock* block = nullptr;
    };

    // A BYREF parameter while its procedure runs: the caller's address, the local copy the body
    // works on, and the value last exchanged with the caller (param_refs.cpp).
    struct ParamRef {
        ts::ir::Value* ref_slot = nullptr;
        ts::ir::Value* local = nullptr;
        std::shared_ptr<ts::ir::IrType> type;
        ts::ir::Value* snapshot = nullptr;
    };

    struct LoweredExpr {
        ts::ir::Value* value = nullptr;
        std::shared_ptr<ts::ir::IrType> type;
        bool is_string = false;
        bool is_temp = false;
        // A value of an unsigned or narrow extension kind, or a colour: an INTEGER or LONG
        // operand of a routine takes its low bits, never Overflow. A place takes only a colour's
        // bits; a value of an extension kind goes there as the number it is.
        bool keeps_bits = false;
        // The extension integer kind the value has (tsint_from_name's numbers), 0 for a classic one.
        int32_t tsint = 0;
        // The value is known to lie in -2^n .. 2^n - 1 (n = magnitude_bits): a load of a place
        // of a narrow kind, every store to which was checked. 0: as wide as its carrier.
        int8_t magnitude_bits = 0;
        // An INTEGER result carried in 64 bits (INTEGER with INTEGER): its type is still INTEGER.
        bool integer_type = false;
    };

    // A scalar variable: its slot (module global or stack slot), value type and, for STRING * n,
    // the fixed length (0 otherwise).
    struct Var {
        ts::ir::Value* storage = nullptr;
        std::shared_ptr<ts::ir::IrType> type;
        int32_t fixed_length = 0;
    };

    // The value of a named constant, of its BASIC type. Integer kinds and CURRENCY (a count of
    // ten-thousandths) use `ival`; SINGLE (held at single precision) and DOUBLE use `dval`.
    enum class ConstKind { Integer, Long, Single, Double, Currency, String };
    struct ConstVal {
        ConstKind kind = ConstKind::Double;
        int64_t ival = 0;
        double dval = 0.0;
        std::string text;
        bool keeps_bits = false;  // a colour, as LoweredExpr::keeps_bits
        bool unsigned64 = false;  // a LONG whose 64 bits are an _UNSIGNED _INTEGER64
        int32_t tsint = 0;        // the extension kind the constant's name gives
    };

    // --- The runtime-function table and the module ---
    std::array<ts::ir::Function*, kRuntimeSlotCount> rt_funcs{};
    ts::ir::Module& module;
    BasicCompiler* compiler;  // the driver that made this object; nothing is read through it

    // --- Configuration set by the driver ---
    bool module_mode = false;
    std::string module_init_symbol;  // "TSL6_MODINIT_" + module name
    std::vector<std::string> other_module_inits;

    // --- Module-mode state of the program function ---
    int32_t never_run_count = 0;
    ts::ir::BasicBlock* skipped_run_join = nullptr;
    ts::ir::BasicBlock* module_reentry_block = nullptr;
    ts::ir::Function* program_function = nullptr;

    bool other_modules_trap_errors = false;
    std::vector<std::string> link_libraries;

    ts::ir::IrBuilder builder;
    std::vector<std::unique_ptr<ts::ir::Value>> constant_pool;
    // One object per whole-number constant: nothing changes a constant once made, and a large
    // program's line numbers and counts would otherwise each cost an object. Float constants stay
    // one object per use, since the code generator gives each its own data label.
    std::unordered_map<int64_t, ts::ir::Value*> int32_constants;
    std::unordered_map<int64_t, ts::ir::Value*> int64_constants;
    bool uses_graphics = false;

    bool gui_used = false;
    std::unique_ptr<ts::lower::EventState> event_state;  // event_state.h
    bool link_mode = false;
    std::map<std::string, std::vector<ParamSig>> proc_signatures;
    std::map<std::string, std::string> function_native_returns;
    std::map<std::string, std::string> function_result_words;  // in BASIC words, as ParamSig::words
    bool dll_build = false;
    int32_t error_count = 0;
    // Set by the driver: rewrites the positions a message shows to lines of the user's file.
    std::function<std::string(const std::string&)> map_positions;
    // A line of the expanded text to the line the program reports at run time, in the file that
    // holds it (empty for the main file); unset, lines are kept.
    struct SourceLine {
        uint32_t line;
        std::string_view file;
    };
    std::function<SourceLine(uint32_t)> map_line;
    SourceLine source_line_of(uint32_t line) const {
        return map_line && line != 0 ? map_line(line) : SourceLine{line, {}};
    }
    // The first call, in the expanded text, of each procedure another object file must supply
    // (by IR name): where the driver points when the link finds it nowhere.
    struct CallSite {
        uint32_t line;
        uint32_t column;
    };
    std::map<std::string, CallSite> outside_calls;
    // The headings of the SUBs and FUNCTIONs this module defines and of the DECLAREs of BASIC
    // procedures it does not, in program order (proc_headings.cpp).
    std::vector<ProcHeading> proc_headings;
    // The headings of this module's COMMON variables, in the order of their positions in each
    // block (common_stmt.cpp).
    std::vector<CommonHeading> common_headings;

    // --- Pre-scan results ---
    int32_t current_option_base = 0;
    std::unique_ptr<ts::lower::PrescanState> prescan_state;  // prescan_state.h

    // --- Procedures and the function being lowered ---
    bool main_body_implicit_arrays = false;

    // --- Procedure signatures, keyed by sub_fn_key (proc_signatures.cpp) ---
    using LibraryParam = ts::lower::LibraryParam;
    std::unique_ptr<ts::lower::ProcState> proc_state;  // proc_state.h

    // --- The procedure body being lowered (proc_bodies.cpp, param_refs.cpp) ---
    std::unordered_map<std::string, Var> module_variables;  // the main program's, for procedures
    std::unordered_set<std::string> module_shared_scalars;  // keys DIM SHARED makes visible

    // --- Line and label blocks of the function being lowered ---
    using LabelLineInfo = ts::lower::LabelLineInfo;
    std::unique_ptr<ts::lower::LabelState> label_state;  // label_state.h

    // --- GOSUB, error and event frames ---
    std::unique_ptr<ts::lower::TrapState> trap_state;  // trap_state.h

    int32_t expression_depth = 0;
    int32_t builtin_depth = 0;  // the built-in function calls being lowered, one inside another

    // --- Values held across a call of the program's own FUNCTION (held_values.cpp) ---
    struct HeldValues {
        // Reads that a later call of the statement could change under it: string reads among them
        // become owned copies.
        std::unordered_set<const ts::ast::Expr*> copy;
        // Values evaluated ahead of their use, taken once by lower_expression.
        std::unordered_map<const ts::ast::Expr*, LoweredExpr> values;
        // The node whose string itself is wanted, not a copy (SADD's operand, a variable that a
        // library routine may fill in).
        const ts::ast::Expr* identity = nullptr;
        // Subscripts of a record element that a whole-record copy names once per field: evaluated
        // once, and used by every field (never taken).
        std::unordered_map<const ts::ast::Expr*, LoweredExpr> kept;
    };
    HeldValues held;
    bool is_program_call(ts::ast::Expr& expr);
    bool calls_program_function(ts::ast::Expr* expr);
    std::unordered_set<const ts::ast::Expr*> reads_before_calls(ts::ast::Stmt& stmt);
    bool mark_reads_before_calls(const std::vector<ts::ast::Expr*>& siblings,
                                 std::unordered_set<const ts::ast::Expr*>& reads);
    void own_held_read(const ts::ast::Expr* expr, LoweredExpr& value);
    void hold_value(ts::ast::Expr* expr);
    void hold_subscripts(ts::ast::Expr* place);
    bool take_held(const ts::ast::Expr* expr, LoweredExpr& out);
    void drop_held(ts::ast::Expr* expr);
    void hold_call_args(ts::ir::Function* fn, const std::vector<std::unique_ptr<ts::ast::Expr>>& args, bool statement);
    bool constant_subscript(ts::ast::Expr* expr);
    bool steady_subscript(ts::ast::Expr* expr);
    std::vector<const ts::ast::Expr*> keep_record_subscripts(ts::ast::Expr* record, bool across_call);
    void release_kept(const std::vector<const ts::ast::Expr*>& nodes);

    // --- Storage and expressions ---
    std::unordered_map<const ts::ir::Value*, int32_t> value_kinds;  // storage -> extension kind
    // Storage of a variable or array declared AS a type -> that type's own suffix, with which its
    // name may also be written (keys.cpp).
    std::unordered_map<const ts::ir::Value*, std::string> own_suffixes;
    std::unordered_set<std::string> warned_names;
    std::unordered_set<const ts::ast::Expr*> already_reported;              // stand-ins for unbuilt constructs
    std::unordered_map<std::string, ts::ir::Function*> on_demand_routines;  // by name

    // --- Records and arrays (records.cpp, record_members.cpp, array_model.cpp, array_bounds.cpp,
    // dim_stmt.cpp, dim_arrays.cpp, array_prepass.cpp, redim.cpp, static_stmt.cpp,
    // common_stmt.cpp, erase_swap.cpp, array_calls.cpp, assign_storage.cpp) ---
    // One dimension; `count` kRuntimeExtent means the extent is read at run time.
    struct ArrayDim {
        int32_t lower = 0;
        int32_t count = 1;
    };
    static constexpr int32_t kRuntimeExtent = 65536;
    // A known array. Negative `elem_bytes`: `storage` is an i64 slot holding the address of
    // element 0 of a runtime block; otherwise `storage` is the first of the element stack slots.
    struct ArrayVar {
        ts::ir::Value* storage = nullptr;
        std::shared_ptr<ts::ir::IrType> elem_type;
        std::vector<ArrayDim> dims;
        int32_t elem_bytes = -1;
        bool dynamic = false;
        int32_t fixed_len = 0;
        bool heap_static = false;
        bool rt_lbounds = false;  // lower bounds are read from the bound slots
        ts::ir::Value* desc = nullptr;
        std::vector<ts::ir::Value*> desc_lbounds;
        std::vector<ts::ir::Value*> desc_counts;
        std::string bound_key;               // where its bound slots are kept when not under its own key
        ts::ir::Value* desc_dims = nullptr;  // an array parameter's dimension count (i64)
        // An array parameter of plain strings: the n of the STRING * n array it may be (i32, 0
        // for variable-length strings), read from its descriptor.
        ts::ir::Value* run_width = nullptr;
    };
    // One field of a record type; a field of an inner record is flattened as "INNER.FIELD".
    struct UdtFieldInfo {
        std::string name;
        std::shared_ptr<ts::ir::IrType> type;
        uint32_t fixed_length = 0;
        bool is_fixed_string = false;
        int32_t kind = 0;
    };
    // An array field: an array per record variable ("P.A"), with constant bounds.
    struct UdtArrayField {
        UdtFieldInfo element;
        std::shared_ptr<ts::ast::Type> type;
        std::vector<ArrayDim> dims;
    };
    struct UdtLayout {
        std::string name;  // as its TYPE statement writes it
        std::vector<UdtFieldInfo> fields;
        std::vector<UdtArrayField> array_fields;
        // Inner records by their flattened field path ("INNER", "INNER.DEEPER"), with their type.
        std::vector<std::pair<std::string, std::string>> inner_records;
    };
    using CommonKind = ts::lower::CommonKind;
    using CommonItem = ts::lower::CommonItem;
    std::unique_ptr<ts::lower::CommonState> common_state;  // common_state.h
    // One descriptor made for one call; after the call the bounds of the array `key` are read
    // back from it (`ndims` dimensions: none when the callee kept them in the array's own bound
    // slots).
    struct ArrayArgTmp {
        ts::ir::Value* desc = nullptr;
        std::string key;
        int32_t ndims = 0;
        std::vector<int32_t> lower_bounds;
    };
    // A place that receives a value: its address, the value type and, for STRING * n, n.
    struct StoreTarget {
        ts::ir::Value* address = nullptr;
        std::shared_ptr<ts::ir::IrType> type;
        int32_t fixed_length = 0;
        int32_t tsint = 0;
        bool element = false;                // an array element: a fixed-length one holds an owned padded copy
        std::string array;                   // the array (key) of an element
        ts::ir::Value* run_width = nullptr;  // an element's width known at run time (ArrayVar)
    };

    // --- The body being lowered, the main program's or a procedure's: ProcScope puts the main
    // program's aside and gives each procedure body a fresh one ---
    struct BodyState {
        std::unordered_map<int32_t, ts::ir::BasicBlock*> line_blocks;
        ts::ast::LabelKeyed<ts::ir::BasicBlock*> label_blocks;
        std::vector<GosubCont> gosub_conts;
        std::vector<ts::ir::BasicBlock*> loop_exit_stack;
        std::unordered_map<const ts::ir::BasicBlock*, LoopKind> loop_exit_kind;
        int32_t next_cont_id = 1;
        ts::ir::BasicBlock* gosub_dispatch_block = nullptr;
        ts::ir::BasicBlock* proc_exit_block = nullptr;
        bool inside_procedure = false;
        ts::ir::BasicBlock* var_init_block = nullptr;  // where storage created later is inserted
        size_t var_init_index = 0;
        std::string current_proc_name;
        int32_t label_counter = 0;
        ts::ir::Value* gosub_base_slot = nullptr;        // GOSUB stack depth on entry
        std::vector<ts::ir::Value*> proc_local_strings;  // released at the procedure's exit
        std::vector<ParamRef> param_refs;
        bool copy_back = false;
        // Types of BYREF parameter that another name of the body may reach: such a parameter is
        // the caller's variable itself, never a copy (param_aliases.cpp).
        std::set<ts::ir::IrTypeKind> aliased_param_kinds;
        std::vector<ts::ir::Value*> proc_fixed_buffers;  // STRING * n buffers released at the exit
        // Slots released at every exit, a STATIC procedure's too: a string (width 0) or STRING * n
        // buffer that a BYVAL or DEF FN parameter holds of its own, and the subject of a SELECT
        // CASE that the body may leave by a jump.
        std::vector<std::pair<ts::ir::Value*, int32_t>> exit_releases;
        // BYVAL and DEF FN parameters that read their caller's string without a copy of their own.
        std::set<std::string> borrowed_params;
        bool static_procedure = false;  // SUB ... STATIC: every local keeps its value
        // Its names; what a procedure adds to them (a CONST, DEFtype, FIELD or record) holds there
        // only. A procedure's maps lie over what it sees of the module's (layered_map.h).
        ts::lower::LayeredMap<Var> variables;            // var_key -> variable
        ts::lower::LayeredMap<ArrayVar> arrays;          // array key -> array
        ts::lower::LayeredMap<ConstVal> constants;       // upper-cased name -> value
        ts::lower::LayeredMap<std::string> udt_of_name;  // record name -> TYPE name
        ts::lower::LayeredMap<int32_t> field_widths;     // FIELD widths known at compile time
        std::array<ts::lexer::TypeSuffix, 26> deftype{};
        // The number of the numbered line the statement being lowered stands on or follows (0:
        // none yet), and whether that statement stands at the top of its body's list.
        int32_t basic_line = 0;
        bool top_level_statement = false;

        // The record a procedure's body starts from: its name and this body's DEFtype letters
        // (ProcScope lays its constants, record names and FIELD widths over this body's); and,
        // until the body has its entry block, this body's exit and variable-initialisation point,
        // so that storage made before then goes where this body's goes.
        BodyState for_procedure(const std::string& name) const;
    };
    BodyState body;

    std::unordered_map<std::string, UdtLayout> udt_layouts;  // TYPE name -> layout
    std::unique_ptr<ts::lower::ArrayState> array_state;      // array_state.h

    // Records (records.cpp, record_members.cpp).
    uint32_t udt_field_byte_size(const UdtFieldInfo& field) const;
    uint32_t compute_udt_byte_size(const UdtLayout& layout) const;
    const UdtLayout* udt_layout(const std::string& type_name) const;
    void add_array_field(UdtLayout& layout, const ts::ast::TypeDeclStmt* decl, size_t field, const std::string& name,
                         int32_t base);
    bool refuse_array_fields(const std::string& type_name, const std::string& use, const ts::ast::SourceSpan& at);
    std::string whole_record_of(ts::ast::Expr* expr);
    std::string udt_record_of(ts::ast::Expr* expr);
    bool udt_scalar_name(const std::string& upper_name, const std::string& type_name);
    int32_t udt_field_tsint(const std::string& upper_name, const std::string& field) const;
    std::string udt_temp_record(const std::string& type_name, const std::string& tag);
    void udt_copy_record(std::unique_ptr<ts::ast::Expr>& dest, std::unique_ptr<ts::ast::Expr>& src,
                         const std::string& type_name);
    LoweredExpr lower_member_access(ts::ast::MemberAccessExpr* member);
    void report_unknown_member(ts::ast::MemberAccessExpr* member);
    bool member_target(ts::ast::MemberAccessExpr* member, ts::ir::Value*& storage,
                       std::shared_ptr<ts::ir::IrType>& type);
    bool member_store_target(ts::ast::MemberAccessExpr* member, StoreTarget& out);

    // The array model (array_model.cpp, array_bounds.cpp).
    ArrayVar* find_array(const std::string& name, std::string* found_key = nullptr);
    ts::ir::Value* array_element_ptr(const std::string& name,
                                     const std::vector<std::unique_ptr<ts::ast::Expr>>& subscripts);
    ts::ir::Value* checked_element_index(ArrayVar& array, const std::string& key,
                                         const std::vector<std::unique_ptr<ts::ast::Expr>>& subscripts,
                                         ts::ir::Value** block = nullptr);
    void branch_unless_in_range(ts::ir::Value* out_of_range);
    LoweredExpr array_bound(const std::string& name, int dimension, bool upper);
    LoweredExpr array_bound_at_run_time(const std::string& name, ts::ast::Expr* dimension, bool upper);
    ts::ir::Value* dim_lo_value(const ArrayVar& array, const std::string& key, size_t d);
    ts::ir::Value* dim_lower_i64(const ArrayVar& array, const std::string& key, size_t d);
    ts::ir::Value* dim_count_i64(const ArrayVar& array, const std::string& key, size_t d, ts::ir::Value* lower);
    ts::ir::Value* dim_upper_i64(const ArrayVar& array, const std::string& key, size_t d, ts::ir::Value* lower);
    bool bounds_read_at_run_time(const ArrayVar& array, const std::string& key, size_t d) const;
    ts::ir::Value* get_ubound_global(const std::string& key, size_t d);
    ts::ir::Value* get_lbound_global(const std::string& key, size_t d);
    ts::ir::Value* bound_slot(const std::string& key, size_t d, bool upper);
    void mark_local_array(const std::string& key);
    ts::ir::Value* elements_slot(const ArrayVar& array, const std::string& key);
    // The number of dimensions, for an array whose count a REDIM elsewhere may change.
    bool rank_tracked(const ArrayVar& array, const std::string& key) const;
    ts::ir::Value* rank_slot(const std::string& key);
    ts::ir::Value* runtime_rank(const ArrayVar& array, const std::string& key, const char* value_name);
    ts::ir::Value* rank_differs(ts::ir::Value* rank, size_t expected);
    void check_rank(const ArrayVar& array, const std::string& key, size_t expected);
    void alias_typed_array(const std::string& key, const std::string& name, const ts::ast::Type* type,
                           const std::shared_ptr<ts::ir::IrType>& elem_type);
    void sync_typed_alias(const std::string& key);

    // DIM, REDIM, STATIC, implicit arrays and the shape pre-pass (dim_stmt.cpp, dim_arrays.cpp,
    // redim.cpp, static_stmt.cpp, array_prepass.cpp).
    void dim_scalar(const ts::ast::DimStmt* stmt, size_t index, std::shared_ptr<ts::ir::IrType> type, int32_t width);
    void dim_record(const ts::ast::DimStmt* stmt, size_t index, const std::string& type_name, const UdtLayout& layout);
    void dim_array_fields(const ts::ast::DimStmt* stmt, size_t index, const UdtLayout& layout);
    void store_zero(ts::ir::Value* slot, const std::shared_ptr<ts::ir::IrType>& type, int32_t width,
                    const std::string& buffer_name);
    void dim_array(const ts::ast::DimStmt* stmt, size_t index, std::shared_ptr<ts::ir::IrType> type, int32_t width);
    ArrayVar unsized_array(const std::string& key, std::shared_ptr<ts::ir::IrType> type, int32_t width) const;
    bool sizes_static_array(const ts::ast::DimStmt* stmt, size_t index);
    bool take_common_array_type(ts::ast::DimStmt* stmt, size_t index);
    void dim_unsized_array(const ts::ast::DimStmt* stmt, size_t index, std::shared_ptr<ts::ir::IrType> type,
                           int32_t width);
    bool const_bound(ts::ast::Expr* expr, int32_t& out) const;
    ts::ir::Value* array_slot_for(const std::string& key, bool shared, const std::string& slot_name);
    // A dynamic array whose block address lives in a module global (COMMON's slot).
    static bool common_slot(const ArrayVar& a) {
        return a.dynamic && a.storage && a.storage->kind == ts::ir::Value::Kind::Global;
    }
    // Evaluates, checks and stores the bounds of one dimension; the element count (i64) results.
    ts::ir::Value* store_bounds(const std::string& key, size_t d, ts::ast::Expr* lower_expr, ts::ast::Expr* upper_expr,
                                ArrayDim& dim, bool& runtime_lower);
    // The bound values of one dimension and the slots they go to; or, without an upper slot, the
    // number of dimensions and the rank slot.
    struct PendingBounds {
        ts::ir::Value* lower;
        ts::ir::Value* upper;
        ts::ir::Value* lower_slot;
        ts::ir::Value* upper_slot;
    };
    std::vector<PendingBounds>* pending_bounds = nullptr;  // set: store_bounds keeps them for the block
    void set_bounds(const std::string& key, size_t d, ts::ir::Value* lower, ts::ir::Value* upper);
    void store_bounds_now(const std::vector<PendingBounds>& bounds);
    void set_rank(const std::string& key, size_t rank);
    ts::ir::Value* allocate_block(ts::ir::Value* slot, ts::ir::Value* total, bool free_old, int32_t width, bool strings,
                                  const char* name, const std::vector<PendingBounds>* bounds = nullptr);
    void commit_block(ts::ir::Value* slot, ts::ir::Value* block, bool free_old,
                      const std::vector<PendingBounds>& bounds);
    void keep_arrived_or_allocate(ts::ir::Value* slot, const std::vector<PendingBounds>& bounds,
                                  const std::function<void()>& allocate);
    void dim_field_arrays(const std::string& key, const std::string& type_name, const ArrayVar& record_array,
                          ts::ir::Value* total, int64_t slot_count, bool shared);
    void note_slot_strings(ts::ir::Value* first, int64_t count);
    ts::ir::Value* slot_elements_low(ts::ir::Value* first, int64_t count);
    ts::ir::Value* element_total(const std::vector<ts::ir::Value*>& counts);
    void redim_array(ts::ast::RedimStmt* stmt, size_t index);
    // A REDIM, or a DIM of an array that STATIC declared without bounds.
    struct ArrayResize {
        const std::string& name;
        std::vector<ts::ast::Expr*> lowers, uppers;  // one pair per dimension; a null lower: none
        const ts::ast::Type* type;
        bool preserve;
        bool shared;
        const ts::ast::Stmt* at;
    };
    void resize_array(const ArrayResize& r);
    bool refuse_shared_rank(const std::string& name, const std::string& key, const ArrayVar* found, size_t rank,
                            const ts::ast::Stmt* at);
    std::string entry_key_of(const std::string& name, const std::string& found_key) const;
    // REDIM through an array parameter: the callee's bound slots and the caller's descriptors.
    void share_param_bounds(const std::string& key);
    ts::ir::Value* param_bound(const ArrayVar& array, const std::string& key, size_t d, bool upper);
    void describe_new_shape(ts::ir::Value* desc, const std::string& key, size_t dims);
    ts::ir::BasicBlock* begin_fields_resize(ts::ir::Value* total, const std::vector<PendingBounds>& bounds);
    ts::ir::Value* redim_block(ts::ir::Value* slot, bool preserve, const std::vector<ts::ir::Value*>& old_counts,
                               const std::vector<ts::ir::Value*>& new_counts, ts::ir::Value* total, int32_t width,
                               bool strings, const std::vector<PendingBounds>* bounds = nullptr);
    ts::ir::Value* static_global(const std::string& procedure, const std::string& item,
                                 std::shared_ptr<ts::ir::IrType> type);
    void ensure_fixed_buffer(ts::ir::Value* global, int32_t width);
    ts::ir::Value* static_bounds(ArrayVar& a, const std::vector<ts::ast::Expr*>& lowers,
                                 const std::vector<ts::ast::Expr*>& uppers);
    void fit_static_block(ts::ir::Value* block, ts::ir::Value* total, ts::ir::IrTypeKind type, int32_t width);
    void static_record_array(const std::string& name, const std::vector<ts::ast::Expr*>& uppers,
                             const std::string& record, const UdtLayout& layout, const std::string& procedure);
    void static_array(const std::string& name, const std::vector<ts::ast::Expr*>& lowers,
                      const std::vector<ts::ast::Expr*>& uppers, std::shared_ptr<ts::ir::IrType> type, int32_t width,
                      const std::string& procedure);
    void collect_array_shapes(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts);
    std::unordered_map<std::string, std::vector<std::string>> plain_array_spellings(
        const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts);
    void dim_implicit_arrays(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts,
                             const std::vector<std::string>& params = {});
    void release_local_arrays();
    ts::lexer::TypeSuffix deftype_of(const std::string& upper_name) const;
    void premake_static_arrays(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts);
    void dim_entry(ts::ast::DimStmt* stmt, size_t i);

    // Whole arrays passed to procedures (array_args.cpp).
    ts::ir::Value* build_array_arg(ts::ast::Expr* arg, std::vector<ArrayArgTmp>& temps);
    void push_array_args(ts::ast::Expr* arg, std::vector<ts::ir::Value*>& args, std::vector<ArrayArgTmp>& temps);
    void finish_array_args(std::vector<ArrayArgTmp>& temps);
    void bind_array_param(ts::ir::Function* fn, const std::string& name, std::shared_ptr<ts::ir::IrType> elem_type,
                          int32_t fixed_width);
    // The extension kind and own suffix (note_own_suffix) that an array's AS type gives it.
    void note_array_type(const std::string& name, const ts::ast::Type* type);
    std::string array_record(const std::string& name) const;
    bool array_arg_fits(const std::string& proc, size_t k, ts::ast::Expr* arg, std::vector<ts::ir::Value*>& args);
    // An array element given to a scalar parameter: its address (none when the argument is no
    // element) and the array's element type.
    struct ElementArg {
        ts::ir::Value* address = nullptr;
        std::shared_ptr<ts::ir::IrType> type;
        int32_t tsint = 0;  // the array's extension kind
    };
    ElementArg callstmt_array_arg_ptr(ts::ast::FunctionCallExpr* arg);

    // COMMON, ERASE and SWAP (common_stmt.cpp, erase_swap.cpp).
    void bind_common_statements(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts);
    std::vector<CommonItem> bind_common_items(const ts::ast::CommonStmt* stmt);
    void bind_common_scalar(const std::string& block, bool shared, std::vector<CommonItem>& items,
                            const std::string& key, std::shared_ptr<ts::ir::IrType> type, int32_t width,
                            const std::string& alias, int32_t kind);
    void bind_common_array(const std::string& block, bool shared, std::vector<CommonItem>& items,
                           const std::string& key, std::shared_ptr<ts::ir::IrType> type, int32_t width,
                           const std::string& bound_name, int32_t kind);
    KindWords bind_common_variable(const ts::ast::CommonStmt* stmt, size_t index, const std::string& block, bool shared,
                                   std::vector<CommonItem>& items);
    void bind_common_record(const std::string& block, bool shared, std::vector<CommonItem>& items,
                            const std::string& name, bool is_array, const std::string& record);
    void publish_common_global(ts::ir::Value* global, const std::string& symbol);
    void mark_common_symbol(const std::string& symbol);
    bool swap_operand(ts::ast::Expr* expr, StoreTarget& out);
    void erase_array(const std::string& name, const std::string& key, const ArrayVar& array);
    LoweredExpr load_target_copy(const StoreTarget& target);

    // Array elements and storage built-ins in expressions and assignments (array_calls.cpp,
    // assign_storage.cpp).
    bool lower_storage_call(ts::ast::FunctionCallExpr* call, LoweredExpr& out);
    LoweredExpr lower_array_element(ts::ast::FunctionCallExpr* call, ArrayVar& array);
    bool storage_len(ts::ast::Expr* arg, LoweredExpr& out);
    bool lower_storage_let(ts::ast::LetStmt* stmt);
    bool element_or_field_target(ts::ast::Expr* target, StoreTarget& t);
    int32_t place_tsint(ts::ast::Expr* place);
    void lower_mid_place(ts::ast::MidStmt* stmt);
    void store_to_target(const StoreTarget& target, LoweredExpr v);

    BasicLowerer(ts::ir::Module& module, BasicCompiler* compiler);
    ~BasicLowerer();
    BasicLowerer(const BasicLowerer&) = delete;
    BasicLowerer& operator=(const BasicLowerer&) = delete;

    // The whole lowering (pass_order.cpp).
    void lower(ts::ast::Program* program);

    // Diagnostics, names and constants (lowerer_core.cpp).
    void warn(const std::string& message);
    void lowerer_error(const std::string& message);
    std::string fresh_label(const std::string& prefix);
    static bool eq_ci_str(const std::string& a, const std::string& b);
    ts::ir::Value* make_int32(int32_t v);
    ts::ir::Value* make_int64(int64_t v);
    ts::ir::Value* make_single(float v);
    ts::ir::Value* make_double(double v);
    ts::ir::Value* make_currency(int64_t ten_thousandths);
    ts::ir::Value* make_string_arg(const std::string& text);

    // Runtime routines (runtime_table.cpp).
    ts::ir::Function* declare_extern(const std::string& name, std::shared_ptr<ts::ir::IrType> ret);
    void declare_runtime();
    void check_runtime_calls() const;
    ts::ir::Function* rt(RtSlot slot) const { return rt_funcs[static_cast<int>(slot)]; }
    // A call whose result nothing reads.
    void call_rt(RtSlot slot, const std::vector<ts::ir::Value*>& args = {});
    // A routine of rt_routines.def (or of a fixed slot) by name, declared at its first call with
    // the return type the list gives it. A name the lists do not hold is a fault of the lowering:
    // std::logic_error. The cache lives in the lowering object, so that one process may lower
    // several programs.
    ts::ir::Function* on_demand(const std::string& name);

    // Keys (keys.cpp). Each reads the current body's variables; its _in form reads the map given
    // (the main program's, for a name a procedure shares with it).
    std::string var_key(const std::string& name, ts::lexer::TypeSuffix suffix) const;
    std::string spelled_key(const std::string& name, ts::lexer::TypeSuffix suffix) const;
    std::string declared_key(const std::string& name) const;
    template <class Vars>
    std::string var_key_in(const Vars& variables, const std::string& name, ts::lexer::TypeSuffix suffix) const;
    template <class Vars>
    std::string spelled_key_in(const Vars& variables, const std::string& name, ts::lexer::TypeSuffix suffix) const;
    template <class Vars>
    std::string suffixed_key_in(const Vars& variables, std::string bare, char c, char s) const;
    template <class Vars>
    std::string default_suffixed_key_in(const Vars& variables, const std::string& name) const;
    template <class Vars>
    std::string declared_key_in(const Vars& variables, const std::string& name) const;
    struct VarsWithNew;
    // A name without a suffix declared AS `type` gives its storage the type's own suffix; a
    // suffixed name is what such storage holds when its suffix is that one.
    void note_own_suffix(const ts::ir::Value* storage, const std::string& name, const ts::ast::Type* type);
    bool written_as_declared(const ts::ir::Value* storage, const std::string& name) const;
    // The key of a name as written, whatever its suffix (x%, x&&, x~%%): the key its uses find.
    std::string name_key(const std::string& name) const;
    static std::string array_key(const std::string& name);
    static std::string ev_target_key(bool has_label, const std::string& label, bool has_line, int32_t line);

    // Pre-scans (prescan.cpp, prescan_walks.cpp).
    void pre_scan(ts::ast::Program* program);
    void pre_scan_stmt(ts::ast::Stmt* stmt);
    void def_fn_scan(ts::ast::FunctionStmt* fn);
    void reach_from_def_fn(const std::string& name, const ts::ast::Type* type, bool array);
    void storage_event_walk(ts::ast::Program* program);
    void error_target_walk(ts::ast::Program* program);

    // Line-number and label blocks (label_blocks.cpp).
    void create_top_level_label_blocks(ts::ast::Program* program);
    void create_nested_label_blocks(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts, ts::ir::Function* fn);
    // Enters (block, line) in the line record map; a later record of a line replaces the earlier.
    void record_line(int32_t line, ts::ir::BasicBlock* block);
    // The line number recorded for a block, or -1.
    int32_t recorded_line(const ts::ir::BasicBlock* block) const;
    // Where each line number stands in the source, and the one an unnumbered line reports: the
    // nearest at or before it (0 when none is).
    void collect_numbered_lines(ts::ast::Program* program);
    int32_t numbered_line_before(uint32_t raw_line) const;
    bool has_line_numbers() const;
    ts::ir::BasicBlock* resolve_target_block(int32_t line);
    ts::ir::BasicBlock* resolve_target_block(const std::string& label);
    ts::ir::BasicBlock* resolve_target_text(const std::string& text);

    // The program function (program_function.cpp, event_frame.cpp, statement_loop.cpp).
    void create_program_function(ts::ast::Program* program);
    void emit_error_handlers_and_body();
    void lower_procedure_bodies(ts::ast::Program* program);
    void emit_module_guard();
    void emit_runtime_startup(ts::ast::Program* program);
    void emit_data_base();
    void emit_data_table(ts::ast::Program* program);
    void call_other_module_inits();
    void reset_function_frame();
    void assign_error_handler_ids();
    void setup_error_trapping();
    void open_main_body();
    void emit_event_dispatch_frame();
    void lower_module_statements(ts::ast::Program* program);
    void lower_module_statement(ts::ast::Program* program, size_t index);
    void sort_into_skipped_run(ts::ast::Stmt* stmt);
    void close_skipped_run();
    void lower_trapped_statement(ts::ast::Stmt* stmt);
    void finish_program_function(ts::ast::Program* program);
    void emit_error_poll(ts::ir::BasicBlock* no_error);
    int32_t continuation_base() const;
    // The current block when it can still take instructions, else null.
    ts::ir::BasicBlock* open_block() const;
    void branch_if_open(ts::ir::BasicBlock* target);
    // Makes `block` current, first branching to it from an open current block.
    void enter_block(ts::ir::BasicBlock* block);

    // GOSUB dispatch (gosub_dispatch.cpp).
    void emit_gosub_dispatch(ts::ir::Function* fn);
    void emit_cross_module_resume(ts::ir::Value* rid_slot);

    // Module marker symbols (markers.cpp).
    void emit_marker_global(const std::string& name);
    std::string module_name() const;
    void emit_error_marker();
    void emit_trailing_markers();
    static std::string hex_of(const std::string& text);

    // Statement lowering and the operations the pass order calls (statement_dispatch.cpp; the
    // GUI pre-scan and event loop in gui_prescan.cpp and gui_event_loop.cpp).
    void lower_statement(ts::ast::Stmt* stmt);
    void dispatch_statement(ts::ast::Stmt* stmt);
    // Each statement's own lowering, as its row in ast/stmt_kinds.def names it, written in the
    // lowering file of its family.
#define LOWER(member) TS_LOWERED_BY, member
#define NOTHING_TO_LOWER TS_NOTHING_TO_LOWER, ~
#define TS_LOWERING(cls, how, member) how(cls, member)
#define TS_LOWERED_BY(cls, member) void member(ts::ast::cls* stmt);
#define TS_NOTHING_TO_LOWER(cls, member)
#define STMT_KIND(kind, number, label, cls, parsing, lowering, ...) TS_LOWERING(cls, lowering)
#include "ast/stmt_kinds.def"
#undef STMT_KIND
#undef TS_NOTHING_TO_LOWER
#undef TS_LOWERED_BY
#undef TS_LOWERING
#undef NOTHING_TO_LOWER
#undef LOWER
    // END, STOP and SYSTEM; an exit code, when written, goes to the process.
    void lower_program_end(RtSlot ending, ts::ast::Expr* exit_code = nullptr);
    void lower_procedure_exit();
    void emit_event_check();
    // The runtime learns the line of the statement being lowered: its BASIC line number, if any,
    // and its source line (raw, as the syntax tree gives it).
    void announce_basic_line(const ts::ast::Stmt* stmt, bool top_level);
    void emit_source_line(uint32_t raw_line);
    // A loop's test that runs again after its body names its own line again.
    void announce_line_again(uint32_t raw_line);
    // A test on a line of its own (ELSEIF, CASE): where its code begins, and its line named
    // there once it is lowered, when that code can raise an error (control_blocks.cpp).
    struct TestStart {
        ts::ir::BasicBlock* block = nullptr;
        ts::ir::Instruction* last = nullptr;  // the block's last instruction before the test
        size_t blocks = 0;                    // the function's blocks before the test
    };
    TestStart test_start();
    void name_test_line(const TestStart& start, const ts::ast::Expr* test, uint32_t& line);
    bool test_may_raise(const TestStart& start) const;
    void report_not_supported(const ts::ast::Stmt* stmt);
    void prescan_udt_types(ts::ast::Program* program);
    void collect_sub_signatures(ts::ast::Program* program);
    void prescan_data_labels(ts::ast::Program* program);
    void gui_collect(ts::ast::Program* program);
    void lower_data(ts::ast::DataStmt* stmt);
    void gui_emit_event_loop(bool wait);
    void lower_sub_body(ts::ast::SubStmt* sub);
    void lower_function_body(ts::ast::FunctionStmt* fn);

    // Procedure signatures (proc_signatures.cpp).
    static std::string sub_fn_key(const std::string& name);
    std::shared_ptr<ts::ir::IrType> ir_type_from_sub_param(const std::string& name, const ts::ast::Type* type) const;
    std::string resolve_param_udt(const ts::ast::Type* type) const;
    bool param_is_array(const std::string& proc_name, size_t k) const;
    bool is_basic_proc(const ts::ir::Function* fn) const;
    ts::ir::Function* find_user_proc(const std::string& name) const;
    // The declared IR type of parameter k, or null.
    std::shared_ptr<ts::ir::IrType> param_type(const std::string& proc_name, size_t k) const;
    int32_t param_kind(const std::string& proc_name, size_t k) const;
    template <typename Param>
    void add_address_params(ts::ir::Function* fn, const std::string& key, const std::vector<Param>& params,
                            const ts::ast::SourceSpan& at);
    void add_value_params(ts::ir::Function* fn, const ts::ast::DeclareStmt* decl);
    // own_declares: the headings of DECLAREs of procedures this module defines.
    void collect_declaration(const ts::ast::DeclareStmt* decl, const std::set<std::string>& defined,
                             std::vector<ProcHeading>& own_declares);
    void collect_library_block(const ts::ast::DeclareLibraryBlock* block);
    void record_function_suffix(const std::string& key, const std::string& name, const ts::ast::Type* result);
    // A BASIC FUNCTION's result kind, which its calls read the value as, whatever they write.
    void note_result_kind(ts::ir::Function* fn, const std::string& name, const ts::ast::Type* result);
    template <typename Param>
    void record_proc_sig(const std::string& name, const std::vector<Param>& params);
    template <typename Param>
    void note_heading(ProcHeading::Role role, bool is_function, const std::string& name,
                      const std::vector<Param>& params, const ts::ast::Type* result, const ts::ast::SourceSpan& at);
    template <typename Param>
    ProcHeading make_heading(ProcHeading::Role role, bool is_function, const std::string& name,
                             const std::vector<Param>& params, const ts::ast::Type* result,
                             const ts::ast::SourceSpan& at, bool own_module, std::vector<KindWords>* parts = nullptr);
    // AS ANY parameters of a DECLARE of another module's procedure take each argument as it is.
    void mark_any_params(const std::string& key, const ts::ast::DeclareStmt* decl);
    bool param_is_any(const std::string& proc_name, size_t k) const;
    void check_own_declares(const std::vector<ProcHeading>& declares,
                            const std::unordered_map<std::string, ProcHeading>& definitions);
    KindWords param_words(const std::string& name, const ts::ast::Type* type) const;
    // The element kind of array parameter k, null for another parameter or a record array.
    const KindWords* param_element(const std::string& proc_name, size_t k) const;
    static std::string native_kind(const std::string& text, int32_t kind);
    // A kind in the words a DECLARE gives it: as `type` says it (_FLOAT is a DOUBLE here).
    static std::string declared_words(const KindWords& kind, const ts::ast::Type* type);
    // A record's kinds: its fields' in order (proc_headings.cpp).
    KindWords record_words(const std::string& record, const std::string& written) const;

    // Procedure bodies (proc_bodies.cpp, proc_scope.cpp, shared_import.cpp).
    template <typename Proc>
    void lower_procedure(Proc* proc, ts::ir::Function* fn, bool is_function);
    template <typename Param>
    void bind_parameters(ts::ir::Function* fn, const std::vector<Param>& params);
    void bind_scalar_param(ts::ir::Function* fn, const std::string& name, const ts::ast::Type* type, bool by_val);
    ts::ir::Value* keep_caller_line(const std::vector<std::unique_ptr<ts::ast::Stmt>>& statements);
    ts::ir::Value* bind_function_result(ts::ast::FunctionStmt* fn, ts::ir::Function* ir_fn);
    void bind_under_name_keys(const std::string& name, const Var& var);
    template <typename Proc>
    void create_procedure_label_blocks(Proc* proc, ts::ir::Function* fn,
                                       std::vector<std::vector<ts::ir::BasicBlock*>>& at_index);
    void lower_procedure_statements(const std::vector<std::unique_ptr<ts::ast::Stmt>>& body,
                                    const std::vector<std::vector<ts::ir::BasicBlock*>>& at_index);
    void emit_unwinding_poll();
    void release_procedure_locals();
    ts::ir::Value* own_param_copy(ts::ir::Value* local, ts::ir::Value* caller_value, int32_t width);
    void release_at_exit();
    void drop_result_when_unwinding(ts::ir::Value* result);
    void import_module_shared();
    void import_shared_statements(const std::vector<std::unique_ptr<ts::ast::Stmt>>& body);
    void import_shared_scalar(const std::string& name, const ts::ast::Type* type);
    void import_def_fn_globals();
    const Var* module_declared(const std::string& name) const;
    std::string module_declared_key(const std::string& name) const;
    std::string module_var_key(const std::string& name, ts::lexer::TypeSuffix suffix) const;
    std::string module_name_key(const std::string& name) const;
    std::string shared_array_key(const std::string& name) const;
    std::string typed_shared_array_key(const std::string& name, const ts::ast::Type* type) const;
    // What `name` AS a type names among the module's variables or arrays when the module writes
    // it with the type's own suffix (typed_name: z% for z AS INTEGER, even beside a z! of its own);
    // empty when the plain name is itself declared AS that type, or no typed entry exists.
    template <class Entries>
    std::string typed_entry_key(const Entries& entries, const std::string& plain_key, const std::string& typed_key,
                                const std::string& typed_name) const {
        auto plain = entries.find(plain_key);
        if (plain != entries.end() && written_as_declared(plain->second.storage, typed_name)) return "";
        return entries.count(typed_key) ? typed_key : "";
    }

    // BYREF parameters another name of the body may reach, and copies a body need not take
    // (param_aliases.cpp).
    template <typename Param>
    void find_param_sharing(const std::vector<Param>& params, std::vector<std::unique_ptr<ts::ast::Stmt>>& statements);
    template <typename Param>
    void find_aliased_params(const std::vector<Param>& params, const ts::lower::NameWalk& walk);
    bool param_is_aliased(const std::shared_ptr<ts::ir::IrType>& type, bool by_val) const;
    const std::vector<std::string>& module_keys_by_name(bool arrays, const std::string& name);
    template <typename Param>
    void find_borrowed_params(const std::vector<Param>& params, const ts::lower::NameWalk& walk);
    bool param_is_borrowed(const std::string& name) const;

    // What calls of the program's own procedures can change (proc_effects.cpp).
    void collect_proc_effects(ts::ast::Program* program);
    bool note_param_writes(ts::lower::ProcEffects& e);
    std::vector<std::vector<const ts::ir::Function*>> callees_first(
        const std::vector<const ts::ir::Function*>& order) const;
    void find_outside_writes();
    bool writes_outside_itself(const ts::lower::ProcEffects& e, const ts::lower::ModuleNames& module_names,
                               bool in_cycle) const;
    const ts::lower::ProcEffects* effects_of(const ts::ir::Function* fn) const;
    bool call_may_write(const ts::ir::Function* fn, size_t position) const;
    std::set<std::string> outside_string_names(const ts::lower::ProcEffects& e,
                                               const ts::lower::ModuleNames& module_names) const;
    bool declared_string(const std::string& name, const ts::ast::Type* type, const ts::ast::Stmt* proc) const;

    // BYREF copy-in and copy-out (param_refs.cpp).
    void push_param_ref(ts::ir::Value* ref_slot, ts::ir::Value* local, std::shared_ptr<ts::ir::IrType> type);
    ts::ir::Value* param_differs(const ParamRef& ref);
    ts::ir::Value* param_changed(const ParamRef& ref);
    void copy_param_out_if_changed(const ParamRef& ref, bool update_snapshot);
    void sync_params_out();
    void sync_params_in();
    ts::ir::Value* param_caller_ptr(ts::ir::Value* storage);
    // A typed pointer made of an address held as i64.
    ts::ir::Value* typed_address(ts::ir::Value* address, std::shared_ptr<ts::ir::IrType> type);

    // GOSUB and RETURN (gosub_return.cpp).
    void emit_gosub_jump(ts::ir::BasicBlock* target, ts::ir::BasicBlock* after);
    ts::ir::BasicBlock* check_return_has_gosub();
    ts::ir::Value* gosub_entry_depth();
    void drop_open_gosubs();

    // Calls of procedures and their arguments (call_args.cpp, call_stmt.cpp, calls.cpp).
    // Records passed to library routines as C structs (record_pack_args.cpp).
    struct CStructField {
        std::string name;  // flattened field name
        uint32_t offset = 0;
        uint32_t width = 0;
        char how = 'i';  // 'i' signed, 'u' unsigned, 'r' real, 'c' currency, 's' STRING * n
    };
    struct CStructLayout {
        std::vector<CStructField> fields;
        uint32_t size = 0;
        uint32_t align = 1;
    };
    struct PackedRecord {
        ts::ast::Expr* arg = nullptr;
        CStructLayout layout;
        ts::ir::Value* buffer = nullptr;
    };
    bool c_struct_layout(const std::string& type_name, CStructLayout& out, int depth = 0);
    bool c_struct_field(const UdtFieldInfo& field, CStructField& out);
    bool record_element_is_simple(ts::ast::Expr* arg);
    void pack_record_field(const PackedRecord& rec, const CStructField& field);
    void unpack_record_field(const PackedRecord& rec, const CStructField& field);
    // A number passed to a library routine by address: a C-sized copy of it, written back to
    // `target` after the call when the argument is a place (address null otherwise).
    struct PackedScalar {
        StoreTarget target;
        CStructField field;
        ts::ir::Value* buffer = nullptr;
    };
    struct CallArgs;
    bool pass_record_struct_arg(ts::ast::Expr* arg, CallArgs& out);
    void unpack_record_args(CallArgs& args);
    void note_library_params(ts::ir::Function* fn, const ts::ast::DeclareStmt* decl);
    bool pass_library_ref_arg(ts::ir::Function* fn, ts::ast::Expr* arg, bool statement, CallArgs& out);
    void pack_scalar(const PackedScalar& packed, LoweredExpr v);
    void unpack_scalar_args(CallArgs& args);
    bool library_ref_target(ts::ast::Expr* arg, StoreTarget& out);
    static bool c_scalar(ts::ir::IrTypeKind kind, int32_t tsint, CStructField& out);

    struct CallArgs {
        std::vector<ts::ir::Value*> values;
        std::vector<ts::ir::Value*> string_slots;  // value copies whose strings die after the call
        std::vector<PackedRecord> packed_records;  // C struct buffers copied back after the call
        std::vector<PackedScalar> packed_scalars;  // numbers passed to library routines by address
        std::vector<ArrayArgTmp> array_temps;      // descriptors of whole arrays, freed after the call
        // Subscripts of elements of arrays of records passed field by field, evaluated once.
        std::vector<const ts::ast::Expr*> kept_subscripts;
        // STRING * n elements passed by reference, cut or padded to their width (an i32, known at
        // run time for an array parameter's) again after the call.
        std::vector<std::pair<ts::ir::Value*, ts::ir::Value*>> fixed_elements;
        std::vector<ts::ir::Value*> pinned_blocks;  // blocks of elements passed by reference
        // STRING * n variables, fields and elements passed as strings of their own: the slot
        // passed, a copy of what it held then, the variable holding the buffer (or the element
        // holding its padded string), n.
        struct FixedCopy {
            ts::ir::Value* slot;
            ts::ir::Value* snapshot;
            ts::ir::Value* holder;
            int32_t width;
            bool element;
        };
        std::vector<FixedCopy> fixed_copies;
        ts::ir::Function* callee = nullptr;
        std::unique_ptr<ts::ast::Expr>* source = nullptr;  // the argument being passed
        size_t position = 0;                               // and its position in the source
        KindWords passed;                                  // the kind of storage the argument being passed hands over
        // Arguments at AS ANY parameters: their source positions and the kinds they passed.
        std::vector<std::pair<size_t, KindWords>> any_args;
        // Positions that records passed at AS ANY parameters took beyond their one parameter each
        // (a record passes one position per field).
        size_t spread = 0;
        // The parameter position of the argument being passed.
        size_t parameter() const { return values.size() - spread; }
    };
    // A call whose AS ANY arguments passed kinds the defining module must agree with.
    void note_any_call(const std::string& proc, const CallArgs& args, const ts::ast::AstNode* at);
    KindWords array_arg_words(ts::ast::Expr* arg);
    void pass_basic_arg(const std::string& proc, ts::ast::Expr* arg, bool statement, CallArgs& out);
    void pass_value_arg(ts::ir::Function* fn, ts::ast::Expr* arg, bool statement, CallArgs& out);
    void push_value_arg(ts::ir::Function* fn, LoweredExpr v, bool statement, CallArgs& out);
    ts::ir::Value* byref_var_arg(const std::string& proc, size_t k, ts::ast::IdentifierExpr* id, CallArgs& out);
    ts::ir::Value* value_copy_slot(const std::string& proc, size_t k, ts::ast::Expr* arg, const char* slot_name,
                                   CallArgs& out);
    bool names_parameterless_function(const std::string& name) const;
    ts::ir::Value* converted_copy(LoweredExpr v, const std::shared_ptr<ts::ir::IrType>& want, int32_t kind,
                                  const char* slot_name);
    bool kind_differs(const std::shared_ptr<ts::ir::IrType>& want, int32_t want_kind, ts::ir::IrTypeKind have,
                      int32_t have_kind) const;
    void check_byref_kind(const std::string& proc, size_t k, ts::ast::IdentifierExpr* id, const Var& var);
    CallArgs lower_call_args(ts::ir::Function* fn, const std::string& proc,
                             const std::vector<std::unique_ptr<ts::ast::Expr>>& args, bool statement);
    bool check_argument_count(ts::ir::Function* fn, const std::string& proc, const CallArgs& args,
                              const ts::ast::AstNode* at);
    ts::ir::Value* emit_procedure_call(ts::ir::Function* fn, CallArgs& args, const std::string& value_name);
    LoweredExpr lower_user_call(ts::ir::Function* fn, ts::ast::FunctionCallExpr* call);
    LoweredExpr narrow_library_result(ts::ir::Value* value, std::shared_ptr<ts::ir::IrType> type, int32_t kind);
    LoweredExpr lower_undeclared_call(ts::ast::FunctionCallExpr* call);
    void report_extension_word(const std::string& name, const std::string& shown, const ts::ast::AstNode* at);
    void lower_unresolved_call(ts::ast::CallStmt* stmt);
    void lower_procedure_call(ts::ast::CallStmt* stmt, ts::ir::Function* fn);
    void note_outside_call(const ts::ir::Function* fn, const ts::ast::AstNode* at);
    LoweredExpr call_parameterless_function(ts::ast::IdentifierExpr* id, bool& called);

    // Names and scalar variables (variables.cpp).
    std::shared_ptr<ts::ir::IrType> default_type_for_name(const std::string& name) const;
    static std::shared_ptr<ts::ir::IrType> ir_type_from_suffix(ts::lexer::TypeSuffix suffix);
    static std::shared_ptr<ts::ir::IrType> ir_type_from_ast(const ts::ast::Type* type);
    static int32_t tsint_from_name(const std::string& name);
    // The kind an AS clause gives, else the one the name's suffix gives.
    static int32_t tsint_declared(const std::string& name, const ts::ast::Type* type);
    static bool tsint_unsigned(int32_t kind);
    static bool tsint_keeps_bits(int32_t kind) { return kind != 0 && (kind & 0xFF) != 5; }
    // _UNSIGNED _INTEGER64, ~%& and ~`64: every bit of the i64 counts, none is a sign.
    static bool tsint_unsigned64(int32_t kind) { return kind == 6 || kind == 8 + 64 * 256; }
    // 64 bits wide: all three above and the signed _INTEGER64, %& and `64.
    static bool tsint_wide(int32_t kind) { return kind == 5 || kind == 7 + 64 * 256 || tsint_unsigned64(kind); }
    // An integer argument that a routine takes as 32 bits: Overflow when it does not fit.
    ts::ir::Value* checked_int32(LoweredExpr& value);
    ts::ir::Value* checked_long(LoweredExpr& value, ts::ir::IrTypeKind to = ts::ir::IrTypeKind::Int64);
    // The numbers' classes, places' kinds and bounds (numeric_rules.h; coerce.cpp).
    static ts::lower::NumClass num_class(const LoweredExpr& value);
    static int32_t place_code(ts::ir::IrTypeKind kind, int32_t tsint);
    static int magnitude_of(const LoweredExpr& value);
    static int8_t place_magnitude(ts::ir::IrTypeKind kind, int32_t tsint);
    int32_t var_place_code(const Var& var, const std::string& name) const;
    ts::ir::Value* long_operand(ts::ast::Expr* expr, int64_t absent);
    ts::ir::BasicBlock* overflow_unless(ts::ir::Value* fits, uint32_t line = 0);
    ts::ir::BasicBlock* overflow_unless_finite(ts::ir::Value* value, bool single, uint32_t line);
    ts::ir::BasicBlock* raise_overflow_after_line(ts::ir::BasicBlock* overflow, uint32_t line);
    void check_in_expression(ts::ir::Value* value, ts::ir::CheckTest test, int32_t error, const std::string& prefix);
    ts::ir::BasicBlock* raise_unless(ts::ir::Value* value, ts::ir::CheckTest test, int32_t error,
                                     const std::string& prefix);
    ts::ir::BasicBlock* currency_units_check(ts::ir::Value* units);
    bool field_keeps_bits(const std::string& key);
    int32_t field_tsint(const std::string& key);
    Var& get_or_create_var(const std::string& name, ts::lexer::TypeSuffix suffix);
    Var& get_or_create_var_by_key(const std::string& key, std::shared_ptr<ts::ir::IrType> type);
    bool def_fn_reaches(const std::string& name, const std::string& key,
                        const std::shared_ptr<ts::ir::IrType>& type) const;
    bool stmt_shared_scalar(const std::string& name) const;
    // Where the current block stood before a caller emitted what it moves to the initialisation
    // point: the block's length, and the point's place then.
    struct VarInitMark {
        size_t size = 0, init_index = 0;
    };
    VarInitMark var_init_mark() const;
    void hoist_to_var_init(VarInitMark mark);
    Var* find_var(const std::string& key);
    // A stack slot of the current function, allocated at the variable-initialisation point.
    ts::ir::Value* make_temp_slot(std::shared_ptr<ts::ir::IrType> type, const std::string& name);
    // make_temp_slot for a variable of the function being lowered.
    ts::ir::Value* make_local_slot(std::shared_ptr<ts::ir::IrType> type, const std::string& name);

    // Expressions (expr_dispatch.cpp, coerce.cpp, identifiers.cpp, operators.cpp, calls.cpp).
    LoweredExpr lower_expression(ts::ast::Expr* expr);
    LoweredExpr lower_unbuilt_expression(ts::ast::Expr* expr);
    LoweredExpr lower_literal(ts::ast::LiteralExpr* lit);
    LoweredExpr integer_literal(int64_t v);
    LoweredExpr lower_string_literal(ts::ast::StringLiteralExpr* lit);
    ts::ir::Value* literal_text_value(const std::string& text);
    void free_if_temp(const LoweredExpr& value);
    ts::ir::Value* owned_string_copy(ts::ir::Value* text);
    void emit_error_stop();
    void emit_error_stop_if_raised();
    bool error_stop_here() const;
    void leave_on_refusal();
    void note_error_polled();
    void report_type_mismatch(const ts::ast::Expr* at);
    // The value as a number (a string is converted with VAL) or as text (a number with STR$).
    void make_numeric(LoweredExpr& value);
    void make_string(LoweredExpr& value, const char* name);
    ts::ir::Value* coerce_to(LoweredExpr& value, ts::ir::IrTypeKind kind);
    ts::ir::Value* round_to_int64(ts::ir::Value* value, ts::ir::IrTypeKind kind);
    void tsint_wrap(LoweredExpr& value, int32_t kind);
    int32_t tsint_of(const ts::ir::Value* storage, const std::string& name) const;
    LoweredExpr lower_identifier(ts::ast::IdentifierExpr* id);
    LoweredExpr load_variable(const std::string& name, Var& var);
    LoweredExpr lower_binary(ts::ast::BinaryExpr* bin);
    LoweredExpr lower_unary(ts::ast::UnaryExpr* un);
    LoweredExpr lower_concat(LoweredExpr l, LoweredExpr r);
    LoweredExpr lower_string_compare(ts::ast::BinaryExpr* bin, LoweredExpr l, LoweredExpr r);
    LoweredExpr lower_checked_int_division(LoweredExpr l, LoweredExpr r, bool remainder);
    LoweredExpr inline_int_division(LoweredExpr l, LoweredExpr r, bool remainder);
    LoweredExpr currency_arithmetic(ts::ast::BinaryExpr::Op op, LoweredExpr& l, LoweredExpr& r);
    void to_class(LoweredExpr& value, ts::lower::NumClass target);
    ts::ir::Value* unsigned_compare(ts::ast::BinaryExpr::Op op, const LoweredExpr& l, const LoweredExpr& r);
    LoweredExpr whole_arithmetic(ts::ast::BinaryExpr::Op op, LoweredExpr& l, LoweredExpr& r,
                                 const ts::lower::OperationRule& rule);
    LoweredExpr float_arithmetic(ts::ast::BinaryExpr::Op op, LoweredExpr& l, LoweredExpr& r,
                                 const ts::lower::OperationRule& rule);
    LoweredExpr exact_whole_op(int32_t op, LoweredExpr& l, LoweredExpr& r, bool result_unsigned);
    ts::ir::Value* whole_flag(const LoweredExpr& original, LoweredExpr& whole);
    LoweredExpr lower_negation(LoweredExpr v);
    void finite_check(const LoweredExpr& v);
    void whole64_value(LoweredExpr& v, bool is_unsigned);
    LoweredExpr lower_function_call(ts::ast::FunctionCallExpr* call);
    ts::ir::Value* int_arg(ts::ast::FunctionCallExpr* call, size_t index);

    // Constants (const_fold.cpp, const_stmt.cpp).
    bool fold_const(ts::ast::Expr* expr, ConstVal& out) const;
    // Whether the last folds gave up on a result beyond its kind (and forget it).
    static bool fold_overflowed();
    int32_t try_const_eval(ts::ast::Expr* expr) const;
    static double const_dbl(const ConstVal& v);
    static int64_t const_i64(const ConstVal& v);
    const ConstVal* find_const(const std::string& name) const;
    LoweredExpr const_value(const ConstVal& v);

    // Assignment (assign.cpp).
    ts::ir::Value* written_mid_length(ts::ir::Value* length);
    void store_numeric(LoweredExpr value, ts::ir::Value* target, ts::ir::IrTypeKind kind, int32_t tsint);
    // Stores into a place of the kind `code` (rt_numeric_kinds.h) whose carrier is `carrier`
    // (numeric_stores.cpp): the one conversion of every statement that stores a number.
    void store_in_kind(LoweredExpr value, ts::ir::Value* target, ts::ir::IrTypeKind carrier, int32_t code);
    void store_through_runtime(LoweredExpr& value, ts::ir::Value* target, int32_t code);
    void store_whole(LoweredExpr& value, ts::ir::Value* target, ts::ir::IrTypeKind carrier, int32_t code);
    ts::ir::Value* address_of_place(ts::ir::Value* target);
    // An assignment's value; a VAL that goes straight into a 64-bit place (`target`) is read into
    // it there, and the result has no value.
    LoweredExpr lower_assigned_value(ts::ast::Expr* value, int32_t tsint, ts::ir::Value* target);
    ts::ir::BasicBlock* classic_width_check(LoweredExpr& value, ts::ir::IrTypeKind kind, uint32_t line = 0);
    void join_overflow_path(ts::ir::BasicBlock* overflow);
    ts::ir::BasicBlock* counter_step_check(ts::ir::Value* old, ts::ir::Value* step, LoweredExpr& next, int32_t code,
                                           uint32_t line);
    void store_string(LoweredExpr value, ts::ir::Value* target);

    // Output (print.cpp).
    void emit_print_value(LoweredExpr value, bool to_file, ts::ir::Value* file);
    void print_plain_items(ts::ast::PrintStmt* stmt, size_t count, bool to_file, ts::ir::Value* file);
    void mark_using_double(const LoweredExpr& value);
    void emit_write_value(LoweredExpr value, bool last, ts::ir::Value* target);
    ts::ir::Value* file_num_value(ts::ast::Expr* expr, int32_t number);
    ts::ir::Value* output_file_value(ts::ast::Expr* expr, int32_t number);
    LoweredExpr lower_print_item(ts::ast::Expr* expr);

    // Control flow (control_blocks.cpp: IF, WHILE, DO; control_for.cpp, control_select.cpp, jumps.cpp).
    void branch_on_condition(ts::ast::Expr* condition, ts::ir::BasicBlock* if_true, ts::ir::BasicBlock* if_false);
    void begin_loop_test(ts::ir::BasicBlock* test, ts::ir::BasicBlock* after, uint32_t line);
    void branch_on_loop_test(ts::ast::Expr* condition, ts::ir::BasicBlock* if_true, ts::ir::BasicBlock* if_false,
                             ts::ir::BasicBlock* after, uint32_t line);
    void lower_body(const std::vector<std::unique_ptr<ts::ast::Stmt>>& body);
    void lower_nested_statement(ts::ast::Stmt* stmt);
    bool traps_here() const;
    void announce_resume_point(ts::ir::BasicBlock* retry, ts::ir::BasicBlock* after);
    // ON n GOTO and ON n GOSUB: a selector below 0 or above 255 is Illegal function call, and
    // the statement then goes on at `end` (jumps.cpp).
    void refuse_bad_selector(ts::ir::Value* selector, ts::ir::BasicBlock* end);
    void push_loop_exit(ts::ir::BasicBlock* exit, LoopKind kind);
    void pop_loop_exit();
    void continue_in_fresh_block(const std::string& prefix);

    // --- Console input, the text screen and DATA (io_targets.cpp, input_stmt.cpp,
    //     text_screen.cpp, data_index.cpp, data_read.cpp) ---
    // Where INPUT, LINE INPUT and READ store: the slot, its type and, for STRING * n, n.
    struct IoTarget {
        ts::ir::Value* address = nullptr;
        std::shared_ptr<ts::ir::IrType> type;
        int32_t fixed_length = 0;
        std::string name;
        bool element = false;                // an array element: a STRING * n one holds its own padded string
        int32_t tsint = 0;                   // the extension integer kind, 0 for none
        ts::ir::Value* run_width = nullptr;  // an element's width known at run time (ArrayVar)
    };
    // A string read into a temporary for a STRING * n target, stored there after the read.
    struct FixedStringRead {
        ts::ir::Value* buffer = nullptr;
        int32_t length = 0;
        ts::ir::Value* temp = nullptr;
        ts::ir::Value* element = nullptr;  // an array element's slot, which takes a padded copy
    };
    std::unique_ptr<ts::lower::DataState> data_state;  // data_state.h
    bool io_target(ts::ast::Expr* expr, const std::string& name, const char* statement, IoTarget& out);
    FixedStringRead fixed_string_temp(const IoTarget& target);
    void store_fixed_string_read(const FixedStringRead& read);
    void store_read_string(ts::ir::Value* text, const IoTarget& target);
    ts::ir::Value* numeric_operand(ts::ast::Expr* expr, ts::ir::IrTypeKind kind, int64_t absent);
    void lower_input_target(ts::ast::InputStmt* stmt, size_t index, ts::ir::Value* file,
                            std::vector<FixedStringRead>& fixed, std::vector<IoTarget>& fitted);
    void fit_to_run_width(ts::ir::Value* element, ts::ir::Value* width);
    void lower_line_input_into(ts::ast::LineInputStmt* stmt);
    void lower_view_print(ts::ast::CallStmt* stmt);
    void lower_read_items(ts::ast::ReadStmt* stmt);
    void lower_restore_pos(ts::ast::RestoreStmt* stmt);
    void module_data_enter(ts::ir::Value*& saved);
    void module_data_leave(ts::ir::Value* saved);
    // Built-in functions: their statement companions (randomize.cpp) and the in-place growth of
    // A$ = A$ + ... (string_append.cpp). The functions themselves are in builtin_*.cpp.
    bool lower_string_append(ts::ast::LetStmt* stmt, Var& var);
    // The call of a built-in function's routine, once its arguments are lowered: one that acts
    // outside the expression (RND, INKEY$, SHELL, ...) is not made after an error an operand
    // raised (builtin_effects.cpp).
    ts::ir::Value* call_builtin(ts::ir::Function* routine, const std::vector<ts::ir::Value*>& args,
                                std::string value_name);

    // --- GUI forms and controls (gui_prescan.cpp, gui_statements.cpp, gui_properties.cpp,
    // gui_event_loop.cpp) ---
    using GuiCtl = ts::lower::GuiCtl;
    using GuiHandler = ts::lower::GuiHandler;
    std::unique_ptr<ts::lower::GuiState> gui_state;  // gui_state.h
    void gui_collect_controls(const std::vector<std::unique_ptr<ts::ast::Stmt>>& stmts);
    void gui_collect_handlers(ts::ast::Program* program);
    const GuiCtl* gui_find(const std::string& name) const;
    const GuiCtl* gui_control_of(ts::ast::MemberAccessExpr* member) const;
    bool gui_lower_property_get(ts::ast::MemberAccessExpr* member, LoweredExpr& out);
    bool gui_lower_property_set(ts::ast::MemberAccessExpr* member, ts::ast::Expr* value);
    LoweredExpr gui_lower_msgbox(const std::vector<std::unique_ptr<ts::ast::Expr>>& args);
    bool gui_lower_builtin_call(ts::ast::CallStmt* stmt);
    bool gui_lower_pseudo_function(ts::ast::FunctionCallExpr* call, LoweredExpr& out);
    ts::ir::Value* gui_int_operand(ts::ast::Expr* expr);
    // --- Files: OPEN, CLOSE, SEEK, GET, PUT, FIELD, LSET, RSET and the file-system statements
    //     (file_open.cpp, file_records.cpp, file_fields.cpp, file_system.cpp) ---
    std::unique_ptr<ts::lower::FileState> file_state;  // file_state.h
    // A string operand of a file statement: numbers become their text; a temporary result is
    // the caller's to release after the call.
    LoweredExpr file_text_operand(ts::ast::Expr* expr, const char* name);
    bool record_through_temp(ts::ast::Stmt* stmt, std::unique_ptr<ts::ast::Expr>& variable, bool get);
    bool record_layout_for_io(const std::string& name, const ts::ast::Expr* at, const char* statement,
                              const UdtLayout*& layout);
    void get_record(ts::ir::Value* file, ts::ir::Value* record, const std::string& name, const UdtLayout& layout);
    void when_record_read(const std::function<void()>& read);
    void put_record(ts::ir::Value* file, ts::ir::Value* record, const std::string& name, const UdtLayout& layout);
    void get_record_fields(const std::string& name, const UdtLayout& layout);
    void put_record_fields(const std::string& name, const UdtLayout& layout);
    void get_variable(ts::ir::Value* file, ts::ir::Value* record, ts::ast::Expr* variable);
    void put_value(ts::ir::Value* file, ts::ir::Value* record, ts::ast::Expr* variable);
    ts::ir::Value* field_length_slot(const std::string& name);
    void end_result_field(ts::ir::Value* result);
    void lset_place(ts::ast::LSetStmt* stmt);
    void lset_fixed(ts::ast::LSetStmt* stmt, ts::ir::Value* buffer, int32_t width);
    void lset_record(ts::ast::LSetStmt* stmt, const std::string& target_type);
    void lower_path_statement(ts::ast::Expr* path, RtSlot routine);
    bool array_image(ts::ast::Expr* address, ts::ir::Value*& element, ts::ir::Value*& room, int32_t& view);
    bool hold_image_operands(ts::ast::Expr* address, ts::ast::Expr* length);
    // An element of a numeric array as classic memory; `block` is the array's heap block, or the
    // constant 0 for an array of fixed place in the module, or null for one on a stack.
    struct ElementImage {
        ts::ir::Value* element = nullptr;
        ts::ir::Value* room = nullptr;
        ts::ir::Value* block = nullptr;
        int32_t view = 0;
    };
    bool element_image(ts::ast::FunctionCallExpr* target, ElementImage& out);
    // --- Screen and graphics statements, graphics blocks, memory and ports, and the extension
    //     statements and functions (graphics_stmt.cpp, graphics_shapes.cpp, graphics_blocks.cpp,
    //     graphics_ports.cpp, extension_statements.cpp, extension_functions.cpp) ---
    // The block of GET, PUT and PALETTE USING: the element's address, the element's view code
    // (classic_view; -8 when the operand names no array) and the bytes from that element to the
    // array's end.
    struct GfxBlock {
        ts::ir::Value* address = nullptr;
        ts::ir::Value* marker = nullptr;
        ts::ir::Value* capacity = nullptr;
        std::shared_ptr<ts::ir::IrType> elem_type;
    };
    ts::ir::Value* gfx_operand(ts::ast::Expr* expr, ts::ir::IrTypeKind kind, double absent);
    void gfx_epilogue();
    GfxBlock gfx_block(ts::ast::Expr* array, const std::string& prefix);
    int32_t classic_view(const ArrayVar& array, const std::string& name, const std::string& key) const;
    bool lower_extension_statement(ts::ast::CallStmt* stmt);
    void lower_interrupt(ts::ast::CallStmt* stmt, bool extended);
    void lower_absolute(ts::ast::CallStmt* stmt);
    bool lower_qb64_function(const std::string& name, std::vector<std::unique_ptr<ts::ast::Expr>>* args,
                             LoweredExpr& out);
    bool lower_qb64_call(const std::string& name, std::vector<std::unique_ptr<ts::ast::Expr>>* args, LoweredExpr& out);
    // The string temporaries of the extension call being lowered, released once it is made.
    std::vector<LoweredExpr> q64_arg_temps;
    // --- Procedures' arrays, records and static storage (proc_*.cpp, shared_import.cpp,
    //     static_stmt.cpp, call_args.cpp, io_targets.cpp) ---
    // The module's array map while a procedure body is lowered (null at module level).
    const std::unordered_map<std::string, ArrayVar>* module_arrays = nullptr;
    std::string param_record(const std::string& proc_name, size_t k) const;
    void import_module_array(const std::string& key, bool with_variants);
    void import_shared_record(const std::string& upper_name, const std::string& record);
    template <typename Param>
    void bind_record_param(ts::ir::Function* fn, const Param& p, const std::string& record);
    template <typename Param>
    void bind_array_params(ts::ir::Function* fn, const Param& p);
    void release_fixed_buffers();
    bool pass_field_arg(const std::string& proc, ts::ast::Expr* arg, CallArgs& out);
    void pin_element_block(const std::string& array, CallArgs& out);
    void hold_string_slot(ts::ir::Value* slot, CallArgs& out);
    ts::ir::Value* pass_fixed_copy(ts::ir::Value* holder, int32_t width, bool element, CallArgs& out);
    bool pass_record_arg(const std::string& proc, ts::ast::Expr* arg, CallArgs& out);
    void pass_member_fields(const std::string& record, CallArgs& out);
    bool pass_element_arg(const std::string& proc, ts::ast::Expr* arg, CallArgs& out);
    ts::ir::Value* byref_elem_arg(const std::string& proc, size_t k, ts::ast::FunctionCallExpr* arg,
                                  const ElementArg& element);
    bool is_whole_array(ts::ast::Expr* arg);
    ts::ir::Value* static_local_slot(std::shared_ptr<ts::ir::IrType> type, const std::string& name);
    ts::ir::Value* fixed_buffer_slot(const std::string& name);
    void zero_local(ts::ir::Value* slot, const std::shared_ptr<ts::ir::IrType>& type, int32_t width,
                    const std::string& buffer_name);
    bool storage_io_target(ts::ast::Expr* expr, const char* statement, IoTarget& out);
    // The blank COMMON hand-over across CHAIN (common_stmt.cpp): CHAIN calls emit_common_flush,
    // then rt_chain_run, which offers the record to the program it starts.
    void emit_common_flush();
    void emit_common_input(const std::vector<CommonItem>& items);
    ts::ir::Value* common_array_desc(const std::string& key, std::vector<ArrayArgTmp>& temps);
    void finish_common_desc(std::vector<ArrayArgTmp>& temps);
    // --- Error trapping, events and program control (error_trapping.cpp, error_frames.cpp,
    //     event_stmts.cpp, program_control.cpp) ---
    void register_error_handler(ts::ast::OnErrorStmt* stmt);
    ts::ir::BasicBlock* forward_handler_block(const std::string& target);
    ts::ir::BasicBlock* branch_unless_raised(ts::ir::Value* ok, const std::string& prefix);
    ts::ir::BasicBlock* resume_target(const std::variant<int, std::string>& target);
    void begin_procedure_trapping(const std::vector<std::unique_ptr<ts::ast::Stmt>>& body);
    void lower_procedure_statement(ts::ast::Stmt* stmt);
    void emit_local_take_poll();
    void emit_program_end_check();
    void release_on_error(ErrorRelease kind, ts::ir::Value* value);
    void released(ts::ir::Value* value);
    ts::ir::BasicBlock* error_exit(ts::ir::BasicBlock* target, bool leaves_procedure);
    size_t begin_statement_releases();
    void end_statement_releases(size_t outer_floor);
    void forget_error_releases();
    size_t enter_resume_frame();
    void leave_resume_frame(size_t outer);
    LoweredExpr lower_text_operand(ts::ast::Expr* expr, const char* name);
    void clear_for_run();
    void emit_run_restarts();
    void lower_run_file(ts::ast::RunStmt* run);
    void emit_clears();
    void clear_storage(const std::unordered_map<std::string, Var>& scalars);
    std::unique_ptr<ts::lower::RunState> run_state;  // run_state.h
    ts::ir::Value* zero_value(ts::ir::IrTypeKind kind);
    // Extension functions: numbers, bits and string searches (extension_numbers.cpp).
    struct BitsOperand {
        ts::ir::Value* value = nullptr;
        int32_t kind = 0;
        int32_t width = 32;
    };
    LoweredExpr numeric_operand(ts::ast::Expr* expr);
    BitsOperand q64_bits_arg(ts::ast::Expr* expr);
    LoweredExpr whole_min_max(bool smaller, LoweredExpr& a, LoweredExpr& b);
    ts::ir::Value* q64_str_arg(ts::ast::Expr* expr);  // inside lower_qb64_function only
    bool lower_qb64_numbers(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args, LoweredExpr& out);
    bool lower_qb64_bits(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args, LoweredExpr& out);
    bool lower_qb64_strings(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args, LoweredExpr& out);
    bool lower_clipboard_let(ts::ast::LetStmt* stmt, ts::ast::IdentifierExpr* target);
    bool lower_qb64_paths(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args, LoweredExpr& out);
    // Console and file extensions (short_circuit.cpp, extension_console_files.cpp).
    ts::ir::Value* q64_truth_arg(ts::ast::Expr* expr);
    bool lower_short_circuit(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args,
                             LoweredExpr& out);
    LoweredExpr text_operand(ts::ast::Expr* expr);
    ts::ir::Value* call_with_texts(const char* routine, std::shared_ptr<ts::ir::IrType> ret,
                                   const std::vector<ts::ast::Expr*>& texts, const std::vector<ts::ir::Value*>& extra,
                                   const char* label);
    bool lower_qb64_files(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args, LoweredExpr& out);
    bool lower_console_statement(const std::string& up, ts::ast::CallStmt* stmt);
    // Font extensions (extension_fonts.cpp).
    std::pair<ts::ir::Value*, ts::ir::Value*> font_optional_handle(
        const std::vector<std::unique_ptr<ts::ast::Expr>>* args, size_t i);
    bool lower_font_function(const std::string& up, std::vector<std::unique_ptr<ts::ast::Expr>>* args,
                             LoweredExpr& out);
    bool lower_font_statement(ts::ast::CallStmt* stmt);
};
