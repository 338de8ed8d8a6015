// What semantic analysis learnt about each expression node: the symbol it names and its type.
// Programs have millions of expression nodes, so the records sit in one array in the order they
// were made, and each node keeps its record's number in the slot it has for that (`record_slot`):
// a look-up is one array index, with no hashing and no probing through memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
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
    std::size_t size() const { return records_.size(); }

private:
    std::size_t index_of(const ts::ast::Expr* expr) const;

    std::vector<Record> records_;
    // Nodes whose slot another table holds (two analyses of one tree); empty otherwise.
    std::unordered_map<const ts::ast::Expr*, std::size_t> elsewhere_;
};

}  // namespace ts::semantic
