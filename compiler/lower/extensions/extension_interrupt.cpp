// CALL INTERRUPT, CALL INTERRUPTX and CALL ABSOLUTE. The registers of the in-record go to the
// runtime, which emulates the services it can; each register the out-record has is read back
// as a signed 16-bit value and stored through an assignment, so that it takes the field's type.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

// The order is the argument order of the in_set call, and DS and ES come last so that the plain
// form can stop after the first eight. Each name serves both as the field looked up in the record
// and, in lower case, as the end of a routine name: FLAGS gives rt_int_out_flags.
const char* const kRegs[] = {"AX", "BX", "CX", "DX", "BP", "SI", "DI", "FLAGS", "DS", "ES"};

std::string lower_case(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

// Every input register is read before the call and the out-record is written only after it, so one
// variable can serve as both records. Fields are found by name, so their order in the TYPE does
// not matter and a record may lack some of them.
void BasicLowerer::lower_interrupt(ts::ast::CallStmt* stmt, bool extended) {
    const std::string name = ts::lower::upper_ascii(stmt->name);
    if (stmt->args.size() != 3 || !stmt->args[0] || !stmt->args[1] || !stmt->args[2]) {
        lowerer_error("CALL " + name + " needs (interrupt number, inregs, outregs)");
        return;
    }
    const std::string in_type = whole_record_of(stmt->args[1].get());
    const std::string out_type = whole_record_of(stmt->args[2].get());
    if (in_type.empty() || out_type.empty()) {
        lowerer_error("CALL " + name + ": inregs and outregs must be " + (extended ? "RegTypeX" : "RegType") +
                      " variables (TYPE from QB.BI)");
        return;
    }
    auto has_field = [this](const std::string& type, const char* field) {
        const UdtLayout* layout = udt_layout(type);
        if (!layout) return false;
        for (const UdtFieldInfo& f : layout->fields)
            if (eq_ci_str(f.name, field)) return true;
        return false;
    };
    const size_t n = extended ? 10 : 8;
    ts::ir::Value* number = gfx_operand(stmt->args[0].get(), IrTypeKind::Int32, 0);
    std::vector<ts::ir::Value*> inputs;
    for (size_t r = 0; r < n; ++r) {
        // A register the in-record lacks is passed as 0, which keeps the later ones in their
        // argument positions.
        if (!has_field(in_type, kRegs[r])) {
            inputs.push_back(make_int32(0));
            continue;
        }
        ts::ast::MemberAccessExpr member;
        member.member = kRegs[r];
        member.span = stmt->args[1]->span;
        // The new node borrows the record expression from the statement; it must go back before
        // the next round, which reads its span and moves it again.
        member.object = std::move(stmt->args[1]);
        inputs.push_back(gfx_operand(&member, IrTypeKind::Int32, 0));
        stmt->args[1] = std::move(member.object);
    }
    const std::string prefix = extended ? "rt_intx_" : "rt_int_";
    builder.create_call(on_demand((prefix + "in_set").c_str()), inputs);
    builder.create_call(on_demand((prefix + "call").c_str()), {number});
    // The name and suffix must match the identifier built in the loop below, because the
    // assignment reads the register's value through this variable.
    Var& reg = get_or_create_var("TSL6INTREG", ts::lexer::TypeSuffix::Integer);
    for (size_t r = 0; r < n; ++r) {
        if (!has_field(out_type, kRegs[r])) continue;
        const std::string routine = prefix + "out_" + lower_case(kRegs[r]);
        ts::ir::Value* value = builder.create_call(on_demand(routine.c_str()), {}, "intreg");
        // Sign extension by arithmetic: the low 16 bits less twice their top bit. 65535 gives
        // 65535 - 65536 = -1, while 32767 has no top bit and stays as it is.
        ts::ir::Value* low = builder.create_and(value, make_int32(65535), "reg_lo16");
        ts::ir::Value* sign = builder.create_and(value, make_int32(32768), "reg_sgn16");
        ts::ir::Value* twice = builder.create_mul(sign, make_int32(2), "reg_sgn2");
        builder.create_store(builder.create_sub(low, twice, "reg_i16"), reg.storage);
        auto member = std::make_unique<ts::ast::MemberAccessExpr>();
        member->member = kRegs[r];
        member->span = stmt->args[2]->span;
        member->object = std::move(stmt->args[2]);
        ts::ast::LetStmt let;
        let.span = member->span;
        let.value = std::make_unique<ts::ast::IdentifierExpr>("TSL6INTREG", ts::lexer::TypeSuffix::Integer);
        let.value->span = member->span;
        let.target = std::move(member);
        lower_let(&let);
        // The assignment owns the target node, so the record expression is taken back out of it
        // before both are destroyed at the end of this round.
        stmt->args[2] = std::move(static_cast<ts::ast::MemberAccessExpr*>(let.target.get())->object);
    }
}

// CALL ABSOLUTE([parameters,] address): the runtime refuses to run machine code; the
// parameters that are variables are read back all the same.
void BasicLowerer::lower_absolute(ts::ast::CallStmt* stmt) {
    const size_t m = stmt->args.size();
    // With no arguments there is no address, and m - 1 below would wrap around.
    if (m == 0) return;
    builder.create_call(on_demand("rt_abs_set_nparams"), {make_int32(static_cast<int32_t>(m - 1))});
    ts::ir::Function* set = on_demand("rt_abs_set_param");
    for (size_t j = 0; j + 1 < m; ++j)
        builder.create_call(
            set, {make_int32(static_cast<int32_t>(j)), gfx_operand(stmt->args[j].get(), IrTypeKind::Int32, 0)});
    builder.create_call(on_demand("rt_call_absolute"), {gfx_operand(stmt->args[m - 1].get(), IrTypeKind::Int64, 0)});
    ts::ir::Function* get = on_demand("rt_abs_get_param");
    for (size_t j = 0; j + 1 < m; ++j) {
        // Only a plain variable is read back; an element, a field or another expression is passed
        // in but gets no result.
        auto* id = ts::ast::try_as<ts::ast::IdentifierExpr>(stmt->args[j].get());
        if (!id) continue;
        Var& var = get_or_create_var(id->name, id->suffix);
        LoweredExpr value{builder.create_call(get, {make_int32(static_cast<int32_t>(j))}, "abs_p"), IrType::get_int32(),
                          false, false};
        // The result arrives as a 32-bit integer and is converted to the variable's own kind
        // before the store.
        IrTypeKind kind = var.type ? var.type->kind : IrTypeKind::Int32;
        builder.create_store(coerce_to(value, kind), var.storage);
    }
}
