// The underscore extension functions on numbers, bits, strings and paths that need more than one row
// of the plain table: the result type follows the operands (_MIN, _MAX), the bit width follows
// the operand's kind (_ROL, _ROR, _BIN$), or a count of arguments decides a flag (_INSTRREV).
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

using ArgList = std::vector<std::unique_ptr<ts::ast::Expr>>;

size_t count_of(ArgList* args) { return args ? args->size() : 0; }

ts::ast::Expr* arg_of(ArgList* args, size_t i) { return i < count_of(args) ? (*args)[i].get() : nullptr; }

bool is_integer(const std::shared_ptr<IrType>& type) {
    return type && (type->kind == IrTypeKind::Int32 || type->kind == IrTypeKind::Int64);
}

// Bit width of a kind's low byte; 0 means "from the IR type".
int32_t width_of_kind(int32_t kind) {
    switch (kind & 0xff) {
    case 1:
    case 2: return 8;
    case 3: return 16;
    case 4: return 32;
    case 5:
    case 6: return 64;
    case 7:
    case 8: return (kind >> 8) != 0 ? (kind >> 8) : 1;
    default: return 0;
    }
}

// "rt_" and the name without its underscore, in lower case.
std::string routine_of(const std::string& up) {
    std::string name = "rt_";
    for (size_t i = 1; i < up.size(); ++i) name += static_cast<char>(up[i] >= 'A' && up[i] <= 'Z' ? up[i] + 32 : up[i]);
    return name;
}

// Names that come with and without the $ of their STRING result.
bool names_text(const std::string& up, const char* bare) { return up == bare || up == std::string(bare) + "$"; }

}  // namespace

BasicLowerer::LoweredExpr BasicLowerer::numeric_operand(ts::ast::Expr* expr) {
    LoweredExpr v = lower_expression(expr);
    if (!v.is_string) return v;
    report_type_mismatch(expr);
    free_if_temp(v);
    return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
}

// A string argument of an extension routine; a number becomes its text. Either, when made for
// the call, is kept for lower_qb64_function to release after it.
ts::ir::Value* BasicLowerer::q64_str_arg(ts::ast::Expr* expr) {
    if (!expr) return make_string_arg("");
    LoweredExpr v = lower_expression(expr);
    if (!v.is_string) {
        v = LoweredExpr{builder.create_call(rt(RtSlot::str_val_fn), {coerce_to(v, IrTypeKind::Double)}),
                        IrType::get_string(), true, true};
    }
    if (v.is_temp && v.value) q64_arg_temps.push_back(v);
    return v.value;
}

// The operand's bits and the width of its type, taken from the value itself, whatever it was
// written as (a variable, a field, an element, an expression): INTEGER 16 bits, LONG 32, an
// extension kind its own; a float or CURRENCY, a whole number of 64 bits (Overflow beyond), 32.
BasicLowerer::BitsOperand BasicLowerer::q64_bits_arg(ts::ast::Expr* expr) {
    LoweredExpr v = numeric_operand(expr);
    BitsOperand bits;
    bits.kind = v.tsint;
    bits.width = width_of_kind(v.tsint);
    const IrTypeKind k = v.type ? v.type->kind : IrTypeKind::Int32;
    const bool integer = k == IrTypeKind::Int32 || k == IrTypeKind::Bool || (k == IrTypeKind::Int64 && v.integer_type);
    if (bits.width == 0) bits.width = integer ? 16 : 32;
    whole64_value(v, false);
    bits.value = coerce_to(v, IrTypeKind::Int64);
    return bits;
}

