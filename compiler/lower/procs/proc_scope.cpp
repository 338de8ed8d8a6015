// Putting the module-level scope aside for a procedure body and back afterwards.
#include "lower/procs/proc_scope.h"

namespace ts::lower {

ProcScope::ProcScope(BasicLowerer& l, const std::string& proc_name) : l_(l), saved_(l.body.for_procedure(proc_name)) {
    std::swap(l.body, saved_);
    l.module_arrays = &saved_.arrays.all();
    l.body.constants.show(&saved_.constants.all());
    l.body.udt_of_name.show(&saved_.udt_of_name.all());
    l.body.field_widths.show(&saved_.field_widths.all());
}

ProcScope::~ProcScope() {
    std::swap(l_.body, saved_);
    l_.module_arrays = nullptr;
}

}  // namespace ts::lower

BasicLowerer::BodyState BasicLowerer::BodyState::for_procedure(const std::string& name) const {
    BodyState fresh;
    fresh.current_proc_name = name;
    fresh.deftype = deftype;
    // The body sets these itself once its entry block exists; until then they read as outside.
    fresh.proc_exit_block = proc_exit_block;
    fresh.inside_procedure = inside_procedure;
    fresh.var_init_block = var_init_block;
    fresh.var_init_index = var_init_index;
    return fresh;
}
