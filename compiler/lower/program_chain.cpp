// Blank COMMON across CHAIN: before CHAIN the program hands its blank-COMMON items to the
// runtime in order; a program started by CHAIN reads them back at its own blank COMMON statement,
// item by item in the same order, when the runtime holds such a record. Arrays do not travel
// yet: their descriptors are not built here, and the runtime refuses them.
#include "ast/ast.h"
#include "lower/basic_lowerer.h"

using ts::ir::IrType;

void BasicLowerer::emit_common_flush() {
    if (!open_block()) return;
    auto out = [this](const char* name) { return on_demand("common_flush", name, IrType::get_void()); };
    builder.create_call(out("rt_cmn_out_begin"), {});
    for (const CommonItem& item : common_items) {
        switch (item.kind) {
        case 1: builder.create_call(out("rt_cmn_out_var"), {make_int32(item.type_code), item.storage}); break;
        case 2: builder.create_call(out("rt_cmn_out_str"), {item.storage}); break;
        case 3: builder.create_call(out("rt_cmn_out_fixed"), {item.storage, make_int32(item.fixed_len)}); break;
        default: builder.create_call(out("rt_cmn_out_array"), {make_int64(0), make_int32(item.type_code)}); break;
        }
    }
}

void BasicLowerer::emit_common_input(const std::vector<CommonItem>& items) {
    if (!open_block()) return;
    auto in = [this](const char* name) { return on_demand("common_input", name, IrType::get_void()); };
    ts::ir::Function* fn = builder.current_function;
    ts::ir::BasicBlock* take = fn->create_block(fresh_label("common_take"));
    ts::ir::BasicBlock* done = fn->create_block(fresh_label("common_done"));
    ts::ir::Value* pending =
        builder.create_call(on_demand("common_input", "rt_cmn_pending", IrType::get_int32()), {}, "cmn_pend");
    builder.create_cond_br(builder.create_icmp_ne(pending, make_int32(0), "cmn_any"), take, done);
    builder.set_current_block(take);
    for (const CommonItem& item : items) {
        switch (item.kind) {
        case 1: builder.create_call(in("rt_cmn_in_var"), {make_int32(item.type_code), item.storage}); break;
        case 2: builder.create_call(in("rt_cmn_in_str"), {item.storage}); break;
        case 3: builder.create_call(in("rt_cmn_in_fixed"), {item.storage, make_int32(item.fixed_len)}); break;
        default:
            builder.create_call(in("rt_cmn_in_array"),
                                {make_int64(0), make_int32(item.type_code), make_int32(item.fixed_len), make_int32(0)});
            break;
        }
    }
    builder.create_br(done);
    builder.set_current_block(done);
}
