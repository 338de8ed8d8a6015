// The assembly text writer: register texts and conversions, memory operands, instruction
// lines, data and string lines, unique labels.
#include "codegen/x64_assembler.h"

#include <gtest/gtest.h>

namespace ts::codegen {
namespace {

using R = Register;
using M = X64Instruction::Mnemonic;

// Pins the exact text that the assembler writer produces, down to padding and trailing spaces. The
// static helpers for registers, mnemonics and memory operands are called directly, while the other
// tests drive an X64Assembler and compare its whole buffer through get_assembly. Emitted text
// accumulates in call order, so each expected string lists the lines in the order of the calls,
// and independent cases need a new assembler or a reset. Sizes are powers of two in bytes: 0 is
// one byte, 3 is eight and 4 is an XMM register's sixteen.
TEST(X64Registers, NamesAndSizes) {
    struct Case {
        Register reg;
        const char* name;
        int size;
    };
    const Case cases[] = {
        {R::RAX, "rax", 3},   {R::R15, "r15", 3},
        {R::EAX, "eax", 2},   {R::R8D, "r8d", 2},
        {R::SP, "sp", 1},     {R::R8W, "???", 1},
        {R::R15W, "???", 1},  {R::SPL, "spl", 0},
        {R::DIL, "dil", 0},   {R::R15B, "r15b", 0},
        {R::XMM0, "xmm0", 4}, {R::XMM15, "xmm15", 4},
        {R::NONE, "???", 3},  {static_cast<Register>(99), "???", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(X64Assembler::reg_name(c.reg), c.name) << static_cast<int>(c.reg);
        EXPECT_EQ(X64Assembler::reg_size(c.reg), c.size) << static_cast<int>(c.reg);
    }
    EXPECT_TRUE(X64Assembler::is_64bit(R::NONE));
    EXPECT_TRUE(X64Assembler::is_32bit(R::R9D));
    EXPECT_TRUE(X64Assembler::is_float_reg(R::XMM3));
    EXPECT_FALSE(X64Assembler::is_float_reg(R::NONE));
}

// A conversion that has no entry for its input returns the register unchanged instead of failing.
// So XMM registers pass through, to32bit does not widen AX, and to16bit leaves R8 and R9D at their
// old width. Callers can't take the result's width for granted.
TEST(X64Registers, WidthConversions) {
    EXPECT_EQ(X64Assembler::to64bit(R::R8D), R::R8);
    EXPECT_EQ(X64Assembler::to64bit(R::R10W), R::R10);
    EXPECT_EQ(X64Assembler::to64bit(R::SIL), R::RSI);
    EXPECT_EQ(X64Assembler::to64bit(R::XMM3), R::XMM3);
    EXPECT_EQ(X64Assembler::to32bit(R::R12), R::R12D);
    EXPECT_EQ(X64Assembler::to32bit(R::R8D), R::R8D);
    EXPECT_EQ(X64Assembler::to32bit(R::AX), R::AX);
    EXPECT_EQ(X64Assembler::to16bit(R::RDI), R::DI);
    EXPECT_EQ(X64Assembler::to16bit(R::EBX), R::BX);
    EXPECT_EQ(X64Assembler::to16bit(R::R8), R::R8);
    EXPECT_EQ(X64Assembler::to16bit(R::R9D), R::R9D);
    EXPECT_EQ(X64Assembler::to8bit(R::AX), R::AL);
    EXPECT_EQ(X64Assembler::to8bit(R::R14), R::R14B);
    EXPECT_EQ(X64Assembler::to8bit(R::EDI), R::DIL);
    EXPECT_EQ(X64Assembler::to8bit(R::XMM1), R::XMM1);
}

TEST(X64Assembler, MnemonicNames) {
    EXPECT_EQ(X64Assembler::mnemonic_name(M::CVTSI2SD), "cvtsi2sd");
    EXPECT_EQ(X64Assembler::mnemonic_name(M::CQO), "cqo");
    // Unused slots inside the enum and the number 65 get the same placeholder text as an unnamed
    // register.
    EXPECT_EQ(X64Assembler::mnemonic_name(M::UNUSED_2), "???");
    EXPECT_EQ(X64Assembler::mnemonic_name(M::UNUSED_62), "???");
    EXPECT_EQ(X64Assembler::mnemonic_name(static_cast<M>(65)), "???");
}

// Parts that add nothing are left out: a scale of 1, a zero displacement, an absent base or index.
// After a register the sign of the displacement becomes a spaced operator, as in "[rbp - 48]", but
// standing alone it stays attached, as in "[-8]".
TEST(X64Assembler, MemoryOperands) {
    auto mem = [](Register base, Register index, int scale, std::int64_t disp) {
        MemoryOperand m;
        m.base = base;
        m.index = index;
        m.scale = scale;
        m.disp = disp;
        return X64Assembler::format_memory(m);
    };
    EXPECT_EQ(mem(R::RBP, R::NONE, 1, -48), "[rbp - 48]");
    EXPECT_EQ(mem(R::RBP, R::NONE, 1, 16), "[rbp + 16]");
    EXPECT_EQ(mem(R::RAX, R::RCX, 8, 16), "[rax + rcx*8 + 16]");
    EXPECT_EQ(mem(R::RAX, R::RCX, 1, 0), "[rax + rcx]");
    EXPECT_EQ(mem(R::NONE, R::RCX, 4, 0), "[rcx*4]");
    EXPECT_EQ(mem(R::RBX, R::NONE, 1, 0), "[rbx]");
    EXPECT_EQ(mem(R::NONE, R::NONE, 1, -8), "[-8]");
    EXPECT_EQ(mem(R::NONE, R::NONE, 1, 0), "[]");
    // A label takes over the whole operand: the base and the displacement of 8 set here do not
    // reach the text.
    MemoryOperand rip = mem_rip("var_x");
    rip.base = R::RBX;
    rip.disp = 8;
    EXPECT_EQ(X64Assembler::format_memory(rip), "[rel var_x]");
}

// Mnemonics are padded to ten columns, even when no operand follows, so "ret" ends in seven
// spaces. A comment comes after that padding and one more space.
TEST(X64Assembler, InstructionLines) {
    X64Assembler a;
    a.mov(R::RAX, R::RBX);
    a.movsd(mem_base(R::RBP, -16), R::XMM6);
    a.lea(R::RCX, mem_rip("str_3"));
    a.cvtsi2sd(R::XMM0, R::RAX);
    a.call("rt_print_int");
    a.ret();
    a.movss(R::XMM1, mem_base(R::RAX));
    // Built by hand and passed to emit, the memory operand gets no size word, whereas the movss
    // and movsd methods add dword and qword themselves.
    X64Instruction cvt;
    cvt.mnemonic = M::CVTSS2SD;
    cvt.operands = {Operand::make_reg(R::XMM0), Operand::make_mem(mem_base(R::RAX))};
    a.emit(cvt);
    X64Instruction commented;
    commented.mnemonic = M::CQO;
    commented.comment = "sign";
    a.emit(commented);
    X64Instruction odd;
    odd.mnemonic = M::UNUSED_2;
    odd.operands = {Operand::make_imm(-1), Operand::make_label("x")};
    a.emit(odd);
    EXPECT_EQ(a.get_assembly(),
              "mov       rax, rbx\n"
              "movsd     qword [rbp - 16], xmm6\n"
              "lea       rcx, [rel str_3]\n"
              "cvtsi2sd  xmm0, rax\n"
              "call      rt_print_int\n"
              "ret       \n"
              "movss     xmm1, dword [rax]\n"
              "cvtss2sd  xmm0, [rax]\n"
              "cqo        ; sign\n"
              "???       -1, x\n");
}

// Between two general registers, movss and movsd turn into a plain mov, since the scalar moves
// need an XMM register or memory. If both are the same register, nothing is written, so the first
// call leaves no line. A mov asked for directly is kept even when it copies a register to itself.
TEST(X64Assembler, ScalarMovesBetweenRegisters) {
    X64Assembler a;
    a.movss(R::RBX, R::RBX);
    a.movsd(R::RBX, R::R12);
    a.movsd(R::XMM6, R::XMM6);
    a.movss(R::XMM0, R::RBX);
    a.mov(R::RBX, R::RBX);
    EXPECT_EQ(a.get_assembly(),
              "mov       rbx, r12\n"
              "movsd     xmm6, xmm6\n"
              "movss     xmm0, rbx\n"
              "mov       rbx, rbx\n");
}

TEST(X64Assembler, DirectivesAndLabels) {
    X64Assembler a;
    a.emit_label("main");
    a.emit_comment("Function: main");
    a.emit_comment("");
    // Raw text gets only a line break added; its indentation is the caller's.
    a.emit_raw("    and       rsp, -16");
    a.emit_global("main");
    a.emit_extern("rt_x");
    a.emit_section(".data");
    a.emit_section(".text", "align=16");
    a.emit_label("");
    EXPECT_EQ(a.get_assembly(),
              "main:\n; Function: main\n; \n    and       rsp, -16\nglobal main\nextern rt_x\n"
              "section .data\nsection .text align=16\n:\n");
}

// Byte data is written in lowercase hex, unlike the uppercase used for string bytes.
TEST(X64Assembler, ByteData) {
    X64Assembler a;
    a.emit_data("fp_0", {0x00, 0x0a, 0xff, 0x3f});
    a.emit_data("empty", {});
    EXPECT_EQ(a.get_assembly(), "fp_0: db 0x00, 0x0a, 0xff, 0x3f\nempty: db \n");
}

// The header dword holds the byte count without the final zero, so "Hi" gives 2. Quotes, backslash
// and control bytes become numbers, while 0xC4 stays quoted as a raw byte. Lines break after 64
// source bytes, however long their written form: 63 x's and one line break fill the first line,
// and the second line break opens the next. The last case passes its length explicitly because a C
// string would end at the zero byte.
TEST(X64Assembler, StringData) {
    struct Case {
        std::string text;
        std::string lines;
    };
    const Case cases[] = {
        {"Hi", "s_hdr: dd 2\ns: db 'Hi', 0\n"},
        {"", "s_hdr: dd 0\ns: db 0\n"},
        {"\"'\\", "s_hdr: dd 3\ns: db 0x22, 0x27, 0x5C, 0\n"},
        // Line breaks, the CP437 arrow (0x1A, NASM's end-of-file byte) and DEL are numbers.
        {"a\r\nb", "s_hdr: dd 4\ns: db 'a', 0x0D, 0x0A, 'b', 0\n"},
        {"ab'cd", "s_hdr: dd 5\ns: db 'ab', 0x27, 'cd', 0\n"},
        // Long text goes out 64 bytes to a line, so that no line grows with the literal.
        {std::string(64, 'x') + "yz", "s_hdr: dd 66\ns: db '" + std::string(64, 'x') + "'\n    db 'yz', 0\n"},
        {std::string(63, 'x') + "\n\n", "s_hdr: dd 65\ns: db '" + std::string(63, 'x') + "', 0x0A\n    db 0x0A, 0\n"},
        {"\x1a\x7f\x01", "s_hdr: dd 3\ns: db 0x1A, 0x7F, 0x01, 0\n"},
        {std::string("\xc4\x00", 2), "s_hdr: dd 2\ns: db '\xc4', 0x00, 0\n"},
    };
    for (const Case& c : cases) {
        X64Assembler a;
        a.emit_string("s", c.text);
        EXPECT_EQ(a.get_assembly(), c.lines);
    }
}

// The number is shared by all prefixes and survives reset, so labels made before and after a reset
// stay distinct. The leading dot makes them local labels in NASM.
TEST(X64Assembler, UniqueLabelsShareOneCounterAcrossReset) {
    X64Assembler a;
    EXPECT_EQ(a.unique_label("probe"), ".probe_0");
    EXPECT_EQ(a.unique_label("zinit"), ".zinit_1");
    // Gives reset some text to clear, so that the empty result below means something.
    a.emit_raw("x");
    a.reset();
    EXPECT_EQ(a.get_assembly(), "");
    EXPECT_EQ(a.unique_label("idiv_zero"), ".idiv_zero_2");
}

// The register operand fixes the width of a mov to or from memory, so no size word is written
// there. The trailing underscores in not_, and_ and xor_ are needed because the bare words are
// operators in C++.
TEST(X64Assembler, OperandShapesOfTheMethods) {
    X64Assembler a;
    a.push(R::RBX);
    a.not_(R::R12);
    a.setae(R::DIL);
    a.jne(".L_main_bb1");
    a.cmp(R::R10, 0);
    a.imul(R::R10, 8);
    a.and_(R::R13, R::R11);
    a.xor_(R::R10, R::R10);
    a.mov(mem_rip("stdout_handle"), R::RAX);
    a.mov(R::R13, mem_base(R::RBP, -56));
    EXPECT_EQ(a.get_assembly(),
              "push      rbx\n"
              "not       r12\n"
              "setae     dil\n"
              "jne       .L_main_bb1\n"
              "cmp       r10, 0\n"
              "imul      r10, 8\n"
              "and       r13, r11\n"
              "xor       r10, r10\n"
              "mov       [rel stdout_handle], rax\n"
              "mov       r13, [rbp - 56]\n");
}

}  // namespace
}  // namespace ts::codegen