bool BasicLowerer::lower_qb64_numbers(const std::string& up, ArgList* args, LoweredExpr& out) {
    const size_t n = count_of(args);
    auto dbl = [&](size_t i) { return gfx_operand(arg_of(args, i), IrTypeKind::Double, 0); };
    auto f64_result = [&](ts::ir::Value* v) { out = LoweredExpr{v, IrType::get_double(), false, false}; };
    if ((up == "_HYPOT" || up == "_ATAN2") && n == 2) {
        ts::ir::Value* a = dbl(0);
        ts::ir::Value* b = dbl(1);
        const char* routine = up == "_HYPOT" ? "rt_hypot" : "rt_atan2";
        f64_result(builder.create_call(on_demand(routine), {a, b}, "hypot"));
        finite_check(out);
        return true;
    }
    if ((up == "_CEIL" || up == "_ACOS" || up == "_ASIN") && n == 1) {
        f64_result(builder.create_call(on_demand(routine_of(up).c_str()), {dbl(0)}, "trig"));
        return true;
    }
    if ((up == "_D2R" || up == "_R2D") && n == 1) {
        const double factor = up == "_D2R" ? 0.017453292519943295 : 57.29577951308232;
        f64_result(builder.create_fmul(dbl(0), make_double(factor), "angle"));
        finite_check(out);
        return true;
    }
    if ((up == "_MIN" || up == "_MAX") && n == 2) {
        LoweredExpr a = numeric_operand(arg_of(args, 0));
        LoweredExpr b = numeric_operand(arg_of(args, 1));
        if (is_integer(a.type) && is_integer(b.type)) {
            out = whole_min_max(up == "_MIN", a, b);
            return true;
        }
        ts::ir::Value* va = coerce_to(a, IrTypeKind::Double);
        ts::ir::Value* vb = coerce_to(b, IrTypeKind::Double);
        const std::string routine = routine_of(up) + "_d";
        f64_result(builder.create_call(on_demand(routine.c_str()), {va, vb}, "minmax"));
        return true;
    }
    if ((up == "_KEEPBACKGROUND" || up == "_ONLYBACKGROUND" || up == "_FILLBACKGROUND") && n == 0) {
        const int32_t mode = up == "_KEEPBACKGROUND" ? 1 : (up == "_ONLYBACKGROUND" ? 2 : 3);
        out = LoweredExpr{make_int32(mode), IrType::get_int32(), false, false};
        return true;
    }
    return lower_qb64_bits(up, args, out);
}

// The smaller or larger of two whole numbers, exactly when one or both are unsigned 64-bit
// values. It is a LONG unless a 64-bit kind takes part; the smaller of an unsigned and a signed
// number is signed, the larger unsigned, so that either always holds the result.
BasicLowerer::LoweredExpr BasicLowerer::whole_min_max(bool smaller, LoweredExpr& a, LoweredExpr& b) {
    const bool a_unsigned = tsint_unsigned64(a.tsint), b_unsigned = tsint_unsigned64(b.tsint);
    ts::ir::Value* va = coerce_to(a, IrTypeKind::Int64);
    ts::ir::Value* vb = coerce_to(b, IrTypeKind::Int64);
    LoweredExpr out{nullptr, IrType::get_int64(), false, false};
    if (!a_unsigned && !b_unsigned) {
        out.value = builder.create_call(on_demand(smaller ? "rt_min_i" : "rt_max_i"), {va, vb}, "minmax");
        out.tsint = tsint_wide(a.tsint) || tsint_wide(b.tsint) ? 5 : 0;
        return out;
    }
    ts::ir::Value* sides = make_int32((a_unsigned ? 1 : 0) | (b_unsigned ? 2 : 0));
    out.value = builder.create_call(on_demand(smaller ? "rt_min_u" : "rt_max_u"), {va, vb, sides}, "minmax");
    out.tsint = smaller && !(a_unsigned && b_unsigned) ? 5 : 6;
    return out;
}

bool BasicLowerer::lower_qb64_bits(const std::string& up, ArgList* args, LoweredExpr& out) {
    const size_t n = count_of(args);
    const bool two = n == 2;
    const bool plain = up == "_SHL" || up == "_SHR" || up == "_SETBIT" || up == "_RESETBIT" || up == "_TOGGLEBIT";
    const bool rotate = up == "_ROL" || up == "_ROR";
    if (!((two && (plain || rotate || up == "_READBIT")) || (n == 1 && (up == "_BIN$" || up == "_BIN")))) return false;
    BitsOperand bits = q64_bits_arg(arg_of(args, 0));
    if (n == 1) {
        ts::ir::Function* fn = on_demand("rt_bin");
        out = LoweredExpr{builder.create_call(fn, {bits.value, make_int32(bits.width)}, "bin"), IrType::get_string(),
                          true, true};
        return true;
    }
    ts::ir::Value* count = gfx_operand(arg_of(args, 1), IrTypeKind::Int32, 0);
    if (up == "_READBIT") {
        ts::ir::Function* fn = on_demand("rt_readbit");
        out = LoweredExpr{builder.create_call(fn, {bits.value, count}, "readbit"), IrType::get_int32(), false, false};
        return true;
    }
    // The bits of an unsigned 64-bit value stay a number of that kind (no sign is shifted in);
    // those of another 64-bit one an _INTEGER64, any other a LONG.
    const bool unsigned64 = tsint_unsigned64(bits.kind);
    if (plain) {
        const std::string routine = routine_of(up) + (up == "_SHR" && unsigned64 ? "_u" : "");
        out = LoweredExpr{builder.create_call(on_demand(routine.c_str()), {bits.value, count}, "bits"),
                          IrType::get_int64(), false, false};
        out.tsint = unsigned64 ? bits.kind : tsint_wide(bits.kind) ? 5 : 0;
        return true;
    }
    // An unsigned kind's number comes back unsigned at its width.
    const int32_t width = bits.width + (tsint_unsigned(bits.kind) ? 256 : 0);
    ts::ir::Function* fn = on_demand(routine_of(up).c_str());
    out = LoweredExpr{builder.create_call(fn, {bits.value, count, make_int32(width)}, "rot"), IrType::get_int64(),
                      false, false};
    out.tsint = unsigned64 ? bits.kind : tsint_wide(bits.kind) ? 5 : 0;
    return true;
}

