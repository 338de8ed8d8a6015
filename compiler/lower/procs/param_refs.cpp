// BYREF parameters held in local copies. Every scalar parameter arrives as the caller's address;
// the body works on a local copy, which goes back to the caller at the procedure's exit and
// around every call of another BASIC procedure (which may reach the same variable through
// SHARED or its own parameters). A copy goes back only when its bytes differ from the value last
// exchanged, so an unchanged parameter never overwrites what somebody else stored meanwhile.
// A parameter that another name of the body may reach has no copy (param_aliases.cpp).
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;

ts::ir::Value* BasicLowerer::typed_address(ts::ir::Value* address, std::shared_ptr<IrType> type) {
    return builder.create_inttoptr(address, ts::ir::make_type(ts::ir::IrTypeKind::Pointer, std::move(type)),
                                   "byref_ptr");
}

void BasicLowerer::push_param_ref(ts::ir::Value* ref_slot, ts::ir::Value* local, std::shared_ptr<IrType> type) {
    ts::ir::Value* snapshot = builder.make_alloca(type, "param_snap");
    builder.create_store(builder.create_load(local, "snap_ld"), snapshot);
    body.param_refs.push_back(ParamRef{ref_slot, local, std::move(type), snapshot});
}

// The bits of a copy and of its snapshot are compared in the generated code itself: a SUB that
// calls another (a recursive one above all) compares its parameters around every call. Values
// of 4 and 8 bytes (every scalar type) are read as integers of their size; other sizes go to
// the runtime's byte comparison.
ts::ir::Value* BasicLowerer::param_changed(const ParamRef& ref) {
    const uint64_t size = ref.type->size_in_bytes();
    if (size == 4 || size == 8) {
        auto bits = size == 4 ? IrType::get_int32() : IrType::get_int64();
        auto as_bits = [&](ts::ir::Value* slot, const char* name) {
            ts::ir::Value* address = builder.create_ptrtoint(slot, IrType::get_int64(), "pbits_at");
            return builder.create_load(typed_address(address, bits), name);
        };
        return builder.create_icmp_ne(as_bits(ref.local, "pbits_now"), as_bits(ref.snapshot, "pbits_was"), "pchg");
    }
    return builder.create_icmp_ne(param_differs(ref), make_int32(0), "pchg");
}

ts::ir::Value* BasicLowerer::param_differs(const ParamRef& ref) {
    const uint64_t size = ref.type->size_in_bytes();
    if (size == 0) return make_int32(1);
    ts::ir::Function* differs = on_demand("rt_bytes_differ");
    return builder.create_call(differs, {ref.local, ref.snapshot, make_int64(static_cast<int64_t>(size))}, "pdiff");
}

void BasicLowerer::copy_param_out_if_changed(const ParamRef& ref, bool update_snapshot) {
    ts::ir::Value* changed = param_changed(ref);
    ts::ir::BasicBlock* out = builder.current_function->create_block("param_out");
    ts::ir::BasicBlock* skip = builder.current_function->create_block("param_skip");
    builder.create_cond_br(changed, out, skip);
    builder.set_current_block(out);
    ts::ir::Value* value = builder.create_load(ref.local, "so_val");
    ts::ir::Value* caller = builder.create_load(ref.ref_slot, "so_ptr");
    builder.create_store(value, typed_address(caller, ref.type));
    if (update_snapshot) builder.create_store(value, ref.snapshot);
    builder.create_br(skip);
    builder.set_current_block(skip);
}

void BasicLowerer::sync_params_out() {
    if (!body.inside_procedure || !body.copy_back) return;
    for (const ParamRef& ref : body.param_refs) copy_param_out_if_changed(ref, true);
}

void BasicLowerer::sync_params_in() {
    if (!body.inside_procedure || !body.copy_back) return;
    for (const ParamRef& ref : body.param_refs) {
        ts::ir::Value* caller = builder.create_load(ref.ref_slot, "si_ptr");
        ts::ir::Value* value = builder.create_load(typed_address(caller, ref.type), "si_val");
        builder.create_store(value, ref.local);
        builder.create_store(value, ref.snapshot);
    }
}

ts::ir::Value* BasicLowerer::param_caller_ptr(ts::ir::Value* storage) {
    if (!body.inside_procedure || !body.copy_back || !storage) return nullptr;
    for (const ParamRef& ref : body.param_refs)
        if (ref.local == storage) return builder.create_load(ref.ref_slot, "pass_ref");
    return nullptr;
}
