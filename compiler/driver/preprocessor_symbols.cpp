/*
 * Stores symbols in a list beside an index of positions per name, and adds every entry through
 * append so that the two stay in step.
 */
#include "driver/preprocessor_symbols.h"

PreprocessorSymbols::PreprocessorSymbols(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) append(name, value);
}

const std::vector<std::size_t>& PreprocessorSymbols::positions(const std::string& name) const {
    // Shared empty list, so a miss can also return a reference that stays valid.
    static const std::vector<std::size_t> none;
    auto it = index_.find(name);
    return it == index_.end() ? none : it->second;
}

void PreprocessorSymbols::set(const std::string& name, const std::string& value, std::size_t from) {
    // Positions rise, so the first one not below from is the earliest match: with entries at 2 and
    // 11 and from 10, entry 11 changes.
    for (std::size_t i : positions(name)) {
        if (i >= from) {
            entries_[i].second = value;
            return;
        }
    }
    append(name, value);
}

void PreprocessorSymbols::append(const std::string& name, const std::string& value) {
    // The size before the entry is added is its position, so the index must be updated first.
    index_[name].push_back(entries_.size());
    entries_.emplace_back(name, value);
}
