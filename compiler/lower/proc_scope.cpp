// Putting the module-level scope aside for a procedure body and back afterwards.
#include "lower/proc_scope.h"

namespace ts::lower {

ProcScope::ProcScope(BasicLowerer& l, const std::string& proc_name)
    : l_(l),
      deftype_(l.deftype),
      variables_(std::move(l.variables)),
      line_blocks_(std::move(l.line_blocks)),
      label_blocks_(std::move(l.label_blocks)),
      gosub_conts_(std::move(l.gosub_conts)),
      loop_exit_stack_(std::move(l.loop_exit_stack)),
      next_cont_id_(l.next_cont_id),
      gosub_dispatch_block_(l.gosub_dispatch_block),
      proc_exit_block_(l.proc_exit_block),
      inside_procedure_(l.inside_procedure),
      var_init_block_(l.var_init_block),
      var_init_index_(l.var_init_index),
      current_proc_name_(l.current_proc_name),
      label_counter_(l.label_counter),
      gosub_base_slot_(l.gosub_base_slot),
      proc_local_strings_(std::move(l.proc_local_strings)),
      field_widths_(l.field_widths),
      arrays_(std::move(l.arrays)),
      udt_of_name_(l.udt_of_name),
      proc_fixed_buffers_(std::move(l.proc_fixed_buffers)),
      static_procedure_(l.static_procedure) {
    l.variables.clear();
    l.line_blocks.clear();
    l.label_blocks.clear();
    l.gosub_conts.clear();
    l.loop_exit_stack.clear();
    l.next_cont_id = 1;
    l.gosub_dispatch_block = nullptr;
    l.current_proc_name = proc_name;
    l.label_counter = 0;
    l.gosub_base_slot = nullptr;
    l.proc_local_strings.clear();
    l.param_refs.clear();
    l.arrays.clear();
    l.module_arrays = &arrays_;
    l.proc_fixed_buffers.clear();
    l.static_procedure = false;
}

ProcScope::~ProcScope() {
    l_.deftype = deftype_;
    l_.variables = std::move(variables_);
    l_.line_blocks = std::move(line_blocks_);
    l_.label_blocks = std::move(label_blocks_);
    l_.gosub_conts = std::move(gosub_conts_);
    l_.loop_exit_stack = std::move(loop_exit_stack_);
    l_.next_cont_id = next_cont_id_;
    l_.gosub_dispatch_block = gosub_dispatch_block_;
    l_.proc_exit_block = proc_exit_block_;
    l_.inside_procedure = inside_procedure_;
    l_.var_init_block = var_init_block_;
    l_.var_init_index = var_init_index_;
    l_.current_proc_name = current_proc_name_;
    l_.label_counter = label_counter_;
    l_.gosub_base_slot = gosub_base_slot_;
    l_.proc_local_strings = std::move(proc_local_strings_);
    l_.field_widths = std::move(field_widths_);
    l_.arrays = std::move(arrays_);
    l_.module_arrays = nullptr;
    l_.udt_of_name = std::move(udt_of_name_);
    l_.proc_fixed_buffers = std::move(proc_fixed_buffers_);
    l_.static_procedure = static_procedure_;
}

}  // namespace ts::lower
