// Event traps (KEY, ON KEY, ON TIMER, TIMER, other ON events) and the system statements.
#include <gtest/gtest.h>

#include "describe_stmt.h"

namespace {

using parser_test::parse;
namespace ast = ts::ast;

// Only a plain number literal is stored as a value. Anything else, even the constant 60 * 2,
// leaves key or interval at 0 and fills the matching expression field, so test that field before
// trusting the 0. The flag gosub=1 is missing for GOTO.
TEST(SystemEvents, EventTraps) {
    // For KEY(n) the action is 0 for OFF, 1 for ON and 2 for STOP. The forms without parentheses
    // have action -1: KEY ON keeps its word in the word field and has no key, while KEY 1, k$ has
    // a key and a text. TIMER ON and TIMER STOP without a number get id 0.
    parser_test::expect_descriptions({
        {"ON KEY(5) GOSUB Handler\nHandler:\n", "ON KEY key=5 key_expr=null gosub=1 label=Handler"},
        {"ON KEY(n + 1) GOTO 100\n100 END\n", "ON KEY key=0 key_expr=(n + 1%) line=100\nEND"},
        {"ON TIMER(1.5) GOSUB 200\n200 END\n", "ON TIMER interval=1.5 interval_expr=null gosub=1 line=200\nEND"},
        {"ON TIMER(60) GOSUB Tick\nTick:\n", "ON TIMER interval=60 interval_expr=null gosub=1 label=Tick"},
        {"ON TIMER(0.25#) GOSUB Tick\nTick:\n", "ON TIMER interval=0.25 interval_expr=null gosub=1 label=Tick"},
        {"ON TIMER(t) GOSUB Tick\nTick:\n", "ON TIMER interval=0 interval_expr=t gosub=1 label=Tick"},
        {"ON TIMER(60 * 2) GOSUB Tick\nTick:\n", "ON TIMER interval=0 interval_expr=(60% * 2%) gosub=1 label=Tick"},
        {"TIMER ON\nTIMER ON 3\nTIMER STOP\nTIMER STOP 2\nTIMER OFF\n",
         "TIMER ON id=0\nTIMER ON id=3\nTIMER STOP id=0\nTIMER STOP id=2\nTIMER OFF"},
        {"KEY(2) ON\nKEY(2) OFF\nKEY(k) STOP\n",
         "KEY key=2% text=null action=1\nKEY key=2% text=null action=0\nKEY key=k text=null action=2"},
        {"KEY 1, k$\n", "KEY key=1% text=k$$ action=-1"},
        {"KEY 15, CHR$(0) + CHR$(72)\n", "KEY key=15% text=(CHR$(0%) + CHR$(72%)) action=-1"},
        {"KEY LIST\nKEY ON\nKEY OFF\n",
         "KEY key=null text=null action=-1 word=LIST\nKEY key=null text=null action=-1 word=ON\n"
         "KEY key=null text=null action=-1 word=OFF"},
        {"ON PEN GOSUB 500\n500 END\n", "ON EVENT line=500 label=-\nEND"},
        {"ON STRIG(0) GOSUB Fire\nFire:\n", "ON EVENT line=- label=Fire"},
        {"ON PLAY(3) GOSUB Music\nMusic:\n", "ON EVENT line=- label=Music"},
    });
}

// ON and STOP take a number after them, but OFF does not.
TEST(SystemEvents, TimerOffLeavesANumberBehind) {
    auto p = parse("TIMER OFF 3\n");
    EXPECT_EQ(p.stmt(0).kind, ast::StmtKind::TimerOff);
    EXPECT_FALSE(p.messages.empty());  // the 3 is left to the statement list
}

// Both spans begin at the opening parenthesis, column 7 after ON KEY and column 9 after ON TIMER,
// so neither covers the ON.
TEST(SystemEvents, TrapSpansStartAfterTheTrapWord) {
    auto p = parse("ON KEY(1) GOSUB h\nON TIMER(1) GOSUB h\nh:\n");
    EXPECT_EQ(p.stmt(0).span.start.column, 7u);
    EXPECT_EQ(p.stmt(1).span.start.column, 9u);
}

// The SHELL option words match in any letter case and come before the command, and each sets its
// own flag. The third operand of WAIT is optional. Hexadecimal operands are folded to decimal:
// &H3C8 is 3 * 256 + 12 * 16 + 8 = 968.
TEST(SystemEvents, SystemStatements) {
    parser_test::expect_descriptions({
        {"SLEEP\n", "SLEEP seconds=-"},
        {"SLEEP 2\n", "SLEEP seconds=2%"},
        {"SLEEP: BEEP\n", "SLEEP seconds=-\nBEEP"},
        {"_DELAY 0.5\n", "DELAY seconds=0.5!"},
        {"_DELAY\n", "DELAY seconds=null"},
        {"SHELL\n", "SHELL command=null"},
        {"SHELL \"dir\"\n", "SHELL command=\"dir\""},
        {"SHELL _hide _DontWait c$\n", "SHELL hide=1 dont_wait=1 command=c$$"},
        {"SHELL _DONTWAIT \"x\"\n", "SHELL dont_wait=1 command=\"x\""},
        {"ENVIRON \"PATH=C:\\\\\"\n", "ENVIRON setting=\"PATH=C:\\\\\""},
        {"DATE$ = \"01-02-2000\"\n", "DATE$ value=\"01-02-2000\""},
        {"TIME$ = t$\n", "TIME$ value=t$$"},
        {"OUT &H3C8, 0\n", "OUT port=968% value=0%"},
        {"WAIT 986, 8\n", "WAIT port=986% and=8% xor=-"},
        {"WAIT 986, 8, 8\n", "WAIT port=986% and=8% xor=8%"},
        {"POKE 1047, PEEK(1047) OR 64\n", "POKE address=1047% value=(PEEK(1047%) OR 64%)"},
    });
}

// A line end or a colon lets SLEEP go without its operand, but ELSE does not, unlike with CLS.
TEST(SystemEvents, SleepBeforeElseHandsElseToTheExpression) {
    auto p = parse("IF a THEN SLEEP ELSE BEEP\n");
    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages.front(), "Expected expression, got 'ELSE' at 1:17");
}

