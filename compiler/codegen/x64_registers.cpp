// Register and mnemonic texts and the width conversions. Registers are numbered base + k
// (k in rax, rcx, rdx, rbx, rsp, rbp, rsi, rdi, r8..r15 order), so conversions are arithmetic.
#include "codegen/x64_assembler.h"

#include <array>

namespace ts::codegen {

namespace {

// Maps registers and mnemonics to their NASM texts and moves a register between widths. The enum
// value is the table index, and its group of 16 gives the width while the remainder gives the
// register number. Conversions return their argument unchanged when it lies outside the ranges
// they handle, so a caller gets no failure signal.
constexpr int kXmmBase = 64;
constexpr int kNone = 80;

int num(Register r) { return static_cast<int>(r); }
Register reg(int v) { return static_cast<Register>(v); }

constexpr std::array<const char*, 80> kRegNames = {
    "rax",  "rcx",  "rdx",   "rbx",   "rsp",   "rbp",   "rsi",   "rdi",   "r8",    "r9",    "r10",   "r11",
    "r12",  "r13",  "r14",   "r15",   "eax",   "ecx",   "edx",   "ebx",   "esp",   "ebp",   "esi",   "edi",
    "r8d",  "r9d",  "r10d",  "r11d",  "r12d",  "r13d",  "r14d",  "r15d",  "ax",    "cx",    "dx",    "bx",
    "sp",   "bp",   "si",    "di",    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "al",   "cl",   "dl",    "bl",    "spl",   "bpl",   "sil",   "dil",   "r8b",   "r9b",   "r10b",  "r11b",
    "r12b", "r13b", "r14b",  "r15b",  "xmm0",  "xmm1",  "xmm2",  "xmm3",  "xmm4",  "xmm5",  "xmm6",  "xmm7",
    "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15"};

// Indexed by Mnemonic value; nulls hold the places of the UNUSED entries, so a new mnemonic needs
// its text at the same position.
constexpr std::array<const char*, 65> kMnemonicNames = {
    "mov",      "movzx",    nullptr,    "lea",      "push",   "pop",    "add",   "sub",   "imul",  "idiv",  "neg",
    "and",      "or",       "xor",      "not",      nullptr,  nullptr,  nullptr, "addss", "subss", "mulss", "divss",
    "cvtsi2ss", "cvtss2si", "cvtsd2ss", "cvtss2sd", "comiss", "comisd", "movss", "addsd", "subsd", "mulsd", "divsd",
    "cvtsi2sd", "cvtsd2si", "movsd",    "cmp",      "test",   "jmp",    "je",    "jne",   "jl",    "jle",   "jg",
    "jge",      "jb",       "jbe",      "ja",       "jae",    "call",   "ret",   "sete",  "setne", "setl",  "setle",
    "setg",     "setge",    "setb",     "setbe",    "seta",   "setae",  "nop",   nullptr, "cdqe",  "cqo"};

}  // namespace

Register X64Assembler::to64bit(Register r) {
    int v = num(r);
    // R9D is 25: (25 - 16) % 16 = 9, which is R9.
    return (v >= 16 && v <= 63) ? reg((v - 16) % 16) : r;
}

Register X64Assembler::to32bit(Register r) {
    int v = num(r);
    // Only 64-bit registers convert: RCX, 1, becomes 17, ECX, but AX stays AX.
    return v <= 15 ? reg(v + 16) : r;
}

Register X64Assembler::to16bit(Register r) {
    int v = num(r);
    // Only the first eight registers convert: EDX, 18, gives 32 + 2 = 34, DX, while R8 and R8D
    // come back unchanged.
    return (v <= 7 || (v >= 16 && v <= 23)) ? reg(32 + v % 16) : r;
}

Register X64Assembler::to8bit(Register r) {
    int v = num(r);
    // The limit 39 is DI, so R8W to R15W stay as they are. R10D, 26, gives 48 + 10 = 58, R10B.
    return v <= 39 ? reg(48 + v % 16) : r;
}

bool X64Assembler::is_float_reg(Register r) {
    int v = num(r);
    return v >= kXmmBase && v < kNone;
}

int X64Assembler::reg_size(Register r) {
    int v = num(r);
    // NONE counts as 64-bit; the early return also keeps 80 / 16 = 5 from indexing past the five
    // sizes.
    if (v >= kNone) return 3;
    // The codes are powers of two: 1 << code is the width in bytes, from 1 for AL to 16 for xmm.
    static constexpr int kSizes[5] = {3, 2, 1, 0, 4};
    return kSizes[v / 16];
}

bool X64Assembler::is_64bit(Register r) { return reg_size(r) == 3; }
bool X64Assembler::is_32bit(Register r) { return reg_size(r) == 2; }

const char* register_text(Register r) {
    int v = num(r);
    // The range test must come first, since NONE is one past the table's end.
    if (v >= kNone || kRegNames[v] == nullptr) return "???";
    return kRegNames[v];
}

const char* mnemonic_text(X64Instruction::Mnemonic m) {
    int v = static_cast<int>(m);
    // Mnemonic has a signed base type, so negative values are excluded too.
    if (v < 0 || v >= static_cast<int>(kMnemonicNames.size()) || kMnemonicNames[v] == nullptr) return "???";
    return kMnemonicNames[v];
}

std::string X64Assembler::reg_name(Register r) { return register_text(r); }

std::string X64Assembler::mnemonic_name(Mnemonic m) { return mnemonic_text(m); }

}  // namespace ts::codegen
