// What semantic analysis learnt about each expression node: the symbol it names and its type.
// Programs have millions of expression nodes, so the records sit in one open-addressing array
// keyed by node address instead of a node-based map with an allocation per expression.
#pragma once

#include <cstddef>
#include <vector>

#include "semantic/symbol.h"

namespace ts::semantic {

class ExprRecords {
public:
    struct Record {
        const ts::ast::Expr* expr = nullptr;
        Symbol* symbol = nullptr;
        TypeRef type;
    };

    // The node's record, or null when nothing was recorded for it.
    const Record* find(const ts::ast::Expr* expr) const;
    // The node's record, made empty the first time.
    Record& operator[](const ts::ast::Expr* expr);
    std::size_t size() const { return used_; }

private:
    std::size_t slot_of(const ts::ast::Expr* expr) const;
    void grow();

    std::vector<Record> slots_;
    std::size_t used_ = 0;
};

}  // namespace ts::semantic
