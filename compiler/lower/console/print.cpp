// PRINT, PRINT USING, WRITE and LPRINT: one runtime call per item, chosen by the value's kind.
// Formatting (number text, print zones, the USING language, WRITE's quotes) is the runtime's;
// the lowering decides which routine gets which value, the separators and the end of line.
// Every string temporary an item or a format produced is released after its call.
#include <cctype>

#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

struct KindRoutines {
    RtSlot console, file, write;
};

// The console, PRINT # and WRITE routines for a numeric kind; other kinds print as DOUBLE.
KindRoutines routines_for(IrTypeKind kind) {
    switch (kind) {
    case IrTypeKind::Int32:
    case IrTypeKind::Bool: return {RtSlot::print_int, RtSlot::file_print_int, RtSlot::file_write_int};
    case IrTypeKind::Int64: return {RtSlot::print_long, RtSlot::file_print_long, RtSlot::file_write_long};
    case IrTypeKind::Float: return {RtSlot::print_single, RtSlot::file_print_single, RtSlot::file_write_single};
    case IrTypeKind::Currency:
        return {RtSlot::print_currency, RtSlot::file_print_currency, RtSlot::file_write_currency};
    default: return {RtSlot::print_double, RtSlot::file_print_double, RtSlot::file_write_double};
    }
}

// TAB(n) as a PRINT item, whose blanks depend on the column of the device it prints on.
ts::ast::Expr* tab_column(ts::ast::Expr* item) {
    auto* call = ts::ast::try_as<ts::ast::FunctionCallExpr>(item);
    if (!call || call->arguments.size() != 1) return nullptr;
    std::string name = call->name;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name == "TAB" ? call->arguments[0].get() : nullptr;
}

bool ends_line(const std::vector<ts::ast::PrintStmt::Item>& items) {
    return items.empty() || (!items.back().comma && !items.back().semicolon);
}

}  // namespace

// A DOUBLE item's exponent field is written with D, as PRINT writes it; the runtime gets every
// number as DOUBLE, so it is told.
void BasicLowerer::mark_using_double(const LoweredExpr& value) {
    if (value.type && value.type->kind == IrTypeKind::Double)
        builder.create_call(on_demand("rt_using_double_next"), {});
    // A 64-bit whole number is more digits than its DOUBLE holds: the runtime gets it whole too.
    if (value.type && value.type->kind == IrTypeKind::Int64 && tsint_wide(value.tsint))
        builder.create_call(on_demand("rt_using_whole_next"),
                            {value.value, make_int32(tsint_unsigned64(value.tsint) ? 1 : 0)});
}

ts::ir::Value* BasicLowerer::file_num_value(ts::ast::Expr* expr, int32_t number) {
    return numeric_operand(expr, IrTypeKind::Int32, number);
}

// The file routines of PRINT and WRITE take 0 for the console (WRITE without a number), so a 0
// the program wrote goes on as -1, which they refuse as they refuse #256.
ts::ir::Value* BasicLowerer::output_file_value(ts::ast::Expr* expr, int32_t number) {
    ts::ir::Value* file = file_num_value(expr, number);
    if (const auto* c = dynamic_cast<const ts::ir::Constant*>(file)) return c->as_int64() == 0 ? make_int32(-1) : file;
    return builder.create_add(file, builder.create_icmp_eq(file, make_int32(0), "no_file"), "file_no");
}

// An i32 comparison result is typed as such, so it prints as an INTEGER.
BasicLowerer::LoweredExpr BasicLowerer::lower_print_item(ts::ast::Expr* expr) {
    LoweredExpr v = lower_expression(expr);
    if (v.type && v.type->kind == IrTypeKind::Bool) v.type = IrType::get_int32();
    return v;
}

