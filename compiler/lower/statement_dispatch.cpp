// The one entry for a statement: its frame (the source line and the event poll), then the
// statement's own lowering, chosen by its class. A statement whose lowering is not built yet is
// reported as not supported, so that no program is ever compiled into silently wrong code.
#include <cctype>

#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/sound_calls.h"
#include "lower/statement_names.h"

using ts::ast::StmtKind;

namespace {

bool is_definition_or_rem(const ts::ast::Stmt* s) {
    return dynamic_cast<const ts::ast::SubStmt*>(s) || dynamic_cast<const ts::ast::FunctionStmt*>(s) ||
           dynamic_cast<const ts::ast::TypeDeclStmt*>(s) || dynamic_cast<const ts::ast::RemStmt*>(s);
}

// Statements that lower to nothing of their own (besides the source line and the event poll).
bool produces_no_code(const ts::ast::Stmt* s) {
    return dynamic_cast<const ts::ast::RemStmt*>(s) || dynamic_cast<const ts::ast::IncludeStmt*>(s) ||
           dynamic_cast<const ts::ast::DataStmt*>(s) || dynamic_cast<const ts::ast::DeclareStmt*>(s) ||
           dynamic_cast<const ts::ast::DeclareLibraryBlock*>(s) ||
           dynamic_cast<const ts::ast::TypeDeclStmt*>(s) || dynamic_cast<const ts::ast::SharedStmt*>(s) ||
           dynamic_cast<const ts::ast::SubStmt*>(s) || dynamic_cast<const ts::ast::FunctionStmt*>(s) ||
           dynamic_cast<const ts::ast::OnEventStmt*>(s) ||
           dynamic_cast<const ts::ast::PeekStmt*>(s);
}

}  // namespace

