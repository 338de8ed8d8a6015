/*
 * Renders declaration statements. TYPE and DIM spell out their members, OPTION BASE its number,
 * and the rest print only their keywords, so two different CONST statements give the same text.
 */
#include "ast/stmt_decl.h"

#include "ast/render.h"

namespace ts::ast {

std::string DeclareStmt::to_string() const { return "DECLARE"; }
std::string DeclareLibraryBlock::to_string() const { return "DECLARE LIBRARY"; }

std::string TypeDeclStmt::to_string() const {
    std::string out = "TYPE " + name;
    for (const Field& f : fields) {
        // Each field begins with its own line feed, so the text needs none after the TYPE name and
        // END TYPE supplies the last one.
        out += "\n  " + f.name;
        // Dimensions 3 and 4 give "(3, 4)"; an array without recorded dimensions gives "()".
        if (f.is_array) {
            out += '(';
            for (std::size_t i = 0; i < f.dimensions.size(); ++i) {
                if (i) out += ", ";
                out += std::to_string(f.dimensions[i]);
            }
            out += ')';
        }
        out += " AS " + render::type(f.type);
    }
    out += "\nEND TYPE";
    return out;
}

// A dimension renders as its lower bound alone, or its upper bound when it was written without TO.
std::string DimStmt::to_string() const {
    std::string out = "DIM ";
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const Variable& v = variables[i];
        if (i) out += ", ";
        out += v.name;
        // An array written as name() has no bounds and so prints like a scalar. SHARED, a string
        // length and an initializer are not printed either.
        if (!v.bounds.empty()) {
            out += '(';
            for (std::size_t d = 0; d < v.bounds.size(); ++d) {
                if (d) out += ", ";
                const auto& [lower, upper] = v.bounds[d];
                // DIM a(1 TO 10, 5) gives "a(1, 5)". Both arms are lvalues of the same type, so
                // the choice is a reference and no unique_ptr is copied.
                out += render::expr(lower ? lower : upper);
            }
            out += ')';
        }
        // The type may come from a suffix or first letter, so AS can appear where the source had
        // none.
        if (v.type) out += " AS " + v.type->to_string();
    }
    return out;
}

std::string RedimStmt::to_string() const { return preserve ? "REDIM PRESERVE" : "REDIM"; }
std::string StaticStmt::to_string() const { return "STATIC"; }
std::string SharedStmt::to_string() const { return "SHARED"; }
std::string CommonStmt::to_string() const { return "COMMON"; }
std::string ConstStmt::to_string() const { return "CONST"; }
std::string EraseStmt::to_string() const { return "ERASE"; }
std::string DefTypeStmt::to_string() const { return "DEFtype"; }
std::string OptionBaseStmt::to_string() const { return "OPTION BASE " + std::to_string(base); }

}  // namespace ts::ast
