// What declarations name: every TYPE an AS clause names must be declared, and no procedure may
// name one parameter twice. A TYPE that is not is told once, at its place; the build stops there,
// and no use of a variable, parameter or field of that type says anything more about it.
#include "semantic/resolver.h"

namespace ts::semantic {

namespace {

// The name without its suffix, upper-cased, and the suffix as written ("" for none).
std::pair<std::string, std::string> split_suffix(const std::string& name) {
    return {ts::lexer::stem_key(name), std::string(ts::lexer::spell_name(name).suffix)};
}

}  // namespace

bool Resolver::of_unknown_type(const TypeRef& type) const {
    return type && type->kind == TypeInfo::UserDefined && unknown_types.count(upper_ascii(type->type_name)) != 0;
}

void Resolver::report_unknown_type(const std::string& name, const ts::ast::SourceSpan& span) {
    unknown_types.insert(upper_ascii(name));
    report_error("Type '" + name + "' not defined", span);
}

void Resolver::check_type(const ts::ast::Type* type) {
    if (!type || type->category != ts::ast::Type::Category::UserDefined || type->name.rfind("GUI:", 0) == 0) return;
    if (symbol_table.lookup_udt(type->name) || !checked_types.insert(type).second) return;
    report_unknown_type(type->name, type->span);
}

template <class Params>
void Resolver::check_parameter_types(const Params& params) {
    for (const auto& p : params) check_type(p.type.get());
}

// The AS clauses of the program's top level: SUB, FUNCTION and DECLARE headings, TYPE fields and
// COMMON members (DIM, REDIM, STATIC and SHARED are checked where they stand).
void Resolver::check_declared_types(ts::ast::Program* prog) {
    for (auto& stmt : prog->statements) {
        ts::ast::Stmt* s = stmt.get();
        if (auto* sub = ts::ast::try_as<ts::ast::SubStmt>(s)) {
            check_parameter_types(sub->params);
        } else if (auto* func = ts::ast::try_as<ts::ast::FunctionStmt>(s)) {
            check_parameter_types(func->params);
            check_type(func->return_type.get());
        } else if (auto* decl = ts::ast::try_as<ts::ast::DeclareStmt>(s)) {
            check_parameter_types(decl->parameters);
            check_type(decl->return_type.get());
        } else if (auto* block = ts::ast::try_as<ts::ast::DeclareLibraryBlock>(s)) {
            for (auto& d : block->declarations) {
                if (!d) continue;
                check_parameter_types(d->parameters);
                check_type(d->return_type.get());
            }
        } else if (auto* type_decl = ts::ast::try_as<ts::ast::TypeDeclStmt>(s)) {
            for (const auto& field : type_decl->fields) check_type(field.type.get());
        } else if (auto* common = ts::ast::try_as<ts::ast::CommonStmt>(s)) {
            for (const auto& var : common->variables) check_type(var.type.get());
        }
    }
}

// x and x! are one parameter where SINGLE is the default, x% and x$ two; a name declared AS a type
// takes its name with every suffix.
template <class Params>
void Resolver::check_parameter_names(const Params& params, const std::string& procedure) {
    auto effective = [this](const std::pair<std::string, std::string>& split) {
        if (!split.second.empty() || split.first.empty()) return split.second;
        return std::string(1, "%&!#$@"[static_cast<int>(symbol_table.get_default_type(split.first[0]))]);
    };
    for (std::size_t i = 1; i < params.size(); ++i) {
        const auto second = split_suffix(params[i].name);
        for (std::size_t j = 0; j < i; ++j) {
            const auto first = split_suffix(params[j].name);
            if (first.first != second.first || params[j].is_array != params[i].is_array) continue;
            if (!params[i].type && !params[j].type && effective(first) != effective(second)) continue;
            report_error("Duplicate definition: " + params[i].name + " is already a parameter of " + procedure,
                         params[i].span);
            break;
        }
    }
}

template void Resolver::check_parameter_names(const std::vector<ts::ast::SubStmt::Parameter>&, const std::string&);
template void Resolver::check_parameter_names(const std::vector<ts::ast::FunctionStmt::Parameter>&, const std::string&);
template void Resolver::check_parameter_names(const std::vector<ts::ast::DeclareStmt::Parameter>&, const std::string&);

}  // namespace ts::semantic
