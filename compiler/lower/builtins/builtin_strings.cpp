// String functions: cutting, searching, case, blanks, repetition, character codes and the
// number text functions (STR$, VAL, HEX$, OCT$). The text work is the runtime's; here each
// function's arguments are converted and ordered, and its temporaries released.
#include "lower/builtins/builtin_call.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace ts::lower {

namespace {

using LoweredExpr = BasicLowerer::LoweredExpr;

LoweredExpr int_constant(BasicLowerer& low, int32_t v) {
    return LoweredExpr{low.make_int32(v), IrType::get_int32(), false, false};
}

// The bytes a value of the kind takes in a record (and in an MK$ string).
int32_t stored_size(IrTypeKind kind) {
    switch (kind) {
    case IrTypeKind::Int32: return 2;
    case IrTypeKind::Int64:
    case IrTypeKind::Float: return 4;
    case IrTypeKind::Double:
    case IrTypeKind::Currency: return 8;
    default: return 0;
    }
}

// LEN of a variable is known without running anything: a STRING * n holds n characters, a
// number the bytes of its kind.
bool len_of_variable(BuiltinCall& c, ts::ast::IdentifierExpr* id, int32_t& size) {
    BasicLowerer& low = c.low;
    if (BasicLowerer::Var* v = low.find_var(low.var_key(id->name, written_suffix(id)))) {
        if (v->fixed_length > 0) {
            size = v->fixed_length;
            return true;
        }
    }
    for (auto suffix : {written_suffix(id), ts::lexer::TypeSuffix::None}) {
        BasicLowerer::Var* v = low.find_var(low.var_key(id->name, suffix));
        if (v && stored_size(v->type->kind) > 0) {
            size = stored_size(v->type->kind);
            return true;
        }
    }
    return false;
}

LoweredExpr lower_len(BuiltinCall& c) {
    int32_t size = 0;
    auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(c.arg_node(0));
    if (id && len_of_variable(c, id, size)) return int_constant(c.low, size);
    LoweredExpr v = c.low.lower_expression(c.arg_node(0));
    if (v.value && v.is_string) {
        ts::ir::Value* n = c.low.builder.create_call(c.low.rt(RtSlot::len), {v.value}, "n");
        c.low.free_if_temp(v);
        return LoweredExpr{n, IrType::get_int32(), false, false};
    }
    // A literal's size is its type's: 40000 is a LONG, 3000000000&& an _INTEGER64.
    if (v.type && v.type->kind == IrTypeKind::Int64 && BasicLowerer::tsint_wide(v.tsint)) return int_constant(c.low, 8);
    if (v.type && v.type->kind == IrTypeKind::Int64 && v.integer_type) return int_constant(c.low, 2);
    if (v.type && stored_size(v.type->kind) > 0) return int_constant(c.low, stored_size(v.type->kind));
    c.low.report_type_mismatch(c.arg_node(0));
    return int_constant(c.low, 0);
}

// STR$ picks the routine of the number's kind, so each kind keeps its own digits.
LoweredExpr lower_str(BuiltinCall& c) {
    BasicLowerer& low = c.low;
    const char* names[] = {"rt_strfn_int", "rt_strfn_long", "rt_str_single", "rt_str_currency"};
    ts::ir::Function* routines[4];
    for (int i = 0; i < 4; ++i) routines[i] = c.low.on_demand(names[i]);
    LoweredExpr v = c.numeric_arg(0);
    if (v.type->kind == IrTypeKind::Int64 && BasicLowerer::tsint_unsigned64(v.tsint))
        return c.str_call(c.low.on_demand("rt_strfn_ulong"), {v.value});
    switch (v.type->kind) {
    case IrTypeKind::Int32: return c.str_call(routines[0], {v.value});
    case IrTypeKind::Int64: return c.str_call(routines[1], {v.value});
    case IrTypeKind::Float: return c.str_call(routines[2], {v.value});
    case IrTypeKind::Currency: return c.str_call(routines[3], {v.value});
    default: return c.str_call(low.rt(RtSlot::str_val_fn), {low.coerce_to(v, IrTypeKind::Double)});
    }
}

// STRING$(n, code) or STRING$(n, text$).
LoweredExpr lower_string_of(BuiltinCall& c) {
    ts::ir::Value* count = c.int_arg(0);
    LoweredExpr v = c.any_arg(1);
    if (v.is_string) return c.str_call(c.low.rt(RtSlot::string_s), {count, v.value});
    return c.str_call(c.low.rt(RtSlot::string_n), {count, c.low.checked_int32(v)});
}

// The length is evaluated before the string and the start.
LoweredExpr lower_mid(BuiltinCall& c) {
    ts::ir::Value* length = c.count() >= 3 ? c.low.written_mid_length(c.int_arg(2)) : c.low.make_int32(-1);
    ts::ir::Value* text = c.str_arg(0);
    ts::ir::Value* start = c.int_arg(1);
    return c.str_call(c.low.rt(RtSlot::mid), {text, start, length});
}

LoweredExpr lower_tab_or_spc(BuiltinCall& c) {
    ts::ir::Value* count = c.int_arg(0);
    // TAB moves to a column, so its blanks depend on where the cursor stands when it prints.
    if (c.name_is("TAB")) return c.str_call(c.low.on_demand("rt_tab"), {count});
    return c.str_call(c.low.rt(RtSlot::space), {count});
}

// The bits of two's complement a negative value shows: its type's width (_BYTE 8, INTEGER 16,
// LONG 32, the 64-bit kinds 64); 0 leaves the narrowest of 16, 32 and 64 that holds it.
int32_t radix_width(const LoweredExpr& v) {
    const int32_t kind = v.tsint & 0xFF, bits = v.tsint >> 8;
    if (kind == 1 || kind == 2) return 8;
    if (kind == 7 || kind == 8) return bits > 32 ? 64 : bits > 16 ? 32 : bits > 8 ? 16 : 8;
    if (BasicLowerer::tsint_wide(v.tsint)) return 64;
    if (v.integer_type) return 16;
    switch (v.type->kind) {
    case IrTypeKind::Int32:
    case IrTypeKind::Bool: return 16;
    case IrTypeKind::Int64: return 32;
    default: return 0;
    }
}

// A fraction is rounded; beyond LONG's range it is Overflow.
LoweredExpr lower_radix(BuiltinCall& c, RtSlot slot) {
    BasicLowerer& low = c.low;
    LoweredExpr v = c.numeric_arg(0);
    const int32_t width = radix_width(v);
    if (width == 0)
        if (ts::ir::BasicBlock* overflow = low.classic_width_check(v, IrTypeKind::Int64))
            low.join_overflow_path(overflow);
    ts::ir::Value* bits = low.coerce_to(v, IrTypeKind::Int64);
    return c.str_call(low.rt(slot), {bits, low.make_int32(width)});
}

LoweredExpr lower_one_string(BuiltinCall& c, ts::ir::Function* fn) {
    ts::ir::Value* s = c.str_arg(0);
    return c.str_call(fn, {s});
}

struct OneStringRow {
    const char* names[2];
    RtSlot slot;
};

const OneStringRow kOneStringRows[] = {
    {{"UCASE$", "UCASE"}, RtSlot::ucase},
    {{"LCASE$", "LCASE"}, RtSlot::lcase},
    {{"LTRIM$", "LTRIM"}, RtSlot::ltrim},
    {{"RTRIM$", "RTRIM"}, RtSlot::rtrim},
};

bool lower_one_string_row(BuiltinCall& c, LoweredExpr& out) {
    if (c.count() != 1) return false;
    for (const OneStringRow& row : kOneStringRows) {
        if (!c.name_is(row.names[0]) && !c.name_is(row.names[1])) continue;
        out = lower_one_string(c, c.low.rt(row.slot));
        return true;
    }
    if (!c.name_is_any({"_TRIM$", "_TRIM"})) return false;
    out = lower_one_string(c, c.low.on_demand("rt_trim"));
    return true;
}

}  // namespace