// The file number is evaluated once, before any item: the items before USING go to the same
// file as the formatted ones.
void BasicLowerer::lower_print(ts::ast::PrintStmt* stmt) {
    const bool to_file = stmt->file_number > 0 || stmt->file_number_expr;
    ts::ir::Value* file = to_file ? output_file_value(stmt->file_number_expr.get(), stmt->file_number) : nullptr;
    auto& items = stmt->items;
    if (stmt->has_using && stmt->using_format && stmt->using_item_index > 0 && items.size() >= stmt->using_item_index) {
        // The items before USING print as PRINT prints them, and the line stays open after them.
        items[stmt->using_item_index - 1].semicolon = true;
        items[stmt->using_item_index - 1].comma = false;
        print_plain_items(stmt, stmt->using_item_index, to_file, file);
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(stmt->using_item_index));
        stmt->using_item_index = 0;
    }
    if (stmt->has_using && stmt->using_format) {
        LoweredExpr format = lower_expression(stmt->using_format.get());
        if (!format.is_string) make_string(format, "using_fmt");
        if (to_file) call_rt(RtSlot::print_using_file_begin, {file, format.value});
        else call_rt(RtSlot::print_using_begin, {format.value});
        for (auto& item : items) {
            if (!item.expr) continue;
            LoweredExpr v = lower_print_item(item.expr.get());
            if (v.is_string) {
                if (to_file) call_rt(RtSlot::print_using_file_str, {file, v.value});
                else call_rt(RtSlot::print_using_str, {v.value});
                free_if_temp(v);
            } else {
                mark_using_double(v);
                coerce_to(v, IrTypeKind::Double);
                if (to_file) call_rt(RtSlot::print_using_file_dbl, {file, v.value});
                else call_rt(RtSlot::print_using_dbl, {v.value});
            }
        }
        ts::ir::Value* newline = make_int32(ends_line(items) ? 1 : 0);
        if (to_file) call_rt(RtSlot::print_using_file_end, {file, newline});
        else call_rt(RtSlot::print_using_end, {newline});
        free_if_temp(format);
        return;
    }
    print_plain_items(stmt, items.size(), to_file, file);
}

// The first `count` items of the statement.
void BasicLowerer::print_plain_items(ts::ast::PrintStmt* stmt, size_t count, bool to_file, ts::ir::Value* file) {
    auto& items = stmt->items;
    for (size_t i = 0; i < count; ++i) {
        auto& item = items[i];
        if (ts::ast::Expr* column = to_file ? tab_column(item.expr.get()) : nullptr)
            builder.create_call(on_demand("rt_file_print_tab_to"),
                                {file, numeric_operand(column, IrTypeKind::Int32, 0)});
        else if (item.expr) emit_print_value(lower_print_item(item.expr.get()), to_file, file);
        if (item.comma) {
            if (to_file) call_rt(RtSlot::file_print_tab, {file});
            else call_rt(RtSlot::print_tab);
        }
    }
    if (count == 0 || (!items[count - 1].comma && !items[count - 1].semicolon)) {
        if (to_file) call_rt(RtSlot::file_println, {file});
        else call_rt(RtSlot::println);
    }
}

void BasicLowerer::emit_print_value(LoweredExpr value, bool to_file, ts::ir::Value* file) {
    if (!value.value) return;
    if (value.is_string) {
        if (to_file) call_rt(RtSlot::file_print_string, {file, value.value});
        else call_rt(RtSlot::print, {make_int32(0), value.value, make_int32(0)});
        free_if_temp(value);
        return;
    }
    if (value.type->kind == IrTypeKind::Int64 && tsint_unsigned64(value.tsint)) {
        auto* routine = on_demand(to_file ? "rt_file_print_ulong" : "rt_print_ulong");
        if (to_file) builder.create_call(routine, {file, value.value});
        else builder.create_call(routine, {value.value});
        return;
    }
    KindRoutines r = routines_for(value.type->kind);
    if (r.console == RtSlot::print_double) coerce_to(value, IrTypeKind::Double);
    if (to_file) call_rt(r.file, {file, value.value});
    else call_rt(r.console, {value.value});
}