// Error recovery stops at a word such as GOSUB. If only the closing parenthesis before it is
// missing, GOSUB is still there to be read and one message is enough. In ON KEY 1 GOSUB h the
// parser still wants a key expression when it meets GOSUB, and so produces three more messages.
TEST(SystemEvents, Messages) {
    // Two messages at one position mean that the token was refused but not consumed: in ON KEY(1)
    // GOSUB "x" the trap rejects the string and the statement list then reports it as an unknown
    // statement.
    parser_test::expect_messages({
        {"KEY(1) GOSUB\n", {"Expected ON, OFF or STOP after KEY(n) at 1:8", "Expected line number or label at 1:13"}},
        {"KEY(1 ON\n", {"Expected ')' after key number, found 'ON' at 1:7"}},
        {"ON KEY 1 GOSUB h\nh:\n",
         {"Expected '(' after KEY, found '1' at 1:8", "Expected expression, got 'GOSUB' at 1:10",
          "Expected ')' after key code, found 'h' at 1:16", "Expected GOSUB or GOTO after ON KEY at 3:1"}},
        {"ON KEY(1 GOSUB h\nh:\n", {"Expected ')' after key code, found 'GOSUB' at 1:10"}},
        {"ON KEY(1) PRINT\n", {"Expected GOSUB or GOTO after ON KEY at 1:11"}},
        {"ON KEY(1) GOSUB \"x\"\n",
         {"Expected line number or label after GOSUB/GOTO at 1:17", "Unknown statement: x at 1:17"}},
        {"ON TIMER 1 GOSUB h\nh:\n",
         {"Expected '(' after TIMER, found '1' at 1:10", "Expected expression, got 'GOSUB' at 1:12",
          "Expected ')' after timer interval, found 'h' at 1:18", "Expected GOSUB or GOTO after ON TIMER at 3:1"}},
        {"ON TIMER(1 GOSUB h\nh:\n", {"Expected ')' after timer interval, found 'GOSUB' at 1:12"}},
        {"ON TIMER(1) RETURN\n", {"Expected GOSUB or GOTO after ON TIMER at 1:13"}},
        {"ON TIMER(1) GOTO +\n",
         {"Expected line number or label after GOSUB/GOTO at 1:18", "Unknown statement: + at 1:18"}},
        {"TIMER\n", {"Expected STOP, ON, or OFF after TIMER at 1:6"}},
        {"DATE$ \"x\"\n", {"Expected '=', found 'x' at 1:7", "Expected expression, got end of file at 2:1"}},
        {"TIME$ \"x\"\n", {"Expected '=', found 'x' at 1:7", "Expected expression, got end of file at 2:1"}},
        {"OUT 1 2\n", {"Expected ',', found '2' at 1:7", "Expected expression, got end of file at 2:1"}},
        {"POKE 1 2\n", {"Expected ',', found '2' at 1:8", "Expected expression, got end of file at 2:1"}},
        {"WAIT 1 2\n", {"Expected ',', found '2' at 1:8", "Expected expression, got end of file at 2:1"}},
    });
}

TEST(SystemEvents, FailedTimerKeepsTheDefaultSpan) {
    auto p = parse("PRINT\nTIMER\n");
    EXPECT_EQ(p.stmt(1).kind, ast::StmtKind::TimerOff);
    EXPECT_EQ(p.stmt(1).span.start.line, 1u);
    EXPECT_EQ(p.stmt(1).span.start.column, 1u);
}

}  // namespace
