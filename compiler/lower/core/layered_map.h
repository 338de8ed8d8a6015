// A procedure's names over the module's. While a SUB or FUNCTION is lowered its variables,
// arrays, constants, record names and FIELD widths are its own map laid over what it sees of the
// module's: every entry of the module's map, or only those a set of keys lets through (what DIM
// SHARED makes visible). An entry of the module's is copied into the procedure's the first time
// it is looked up, so the procedure changes its copy and never the module's; what the body never
// names is never copied, so a procedure starts at no cost however many names the module has.
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace ts::lower {

template <class V>
class LayeredMap {
public:
    using Map = std::unordered_map<std::string, V>;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    // Lays this map over `outer`, all of it or only the keys in `only`; both must outlive it.
    void show(const Map* outer, const std::unordered_set<std::string>* only = nullptr) {
        outer_ = outer;
        only_ = only;
        hidden_.clear();
    }
    // Whether the key is one of the module's this map shows and has not taken over or dropped.
    bool shows(const std::string& key) const {
        return outer_ && (!only_ || only_->count(key)) && !hidden_.count(key) && outer_->count(key);
    }

    iterator find(const std::string& key) { return take(key); }
    const_iterator find(const std::string& key) const { return take(key); }
    iterator end() { return own_.end(); }
    const_iterator end() const { return own_.end(); }
    // Walking the whole map takes over every entry of the module's it shows.
    iterator begin() { return take_all(), own_.begin(); }
    const_iterator begin() const { return take_all(), own_.begin(); }
    std::size_t count(const std::string& key) const { return own_.count(key) || shows(key) ? 1 : 0; }

    V& operator[](const std::string& key) {
        auto it = take(key);
        return it != own_.end() ? it->second : own_[key];
    }
    V& at(const std::string& key) { return checked(key)->second; }
    const V& at(const std::string& key) const { return checked(key)->second; }
    std::pair<iterator, bool> emplace(const std::string& key, V value) {
        auto it = take(key);
        if (it != own_.end()) return {it, false};
        return own_.emplace(key, std::move(value));
    }
    std::size_t erase(const std::string& key) {
        const bool shown = shows(key);
        if (shown) hidden_.insert(key);
        return own_.erase(key) || shown ? 1 : 0;
    }
    void clear() {
        own_.clear();
        show(nullptr);
    }

    // The module's entry under the key when this map shows it and has not taken it over yet.
    const V* shown(const std::string& key) const { return own_.count(key) || !shows(key) ? nullptr : &outer_->at(key); }

    // Every entry, the module's it shows included.
    const Map& all() const { return take_all(), own_; }
    // Only what the procedure holds itself so far.
    const Map& own() const { return own_; }

private:
    mutable Map own_;
    const Map* outer_ = nullptr;
    const std::unordered_set<std::string>* only_ = nullptr;
    std::unordered_set<std::string> hidden_;  // the module's keys this map erased

    iterator take(const std::string& key) const {
        auto it = own_.find(key);
        if (it != own_.end() || !shows(key)) return it;
        return own_.emplace(key, outer_->at(key)).first;
    }
    iterator checked(const std::string& key) const {
        auto it = take(key);
        if (it == own_.end()) throw std::out_of_range("LayeredMap::at: " + key);
        return it;
    }
    void take_all() const {
        if (!outer_) return;
        for (const auto& [key, value] : *outer_)
            if (!own_.count(key) && shows(key)) own_.emplace(key, value);
    }
};

}  // namespace ts::lower
