/*
 * Writes the IR as text by appending to one string that is passed down from module to function,
 * block, instruction and operand. Nothing in the IR is changed on the way. The module listing
 * holds the string constants and the functions; globals show up only where an instruction uses
 * them. Output order comes from vectors or from sorted keys, never from hash order.
 */
#include "ir/text_form.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>
#include <vector>
#include <type_traits>

#include "ir/module.h"

namespace ts::ir::text {

namespace {
// Null means that the kind has no fixed word and append_type must build its text. Currency and
// Int64 share a word, so the listing does not tell them apart.
const char* scalar_word(IrTypeKind kind) {
    switch (kind) {
    case IrTypeKind::Void: return "void";
    case IrTypeKind::Int32: return "i32";
    case IrTypeKind::Int64: return "i64";
    case IrTypeKind::Float: return "f32";
    case IrTypeKind::Double: return "f64";
    case IrTypeKind::String: return "string";
    case IrTypeKind::Currency: return "i64";
    case IrTypeKind::Label: return "label";
    case IrTypeKind::Bool: return "i1";
    default: return nullptr;
    }
}
}  // namespace

// A missing type (an empty shared pointer where a caller built one so) prints as "unknown".
void append_type(std::string& out, const IrType* type) {
    if (!type) {
        out += "unknown";
        return;
    }
    if (const char* word = scalar_word(type->kind)) {
        out += word;
        return;
    }
    switch (type->kind) {
    // The element is written first, so a pointer to a pointer to Int32 reads i32**, and a pointer
    // without an element type reads unknown*.
    case IrTypeKind::Pointer:
        append_type(out, type->element_type.get());
        out += '*';
        break;
    case IrTypeKind::Array:
        out += '[';
        // An array without dimensions prints 0, as in [0 x i32]; arrays converted from the syntax
        // tree look like this, because their extents are not filled in.
        out += std::to_string(type->dimensions.empty() ? 0 : type->dimensions.front());
        out += " x ";
        append_type(out, type->element_type.get());
        out += ']';
        break;
    // Only the name is written and the fields are not followed, so a struct that refers to itself
    // cannot cause endless recursion.
    case IrTypeKind::Struct:
        out += '%';
        out += type->name;
        break;
    default: out += "unknown"; break;
    }
}

void append_value_ref(std::string& out, const Value& value) {
    out += '%';
    // An unnamed value is shown by its number, which repeats from run to run because each new
    // module restarts the numbering.
    out += value.name.empty() ? std::to_string(value.id) : value.name;
}

std::string format_double(double value) {
    char buf[64];
    // Six significant digits, independent of the locale: 3.14159265 gives 3.14159 and 1000000
    // gives 1e+06. Values that differ only further on print alike. to_chars writes no terminating
    // zero, so the string is built from the end pointer.
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, result.ptr);
}

// The type held by the variant picks the form. bool needs its own branch ahead of the last one,
// where std::to_string would print it as 1 or 0. A float is widened to double, which loses
// nothing, so both share one format.
void append_constant(std::string& out, const Constant& constant) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                out += '"';
                out += v;
                out += '"';
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_floating_point_v<T>) {
                out += format_double(static_cast<double>(v));
            } else {
                out += std::to_string(v);
            }
        },
        constant.value);
}

void append_operand(std::string& out, const Value* operand) {
    if (!operand) {
        out += "<null>";
        return;
    }
    switch (operand->kind) {
    case Value::Kind::BasicBlock:
        out += "label %";
        out += operand->name;
        return;
    case Value::Kind::Function:
        out += '@';
        out += operand->name;
        return;
    case Value::Kind::Constant:
        // A value marked Constant that is not a Constant object falls through and prints as an
        // ordinary reference.
        if (auto* constant = dynamic_cast<const Constant*>(operand)) {
            append_constant(out, *constant);
            return;
        }
        break;
    default: break;
    }
    // Globals, parameters and instruction results all end up here, so a global gets "%" as well;
    // "@" marks functions only.
    append_value_ref(out, *operand);
}

void append_instruction(std::string& out, const Instruction& inst) {
    // Only a named instruction gets the "%name = " part. Result types are not printed, and the
    // space after the opcode stays even when no operands follow.
    if (!inst.name.empty()) {
        out += '%';
        out += inst.name;
        out += " = ";
    }
    out += opcode_text(inst.opcode);
    out += ' ';
    bool first = true;
    for (const Value* operand : inst.operands) {
        if (!first) out += ", ";
        first = false;
        append_operand(out, operand);
    }
}

void append_block(std::string& out, const BasicBlock& block) {
    out += block.name;
    out += ":\n";
    for (const auto& inst : block.instructions) {
        out += "  ";
        append_instruction(out, *inst);
        out += '\n';
    }
}

void append_function(std::string& out, const Function& function) {
    out += "define ";
    append_type(out, function.type.get());
    out += " @";
    out += function.name;
    out += '(';
    bool first = true;
    for (const auto& param : function.params) {
        if (!first) out += ", ";
        first = false;
        append_type(out, param->type.get());
        out += ' ';
        append_value_ref(out, *param);
    }
    out += ") {\n";
    // The entry block comes first wherever it stands in the list, and the loop then skips it by
    // address so that it is not printed twice. A function without blocks prints an empty body.
    if (function.entry) append_block(out, *function.entry);
    for (const auto& block : function.blocks) {
        if (block.get() != function.entry.get()) append_block(out, *block);
    }
    out += "}\n";
}

namespace {
// String constants in the order of their numbers, so that the listing is the same on every host;
// an entry whose key is not "@.str.<N>" for a number below the entry count follows, in key order.
void append_string_constants(std::string& out, const Module& module) {
    const auto& table = module.string_constants;
    std::vector<const std::pair<const std::string, std::unique_ptr<Constant>>*> ordered;
    ordered.reserve(table.size());
    // Looks each number up by key instead of sorting the keys as text, which would put @.str.10
    // before @.str.2.
    for (std::size_t n = 0; n < table.size(); ++n) {
        auto it = table.find("@.str." + std::to_string(n));
        if (it != table.end()) ordered.push_back(&*it);
    }
    if (ordered.size() < table.size()) {
        // Reached only when some key was not found by number. The pointers identify entries
        // reliably because the table does not change during the listing.
        std::unordered_set<const void*> numbered(ordered.begin(), ordered.end());
        std::vector<const std::pair<const std::string, std::unique_ptr<Constant>>*> rest;
        for (const auto& entry : table) {
            if (!numbered.count(&entry)) rest.push_back(&entry);
        }
        std::sort(rest.begin(), rest.end(), [](auto* a, auto* b) { return a->first < b->first; });
        ordered.insert(ordered.end(), rest.begin(), rest.end());
    }
    for (const auto* entry : ordered) {
        out += entry->first;
        out += " = private constant ";
        // An entry that holds no constant still gets its line, with nothing after "constant".
        if (entry->second) append_constant(out, *entry->second);
        out += '\n';
    }
}
}  // namespace

void append_module(std::string& out, const Module& module) {
    out += "; Module: ";
    out += module.name;
    out += "\n\n";
    append_string_constants(out, module);
    out += '\n';
    // Functions follow in the order they were created, each with a blank line after it.
    for (const auto& function : module.functions) {
        append_function(out, *function);
        out += '\n';
    }
}

}  // namespace ts::ir::text
