/*
 * Builds and queries a function's own lists: created blocks, parameters and locals are all owned
 * by the function, and callers work with raw pointers to them. Such a pointer stays good while the
 * lists grow and ends when its block is removed or its local replaced. Numbering follows successor
 * edges from entry, while the terminator test and the instruction count walk the blocks list.
 */
#include "ir/function.h"

#include "ir/text_form.h"

namespace ts::ir {

Function::Function(std::string name, std::shared_ptr<IrType> return_type)
    : Value(Kind::Function, std::move(return_type), std::move(name)) {}

BasicBlock* Function::create_block(std::string name) {
    if (name.empty()) name = "bb" + std::to_string(blocks.size());
    auto block = std::make_unique<BasicBlock>(std::move(name));
    block->parent = this;
    blocks.push_back(std::move(block));
    return blocks.back().get();
}

void Function::add_parameter(std::unique_ptr<Value> param) { params.push_back(std::move(param)); }

// A second local of the same name replaces and destroys the first, so pointers that get_local gave
// out for the first then dangle.
void Function::add_local(std::unique_ptr<Value> local) {
    std::string key = local->name;
    locals[key] = std::move(local);
}

Value* Function::get_local(const std::string& name) const {
    auto it = locals.find(name);
    return it == locals.end() ? nullptr : it->second.get();
}

void Function::remove_block(BasicBlock* block) {
    for (auto it = blocks.begin(); it != blocks.end(); ++it) {
        if (it->get() != block) continue;
        blocks.erase(it);
        return;
    }
}

// Preorder numbering with an explicit stack, so a long chain of blocks cannot exhaust the machine
// stack. Successors are pushed in reverse so that they are visited in list order.
void Function::rebuild_block_order() {
    if (!entry || entry->dfs_index != -1) return;
    int32_t counter = 0;
    std::vector<BasicBlock*> pending{entry.get()};
    while (!pending.empty()) {
        BasicBlock* block = pending.back();
        pending.pop_back();
        // A block can be pending twice. With edges entry to A, entry to B and A to B, both entry
        // and A push B; the numbers are entry 0, A 1, B 2, and B's second pop stops here.
        if (block->dfs_index != -1) continue;
        block->dfs_index = counter++;
        for (auto it = block->successors.rbegin(); it != block->successors.rend(); ++it) {
            if ((*it)->dfs_index == -1) pending.push_back(*it);
        }
    }
}

bool Function::has_terminator() const {
    for (const auto& block : blocks) {
        if (block->get_terminator()) return true;
    }
    return false;
}

std::size_t Function::num_instructions() const {
    std::size_t count = 0;
    for (const auto& block : blocks) count += block->instructions.size();
    return count;
}

std::string Function::to_string() const {
    std::string out;
    text::append_function(out, *this);
    return out;
}

std::string Function::to_llvm() const { return to_string(); }

}  // namespace ts::ir
