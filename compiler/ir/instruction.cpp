/*
 * Gives opcodes their text and sorts them into classes, and keeps the source ranges and comments
 * of instructions in one table for the whole program, keyed by the instruction's address. A flag
 * in each instruction says whether it has an entry, so reading or destroying one without notes
 * touches neither table nor lock. The setters create the entry on first use and the destructor
 * removes it. Several class tests compare opcode numbers with literal ranges, so a change to the
 * numbering must be carried through here.
 */
#include "ir/instruction.h"

#include "ir/text_form.h"

#include <mutex>
#include <unordered_map>

namespace ts::ir {

const char* opcode_text(Opcode op) {
    switch (op) {
    case Opcode::Ret: return "ret";
    case Opcode::Br: return "br";
    case Opcode::CondBr: return "cond_br";
    case Opcode::Switch: return "switch";
    case Opcode::Add: return "add";
    case Opcode::Sub: return "sub";
    case Opcode::Mul: return "mul";
    case Opcode::Div: return "div";
    case Opcode::IDiv: return "idiv";
    case Opcode::Mod: return "mod";
    case Opcode::Neg: return "neg";
    case Opcode::FAdd: return "fadd";
    case Opcode::FSub: return "fsub";
    case Opcode::FMul: return "fmul";
    case Opcode::FDiv: return "fdiv";
    case Opcode::FNeg: return "fneg";
    case Opcode::ICmpEq: return "icmp eq";
    case Opcode::ICmpNe: return "icmp ne";
    case Opcode::ICmpSlt: return "icmp slt";
    case Opcode::ICmpSle: return "icmp sle";
    case Opcode::ICmpSgt: return "icmp sgt";
    case Opcode::ICmpSge: return "icmp sge";
    case Opcode::FCmpOeq: return "fcmp oeq";
    case Opcode::FCmpOne: return "fcmp one";
    case Opcode::FCmpOlt: return "fcmp olt";
    case Opcode::FCmpOle: return "fcmp ole";
    case Opcode::FCmpOgt: return "fcmp ogt";
    case Opcode::FCmpOge: return "fcmp oge";
    case Opcode::And: return "and";
    case Opcode::Or: return "or";
    case Opcode::Xor: return "xor";
    case Opcode::Eqv: return "eqv";
    case Opcode::Imp: return "imp";
    case Opcode::Not: return "not";
    case Opcode::Alloca: return "alloca";
    case Opcode::Load: return "load";
    case Opcode::Store: return "store";
    case Opcode::GetElementPtr: return "getelementptr";
    case Opcode::Trunc: return "trunc";
    case Opcode::ZExt: return "zext";
    case Opcode::SExt: return "sext";
    case Opcode::FPToSI: return "fptosi";
    case Opcode::SIToFP: return "sitofp";
    case Opcode::Call: return "call";
    case Opcode::Phi: return "phi";
    case Opcode::DebugLoc: return "debug_loc";
    default: return "unknown";  // FPTrunc, FPExt, PtrToInt, IntToPtr and the reserved numbers
    }
}

bool is_terminator(Opcode op) {
    auto n = static_cast<unsigned>(op);
    return n <= 3 || n == 55;
}

Instruction::Instruction(Opcode opcode, std::shared_ptr<IrType> type, std::string name)
    : Value(Kind::Instruction, std::move(type), std::move(name)), opcode(opcode) {}

Instruction::Instruction(Opcode opcode, std::shared_ptr<IrType> type)
    : Instruction(opcode, std::move(type), std::string()) {}

namespace {
const ts::ast::SourceSpan kNoSpan{};
const std::string kNoComment;

// Entries are nodes, so a reference to one stays good while others come and go.
template <class Notes>
std::unordered_map<const Instruction*, Notes>& notes_table() {
    // Notes is a private type of Instruction that a free function cannot name, so the members pass
    // it in as the template argument. They all pass the same type and therefore share this one
    // table.
    static std::unordered_map<const Instruction*, Notes> table;
    return table;
}
std::mutex notes_lock;
}  // namespace

Instruction::~Instruction() {
    if (!has_notes_) return;
    std::lock_guard<std::mutex> hold(notes_lock);
    // The key is only an address: an entry left behind would be picked up by a later instruction
    // built at the same address as soon as it sets a note.
    notes_table<Notes>().erase(this);
}

Instruction::Notes& Instruction::notes() {
    std::lock_guard<std::mutex> hold(notes_lock);
    has_notes_ = true;
    // The first call for an instruction makes an empty entry. The lock covers the lookup alone and
    // is released before the caller writes to the entry, so two threads must not set notes on the
    // same instruction at once.
    return notes_table<Notes>()[this];
}

const Instruction::Notes* Instruction::find_notes() const {
    if (!has_notes_) return nullptr;
    std::lock_guard<std::mutex> hold(notes_lock);
    return &notes_table<Notes>().at(this);
}

const ts::ast::SourceSpan& Instruction::debug_loc() const {
    // An entry made by set_comment alone holds a default range, which is the same answer as having
    // no entry.
    const Notes* n = find_notes();
    return n ? n->debug_loc : kNoSpan;
}
void Instruction::set_debug_loc(const ts::ast::SourceSpan& span) { notes().debug_loc = span; }
// Must be called only when the flag is set, as comment() does, because find_notes returns null
// otherwise.
const std::string& Instruction::notes_comment() const { return find_notes()->comment; }
const std::string& Instruction::no_comment() { return kNoComment; }
void Instruction::set_comment(std::string text) { notes().comment = std::move(text); }

bool Instruction::is_binary() const {
    auto n = static_cast<unsigned>(opcode);
    // 4 to 9 are Add to Mod, 11 to 14 are FAdd to FDiv, and 28 to 30 are And to Xor. Neg (10) lies
    // in the gap between the first two ranges; comparisons, Eqv and Imp do not count as binary
    // here.
    return (n >= 4 && n <= 9) || (n >= 11 && n <= 14) || (n >= 28 && n <= 30);
}

bool Instruction::is_commutative() const {
    switch (opcode) {
    case Opcode::Add:
    case Opcode::Mul:
    case Opcode::FAdd:
    case Opcode::FMul:
    case Opcode::And:
    case Opcode::Or:
    case Opcode::Xor: return true;
    default: return false;
    }
}

bool Instruction::is_cast() const {
    auto n = static_cast<unsigned>(opcode);
    // The range runs from Trunc (38) to IntToPtr (46).
    return n >= 38 && n <= 46;
}

std::string Instruction::to_string() const {
    std::string out;
    text::append_instruction(out, *this);
    return out;
}

std::string Instruction::to_llvm() const { return to_string(); }

}  // namespace ts::ir
