#include "semantic/expr_records.h"

#include <cstdint>

namespace ts::semantic {

namespace {

constexpr std::size_t kFirstCapacity = 1024;

}  // namespace

// Linear probing from a multiplicative hash of the address; the table is never more than 3/4 full,
// so a free slot always ends the probe.
std::size_t ExprRecords::slot_of(const ts::ast::Expr* expr) const {
    std::size_t mask = slots_.size() - 1;
    auto bits = reinterpret_cast<std::uintptr_t>(expr) >> 4;
    std::size_t slot = static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ULL) >> 20 & mask;
    while (slots_[slot].expr != nullptr && slots_[slot].expr != expr) slot = (slot + 1) & mask;
    return slot;
}

const ExprRecords::Record* ExprRecords::find(const ts::ast::Expr* expr) const {
    if (slots_.empty() || expr == nullptr) return nullptr;
    const Record& record = slots_[slot_of(expr)];
    return record.expr == expr ? &record : nullptr;
}

ExprRecords::Record& ExprRecords::operator[](const ts::ast::Expr* expr) {
    if ((used_ + 1) * 4 > slots_.size() * 3) grow();
    Record& record = slots_[slot_of(expr)];
    if (record.expr == nullptr) {
        record.expr = expr;
        ++used_;
    }
    return record;
}

void ExprRecords::grow() {
    std::vector<Record> old = std::move(slots_);
    slots_ = std::vector<Record>(old.empty() ? kFirstCapacity : old.size() * 2);
    for (Record& record : old)
        if (record.expr != nullptr) slots_[slot_of(record.expr)] = std::move(record);
}

}  // namespace ts::semantic
