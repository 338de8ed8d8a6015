// The --emit-ir listing, byte for byte.
#include <gtest/gtest.h>

#include "ir/ir.h"

using namespace ts::ir;

namespace {

// Builds modules by hand or through IrBuilder and compares the printed text with literals, so a
// changed space, line feed or number fails a test. A module prints its header, its string
// constants and then its functions in creation order, and each function prints its blocks with
// their instructions. Values print by name, or by id when they have none.
TEST(TextForm, EmptyModuleIsItsHeaderAndThreeLineFeeds) {
    Module module("M");
    EXPECT_EQ(module.to_string(), "; Module: M\n\n\n");
    EXPECT_EQ(module.to_llvm(), module.to_string());
}

TEST(TextForm, ExternalFunctionPrintsWithAnEmptyBody) {
    Module module("M");
    Function* f = module.create_function("rt_x", IrType::get_int32());
    // Neither flag shows in the text: the function still prints as a define with empty braces.
    f->is_external = f->is_declaration = true;
    EXPECT_EQ(module.to_string(), "; Module: M\n\n\ndefine i32 @rt_x() {\n}\n\n");
    EXPECT_EQ(f->to_string(), "define i32 @rt_x() {\n}\n");
    EXPECT_EQ(f->to_llvm(), f->to_string());
}

TEST(TextForm, ParametersFollowTheReturnType) {
    Module module("M");
    Function* f = module.create_function("Area", IrType::get_double());
    f->add_parameter(std::make_unique<Value>(Value::Kind::Parameter, IrType::get_int64(), "n"));
    f->add_parameter(
        std::make_unique<Value>(Value::Kind::Parameter, make_type(IrTypeKind::Pointer, IrType::get_string()), "s"));
    auto unnamed = std::make_unique<Value>(Value::Kind::Parameter, IrType::get_float(), "");
    // The id has to be read before the move, after which unnamed is null.
    std::string id = std::to_string(unnamed->id);
    f->add_parameter(std::move(unnamed));
    EXPECT_EQ(f->to_string(), "define f64 @Area(i64 %n, string* %s, f32 %" + id + ") {\n}\n");
}

TEST(TextForm, BlockListsItsInstructionsIndented) {
    Module module("M");
    Function* f = module.create_function("f", IrType::get_void());
    IrBuilder b(module, f);
    BasicBlock* bb0 = f->create_block("");
    // The builder appends to its current block, so one must be set before the first create call.
    b.set_current_block(bb0);
    b.create_ret_void();
    // A ret without an operand keeps the space after the opcode, so the line ends in a blank.
    EXPECT_EQ(bb0->to_string(), "bb0:\n  ret \n");
    EXPECT_EQ(bb0->to_llvm(), bb0->to_string());
    EXPECT_EQ(f->create_block("empty")->to_string(), "empty:\n");
}

// A small program: a main function with a global, a loop and a call, and the runtime routine it calls.
TEST(TextForm, WholeModuleListing) {
    Module module("demo");
    Function* rt_print = module.create_function("rt_print_str", IrType::get_void());
    rt_print->is_external = rt_print->is_declaration = true;
    Function* rt_len = module.create_function("rt_len", IrType::get_int32());
    rt_len->is_external = rt_len->is_declaration = true;
    Function* main = module.create_function("main", IrType::get_int32());
    // The global gets no line of its own in the listing; it appears only as the operand %x.
    Value* x = module.create_global("x", IrType::get_int32(), false);
    // The quotes inside the text are printed as they stand, without escapes.
    std::string hello = module.add_string_constant("Hello, \"world\"");
    module.add_string_constant("bye");
    Constant* hello_c = module.string_constants.at(hello).get();

    // These locals own the constants and the instructions get only raw pointers, so they must live
    // until the module has been printed.
    auto zero = Constant::int32(0), one = Constant::int32(1), ten = Constant::int32(10);
    auto half = Constant::float64(0.5);
    IrBuilder b(module, nullptr);
    b.set_current_function(main);
    BasicBlock* entry = main->create_block("entry");
    // Unnamed blocks count entry too, so this one becomes bb1 and the next bb2.
    BasicBlock* loop = main->create_block("");
    BasicBlock* done = main->create_block("");
    b.set_current_block(entry);
    Value* slot = b.make_alloca(IrType::get_double(), "d");
    b.create_store(half.get(), slot);
    b.create_store(zero.get(), x);
    b.create_br(loop);
    b.set_current_block(loop);
    // Results without a name take a prefix and the next number: load1, add2, cmp3, call4. Stores
    // and branches use up no number, nor do the named results d and n.
    Value* v = b.create_load(x);
    Value* next = b.create_add(v, one.get());
    b.create_store(next, x);
    Value* more = b.create_icmp_slt(next, ten.get());
    b.create_cond_br(more, loop, done);
    b.set_current_block(done);
    b.create_call(rt_print, {hello_c});
    Value* n = b.create_call(rt_len, {hello_c}, "n");
    b.create_ret(n);

    const char* expected =
        "; Module: demo\n"
        "\n"
        "@.str.0 = private constant \"Hello, \"world\"\"\n"
        "@.str.1 = private constant \"bye\"\n"
        "\n"
        "define void @rt_print_str() {\n"
        "}\n"
        "\n"
        "define i32 @rt_len() {\n"
        "}\n"
        "\n"
        "define i32 @main() {\n"
        "entry:\n"
        "  %d = alloca \n"
        "  store 0.5, %d\n"
        "  store 0, %x\n"
        "  br label %bb1\n"
        "bb1:\n"
        "  %load1 = load %x\n"
        "  %add2 = add %load1, 1\n"
        "  store %add2, %x\n"
        "  %cmp3 = icmp slt %add2, 10\n"
        "  cond_br %cmp3, label %bb1, label %bb2\n"
        "bb2:\n"
        "  %call4 = call @rt_print_str, \"Hello, \"world\"\"\n"
        "  %n = call @rt_len, \"Hello, \"world\"\"\n"
        "  ret %n\n"
        "}\n"
        "\n";
    EXPECT_EQ(module.to_string(), expected);
}

TEST(TextForm, StringConstantsPrintInNumberOrder) {
    Module module("M");
    // Going past ten matters: in alphabetical order @.str.10 would come before @.str.2.
    for (int i = 0; i < 40; ++i) module.add_string_constant("s" + std::to_string(i));
    std::string text = module.to_string();
    std::size_t pos = 0;
    for (int i = 0; i < 40; ++i) {
        std::string line = "@.str." + std::to_string(i) + " = private constant \"s" + std::to_string(i) + "\"\n";
        // Searching from the end of the previous line makes the order count, not just the presence
        // of each line.
        std::size_t at = text.find(line, pos);
        ASSERT_NE(at, std::string::npos) << line;
        pos = at + line.size();
    }
}

TEST(TextForm, EntryBlockPrintsFirst) {
    Module module("M");
    Function* f = module.create_function("f", IrType::get_void());
    f->create_block("later");
    // Set after "later" was created, and still printed before it.
    f->entry = std::make_unique<BasicBlock>("start");
    EXPECT_EQ(f->to_string(), "define void @f() {\nstart:\nlater:\n}\n");
}

TEST(TextForm, OddOperandsAndTypes) {
    Module module("M");
    // A missing return type prints as "unknown".
    Function* f = module.create_function("f", nullptr);
    BasicBlock* bb = f->create_block("");
    auto inst = std::make_unique<Instruction>(Opcode::Store, IrType::get_void());
    Value stray(Value::Kind::Constant, IrType::get_int32(), "");
    // Operands may be null and print as <null>; a nameless constant that is not a Constant object
    // falls back to its id.
    inst->operands = {nullptr, &stray};
    bb->add_instruction(std::move(inst));
    EXPECT_EQ(f->to_string(), "define unknown @f() {\nbb0:\n  store <null>, %" + std::to_string(stray.id) + "\n}\n");
}

}  // namespace

