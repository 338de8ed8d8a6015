#include "ir/ir_type.h"

#include "ast/type.h"
#include "ir/text_form.h"

namespace ts::ir {

// The scalar getters, and make_type for the element-less Bool and Label types of comparisons and
// blocks, hand out one shared object per kind: nothing changes a type once it is made and nothing
// compares type pointers, and a fresh allocation for every value costs a large program's
// lowering a third more time and memory.
namespace {
std::shared_ptr<IrType> shared_scalar(IrTypeKind kind) {
    static std::shared_ptr<IrType> made[256];
    auto& type = made[static_cast<uint8_t>(kind)];
    if (!type) type = std::make_shared<IrType>(kind);
    return type;
}

// A pointer to a shared scalar is shared too: every slot of a large program has one.
std::shared_ptr<IrType> shared_pointer_to(const std::shared_ptr<IrType>& element) {
    static std::shared_ptr<IrType> made[256];
    auto& type = made[static_cast<uint8_t>(element->kind)];
    if (!type) {
        type = std::make_shared<IrType>(IrTypeKind::Pointer);
        type->element_type = element;
    }
    return type;
}
}  // namespace

std::shared_ptr<IrType> make_type(IrTypeKind kind, std::shared_ptr<IrType> element) {
    if (!element && (kind == IrTypeKind::Bool || kind == IrTypeKind::Label)) return shared_scalar(kind);
    if (kind == IrTypeKind::Pointer && element && element->kind <= IrTypeKind::Currency &&
        element == shared_scalar(element->kind))
        return shared_pointer_to(element);
    auto type = std::make_shared<IrType>(kind);
    type->element_type = std::move(element);
    return type;
}

std::shared_ptr<IrType> IrType::get_void() { return shared_scalar(IrTypeKind::Void); }
std::shared_ptr<IrType> IrType::get_int32() { return shared_scalar(IrTypeKind::Int32); }
std::shared_ptr<IrType> IrType::get_int64() { return shared_scalar(IrTypeKind::Int64); }
std::shared_ptr<IrType> IrType::get_float() { return shared_scalar(IrTypeKind::Float); }
std::shared_ptr<IrType> IrType::get_double() { return shared_scalar(IrTypeKind::Double); }
std::shared_ptr<IrType> IrType::get_string() { return shared_scalar(IrTypeKind::String); }
std::shared_ptr<IrType> IrType::get_currency() { return shared_scalar(IrTypeKind::Currency); }

std::string IrType::to_string() const {
    std::string out;
    text::append_type(out, this);
    return out;
}

// Walks pointer and array chains iteratively: a type is a tree, and its depth is the caller's.
bool IrType::operator==(const IrType& other) const {
    const IrType* a = this;
    const IrType* b = &other;
    while (true) {
        if (a == b) return true;
        if (!a || !b || a->kind != b->kind) return false;
        switch (a->kind) {
        case IrTypeKind::Pointer:
        case IrTypeKind::Array:
            a = a->element_type.get();
            b = b->element_type.get();
            break;
        case IrTypeKind::Struct: return a->name == b->name;
        default: return true;
        }
    }
}

uint64_t IrType::size_in_bytes() const {
    if (size != 0) return size;
    switch (kind) {
    case IrTypeKind::Int32:
    case IrTypeKind::Float: return 4;
    case IrTypeKind::Int64:
    case IrTypeKind::Double:
    case IrTypeKind::String:
    case IrTypeKind::Currency:
    case IrTypeKind::Pointer: return 8;
    case IrTypeKind::Bool: return 1;
    default: return 0;
    }
}

bool IrType::is_numeric() const { return is_integer() || is_float() || kind == IrTypeKind::Currency; }
bool IrType::is_integer() const { return kind == IrTypeKind::Int32 || kind == IrTypeKind::Int64; }
bool IrType::is_float() const { return kind == IrTypeKind::Float || kind == IrTypeKind::Double; }
bool IrType::is_signed() const { return is_integer(); }

std::shared_ptr<IrType> IrType::from_ast_type(const ts::ast::Type& type) {
    using Category = ts::ast::Type::Category;
    using ts::ast::BuiltinType;
    switch (type.category) {
    case Category::Builtin:
        switch (type.builtin) {
        case BuiltinType::Integer: return get_int32();
        case BuiltinType::Long:
        case BuiltinType::Currency: return get_int64();
        case BuiltinType::Single: return get_float();
        case BuiltinType::Double: return get_double();
        case BuiltinType::String: return get_string();
        }
        return get_void();
    case Category::UserDefined: {
        auto record = make_type(IrTypeKind::Struct);
        record->name = type.name;
        return record;
    }
    case Category::Array:
        // The syntax tree keeps no element count, so array_size stays 0.
        return make_type(IrTypeKind::Array, type.element_type ? from_ast_type(*type.element_type) : get_void());
    case Category::Function:
        return make_type(IrTypeKind::Pointer, type.return_type ? from_ast_type(*type.return_type) : get_void());
    }
    return get_void();
}

}  // namespace ts::ir
