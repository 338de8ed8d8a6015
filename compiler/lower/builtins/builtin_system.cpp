// File, device and system functions: each reads some state of the running program (open files,
// the clock, the keyboard, the cursor, the environment, memory) through one runtime call.
//
// Functions whose argument the dialect ignores (INKEY$(n), COMMAND$(n), CSRLIN(n), VARSEG(x))
// never evaluate it. Results the runtime keeps (DATE$, TIME$, INKEY$, COMMAND$, ENVIRON$ of a
// name) are not temporaries; argument temporaries are released after the call.
#include "lower/builtins/builtin_call.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

namespace {

using LoweredExpr = BasicLowerer::LoweredExpr;

struct Query {
    const char* names[3];
    int min_args, max_args;  // max -1: any number, none evaluated
    const char* routine;
    IrTypeKind arg_kind;  // Void: no argument passed
    IrTypeKind result;
    const char* value_name;
};

// One runtime call with at most one numeric argument. A row with max_args -1 takes any number
// of arguments and evaluates none.
const Query kQueries[] = {
    {{"EOF"}, 1, 1, "rt_eof", IrTypeKind::Int32, IrTypeKind::Int32, "eof"},
    {{"LOF"}, 1, 1, "rt_lof", IrTypeKind::Int32, IrTypeKind::Int64, "lof"},
    {{"LOC"}, 1, 1, "rt_loc", IrTypeKind::Int32, IrTypeKind::Int64, "loc"},
    {{"SEEK"}, 1, 1, "rt_seek_pos", IrTypeKind::Int32, IrTypeKind::Int64, "seek_pos"},
    {{"TIMER"}, 0, 0, "rt_timer", IrTypeKind::Void, IrTypeKind::Float, "timer"},
    {{"INKEY$", "INKEY", "INKEY_"}, 0, -1, "rt_inkey", IrTypeKind::Void, IrTypeKind::String, "inkey"},
    {{"ERR"}, 0, 0, "rt_err", IrTypeKind::Void, IrTypeKind::Int32, "err"},
    {{"ERL"}, 0, 0, "rt_erl", IrTypeKind::Void, IrTypeKind::Int32, "erl"},
    {{"FREEFILE"}, 0, 0, "rt_freefile", IrTypeKind::Void, IrTypeKind::Int32, "freefile"},
    {{"COMMAND$", "COMMAND"}, 0, -1, "rt_command_str", IrTypeKind::Void, IrTypeKind::String, "cmdstr"},
    {{"CSRLIN"}, 0, -1, "rt_csrlin", IrTypeKind::Void, IrTypeKind::Int32, "csrlin"},
    {{"POS"}, 0, 1, "rt_pos", IrTypeKind::Int32, IrTypeKind::Int32, "pos"},
    {{"LPOS"}, 0, 1, "rt_lpos", IrTypeKind::Int32, IrTypeKind::Int32, "lpos"},
    {{"PEN"}, 1, 1, "rt_pen", IrTypeKind::Int32, IrTypeKind::Int32, "pen"},
    {{"STICK"}, 1, 1, "rt_stick", IrTypeKind::Int32, IrTypeKind::Int32, "stick"},
    {{"STRIG"}, 1, 1, "rt_strig", IrTypeKind::Int32, IrTypeKind::Int32, "strig"},
    {{"SETMEM"}, 1, 1, "rt_setmem", IrTypeKind::Int64, IrTypeKind::Int32, "setmem"},
    {{"PEEK"}, 1, 1, "rt_peek", IrTypeKind::Int64, IrTypeKind::Int32, "peek"},
    {{"INP"}, 1, 1, "rt_inp", IrTypeKind::Int32, IrTypeKind::Int32, "inp"},
    {{"INPUT$", "INPUT"}, 1, 1, "rt_input_chars", IrTypeKind::Int32, IrTypeKind::String, "input_chars"},
};

// The fixed routines among the rows: called through the runtime table.
ts::ir::Function* fixed_routine(BasicLowerer& low, const std::string& name) {
    if (name == "rt_eof") return low.rt(RtSlot::eof);
    if (name == "rt_lof") return low.rt(RtSlot::lof);
    if (name == "rt_loc") return low.rt(RtSlot::loc);
    if (name == "rt_timer") return low.rt(RtSlot::timer);
    if (name == "rt_inkey") return low.rt(RtSlot::inkey);
    if (name == "rt_err") return low.rt(RtSlot::err);
    if (name == "rt_erl") return low.rt(RtSlot::erl);
    return nullptr;
}

bool selects(const BuiltinCall& c, const Query& q) {
    bool named = false;
    for (const char* n : q.names) named = named || (n && c.name_is(n));
    const auto count = static_cast<int>(c.count());
    return named && count >= q.min_args && (q.max_args < 0 || count <= q.max_args);
}

LoweredExpr lower_query(BuiltinCall& c, const Query& q) {
    ts::ir::Function* fn = fixed_routine(c.low, q.routine);
    if (!fn) fn = c.low.on_demand(q.routine);
    std::vector<ts::ir::Value*> args;
    if (q.arg_kind == IrTypeKind::Int64 && c.count() > 0) {
        // A LONG argument (PEEK's offset): one that is no LONG is Overflow.
        LoweredExpr v = c.numeric_arg(0);
        args.push_back(c.low.checked_long(v));
    } else if (q.arg_kind != IrTypeKind::Void) {
        args.push_back(c.count() > 0 && q.max_args >= 0 ? c.num_arg(0, q.arg_kind) : c.low.make_int32(0));
    }
    LoweredExpr out = c.typed_call(fn, args, q.value_name);
    out.is_string = q.result == IrTypeKind::String;
    return out;
}

bool lower_from_table(BuiltinCall& c, const Query* begin, const Query* end, LoweredExpr& out) {
    for (const Query* q = begin; q != end; ++q) {
        if (!selects(c, *q)) continue;
        out = lower_query(c, *q);
        return true;
    }
    return false;
}

// SCREEN(row, column[, colour flag]): a fourth and later arguments are not evaluated.
LoweredExpr lower_screen(BuiltinCall& c) {
    ts::ir::Value* row = c.int_arg(0);
    ts::ir::Value* column = c.int_arg(1);
    ts::ir::Value* flag = c.count() > 2 ? c.int_arg(2) : c.low.make_int32(0);
    return c.typed_call(c.low.on_demand("rt_screen_attr"), {row, column, flag}, "screen_attr");
}

// VARPTR(variable) is the variable's address, a variable not met before being created;
// VARPTR(A(i)) is the element's address, 0 for an element that cannot be formed; VARPTR(r.x) is
// the field's, and a field the record lacks is the error reading it would be.
LoweredExpr lower_varptr(BuiltinCall& c) {
    BasicLowerer& low = c.low;
    if (auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(c.arg_node(0))) {
        BasicLowerer::StoreTarget field;
        if (low.member_store_target(member, field))
            return LoweredExpr{low.builder.create_ptrtoint(field.address, IrType::get_int64(), "varptr_addr"),
                               IrType::get_int64(), false, false};
        low.report_unknown_member(member);
    }
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(c.arg_node(0))) {
        BasicLowerer::Var& var = low.get_or_create_var(id->name, written_suffix(id));
        // A whole number whatever the variable's kind: arithmetic on it stays integer.
        ts::ir::Value* addr = low.builder.create_gep(var.storage, low.make_int32(0), "varptr_addr");
        return LoweredExpr{low.builder.create_ptrtoint(addr, IrType::get_int64(), "varptr_int"), IrType::get_int64(),
                           false, false};
    }
    if (auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(c.arg_node(0))) {
        if (ts::ir::Value* p = low.array_element_ptr(element->name, element->arguments))
            return LoweredExpr{low.builder.create_ptrtoint(p, IrType::get_int64(), "varptr_addr"), IrType::get_int64(),
                               false, false};
    }
    return LoweredExpr{low.make_int64(0), IrType::get_int64(), false, false};
}

