// KILL, MKDIR, RMDIR, CHDIR, NAME, FILES, BLOAD, BSAVE, LOCK and UNLOCK: one runtime call per
// statement with its operands converted (a number where a name belongs becomes its text). A
// name that came as a temporary string is released after the call.
//
// BLOAD and BSAVE reach memory only inside the array the program names with VARPTR(A(i)): the
// call carries the element's address and the bytes from it to the array's end, and the runtime
// refuses an image that does not fit. Any other address is an offset in the DEF SEG area,
// which the runtime keeps.
#include "ast/ast.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/name_text.h"

using ts::ir::IrType;
using ts::ir::IrTypeKind;

namespace {

ts::ast::Expr* given(const ts::ast::OptExpr& operand) { return operand ? operand->get() : nullptr; }

}  // namespace

void BasicLowerer::lower_path_statement(ts::ast::Expr* path, RtSlot slot) {
    LoweredExpr text = file_text_operand(path, "path_str");
    call_rt(slot, {text.value});
    free_if_temp(text);
    emit_error_stop();
}

void BasicLowerer::lower_kill(ts::ast::KillStmt* stmt) { lower_path_statement(stmt->file_spec.get(), RtSlot::kill); }
void BasicLowerer::lower_mkdir(ts::ast::MkdirStmt* stmt) { lower_path_statement(stmt->path.get(), RtSlot::mkdir); }
void BasicLowerer::lower_rmdir(ts::ast::RmdirStmt* stmt) { lower_path_statement(stmt->path.get(), RtSlot::rmdir); }
void BasicLowerer::lower_chdir(ts::ast::ChdirStmt* stmt) { lower_path_statement(stmt->path.get(), RtSlot::chdir); }

// NAME old AS new
void BasicLowerer::lower_name(ts::ast::NameStmt* stmt) {
    LoweredExpr from = lower_expression(stmt->old_name.get());
    LoweredExpr to = lower_expression(stmt->new_name.get());
    make_string(from, "name_old");
    make_string(to, "name_new");
    call_rt(RtSlot::name, {from.value, to.value});
    free_if_temp(from);
    free_if_temp(to);
    emit_error_stop();
}

// FILES [pattern]
void BasicLowerer::lower_files(ts::ast::FilesStmt* stmt) {
    if (ts::ast::Expr* pattern = given(stmt->pattern)) {
        lower_path_statement(pattern, RtSlot::files);
        return;
    }
    call_rt(RtSlot::files, {make_string_arg("")});
    emit_error_stop();
}

// VARPTR(A(i)) of a numeric array: the element's address, the bytes up to the array's end and
// how the elements look as classic memory.
bool BasicLowerer::array_image(ts::ast::Expr* address, ts::ir::Value*& element, ts::ir::Value*& room, int32_t& view) {
    auto* varptr = ts::ast::try_as<ts::ast::FunctionCallExpr>(address);
    if (!varptr || !eq_ci_str(varptr->name, "VARPTR") || varptr->arguments.size() != 1) return false;
    ElementImage image;
    if (!element_image(ts::ast::try_as<ts::ast::FunctionCallExpr>(varptr->arguments[0].get()), image)) return false;
    element = image.element;
    room = image.room;
    view = image.view;
    return true;
}

bool BasicLowerer::element_image(ts::ast::FunctionCallExpr* target, ElementImage& out) {
    std::string key;
    ArrayVar* array = target ? find_array(target->name, &key) : nullptr;
    if (!array || !array->storage) return false;
    ArrayVar a = *array;
    out.view = classic_view(a, target->name, key);
    ts::ir::Value* pointer = array_element_ptr(target->name, target->arguments);
    if (!pointer) return false;
    out.element = builder.create_ptrtoint(pointer, IrType::get_int64(), "image_addr");
    if (a.elem_type->kind == IrTypeKind::String) {
        out.room = make_int64(0);
    } else if (a.elem_bytes < 0) {
        out.block = builder.create_load(a.storage, "image_block");
        out.room = builder.create_call(on_demand("rt_array_room"), {out.block, out.element}, "image_room");
    } else {
        ts::ir::Value* last = builder.create_ptrtoint(a.storage, IrType::get_int64(), "image_last");
        out.room = builder.create_sub(builder.create_add(last, make_int64(8), "image_end"), out.element, "image_room");
        // An array in a procedure's frame dies with the call; the main program's lives on.
        const bool lasting =
            a.storage->kind == ts::ir::Value::Kind::Global || builder.current_function == program_function;
        if (lasting) out.block = make_int64(0);
    }
    return true;
}

