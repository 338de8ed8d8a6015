#include "semantic/expr_records.h"

#include <algorithm>
#include <iterator>

#include "lexer/huge_pages.h"

namespace ts::semantic {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kFirstCapacity = 1024;

// Doubles the room by hand so that each new buffer gets the huge-page advice before anything is
// written to it.
void make_room(std::vector<ExprRecords::Record>& records) {
    if (records.size() < records.capacity()) return;
    std::vector<ExprRecords::Record> bigger;
    bigger.reserve(std::max(kFirstCapacity, records.capacity() * 2));
    ts::lexer::advise_huge_pages(bigger.data(), bigger.capacity() * sizeof(ExprRecords::Record));
    bigger.insert(bigger.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    records.swap(bigger);
}

}  // namespace

// The slot names this table's record when the record there is the node's; a slot written by
// another table names some other record or none, and the node is then looked up on the side.
std::size_t ExprRecords::index_of(const ts::ast::Expr* expr) const {
    std::size_t slot = expr->record_slot;
    if (slot != 0 && slot <= records_.size() && records_[slot - 1].expr == expr) return slot - 1;
    if (elsewhere_.empty()) return kNone;
    auto it = elsewhere_.find(expr);
    return it == elsewhere_.end() ? kNone : it->second;
}

const ExprRecords::Record* ExprRecords::find(const ts::ast::Expr* expr) const {
    if (expr == nullptr) return nullptr;
    std::size_t index = index_of(expr);
    return index == kNone ? nullptr : &records_[index];
}

ExprRecords::Record& ExprRecords::operator[](const ts::ast::Expr* expr) {
    std::size_t index = index_of(expr);
    if (index != kNone) return records_[index];
    index = records_.size();
    make_room(records_);
    records_.push_back(Record{expr, nullptr, nullptr});
    if (expr->record_slot == 0) expr->record_slot = static_cast<std::uint32_t>(index + 1);
    else elsewhere_.emplace(expr, index);
    return records_.back();
}

}  // namespace ts::semantic