// VARSEG(A(i)) of a numeric array names the array from that element on, for DEF SEG; any other
// variable has no segment of its own here, and a DEF SEG of 0 holds nothing for BLOAD and BSAVE.
LoweredExpr lower_varseg(BuiltinCall& c) {
    BasicLowerer& low = c.low;
    BasicLowerer::ElementImage image;
    auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(c.arg_node(0));
    if (!element || !low.element_image(element, image) || !image.block)
        return LoweredExpr{low.make_int32(0), IrType::get_int32(), false, false};
    ts::ir::Value* segment =
        low.builder.create_call(c.low.on_demand("rt_varseg_array"),
                                {image.element, image.block, image.room, low.make_int32(image.view)}, "varseg");
    return LoweredExpr{segment, IrType::get_int32(), false, false};
}

// The type byte VARPTR$ gives each kind of variable; 0 for kinds DRAW and PLAY cannot read.
int32_t varptr_type_code(IrTypeKind kind) {
    switch (kind) {
    case IrTypeKind::Int32: return 2;
    case IrTypeKind::String: return 3;
    case IrTypeKind::Float: return 4;
    case IrTypeKind::Double: return 8;
    case IrTypeKind::Int64: return 20;
    default: return 0;
    }
}

// VARPTR$(variable): a string naming the variable for DRAW's X and "=" commands, made by the
// runtime, which reads only variables it has named this way.
LoweredExpr lower_varptr_text(BuiltinCall& c) {
    BasicLowerer& low = c.low;
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(c.arg_node(0));
    if (!id) {
        const ts::ast::AstNode* at = c.arg_node(0) ? static_cast<const ts::ast::AstNode*>(c.arg_node(0)) : c.node;
        low.lowerer_error("VARPTR$ needs a simple variable at " + position_of(at));
        return LoweredExpr{low.make_string_arg(""), IrType::get_string(), true, false};
    }
    BasicLowerer::Var& var = low.get_or_create_var(id->name, written_suffix(id));
    ts::ir::Value* addr = low.builder.create_gep(var.storage, low.make_int32(0), "varptr_addr");
    ts::ir::Value* code = low.make_int32(varptr_type_code(var.type->kind));
    return c.str_call(c.low.on_demand("rt_varptr_text"), {addr, code});
}

