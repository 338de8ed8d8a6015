// Line writers and operand formatting of the assembly text writer.
#include "codegen/x64_assembler.h"

#include <algorithm>

namespace ts::codegen {

namespace {

// Turns instruction records, labels, directives and data into NASM text, appended to output_ in
// call order. For an instruction, emit() is the path: it indents, writes the padded mnemonic,
// formats the operands from left to right and adds the optional comment. The static formatters
// return strings and touch no object state, so they work without an assembler. The finished text
// is copied out or moved out; the label counter runs on independently of it.
constexpr char kHexLower[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

bool is_single_precision(X64Instruction::Mnemonic m) {
    using M = X64Instruction::Mnemonic;
    // These work on 32-bit floats, so emit() sizes their memory operands as dword; a mnemonic in
    // neither list gets no size keyword.
    return m == M::ADDSS || m == M::SUBSS || m == M::MULSS || m == M::DIVSS || m == M::COMISS || m == M::MOVSS;
}

bool is_double_precision(X64Instruction::Mnemonic m) {
    using M = X64Instruction::Mnemonic;
    return m == M::COMISD || m == M::ADDSD || m == M::SUBSD || m == M::MULSD || m == M::DIVSD || m == M::MOVSD;
}

// Bytes that cannot stand inside a quoted NASM string (line breaks, the end-of-file byte 0x1A,
// the quotes themselves) are written as numbers; so is the backslash.
bool needs_numeric_item(unsigned char b) { return b < 0x20 || b == 0x7F || b == '"' || b == '\'' || b == '\\'; }

void append_string_item(std::string& out, unsigned char b) {
    if (needs_numeric_item(b)) {
        out += "0x";
        // High digit first, with leading zeros kept: a line feed becomes 0x0A.
        out += kHexUpper[b >> 4];
        out += kHexUpper[b & 15];
    } else {
        out += '\'';
        out += static_cast<char>(b);
        out += '\'';
    }
}

void append_signed(std::string& out, std::int64_t v) { out += std::to_string(v); }

}  // namespace

MemoryOperand mem_base(Register base, std::int64_t disp) {
    MemoryOperand m;
    // The index stays NONE and the scale 1, so mem_base(RBP, -8) is later written as [rbp - 8].
    m.base = base;
    m.disp = disp;
    return m;
}

MemoryOperand mem_rip(const std::string& label) {
    MemoryOperand m;
    m.rip_relative = true;
    m.label = label;
    return m;
}

Operand Operand::make_reg(Register r) {
    Operand op;
    // Each factory sets the kind and the one field that format_operand reads for it; the other
    // fields keep their defaults.
    op.kind = Kind::REG;
    op.reg = r;
    return op;
}

Operand Operand::make_mem(const MemoryOperand& m) {
    Operand op;
    op.kind = Kind::MEM;
    op.mem = m;
    return op;
}

Operand Operand::make_imm(std::int64_t v) {
    Operand op;
    op.kind = Kind::IMM;
    op.imm = v;
    return op;
}

Operand Operand::make_label(const std::string& l) {
    Operand op;
    op.kind = Kind::LABEL;
    op.label = l;
    return op;
}

X64Assembler::X64Assembler() { reset(); }

// label_counter_ is not reset, so labels stay distinct across several texts produced by the same
// assembler.
void X64Assembler::reset() {
    output_.clear();
    indent_level_ = 0;
}

std::string X64Assembler::get_assembly() const { return output_; }

std::string X64Assembler::take_assembly() {
    std::string text = std::move(output_);
    // A moved-from string has an unspecified value, so this reset is what guarantees the empty
    // state.
    reset();
    return text;
}

std::string X64Assembler::unique_label(const std::string& prefix) {
    // The leading dot makes a NASM local label, which belongs to the last non-local label before
    // it. Prefix loop with the counter at 7 gives .loop_7; the counter is shared by all prefixes.
    std::string label = "." + prefix + "_" + std::to_string(label_counter_);
    ++label_counter_;
    return label;
}

std::string X64Assembler::format_memory(const MemoryOperand& m) {
    // The label is the whole address here: base, index, scale and disp are ignored once
    // rip_relative is set.
    if (m.rip_relative) return "[rel " + m.label + "]";
    std::string out = "[";
    bool has_base = m.base != Register::NONE;
    bool has_index = m.index != Register::NONE;
    if (has_base) out += reg_name(m.base);
    // Base RAX, index RCX, scale 8 and disp -16 give [rax + rcx*8 - 16]; a scale of 1 is not
    // written.
    if (has_index) {
        if (has_base) out += " + ";
        out += reg_name(m.index);
        if (m.scale > 1) out += "*" + std::to_string(m.scale);
    }
    if (has_base || has_index) {
        if (m.disp > 0) {
            out += " + ";
            append_signed(out, m.disp);
        } else if (m.disp < 0) {
            out += " - ";
            // Magnitude without overflow for the most negative displacement.
            out += std::to_string(0ULL - static_cast<std::uint64_t>(m.disp));
        }
    } else if (m.disp != 0) {
        // Without a register the displacement is the whole address and carries its own sign.
        append_signed(out, m.disp);
    }
    out += "]";
    return out;
}

std::string X64Assembler::format_operand(const Operand& op) {
    switch (op.kind) {
    case Operand::Kind::REG: return reg_name(op.reg);
    case Operand::Kind::MEM: return format_memory(op.mem);
    case Operand::Kind::IMM: return std::to_string(op.imm);
    case Operand::Kind::LABEL: return op.label;
    }
    return "";
}

void X64Assembler::indent() { output_.append(static_cast<std::size_t>(indent_level_) * 4, ' '); }

void X64Assembler::emit_label(const std::string& name) {
    output_ += name;
    output_ += ":\n";
}

void X64Assembler::emit_comment(const std::string& text) {
    indent();
    output_ += "; ";
    output_ += text;
    output_ += '\n';
}

void X64Assembler::emit_raw(const std::string& text) {
    output_ += text;
    output_ += '\n';
}

void X64Assembler::emit_directive(const std::string& text) { emit_raw(text); }

void X64Assembler::emit_global(const std::string& name) { emit_raw("global " + name); }

void X64Assembler::emit_extern(const std::string& name) { emit_raw("extern " + name); }

void X64Assembler::emit_section(const std::string& name, const std::string& flags) {
    output_ += "section ";
    output_ += name;
    if (!flags.empty()) {
        output_ += ' ';
        output_ += flags;
    }
    output_ += '\n';
}

void X64Assembler::emit_data(const std::string& label, const std::vector<std::uint8_t>& bytes) {
    output_ += label;
    output_ += ": db ";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) output_ += ", ";
        output_ += "0x";
        output_ += kHexLower[bytes[i] >> 4];
        output_ += kHexLower[bytes[i] & 15];
    }
    output_ += '\n';
}

