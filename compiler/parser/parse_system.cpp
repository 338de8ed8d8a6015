// System statements and event traps.
//
// Placeholders until this family's parsers are written: each statement is reported as not
// supported yet and the rest of its line is skipped, so a program using it fails with a clear
// message instead of a wrong tree.
#include "parser/parser.h"

namespace ts::parser {

StmtPtr Parser::parse_key() { return not_supported_yet("KEY"); }
StmtPtr Parser::parse_on_key() { return not_supported_yet("ON KEY"); }
StmtPtr Parser::parse_on_timer() { return not_supported_yet("ON TIMER"); }
StmtPtr Parser::parse_timer_stmt() { return not_supported_yet("TIMER"); }
StmtPtr Parser::parse_sleep() { return not_supported_yet("SLEEP"); }
StmtPtr Parser::parse_delay() { return not_supported_yet("_DELAY"); }
StmtPtr Parser::parse_shell() { return not_supported_yet("SHELL"); }
StmtPtr Parser::parse_environ() { return not_supported_yet("ENVIRON"); }
StmtPtr Parser::parse_date_stmt() { return not_supported_yet("DATE$"); }
StmtPtr Parser::parse_time_stmt() { return not_supported_yet("TIME$"); }
StmtPtr Parser::parse_out() { return not_supported_yet("OUT"); }
StmtPtr Parser::parse_wait() { return not_supported_yet("WAIT"); }
StmtPtr Parser::parse_poke() { return not_supported_yet("POKE"); }
StmtPtr Parser::parse_peek() { return not_supported_yet("PEEK"); }

}  // namespace ts::parser
