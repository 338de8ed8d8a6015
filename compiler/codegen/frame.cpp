// Function frames. Every alloca and every value-producing instruction has a permanent 8-byte
// slot below rbp; parameters live in the caller's argument area above it. The prologue saves
// all callee-saved registers (the register cache may use any of them), zero-fills the frame
// (probing each page of a large one in order) and keeps rsp 16-byte aligned for calls.
//
// Deep recursion must end with a BASIC error, not a crash: before anything is pushed, the entry
// checks that the frame leaves a sixteenth of the thread's stack free (its bounds come from the
// thread's TEB, so any thread that runs BASIC code is measured by its own stack), and otherwise
// calls the runtime's stack-overflow routine, which reports and ends the program from that spare
// room.
#include "codegen/code_generator.h"

#include "ir/ir.h"

namespace ts::codegen {

using ts::ir::IrTypeKind;
using ts::ir::Opcode;

namespace {

constexpr std::int32_t kMaxPlainFrame = 4032;  // 4096 minus the 64 bytes pushed after the frame
const Register kSavedGprs[] = {Register::RBX, Register::RSI, Register::RDI, Register::R12,
                               Register::R13, Register::R14, Register::R15};

}  // namespace

void CodeGenerator::generate_function(ts::ir::Function* function) {
    current_function_ = function;
    allocator_ = std::make_unique<SimpleRegisterAllocator>();
    stack_offsets_.clear();
    asm_.emit_comment("");
    asm_.emit_comment("Function: " + function->name);
    std::string sym = mangle_asm_symbol(function->name);
    asm_.emit_global(sym);
    asm_.emit_label(sym);
    block_label_stem_ = ".L_" + sym + "_bb";
    for (std::size_t i = 0; i < function->blocks.size(); ++i)
        function->blocks[i]->codegen_number = static_cast<std::int32_t>(i);
    allocate_stack_frame();
    generate_prologue();
    const auto& blocks = function->blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        next_block_ = i + 1 < blocks.size() ? blocks[i + 1].get() : nullptr;
        generate_block(blocks[i].get());
    }
    generate_epilogue();
    generate_raise_stubs();
    forget_numbers();
    current_function_ = nullptr;
}

// Outside the function being written every number is -1 again, so that a block or value of
// another function never reads as one of its own.
void CodeGenerator::forget_numbers() {
    for (ts::ir::BasicBlock* block : frame_visit_order()) {
        block->codegen_number = -1;
        for (const auto& inst : block->instructions) inst->codegen_number = -1;
    }
}

std::vector<ts::ir::BasicBlock*> CodeGenerator::frame_visit_order() const {
    // Each block is held once by the list (its owner); only the entry block can be there too.
    std::vector<ts::ir::BasicBlock*> order;
    order.reserve(current_function_->blocks.size() + 1);
    ts::ir::BasicBlock* entry = current_function_->entry.get();
    if (entry != nullptr) order.push_back(entry);
    for (const auto& b : current_function_->blocks)
        if (b && b.get() != entry) order.push_back(b.get());
    return order;
}

void CodeGenerator::allocate_stack_frame() {
    std::vector<ts::ir::BasicBlock*> order = frame_visit_order();
    frame_size_ = 32;
    for (ts::ir::BasicBlock* block : order)
        for (const auto& inst : block->instructions)
            if (inst->opcode == Opcode::Alloca) {
                frame_size_ += 8;
                stack_offsets_[inst.get()] = frame_size_;
            }
    // One more walk numbers two things at once: an alloca outside the function's blocks that they
    // use still needs a slot after the others, and every value-producing instruction a home slot.
    SimpleRegisterAllocator* simple = simple_allocator();
    if (simple != nullptr) simple->reset_tracking();
    std::int32_t slots = 0;
    for (ts::ir::BasicBlock* block : order)
        for (const auto& inst : block->instructions) {
            for (ts::ir::Value* op : inst->operands) {
                if (op == nullptr || op->kind != ts::ir::Value::Kind::Instruction) continue;
                if (static_cast<ts::ir::Instruction*>(op)->opcode != Opcode::Alloca) continue;
                if (stack_offsets_.count(op) != 0) continue;
                frame_size_ += 8;
                stack_offsets_[op] = frame_size_;
            }
            if (simple == nullptr) continue;
            bool homed = inst->opcode != Opcode::Alloca && inst->type && inst->type->kind != IrTypeKind::Void;
            inst->codegen_number = homed ? slots++ : -1;
        }
    locals_end_ = frame_size_;
    if (simple != nullptr) frame_size_ = locals_end_ + 8 * slots;
    frame_size_ = (frame_size_ + 15) / 16 * 16 + 160;
    final_frame_size_ = frame_size_;
}

