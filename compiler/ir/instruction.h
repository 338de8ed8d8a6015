// IR instructions and the opcode table.
//
// An instruction is a value (its result) with an opcode and an ordered list of non-owning operand
// pointers. Its block owns it. The opcode numbers are fixed: the code generator switches on them and
// the text form prints them, and the numbers that belong to no operation stay reserved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ast/node.h"
#include "ir/value.h"

namespace ts::ir {

class BasicBlock;

enum class Opcode : uint8_t {
    Ret = 0,
    Br = 1,
    CondBr = 2,
    // A multiway branch: the value, the default block, then pairs of an integer constant and the
    // block for that value (IrBuilder::create_switch).
    Switch = 3,
    Add = 4,
    Sub = 5,
    Mul = 6,
    Div = 7,
    IDiv = 8,
    Mod = 9,
    Neg = 10,
    FAdd = 11,
    FSub = 12,
    FMul = 13,
    FDiv = 14,
    FNeg = 15,
    ICmpEq = 16,
    ICmpNe = 17,
    ICmpSlt = 18,
    ICmpSle = 19,
    ICmpSgt = 20,
    ICmpSge = 21,
    FCmpOeq = 22,
    FCmpOne = 23,
    FCmpOlt = 24,
    FCmpOle = 25,
    FCmpOgt = 26,
    FCmpOge = 27,
    And = 28,
    Or = 29,
    Xor = 30,
    Eqv = 31,
    Imp = 32,
    Not = 33,
    Alloca = 34,
    Load = 35,
    Store = 36,
    GetElementPtr = 37,
    Trunc = 38,
    ZExt = 39,
    SExt = 40,
    FPTrunc = 41,
    FPExt = 42,
    FPToSI = 43,
    SIToFP = 44,
    PtrToInt = 45,
    IntToPtr = 46,
    Call = 47,
    Reserved48 = 48,  // 48 to 51: no operation
    Reserved49 = 49,
    Reserved50 = 50,
    Reserved51 = 51,
    Phi = 52,
    DebugLoc = 53,
    Reserved54 = 54,  // no operation, and no code either
};

// The test of a checked branch (IrBuilder::create_check_br): what the value must satisfy for the
// branch to go on without raising its error.
enum class CheckTest : int32_t {
    Fits16 = 1,        // an integer within -32768 .. 32767
    Fits32 = 2,        // an integer within the 32-bit signed range
    FiniteSingle = 3,  // a SINGLE that is neither infinite nor NaN
    NonZero = 4,       // an integer other than 0
    NonNegative = 5,   // an integer of 0 or more
    Zero = 6,          // an integer that is 0 (a flag of what must not happen)
    FiniteDouble = 7,  // a DOUBLE that is neither infinite nor NaN
};

// The highest opcode number with an enumerator; a number above it belongs to no operation (55
// still counts as a terminator).
inline constexpr int kLastOpcode = 54;

// The opcode's word in the text form ("icmp slt", "getelementptr"); "unknown" for the opcodes that
// have no text of their own and for numbers that belong to no operation.
const char* opcode_text(Opcode op);

// Ret, Br, CondBr, Switch and the reserved number 55.
bool is_terminator(Opcode op);

class Instruction : public Value {
public:
    Opcode opcode;

private:
    // Few instructions carry a source range or a comment, and a large program has hundreds of
    // thousands of instructions: the notes live in a table of their own, and this flag (which
    // fills padding) says whether the table holds this instruction's.
    bool has_notes_ = false;

public:
    std::vector<Value*> operands;  // non-owning; entries may be null
    BasicBlock* parent = nullptr;  // set when the instruction is put into a block

    Instruction(Opcode opcode, std::shared_ptr<IrType> type, std::string name);
    Instruction(Opcode opcode, std::shared_ptr<IrType> type);
    ~Instruction() override;

    // The source range of a debug_loc instruction (line 1, column 1 when none was set).
    const ts::ast::SourceSpan& debug_loc() const;
    void set_debug_loc(const ts::ast::SourceSpan& span);
    // Written by the code generator before the instruction's code; empty when none.
    const std::string& comment() const { return has_notes_ ? notes_comment() : no_comment(); }
    void set_comment(std::string text);

    bool is_binary() const;
    bool is_commutative() const;
    bool is_cast() const;

    // "%name = opcode op1, op2" ("opcode " followed by the operands; the space is always there).
    std::string to_string() const override;
    std::string to_llvm() const override;

private:
    struct Notes {
        ts::ast::SourceSpan debug_loc;
        std::string comment;
    };
    Notes& notes();
    const Notes* find_notes() const;
    const std::string& notes_comment() const;
    static const std::string& no_comment();
};

}  // namespace ts::ir
