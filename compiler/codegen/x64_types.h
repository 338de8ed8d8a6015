// The code generator's vocabulary for machine code: registers, memory references, operands
// and instruction records. Register values are fixed (group base + register number) because
// the size codes, the width conversions and the generator's own tables rest on them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ts::codegen {

// Defines the records that carry an instruction from the generator to the text writer. An
// X64Instruction holds a mnemonic and its operands, and each Operand uses its kind to tell which
// field counts. The position of an enumerator is its value, and the name tables are indexed by it,
// so reordering or inserting entries breaks texts and width conversions.
enum class Register : std::uint8_t {
    RAX,
    RCX,
    RDX,
    RBX,
    RSP,
    RBP,
    RSI,
    RDI,
    R8,
    R9,
    R10,
    R11,
    R12,
    R13,
    R14,
    R15,
    EAX,
    ECX,
    EDX,
    EBX,
    ESP,
    EBP,
    ESI,
    EDI,
    R8D,
    R9D,
    R10D,
    R11D,
    R12D,
    R13D,
    R14D,
    R15D,
    AX,
    CX,
    DX,
    BX,
    SP,
    BP,
    SI,
    DI,
    R8W,
    R9W,
    R10W,
    R11W,
    R12W,
    R13W,
    R14W,
    R15W,
    AL,
    CL,
    DL,
    BL,
    SPL,
    BPL,
    SIL,
    DIL,
    R8B,
    R9B,
    R10B,
    R11B,
    R12B,
    R13B,
    R14B,
    R15B,
    // Value 64, the start of the fifth group of 16.
    XMM0,
    XMM1,
    XMM2,
    XMM3,
    XMM4,
    XMM5,
    XMM6,
    XMM7,
    XMM8,
    XMM9,
    XMM10,
    XMM11,
    XMM12,
    XMM13,
    XMM14,
    XMM15,
    // Means no register. It must stay at 80, directly after XMM15, because the register functions
    // test against that number.
    NONE
};

// Has two forms: registers plus displacement, or a label relative to RIP. The defaults describe
// neither a base nor an index.
struct MemoryOperand {
    Register base = Register::NONE;
    Register index = Register::NONE;
    // Multiplies the index only; x64 can encode 1, 2, 4 and 8, and the writer prints the value
    // unchecked.
    std::int32_t scale = 1;
    std::int64_t disp = 0;
    bool rip_relative = false;
    std::string label;
};

// A tagged record, not a union: the unused fields exist but hold defaults. Build it with the make
// functions so that kind and field agree.
struct Operand {
    enum class Kind : std::int32_t { REG = 0, MEM = 1, IMM = 2, LABEL = 3 };

    Kind kind = Kind::REG;
    Register reg = Register::NONE;
    MemoryOperand mem;
    std::int64_t imm = 0;
    std::string label;

    static Operand make_reg(Register r);
    static Operand make_mem(const MemoryOperand& m);
    static Operand make_imm(std::int64_t v);
    static Operand make_label(const std::string& l);
};

struct X64Instruction {
    enum class Mnemonic : std::int32_t {
        MOV,
        MOVZX,
        // The UNUSED entries keep later values in step with the mnemonic table; deleting this one
        // would make LEA 2, whose text is null.
        UNUSED_2,
        LEA,
        PUSH,
        POP,
        ADD,
        SUB,
        IMUL,
        IDIV,
        NEG,
        AND,
        OR,
        XOR,
        NOT,
        UNUSED_15,
        UNUSED_16,
        UNUSED_17,
        ADDSS,
        SUBSS,
        MULSS,
        DIVSS,
        CVTSI2SS,
        CVTSS2SI,
        CVTSD2SS,
        CVTSS2SD,
        COMISS,
        COMISD,
        MOVSS,
        ADDSD,
        SUBSD,
        MULSD,
        DIVSD,
        CVTSI2SD,
        CVTSD2SI,
        MOVSD,
        CMP,
        TEST,
        JMP,
        JE,
        JNE,
        JL,
        JLE,
        JG,
        JGE,
        JB,
        JBE,
        JA,
        JAE,
        CALL,
        RET,
        SETE,
        SETNE,
        SETL,
        SETLE,
        SETG,
        SETGE,
        SETB,
        SETBE,
        SETA,
        SETAE,
        NOP,
        UNUSED_62,
        CDQE,
        CQO
    };

    Mnemonic mnemonic = Mnemonic::NOP;
    // In NASM order, destination first; empty for instructions such as ret.
    std::vector<Operand> operands;
    std::string comment;
};

// Memory operand helpers used throughout the generator.
MemoryOperand mem_base(Register base, std::int64_t disp = 0);
// Sets rip_relative, so the result is written as [rel label] with no displacement.
MemoryOperand mem_rip(const std::string& label);

}  // namespace ts::codegen
