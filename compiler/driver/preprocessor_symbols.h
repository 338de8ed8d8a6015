// The symbols that $IF conditions test: the ten predefined ones, then those that $LET set, in the
// order they were first set. A name may stand more than once (a $LET of a predefined name adds a
// second entry), and the conditions look at every entry of a name; an index from name to
// positions keeps each lookup independent of how many symbols a program defines.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class PreprocessorSymbols {
public:
    using Entry = std::pair<std::string, std::string>;

    PreprocessorSymbols() = default;
    PreprocessorSymbols(std::initializer_list<Entry> entries);

    std::size_t size() const { return entries_.size(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // Positions of the entries named name, in list order; empty when there is none.
    const std::vector<std::size_t>& positions(const std::string& name) const;

    // Gives the first entry named name at or after position `from` the value, else appends one.
    void set(const std::string& name, const std::string& value, std::size_t from);

private:
    void append(const std::string& name, const std::string& value);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::vector<std::size_t>> index_;
};
