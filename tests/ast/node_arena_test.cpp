// Nodes share memory chunks; a chunk must go back once its last node is gone, whichever thread
// frees it, or an IDE that re-checks its program all day would grow without end.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

#include "builders.h"

namespace ast_test {
namespace {

long resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// About 30 MB of nodes, some big enough to bypass the chunks.
std::vector<std::unique_ptr<Expr>> make_forest() {
    std::vector<std::unique_ptr<Expr>> forest;
    for (int i = 0; i < 200000; ++i) {
        auto sum = std::make_unique<BinaryExpr>();
        sum->left = std::make_unique<IdentifierExpr>("A" + std::to_string(i));
        sum->right = std::make_unique<StringLiteralExpr>(std::string(i % 1000 == 0 ? 5000 : 3, 'x'));
        forest.push_back(std::move(sum));
    }
    return forest;
}

TEST(NodeArena, TreesFreedOnAnyThreadGiveTheirMemoryBack) {
    make_forest();  // the first round settles the allocator
    long before = resident_kb();
    for (int round = 0; round < 10; ++round) {
        auto forest = make_forest();
        if (round % 2) {
            std::thread([f = std::move(forest)]() mutable { f.clear(); }).join();
        }
    }
    std::thread([] { make_forest(); }).join();
    EXPECT_LT(resident_kb() - before, 60 * 1024);
}

TEST(NodeArena, NodesKeepTheirContentsWhileOthersAreFreed) {
    auto forest = make_forest();
    for (std::size_t i = 0; i < forest.size(); i += 2) forest[i].reset();
    auto again = make_forest();
    for (std::size_t i = 1; i < forest.size(); i += 2) ASSERT_EQ(forest[i]->to_string(), again[i]->to_string());
}

}  // namespace
}  // namespace ast_test
