// The one entry for a statement: its frame (the source line and the event poll), then the
// statement's own lowering, chosen by its kind. The switch names every kind, so the compiler
// points at it when a kind is added; a new statement is one case here and its lowering.
#include <cctype>

#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/sound_calls.h"
#include "lower/statement_names.h"

using ts::ast::StmtKind;

namespace {

bool is_definition_or_rem(const ts::ast::Stmt* s) {
    return s->kind == StmtKind::Sub || s->kind == StmtKind::Function || s->kind == StmtKind::TypeDecl ||
           s->kind == StmtKind::Rem;
}

template <class Node>
Node* as(ts::ast::Stmt* stmt) {
    return static_cast<Node*>(stmt);
}

}  // namespace

void BasicLowerer::lower_statement(ts::ast::Stmt* stmt) {
    if (!stmt || stmt->kind == StmtKind::OptionBase) return;
    const uint32_t line = source_line_of(stmt->span.start.line);
    if (line != 0 && !is_definition_or_rem(stmt) && open_block()) {
        ts::ir::Function* src_line = on_demand("rt_src_line");
        builder.create_call(src_line, {make_int32(static_cast<int32_t>(line))});
    }
    if (event_trapping_used && !is_definition_or_rem(stmt) && stmt->kind != StmtKind::Data) emit_event_check();
    dispatch_statement(stmt);
}

// Each kind of statement to its lowering; a family's own dispatcher where a family shares one.
void BasicLowerer::dispatch_statement(ts::ast::Stmt* stmt) {
    using namespace ts::ast;
    switch (stmt->kind) {
    // console and printer output
    case StmtKind::Print: lower_print(as<PrintStmt>(stmt)); break;
    case StmtKind::Write: lower_write(as<WriteStmt>(stmt)); break;
    case StmtKind::LPrint: lower_lprint(as<LPrintStmt>(stmt)); break;
    // declarations and assignment
    case StmtKind::Const: lower_const(as<ConstStmt>(stmt)); break;
    case StmtKind::Let: lower_let(as<LetStmt>(stmt)); break;
    case StmtKind::Dim: lower_dim(as<DimStmt>(stmt)); break;
    case StmtKind::Redim: lower_redim(as<RedimStmt>(stmt)); break;
    case StmtKind::Static: lower_static(as<StaticStmt>(stmt)); break;
    case StmtKind::Common: lower_common(as<CommonStmt>(stmt)); break;
    case StmtKind::Erase: lower_erase(as<EraseStmt>(stmt)); break;
    case StmtKind::Swap: lower_swap(as<SwapStmt>(stmt)); break;
    case StmtKind::DefType: apply_def_type(as<DefTypeStmt>(stmt)); break;
    case StmtKind::Mid: lower_mid(as<MidStmt>(stmt)); break;
    // control flow
    case StmtKind::If: lower_if(as<IfStmt>(stmt)); break;
    case StmtKind::While: lower_while(as<WhileStmt>(stmt)); break;
    case StmtKind::Do: lower_do(as<DoStmt>(stmt)); break;
    case StmtKind::For: lower_for(as<ForStmt>(stmt)); break;
    case StmtKind::SelectCase: lower_select_case(as<SelectCaseStmt>(stmt)); break;
    case StmtKind::Goto: lower_goto(as<GotoStmt>(stmt)); break;
    case StmtKind::OnGoto: lower_on_goto(as<OnGotoStmt>(stmt)); break;
    case StmtKind::Gosub: lower_gosub(as<GosubStmt>(stmt)); break;
    case StmtKind::OnGosub: lower_on_gosub(as<OnGosubStmt>(stmt)); break;
    case StmtKind::Return: lower_return(as<ReturnStmt>(stmt)); break;
    case StmtKind::Label: lower_label(as<LabelStmt>(stmt)); break;
    case StmtKind::Exit:
        if (as<ExitStmt>(stmt)->exit_kind == ExitKind::Sub || as<ExitStmt>(stmt)->exit_kind == ExitKind::Function)
            lower_procedure_exit();
        else lower_exit(as<ExitStmt>(stmt));
        break;
    case StmtKind::Call: {
        auto* call = as<CallStmt>(stmt);
        if (call->name == "__VIEW_PRINT__") lower_view_print(call);
        else lower_call(call);
        break;
    }
    case StmtKind::End:
        if (gui_used && !body.inside_procedure) {
            gui_emit_event_loop(true);
            builder.create_call(on_demand("rt_gui_finish"), {});
        }
        lower_program_end(RtSlot::end, as<EndStmt>(stmt)->exit_code.get());
        break;
    case StmtKind::System: lower_program_end(RtSlot::system, as<SystemStmt>(stmt)->exit_code.get()); break;
    // console input, the text screen and DATA
    case StmtKind::Input: lower_input(as<InputStmt>(stmt)); break;
    case StmtKind::LineInput: lower_line_input(as<LineInputStmt>(stmt)); break;
    case StmtKind::Locate: lower_locate(as<LocateStmt>(stmt)); break;
    case StmtKind::Color: lower_color(as<ColorStmt>(stmt)); break;
    case StmtKind::Cls: lower_cls(as<ClsStmt>(stmt)); break;
    case StmtKind::Width: lower_width(as<WidthStmt>(stmt)); break;
    case StmtKind::Read: lower_read(as<ReadStmt>(stmt)); break;
    case StmtKind::Restore: lower_restore(as<RestoreStmt>(stmt)); break;
    case StmtKind::Randomize: lower_randomize(as<RandomizeStmt>(stmt)); break;
    // error handling and program control
    case StmtKind::OnError:
    case StmtKind::Resume:
    case StmtKind::Error:
    case StmtKind::Stop:
    case StmtKind::Run:
    case StmtKind::Chain:
    case StmtKind::Shell:
    case StmtKind::Environ:
    case StmtKind::Date:
    case StmtKind::Time:
    case StmtKind::Ioctl:
    case StmtKind::Clear:
    case StmtKind::Reset: lower_program_statement(stmt); break;
    // event traps and waits
    case StmtKind::Sleep:
    case StmtKind::Delay:
    case StmtKind::Key:
    case StmtKind::KeyEvent:
    case StmtKind::TimerEvent:
    case StmtKind::TimerOn:
    case StmtKind::TimerOff:
    case StmtKind::TimerStop:
    case StmtKind::OnEvent:
    case StmtKind::KillTimer: lower_event_statement(stmt); break;
    // GUI forms
    case StmtKind::GuiControl: gui_lower_controls(as<GuiControlStmt>(stmt)); break;
    case StmtKind::GuiMethod: gui_lower_method(as<GuiMethodStmt>(stmt)); break;
    // files
    case StmtKind::Open: lower_open(as<OpenStmt>(stmt)); break;
    case StmtKind::Close: lower_close(as<CloseStmt>(stmt)); break;
    case StmtKind::Seek: lower_seek(as<SeekStmt>(stmt)); break;
    case StmtKind::Get: lower_get(as<GetStmt>(stmt)); break;
    case StmtKind::Put: lower_put(as<PutStmt>(stmt)); break;
    case StmtKind::Field: lower_field(as<FieldStmt>(stmt)); break;
    case StmtKind::LSet: lower_lset(as<LSetStmt>(stmt)); break;
    case StmtKind::Kill: lower_kill(as<KillStmt>(stmt)); break;
    case StmtKind::Mkdir: lower_mkdir(as<MkdirStmt>(stmt)); break;
    case StmtKind::Rmdir: lower_rmdir(as<RmdirStmt>(stmt)); break;
    case StmtKind::Chdir: lower_chdir(as<ChdirStmt>(stmt)); break;
    case StmtKind::Name: lower_name(as<NameStmt>(stmt)); break;
    case StmtKind::Files: lower_files(as<FilesStmt>(stmt)); break;
    case StmtKind::BLoad: lower_bload(as<BLoadStmt>(stmt)); break;
    case StmtKind::BSave: lower_bsave(as<BSaveStmt>(stmt)); break;
    case StmtKind::Lock: lower_lock(as<LockStmt>(stmt)); break;
    // screen, graphics, blocks, memory and ports
    case StmtKind::Screen:
    case StmtKind::Pset:
    case StmtKind::GraphicsLine:
    case StmtKind::Circle:
    case StmtKind::Paint:
    case StmtKind::Draw:
    case StmtKind::Pcopy:
    case StmtKind::Palette:
    case StmtKind::View:
    case StmtKind::Window:
    case StmtKind::GfxGet:
    case StmtKind::GfxPut:
    case StmtKind::Poke:
    case StmtKind::DefSeg:
    case StmtKind::Out:
    case StmtKind::Wait: lower_graphics_statement(stmt); break;
    // sound
    case StmtKind::Sound:
    case StmtKind::Play:
    case StmtKind::Beep: ts::lower::lower_sound_statement(*this, stmt); break;
    // statements that lower to nothing of their own (besides the source line and the event poll)
    case StmtKind::Rem:
    case StmtKind::Data:
    case StmtKind::Declare:
    case StmtKind::TypeDecl:
    case StmtKind::Shared:
    case StmtKind::Sub:
    case StmtKind::Function:
    case StmtKind::Peek:
    case StmtKind::OptionBase: break;
    }
}

