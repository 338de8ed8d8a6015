// The one entry for a statement: its frame (the source line and the event poll), then the
// statement's own lowering, chosen by its kind. The switch names every kind and the lowering is
// built with -Werror=switch, so a kind added without its case here stops the build.
#include <cctype>

#include "ast/ast.h"
#include "lower/basic_lowerer.h"
#include "lower/statement_names.h"

using ts::ast::StmtKind;

namespace {

// These kinds get neither the source-line call nor the event poll in lower_statement. The test
// goes by kind alone, so a DEF FN held as a Function node is covered as well.
bool is_definition_or_rem(const ts::ast::Stmt* s) {
    return s->kind == StmtKind::Sub || s->kind == StmtKind::Function || s->kind == StmtKind::TypeDecl ||
           s->kind == StmtKind::Rem;
}

}  // namespace

// The order is fixed: source line, event poll, then the statement's own code. The runtime
// therefore already has this statement's line when the poll runs and when the statement itself
// fails. A null statement or OPTION BASE returns before anything is emitted.
void BasicLowerer::lower_statement(ts::ast::Stmt* stmt) {
    if (!stmt || stmt->kind == StmtKind::OptionBase) return;
    const SourceLine at = source_line_of(stmt->span.start.line);
    // A line of 0 means there is no position to report. Without an open block there is nowhere to
    // put the call, so it is left out, but the statement is still dispatched: a label, for one,
    // can open a block again.
    if (at.line != 0 && !is_definition_or_rem(stmt) && open_block()) {
        ts::ir::Value* line = make_int32(static_cast<int32_t>(at.line));
        if (at.file.empty()) {
            builder.create_call(on_demand("rt_src_line"), {line});
        } else {
            // A line that belongs to a named file is reported together with that file, through a
            // different routine; an empty file name selects the shorter call above.
            builder.create_call(on_demand("rt_src_line_in"), {line, make_string_arg(std::string(at.file))});
        }
    }
    // DATA is skipped here although it does get a source-line call, so a run of DATA statements
    // adds no polls.
    if (event_trapping_used && !is_definition_or_rem(stmt) && stmt->kind != StmtKind::Data) emit_event_check();
    dispatch_statement(stmt);
}

