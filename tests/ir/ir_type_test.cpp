// IR types: text, size and classification of every kind, composite text and structural equality.
#include <gtest/gtest.h>

#include "ast/type.h"
#include "ir/ir_type.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;
using ts::ir::make_type;

namespace {

// Checks IR types through tables of expected results and through types put together by hand. Most
// tests build a type with make_type or a factory, fill in its public fields, and then read the
// text, size or equality that follows from them. The last test starts from front-end types instead
// and looks at what the conversion makes of them. Table rows run under SCOPED_TRACE, so a failing
// expectation reports the row it came from.
struct KindRow {
    IrTypeKind kind;
    const char* text;
    uint64_t size;
    bool numeric, integer, is_float;
};

// The loop gives every row an i32 element, which is why the pointer reads "i32*" and the array,
// having no dimensions, reads "[0 x i32]". Array and struct have size 0 here because no explicit
// size is set. Currency shares the text and size of i64 and is numeric, yet it does not count as
// an integer. The last two rows cast raw numbers to the kind and expect the text "unknown" with
// size 0.
const KindRow kKinds[] = {
    {IrTypeKind::Void, "void", 0, false, false, false},
    {IrTypeKind::Int32, "i32", 4, true, true, false},
    {IrTypeKind::Int64, "i64", 8, true, true, false},
    {IrTypeKind::Float, "f32", 4, true, false, true},
    {IrTypeKind::Double, "f64", 8, true, false, true},
    {IrTypeKind::String, "string", 8, false, false, false},
    {IrTypeKind::Currency, "i64", 8, true, false, false},
    {IrTypeKind::Pointer, "i32*", 8, false, false, false},
    {IrTypeKind::Array, "[0 x i32]", 0, false, false, false},
    {IrTypeKind::Struct, "%", 0, false, false, false},
    {IrTypeKind::Label, "label", 0, false, false, false},
    {IrTypeKind::Bool, "i1", 1, false, false, false},
    {static_cast<IrTypeKind>(12), "unknown", 0, false, false, false},
    {static_cast<IrTypeKind>(200), "unknown", 0, false, false, false},
};

TEST(IrType, EveryKindHasItsTextSizeAndClass) {
    for (const auto& row : kKinds) {
        SCOPED_TRACE(row.text);
        // Kinds that have no use for an element get one too, so the table also shows that it
        // leaves their text alone.
        auto type = make_type(row.kind, IrType::get_int32());
        EXPECT_EQ(type->to_string(), row.text);
        EXPECT_EQ(type->size_in_bytes(), row.size);
        EXPECT_EQ(type->is_numeric(), row.numeric);
        EXPECT_EQ(type->is_integer(), row.integer);
        // Signedness has no column of its own: it must agree with the integer class, so f32, f64
        // and currency all report false.
        EXPECT_EQ(type->is_signed(), row.integer);
        EXPECT_EQ(type->is_float(), row.is_float);
    }
}

// The scalar factories may share one object per kind; a type is never changed after it is made.
TEST(IrType, FactoriesGiveTypesOfTheirKind) {
    // The factories are static members, so plain function pointers can hold them and the loop can
    // call each one twice.
    const std::pair<std::shared_ptr<IrType> (*)(), IrTypeKind> factories[] = {
        {IrType::get_void, IrTypeKind::Void},         {IrType::get_int32, IrTypeKind::Int32},
        {IrType::get_int64, IrTypeKind::Int64},       {IrType::get_float, IrTypeKind::Float},
        {IrType::get_double, IrTypeKind::Double},     {IrType::get_string, IrTypeKind::String},
        {IrType::get_currency, IrTypeKind::Currency},
    };
    for (auto [factory, kind] : factories) {
        auto a = factory();
        auto b = factory();
        EXPECT_EQ(a->kind, kind);
        // Compares the types and not the pointers, so the test holds whether a factory shares one
        // object or makes a new one.
        EXPECT_TRUE(*a == *b);
        EXPECT_FALSE(a->element_type);
        // The size field is 0 even for i64, whose size_in_bytes is 8: the field holds only an
        // explicit size, and 0 leaves the answer to the kind.
        EXPECT_EQ(a->size, 0u);
    }
}

TEST(IrType, CompositeTextIsBuiltFromTheParts) {
    // Each pointer level adds one star to the text of its element, so f64 becomes f64* and then
    // f64**, while the size stays at 8.
    auto ptr_ptr_double = make_type(IrTypeKind::Pointer, make_type(IrTypeKind::Pointer, IrType::get_double()));
    EXPECT_EQ(ptr_ptr_double->to_string(), "f64**");
    EXPECT_EQ(ptr_ptr_double->size_in_bytes(), 8u);

    auto array = make_type(IrTypeKind::Array, IrType::get_double());
    // Only the first dimension reaches the text: 10 is printed and 20 is not.
    array->dimensions = {10, 20};
    EXPECT_EQ(array->to_string(), "[10 x f64]");
    // The extent is printed as it stands, without a range check, so a negative one shows its sign.
    array->dimensions = {-3};
    EXPECT_EQ(array->to_string(), "[-3 x f64]");

    auto record = make_type(IrTypeKind::Struct);
    record->name = "Point";
    EXPECT_EQ(record->to_string(), "%Point");
    EXPECT_EQ(make_type(IrTypeKind::Pointer, record)->to_string(), "%Point*");
    EXPECT_EQ(make_type(IrTypeKind::Pointer, IrType::get_string())->to_string(), "string*");
}

TEST(IrType, ExplicitSizeWinsOverTheKind) {
    auto record = make_type(IrTypeKind::Struct);
    record->size = 24;
    EXPECT_EQ(record->size_in_bytes(), 24u);
    auto array = make_type(IrTypeKind::Array, IrType::get_int32());
    // No dimension is set, so 40 can come only from the size field; without it this array would
    // report 0.
    array->size = 40;
    EXPECT_EQ(array->size_in_bytes(), 40u);
}

// Makes a new object on each call, so two structs named "A" are equal by their name and not
// because they are one object.
std::shared_ptr<IrType> named_struct(const char* name) {
    auto t = make_type(IrTypeKind::Struct);
    t->name = name;
    return t;
}

// Sets the extent in both dimensions and array_size, so arrays of 3 and 7 differ in both fields
// and the equality test shows that neither one counts.
std::shared_ptr<IrType> array_of(std::shared_ptr<IrType> element, int extent) {
    auto t = make_type(IrTypeKind::Array, std::move(element));
    t->dimensions = {extent};
    t->array_size = extent;
    return t;
}

// Equality follows the element chain: i32** and i32* differ one level down, where a pointer meets
// an i32. Array extents are ignored, structs compare by name, and a missing element equals only
// another missing one.
TEST(IrType, EqualityIsStructural) {
    struct Row {
        const char* what;
        std::shared_ptr<IrType> a, b;
        bool equal;
    };
    auto ptr = [](std::shared_ptr<IrType> t) { return make_type(IrTypeKind::Pointer, std::move(t)); };
    const Row rows[] = {
        {"different kinds", IrType::get_int32(), IrType::get_int64(), false},
        {"currency is not int64", IrType::get_currency(), IrType::get_int64(), false},
        {"bool", make_type(IrTypeKind::Bool), make_type(IrTypeKind::Bool), true},
        {"pointers to equal types", ptr(IrType::get_int32()), ptr(IrType::get_int32()), true},
        {"pointers to different types", ptr(IrType::get_int32()), ptr(IrType::get_int64()), false},
        {"pointer depth", ptr(ptr(IrType::get_int32())), ptr(IrType::get_int32()), false},
        {"arrays of different extents", array_of(IrType::get_double(), 3), array_of(IrType::get_double(), 7), true},
        {"arrays of different elements", array_of(IrType::get_double(), 3), array_of(IrType::get_float(), 3), false},
        {"structs by name", named_struct("A"), named_struct("A"), true},
        {"structs of different names", named_struct("A"), named_struct("B"), false},
        {"pointer without element", ptr(nullptr), ptr(nullptr), true},
        {"pointer with and without element", ptr(nullptr), ptr(IrType::get_int32()), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(*row.a == *row.b, row.equal);
        // Comparing the other way round matters most for the row with one null element, which must
        // be handled on either side.
        EXPECT_EQ(*row.b == *row.a, row.equal);
    }
}

TEST(IrType, FromAstTypeConvertsEveryCategory) {
    using ts::ast::BuiltinType;
    using ts::ast::Type;
    auto builtin = [](BuiltinType b) { return std::make_shared<Type>(b); };
    // Stores the part where its category keeps it: in element_type for an array, otherwise in
    // return_type, which is how the function type below gets its Single result.
    auto of = [](Type::Category category, std::shared_ptr<Type> part) {
        auto t = std::make_shared<Type>();
        t->category = category;
        if (category == Type::Category::Array) t->element_type = std::move(part);
        else t->return_type = std::move(part);
        return t;
    };
    // A fixed length of 10 leaves no trace in the text: the result reads "string" like that of an
    // ordinary string.
    auto fixed = builtin(BuiltinType::String);
    fixed->is_fixed_string = true;
    fixed->fixed_length = 10;
    auto record = std::make_shared<Type>();
    record->category = Type::Category::UserDefined;
    record->name = "Point";
    auto function = of(Type::Category::Function, builtin(BuiltinType::Single));
    // The parameter does not show in the converted text; the function becomes a pointer to its
    // return type, "f32*".
    function->param_types = {builtin(BuiltinType::String)};
    // Builtin number 9 here and category number 7 below are cast from raw numbers, and both must
    // convert to void and not to a null pointer.
    auto unknown = builtin(static_cast<BuiltinType>(9));
    auto odd_category = std::make_shared<Type>();
    odd_category->category = static_cast<Type::Category>(7);

    const std::pair<std::shared_ptr<Type>, const char*> rows[] = {
        {builtin(BuiltinType::Integer), "i32"},
        {builtin(BuiltinType::Long), "i64"},
        {builtin(BuiltinType::Single), "f32"},
        {builtin(BuiltinType::Double), "f64"},
        {builtin(BuiltinType::String), "string"},
        {fixed, "string"},
        {unknown, "void"},
        {record, "%Point"},
        {of(Type::Category::Array, builtin(BuiltinType::Double)), "[0 x f64]"},
        {function, "f32*"},
        {odd_category, "void"},
    };
    for (const auto& [type, text] : rows) {
        SCOPED_TRACE(text);
        auto converted = IrType::from_ast_type(*type);
        // ASSERT leaves the test on a null result, because the next line dereferences it.
        ASSERT_TRUE(converted);
        EXPECT_EQ(converted->to_string(), text);
    }
    // CURRENCY becomes the 64-bit integer kind, not the currency kind.
    EXPECT_EQ(IrType::from_ast_type(*builtin(BuiltinType::Currency))->kind, IrTypeKind::Int64);
    auto array = IrType::from_ast_type(*of(Type::Category::Array, builtin(BuiltinType::Integer)));
    EXPECT_EQ(array->kind, IrTypeKind::Array);
    EXPECT_TRUE(array->dimensions.empty());
    EXPECT_EQ(array->array_size, 0);
    EXPECT_EQ(IrType::from_ast_type(*record)->fields.size(), 0u);
}

}  // namespace
