// The headings of the procedures a module defines and of the BASIC procedures it declares from
// other modules, each as BASIC text and as a code of its kinds. A procedure of another module is
// called by address with the kinds its DECLARE gives, so a DECLARE that disagrees with the
// definition would hand the procedure storage of another size or kind: the build compares the
// codes across modules, and the link of a call needs the code of its DECLARE to be the one the
// defining module has (the driver's signature symbols). A DECLARE of a procedure of the same
// module is compared with its SUB or FUNCTION here, in the same words.
//
// The kinds are those the signature tables use: the DEFtype in force where the statement stands,
// an extension kind, a STRING * n width, a record's fields in order. Across modules BYVAL counts
// only in a DECLARE, where it makes the routine one that takes values; in a SUB or FUNCTION it is
// the procedure's own business, but for a DECLARE of the same module, which must say the same.
#include "ast/ast.h"
#include "ir/program_symbols.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"
#include "lower/procs/proc_state.h"

using ts::ir::IrTypeKind;

KindWords kind_words(IrTypeKind type, int32_t tsint, int32_t width) {
    if (tsint != 0) {
        const int32_t bits = tsint >> 8;
        const std::string bit = bits > 1 ? "_BIT * " + std::to_string(bits) : "_BIT";
        static const char* const kWords[] = {"",
                                             "_BYTE",
                                             "_UNSIGNED _BYTE",
                                             "_UNSIGNED INTEGER",
                                             "_UNSIGNED LONG",
                                             "_INTEGER64",
                                             "_UNSIGNED _INTEGER64"};
        const int32_t low = tsint & 0xFF;
        std::string text = low == 7 ? bit : low == 8 ? "_UNSIGNED " + bit : low > 0 && low < 7 ? kWords[low] : "";
        return {"k" + std::to_string(tsint), text};
    }
    switch (type) {
    case IrTypeKind::Int32: return {"i16", "INTEGER"};
    case IrTypeKind::Int64: return {"i32", "LONG"};
    case IrTypeKind::Float: return {"f32", "SINGLE"};
    case IrTypeKind::Double: return {"f64", "DOUBLE"};
    case IrTypeKind::Currency: return {"cur", "CURRENCY"};
    case IrTypeKind::String:
        if (width > 0) return {"str" + std::to_string(width), "STRING * " + std::to_string(width)};
        return {"str", "STRING"};
    default: return {"x" + std::to_string(static_cast<int>(type)), "?"};
    }
}

// The fields are the storage: two modules may lay out one TYPE name differently.
KindWords BasicLowerer::record_words(const std::string& record, const std::string& written) const {
    KindWords words{"r" + ts::ir::symbol_word(record), ""};
    std::string fields;
    for (const UdtFieldInfo& f : udt_layout(record)->fields) {
        const KindWords k =
            kind_words(f.type->kind, f.kind, f.is_fixed_string ? static_cast<int32_t>(f.fixed_length) : 0);
        words.code += "$" + k.code;
        fields += (fields.empty() ? "" : ", ") + k.text;
    }
    words.text = written + " (" + fields + ")";
    return words;
}

// The kind of a parameter that is no record: an array parameter's is its elements'.
KindWords BasicLowerer::param_words(const std::string& name, const ts::ast::Type* type) const {
    const int32_t tsint = tsint_declared(name, type);
    const int32_t width = type && type->is_fixed_string ? type->fixed_length : 0;
    return kind_words(ir_type_from_sub_param(name, type)->kind, tsint, width);
}

// own_module: the heading is compared within its module, where the SUB's BYVAL counts as the
// DECLARE's does. AS ANY in a DECLARE takes whatever the definition has there ("any"). parts, when
// given, receives each parameter's code and text.
template <typename Param>
ProcHeading BasicLowerer::make_heading(ProcHeading::Role role, bool is_function, const std::string& name,
                                       const std::vector<Param>& params, const ts::ast::Type* result,
                                       const ts::ast::SourceSpan& at, bool own_module, std::vector<KindWords>* parts) {
    ProcHeading h;
    h.role = role;
    h.key = sub_fn_key(name);
    h.symbol = ts::ir::procedure_symbol(name);
    h.line = at.start.line;
    h.column = at.start.column;
    std::string list;
    if (is_function) {
        const KindWords k =
            kind_words(result ? ir_type_from_ast(result)->kind : ir_type_from_sub_param(name, nullptr)->kind,
                       tsint_declared(name, result), 0);
        h.code = "f" + k.code;
        list = " AS " + k.text;
    } else {
        h.code = "s";
    }
    std::string texts;
    for (const Param& p : params) {
        const bool by_val = p.by_val && (own_module || role != ProcHeading::Role::Defined);
        std::string code = by_val ? "v" : "", text = by_val ? "BYVAL " : "";
        if (role != ProcHeading::Role::Defined && p.type && p.type->is_any) {
            code += "any";
            text += "ANY";
        } else if (const std::string record = resolve_param_udt(p.type.get()); !record.empty()) {
            const KindWords k = record_words(record, p.type->name);
            code += k.code;
            text += k.text;
        } else {
            const KindWords k = param_words(p.name, p.type.get());
            code += k.code;
            text += k.text;
        }
        if (p.is_array) {
            code += "a";
            text += "()";
        }
        h.code += "." + code;
        texts += (texts.empty() ? "" : ", ") + text;
        if (parts) parts->push_back({code, text});
    }
    h.text = std::string(role == ProcHeading::Role::Defined ? "" : "DECLARE ") + (is_function ? "FUNCTION " : "SUB ") +
             name + " (" + texts + ")" + list;
    return h;
}