// Each kind of statement to its own lowering; as<T> checks that the node is of the kind's class.
void BasicLowerer::dispatch_statement(ts::ast::Stmt* stmt) {
    using namespace ts::ast;
    // The switch must stay without a default label: with one, the compiler would no longer warn
    // about a kind that has no case. Each case must also name the class that belongs to its kind,
    // since as<T> checks the pair.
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
    case StmtKind::Exit: lower_exit(as<ExitStmt>(stmt)); break;
    // Statements such as _SNDPLAY have no kind of their own; they arrive as CallStmt nodes and are
    // told apart by name, as lower_sound_call does.
    case StmtKind::Call: lower_call(as<CallStmt>(stmt)); break;
    case StmtKind::End: lower_end(as<EndStmt>(stmt)); break;
    case StmtKind::System: lower_system(as<SystemStmt>(stmt)); break;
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
    case StmtKind::OnError: lower_on_error(as<OnErrorStmt>(stmt)); break;
    case StmtKind::Resume: lower_resume(as<ResumeStmt>(stmt)); break;
    case StmtKind::Error: lower_error_stmt(as<ErrorStmt>(stmt)); break;
    case StmtKind::Stop: lower_stop(as<StopStmt>(stmt)); break;
    case StmtKind::Run: lower_run(as<RunStmt>(stmt)); break;
    case StmtKind::Chain: lower_chain(as<ChainStmt>(stmt)); break;
    case StmtKind::Shell: lower_shell(as<ShellStmt>(stmt)); break;
    case StmtKind::Environ: lower_environ(as<EnvironStmt>(stmt)); break;
    case StmtKind::Date: lower_date(as<DateStmt>(stmt)); break;
    case StmtKind::Time: lower_time(as<TimeStmt>(stmt)); break;
    case StmtKind::Ioctl: lower_ioctl(as<IoctlStmt>(stmt)); break;
    case StmtKind::Clear: lower_clear(as<ClearStmt>(stmt)); break;
    case StmtKind::Reset: lower_reset(as<ResetStmt>(stmt)); break;
    // event traps and waits
    case StmtKind::Sleep: lower_sleep(as<SleepStmt>(stmt)); break;
    case StmtKind::Delay: lower_delay(as<DelayStmt>(stmt)); break;
    case StmtKind::Key: lower_key_stmt(as<KeyStmt>(stmt)); break;
    case StmtKind::KeyEvent: lower_on_key(as<KeyEventStmt>(stmt)); break;
    case StmtKind::TimerEvent: lower_on_timer(as<TimerEventStmt>(stmt)); break;
    case StmtKind::TimerOn: lower_timer_on(as<TimerOnStmt>(stmt)); break;
    case StmtKind::TimerOff: lower_timer_off(as<TimerOffStmt>(stmt)); break;
    case StmtKind::TimerStop: lower_timer_stop(as<TimerStopStmt>(stmt)); break;
    case StmtKind::OnEvent: lower_on_event(as<OnEventStmt>(stmt)); break;
    case StmtKind::KillTimer: lower_kill_timer(as<KillTimerStmt>(stmt)); break;
    // GUI forms
    case StmtKind::GuiControl: gui_lower_controls(as<GuiControlStmt>(stmt)); break;
    case StmtKind::GuiMethod: gui_lower_method(as<GuiMethodStmt>(stmt)); break;
    // files
    case StmtKind::Open: lower_open(as<OpenStmt>(stmt)); break;
    case StmtKind::Close: lower_close(as<CloseStmt>(stmt)); break;
    case StmtKind::Seek: lower_seek(as<SeekStmt>(stmt)); break;
    // GET and PUT on files. The graphics statements spelled the same way have their own kinds,
    // GfxGet and GfxPut, further down.
    case StmtKind::Get: lower_get(as<GetStmt>(stmt)); break;
    case StmtKind::Put: lower_put(as<PutStmt>(stmt)); break;
    case StmtKind::Field: lower_field(as<FieldStmt>(stmt)); break;
    // RSET shares this kind; the node's is_lset flag tells the two apart.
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
    // screen and graphics
    case StmtKind::Screen: lower_screen(as<ScreenStmt>(stmt)); break;
    case StmtKind::Pset: lower_pset(as<PsetStmt>(stmt)); break;
    case StmtKind::GraphicsLine: lower_graphics_line(as<GraphicsLineStmt>(stmt)); break;
    case StmtKind::Circle: lower_circle(as<CircleStmt>(stmt)); break;
    case StmtKind::Paint: lower_paint(as<PaintStmt>(stmt)); break;
    case StmtKind::Draw: lower_draw(as<DrawStmt>(stmt)); break;
    case StmtKind::Pcopy: lower_pcopy(as<PcopyStmt>(stmt)); break;
    case StmtKind::Palette: lower_palette(as<PaletteStmt>(stmt)); break;
    case StmtKind::View: lower_view(as<ViewStmt>(stmt)); break;
    case StmtKind::Window: lower_window(as<WindowStmt>(stmt)); break;
    case StmtKind::GfxGet: lower_gfx_get(as<GfxGetStmt>(stmt)); break;
    case StmtKind::GfxPut: lower_gfx_put(as<GfxPutStmt>(stmt)); break;
    // memory and ports
    case StmtKind::Poke: lower_poke(as<PokeStmt>(stmt)); break;
    case StmtKind::DefSeg: lower_def_seg(as<DefSegStmt>(stmt)); break;
    case StmtKind::Out: lower_out(as<OutStmt>(stmt)); break;
    case StmtKind::Wait: lower_wait(as<WaitStmt>(stmt)); break;
    // sound
    case StmtKind::Sound: lower_sound(as<SoundStmt>(stmt)); break;
    case StmtKind::Play: lower_play(as<PlayStmt>(stmt)); break;
    case StmtKind::Beep: lower_beep(as<BeepStmt>(stmt)); break;
    // statements that lower to nothing of their own (besides the source line and the event poll)
    case StmtKind::Rem:
    case StmtKind::Data:
    case StmtKind::Declare:
    case StmtKind::TypeDecl:
    // The names a SHARED statement lists are bound by import_shared_statements, which walks the
    // whole body, nested blocks included, so nothing is left to do at the statement itself.
    case StmtKind::Shared:
    case StmtKind::Sub:
    case StmtKind::Function:
    case StmtKind::Peek:
    // lower_statement returns early for OPTION BASE, so it does not come here from there; the case
    // keeps the switch complete.
    case StmtKind::OptionBase: break;
    }
}

