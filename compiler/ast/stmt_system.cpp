/*
 * Supplies the short display text of the event, system and GUI statement nodes. Apart from
 * GuiMethodStmt, every to_string returns a fixed keyword and reads no field, so KEY ON and KEY(3)
 * OFF both come out as "KEY". The text therefore can't rebuild a statement; its operands have to
 * be read from the node's fields.
 */
#include "ast/stmt_system.h"

namespace ts::ast {

std::string KeyStmt::to_string() const { return "KEY"; }
std::string KeyEventStmt::to_string() const { return "ON KEY"; }
std::string TimerEventStmt::to_string() const { return "ON TIMER"; }
std::string OnEventStmt::to_string() const { return "ON EVENT"; }
std::string TimerOnStmt::to_string() const { return "TIMER ON"; }
std::string TimerStopStmt::to_string() const { return "TIMER STOP"; }
std::string TimerOffStmt::to_string() const { return "TIMER OFF"; }
std::string KillTimerStmt::to_string() const { return "KILL TIMER"; }
std::string SleepStmt::to_string() const { return "SLEEP"; }
std::string DelayStmt::to_string() const { return "DELAY"; }
std::string ShellStmt::to_string() const { return "SHELL"; }
std::string EnvironStmt::to_string() const { return "ENVIRON"; }
std::string DateStmt::to_string() const { return "DATE$"; }
std::string TimeStmt::to_string() const { return "TIME$"; }
std::string OutStmt::to_string() const { return "OUT"; }
std::string WaitStmt::to_string() const { return "WAIT"; }
std::string PokeStmt::to_string() const { return "POKE"; }
std::string PeekStmt::to_string() const { return "PEEK"; }
std::string DefSegStmt::to_string() const { return "DEF SEG"; }
std::string RandomizeStmt::to_string() const { return "RANDOMIZE"; }
std::string GuiControlStmt::to_string() const { return "CONTROL"; }
// Leaves the arguments out, and an empty object still yields the period in front of the method.
std::string GuiMethodStmt::to_string() const { return object + "." + method; }

const char* GuiControlStmt::control_name(Control control) {
    switch (control) {
    case Control::Form: return "Form";
    case Control::Label: return "Label";
    case Control::TextBox: return "TextBox";
    case Control::CommandButton: return "CommandButton";
    case Control::CheckBox: return "CheckBox";
    case Control::OptionButton: return "OptionButton";
    }
    // Reached by a number outside the enumerators, such as 6, which the enum's fixed underlying
    // type can hold. A new control kind needs its own case above.
    return "Control";
}

}  // namespace ts::ast
