// A block's instructions, in order. The lowering sets up storage at one place of a block (where
// the variables are initialised) while it appends the code that follows, so the list is kept as
// two runs: inserting where the last insertion went, and appending, each cost the same however
// long the block has grown; inserting elsewhere costs what it would in one vector.
#pragma once

#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "ir/instruction.h"

namespace ts::ir {

class InstructionList {
public:
    using Ptr = std::unique_ptr<Instruction>;

    template <class List, class Ref>
    class Iter {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Ptr;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Ref>*;
        using reference = Ref;

        Iter() = default;
        Iter(List* list, std::size_t index) : list_(list), index_(index) {}
        // A mutable position converts to a read-only one.
        template <class L, class R>
        Iter(const Iter<L, R>& other) : list_(other.list_), index_(other.index_) {}

        reference operator*() const { return (*list_)[index_]; }
        pointer operator->() const { return &(*list_)[index_]; }
        reference operator[](difference_type n) const { return (*list_)[index_ + n]; }
        Iter& operator++() { return ++index_, *this; }
        Iter operator++(int) { return {list_, index_++}; }
        Iter& operator--() { return --index_, *this; }
        Iter operator--(int) { return {list_, index_--}; }
        Iter& operator+=(difference_type n) { return index_ += n, *this; }
        Iter& operator-=(difference_type n) { return index_ -= n, *this; }
        friend Iter operator+(Iter it, difference_type n) { return it += n; }
        friend Iter operator+(difference_type n, Iter it) { return it += n; }
        friend Iter operator-(Iter it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iter& a, const Iter& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.index_ == b.index_; }
        friend auto operator<=>(const Iter& a, const Iter& b) { return a.index_ <=> b.index_; }
        std::size_t index() const { return index_; }

    private:
        template <class, class>
        friend class Iter;
        List* list_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = Iter<InstructionList, Ptr&>;
    using const_iterator = Iter<const InstructionList, const Ptr&>;

    std::size_t size() const { return head_.size() + tail_.size() - tail_start_; }
    bool empty() const { return size() == 0; }
    Ptr& operator[](std::size_t i) { return i < head_.size() ? head_[i] : tail_[tail_start_ + i - head_.size()]; }
    const Ptr& operator[](std::size_t i) const {
        return i < head_.size() ? head_[i] : tail_[tail_start_ + i - head_.size()];
    }
    Ptr& front() { return (*this)[0]; }
    const Ptr& front() const { return (*this)[0]; }
    Ptr& back() { return (*this)[size() - 1]; }
    const Ptr& back() const { return (*this)[size() - 1]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(Ptr inst) { tail_.push_back(std::move(inst)); }
    void pop_back();
    iterator insert(const_iterator at, Ptr inst);
    iterator erase(const_iterator at) { return erase(at, at + 1); }
    iterator erase(const_iterator first, const_iterator last);
    void clear();

private:
    // The instructions are head_, then tail_ from tail_start_ on (the slots before it were moved
    // into head_ and are reused or dropped later).
    std::vector<Ptr> head_;
    std::vector<Ptr> tail_;
    std::size_t tail_start_ = 0;

    void move_split_to(std::size_t index);
};

}  // namespace ts::ir
