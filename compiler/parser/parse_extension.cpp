// Underscore extension statements, which become calls of runtime routines.
//
// Placeholders until this family's parsers are written: each statement is reported as not
// supported yet and the rest of its line is skipped, so a program using it fails with a clear
// message instead of a wrong tree.
#include "parser/parser.h"

namespace ts::parser {

StmtPtr Parser::parse_printstring() { return not_supported_yet("_PRINTSTRING"); }
StmtPtr Parser::parse_resize_statement() { return not_supported_yet("_RESIZE"); }
StmtPtr Parser::parse_lock_key() { return not_supported_yet(current().text); }
StmtPtr Parser::parse_fullscreen_call() { return not_supported_yet(current().text); }
StmtPtr Parser::parse_plain_call() { return not_supported_yet(current().text); }
StmtPtr Parser::parse_putimage() { return not_supported_yet("_PUTIMAGE"); }
StmtPtr Parser::parse_generic_call() { return not_supported_yet(current().text); }

}  // namespace ts::parser
