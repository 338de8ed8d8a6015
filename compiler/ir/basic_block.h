// Basic blocks: an owned list of instructions and the block's control-flow edges.
//
// Predecessor and successor lists mirror each other when they are built through add_successor (the
// builder's branches): a block appears at most once in each list.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ir/instruction.h"
#include "ir/instruction_list.h"
#include "ir/value.h"

namespace ts::ir {

class Function;

class BasicBlock : public Value {
public:
    // The small fields first: they fill the padding at the end of Value.
    bool is_gosub_block = false;

private:
    // Set once add_predecessor is called directly: the two lists may then differ, and edges added
    // later must look for duplicates in the predecessor list.
    bool unmirrored_predecessors_ = false;
    // Appends a successor known not to be in the list yet, and this block to its predecessors.
    void link_successor(BasicBlock* succ);

public:
    int32_t dfs_index = -1;  // -1: not numbered
    InstructionList instructions;
    Function* parent = nullptr;
    std::vector<BasicBlock*> predecessors;
    std::vector<BasicBlock*> successors;  // in the order the edges were added

    explicit BasicBlock(std::string name);
    ~BasicBlock() override = default;

    void add_instruction(std::unique_ptr<Instruction> inst);
    // Inserts at index, or at the end when index is past the last instruction.
    void insert_instruction(std::size_t index, std::unique_ptr<Instruction> inst);
    // The last instruction when it ends the block, else null.
    Instruction* get_terminator() const;

    void add_successor(BasicBlock* succ);
    // add_successor for each block in turn (null ones skipped), without a scan of the list per
    // block: a dispatch over every GOSUB's return point has as many successors as the program
    // has GOSUBs.
    void add_successors(const std::vector<BasicBlock*>& blocks);
    void add_predecessor(BasicBlock* pred);
    void remove_successor(BasicBlock* succ);
    void remove_predecessor(BasicBlock* pred);
    // Redirects every edge to old_succ to new_succ, without looking whether new_succ already was a
    // successor (the list may then hold it twice).
    void replace_successor(BasicBlock* old_succ, BasicBlock* new_succ);
    // Removes and destroys the first entry that holds the instruction; operands that point to it
    // are the caller's to clear first.
    void remove_instruction(Instruction* inst);
    // Whether this block dominates `block` by the predecessor lists (true for the block itself and
    // for a block without predecessors).
    bool dominates(const BasicBlock* block) const;

    // "name:\n" and each instruction on its own line, indented by two spaces.
    std::string to_string() const override;
    // The same text as to_string: this IR's own text form, not LLVM's.
    std::string to_llvm() const override;
};

}  // namespace ts::ir
