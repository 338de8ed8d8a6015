// Instruction selection: one fixed pattern per opcode, no search. This file holds the block
// walk, the opcode dispatch, conversions and control flow; the arithmetic and memory patterns
// live in select_integer.cpp, select_float.cpp and select_memory.cpp.
#include "codegen/code_generator.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <variant>

#include "codegen/ir_queries.h"
#include "ir/ir.h"

namespace ts::codegen {

using ts::ir::IrTypeKind;
using ts::ir::Opcode;

// A plain register copy; one that crosses between the register files goes through movq so
// that a value of an unexpected type still assembles.
void CodeGenerator::copy_register(Register dst, Register src) {
    // Within the xmm file movsd serves both float types: it copies the low 64 bits, and a single
    // occupies the low 32 of them.
    if (is_xmm(dst) == is_xmm(src)) {
        if (is_xmm(dst)) asm_.movsd(dst, src);
        else asm_.mov(dst, src);
        return;
    }
    asm_.emit_raw("    movq      " + X64Assembler::reg_name(dst) + ", " + X64Assembler::reg_name(src));
}

void CodeGenerator::generate_block(ts::ir::BasicBlock* block) {
    // Register contents are not carried across a block boundary, since a block may be entered from
    // several predecessors. The maps are emptied before the first instruction, so values from
    // other blocks have to be fetched again rather than found in a register.
    if (SimpleRegisterAllocator* simple = simple_allocator()) simple->reset_tracking();
    asm_.emit_label(get_block_label(block));
    // A block can be the whole of a long main program: its text leaves in pieces too.
    for (const auto& inst : block->instructions) {
        generate_instruction(inst.get());
        pass_text();
    }
}

namespace {

bool is_block(const ts::ir::Value* v) { return v != nullptr && v->kind == ts::ir::Value::Kind::BasicBlock; }

// Only 32-bit and 64-bit integers count, as generate_switch reads its case values through
// as_int64.
bool is_int_constant(const ts::ir::Value* v) {
    if (v == nullptr || v->kind != ts::ir::Value::Kind::Constant) return false;
    const auto& value = static_cast<const ts::ir::Constant*>(v)->value;
    return std::holds_alternative<std::int32_t>(value) || std::holds_alternative<std::int64_t>(value);
}

// Whether the instruction has the operands its pattern reads (the builder always gives them;
// a hand-made instruction may not).
bool operands_complete(const ts::ir::Instruction* instruction) {
    const auto& ops = instruction->operands;
    switch (instruction->opcode) {
    case Opcode::Br: return !ops.empty() && is_block(ops[0]);
    case Opcode::CondBr: return ops.size() >= 3 && is_block(ops[1]) && is_block(ops[2]);
    case Opcode::Switch: {
        // The layout is value, default block, then pairs of constant and block, so the count is
        // even and at least two: six operands mean two cases. A floating value is refused because
        // the pattern compares and indexes in general registers.
        if (ops.size() < 2 || ops.size() % 2 != 0 || !is_block(ops[1]) || is_float_type(ops[0])) return false;
        for (std::size_t i = 2; i < ops.size(); i += 2)
            if (!is_int_constant(ops[i]) || !is_block(ops[i + 1])) return false;
        return true;
    }
    case Opcode::Neg:
    case Opcode::FNeg:
    case Opcode::Not:
    case Opcode::Load: return !ops.empty();
    // These pass without a count. Ret tests for its operand itself, while Alloca and DebugLoc emit
    // nothing.
    case Opcode::Ret:
    case Opcode::Alloca:
    case Opcode::GetElementPtr:
    case Opcode::Call:
    case Opcode::Phi:
    case Opcode::DebugLoc: return true;
    default:
        // Casts pass even without operands because generate_conversion returns early when there
        // are none.
        if (instruction->is_cast()) return true;
        return ops.size() >= 2;
    }
}

}  // namespace

void CodeGenerator::generate_instruction(ts::ir::Instruction* instruction) {
    // Pins last for one instruction. Left in place, they would pile up until take_oldest and
    // take_from_map found nothing to evict.
    if (SimpleRegisterAllocator* simple = simple_allocator()) simple->pinned_.clear();
    if (!instruction->comment().empty()) asm_.emit_comment(instruction->comment());
    const int number = static_cast<int>(instruction->opcode);
    // The range test has to come before the switch, which has no default and would silently skip
    // an unknown number. The operand test lets the generators index operands and cast blocks
    // without checking again.
    if (number > ts::ir::kLastOpcode || !operands_complete(instruction)) {
        emit_unhandled(instruction);
        write_home(instruction);
        return;
    }
    // No default: an opcode added without its case here stops the build.
    switch (instruction->opcode) {
    case Opcode::Ret: generate_ret(instruction); break;
    case Opcode::Br: generate_br(instruction); break;
    case Opcode::CondBr: generate_cond_br(instruction); break;
    case Opcode::Switch: generate_switch(instruction); break;
    case Opcode::Add: generate_add(instruction); break;
    case Opcode::Sub: generate_sub(instruction); break;
    case Opcode::Mul: generate_mul(instruction); break;
    case Opcode::Div:
    case Opcode::IDiv: generate_div(instruction); break;
    case Opcode::Mod: generate_mod(instruction); break;
    case Opcode::Neg: generate_neg(instruction); break;
    case Opcode::FAdd: generate_fadd(instruction); break;
    case Opcode::FSub: generate_fsub(instruction); break;
    case Opcode::FMul: generate_fmul(instruction); break;
    case Opcode::FDiv: generate_fdiv(instruction); break;
    case Opcode::FNeg: generate_fneg(instruction); break;
    case Opcode::ICmpEq:
    case Opcode::ICmpNe:
    case Opcode::ICmpSlt:
    case Opcode::ICmpSle:
    case Opcode::ICmpSgt:
    case Opcode::ICmpSge: generate_icmp(instruction); break;
    case Opcode::FCmpOeq:
    case Opcode::FCmpOne:
    case Opcode::FCmpOlt:
    case Opcode::FCmpOle:
    case Opcode::FCmpOgt:
    case Opcode::FCmpOge: generate_fcmp(instruction); break;
    case Opcode::And: generate_and(instruction); break;
    case Opcode::Or: generate_or(instruction); break;
    case Opcode::Xor: generate_xor(instruction); break;
    case Opcode::Not: generate_not(instruction); break;
    case Opcode::Alloca: break;
    case Opcode::Load: generate_load(instruction); break;
    case Opcode::Store: generate_store(instruction); break;
    case Opcode::GetElementPtr: generate_gep(instruction); break;
    case Opcode::Trunc:
    case Opcode::ZExt:
    case Opcode::PtrToInt:
    case Opcode::IntToPtr:
    case Opcode::SExt:
    case Opcode::FPTrunc:
    case Opcode::FPExt:
    case Opcode::FPToSI:
    case Opcode::SIToFP: generate_conversion(instruction); break;
    case Opcode::Call: generate_call(instruction); break;
    case Opcode::Phi: generate_phi(instruction); break;
    case Opcode::DebugLoc:
    case Opcode::Reserved54: break;
    // The operations that have no pattern of their own.
    case Opcode::Eqv:
    case Opcode::Imp:
    case Opcode::Reserved48:
    case Opcode::Reserved49:
    case Opcode::Reserved50:
    case Opcode::Reserved51: emit_unhandled(instruction); break;
    }
    // Runs after each pattern, once the result is in its register, so that the home slot is
    // current if the register is evicted later.
    write_home(instruction);
}

void CodeGenerator::emit_unhandled(const ts::ir::Instruction* instruction) {
    asm_.emit_comment("Unhandled opcode: " + std::to_string(static_cast<int>(instruction->opcode)));
}

// The source is fetched before the destination is allocated. Each case then copes with either
// value sitting in the register file its type would not suggest, because the conversion
// instructions demand a particular file for each operand.
void CodeGenerator::generate_conversion(ts::ir::Instruction* instruction) {
    if (instruction->operands.empty()) return;
    Register s = get_operand_reg(instruction->operands[0]);
    switch (instruction->opcode) {
    case Opcode::SExt: {
        Register d = cg_alloc(instruction);
        // Only an Int32 source in general registers needs the sign spread into the upper half;
        // other sources are copied whole. The move is emitted even when source and destination are
        // the same register, since it still changes the upper bits.
        if (kind_of(instruction->operands[0]) == IrTypeKind::Int32 && !is_xmm(s) && !is_xmm(d))
            asm_.emit_raw("    movsxd    " + X64Assembler::reg_name(X64Assembler::to64bit(d)) + ", " +
                          X64Assembler::reg_name(X64Assembler::to32bit(X64Assembler::to64bit(s))));
        else if (d != s) copy_register(d, s);
        break;
    }
    case Opcode::Trunc: {
        // Narrowing to i32 keeps the low 32 bits, sign-extended like every i32 in a register.
        Register d = cg_alloc(instruction);
        // Example: 0x1FFFFFFFF has the low half 0xFFFFFFFF, so the register ends up holding -1. A
        // plain copy would keep the bit above and break comparisons made on the full register.
        if (kind_of(instruction) == IrTypeKind::Int32 && !is_xmm(s) && !is_xmm(d))
            asm_.emit_raw("    movsxd    " + X64Assembler::reg_name(X64Assembler::to64bit(d)) + ", " +
                          X64Assembler::reg_name(X64Assembler::to32bit(X64Assembler::to64bit(s))));
        else if (d != s) copy_register(d, s);
        break;
    }
    case Opcode::FPTrunc:
    case Opcode::FPExt: {
        Register x = gpr_to_xmm(s, Register::XMM0);
        // The allocator may answer with a general register, which the conversion cannot write, so
        // the destination is moved to the xmm class first.
        Register d = ensure_xmm(instruction, cg_alloc(instruction));
        X64Instruction cvt;
        cvt.mnemonic = instruction->opcode == Opcode::FPTrunc ? X64Instruction::Mnemonic::CVTSD2SS
                                                              : X64Instruction::Mnemonic::CVTSS2SD;
        cvt.operands = {Operand::make_reg(d), Operand::make_reg(x)};
        asm_.emit(cvt);
        break;
    }
    case Opcode::FPToSI: {
        Register d = cg_alloc(instruction);
        Register x = gpr_to_xmm(s, Register::XMM0);
        // The conversion can only write a general register. If the result was given an xmm
        // register, the integer is formed in R10, which is in neither pool, and its bits are then
        // copied across.
        Register target = is_xmm(d) ? Register::R10 : d;
        if (kind_of(instruction->operands[0]) == IrTypeKind::Double) asm_.cvtsd2si(target, x);
        else asm_.cvtss2si(target, x);
        if (target != d) copy_register(d, target);
        break;
    }
    case Opcode::SIToFP: {
        Register d = ensure_xmm(instruction, cg_alloc(instruction));
        // The conversion reads its integer from a general register, so integer bits held in an xmm
        // register pass through R10 first.
        if (is_xmm(s)) {
            copy_register(Register::R10, s);
            s = Register::R10;
        }
        if (kind_of(instruction) == IrTypeKind::Double) asm_.cvtsi2sd(d, s);
        else asm_.cvtsi2ss(d, s);
        break;
    }
    // The other casts move the whole register unchanged and emit nothing when source and
    // destination coincide.
    default: {
        Register d = cg_alloc(instruction);
        if (d != s) copy_register(d, s);
        break;
    }
    }
}

// The jump is emitted even if the target is the next block, so correctness does not depend on the
// order in which blocks are laid out.
void CodeGenerator::generate_br(ts::ir::Instruction* instruction) {
    auto* target = static_cast<ts::ir::BasicBlock*>(instruction->operands[0]);
    asm_.jmp(get_block_label(target));
}

void CodeGenerator::generate_cond_br(ts::ir::Instruction* instruction) {
    // generate_check_br gets the first try; true means that the branch is done and nothing more
    // may be emitted for it.
    if (generate_check_br(instruction)) return;
    ts::ir::Value* condition = instruction->operands[0];
    std::string if_true = get_block_label(static_cast<ts::ir::BasicBlock*>(instruction->operands[1]));
    std::string if_false = get_block_label(static_cast<ts::ir::BasicBlock*>(instruction->operands[2]));
    Register c = get_operand_reg(condition);
    // An integer condition is true for any nonzero value, not just 1. Both ways out are explicit
    // jumps, so neither target has to follow this block.
    if (!is_xmm(c)) {
        asm_.cmp(c, 0);
        asm_.jne(if_true);
        asm_.jmp(if_false);
        return;
    }
    // A floating condition is compared with zero, made in the scratch register xmm2. Negative zero
    // compares equal to zero and so counts as false.
    asm_.emit_raw("    xorps     xmm2, xmm2");
    X64Instruction cmp;
    cmp.mnemonic =
        kind_of(condition) == IrTypeKind::Double ? X64Instruction::Mnemonic::COMISD : X64Instruction::Mnemonic::COMISS;
    cmp.operands = {Operand::make_reg(c), Operand::make_reg(Register::XMM2)};
    asm_.emit(cmp);
    asm_.jne(if_true);
    // An unordered comparison sets the zero flag and the parity flag together, so jne alone would
    // treat NaN as false. This jump sends NaN to the true block.
    asm_.emit_raw("    jp        " + if_true);
    asm_.jmp(if_false);
}

// Values close together (a function's continuation ids are numbered one after another) go through
// a table of block addresses, so that the jump costs the same however many values there are; the
// table stands in the code right after the jump. Values spread far apart are compared in turn.
void CodeGenerator::generate_switch(ts::ir::Instruction* instruction) {
    const auto& ops = instruction->operands;
    const std::string otherwise = get_block_label(static_cast<ts::ir::BasicBlock*>(ops[1]));
    std::vector<std::pair<std::int64_t, ts::ir::BasicBlock*>> cases;
    for (std::size_t i = 2; i < ops.size(); i += 2)
        cases.emplace_back(static_cast<const ts::ir::Constant*>(ops[i])->as_int64(),
                           static_cast<ts::ir::BasicBlock*>(ops[i + 1]));
    // The first block given for a value is the one taken.
    std::stable_sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    cases.erase(
        std::unique(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        cases.end());
    // With only a default block the value is not even loaded; it also guards front() and back()
    // below, which need at least one case.
    if (cases.empty()) {
        asm_.jmp(otherwise);
        return;
    }
    Register value = get_operand_reg(ops[0]);
    // The value is copied because the table path subtracts from it, and its own register may still
    // cache it for later instructions.
    const Register index = Register::R10;
    if (kind_of(ops[0]) == IrTypeKind::Int32)
        asm_.emit_raw("    movsxd    r10, " +
                      X64Assembler::reg_name(X64Assembler::to32bit(X64Assembler::to64bit(value))));
    else copy_register(index, X64Assembler::to64bit(value));
    auto fits32 = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    const std::int64_t low = cases.front().first;
    // Subtracting as unsigned keeps the distance right even between the lowest and highest 64-bit
    // values, where signed arithmetic would overflow.
    const std::uint64_t spread = static_cast<std::uint64_t>(cases.back().first) - static_cast<std::uint64_t>(low);
    // The table is used while the spread is at most twice the case count plus 16: three cases may
    // span 22, so 3, 4 and 6 qualify, but 1, 2 and 100 do not. The lowest value must also fit in
    // 32 bits, as it becomes an immediate in the subtraction.
    if (spread > 2 * cases.size() + 16 || !fits32(low)) {
        for (const auto& [v, block] : cases) {
            // A 64-bit cmp takes only a sign-extended 32-bit immediate, so wider values are loaded
            // into r11 first.
            if (fits32(v)) {
                asm_.cmp(index, v);
            } else {
                asm_.mov(Register::R11, v);
                asm_.cmp(index, Register::R11);
            }
            asm_.je(get_block_label(block));
        }
        asm_.jmp(otherwise);
        return;
    }
    // Shifts the lowest case to index 0.
    if (low != 0) asm_.sub(index, low);
    asm_.cmp(index, static_cast<std::int64_t>(spread));
    // The unsigned test covers both ends at once: a value below the lowest case has wrapped round
    // to a huge index. For cases 3, 4 and 6, a value of 2 becomes -1, which is above the spread of
    // 3 and goes to the default.
    asm_.emit_raw("    ja        " + otherwise);
    const std::string table = asm_.unique_label("switch");
    // r11 receives the table's address relative to the instruction pointer, and r10 scales by 8
    // because each entry is a full 64-bit address.
    asm_.emit_raw("    lea       r11, [rel " + table + "]");
    asm_.emit_raw("    jmp       qword [r11 + r10*8]");
    asm_.emit_raw("align 8");
    asm_.emit_label(table);
    // Each entry starts as the default, so gaps between cases need no test of their own. Cases 3,
    // 4 and 6 give four entries: block of 3, block of 4, default, block of 6.
    std::vector<std::string> entries(spread + 1, otherwise);
    for (const auto& [v, block] : cases) entries[static_cast<std::size_t>(v - low)] = get_block_label(block);
    // Four addresses go on each dq line, and the inner bound stops a shorter last line at the end
    // of the table.
    for (std::size_t i = 0; i < entries.size(); i += 4) {
        std::string line = "    dq        " + entries[i];
        for (std::size_t j = i + 1; j < entries.size() && j < i + 4; ++j) line += ", " + entries[j];
        asm_.emit_raw(line);
    }
}

void CodeGenerator::generate_ret(ts::ir::Instruction* instruction) {
    if (!instruction->operands.empty() && instruction->operands[0] != nullptr) {
        ts::ir::Value* value = instruction->operands[0];
        Register r = get_operand_reg(value);
        // A value already in RAX or XMM0 stays where it is. Otherwise the type, not the register
        // it sits in, decides where it is returned: Float and Double in XMM0, the rest in RAX.
        if (r != Register::RAX && r != Register::XMM0) {
            IrTypeKind kind = kind_of(value);
            if (kind == IrTypeKind::Float) asm_.movss(Register::XMM0, gpr_to_xmm(r, Register::XMM0));
            else if (kind == IrTypeKind::Double) asm_.movsd(Register::XMM0, gpr_to_xmm(r, Register::XMM0));
            else copy_register(Register::RAX, r);
        }
    }
    // Each return jumps to one shared epilogue instead of leaving the function here. The label is
    // built from the mangled function name and must match the spelling used where the epilogue is
    // emitted.
    asm_.jmp(".L_" + mangle_asm_symbol(current_function_->name) + "_epilogue");
}

void CodeGenerator::generate_alloca(ts::ir::Instruction*) {}

void CodeGenerator::generate_phi(ts::ir::Instruction* instruction) { cg_alloc(instruction); }

}  // namespace ts::codegen
