// Blocks, functions and the module: naming, ownership links, edges and the module's registries.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ir/ir.h"

using namespace ts::ir;

namespace {

// Builds small modules, functions and block graphs by hand and reads back their names, links and
// numbering. Creating functions hand back raw pointers, while the function keeps its blocks, and
// the block its instructions, in smart pointers. Edges are plain pointers that own nothing, so the
// edge tests can use blocks on the stack. Edge lists are compared as lists of block names, which
// checks content and order at once.
std::vector<std::string> names(const std::vector<BasicBlock*>& blocks) {
    std::vector<std::string> out;
    for (auto* b : blocks) out.push_back(b->name);
    return out;
}

using Names = std::vector<std::string>;

TEST(Module, StartsEmptyAsAMainModule) {
    Module module("prog");
    EXPECT_EQ(module.name, "prog");
    EXPECT_EQ(module.target_triple, "x86_64-pc-windows-msvc");
    EXPECT_TRUE(module.is_main_module);
    EXPECT_TRUE(module.functions.empty());
    EXPECT_TRUE(module.globals.empty());
    EXPECT_EQ(module.unique_counter, 0);
    EXPECT_EQ(module.get_named_type("T"), nullptr);
}

TEST(Module, FunctionsAreCreatedInOrderAndFoundByExactName) {
    Module module("m");
    Function* a = module.create_function("Main", IrType::get_void());
    // A second function with the same name is neither refused nor merged: both stay in the list,
    // and lookup gives the first. Lookup also respects case, so "MAIN" finds nothing.
    Function* b = module.create_function("Main", IrType::get_int32());
    EXPECT_EQ(module.functions.size(), 2u);
    EXPECT_EQ(module.get_function("Main"), a);
    EXPECT_EQ(module.get_function("MAIN"), nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->kind, Value::Kind::Function);
    EXPECT_EQ(b->type->kind, IrTypeKind::Int32);
    EXPECT_FALSE(b->is_external);
    EXPECT_FALSE(b->is_declaration);
    EXPECT_TRUE(b->blocks.empty());
    EXPECT_FALSE(b->entry);
}

TEST(Module, GlobalsPointToTheirTypeAndAreFoundByExactName) {
    Module module("m");
    Value* x = module.create_global("x", IrType::get_int32(), false);
    module.create_global("x", IrType::get_double(), false);
    EXPECT_EQ(x->kind, Value::Kind::Global);
    // A global's value stands for its address, so declaring it as i32 gives it the type i32*.
    EXPECT_EQ(x->type->to_string(), "i32*");
    EXPECT_EQ(module.get_global("x"), x);
    EXPECT_EQ(module.get_global("X"), nullptr);
    EXPECT_EQ(module.globals.size(), 2u);
}

// Renaming a global (a COMMON item takes its block's symbol) moves it to its new name, where the
// first global created under a name is the one found.
TEST(Module, GlobalsAreFoundUnderTheNameTheyHaveNow) {
    Module module("m");
    Value* a1 = module.create_global("a", IrType::get_int32());
    Value* b = module.create_global("b", IrType::get_int32());
    // This lookup comes before more globals are added and renamed, so an answer remembered from it
    // and not kept up to date would fail the checks below.
    EXPECT_EQ(module.get_global("a"), a1);
    Value* a2 = module.create_global("a", IrType::get_int32());
    // Until now a1 hid a2, as both were called "a" and a1 was created first. Moving a1 to "c"
    // uncovers a2.
    module.rename_global(a1, "c");
    EXPECT_EQ(module.get_global("a"), a2);
    EXPECT_EQ(module.get_global("c"), a1);
    // Creation order decides, not the order of renaming: b was created before a2, so it now wins
    // the name "a" although a2 had that name first.
    module.rename_global(b, "a");
    EXPECT_EQ(module.get_global("a"), b);
    EXPECT_EQ(module.get_global("b"), nullptr);
    EXPECT_EQ(a1->name, "c");
}

TEST(Module, StringConstantsAreNumberedAndNeverMerged) {
    Module module("m");
    // The returned name is also the key in string_constants and the name of the constant itself.
    // Numbers start at 0, and equal text still gets a new entry.
    EXPECT_EQ(module.add_string_constant("same"), "@.str.0");
    EXPECT_EQ(module.add_string_constant("same"), "@.str.1");
    EXPECT_EQ(module.add_string_constant("same"), "@.str.2");
    ASSERT_EQ(module.string_constants.size(), 3u);
    const Constant& c = *module.string_constants.at("@.str.1");
    EXPECT_EQ(std::get<std::string>(c.value), "same");
    EXPECT_EQ(c.name, "@.str.1");
    EXPECT_EQ(c.type->kind, IrTypeKind::String);
}

TEST(Module, UniqueNamesCountPerModule) {
    Module first("a");
    EXPECT_EQ(first.get_unique_name("tmp"), "tmp1");
    EXPECT_EQ(first.get_unique_name("tmp"), "tmp2");
    // All prefixes share one counter, so "x" continues with 3 and does not start again at 1.
    EXPECT_EQ(first.get_unique_name("x"), "x3");
    Module second("b");
    EXPECT_EQ(second.get_unique_name("tmp"), "tmp1");
}

TEST(Function, UnnamedBlocksAreNumberedByTheBlockCount) {
    Module module("m");
    Function* f = module.create_function("f", IrType::get_void());
    EXPECT_EQ(f->create_block("")->name, "bb0");
    EXPECT_EQ(f->create_block("entry")->name, "entry");
    // The number is the count of blocks already there, named ones included: with bb0 and entry in
    // place the next is bb2, and bb1 is skipped.
    BasicBlock* third = f->create_block("");
    EXPECT_EQ(third->name, "bb2");
    // An explicit name is taken as given, even when another block has it, so block names do not
    // identify a block within its function.
    EXPECT_EQ(f->create_block("entry")->name, "entry");
    EXPECT_EQ(third->parent, f);
    EXPECT_EQ(third->kind, Value::Kind::BasicBlock);
    EXPECT_EQ(third->type->kind, IrTypeKind::Label);
    EXPECT_EQ(third->dfs_index, -1);
    EXPECT_FALSE(third->is_gosub_block);
    EXPECT_EQ(f->blocks.size(), 4u);
}

TEST(Function, ParametersLocalsAndCounts) {
    Module module("m");
    Function* f = module.create_function("f", IrType::get_void());
    f->add_parameter(std::make_unique<Value>(Value::Kind::Parameter, IrType::get_int64(), "n"));
    ASSERT_EQ(f->params.size(), 1u);
    EXPECT_EQ(f->params[0]->name, "n");

    f->add_local(std::make_unique<Value>(Value::Kind::Parameter, IrType::get_int32(), "v"));
    auto replacement = std::make_unique<Value>(Value::Kind::Parameter, IrType::get_double(), "v");
    // The raw pointer has to be taken before the move, which leaves replacement empty.
    Value* second = replacement.get();
    f->add_local(std::move(replacement));
    // Adding a local under a name already in use makes lookup give the newer one, unlike globals
    // and functions, where the first one is found.
    EXPECT_EQ(f->get_local("v"), second);
    EXPECT_EQ(f->get_local("w"), nullptr);

    EXPECT_FALSE(f->has_terminator());
    EXPECT_EQ(f->num_instructions(), 0u);
    BasicBlock* a = f->create_block("a");
    BasicBlock* b = f->create_block("b");
    a->add_instruction(std::make_unique<Instruction>(Opcode::Store, IrType::get_void()));
    EXPECT_FALSE(f->has_terminator());
    b->add_instruction(std::make_unique<Instruction>(Opcode::Store, IrType::get_void()));
    b->add_instruction(std::make_unique<Instruction>(Opcode::Ret, IrType::get_void()));
    // One terminated block is enough: b ends in Ret, while a still ends in Store.
    EXPECT_TRUE(f->has_terminator());
    EXPECT_EQ(f->num_instructions(), 3u);
}

TEST(BasicBlock, TerminatorIsTheLastInstructionOnlyWhenItEndsTheBlock) {
    struct Row {
        std::vector<Opcode> ops;
        bool terminated;
    };
    // Only the last instruction counts, so a Br followed by a Store leaves the block open, and an
    // empty block has no terminator. The rows with raw numbers fix the answer for opcodes 3, 55
    // and 54, so renumbering the opcodes can change these results.
    const Row rows[] = {
        {{}, false},
        {{Opcode::Store}, false},
        {{Opcode::Ret}, true},
        {{Opcode::Store, Opcode::Br}, true},
        {{Opcode::Add, Opcode::CondBr}, true},
        {{Opcode::Br, Opcode::Store}, false},
        {{static_cast<Opcode>(3)}, true},
        {{static_cast<Opcode>(55)}, true},
        {{static_cast<Opcode>(54)}, false},
    };
    for (const auto& row : rows) {
        BasicBlock block("b");
        for (Opcode op : row.ops) block.add_instruction(std::make_unique<Instruction>(op, IrType::get_void()));
        Instruction* t = block.get_terminator();
        EXPECT_EQ(t != nullptr, row.terminated);
        // Besides protecting the comparison, this keeps the empty row away from back(), which must
        // not be called on an empty vector.
        if (t) {
            EXPECT_EQ(t, block.instructions.back().get());
        }
    }
}

TEST(BasicBlock, InsertInstructionPlacesAtIndexOrAtTheEnd) {
    BasicBlock block("b");
    auto op = [](Opcode o) { return std::make_unique<Instruction>(o, IrType::get_void()); };
    block.add_instruction(op(Opcode::Ret));
    block.insert_instruction(0, op(Opcode::Store));
    // An index past the end appends. The list goes from Store, Ret to Store, Ret, Br, and the
    // insert at 1 then puts Alloca between Store and Ret. Nothing stops a Br from following a Ret.
    block.insert_instruction(99, op(Opcode::Br));
    block.insert_instruction(1, op(Opcode::Alloca));
    std::vector<Opcode> order;
    for (const auto& i : block.instructions) {
        order.push_back(i->opcode);
        // Both ways of adding must set the parent link, not just the append.
        EXPECT_EQ(i->parent, &block);
    }
    EXPECT_EQ(order, (std::vector<Opcode>{Opcode::Store, Opcode::Alloca, Opcode::Ret, Opcode::Br}));
}

TEST(BasicBlock, EdgesAreRecordedOnceOnBothSides) {
    BasicBlock a("a"), b("b"), c("c");
    a.add_successor(&b);
    a.add_successor(&b);
    a.add_successor(&c);
    c.add_successor(&b);
    EXPECT_EQ(names(a.successors), (Names{"b", "c"}));
    // Predecessors are listed in the order their edges were added, and the repeated edge from a
    // left no second entry.
    EXPECT_EQ(names(b.predecessors), (Names{"a", "c"}));

    // A predecessor added by hand first is not repeated by a later edge.
    BasicBlock d("d");
    d.add_predecessor(&a);
    d.add_predecessor(&a);
    a.add_successor(&d);
    EXPECT_EQ(names(d.predecessors), (Names{"a"}));

    a.remove_successor(&b);
    // Removing an edge that is already gone does nothing. The first call took a out of b's
    // predecessors as well, while the edge from c stays.
    a.remove_successor(&b);
    EXPECT_EQ(names(a.successors), (Names{"c", "d"}));
    EXPECT_EQ(names(b.predecessors), (Names{"c"}));
}

// A switch adds all its targets at once: the same edges, in the same order, as one by one.
TEST(BasicBlock, AddSuccessorsMatchesAddingEachInTurn) {
    BasicBlock a("a"), b("b"), c("c"), d("d");
    a.add_successor(&c);
    d.add_predecessor(&a);  // a hand-made predecessor is not repeated
    // c keeps the first place it already had, the null is skipped, and the second b is dropped,
    // which leaves c, b, d, a. The edge from a to itself is recorded like the others, so a becomes
    // its own predecessor.
    a.add_successors({&b, nullptr, &c, &b, &d, &a});
    EXPECT_EQ(names(a.successors), (Names{"c", "b", "d", "a"}));
    EXPECT_EQ(names(b.predecessors), (Names{"a"}));
    EXPECT_EQ(names(c.predecessors), (Names{"a"}));
    EXPECT_EQ(names(d.predecessors), (Names{"a"}));
    EXPECT_EQ(names(a.predecessors), (Names{"a"}));

    // A dispatch with a target per GOSUB: each still recorded once on both sides.
    std::vector<std::unique_ptr<BasicBlock>> targets;
    std::vector<BasicBlock*> twice;
    for (int i = 0; i < 5000; ++i) targets.push_back(std::make_unique<BasicBlock>("t" + std::to_string(i)));
    // The list holds 10000 pointers to 5000 blocks, and the second round must add nothing.
    for (int round = 0; round < 2; ++round)
        for (auto& t : targets) twice.push_back(t.get());
    BasicBlock dispatch("dispatch");
    dispatch.add_successors(twice);
    ASSERT_EQ(dispatch.successors.size(), targets.size());
    EXPECT_EQ(dispatch.successors.back(), targets.back().get());
    EXPECT_EQ(names(targets.front()->predecessors), (Names{"dispatch"}));
}

TEST(BasicBlock, ReplaceSuccessorRedirectsEveryEdge) {
    BasicBlock x("x"), a("a"), b("b"), c("c");
    x.add_successor(&a);
    x.add_successor(&c);
    // Goes around add_successor, which would drop the repeat, to get the list a, c, a while a
    // still has x as a predecessor just once.
    x.successors.push_back(&a);
    x.replace_successor(&a, &b);
    // Both entries for a are redirected in place, so the order is kept, yet b records x only once.
    EXPECT_EQ(names(x.successors), (Names{"b", "c", "b"}));
    EXPECT_TRUE(a.predecessors.empty());
    EXPECT_EQ(names(b.predecessors), (Names{"x"}));

    // A block that already was a successor is not looked for.
    x.replace_successor(&c, &b);
    // The entry for c becomes another b and is not merged with the others: three entries on one
    // side, still a single predecessor on the other.
    EXPECT_EQ(names(x.successors), (Names{"b", "b", "b"}));
    EXPECT_TRUE(c.predecessors.empty());
    EXPECT_EQ(names(b.predecessors), (Names{"x"}));

    x.replace_successor(&a, &c);  // not a successor: nothing happens
    EXPECT_EQ(names(x.successors), (Names{"b", "b", "b"}));
}

TEST(BasicBlock, RemoveInstructionDestroysTheFirstEntryThatHoldsIt) {
    BasicBlock block("b");
    block.add_instruction(std::make_unique<Instruction>(Opcode::Store, IrType::get_void()));
    block.add_instruction(std::make_unique<Instruction>(Opcode::Ret, IrType::get_void()));
    // This pointer dangles after the removal, which destroys the instruction, so it must not be
    // used again.
    Instruction* store = block.instructions[0].get();
    block.remove_instruction(store);
    ASSERT_EQ(block.instructions.size(), 1u);
    EXPECT_EQ(block.instructions[0]->opcode, Opcode::Ret);

    Instruction stranger(Opcode::Br, IrType::get_void());
    block.remove_instruction(&stranger);  // not in the block: ignored
    EXPECT_EQ(block.instructions.size(), 1u);
}

TEST(Function, RemoveBlockDestroysItAndLeavesTheEdges) {
    Function fn("f", IrType::get_void());
    BasicBlock* a = fn.create_block("a");
    BasicBlock* b = fn.create_block("b");
    BasicBlock* c = fn.create_block("c");
    a->add_successor(b);
    fn.remove_block(b);
    ASSERT_EQ(fn.blocks.size(), 2u);
    EXPECT_EQ(fn.blocks[0].get(), a);
    EXPECT_EQ(fn.blocks[1].get(), c);
    // The entry left in a now points to a destroyed block. Only the count is read here, since
    // following the pointer would be undefined behaviour.
    EXPECT_EQ(a->successors.size(), 1u);  // the caller's to clear

    BasicBlock outside("o");
    fn.remove_block(&outside);  // not in the list: ignored
    EXPECT_EQ(fn.blocks.size(), 2u);
}

// By the predecessor rule every chain ends in the asking block or in a block without
// predecessors, both of which count as dominated; a cycle that misses the asking block ends too.
TEST(BasicBlock, DominatesFollowsThePredecessorRule) {
    // Two parts meet in b: the chain entry, a, b, and a cycle of loop and back that no other block
    // leads into.
    BasicBlock entry("entry"), a("a"), b("b"), loop("loop"), back("back");
    entry.add_successor(&a);
    a.add_successor(&b);
    loop.add_successor(&back);
    back.add_successor(&loop);
    back.add_successor(&b);
    EXPECT_TRUE(a.dominates(&a));
    // entry has no predecessors, so its chain ends at once and b counts as dominating it, although
    // b comes later in the graph.
    EXPECT_TRUE(b.dominates(&entry));
    // b has two predecessors. One is a, where the chain ends; the other is back, whose chain
    // circles through loop without meeting a and is accepted too.
    EXPECT_TRUE(a.dominates(&b));
    EXPECT_TRUE(entry.dominates(&b));
    EXPECT_TRUE(a.dominates(&loop));  // a cycle of predecessors that never meets a
}

TEST(Function, BlockOrderNeedsAnEntryBlock) {
    Module module("m");
    Function* f = module.create_function("f", IrType::get_void());
    BasicBlock* a = f->create_block("a");
    BasicBlock* b = f->create_block("b");
    a->add_successor(b);
    // create_block fills the block list but does not choose an entry. Without one the walk has no
    // start, and every block keeps its index of -1.
    f->rebuild_block_order();
    EXPECT_EQ(a->dfs_index, -1);
    EXPECT_EQ(b->dfs_index, -1);
}

TEST(Function, BlockOrderIsPreorderAndSurvivesLoops) {
    Module module("m");
    Function* f = module.create_function("f", IrType::get_void());
    // The entry block is assigned directly and held apart from the blocks list, so it must be
    // linked to the first listed block by an edge.
    f->entry = std::make_unique<BasicBlock>("entry");
    BasicBlock* head = f->create_block("head");
    BasicBlock* body = f->create_block("body");
    BasicBlock* exit = f->create_block("exit");
    BasicBlock* unreachable = f->create_block("dead");
    f->entry->add_successor(head);
    // Successor order decides the numbering: body is added before exit, so it gets 2 and exit gets
    // 3.
    head->add_successor(body);
    head->add_successor(exit);
    body->add_successor(head);  // loop back
    body->add_successor(body);  // self loop
    f->rebuild_block_order();
    EXPECT_EQ(f->entry->dfs_index, 0);
    EXPECT_EQ(head->dfs_index, 1);
    EXPECT_EQ(body->dfs_index, 2);
    EXPECT_EQ(exit->dfs_index, 3);
    // No edge leads to this block, so -1 also tells a reader that it cannot be reached from the
    // entry.
    EXPECT_EQ(unreachable->dfs_index, -1);

    exit->dfs_index = 7;  // a second call renumbers nothing
    f->rebuild_block_order();
    EXPECT_EQ(exit->dfs_index, 7);
}

TEST(Function, BlockOrderHandlesLongChains) {
    Module module("m");
    Function* f = module.create_function("f", IrType::get_void());
    f->entry = std::make_unique<BasicBlock>("entry");
    BasicBlock* prev = f->entry.get();
    // Each block is reached only through the one before, so a recursive walk would nest 100000
    // calls deep and could run out of stack.
    for (int i = 0; i < 100000; ++i) {
        BasicBlock* next = f->create_block("");
        prev->add_successor(next);
        prev = next;
    }
    f->rebuild_block_order();
    // The entry takes 0, so the block made in round i gets i + 1, and the last one gets 100000.
    EXPECT_EQ(prev->dfs_index, 100000);
}

}  // namespace
