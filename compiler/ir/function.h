// IR functions: parameters, blocks and the flags that mark a declaration of an outside routine.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ir/basic_block.h"
#include "ir/value.h"

namespace ts::ir {

class Function : public Value {
public:
    std::vector<std::unique_ptr<Value>> params;
    std::unique_ptr<BasicBlock> entry;  // printed and numbered first when set; nothing sets it
    std::vector<std::unique_ptr<BasicBlock>> blocks;
    std::unordered_map<std::string, std::unique_ptr<Value>> locals;
    bool is_external = false;     // defined in another object, a DLL or the runtime library
    bool is_declaration = false;  // always written together with is_external

    // type is the RETURN type.
    Function(std::string name, std::shared_ptr<IrType> return_type);
    ~Function() override = default;

    // An empty name becomes "bb" followed by the number of blocks the function already has.
    BasicBlock* create_block(std::string name);
    void add_parameter(std::unique_ptr<Value> param);
    void add_local(std::unique_ptr<Value> local);
    Value* get_local(const std::string& name) const;
    // Removes and destroys the first entry of blocks that holds the block; edge lists anywhere
    // and entry are left as they are.
    void remove_block(BasicBlock* block);

    // Preorder depth-first numbering from the entry block (does nothing without one).
    void rebuild_block_order();
    bool has_terminator() const;
    std::size_t num_instructions() const;

    std::string to_string() const override;
    std::string to_llvm() const override;
};

}  // namespace ts::ir
