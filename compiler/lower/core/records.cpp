// Record types. A record never becomes one block of memory: each record variable is one scalar
// per field ("P.X") and each record array one array per field ("PTS.X"), so whole-record work is
// done field by field. A field whose type is another record is laid out inside the outer one:
// its fields are flattened under the field's name ("R.INNER.X"), however deep the nesting.
#include <functional>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::lower::upper_ascii;

namespace {

using TypeDecls = std::unordered_map<std::string, const ts::ast::TypeDeclStmt*>;

bool is_record_type(const ts::ast::Type* type) {
    return type && type->category == ts::ast::Type::Category::UserDefined;
}

}  // namespace

// Inner records are looked up among all TYPE blocks, so one may be declared after its user.
void BasicLowerer::prescan_udt_types(ts::ast::Program* program) {
    udt_layouts.clear();
    body.udt_of_name.clear();
    TypeDecls decls;
    // An array field's lower bounds are the OPTION BASE in force at its TYPE.
    std::unordered_map<const ts::ast::TypeDeclStmt*, int32_t> base_at;
    // Sized at once: growing rehashes every entry, and a program of many TYPEs pays that in cache misses.
    decls.reserve(program->types.size());
    base_at.reserve(program->types.size());
    udt_layouts.reserve(program->types.size());
    int32_t base = current_option_base;
    for (auto& stmt : program->statements) {
        if (auto* ob = ts::ast::try_as<ts::ast::OptionBaseStmt>(stmt.get())) base = ob->base;
        if (auto* t = ts::ast::try_as<ts::ast::TypeDeclStmt>(stmt.get())) {
            decls[upper_ascii(t->name)] = t;
            base_at[t] = base;
        }
    }
    std::function<void(UdtLayout&, const ts::ast::TypeDeclStmt*, const std::string&, int)> add_fields;
    add_fields = [&](UdtLayout& layout, const ts::ast::TypeDeclStmt* decl, const std::string& prefix, int depth) {
        for (const auto& f : decl->fields) {
            std::string name = prefix + upper_ascii(f.name);
            const ts::ast::Type* type = f.type.get();
            if (f.is_array) {
                add_array_field(layout, decl, static_cast<size_t>(&f - decl->fields.data()), name, base_at[decl]);
                continue;
            }
            if (is_record_type(type) && ir_type_from_ast(type)->kind == ts::ir::IrTypeKind::Float &&
                upper_ascii(type->name) != "SINGLE") {
                auto inner = decls.find(upper_ascii(type->name));
                if (inner == decls.end()) {
                    lowerer_error("TYPE " + decl->name + ": field " + f.name + " has the unknown type " + type->name);
                } else if (depth >= 16) {
                    lowerer_error("TYPE " + decl->name + ": records nested too deeply (a TYPE inside itself?)");
                } else {
                    layout.inner_records.emplace_back(name, inner->first);
                    add_fields(layout, inner->second, name + ".", depth + 1);
                }
                continue;
            }
            UdtFieldInfo info;
            info.name = name;
            if (type && type->is_fixed_string) {
                info.type = IrType::get_string();
                info.is_fixed_string = true;
                info.fixed_length = type->fixed_length > 0 ? static_cast<uint32_t>(type->fixed_length) : 0;
            } else {
                info.type = ir_type_from_ast(type);
                info.kind = type ? static_cast<int32_t>(type->int_kind) : 0;
            }
            layout.fields.push_back(std::move(info));
        }
    };
    for (auto& stmt : program->statements) {
        auto* t = ts::ast::try_as<ts::ast::TypeDeclStmt>(stmt.get());
        if (!t) continue;
        std::string key = upper_ascii(t->name);
        if (decls[key] != t) continue;
        UdtLayout layout;
        layout.name = t->name;
        add_fields(layout, t, "", 0);
        udt_layouts[std::move(key)] = std::move(layout);
    }
}

// An array field of constant bounds; its elements are fields of the element type.
void BasicLowerer::add_array_field(UdtLayout& layout, const ts::ast::TypeDeclStmt* decl, size_t field,
                                   const std::string& name, int32_t base) {
    const ts::ast::TypeDeclStmt::Field& f = decl->fields[field];
    const std::string where = " at " + ts::lower::position_of(decl);
    if (f.dimensions.empty()) {
        lowerer_error("TYPE " + decl->name + ": array field " + f.name + "() needs its bounds, as in " + f.name +
                      "(10)" + where);
        return;
    }
    if (is_record_type(f.type.get())) {
        lowerer_error("TYPE " + decl->name + ": array field " + f.name + " of records is not supported yet" + where);
        return;
    }
    UdtArrayField a;
    a.element.name = name;
    a.type = f.type;
    if (f.type && f.type->is_fixed_string) {
        a.element.type = IrType::get_string();
        a.element.is_fixed_string = true;
        a.element.fixed_length = f.type->fixed_length > 0 ? static_cast<uint32_t>(f.type->fixed_length) : 0;
    } else {
        a.element.type = ir_type_from_ast(f.type.get());
        a.element.kind = f.type ? static_cast<int32_t>(f.type->int_kind) : 0;
    }
    int64_t total = 1;
    for (int32_t upper : f.dimensions) {
        const int64_t count = int64_t{upper} - base + 1;
        total *= std::max<int64_t>(count, 1);
        if (count < 1 || total > 32767) {
            lowerer_error("TYPE " + decl->name + ": array field " + f.name + " has " +
                          (count < 1 ? "an upper bound below its lower bound" : "more than 32767 elements") + where);
            return;
        }
        a.dims.push_back(ArrayDim{base, static_cast<int32_t>(count)});
    }
    layout.array_fields.push_back(std::move(a));
}

