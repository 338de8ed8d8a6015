// Record fields in expressions: the value of a member access, the address of a field as an input
// or assignment target, and which expressions denote a whole record. A member chain is turned
// into its flattened key ("P.X", "P.INNER.X"); an element of an array of records keeps its call
// node, whose subscripts address the field array ("PTS.X").
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::lower::position_of;
using ts::lower::upper_ascii;

namespace {

std::string field_part(const std::string& member) { return ts::lexer::stem_key(member); }

// The flattened key of a member chain and, for an element of a record array, its call node.
bool member_key(ts::ast::Expr* e, std::string& key, ts::ast::FunctionCallExpr*& element) {
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(e)) {
        key = upper_ascii(id->name);
        element = nullptr;
        return true;
    }
    if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(e)) {
        key = BasicLowerer::array_key(call->name);
        element = call;
        return true;
    }
    auto* member = ts::ast::try_as<ts::ast::MemberAccessExpr>(e);
    if (!member || !member->object || !member_key(member->object.get(), key, element)) return false;
    key += "." + field_part(member->member);
    return true;
}

}  // namespace

// The extension kind of an element or field stored into, known before its address is formed.
int32_t BasicLowerer::place_tsint(ts::ast::Expr* place) {
    std::string key;
    ts::ast::FunctionCallExpr* element = nullptr;
    if (ts::ast::try_as<ts::ast::MemberAccessExpr>(place) && member_key(place, key, element)) {
        const size_t dot = key.find('.');
        return udt_field_tsint(key.substr(0, dot), key.substr(dot + 1));
    }
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(place);
    const ArrayVar* array = call ? find_array(call->name) : nullptr;
    return array && array->storage ? tsint_of(array->storage, call->name) : 0;
}

// A record variable or array element names its record type; so does an inner record of one
// ("R.INNER"), whose fields all exist as flattened variables or arrays.
std::string BasicLowerer::udt_record_of(ts::ast::Expr* expr) {
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(expr)) {
        if (id->suffix != ts::lexer::TypeSuffix::None) return "";
    } else if (auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(expr)) {
        if (call->arguments.empty()) return "";
    } else if (!ts::ast::try_as<ts::ast::MemberAccessExpr>(expr)) {
        return "";
    }
    std::string key;
    ts::ast::FunctionCallExpr* element = nullptr;
    if (!member_key(expr, key, element)) return "";
    const size_t dot = key.find('.');
    auto type = body.udt_of_name.find(key.substr(0, dot));
    if (type == body.udt_of_name.end()) return "";
    std::string result = type->second;
    if (dot != std::string::npos) {
        const UdtLayout* outer = udt_layout(type->second);
        result.clear();
        for (const auto& [path, inner] : outer ? outer->inner_records : decltype(outer->inner_records){})
            if (path == key.substr(dot + 1)) result = inner;
    }
    auto layout = udt_layouts.find(result);
    if (layout == udt_layouts.end() || (layout->second.fields.empty() && layout->second.array_fields.empty()))
        return "";
    if (!element && dot == std::string::npos && !udt_scalar_name(key, result)) return "";
    for (const auto& f : layout->second.fields)
        if (element ? !body.arrays.count(key + "." + f.name) : !body.variables.count(key + "." + f.name)) return "";
    for (const auto& a : layout->second.array_fields)
        if (element || !body.arrays.count(key + "." + a.element.name)) return "";
    return result;
}

int32_t BasicLowerer::field_tsint(const std::string& key) {
    const size_t dot = key.find('.');
    return dot == std::string::npos ? 0 : udt_field_tsint(key.substr(0, dot), key.substr(dot + 1));
}

bool BasicLowerer::field_keeps_bits(const std::string& key) { return tsint_keeps_bits(field_tsint(key)); }

