// Putting the module-level scope aside for a procedure body and back afterwards.
#include "lower/proc_scope.h"

namespace ts::lower {

ProcScope::ProcScope(BasicLowerer& l, const std::string& proc_name)
    : l_(l),
      deftype_(l.deftype),
      variables_(std::move(l.variables)),
      body_(std::move(l.body)),
      field_widths_(l.field_widths),
      arrays_(std::move(l.arrays)),
      udt_of_name_(l.udt_of_name),
      constants_(l.constants) {
    l.variables.clear();
    l.arrays.clear();
    l.module_arrays = &arrays_;
    l.body = BasicLowerer::BodyState{};
    l.body.current_proc_name = proc_name;
    // The body sets these itself once its entry block exists; until then they read as outside.
    l.body.proc_exit_block = body_.proc_exit_block;
    l.body.inside_procedure = body_.inside_procedure;
    l.body.var_init_block = body_.var_init_block;
    l.body.var_init_index = body_.var_init_index;
}

ProcScope::~ProcScope() {
    l_.deftype = deftype_;
    l_.variables = std::move(variables_);
    l_.body = std::move(body_);
    l_.field_widths = std::move(field_widths_);
    l_.arrays = std::move(arrays_);
    l_.module_arrays = nullptr;
    l_.udt_of_name = std::move(udt_of_name_);
    l_.constants = std::move(constants_);
}

}  // namespace ts::lower