// Bytes of a field as a record holds it (RANDOM files, LEN): no padding between fields.
uint32_t BasicLowerer::udt_field_byte_size(const UdtFieldInfo& field) const {
    if (field.is_fixed_string) return field.fixed_length;
    switch (field.kind & 0xFF) {
    case 1:
    case 2: return 1;
    case 3: return 2;
    case 4: return 4;
    case 5:
    case 6: return 8;
    case 7:
    case 8: {
        uint32_t width = static_cast<uint32_t>(field.kind) >> 8;
        return width == 0 ? 1 : (width + 7) / 8;
    }
    case 0: break;
    default: return 0;
    }
    switch (field.type ? field.type->kind : ts::ir::IrTypeKind::Float) {
    case ts::ir::IrTypeKind::Double:
    case ts::ir::IrTypeKind::Currency: return 8;
    case ts::ir::IrTypeKind::Int32: return 2;
    default: return 4;
    }
}

uint32_t BasicLowerer::compute_udt_byte_size(const UdtLayout& layout) const {
    uint32_t total = 0;
    for (const auto& f : layout.fields) total += udt_field_byte_size(f);
    for (const auto& a : layout.array_fields) {
        uint32_t n = 1;
        for (const ArrayDim& d : a.dims) n *= static_cast<uint32_t>(d.count);
        total += n * udt_field_byte_size(a.element);
    }
    return total;
}

const BasicLowerer::UdtLayout* BasicLowerer::udt_layout(const std::string& type_name) const {
    auto it = udt_layouts.find(type_name);
    return it == udt_layouts.end() || it->second.fields.empty() ? nullptr : &it->second;
}

// Records with array fields are built as single variables only; other uses are refused where
// they stand rather than leaving the arrays behind.
bool BasicLowerer::refuse_array_fields(const std::string& type_name, const std::string& use,
                                       const ts::ast::SourceSpan& at) {
    auto it = udt_layouts.find(type_name);
    if (it == udt_layouts.end() || it->second.array_fields.empty()) return false;
    lowerer_error(use + " (TYPE " + type_name + " has array fields) is not supported yet at " +
                  std::to_string(at.start.line) + ":" + std::to_string(at.start.column));
    return true;
}

// A record used whole (copied, swapped, passed, written to a file).
std::string BasicLowerer::whole_record_of(ts::ast::Expr* expr) {
    std::string record = udt_record_of(expr);
    if (!record.empty() && refuse_array_fields(record, "The whole record " + expr->to_string(), expr->span)) return "";
    return record;
}

bool BasicLowerer::udt_scalar_name(const std::string& upper_name, const std::string& type_name) {
    if (find_const(upper_name)) return false;
    if (!body.arrays.count(upper_name)) return true;
    const UdtLayout* layout = udt_layout(type_name);
    return layout && body.variables.count(upper_name + "." + layout->fields.front().name);
}

int32_t BasicLowerer::udt_field_tsint(const std::string& upper_name, const std::string& field) const {
    auto type = body.udt_of_name.find(upper_name);
    if (type == body.udt_of_name.end()) return 0;
    const UdtLayout* layout = udt_layout(type->second);
    if (!layout) return 0;
    for (const auto& f : layout->fields)
        if (f.name == field) return f.kind;
    return 0;
}

std::string BasicLowerer::udt_temp_record(const std::string& type_name, const std::string& tag) {
    const std::string name = "__UDT_" + tag + "_" + type_name;
    const UdtLayout* layout = udt_layout(type_name);
    if (!layout || body.variables.count(name + "." + layout->fields.front().name)) return name;
    ts::ast::DimStmt dim;
    ts::ast::DimStmt::Variable v;
    v.name = name;
    v.type = std::make_shared<ts::ast::Type>();
    v.type->category = ts::ast::Type::Category::UserDefined;
    v.type->name = type_name;
    dim.variables.push_back(std::move(v));
    // The temporary holds nothing from one statement to the next, so in a STATIC procedure too it
    // is an ordinary local: a kept record would set up its STRING * n buffers in blocks of their
    // own, which the initialisation point cannot take over.
    const bool was_static = body.static_procedure;
    body.static_procedure = false;
    ts::ir::BasicBlock* at = builder.current_block;
    const VarInitMark mark = var_init_mark();
    lower_dim(&dim);
    body.static_procedure = was_static;
    if (builder.current_block == at) hoist_to_var_init(mark);
    return name;
}

// Each field is an ordinary assignment, so it gets the conversions and string ownership of LET.
void BasicLowerer::udt_copy_record(std::unique_ptr<ts::ast::Expr>& dest, std::unique_ptr<ts::ast::Expr>& src,
                                   const std::string& type_name) {
    const UdtLayout* layout = udt_layout(type_name);
    if (!layout) return;
    std::vector<const ts::ast::Expr*> kept = keep_record_subscripts(dest.get(), false);
    for (const ts::ast::Expr* node : keep_record_subscripts(src.get(), false)) kept.push_back(node);
    for (const auto& f : layout->fields) {
        auto to = std::make_unique<ts::ast::MemberAccessExpr>();
        to->object = std::move(dest);
        to->member = f.name;
        to->span = to->object->span;
        auto from = std::make_unique<ts::ast::MemberAccessExpr>();
        from->object = std::move(src);
        from->member = f.name;
        from->span = from->object->span;
        ts::ast::LetStmt let;
        let.span = to->span;
        let.target = std::move(to);
        let.value = std::move(from);
        lower_let(&let);
        dest = std::move(static_cast<ts::ast::MemberAccessExpr*>(let.target.get())->object);
        src = std::move(static_cast<ts::ast::MemberAccessExpr*>(let.value.get())->object);
    }
    release_kept(kept);
}