BasicLowerer::LoweredExpr BasicLowerer::lower_member_access(ts::ast::MemberAccessExpr* member) {
    if (LoweredExpr property; gui_lower_property_get(member, property)) return property;
    std::string key;
    ts::ast::FunctionCallExpr* element = nullptr;
    if (member_key(member, key, element)) {
        if (element) {
            if (ArrayVar* field = find_array(key)) {
                ts::ir::Value* p = array_element_ptr(key, element->arguments);
                if (!p) {
                    lowerer_error("Wrong number of dimensions at " + position_of(element) + ": " +
                                  element->to_string());
                    return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
                }
                ts::ir::Value* v = builder.create_load(p, "udt_arr_" + field_part(member->member));
                bool is_string = field->elem_type->kind == ts::ir::IrTypeKind::String;
                LoweredExpr out{v, field->elem_type, is_string, false};
                out.tsint = field_tsint(key);
                out.keeps_bits = tsint_keeps_bits(out.tsint);
                out.magnitude_bits = place_magnitude(field->elem_type->kind, out.tsint);
                return out;
            }
        } else if (Var* var = find_var(key)) {
            LoweredExpr out = load_variable(key, *var);
            if (out.tsint == 0) out.tsint = field_tsint(key);
            out.keeps_bits = out.keeps_bits || tsint_keeps_bits(out.tsint);
            out.magnitude_bits = place_magnitude(var->type->kind, out.tsint);
            return out;
        }
    }
    report_unknown_member(member);
    return LoweredExpr{make_int32(0), IrType::get_int32(), false, false};
}

// A field a record does not have is the program's error, and so is a field of an element of
// anything but an array of records here (an array declared SHARED in another module, or none at
// all), or of a field that is no record; each is told at the name as written. A member of anything
// else is a construct not built yet. GUI control properties never come here.
void BasicLowerer::report_unknown_member(ts::ast::MemberAccessExpr* member) {
    ts::ast::Expr* object = member->object.get();
    auto* element = ts::ast::try_as<ts::ast::FunctionCallExpr>(object);
    std::string owner = element ? element->name : "";
    if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(object)) owner = id->name;
    if (!owner.empty() && body.udt_of_name.count(ts::lower::upper_ascii(owner))) {
        if (element) lowerer_error(owner + " has no field " + member->member + " at " + position_of(object));
        else lowerer_error(member->to_string() + " is not a record field at " + position_of(member));
    } else if (element) {
        lowerer_error(owner + " is not an array of a TYPE in this module, so it has no field " + member->member +
                      " at " + position_of(object));
    } else if (ts::ast::try_as<ts::ast::MemberAccessExpr>(object)) {
        lowerer_error(object->to_string() + " is not a record, so it has no field " + member->member + " at " +
                      position_of(member));
    } else if (auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(object);
               id && !ts::lexer::spell_name(id->name).suffix.empty()) {
        // A name with a type suffix is a variable of that type, never part of a dotted name.
        lowerer_error(id->name + " is not a record, so it has no field " + member->member + " at " +
                      position_of(member));
    } else {
        lowerer_error(member->to_string() + " is not supported yet at " + position_of(member));
    }
    already_reported.insert(member);
}

bool BasicLowerer::member_store_target(ts::ast::MemberAccessExpr* member, StoreTarget& out) {
    std::string key;
    ts::ast::FunctionCallExpr* element = nullptr;
    if (!member_key(member, key, element)) return false;
    const std::string root = key.substr(0, key.find('.'));
    out.tsint = udt_field_tsint(root, key.substr(key.find('.') + 1));
    if (element) {
        ArrayVar* field = find_array(key);
        if (!field) return false;
        out.type = field->elem_type;
        out.fixed_length = field->fixed_len;
        out.element = true;
        out.array = key;
        out.address = array_element_ptr(key, element->arguments);
        return out.address != nullptr;
    }
    Var* var = find_var(key);
    if (!var || !var->storage) return false;
    out.address = var->storage;
    out.type = var->type;
    out.fixed_length = var->fixed_length;
    return true;
}

// INPUT and READ read into fields that hold their value directly (not fixed-length strings).
bool BasicLowerer::member_target(ts::ast::MemberAccessExpr* member, ts::ir::Value*& storage,
                                 std::shared_ptr<ts::ir::IrType>& type) {
    storage = nullptr;
    StoreTarget t;
    if (!member_store_target(member, t) || t.fixed_length > 0) return false;
    storage = t.address;
    type = t.type;
    return true;
}