// WRITE to the console is WRITE #0: the same routines, target 0.
void BasicLowerer::lower_write(ts::ast::WriteStmt* stmt) {
    const bool to_file = stmt->file_number > 0 || stmt->file_number_expr;
    ts::ir::Value* target =
        to_file ? output_file_value(stmt->file_number_expr.get(), stmt->file_number) : make_int32(0);
    if (stmt->items.empty()) {
        call_rt(RtSlot::file_println, {target});
        return;
    }
    for (size_t i = 0; i < stmt->items.size(); ++i)
        emit_write_value(lower_print_item(stmt->items[i].get()), i + 1 == stmt->items.size(), target);
}

void BasicLowerer::emit_write_value(LoweredExpr value, bool last, ts::ir::Value* target) {
    if (!value.value) return;
    ts::ir::Value* is_last = make_int32(last ? 1 : 0);
    if (value.is_string) {
        call_rt(RtSlot::file_write_string, {target, value.value, is_last});
        free_if_temp(value);
        return;
    }
    if (value.type->kind == IrTypeKind::Int64 && tsint_unsigned64(value.tsint)) {
        builder.create_call(on_demand("rt_file_write_ulong"), {target, value.value, is_last});
        return;
    }
    KindRoutines r = routines_for(value.type->kind);
    if (r.write == RtSlot::file_write_double) coerce_to(value, IrTypeKind::Double);
    call_rt(r.write, {target, value.value, is_last});
}

// LPRINT writes numbers as their text followed by one blank, as PRINT does; a comma moves to the
// next print zone and TAB to a column, both counted on the printer's own line.
void BasicLowerer::lower_lprint(ts::ast::LPrintStmt* stmt) {
    if (stmt->has_using && stmt->using_format) {
        LoweredExpr format = lower_expression(stmt->using_format.get());
        if (!format.is_string) make_string(format, "using_fmt");
        call_rt(RtSlot::lprint_using_begin, {format.value});
        for (auto& item : stmt->items) {
            if (!item.expr) continue;
            LoweredExpr v = lower_print_item(item.expr.get());
            if (v.is_string) {
                call_rt(RtSlot::lprint_using_str, {v.value});
                free_if_temp(v);
            } else {
                mark_using_double(v);
                call_rt(RtSlot::lprint_using_dbl, {coerce_to(v, IrTypeKind::Double)});
            }
        }
        call_rt(RtSlot::lprint_using_end, {make_int32(ends_line(stmt->items) ? 1 : 0)});
        free_if_temp(format);
        return;
    }
    for (auto& item : stmt->items) {
        if (ts::ast::Expr* column = tab_column(item.expr.get())) {
            builder.create_call(on_demand("rt_lprint_tab_to"), {numeric_operand(column, IrTypeKind::Int32, 0)});
        } else if (item.expr) {
            LoweredExpr v = lower_print_item(item.expr.get());
            const bool blank_after = !v.is_string;
            if (!v.is_string) {
                const IrTypeKind k = v.type->kind;
                const char* routine = k == IrTypeKind::Int32      ? "rt_str_int"
                                      : k == IrTypeKind::Int64    ? "rt_str_long"
                                      : k == IrTypeKind::Float    ? "rt_str_single"
                                      : k == IrTypeKind::Currency ? "rt_str_currency"
                                                                  : "rt_str_double";
                coerce_to(v, k == IrTypeKind::Int32 || k == IrTypeKind::Int64 || k == IrTypeKind::Float ||
                                     k == IrTypeKind::Currency
                                 ? k
                                 : IrTypeKind::Double);
                ts::ir::Value* text = builder.create_call(on_demand(routine), {v.value}, "lpstr");
                v = LoweredExpr{text, IrType::get_string(), true, true};
            }
            call_rt(RtSlot::lprint_string, {v.value});
            free_if_temp(v);
            if (blank_after) call_rt(RtSlot::lprint_char, {make_int32(32)});
        }
        if (item.comma) builder.create_call(on_demand("rt_lprint_zone"), {});
    }
    if (ends_line(stmt->items)) call_rt(RtSlot::lprint_crlf);
}