// A length after VARPTR(A(i)) that calls the program's own FUNCTION may resize or erase the
// array: the subscripts and the length are evaluated first, and the element and its room taken
// as the call left them. True when it did so; the caller drops what is left.
bool BasicLowerer::hold_image_operands(ts::ast::Expr* address, ts::ast::Expr* length) {
    auto* varptr = ts::ast::try_as<ts::ast::FunctionCallExpr>(address);
    if (!varptr || !eq_ci_str(varptr->name, "VARPTR") || varptr->arguments.size() != 1 ||
        !calls_program_function(length))
        return false;
    hold_subscripts(varptr->arguments[0].get());
    hold_value(length);
    return true;
}

// BLOAD path [, address [, third]]
void BasicLowerer::lower_bload(ts::ast::BLoadStmt* stmt) {
    LoweredExpr path = file_text_operand(stmt->file_name.get(), "bload_fn");
    ts::ir::Value* element = nullptr;
    ts::ir::Value* room = nullptr;
    int32_t view = 0;
    const bool held_here = hold_image_operands(stmt->offset.get(), stmt->length.get());
    const bool to_array = stmt->offset && array_image(stmt->offset.get(), element, room, view);
    ts::ir::Value* offset = to_array ? nullptr : numeric_operand(stmt->offset.get(), IrTypeKind::Int64, -1);
    ts::ir::Value* third = numeric_operand(stmt->length.get(), IrTypeKind::Int64, -1);
    if (held_here) drop_held(stmt->offset.get());
    if (to_array) builder.create_call(on_demand("rt_bload_array"), {path.value, element, room, make_int32(view)});
    else builder.create_call(on_demand("rt_bload"), {path.value, offset, third});
    free_if_temp(path);
    emit_error_stop();
}

// BSAVE path, address, length
void BasicLowerer::lower_bsave(ts::ast::BSaveStmt* stmt) {
    LoweredExpr path = file_text_operand(stmt->file_name.get(), "bsave_fn");
    ts::ir::Value* element = nullptr;
    ts::ir::Value* room = nullptr;
    int32_t view = 0;
    const bool held_here = hold_image_operands(stmt->offset.get(), stmt->length.get());
    if (stmt->offset && array_image(stmt->offset.get(), element, room, view)) {
        ts::ir::Value* length = numeric_operand(stmt->length.get(), IrTypeKind::Int64, 0);
        builder.create_call(on_demand("rt_bsave_array"), {path.value, element, room, make_int32(view), length});
    } else {
        ts::ir::Value* offset = numeric_operand(stmt->offset.get(), IrTypeKind::Int64, 0);
        ts::ir::Value* length = numeric_operand(stmt->length.get(), IrTypeKind::Int64, 0);
        builder.create_call(on_demand("rt_bsave"), {path.value, offset, length});
    }
    if (held_here) drop_held(stmt->offset.get());
    free_if_temp(path);
    emit_error_stop();
}

// LOCK [#]file [, start] [TO end]   |   UNLOCK ...
void BasicLowerer::lower_lock(ts::ast::LockStmt* stmt) {
    ts::ir::Function* lock = on_demand("rt_lock");
    ts::ir::Function* unlock = on_demand("rt_unlock");
    ts::ir::Value* file = numeric_operand(stmt->file_number.get(), IrTypeKind::Int32, 0);
    ts::ir::Value* start = long_operand(given(stmt->range_start), -1);
    ts::ir::Value* end = long_operand(given(stmt->range_end), -1);
    builder.create_call(stmt->is_lock ? lock : unlock, {file, start, end});
    emit_error_stop();
}
