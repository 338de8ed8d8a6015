// A record given to a library routine reaches it as a C struct: its fields are written into a
// zero-filled buffer laid out as a C compiler lays the struct out (each field at its natural
// alignment, nested records as inner structs, the size rounded to the widest alignment), the
// routine gets the buffer's address, and afterwards every field is read back, since the routine
// may change them.
#include <algorithm>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

// Rounds up to the next multiple of `align`, which must not be zero: aligned(3, 4) is 6 / 4 * 4 =
// 4, and aligned(8, 4) stays 8.
uint32_t aligned(uint32_t offset, uint32_t align) { return (offset + align - 1) / align * align; }

// Only the low byte of the kind decides; higher bits are ignored.
bool is_unsigned_kind(int32_t kind) {
    const int32_t k = kind & 0xFF;
    return k == 2 || k == 3 || k == 4 || k == 6 || k == 8;
}

// A member access naming one field of `object`, borrowing the argument node without owning it.
struct BorrowedMember {
    ts::ast::MemberAccessExpr member;
    BorrowedMember(ts::ast::Expr* object, const std::string& field) {
        // The member node's pointer owns what it holds, yet the argument still belongs to the
        // syntax tree, so this ownership lasts only until the destructor.
        member.object.reset(object);
        member.member = field;
        member.span = object->span;
    }
    // Runs before `member` itself is destroyed; without the release the argument node would be
    // deleted here and again by its real owner.
    ~BorrowedMember() { (void)member.object.release(); }
    BorrowedMember(const BorrowedMember&) = delete;
    BorrowedMember& operator=(const BorrowedMember&) = delete;
};

}  // namespace

// Sets the field's width and its transfer code: 's' text, 'r' real, 'c' currency, 'u' or 'i'
// integer. False means the field has no C form, as with a variable-length string or a width of
// zero, so the alignment taken from a width is never zero.
bool BasicLowerer::c_struct_field(const UdtFieldInfo& field, CStructField& out) {
    out.width = udt_field_byte_size(field);
    if (field.is_fixed_string) {
        out.how = 's';
        return field.fixed_length > 0;
    }
    const IrTypeKind kind = field.type ? field.type->kind : IrTypeKind::Float;
    if (kind == IrTypeKind::String) return false;
    // A Float or Double field that carries an extension kind is no real here; it goes on to the
    // integer codes below.
    if (field.kind == 0 && (kind == IrTypeKind::Float || kind == IrTypeKind::Double)) out.how = 'r';
    else if (kind == IrTypeKind::Currency) out.how = 'c';
    else out.how = is_unsigned_kind(field.kind) ? 'u' : 'i';
    return out.width > 0;
}

// Fields of an inner record carry its name as a prefix ("INNER.X"); the inner record is placed
// once, as a whole, where its first field stands.
bool BasicLowerer::c_struct_layout(const std::string& type_name, CStructLayout& out, int depth) {
    // `out.size` serves as the running offset, so the caller passes a fresh layout. The depth
    // limit ends the recursion, and after a false result `out` may be partly filled.
    const UdtLayout* layout = udt_layout(type_name);
    if (!layout || depth > 16) return false;
    std::string placed_inner;
    for (const auto& f : layout->fields) {
        const size_t dot = f.name.find('.');
        if (dot == std::string::npos) {
            CStructField field;
            field.name = f.name;
            if (!c_struct_field(f, field)) return false;
            // Text is a char array and may start at any byte; other fields align to their own
            // width. STRING * 3 followed by a 4-byte integer gives offsets 0 and 4, size 8.
            const uint32_t align = field.how == 's' ? 1 : field.width;
            field.offset = aligned(out.size, align);
            out.size = field.offset + field.width;
            out.align = std::max(out.align, align);
            out.fields.push_back(field);
            continue;
        }
        const std::string head = f.name.substr(0, dot);
        if (head == placed_inner) continue;
        placed_inner = head;
        auto inner = std::find_if(layout->inner_records.begin(), layout->inner_records.end(),
                                  [&](const auto& r) { return r.first == head; });
        // The inner record is laid out from offset 0 by itself, then its fields are moved by
        // `base`, which respects its widest alignment.
        CStructLayout sub;
        if (inner == layout->inner_records.end() || !c_struct_layout(inner->second, sub, depth + 1)) return false;
        const uint32_t base = aligned(out.size, sub.align);
        for (CStructField field : sub.fields) {
            field.name = head + "." + field.name;
            field.offset += base;
            out.fields.push_back(field);
        }
        // `sub.size` includes the inner record's tail padding: an 8-byte field and a 2-byte one
        // take 16 bytes, not 10, before the next outer field.
        out.size = base + sub.size;
        out.align = std::max(out.align, sub.align);
    }
    out.size = aligned(out.size, out.align);
    return true;
}

