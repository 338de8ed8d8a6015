// IR types.
//
// Types are small immutable values held by shared_ptr. Two types are the same when they compare equal
// with ==, never when their pointers match: the scalar kinds and the element-less Bool and Label types
// are one shared object each, every other factory call makes a new object. Pointer types are made by the module
// (globals) and the builder (allocas), boolean types by the builder's comparisons and label types by blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ts::ast {
class Type;
}

namespace ts::ir {

enum class IrTypeKind : uint8_t {
    Void = 0,
    Int32 = 1,
    Int64 = 2,
    Float = 3,
    Double = 4,
    String = 5,    // the runtime's 8-byte string reference
    Currency = 6,  // 64-bit count of ten-thousandths; prints as i64
    Pointer = 7,
    Array = 8,
    Struct = 9,
    Label = 10,
    Bool = 11,
};

class IrType {
public:
    IrTypeKind kind;
    std::shared_ptr<IrType> element_type;  // pointee of a Pointer, element of an Array
    int32_t array_size = 0;
    std::vector<int32_t> dimensions;  // extents of an Array; only the first is printed
    std::string name;                 // name of a Struct
    std::vector<std::pair<std::string, std::shared_ptr<IrType>>> fields;
    uint64_t size = 0;  // explicit size in bytes; 0: the kind decides

    explicit IrType(IrTypeKind kind) : kind(kind) {}

    static std::shared_ptr<IrType> get_void();
    static std::shared_ptr<IrType> get_int32();
    static std::shared_ptr<IrType> get_int64();
    static std::shared_ptr<IrType> get_float();
    static std::shared_ptr<IrType> get_double();
    static std::shared_ptr<IrType> get_string();
    static std::shared_ptr<IrType> get_currency();

    std::string to_string() const;
    bool operator==(const IrType& other) const;
    uint64_t size_in_bytes() const;
    bool is_numeric() const;
    bool is_integer() const;
    bool is_float() const;
    bool is_signed() const;

    // The IR type of a syntax-tree type: INTEGER i32, LONG and CURRENCY i64, SINGLE f32, DOUBLE
    // f64, STRING (fixed length too) string, a TYPE a struct of its name, an array an array of its
    // converted element, a function a pointer to its converted result; anything else void.
    static std::shared_ptr<IrType> from_ast_type(const ts::ast::Type& type);
};

// A type of the given kind (Pointer, Bool, Label) with the given element type; new, but for the shared
// element-less Bool and Label types.
std::shared_ptr<IrType> make_type(IrTypeKind kind, std::shared_ptr<IrType> element = nullptr);

}  // namespace ts::ir
