/*
 * Numbers IR values as they are constructed, builds constants and answers questions about their
 * contents. Construction order decides the ids that unnamed values show. The factories pair an
 * IrType with a variant alternative; the queries and conversions then dispatch on that alternative
 * and don't consult the type. Text is appended to a fresh string by the text_form functions.
 */
#include "ir/value.h"

#include <cstdint>
#include <type_traits>

#include "ir/text_form.h"

namespace ts::ir {

namespace {
// The last id handed out. Per thread, and restarted by every new module, so the numbers a listing
// shows never depend on what was built before.
thread_local uint32_t last_id = 0;
}  // namespace

// Named values use up a number too: after a restart, an unnamed value, a named one and another
// unnamed one get 1, 2 and 3, and the last prints as %3.
Value::Value(Kind kind, std::shared_ptr<IrType> type, std::string name)
    : type(std::move(type)), name(std::move(name)), id(++last_id), kind(kind) {}

// Resets the calling thread's counter and leaves existing values alone, so ids can repeat between
// values made before and after it.
void Value::restart_numbering() { last_id = 0; }

std::string Value::to_string() const {
    std::string out;
    text::append_value_ref(out, *this);
    return out;
}

std::string Value::to_llvm() const { return to_string(); }

Constant::Constant(std::shared_ptr<IrType> type) : Value(Kind::Constant, std::move(type), {}) {}

namespace {
// T picks the variant alternative, so the callers' casts fix the stored width: int64(5) holds an
// int64_t, not an int32_t.
template <typename T>
std::unique_ptr<Constant> make_constant(std::shared_ptr<IrType> type, T v) {
    auto c = std::make_unique<Constant>(std::move(type));
    c->value = std::move(v);
    return c;
}
}  // namespace

std::unique_ptr<Constant> Constant::int32(int v) { return make_constant(IrType::get_int32(), static_cast<int32_t>(v)); }
std::unique_ptr<Constant> Constant::int64(long long v) {
    return make_constant(IrType::get_int64(), static_cast<int64_t>(v));
}
std::unique_ptr<Constant> Constant::float32(float v) { return make_constant(IrType::get_float(), v); }
std::unique_ptr<Constant> Constant::float64(double v) { return make_constant(IrType::get_double(), v); }
std::unique_ptr<Constant> Constant::boolean(bool v) { return make_constant(make_type(IrTypeKind::Bool), v); }
// The amount comes already scaled: 1.25 is passed as 12500, and as_int64 and as_double return
// 12500 as well.
std::unique_ptr<Constant> Constant::currency(long long ten_thousandths) {
    return make_constant(IrType::get_currency(), static_cast<int64_t>(ten_thousandths));
}
std::unique_ptr<Constant> Constant::string_val(const std::string& text) {
    return make_constant(IrType::get_string(), text);
}
// Leaves the variant at its default, an int32_t of 0, so is_zero holds for a null of whatever
// type.
std::unique_ptr<Constant> Constant::null(std::shared_ptr<IrType> type) {
    return std::make_unique<Constant>(std::move(type));
}

namespace {
// Converts a floating value to int64 without undefined behaviour: truncation toward zero, NaN to 0,
// out-of-range values clamped.
int64_t truncate_to_int64(double d) {
    // NaN fails both comparisons below and would reach the cast, so it has to be caught first.
    if (d != d) return 0;
    // The literal rounds to 2^63 as a double, the first value that no longer fits; the next double
    // below it converts exactly.
    if (d >= 9223372036854775807.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(d);
}
}  // namespace

// Negative zero counts as zero and NaN doesn't; a string is never zero, whatever its text.
bool Constant::is_zero() const {
    return std::visit(
        [](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return false;
            else if constexpr (std::is_same_v<T, bool>) return !v;
            else return v == 0;
        },
        value);
}

bool Constant::is_one() const {
    return std::visit(
        [](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return false;
            else if constexpr (std::is_same_v<T, bool>) return v;
            else return v == 1;
        },
        value);
}

// 2.9 gives 2, -2.9 gives -2 and true gives 1; strings aren't parsed, so "12" gives 0.
int64_t Constant::as_int64() const {
    return std::visit(
        [](const auto& v) -> int64_t {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return 0;
            else if constexpr (std::is_floating_point_v<T>) return truncate_to_int64(v);
            else return static_cast<int64_t>(v);
        },
        value);
}

// An int64 beyond 2^53 may round: 9007199254740993 becomes 9007199254740992.
double Constant::as_double() const {
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return 0.0;
            else return static_cast<double>(v);
        },
        value);
}

std::string Constant::to_string() const {
    std::string out;
    text::append_constant(out, *this);
    return out;
}

std::string Constant::to_llvm() const { return to_string(); }

}  // namespace ts::ir