void BasicLowerer::lower_statement(ts::ast::Stmt* stmt) {
    if (!stmt || dynamic_cast<ts::ast::OptionBaseStmt*>(stmt)) return;
    const uint32_t line = stmt->span.start.line;
    if (line != 0 && !is_definition_or_rem(stmt) && open_block()) {
        ts::ir::Function* src_line = on_demand("statement", "rt_src_line", ts::ir::IrType::get_void());
        builder.create_call(src_line, {make_int32(static_cast<int32_t>(line))});
    }
    if (event_trapping_used && !is_definition_or_rem(stmt) && !dynamic_cast<ts::ast::DataStmt*>(stmt))
        emit_event_check();

    if (auto* print = dynamic_cast<ts::ast::PrintStmt*>(stmt)) {
        lower_print(print);
    } else if (auto* write = dynamic_cast<ts::ast::WriteStmt*>(stmt)) {
        lower_write(write);
    } else if (auto* lprint = dynamic_cast<ts::ast::LPrintStmt*>(stmt)) {
        lower_lprint(lprint);
    } else if (auto* constant = dynamic_cast<ts::ast::ConstStmt*>(stmt)) {
        lower_const(constant);
    } else if (auto* let = dynamic_cast<ts::ast::LetStmt*>(stmt)) {
        lower_let(let);
    } else if (auto* if_stmt = dynamic_cast<ts::ast::IfStmt*>(stmt)) {
        lower_if(if_stmt);
    } else if (auto* while_stmt = dynamic_cast<ts::ast::WhileStmt*>(stmt)) {
        lower_while(while_stmt);
    } else if (auto* do_stmt = dynamic_cast<ts::ast::DoStmt*>(stmt)) {
        lower_do(do_stmt);
    } else if (auto* for_stmt = dynamic_cast<ts::ast::ForStmt*>(stmt)) {
        lower_for(for_stmt);
    } else if (auto* select = dynamic_cast<ts::ast::SelectCaseStmt*>(stmt)) {
        lower_select_case(select);
    } else if (auto* go = dynamic_cast<ts::ast::GotoStmt*>(stmt)) {
        lower_goto(go);
    } else if (auto* on_goto = dynamic_cast<ts::ast::OnGotoStmt*>(stmt)) {
        lower_on_goto(on_goto);
    } else if (auto* exit = dynamic_cast<ts::ast::ExitStmt*>(stmt); exit && exit->exit_kind <= 2) {
        lower_exit(exit);
    } else if (dynamic_cast<ts::ast::ExitStmt*>(stmt)) {
        lower_procedure_exit();
    } else if (auto* gosub = dynamic_cast<ts::ast::GosubStmt*>(stmt)) {
        lower_gosub(gosub);
    } else if (auto* on_gosub = dynamic_cast<ts::ast::OnGosubStmt*>(stmt)) {
        lower_on_gosub(on_gosub);
    } else if (auto* ret = dynamic_cast<ts::ast::ReturnStmt*>(stmt)) {
        lower_return(ret);
    } else if (auto* view_print = dynamic_cast<ts::ast::CallStmt*>(stmt); view_print && view_print->name == "__VIEW_PRINT__") {
        lower_view_print(view_print);
    } else if (auto* call = dynamic_cast<ts::ast::CallStmt*>(stmt)) {
        lower_call(call);
    } else if (auto* mid = dynamic_cast<ts::ast::MidStmt*>(stmt)) {
        lower_mid(mid);
    } else if (auto* input = dynamic_cast<ts::ast::InputStmt*>(stmt)) {  // console input, screen, DATA
        lower_input(input);
    } else if (auto* line_input = dynamic_cast<ts::ast::LineInputStmt*>(stmt)) {
        lower_line_input(line_input);
    } else if (auto* locate = dynamic_cast<ts::ast::LocateStmt*>(stmt)) {
        lower_locate(locate);
    } else if (auto* color = dynamic_cast<ts::ast::ColorStmt*>(stmt)) {
        lower_color(color);
    } else if (auto* cls = dynamic_cast<ts::ast::ClsStmt*>(stmt)) {
        lower_cls(cls);
    } else if (auto* width = dynamic_cast<ts::ast::WidthStmt*>(stmt)) {
        lower_width(width);
    } else if (auto* read = dynamic_cast<ts::ast::ReadStmt*>(stmt)) {
        lower_read(read);
    } else if (auto* restore = dynamic_cast<ts::ast::RestoreStmt*>(stmt)) {
        lower_restore(restore);
    } else if (auto* randomize = dynamic_cast<ts::ast::RandomizeStmt*>(stmt)) {
        lower_randomize(randomize);
    } else if (lower_program_statement(stmt) || lower_event_statement(stmt)) {
    } else if (dynamic_cast<ts::ast::EndStmt*>(stmt) || dynamic_cast<ts::ast::StopStmt*>(stmt)) {
        if (dynamic_cast<ts::ast::EndStmt*>(stmt) && gui_used && !inside_procedure) {
            gui_emit_event_loop(true);
            builder.create_call(on_demand("end", "rt_gui_finish", ts::ir::IrType::get_void()), {});
        }
        lower_program_end(RtSlot::end);
    } else if (dynamic_cast<ts::ast::SystemStmt*>(stmt)) {
        lower_program_end(RtSlot::system);
    } else if (auto* label = dynamic_cast<ts::ast::LabelStmt*>(stmt)) {
        lower_label(label);
    } else if (auto* dim = dynamic_cast<ts::ast::DimStmt*>(stmt)) {
        lower_dim(dim);
    } else if (auto* redim = dynamic_cast<ts::ast::RedimStmt*>(stmt)) {
        lower_redim(redim);
    } else if (auto* static_stmt = dynamic_cast<ts::ast::StaticStmt*>(stmt)) {
        lower_static(static_stmt);
    } else if (auto* common = dynamic_cast<ts::ast::CommonStmt*>(stmt)) {
        lower_common(common);
    } else if (auto* erase = dynamic_cast<ts::ast::EraseStmt*>(stmt)) {
        lower_erase(erase);
    } else if (auto* swap = dynamic_cast<ts::ast::SwapStmt*>(stmt)) {
        lower_swap(swap);
    } else if (auto* deftype_stmt = dynamic_cast<ts::ast::DefTypeStmt*>(stmt)) {
        apply_def_type(deftype_stmt);
    } else if (auto* controls = dynamic_cast<ts::ast::GuiControlStmt*>(stmt)) {  // GUI forms
        gui_lower_controls(controls);
    } else if (auto* method = dynamic_cast<ts::ast::GuiMethodStmt*>(stmt)) {
        gui_lower_method(method);
    } else if (auto* open = dynamic_cast<ts::ast::OpenStmt*>(stmt)) {  // files
        lower_open(open);
    } else if (auto* close = dynamic_cast<ts::ast::CloseStmt*>(stmt)) {
        lower_close(close);
    } else if (auto* seek = dynamic_cast<ts::ast::SeekStmt*>(stmt)) {
        lower_seek(seek);
    } else if (auto* get = dynamic_cast<ts::ast::GetStmt*>(stmt)) {
        lower_get(get);
    } else if (auto* put = dynamic_cast<ts::ast::PutStmt*>(stmt)) {
        lower_put(put);
    } else if (auto* field = dynamic_cast<ts::ast::FieldStmt*>(stmt)) {
        lower_field(field);
    } else if (auto* lset = dynamic_cast<ts::ast::LSetStmt*>(stmt)) {
        lower_lset(lset);
    } else if (auto* kill = dynamic_cast<ts::ast::KillStmt*>(stmt)) {
        lower_kill(kill);
    } else if (auto* mkdir = dynamic_cast<ts::ast::MkdirStmt*>(stmt)) {
        lower_mkdir(mkdir);
    } else if (auto* rmdir = dynamic_cast<ts::ast::RmdirStmt*>(stmt)) {
        lower_rmdir(rmdir);
    } else if (auto* chdir = dynamic_cast<ts::ast::ChdirStmt*>(stmt)) {
        lower_chdir(chdir);
    } else if (auto* name = dynamic_cast<ts::ast::NameStmt*>(stmt)) {
        lower_name(name);
    } else if (auto* files = dynamic_cast<ts::ast::FilesStmt*>(stmt)) {
        lower_files(files);
    } else if (auto* bload = dynamic_cast<ts::ast::BLoadStmt*>(stmt)) {
        lower_bload(bload);
    } else if (auto* bsave = dynamic_cast<ts::ast::BSaveStmt*>(stmt)) {
        lower_bsave(bsave);
    } else if (auto* lock = dynamic_cast<ts::ast::LockStmt*>(stmt)) {
        lower_lock(lock);
    } else if (lower_graphics_statement(stmt)) {  // screen, graphics, blocks, memory and ports
    } else if (ts::lower::lower_sound_statement(*this, stmt)) {  // SOUND, PLAY, BEEP
    } else if (!produces_no_code(stmt)) {
        report_not_supported(stmt);
    }
}

