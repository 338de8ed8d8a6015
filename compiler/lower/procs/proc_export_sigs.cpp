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
        if (!record.empty()) {
            sigs.push_back(ParamSig{p.name, p.is_array ? "array:udt:" + record : "udt:" + record, "", ""});
            continue;
        }
        const std::string text = type_text(ir_type_from_sub_param(p.name, p.type.get())->kind);
        const std::string words = declared_words(param_words(p.name, p.type.get()), p.type.get());
        if (p.is_array) {
            sigs.push_back(ParamSig{p.name, "array:" + text, "", words});
            continue;
        }
        sigs.push_back(ParamSig{p.name, text, native_kind(text, tsint_declared(p.name, p.type.get())), words});
    }
}

std::string BasicLowerer::declared_words(const KindWords& kind, const ts::ast::Type* type) {
    return type && type->float_word ? "_FLOAT" : kind.text;
}

// Kinds 1-8 are the extension integer kinds; _BIT kinds carry their width above the low byte,
// and a C caller holds one in the narrowest C integer that takes every value of its width.
std::string BasicLowerer::native_kind(const std::string& text, int32_t kind) {
    const int32_t low = kind & 0xFF;
    if (low == 7 || low == 8) {
        const int32_t width = kind >> 8;
        const std::string sign = low == 7 ? "i" : "u";
        return sign + (width <= 8 ? "8" : width <= 16 ? "16" : width <= 32 ? "32" : "64");
    }
    if (text == "i32") {
        if (low == 1) return "i8";
        if (low == 2) return "u8";
        if (low == 3) return "u16";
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