void CodeGenerator::generate_stack_check() {
    std::string room = asm_.unique_label("stack_ok");
    asm_.emit_raw("    mov       r11, [gs:0x08]");    // the stack's top
    asm_.emit_raw("    mov       r10, [gs:0x1478]");  // the bottom of its reserve
    asm_.emit_raw("    sub       r11, r10");
    asm_.emit_raw("    shr       r11, 4");
    asm_.emit_raw("    add       r10, r11");
    asm_.emit_raw("    add       r10, " + std::to_string(frame_size_ + 256));
    asm_.emit_raw("    cmp       rsp, r10");
    asm_.emit_raw("    jae       " + room);
    asm_.emit_raw("    and       rsp, -16");
    asm_.emit_raw("    call      " + std::string(kStackOverflowRoutine));
    asm_.emit_label(room);
}

void CodeGenerator::generate_prologue() {
    generate_stack_check();
    asm_.push(Register::RBP);
    asm_.mov(Register::RBP, Register::RSP);
    const auto& params = current_function_->params;
    for (std::size_t k = 0; k < params.size() && k < 4; ++k) {
        MemoryOperand slot = mem_base(Register::RBP, 16 + 8 * static_cast<std::int64_t>(k));
        const auto& type = params[k]->type;
        IrTypeKind kind = type ? type->kind : IrTypeKind::Void;
        if (type && kind == IrTypeKind::Float) asm_.movss(slot, arg_regs_float_[k]);
        else if (type && kind == IrTypeKind::Double) asm_.movsd(slot, arg_regs_float_[k]);
        else if (type && kind == IrTypeKind::Int32) asm_.mov(slot, X64Assembler::to32bit(arg_regs_[k]));
        else asm_.mov(slot, arg_regs_[k]);
    }
    std::int32_t f = frame_size_;
    if (f <= kMaxPlainFrame) {
        asm_.sub(Register::RSP, f);
    } else {
        std::string probe = asm_.unique_label("probe");
        std::int32_t pages = (f + 4159) / 4096;
        asm_.emit_raw("    mov       eax, " + std::to_string(pages));
        asm_.emit_label(probe);
        asm_.emit_raw("    sub       rsp, 4096");
        asm_.emit_raw("    mov       dword [rsp], 0");
        asm_.emit_raw("    dec       eax");
        asm_.emit_raw("    jnz       " + probe);
        asm_.emit_raw("    add       rsp, " + std::to_string(pages * 4096 - f));
    }
    std::string zinit = asm_.unique_label("zinit");
    asm_.emit_raw("    lea       rax, [rsp]");
    asm_.emit_raw("    mov       ecx, " + std::to_string(f / 8));
    asm_.emit_label(zinit);
    asm_.emit_raw("    mov       qword [rax], 0");
    asm_.emit_raw("    add       rax, 8");
    asm_.emit_raw("    dec       ecx");
    asm_.emit_raw("    jnz       " + zinit);
    for (Register r : kSavedGprs) asm_.push(r);
    asm_.sub(Register::RSP, 8);
    for (int i = 0; i < 10; ++i)
        asm_.emit_raw("    movups    [rbp - " + std::to_string(final_frame_size_ - 16 * i) + "], xmm" +
                      std::to_string(6 + i));
    for (std::size_t k = 0; k < params.size(); ++k)
        stack_offsets_[params[k].get()] = -(16 + 8 * static_cast<std::int32_t>(k));
}

void CodeGenerator::generate_epilogue() {
    asm_.emit_label(".L_" + mangle_asm_symbol(current_function_->name) + "_epilogue");
    for (int i = 0; i < 10; ++i)
        asm_.emit_raw("    movups    xmm" + std::to_string(6 + i) + ", [rbp - " +
                      std::to_string(final_frame_size_ - 16 * i) + "]");
    asm_.add(Register::RSP, 8);
    for (int i = 6; i >= 0; --i) asm_.pop(kSavedGprs[i]);
    asm_.mov(Register::RSP, Register::RBP);
    asm_.pop(Register::RBP);
    asm_.ret();
}

std::string CodeGenerator::get_block_label(ts::ir::BasicBlock* block) {
    if (current_function_ != nullptr && block != nullptr) {
        if (block == current_function_->entry.get())
            return ".L_" + mangle_asm_symbol(current_function_->name) + "_entry";
        if (block->codegen_number >= 0) return block_label_stem_ + std::to_string(block->codegen_number);
    }
    return ".L" + std::to_string(reinterpret_cast<std::uintptr_t>(block));
}

std::string CodeGenerator::make_label(const std::string& prefix) {
    static std::int32_t counter = 0;
    return "." + prefix + "_" + std::to_string(counter++);
}

}  // namespace ts::codegen