// END, STOP and SYSTEM: the ending call (none at module level of a DLL, which returns to its
// caller), a return of 0, and a fresh block for whatever follows.
void BasicLowerer::lower_program_end(RtSlot ending, ts::ast::Expr* exit_code) {
    if (!open_block()) return;
    const bool ends_process = !(dll_build && !body.inside_procedure);
    if (ends_process && exit_code) {
        ts::ir::Value* code = numeric_operand(exit_code, ts::ir::IrTypeKind::Int32, 0);
        const char* routine = ending == RtSlot::system ? "rt_system_code" : "rt_end_code";
        if (open_block()) builder.create_call(on_demand(routine), {code});
    } else if (ends_process) {
        call_rt(ending);
    }
    builder.create_ret(make_int32(0));
    builder.set_current_block(builder.current_function->create_block(fresh_label("after_end")));
}

// EXIT SUB, EXIT FUNCTION and EXIT DEF leave through the procedure's exit, which copies the
// parameters back; at module level they do nothing.
void BasicLowerer::lower_procedure_exit() {
    if (!body.proc_exit_block || !open_block()) return;
    builder.create_br(body.proc_exit_block);
    builder.set_current_block(builder.current_function->create_block(fresh_label("after_exit")));
}

// Falling into a numbered line and jumping to it reach the same block, which reports the line.
void BasicLowerer::lower_label(ts::ast::LabelStmt* label) {
    ts::ir::BasicBlock* block =
        label->line_number >= 0 ? resolve_target_block(label->line_number) : resolve_target_block(label->name);
    if (!block) return;
    if (open_block()) builder.create_br(block);
    builder.set_current_block(block);
    if (label->line_number >= 0) call_rt(RtSlot::update_line, {make_int32(label->line_number)});
}

void BasicLowerer::emit_event_check() {
    if (!event_trapping_used || !open_block()) return;
    builder.create_call(on_demand("rt_ev_poll"), {});
}

void BasicLowerer::report_not_supported(const ts::ast::Stmt* stmt) {
    std::string what = ts::lower::statement_name(stmt);
    lowerer_error("line " + std::to_string(stmt->span.start.line) + ": " + what + " is not supported yet");
}
