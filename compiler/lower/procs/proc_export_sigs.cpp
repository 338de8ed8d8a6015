// The parameter records of every procedure body, kept for the DLL export files the driver writes,
// and the narrowing of IR types to the native types a C caller sees.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrTypeKind;

namespace {

std::string type_text(ts::ir::IrTypeKind kind) {
    switch (kind) {
    case IrTypeKind::Int32: return "i32";
    case IrTypeKind::Float: return "f32";
    case IrTypeKind::Double: return "f64";
    case IrTypeKind::String: return "str";
    case IrTypeKind::Currency: return "cur";
    default: return "i64";
    }
}

}  // namespace

template <typename Param>
void BasicLowerer::record_proc_sig(const std::string& name, const std::vector<Param>& params) {
    auto& sigs = proc_signatures[name];
    sigs.clear();
    for (const Param& p : params) {
        if (p.is_shared) continue;
        const std::string record = resolve_param_udt(p.type.get());
        std::string text =
            record.empty() ? type_text(ir_type_from_sub_param(p.name, p.type.get())->kind) : "udt:" + record;
        if (p.is_array || !record.empty()) {
            sigs.push_back(ParamSig{p.name, p.is_array ? "array:" + text : text, ""});
            continue;
        }
        int32_t kind =
            p.type && p.type->int_kind != 0 ? static_cast<int32_t>(p.type->int_kind) : tsint_from_name(p.name);
        sigs.push_back(ParamSig{p.name, text, native_kind(text, kind)});
    }
}

// Kinds 1-8 are the extension integer kinds; _BIT kinds carry their width above the low byte.
std::string BasicLowerer::native_kind(const std::string& text, int32_t kind) {
    const int32_t low = kind & 0xFF;
    const bool narrow_bits = kind < 2304;
    if (text == "i32") {
        if (low == 1 || (low == 7 && narrow_bits)) return "i8";
        if (low == 2 || (low == 8 && narrow_bits)) return "u8";
        if (low == 3 || low == 8) return "u16";
        return "i16";
    }
    if (text == "i64") {
        if (low == 4) return "u32";
        if (low == 5) return "i64";
        if (low == 6) return "u64";
        return "i32";
    }
    return text;
}

template void BasicLowerer::record_proc_sig(const std::string&, const std::vector<ts::ast::SubStmt::Parameter>&);
template void BasicLowerer::record_proc_sig(const std::string&, const std::vector<ts::ast::FunctionStmt::Parameter>&);