LoweredExpr lower_environ(BuiltinCall& c) {
    LoweredExpr v = c.any_arg(0);
    if (v.is_string) return c.str_call(c.low.rt(RtSlot::environ_str), {v.value}, false);
    ts::ir::Value* n = c.low.checked_int32(v);
    return c.str_call(c.low.on_demand("rt_environ_by_index"), {n});
}

LoweredExpr lower_date_time(BuiltinCall& c, RtSlot slot, const char* value_name) {
    LoweredExpr out = c.typed_call(c.low.rt(slot), {}, value_name);
    out.is_string = true;
    return out;
}

// LBOUND and UBOUND read an array's descriptor.
LoweredExpr lower_array_bound(BuiltinCall& c) {
    c.low.lowerer_error(upper_ascii(c.node->name) + " is not supported yet at " + position_of(c.node));
    return LoweredExpr{c.low.make_int32(0), IrType::get_int32(), false, false};
}

}  // namespace

bool lower_system_function(BuiltinCall& c, LoweredExpr& out) {
    const size_t n = c.count();
    if (c.name_is("_LOADIMAGE") && n >= 1) {
        ts::ir::Value* file = c.text_arg(0);
        if (n >= 2) c.numeric_arg(1);  // the mode: every image is made with 32-bit colours
        out = c.typed_call(c.low.on_demand("rt_loadimage"), {file}, "img");
    } else if (lower_from_table(c, std::begin(kQueries), std::end(kQueries), out)) {
    } else if (c.name_is("DATE$") && n == 0) {
        out = lower_date_time(c, RtSlot::date_str, "date_str");
    } else if (c.name_is("TIME$") && n == 0) {
        out = lower_date_time(c, RtSlot::time_str, "time_str");
    } else if (c.name_is_any({"LBOUND", "UBOUND"}) && (n == 1 || n == 2)) {
        out = lower_array_bound(c);
    } else if (c.name_is("SCREEN") && n >= 2) {
        out = lower_screen(c);
    } else if (c.name_is("VARPTR$") && n == 1) {
        out = lower_varptr_text(c);
    } else if (c.name_is("VARPTR") && n == 1) {
        out = lower_varptr(c);
    } else if (c.name_is("VARSEG") && n == 1) {
        out = lower_varseg(c);
    } else if (c.name_is("SADD") && n == 1) {
        // The address of the variable's own text, never of a copy.
        const ts::ast::Expr* outer = std::exchange(c.low.held.identity, c.arg_node(0));
        ts::ir::Value* text = c.str_arg(0);
        c.low.held.identity = outer;
        out = c.typed_call(c.low.on_demand("rt_sadd"), {text}, "sadd");
    } else if (c.name_is_any({"ENVIRON$", "ENVIRON"}) && n == 1) {
        out = lower_environ(c);
    } else {
        return false;
    }
    return true;
}

