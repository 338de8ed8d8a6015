// A block's instruction list keeps the order a plain vector would under every edit the lowering
// makes: appending, inserting again and again at one place (storage set up where the variables
// are initialised) while code is appended behind it, inserting elsewhere, and erasing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ir/instruction_list.h"

using ts::ir::Instruction;
using ts::ir::InstructionList;

namespace {

// Each instruction carries its number in its name.
std::unique_ptr<Instruction> numbered(int n) {
    auto inst = std::make_unique<Instruction>(ts::ir::Opcode::Store, ts::ir::IrType::get_void());
    inst->name = std::to_string(n);
    return inst;
}

std::vector<std::string> names(const InstructionList& list) {
    std::vector<std::string> out;
    for (const auto& inst : list) out.push_back(inst->name);
    return out;
}

}  // namespace

TEST(InstructionList, EveryEditKeepsTheOrderOfAVector) {
    InstructionList list;
    std::vector<std::string> model;
    uint32_t seed = 12345;
    auto next = [&](uint32_t bound) { return (seed = seed * 1103515245u + 12345u) / 65536u % bound; };
    size_t point = 0;  // where storage goes, moving on as it is inserted
    for (int n = 0; n < 3000; ++n) {
        const uint32_t what = next(10);
        if (what < 4 || model.empty()) {
            list.push_back(numbered(n));
            model.push_back(std::to_string(n));
        } else if (what < 7) {
            point = std::min(point, model.size());
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(point), numbered(n));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(point++), std::to_string(n));
        } else if (what == 7) {
            const size_t at = next(static_cast<uint32_t>(model.size() + 1));
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), numbered(n));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), std::to_string(n));
        } else if (what == 8) {
            const size_t from = next(static_cast<uint32_t>(model.size()));
            const size_t to = from + next(static_cast<uint32_t>(model.size() - from + 1));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(from),
                       list.begin() + static_cast<std::ptrdiff_t>(to));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(from),
                        model.begin() + static_cast<std::ptrdiff_t>(to));
        } else {
            list.pop_back();
            model.pop_back();
        }
        ASSERT_EQ(list.size(), model.size()) << n;
        if (!model.empty()) {
            ASSERT_EQ(list.back()->name, model.back()) << n;
        }
        if (n % 50 == 0) {
            ASSERT_EQ(names(list), model) << n;
        }
    }
    EXPECT_EQ(names(list), model);
    list.clear();
    EXPECT_TRUE(list.empty());
}
