// CONST: every value is computed while compiling and kept in the constant map; no code.
//
// A value that is not constant, or that does not fit the type its name's suffix gives, is a
// compile-time error naming the constant: a silently wrapped or zeroed constant is a wrong program.
#include <cmath>
#include <limits>

#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/name_text.h"

namespace {

char suffix_of(const std::string& name) {
    if (name.empty()) return 0;
    char c = name.back();
    return c == '%' || c == '&' || c == '!' || c == '#' || c == '$' || c == '@' ? c : 0;
}

}  // namespace

// A constant exists from its own definition on: CONST V = W, W = 7 names W before it is one.
void BasicLowerer::lower_const(ts::ast::ConstStmt* stmt) {
    const std::string where = "line " + std::to_string(stmt->span.start.line) + ": ";
    for (auto& item : stmt->constants) {
        // A constant in error still exists (as 0), so that its uses report nothing more.
        ConstVal zero;
        zero.kind = ConstKind::Integer;
        ConstVal value;
        if (!fold_const(item.value.get(), value)) {
            lowerer_error(where + "Invalid constant " + item.name);
            constants[ts::lower::upper_ascii(item.name)] = zero;
            continue;
        }
        const char suffix = suffix_of(item.name);
        if ((value.kind == ConstKind::String) != (suffix == '$') && suffix != 0) {
            report_type_mismatch(item.value.get());
            constants[ts::lower::upper_ascii(item.name)] = zero;
            continue;
        }
        if (value.kind != ConstKind::String && suffix != 0) {
            const double d = const_dbl(value);
            const double nearest = value.kind == ConstKind::Integer || value.kind == ConstKind::Long
                                       ? static_cast<double>(value.ival)
                                       : std::nearbyint(d);
            ConstVal typed;
            bool fits = true;
            switch (suffix) {
            case '%':
                fits = nearest >= -32768.0 && nearest <= 32767.0;
                typed.kind = ConstKind::Integer;
                typed.ival = fits ? static_cast<int64_t>(nearest) : 0;
                break;
            case '&':
                fits = nearest >= -2147483648.0 && nearest <= 2147483647.0;
                typed.kind = ConstKind::Long;
                typed.ival = fits ? static_cast<int64_t>(nearest) : 0;
                break;
            case '!':
                fits = !std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max();
                typed.kind = ConstKind::Single;
                typed.dval = static_cast<float>(d);
                break;
            case '@':
                fits = std::fabs(d) < 922337203685477.0;
                typed.kind = ConstKind::Currency;
                typed.ival = fits ? static_cast<int64_t>(d >= 0 ? d * 10000.0 + 0.5 : d * 10000.0 - 0.5) : 0;
                break;
            default:
                typed.kind = ConstKind::Double;
                typed.dval = d;
                break;
            }
            if (!fits) {
                lowerer_error(where + "Overflow in constant " + item.name);
                constants[ts::lower::upper_ascii(item.name)] = zero;
                continue;
            }
            value = typed;
        }
        constants[ts::lower::upper_ascii(item.name)] = value;
    }
}