template <typename Param>
void BasicLowerer::note_heading(ProcHeading::Role role, bool is_function, const std::string& name,
                                const std::vector<Param>& params, const ts::ast::Type* result,
                                const ts::ast::SourceSpan& at) {
    proc_headings.push_back(make_heading(role, is_function, name, params, result, at, false));
}

namespace {

std::vector<std::string> code_parts(const std::string& code) {
    std::vector<std::string> parts(1);
    for (char c : code) {
        if (c == '.') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

}  // namespace

bool heading_agrees(const std::string& declared, const std::string& defined) {
    if (declared == defined) return true;
    const std::vector<std::string> d = code_parts(declared), p = code_parts(defined);
    if (d.size() != p.size()) return false;
    for (size_t i = 0; i < d.size(); ++i) {
        if (d[i] == p[i]) continue;
        const bool by_val = d[i][0] == 'v';
        if (d[i].compare(by_val ? 1 : 0, 3, "any") != 0 || by_val != (p[i][0] == 'v') ||
            (d[i].back() == 'a') != (p[i].back() == 'a'))
            return false;
    }
    return true;
}

void BasicLowerer::note_any_call(const std::string& proc, const CallArgs& args, const ts::ast::AstNode* at) {
    auto found = proc_state->any_declares.find(sub_fn_key(proc));
    if (args.any_args.empty() || found == proc_state->any_declares.end()) return;
    ProcHeading h = found->second.heading;
    std::vector<KindWords> parts = found->second.parts;
    for (const auto& [i, passed] : args.any_args) {
        if (i >= parts.size()) continue;
        const bool array = parts[i].code.back() == 'a';
        parts[i] = {passed.code + (array ? "a" : ""), passed.text + (array ? "()" : "")};
    }
    std::string texts;
    h.code = h.code.substr(0, h.code.find('.'));
    for (const KindWords& part : parts) {
        h.code += "." + part.code;
        texts += (texts.empty() ? "" : ", ") + part.text;
    }
    if (!proc_state->any_call_codes.insert(h.key + " " + h.code).second) return;
    h.role = ProcHeading::Role::Called;
    h.text = (h.code[0] == 'f' ? "" : "CALL ") + proc + " (" + texts + ")" + h.text.substr(h.text.rfind(')') + 1);
    h.line = at->span.start.line;
    h.column = at->span.start.column;
    proc_headings.push_back(std::move(h));
}

// A DECLARE of a procedure this module defines is the procedure's heading for every call above
// the procedure, so it must say what the SUB or FUNCTION says; the words are those the build of
// several modules uses, with the two places in the module's own lines.
void BasicLowerer::check_own_declares(const std::vector<ProcHeading>& declares,
                                      const std::unordered_map<std::string, ProcHeading>& definitions) {
    auto place = [](const ProcHeading& h) {
        return h.text + " at " + std::to_string(h.line) + ":" + std::to_string(h.column);
    };
    for (const ProcHeading& d : declares) {
        auto definition = definitions.find(d.key);
        if (definition == definitions.end() || heading_agrees(d.code, definition->second.code)) continue;
        const bool function = definition->second.text.rfind("FUNCTION", 0) == 0;
        lowerer_error(std::string("the DECLARE does not match the ") + (function ? "FUNCTION" : "SUB") +
                      " it names: " + place(definition->second) + ", " + place(d));
    }
}

template void BasicLowerer::note_heading(ProcHeading::Role, bool, const std::string&,
                                         const std::vector<ts::ast::SubStmt::Parameter>&, const ts::ast::Type*,
                                         const ts::ast::SourceSpan&);
template ProcHeading BasicLowerer::make_heading(ProcHeading::Role, bool, const std::string&,
                                                const std::vector<ts::ast::SubStmt::Parameter>&, const ts::ast::Type*,
                                                const ts::ast::SourceSpan&, bool, std::vector<KindWords>*);
template void BasicLowerer::note_heading(ProcHeading::Role, bool, const std::string&,
                                         const std::vector<ts::ast::FunctionStmt::Parameter>&, const ts::ast::Type*,
                                         const ts::ast::SourceSpan&);
template ProcHeading BasicLowerer::make_heading(ProcHeading::Role, bool, const std::string&,
                                                const std::vector<ts::ast::FunctionStmt::Parameter>&,
                                                const ts::ast::Type*, const ts::ast::SourceSpan&, bool,
                                                std::vector<KindWords>*);
template void BasicLowerer::note_heading(ProcHeading::Role, bool, const std::string&,
                                         const std::vector<ts::ast::DeclareStmt::Parameter>&, const ts::ast::Type*,
                                         const ts::ast::SourceSpan&);
template ProcHeading BasicLowerer::make_heading(ProcHeading::Role, bool, const std::string&,
                                                const std::vector<ts::ast::DeclareStmt::Parameter>&,
                                                const ts::ast::Type*, const ts::ast::SourceSpan&, bool,
                                                std::vector<KindWords>*);