// Each field is read and written back through the element's subscripts, so they must give the
// same element every time.
bool BasicLowerer::record_element_is_simple(ts::ast::Expr* arg) {
    // An argument that is no call node has no subscripts to repeat. Otherwise each subscript must
    // be a literal or a bare name; even I + 1 is refused.
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(arg);
    if (!call) return true;
    for (const auto& s : call->arguments)
        if (!ts::ast::try_as<ts::ast::LiteralExpr>(s.get()) && !ts::ast::try_as<ts::ast::IdentifierExpr>(s.get()))
            return false;
    return true;
}

// False means the argument is no whole record and nothing was pushed, so the caller must pass it
// another way. True means exactly one value was pushed, also after an error, which keeps later
// arguments in their positions.
bool BasicLowerer::pass_record_struct_arg(ts::ast::Expr* arg, CallArgs& out) {
    if (arg->parenthesized) return false;
    const std::string type_name = whole_record_of(arg);
    if (type_name.empty()) return false;
    PackedRecord rec;
    rec.arg = arg;
    if (!c_struct_layout(type_name, rec.layout)) {
        lowerer_error("record of TYPE " + type_name + " at " + ts::lower::position_of(arg) +
                      " cannot be passed to a library routine (a field has no C form)");
        out.values.push_back(make_int64(0));
        return true;
    }
    if (!record_element_is_simple(arg)) {
        lowerer_error("record array element with computed subscripts passed to a library routine at " +
                      ts::lower::position_of(arg) + " is not supported yet");
        out.values.push_back(make_int64(0));
        return true;
    }
    rec.buffer = builder.create_call(on_demand("rt_cstruct_alloc"), {make_int64(rec.layout.size)});
    // Registered before the fields are packed, because lowering a field can itself emit code that
    // fails at run time; unpack_record_args ends the registration.
    release_on_error(ErrorRelease::CBuffer, rec.buffer);
    for (const CStructField& field : rec.layout.fields) pack_record_field(rec, field);
    out.values.push_back(rec.buffer);
    // Kept so that unpack_record_args can find the buffer and layout once the call has been
    // emitted.
    out.packed_records.push_back(std::move(rec));
    return true;
}

void BasicLowerer::pack_record_field(const PackedRecord& rec, const CStructField& field) {
    BorrowedMember m(rec.arg, field.name);
    LoweredExpr v = lower_member_access(&m.member);
    // Without a value nothing is written, and the field's bytes stay zero.
    if (!v.value) return;
    ts::ir::Value* offset = make_int64(field.offset);
    ts::ir::Value* width = make_int64(field.width);
    if (field.how == 's') {
        builder.create_call(on_demand("rt_cstruct_put_text"), {rec.buffer, offset, width, v.value});
        // The text is freed only after the put call has copied it into the buffer.
        free_if_temp(v);
    } else if (field.how == 'r') {
        // Both real widths go through one runtime routine as a double; `width` tells it how many
        // bytes to store.
        coerce_to(v, IrTypeKind::Double);
        builder.create_call(on_demand("rt_cstruct_put_real"), {rec.buffer, offset, width, v.value});
    } else {
        // Currency skips the coercion: its scaled integer must go into the buffer as it is, and a
        // conversion to Int64 would change the number.
        if (field.how != 'c') coerce_to(v, IrTypeKind::Int64);
        builder.create_call(on_demand("rt_cstruct_put_int"), {rec.buffer, offset, width, v.value});
    }
}

// The reverse of pack_record_field, using the same offset, width and code, so a change to one
// needs the matching change in the other.
void BasicLowerer::unpack_record_field(const PackedRecord& rec, const CStructField& field) {
    BorrowedMember m(rec.arg, field.name);
    StoreTarget target;
    if (!member_store_target(&m.member, target)) return;
    ts::ir::Value* offset = make_int64(field.offset);
    ts::ir::Value* width = make_int64(field.width);
    LoweredExpr v;
    if (field.how == 's') {
        v = LoweredExpr{builder.create_call(on_demand("rt_cstruct_get_text"), {rec.buffer, offset, width}),
                        IrType::get_string(), true, true};
    } else if (field.how == 'r') {
        v = LoweredExpr{builder.create_call(on_demand("rt_cstruct_get_real"), {rec.buffer, offset, width}),
                        IrType::get_double(), false, false};
    } else {
        // The last argument marks unsigned fields: a one-byte field holding 0xFF reads as 255 for
        // 'u' and as -1 for 'i'. Currency comes back as raw bits and is only labelled with its
        // type.
        ts::ir::Value* bits = builder.create_call(on_demand("rt_cstruct_get_int"),
                                                  {rec.buffer, offset, width, make_int64(field.how == 'u' ? 1 : 0)});
        v = LoweredExpr{bits, field.how == 'c' ? IrType::get_currency() : IrType::get_int64(), false, false};
    }
    store_to_target(target, v);
}

// Must be emitted after the library call. Each buffer is freed once its last field has been read,
// and then taken off the error-release list so that a later error does not free it again.
void BasicLowerer::unpack_record_args(CallArgs& args) {
    for (const PackedRecord& rec : args.packed_records) {
        for (const CStructField& field : rec.layout.fields) unpack_record_field(rec, field);
        builder.create_call(on_demand("rt_cstruct_free"), {rec.buffer});
        released(rec.buffer);
    }
}