// A graphical program's END first runs its forms until they close.
void BasicLowerer::lower_end(ts::ast::EndStmt* stmt) {
    // Only an END at module level runs the forms; an END inside a procedure goes straight to the
    // ending call. The loop and rt_gui_finish must be emitted first, because lower_program_end
    // closes the current block.
    if (gui_used && !body.inside_procedure) {
        gui_emit_event_loop(true);
        builder.create_call(on_demand("rt_gui_finish"), {});
    }
    lower_program_end(RtSlot::end, stmt->exit_code.get());
}

// Unlike END, SYSTEM does not run the forms first, even in a graphical program.
void BasicLowerer::lower_system(ts::ast::SystemStmt* stmt) { lower_program_end(RtSlot::system, stmt->exit_code.get()); }

// END, STOP and SYSTEM: the ending call (none at module level of a DLL, which returns to its
// caller), a return of 0, and a fresh block for whatever follows.
void BasicLowerer::lower_program_end(RtSlot ending, ts::ast::Expr* exit_code) {
    // In code that follows a jump there may be no open block; then nothing is emitted and the exit
    // code is not lowered either.
    if (!open_block()) return;
    // False in one case only: a DLL build outside any procedure. An END inside a SUB of a DLL
    // still makes the ending call.
    const bool ends_process = !(dll_build && !body.inside_procedure);
    if (ends_process && exit_code) {
        // The code is brought to a 32-bit integer, the type the ending routines are given. At
        // module level of a DLL this branch is not taken, so an exit code written there is never
        // evaluated.
        ts::ir::Value* code = numeric_operand(exit_code, ts::ir::IrTypeKind::Int32, 0);
        // Only SYSTEM has its own routine for an exit code; any other ending that carries one goes
        // through rt_end_code.
        const char* routine = ending == RtSlot::system ? "rt_system_code" : "rt_end_code";
        if (open_block()) builder.create_call(on_demand(routine), {code});
    } else if (ends_process) {
        // Without an exit code the ending's fixed slot is called with no arguments.
        call_rt(ending);
    }
    // The return is emitted after an ending call too, since the block needs a terminator and a
    // call is not one.
    builder.create_ret(make_int32(0));
    // Nothing branches to this block here. It gives the statements after END a place to go, so
    // that lowering can continue until a label starts a block that jumps can reach.
    builder.set_current_block(builder.current_function->create_block(fresh_label("after_end")));
}

// EXIT SUB, EXIT FUNCTION and EXIT DEF leave through the procedure's exit, which copies the
// parameters back; at module level they do nothing.
void BasicLowerer::lower_procedure_exit() {
    // proc_exit_block is null outside a procedure, which is what makes the statement do nothing
    // there.
    if (!body.proc_exit_block || !open_block()) return;
    // A branch and not a return: returning from here would skip the copying back of the parameters
    // that the exit block does.
    builder.create_br(body.proc_exit_block);
    builder.set_current_block(builder.current_function->create_block(fresh_label("after_exit")));
}

// Falling into a numbered line and jumping to it reach the same block, which reports the line.
void BasicLowerer::lower_label(ts::ast::LabelStmt* label) {
    ts::ir::BasicBlock* block =
        label->line_number >= 0 ? resolve_target_block(label->line_number) : resolve_target_block(label->name);
    if (!block) return;
    // Basic blocks do not run into each other, so falling into the label needs a branch of its
    // own. After a GOTO or END that left no open block it is not needed.
    if (open_block()) builder.create_br(block);
    builder.set_current_block(block);
    // This must follow the switch to the label's block. The source-line call of lower_statement
    // went into the block before it, so a jump to the label bypasses that one and runs only this.
    // Labels with a name report nothing here.
    if (label->line_number >= 0) call_rt(RtSlot::update_line, {make_int32(label->line_number)});
}

// The flag is tested here as well as in lower_statement, so other callers need no test of their
// own, and a program without event traps never gets rt_ev_poll declared through this method.
void BasicLowerer::emit_event_check() {
    if (!event_trapping_used || !open_block()) return;
    builder.create_call(on_demand("rt_ev_poll"), {});
}

void BasicLowerer::report_not_supported(const ts::ast::Stmt* stmt) {
    std::string what = ts::lower::statement_name(stmt);
    lowerer_error("line " + std::to_string(stmt->span.start.line) + ": " + what + " is not supported yet");
}