bool lower_parameterless_function(BuiltinCall& c, LoweredExpr& out) {
    if (c.count() != 0) return false;
    if (c.name_is("RND")) {
        out = c.typed_call(c.low.rt(RtSlot::rnd), {}, "rnd");
    } else if (c.name_is("_FULLSCREEN")) {
        out = c.typed_call(c.low.on_demand("rt_get_fullscreen_mode"), {}, "fsmode");
    } else if (c.name_is("ERDEV")) {
        out = c.typed_call(c.low.on_demand("rt_erdev"), {}, "erdev");
    } else if (c.name_is("ERDEV$")) {
        out = c.typed_call(c.low.on_demand("rt_erdev_str"), {}, "erdev_s");
        out.is_string = true;
    } else {
        return false;
    }
    return true;
}

bool lower_system_function_late(BuiltinCall& c, LoweredExpr& out) {
    const size_t n = c.count();
    if (c.name_is("PMAP") && n == 2) {
        ts::ir::Value* coordinate = c.num_arg(0, IrTypeKind::Double);
        ts::ir::Value* function = c.int_arg(1);
        out = c.typed_call(c.low.on_demand("rt_pmap_impl"), {coordinate, function}, "pmap");
    } else if (c.name_is("POINT") && n == 1) {
        ts::ir::Value* which = c.int_arg(0);
        out = c.typed_call(c.low.on_demand("rt_point_cursor_impl"), {which}, "point");
    } else if (c.name_is("POINT") && n == 2) {
        ts::ir::Value* x = c.num_arg(0, IrTypeKind::Double);
        ts::ir::Value* y = c.num_arg(1, IrTypeKind::Double);
        out = c.typed_call(c.low.on_demand("rt_point_u"), {x, y}, "point_xy");
        out.keeps_bits = true;  // a colour of a 32-bit image
    } else if (c.name_is("IOCTL$") && n == 1) {
        // No file here is a device that answers: IOCTL$ fails as IOCTL does.
        ts::ir::Value* file = c.int_arg(0);
        c.low.builder.create_call(c.low.on_demand("rt_ioctl_stmt"), {file, c.low.make_string_arg("")});
        out = LoweredExpr{c.low.make_string_arg(""), IrType::get_string(), true, false};
    } else if (c.name_is("FILEATTR") && n == 2) {
        ts::ir::Value* file = c.int_arg(0);
        ts::ir::Value* attribute = c.int_arg(1);
        out = c.typed_call(c.low.on_demand("rt_fileattr"), {file, attribute}, "fileattr");
    } else if (c.name_is_any({"INPUT$", "INPUT"}) && n >= 2) {
        ts::ir::Value* count = c.int_arg(0);
        ts::ir::Value* file = c.int_arg(1);
        out = c.typed_call(c.low.on_demand("rt_input_str_file"), {count, file}, "inputs");
        out.is_string = true;
    } else if (c.name_is("FRE") && n == 1) {
        LoweredExpr v = c.any_arg(0);
        ts::ir::Value* which = v.is_string ? c.low.make_int32(0) : c.low.checked_int32(v);
        out = c.typed_call(c.low.on_demand("rt_fre"), {which}, "fre");
    } else if (c.name_is("SHELL") && n == 1) {
        ts::ir::Value* command = c.text_arg(0);
        out = c.typed_call(c.low.rt(RtSlot::shell_func), {command}, "shell");
    } else {
        return false;
    }
    return true;
}

}  // namespace ts::lower