namespace {

// Unnamed values print their ids, so the ids must not carry over from modules built earlier.
std::string listing_with_unnamed_values() {
    Module module("again");
    Function* f = module.create_function("f", IrType::get_int64());
    f->add_parameter(std::make_unique<Value>(Value::Kind::Parameter, IrType::get_int64(), ""));
    IrBuilder b(module, f);
    b.set_current_block(f->create_block(""));
    module.add_string_constant("s");
    // The same parameter serves as both operands, so its id appears three times in the listing:
    // once in the signature and twice in the add.
    Value* sum = b.create_add(f->params[0].get(), f->params[0].get());
    b.create_ret(sum);
    return module.to_string();
}

TEST(TextForm, ListingDoesNotDependOnEarlierModules) {
    std::string first = listing_with_unnamed_values();
    Module unrelated("noise");
    // These ten globals are values made between the two listings. If ids ran on across modules,
    // the unnamed parameter in the second listing would no longer print as %2.
    for (int i = 0; i < 10; ++i) unrelated.create_global("g", IrType::get_int32());
    EXPECT_EQ(listing_with_unnamed_values(), first);
    EXPECT_EQ(first,
              "; Module: again\n\n@.str.0 = private constant \"s\"\n\n"
              "define i64 @f(i64 %2) {\nbb0:\n  %add1 = add %2, %2\n  ret %add1\n}\n\n");
}

}  // namespace
