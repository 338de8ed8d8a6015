// A bare name in an expression: a call of a FUNCTION without parameters, a CONST, a GUI named constant, a built-in name
// that reads run-time state (TIMER, INKEY$, ERR, ...), or a variable created on first use. The order is the dialect's
// name-resolution rule: such a FUNCTION wins over everything; a CONST hides everything after it; built-in names win
// over variables, but for the underscore words, which a variable of the program's own name hides.
#include "ast/ast.h"
#include "ast/gui_tables.h"
#include "lower/builtins/builtin_call.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/sound/sound_calls.h"
#include "semantic/qb64_keywords.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

// Turns a bare name into a LoweredExpr by trying one source after another, each returning as soon
// as it claims the name. kBuiltinNames drives the plain built-ins: a row either yields a fixed
// integer or becomes a call to the runtime routine it names. Names that need more than a row, such
// as ERDEV without its string suffix and DIR$, are handled ahead of the table. What nothing claims
// ends in load_variable, which reads the variable's storage and attaches the facts known about its
// integer range.
struct BuiltinName {
    // Spellings compared in upper case; slots a row leaves out are null and the matching loop
    // skips them.
    const char* names[3];
    const char* routine;  // null: the constant below
    IrTypeKind kind;
    // Read only when routine is null; rows that call a routine carry 0 here.
    int32_t constant;
    const char* value_name;
};

const BuiltinName kBuiltinNames[] = {
    {{"_OFF"}, nullptr, IrTypeKind::Int32, 0, ""},
    {{"_STRETCH"}, nullptr, IrTypeKind::Int32, 1, ""},
    {{"_SQUAREPIXELS"}, nullptr, IrTypeKind::Int32, 2, ""},
    {{"_SMOOTH"}, nullptr, IrTypeKind::Int32, 1, ""},
    {{"_FULLSCREEN"}, "rt_get_fullscreen_mode", IrTypeKind::Int32, 0, "fsmode"},
    {{"ERDEV$"}, "rt_erdev_str", IrTypeKind::String, 0, "erdev_s"},
    {{"INKEY$", "INKEY", "INKEY_"}, "rt_inkey", IrTypeKind::String, 0, "inkey"},
    {{"TIME$", "TIME"}, "rt_time_str", IrTypeKind::String, 0, "time_str"},
    {{"DATE$", "DATE"}, "rt_date_str", IrTypeKind::String, 0, "date_str"},
    {{"TIMER"}, "rt_timer", IrTypeKind::Float, 0, "timer"},
    {{"RND"}, "rt_rnd", IrTypeKind::Float, 0, "rnd"},
    {{"CSRLIN"}, "rt_csrlin", IrTypeKind::Int32, 0, "csrlin"},
    {{"ERR"}, "rt_err", IrTypeKind::Int32, 0, "err"},
    {{"ERL", "ERI", "_ERRORLINE"}, "rt_erl", IrTypeKind::Int32, 0, "erl"},
};

// Any kind without a case is typed Int32, so a row of a new kind needs its own case here.
std::shared_ptr<IrType> type_of_kind(IrTypeKind k) {
    switch (k) {
    case IrTypeKind::String: return IrType::get_string();
    case IrTypeKind::Float: return IrType::get_float();
    default: return IrType::get_int32();
    }
}

}  // namespace

