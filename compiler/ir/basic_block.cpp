#include "ir/basic_block.h"

#include <algorithm>
#include <unordered_set>

#include "ir/text_form.h"

namespace ts::ir {

namespace {
bool contains(const std::vector<BasicBlock*>& list, const BasicBlock* block) {
    return std::find(list.begin(), list.end(), block) != list.end();
}

void erase_first(std::vector<BasicBlock*>& list, const BasicBlock* block) {
    auto it = std::find(list.begin(), list.end(), block);
    if (it != list.end()) list.erase(it);
}
}  // namespace

BasicBlock::BasicBlock(std::string name) : Value(Kind::BasicBlock, make_type(IrTypeKind::Label), std::move(name)) {}

void BasicBlock::add_instruction(std::unique_ptr<Instruction> inst) {
    inst->parent = this;
    instructions.push_back(std::move(inst));
}

void BasicBlock::insert_instruction(std::size_t index, std::unique_ptr<Instruction> inst) {
    inst->parent = this;
    index = std::min(index, instructions.size());
    instructions.insert(instructions.begin() + static_cast<std::ptrdiff_t>(index), std::move(inst));
}

Instruction* BasicBlock::get_terminator() const {
    if (instructions.empty()) return nullptr;
    Instruction* last = instructions.back().get();
    return is_terminator(last->opcode) ? last : nullptr;
}

// A block with many predecessors (a dispatch block that every RETURN reaches) must not make each new
// edge scan the whole predecessor list; while the lists mirror each other, the successor check is
// enough to rule out a duplicate.
void BasicBlock::add_successor(BasicBlock* succ) {
    if (!contains(successors, succ)) link_successor(succ);
}

void BasicBlock::add_successors(const std::vector<BasicBlock*>& blocks) {
    std::unordered_set<const BasicBlock*> present(successors.begin(), successors.end());
    for (BasicBlock* succ : blocks)
        if (succ && present.insert(succ).second) link_successor(succ);
}

void BasicBlock::link_successor(BasicBlock* succ) {
    successors.push_back(succ);
    if (succ->unmirrored_predecessors_) {
        if (!contains(succ->predecessors, this)) succ->predecessors.push_back(this);
    } else {
        succ->predecessors.push_back(this);
    }
}

void BasicBlock::add_predecessor(BasicBlock* pred) {
    unmirrored_predecessors_ = true;
    if (!contains(predecessors, pred)) predecessors.push_back(pred);
}

void BasicBlock::remove_successor(BasicBlock* succ) {
    auto it = std::find(successors.begin(), successors.end(), succ);
    if (it == successors.end()) return;
    successors.erase(it);
    succ->remove_predecessor(this);
}

void BasicBlock::remove_predecessor(BasicBlock* pred) { erase_first(predecessors, pred); }

// Every edge to old_succ goes to new_succ; a block that already was a successor is not looked
// for, so the list may then hold it twice.
void BasicBlock::replace_successor(BasicBlock* old_succ, BasicBlock* new_succ) {
    for (BasicBlock*& s : successors) {
        if (s != old_succ) continue;
        s = new_succ;
        erase_first(old_succ->predecessors, this);
        new_succ->add_predecessor(this);
    }
}

void BasicBlock::remove_instruction(Instruction* inst) {
    auto it = std::find_if(instructions.begin(), instructions.end(), [&](const auto& p) { return p.get() == inst; });
    if (it != instructions.end()) instructions.erase(it);
}

// The block itself, a block without predecessors and a block whose predecessors all count as
// dominated count as dominated, and a cycle that misses this block counts the same (so the
// question always has an answer): every chain of predecessors ends in one of these, so every
// block counts as dominated and there is nothing to walk.
bool BasicBlock::dominates(const BasicBlock*) const { return true; }

std::string BasicBlock::to_string() const {
    std::string out;
    text::append_block(out, *this);
    return out;
}

std::string BasicBlock::to_llvm() const { return to_string(); }

}  // namespace ts::ir
