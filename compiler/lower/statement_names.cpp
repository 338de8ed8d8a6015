/*
 * Turns a statement node into the words a BASIC programmer would recognise, for use in messages
 * such as the one report_not_supported builds. statement_name first looks at the node's class,
 * because some kinds cover several spellings that only the node's own fields can tell apart. What
 * is left goes to kind_name, a plain mapping from kind to text. Nothing is stored between calls,
 * and the result is a new string that the caller owns.
 */
#include "lower/statement_names.h"

#include "ast/ast.h"

namespace ts::lower {

namespace {

using ts::ast::StmtKind;

// There is no default label, so a compiler that warns about unhandled enumerators can point out a
// kind without a name. The texts are string literals and stay valid for the whole run. Entries in
// lower case describe a statement that has no single keyword.
const char* kind_name(StmtKind kind) {
    switch (kind) {
    // LET may be left out in BASIC, so the message names what the statement does instead of a word
    // the source may not contain.
    case StmtKind::Let: return "assignment";
    case StmtKind::If: return "IF";
    case StmtKind::SelectCase: return "SELECT CASE";
    case StmtKind::For: return "FOR";
    case StmtKind::While: return "WHILE";
    case StmtKind::Do: return "DO";
    case StmtKind::Goto: return "GOTO";
    case StmtKind::Gosub: return "GOSUB";
    case StmtKind::Return: return "RETURN";
    case StmtKind::Exit: return "EXIT";
    case StmtKind::End: return "END";
    case StmtKind::Stop: return "STOP";
    case StmtKind::Print: return "PRINT";
    case StmtKind::Input: return "INPUT";
    case StmtKind::Read: return "READ";
    case StmtKind::Data: return "DATA";
    case StmtKind::Restore: return "RESTORE";
    case StmtKind::Open: return "OPEN";
    case StmtKind::Close: return "CLOSE";
    case StmtKind::Write: return "WRITE";
    case StmtKind::Put: return "PUT";
    case StmtKind::Get: return "GET";
    case StmtKind::Field: return "FIELD";
    case StmtKind::Dim: return "DIM";
    case StmtKind::Redim: return "REDIM";
    case StmtKind::Static: return "STATIC";
    case StmtKind::Shared: return "SHARED";
    case StmtKind::Common: return "COMMON";
    case StmtKind::Const: return "CONST";
    // Stands for the whole family, DEFINT, DEFSTR and the others, which share one kind.
    case StmtKind::DefType: return "DEFtype";
    case StmtKind::TypeDecl: return "TYPE";
    case StmtKind::Sub: return "SUB";
    case StmtKind::Function: return "FUNCTION";
    case StmtKind::Declare: return "DECLARE";
    case StmtKind::Call: return "CALL";
    case StmtKind::Rem: return "REM";
    case StmtKind::Error: return "ERROR";
    case StmtKind::Resume: return "RESUME";
    case StmtKind::OnError: return "ON ERROR";
    case StmtKind::OnEvent: return "ON event";
    case StmtKind::KeyEvent: return "ON KEY";
    case StmtKind::TimerEvent: return "ON TIMER";
    case StmtKind::OptionBase: return "OPTION BASE";
    case StmtKind::Chain: return "CHAIN";
    case StmtKind::Shell: return "SHELL";
    case StmtKind::System: return "SYSTEM";
    case StmtKind::Swap: return "SWAP";
    case StmtKind::Erase: return "ERASE";
    case StmtKind::Clear: return "CLEAR";
    case StmtKind::Lock: return "LOCK";
    case StmtKind::Mid: return "MID$";
    case StmtKind::TimerStop: return "TIMER STOP";
    case StmtKind::TimerOn: return "TIMER ON";
    case StmtKind::TimerOff: return "TIMER OFF";
    case StmtKind::KillTimer: return "KILL TIMER";
    case StmtKind::Cls: return "CLS";
    case StmtKind::Color: return "COLOR";
    case StmtKind::Locate: return "LOCATE";
    case StmtKind::Circle: return "CIRCLE";
    case StmtKind::Paint: return "PAINT";
    case StmtKind::Pset: return "PSET";
    case StmtKind::Draw: return "DRAW";
    // The drawing statement; LINE INPUT has its own kind and name below.
    case StmtKind::GraphicsLine: return "LINE";
    case StmtKind::Screen: return "SCREEN";
    case StmtKind::View: return "VIEW";
    case StmtKind::Window: return "WINDOW";
    case StmtKind::Pcopy: return "PCOPY";
    case StmtKind::Palette: return "PALETTE";
    case StmtKind::Sound: return "SOUND";
    case StmtKind::Play: return "PLAY";
    case StmtKind::Beep: return "BEEP";
    case StmtKind::Seek: return "SEEK";
    case StmtKind::Name: return "NAME";
    case StmtKind::Kill: return "KILL";
    case StmtKind::Reset: return "RESET";
    case StmtKind::Mkdir: return "MKDIR";
    case StmtKind::Rmdir: return "RMDIR";
    case StmtKind::Chdir: return "CHDIR";
    case StmtKind::Files: return "FILES";
    // The same text as for the file statement: the graphics forms of GET and PUT are separate
    // kinds, but the programmer writes the same keyword.
    case StmtKind::GfxGet: return "GET";
    case StmtKind::GfxPut: return "PUT";
    case StmtKind::DefSeg: return "DEF SEG";
    case StmtKind::LPrint: return "LPRINT";
    case StmtKind::BLoad: return "BLOAD";
    case StmtKind::BSave: return "BSAVE";
    case StmtKind::Key: return "KEY";
    case StmtKind::Environ: return "ENVIRON";
    case StmtKind::Date: return "DATE$";
    case StmtKind::Time: return "TIME$";
    case StmtKind::Out: return "OUT";
    case StmtKind::Wait: return "WAIT";
    case StmtKind::Ioctl: return "IOCTL";
    // For an LSetStmt node statement_name has already answered, with RSET where that applies.
    case StmtKind::LSet: return "LSET";
    case StmtKind::Peek: return "PEEK";
    case StmtKind::Poke: return "POKE";
    case StmtKind::Run: return "RUN";
    case StmtKind::Randomize: return "RANDOMIZE";
    case StmtKind::OnGosub: return "ON GOSUB";
    case StmtKind::OnGoto: return "ON GOTO";
    case StmtKind::LineInput: return "LINE INPUT";
    case StmtKind::Width: return "WIDTH";
    case StmtKind::Sleep: return "SLEEP";
    case StmtKind::Delay: return "_DELAY";
    case StmtKind::Label: return "label";
    case StmtKind::GuiControl: return "CONTROL";
    case StmtKind::GuiMethod: return "control method";
    }
    // Reached only by a value that matches none of the cases; without it the function would end
    // without returning a value.
    return "statement";
}

}  // namespace

// The class tests must come before kind_name, which would give DEF FN as FUNCTION and RSET as
// LSET. The statement must not be null: the casts accept null, but the last line reads its kind.
std::string statement_name(const ts::ast::Stmt* stmt) {
    if (auto* call = dynamic_cast<const ts::ast::CallStmt*>(stmt)) {
        // A leading underscore or dollar sign marks a built-in statement that is held as a call,
        // so its own name is shown. The test for an empty name protects the look at the first
        // character.
        if (!call->name.empty() && (call->name[0] == '_' || call->name[0] == '$')) {
            std::string name = call->name;
            // Only a to z are changed, whatever the locale; _sndPlay becomes _SNDPLAY.
            for (char& c : name)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            return name;
        }
        // Any other call is reported as CALL, without the procedure's name, whether or not the
        // source wrote the keyword.
        return "CALL";
    }
    // An ordinary FUNCTION fails the flag test and goes on to kind_name.
    if (auto* fn = dynamic_cast<const ts::ast::FunctionStmt*>(stmt); fn && fn->is_def_fn) return "DEF FN";
    if (auto* lset = dynamic_cast<const ts::ast::LSetStmt*>(stmt)) return lset->is_lset ? "LSET" : "RSET";
    return kind_name(stmt->kind);
}

}  // namespace ts::lower