BasicLowerer::LoweredExpr BasicLowerer::lower_identifier(ts::ast::IdentifierExpr* id) {
    bool called = false;
    LoweredExpr call = call_parameterless_function(id, called);
    if (called) return call;
    if (LoweredExpr sound; ts::lower::lower_sound_identifier(*this, id, sound)) {
        ts::lower::require_builtin_row(id->name);
        return sound;
    }
    const std::string up = ts::lower::upper_ascii(id->name);
    const ts::lexer::TypeSuffix suffix = ts::lower::written_suffix(id);
    bool unknown_extension = false;
    // True only for an underscore name that already has a variable; it skips both the extension
    // lookup and the table below.
    const bool own_variable = !up.empty() && up[0] == '_' && find_var(var_key(id->name, id->suffix));
    if (!up.empty() && up[0] == '_' && !own_variable) {
        if (LoweredExpr ext; lower_qb64_function(id->name, nullptr, ext)) {
            ts::lower::require_builtin_row(id->name);
            return ext;
        }
        // A known but unsupported word is reported once per upper-cased name, then resolution goes
        // on, so it can still end as a constant or variable.
        if (qb64_unsupported_keyword(up)) {
            if (warned_names.insert(up).second) report_extension_word(id->name, up, id);
        } else {
            // Only noted here, because a CONST or a table row such as _ERRORLINE may still claim
            // the word; the warning waits until both have been tried.
            unknown_extension = true;
        }
    }
    if (const ConstVal* c = find_const(id->name)) return const_value(*c);
    int gui_value = 0;
    // A GUI constant applies only to an unsuffixed name of four or more characters that no
    // existing variable uses.
    if (id->suffix == ts::lexer::TypeSuffix::None && up.size() >= 4 &&
        !find_var(var_key(id->name, ts::lexer::TypeSuffix::None)) && ts::ast::gui::vb_constant(up, gui_value))
        return LoweredExpr{make_int32(gui_value), IrType::get_int32(), false, false};
    // Puts back a string suffix held apart from the name: ERDEV with a String suffix gives
    // "ERDEV$", which passes the numeric branch below and matches the string row.
    std::string builtin = up;
    if (id->suffix == ts::lexer::TypeSuffix::String && builtin.back() != '$') builtin += '$';
    // DIR$ written alone gives the next name of the listing, as the keyword it is.
    if (LoweredExpr dir; builtin == "DIR$" && lower_qb64_function(builtin, nullptr, dir)) return dir;
    if (up == "ERDEV" && id->suffix != ts::lexer::TypeSuffix::String) {
        ts::ir::Value* v = builder.create_call(on_demand("rt_erdev"), {}, "erdev");
        return LoweredExpr{v, IrType::get_int32(), false, false};
    }
    for (const BuiltinName& b : kBuiltinNames) {
        if (own_variable) break;
        bool match = false;
        for (const char* n : b.names) match = match || (n && (up == n || builtin == n));
        if (!match) continue;
        if (!b.routine) return LoweredExpr{make_int32(b.constant), IrType::get_int32(), false, false};
        auto type = type_of_kind(b.kind);
        ts::ir::Value* v = call_builtin(on_demand(b.routine), {}, b.value_name);
        return LoweredExpr{v, type, b.kind == IrTypeKind::String, false};
    }
    if (unknown_extension && warned_names.insert(up).second)
        warn("'" + id->name + "' is not a supported QB64 keyword; it is treated as a variable (value 0)");
    return load_variable(id->name, get_or_create_var(id->name, suffix));
}

BasicLowerer::LoweredExpr BasicLowerer::load_variable(const std::string& name, Var& var) {
    ts::ir::Value* v = builder.create_load(var.storage, "ld_" + name);
    const bool is_string = var.type->kind == IrTypeKind::String;
    // A fixed-length string is converted by the runtime from the loaded value and its declared
    // length, so the rest of the lowering gets an ordinary string value.
    if (is_string && var.fixed_length > 0) {
        ts::ir::Function* read = on_demand("rt_fixed_to_str");
        v = builder.create_call(read, {v, make_int32(var.fixed_length)}, "fx2s_" + name);
    }
    LoweredExpr out{v, var.type, is_string, false};
    // tsint is set first because keeps_bits and magnitude_bits are both worked out from it.
    out.tsint = tsint_of(var.storage, name);
    out.keeps_bits = tsint_keeps_bits(out.tsint);
    if (var.fixed_length == 0) out.magnitude_bits = place_magnitude(var.type->kind, out.tsint);
    return out;
}
