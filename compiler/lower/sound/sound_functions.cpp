// The _SND functions: queries of the sound handles, the sample rate, the raw-sample queue, and
// _SNDOPEN. Each is one runtime call named "rt_" and the name without its underscore.
#include <cctype>

#include "lower/core/name_text.h"
#include "lower/sound/sound_calls.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

namespace {

using LoweredExpr = BasicLowerer::LoweredExpr;

// One row for each function that takes exactly one sound handle; lower_sound_function matches a
// call against name.
struct HandleQuery {
    const char* name;
    IrTypeKind result;
};

// The routine name is derived from the row's name, so a new row also needs its rt_ routine listed
// in the .def tables, or on_demand throws std::logic_error.
const HandleQuery kHandleQueries[] = {
    {"_SNDPLAYING", IrTypeKind::Int32}, {"_SNDPAUSED", IrTypeKind::Int32},  {"_SNDCOPY", IrTypeKind::Int32},
    {"_SNDLEN", IrTypeKind::Double},    {"_SNDGETPOS", IrTypeKind::Double},
};

// An argument can be counted and still have no node, so both are tested, the count first to keep
// the index in range.
bool present(BuiltinCall& c, size_t i) { return i < c.count() && c.arg_node(i); }

ts::ir::Value* handle_arg(BuiltinCall& c) { return present(c, 0) ? c.int_arg(0) : c.low.make_int32(0); }

// The options of _SNDOPEN are evaluated for their effects; the runtime takes the file alone.
LoweredExpr sound_open(BuiltinCall& c) {
    ts::ir::Value* file = present(c, 0) ? c.text_arg(0) : c.low.make_string_arg("");
    // Lowered after the file name, which keeps the effects in written order; the value is dropped.
    if (present(c, 1)) c.any_arg(1);
    return c.typed_call(c.low.on_demand("rt_sndopen"), {file}, "snd");
}

}  // namespace

// The first character is skipped whatever it is: _SNDLEN gives rt_sndlen. The _SND statements
// build their routine names here too.
std::string sound_routine_name(const std::string& name) {
    std::string routine = "rt_";
    for (size_t i = 1; i < name.size(); ++i)
        routine += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return routine;
}

// A known name with the wrong number of arguments also answers false, and out is then left as it
// was.
bool lower_sound_function(BuiltinCall& c, LoweredExpr& out) {
    const size_t n = c.count();
    if (c.name_is("_SNDRATE") && n == 0) {
        out = c.typed_call(c.low.on_demand("rt_sndrate"), {}, "sndrate");
        return true;
    }
    if (c.name_is("_SNDRAWLEN") && n <= 1) {
        out = c.typed_call(c.low.on_demand("rt_sndrawlen"), {handle_arg(c)}, "sndrawlen");
        return true;
    }
    if (c.name_is("_SNDOPEN") && (n == 1 || n == 2)) {
        out = sound_open(c);
        return true;
    }
    for (const HandleQuery& q : kHandleQueries) {
        if (!c.name_is(q.name) || n != 1) continue;
        ts::ir::Value* handle = handle_arg(c);
        out = c.typed_call(c.low.on_demand(sound_routine_name(q.name).c_str()), {handle}, "snd");
        return true;
    }
    return false;
}

bool lower_sound_identifier(BasicLowerer& low, ts::ast::IdentifierExpr* id, BasicLowerer::LoweredExpr& out) {
    if (!BasicLowerer::eq_ci_str(id->name, "_SNDRATE") && !BasicLowerer::eq_ci_str(id->name, "_SNDRAWLEN"))
        return false;
    // A name without parentheses is lowered as a call with no arguments, through a temporary node
    // that lives until the return. Both names accept a count of 0, and _SNDRAWLEN then gets handle
    // 0.
    ts::ast::FunctionCallExpr call;
    call.name = id->name;
    call.span = id->span;
    BuiltinCall builtin(low, &call);
    return lower_sound_function(builtin, out);
}

}  // namespace ts::lower
