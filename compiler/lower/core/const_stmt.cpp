// CONST: every value is computed while compiling and kept in the constant map; no code.
//
// A value that is not constant, or that does not fit the type its name's suffix gives, is a
// compile-time error naming the constant: a silently wrapped or zeroed constant is a wrong program.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

namespace {

// The whole type suffix a name ends in ("&&", "~%", "$"), or "" without one.
std::string suffix_of(const std::string& name) {
    size_t start = name.size();
    while (start > 0 && std::string_view("%&!#$@~").find(name[start - 1]) != std::string_view::npos) --start;
    return name.substr(start);
}

// The whole-number range of an integer suffix; false for the other suffixes.
bool integer_range(const std::string& suffix, double& low, double& high) {
    static const struct {
        const char* suffix;
        double low, high;
    } kRanges[] = {
        {"%", -32768.0, 32767.0},
        {"&", -2147483648.0, 2147483647.0},
        {"&&", -9223372036854775808.0, 9223372036854774784.0},
        {"%%", -128.0, 127.0},
        {"~%%", 0.0, 255.0},
        {"~%", 0.0, 65535.0},
        {"~&", 0.0, 4294967295.0},
        {"~&&", 0.0, 9223372036854774784.0},
    };
    for (const auto& r : kRanges)
        if (suffix == r.suffix) {
            low = r.low;
            high = r.high;
            return true;
        }
    return false;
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
        fold_overflowed();
        if (!fold_const(item.value.get(), value)) {
            lowerer_error(where + (fold_overflowed() ? "Overflow in constant " : "Invalid constant ") + item.name);
            body.constants[ts::lower::upper_ascii(item.name)] = zero;
            continue;
        }
        const std::string suffix = suffix_of(item.name);
        if ((value.kind == ConstKind::String) != (suffix == "$") && !suffix.empty()) {
            report_type_mismatch(item.value.get());
            body.constants[ts::lower::upper_ascii(item.name)] = zero;
            continue;
        }
        if (value.kind != ConstKind::String && !suffix.empty()) {
            const double d = const_dbl(value);
            const double nearest = value.kind == ConstKind::Integer || value.kind == ConstKind::Long
                                       ? static_cast<double>(value.ival)
                                       : std::nearbyint(d);
            ConstVal typed;
            bool fits = true;
            double low = 0, high = 0;
            const char last = integer_range(suffix, low, high) ? '%' : suffix.back();
            switch (last) {
            case '%':
                fits = nearest >= low && nearest <= high;
                typed.kind = suffix == "%" ? ConstKind::Integer : ConstKind::Long;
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
                body.constants[ts::lower::upper_ascii(item.name)] = zero;
                continue;
            }
            value = typed;
        }
        body.constants[ts::lower::upper_ascii(item.name)] = value;
    }
}