bool lower_string_function(BuiltinCall& c, LoweredExpr& out) {
    BasicLowerer& low = c.low;
    const size_t n = c.count();
    if (c.name_is_any({"CHR$", "CHR"}) && n == 1) {
        ts::ir::Value* code = c.int_arg(0);
        out =
            LoweredExpr{low.builder.create_call(low.rt(RtSlot::chr), {code}, "chr"), IrType::get_string(), true, false};
    } else if (c.name_is_any({"SPC", "TAB"}) && n == 1) {
        out = lower_tab_or_spc(c);
    } else if (c.name_is("LEN") && n == 1) {
        out = lower_len(c);
    } else if (c.name_is_any({"LEFT$", "LEFT", "RIGHT$", "RIGHT"}) && n == 2) {
        ts::ir::Value* text = c.str_arg(0);
        ts::ir::Value* count = c.int_arg(1);
        out = c.str_call(low.rt(c.name_is_any({"LEFT$", "LEFT"}) ? RtSlot::left : RtSlot::right), {text, count});
    } else if (c.name_is_any({"MID$", "MID"}) && n >= 2) {
        out = lower_mid(c);
    } else if (c.name_is("INSTR") && n == 2) {
        ts::ir::Value* text = c.str_arg(0);
        ts::ir::Value* what = c.str_arg(1);
        out = c.int_call(low.rt(RtSlot::instr2), {text, what});
    } else if (c.name_is("INSTR") && n == 3) {
        ts::ir::Value* start = c.int_arg(0);
        ts::ir::Value* text = c.str_arg(1);
        ts::ir::Value* what = c.str_arg(2);
        out = c.int_call(low.rt(RtSlot::instr3), {start, text, what});
    } else if (lower_one_string_row(c, out)) {
    } else if (c.name_is_any({"SPACE$", "SPACE"}) && n == 1) {
        out = c.str_call(low.rt(RtSlot::space), {c.int_arg(0)});
    } else if (c.name_is_any({"STRING$", "STRING"}) && n == 2) {
        out = lower_string_of(c);
    } else if (c.name_is("ASC") && n == 1) {
        out = c.int_call(low.rt(RtSlot::asc), {c.str_arg(0)});
    } else if (c.name_is("ASC") && n == 2) {
        ts::ir::Value* text = c.text_arg(0);
        ts::ir::Value* position = c.int_arg(1);
        out = c.typed_call(low.rt(RtSlot::asc2), {text, position}, "asc2");
    } else if (c.name_is_any({"STR$", "STR"}) && n == 1) {
        out = lower_str(c);
    } else if (c.name_is("VAL") && n == 1) {
        out = c.typed_call(low.rt(RtSlot::val), {c.str_arg(0)}, "val");
    } else if (c.name_is_any({"HEX$", "HEX"}) && n == 1) {
        out = lower_radix(c, RtSlot::hex);
    } else if (c.name_is_any({"OCT$", "OCT"}) && n == 1) {
        out = lower_radix(c, RtSlot::oct);
    } else {
        return false;
    }
    return true;
}

}  // namespace ts::lower
