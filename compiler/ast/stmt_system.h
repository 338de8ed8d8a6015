// Event traps (KEY, ON KEY, ON TIMER, other ON events, TIMER ON/OFF/STOP, KILL TIMER), system
// statements (SLEEP, _DELAY, SHELL, ENVIRON, DATE$, TIME$, OUT, WAIT, POKE, PEEK, DEF SEG, RANDOMIZE)
// and the GUI extension's statements (control declarations and method calls on controls).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ast/expr.h"
#include "ast/node.h"

namespace ts::ast {

// KEY n, text / KEY(n) ON|OFF|STOP / KEY ON|OFF|LIST.
class KeyStmt : public Stmt {
public:
    KeyStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr key;               // null for KEY ON, KEY OFF, KEY LIST and a bare KEY
    ExprPtr text;              // KEY n, text
    std::int32_t action = -1;  // KEY(n) ON 1, OFF 0, STOP 2; -1 for every other form
    std::string word;          // "ON", "OFF" or "LIST" for KEY ON, KEY OFF and KEY LIST
};

// ON KEY(n) GOSUB|GOTO target. At most one of the two target flags is set.
class KeyEventStmt : public Stmt {
public:
    KeyEventStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::int32_t key_number = 0;  // n written as an INTEGER literal
    ExprPtr key_expr;             // any other key; null when key_number is used
    bool is_gosub = false;
    std::int32_t target_line = 0;
    std::string target_label;
    bool has_target_line = false;
    bool has_target_label = false;
};

// ON TIMER(n) GOSUB|GOTO target.
class TimerEventStmt : public Stmt {
public:
    TimerEventStmt() : Stmt(this) {}
    std::string to_string() const override;

    double interval = 0.0;  // n written as a numeric literal
    ExprPtr interval_expr;  // any other interval; null when interval is used
    bool is_gosub = false;
    std::int32_t target_line = 0;
    std::string target_label;
    bool has_target_line = false;
    bool has_target_label = false;
    // The timer this trap arms; the parser leaves it 0 and lowering passes it on.
    std::int32_t timer_id = 0;
};

// ON <event> GOSUB|GOTO for the events without a trap statement of their own.
class OnEventStmt : public Stmt {
public:
    OnEventStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::string event;  // the word after ON, upper-cased (PLAY, PEN, STRIG, COM, UEVENT)
    ExprPtr number;     // STRIG(n), COM(n), PLAY(n): which one; null for PEN and UEVENT
    std::optional<std::int32_t> line_number;
    std::optional<std::string> label;
    // The trap's switch instead (PEN ON, STRIG(0) OFF, UEVENT STOP): "ON", "OFF" or "STOP".
    std::string switch_word;
};

class TimerOnStmt : public Stmt {
public:
    TimerOnStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::int32_t timer_id = 0;  // 0 when none was written
};

class TimerStopStmt : public Stmt {
public:
    TimerStopStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::int32_t timer_id = 0;
};

// TIMER OFF takes no timer number.
class TimerOffStmt : public Stmt {
public:
    TimerOffStmt() : Stmt(this) {}
    std::string to_string() const override;
};

class KillTimerStmt : public Stmt {
public:
    KillTimerStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::int32_t timer_id = 0;
};

class SleepStmt : public Stmt {
public:
    SleepStmt() : Stmt(this) {}
    std::string to_string() const override;

    OptExpr seconds;  // ("duration" elsewhere)
};

// _DELAY seconds
class DelayStmt : public Stmt {
public:
    DelayStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr seconds;  // null when absent ("duration" elsewhere)
};

class ShellStmt : public Stmt {
public:
    ShellStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr command;         // null when absent
    bool hide = false;       // _HIDE
    bool dont_wait = false;  // _DONTWAIT
};

class EnvironStmt : public Stmt {
public:
    EnvironStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr setting;  // "name=value"
};

// DATE$ = value
class DateStmt : public Stmt {
public:
    DateStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr value;
};

// TIME$ = value
class TimeStmt : public Stmt {
public:
    TimeStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr value;
};

class OutStmt : public Stmt {
public:
    OutStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr port;
    ExprPtr value;
};

class WaitStmt : public Stmt {
public:
    WaitStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr port;
    ExprPtr and_mask;
    OptExpr xor_mask;
};

class PokeStmt : public Stmt {
public:
    PokeStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr address;
    ExprPtr value;
};

// PEEK as a statement; no program contains one.
class PeekStmt : public Stmt {
public:
    PeekStmt() : Stmt(this) {}
    std::string to_string() const override;
};

class DefSegStmt : public Stmt {
public:
    DefSegStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr segment;  // null for DEF SEG without "="
};

class RandomizeStmt : public Stmt {
public:
    RandomizeStmt() : Stmt(this) {}
    std::string to_string() const override;

    ExprPtr seed;  // null without a seed
};

// Declares GUI controls of one kind (a control word or a DIM ... AS control type).
class GuiControlStmt : public Stmt {
public:
    // Also the number after "GUI:" in control type names, and bit k of the GUI tables' masks.
    enum class Control : std::uint32_t {
        Form = 0,
        Label = 1,
        TextBox = 2,
        CommandButton = 3,
        CheckBox = 4,
        OptionButton = 5,
    };

    struct Decl {
        Control control = Control::Form;  // ("control_kind" elsewhere)
        std::string name;                 // as written
    };

    GuiControlStmt() : Stmt(this) {}
    std::string to_string() const override;

    // "Form" ... "OptionButton"; "Control" for any other value.
    static const char* control_name(Control control);

    std::vector<Decl> decls;  // ("controls" elsewhere)
};

// control.Method args, or SHOW/HIDE/UNLOAD control.
class GuiMethodStmt : public Stmt {
public:
    GuiMethodStmt() : Stmt(this) {}
    std::string to_string() const override;

    std::string object;  // the control's name ("object_name" elsewhere)
    // The member written after the period, or "Show", "Hide", "Unload" ("method_name" elsewhere).
    std::string method;
    ExprList args;  // ("arguments" elsewhere)
};

}  // namespace ts::ast
