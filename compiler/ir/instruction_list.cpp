#include "ir/instruction_list.h"

#include <algorithm>

namespace ts::ir {

void InstructionList::pop_back() {
    if (tail_.size() > tail_start_) tail_.pop_back();
    else head_.pop_back();
    if (tail_.size() == tail_start_) tail_.clear(), tail_start_ = 0;
}

// Where the split lies, inserting costs nothing; past it, the split moves up when that is cheaper
// than making room in the rest of the block.
InstructionList::iterator InstructionList::insert(const_iterator at, Ptr inst) {
    const std::size_t index = at.index(), split = head_.size();
    if (index < split) {
        head_.insert(head_.begin() + static_cast<std::ptrdiff_t>(index), std::move(inst));
    } else if (index == split || index - split <= size() - index) {
        move_split_to(index);
        head_.push_back(std::move(inst));
    } else {
        tail_.insert(tail_.begin() + static_cast<std::ptrdiff_t>(tail_start_ + index - split), std::move(inst));
    }
    return {this, index};
}

InstructionList::iterator InstructionList::erase(const_iterator first, const_iterator last) {
    const std::size_t from = first.index(), to = last.index(), split = head_.size();
    if (from >= split) {
        tail_.erase(tail_.begin() + static_cast<std::ptrdiff_t>(tail_start_ + from - split),
                    tail_.begin() + static_cast<std::ptrdiff_t>(tail_start_ + to - split));
    } else {
        if (to > split) {
            tail_.erase(tail_.begin() + static_cast<std::ptrdiff_t>(tail_start_),
                        tail_.begin() + static_cast<std::ptrdiff_t>(tail_start_ + to - split));
        }
        head_.erase(head_.begin() + static_cast<std::ptrdiff_t>(from),
                    head_.begin() + static_cast<std::ptrdiff_t>(std::min(to, split)));
    }
    if (tail_.size() == tail_start_) tail_.clear(), tail_start_ = 0;
    return {this, from};
}

void InstructionList::clear() {
    head_.clear();
    tail_.clear();
    tail_start_ = 0;
}

// Only ever up: the slots the tail gives up stay until they are half of it.
void InstructionList::move_split_to(std::size_t index) {
    for (std::size_t split = head_.size(); split < index; ++split) head_.push_back(std::move(tail_[tail_start_++]));
    if (tail_.size() == tail_start_) {
        tail_.clear(), tail_start_ = 0;
    } else if (tail_start_ > 32 && 2 * tail_start_ > tail_.size()) {
        tail_.erase(tail_.begin(), tail_.begin() + static_cast<std::ptrdiff_t>(tail_start_));
        tail_start_ = 0;
    }
}

}  // namespace ts::ir
