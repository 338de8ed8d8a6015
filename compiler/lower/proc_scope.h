// The state a SUB or FUNCTION body replaces while it is lowered: its own variables, line and
// label blocks, GOSUB frame, loop stack, arrays and names. Put aside on entry, put back at the end, so
// that every procedure starts from the module-level state.
#pragma once

#include "lower/basic_lowerer.h"

namespace ts::lower {

class ProcScope {
public:
    ProcScope(BasicLowerer& l, const std::string& proc_name);
    ~ProcScope();
    ProcScope(const ProcScope&) = delete;
    ProcScope& operator=(const ProcScope&) = delete;

private:
    BasicLowerer& l_;
    std::array<ts::lexer::TypeSuffix, 26> deftype_;
    std::unordered_map<std::string, BasicLowerer::Var> variables_;
    std::unordered_map<int32_t, ts::ir::BasicBlock*> line_blocks_;
    std::unordered_map<std::string, ts::ir::BasicBlock*> label_blocks_;
    std::vector<BasicLowerer::GosubCont> gosub_conts_;
    std::vector<ts::ir::BasicBlock*> loop_exit_stack_;
    int32_t next_cont_id_;
    ts::ir::BasicBlock* gosub_dispatch_block_;
    ts::ir::BasicBlock* proc_exit_block_;
    bool inside_procedure_;
    ts::ir::BasicBlock* var_init_block_;
    size_t var_init_index_;
    std::string current_proc_name_;
    int32_t label_counter_;
    ts::ir::Value* gosub_base_slot_;
    std::vector<ts::ir::Value*> proc_local_strings_;
    std::unordered_map<std::string, int32_t> field_widths_;  // a body starts from the module's
    std::unordered_map<std::string, BasicLowerer::ArrayVar> arrays_;
    std::unordered_map<std::string, std::string> udt_of_name_;
    std::vector<ts::ir::Value*> proc_fixed_buffers_;
    bool static_procedure_;
};

}  // namespace ts::lower