bool BasicLowerer::lower_qb64_strings(const std::string& up, ArgList* args, LoweredExpr& out) {
    const size_t n = count_of(args);
    if ((up == "_STRCMP" || up == "_STRICMP") && n == 2) {
        ts::ir::Value* a = q64_str_arg(arg_of(args, 0));
        ts::ir::Value* b = q64_str_arg(arg_of(args, 1));
        ts::ir::Function* fn = on_demand(routine_of(up).c_str());
        out = LoweredExpr{builder.create_call(fn, {a, b}, "strcmp"), IrType::get_int32(), false, false};
        return true;
    }
    if (up == "_INSTRREV" && (n == 2 || n == 3)) {
        const size_t s = n == 3 ? 1 : 0;
        ts::ir::Value* start = n == 3 ? gfx_operand(arg_of(args, 0), IrTypeKind::Int32, 0) : make_int32(0);
        ts::ir::Value* text = q64_str_arg(arg_of(args, s));
        ts::ir::Value* pattern = q64_str_arg(arg_of(args, s + 1));
        ts::ir::Function* fn = on_demand("rt_instrrev");
        out = LoweredExpr{builder.create_call(fn, {start, text, pattern, make_int32(n == 3 ? 1 : 0)}, "instrrev"),
                          IrType::get_int32(), false, false};
        return true;
    }
    return lower_qb64_paths(up, args, out);
}

bool BasicLowerer::lower_qb64_paths(const std::string& up, ArgList* args, LoweredExpr& out) {
    const size_t n = count_of(args);
    // Each result is a new string, the statement's temporary.
    auto text_call = [&](const char* routine, std::vector<ts::ir::Value*> values, const char* label) {
        ts::ir::Function* fn = on_demand(routine);
        out = LoweredExpr{builder.create_call(fn, values, label), IrType::get_string(), true, true};
        return true;
    };
    if (names_text(up, "_STARTDIR") && n == 0) return text_call("rt_startdir", {}, "startdir");
    if (names_text(up, "_CWD") && n == 0) return text_call("rt_cwd", {}, "cwd");
    if (names_text(up, "_CLIPBOARD") && n == 0) return text_call("rt_clipboard_get", {}, "clipboard");
    if (up == "_OS$" && n == 0) return text_call("rt_os_str", {}, "os_str");
    if (names_text(up, "_FULLPATH") && n == 1)
        return text_call("rt_fullpath", {q64_str_arg(arg_of(args, 0))}, "fullpath");
    if (names_text(up, "_ERRORMESSAGE") && n <= 1) {
        ts::ir::Value* number = gfx_operand(arg_of(args, 0), IrTypeKind::Int32, 0);
        return text_call("rt_errormessage", {number, make_int32(n == 1 ? 1 : 0)}, "errmsg");
    }
    return false;
}

// _CLIPBOARD$ = text puts the text on the clipboard, unless a variable of that name exists.
bool BasicLowerer::lower_clipboard_let(ts::ast::LetStmt* stmt, ts::ast::IdentifierExpr* target) {
    if (!names_text(ts::lower::upper_ascii(target->name), "_CLIPBOARD")) return false;
    if (find_var(var_key(target->name, ts::lower::written_suffix(target)))) return false;
    LoweredExpr text = lower_expression(stmt->value.get());
    if (!text.value) return true;
    if (!text.is_string) make_string(text, "num2str");
    builder.create_call(on_demand("rt_clipboard_set"), {text.value});
    free_if_temp(text);
    return true;
}