// Printable runs are one quoted item, other bytes numbers, and a line holds at most 64 bytes: a
// literal of megabytes stays a text NASM reads in proportion to its size.
void X64Assembler::emit_string(const std::string& label, const std::string& text) {
    constexpr std::size_t kBytesPerLine = 64;
    output_ += label;
    // The length goes out as a 32-bit value directly before the bytes, so it sits at label - 4. It
    // counts source bytes, without the closing zero.
    output_ += "_hdr: dd ";
    output_ += std::to_string(text.size());
    output_ += '\n';
    output_ += label;
    if (text.empty()) {
        // The loop below would write no item for empty text, leaving the closing ", 0" with
        // nothing to follow.
        output_ += ": db 0\n";
        return;
    }
    output_ += ':';
    for (std::size_t start = 0; start < text.size(); start += kBytesPerLine) {
        // The newline comes before each later chunk, not after each chunk, so the closing zero can
        // still join the last db line.
        output_ += start == 0 ? " db " : "\n    db ";
        std::size_t end = std::min(text.size(), start + kBytesPerLine);
        bool quoted = false;
        for (std::size_t i = start; i < end; ++i) {
            auto b = static_cast<unsigned char>(text[i]);
            bool numeric = needs_numeric_item(b);
            // Close the run before the comma test, which skips the comma while a quote is open.
            // The bytes a, b, line feed, c come out as 'ab', 0x0A, 'c'.
            if (quoted && numeric) {
                output_ += '\'';
                quoted = false;
            }
            if (i > start && !quoted) output_ += ", ";
            if (numeric) {
                append_string_item(output_, b);
            } else {
                if (!quoted) output_ += '\'';
                quoted = true;
                output_ += static_cast<char>(b);
            }
        }
        // A quoted item must end on its own line, so an open run is closed here and the next chunk
        // starts a new one.
        if (quoted) output_ += '\'';
    }
    output_ += ", 0\n";
}

void X64Assembler::emit(const X64Instruction& instruction) {
    indent();
    // Measured after the indentation, so the padding depends on the mnemonic alone.
    std::size_t line_start = output_.size();
    output_ += mnemonic_text(instruction.mnemonic);
    std::size_t width = output_.size() - line_start;
    // Operands start at column 10 after the indentation: mov gets seven spaces, cvtsi2ss two.
    if (width < 10) output_.append(10 - width, ' ');
    bool single = is_single_precision(instruction.mnemonic);
    bool dbl = is_double_precision(instruction.mnemonic);
    for (std::size_t i = 0; i < instruction.operands.size(); ++i) {
        const Operand& op = instruction.operands[i];
        if (i > 0) output_ += ", ";
        // Only memory operands need the size: movss from [rax + 4] reads dword [rax + 4], while a
        // register name already implies its width.
        if (op.kind == Operand::Kind::MEM && single) output_ += "dword ";
        if (op.kind == Operand::Kind::MEM && dbl) output_ += "qword ";
        if (op.kind == Operand::Kind::REG) output_ += register_text(op.reg);
        else output_ += format_operand(op);
    }
    if (!instruction.comment.empty()) {
        // The comment goes out verbatim, so it must not contain a line break: the rest would be
        // read as assembly.
        output_ += " ; ";
        output_ += instruction.comment;
    }
    output_ += '\n';
}

}  // namespace ts::codegen