// END, STOP and SYSTEM: the ending call (none at module level of a DLL, which returns to its
// caller), a return of 0, and a fresh block for whatever follows.
void BasicLowerer::lower_program_end(RtSlot ending) {
    if (!open_block()) return;
    if (!(dll_build && !inside_procedure)) call_rt(ending);
    builder.create_ret(make_int32(0));
    builder.set_current_block(builder.current_function->create_block(fresh_label("after_end")));
}

// EXIT SUB, EXIT FUNCTION and EXIT DEF leave through the procedure's exit, which copies the
// parameters back; at module level they do nothing.
void BasicLowerer::lower_procedure_exit() {
    if (!proc_exit_block || !open_block()) return;
    builder.create_br(proc_exit_block);
    builder.set_current_block(builder.current_function->create_block(fresh_label("after_exit")));
}

// Falling into a numbered line and jumping to it reach the same block, which reports the line.
void BasicLowerer::lower_label(ts::ast::LabelStmt* label) {
    ts::ir::BasicBlock* block = label->line_number >= 0 ? resolve_target_block(label->line_number)
                                                        : resolve_target_block(label->name);
    if (!block) return;
    if (open_block()) builder.create_br(block);
    builder.set_current_block(block);
    if (label->line_number >= 0) call_rt(RtSlot::update_line, {make_int32(label->line_number)});
}

void BasicLowerer::emit_event_check() {
    if (!event_trapping_used || !open_block()) return;
    builder.create_call(on_demand("event_check", "rt_ev_poll", ts::ir::IrType::get_void()), {});
}

void BasicLowerer::report_not_supported(const ts::ast::Stmt* stmt) {
    std::string what = ts::lower::statement_name(stmt);
    lowerer_error("line " + std::to_string(stmt->span.start.line) + ": " + what +
                  " is not supported yet");
}
