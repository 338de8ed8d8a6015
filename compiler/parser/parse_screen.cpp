// Screen, graphics and sound statements.
//
// Placeholders until this family's parsers are written: each statement is reported as not
// supported yet and the rest of its line is skipped, so a program using it fails with a clear
// message instead of a wrong tree.
#include "parser/parser.h"

namespace ts::parser {

StmtPtr Parser::parse_cls() { return not_supported_yet("CLS"); }
StmtPtr Parser::parse_color() { return not_supported_yet("COLOR"); }
StmtPtr Parser::parse_screen() { return not_supported_yet("SCREEN"); }
StmtPtr Parser::parse_locate() { return not_supported_yet("LOCATE"); }
StmtPtr Parser::parse_window() { return not_supported_yet("WINDOW"); }
StmtPtr Parser::parse_view() { return not_supported_yet("VIEW"); }
StmtPtr Parser::parse_pcopy() { return not_supported_yet("PCOPY"); }
StmtPtr Parser::parse_circle() { return not_supported_yet("CIRCLE"); }
StmtPtr Parser::parse_paint() { return not_supported_yet("PAINT"); }
StmtPtr Parser::parse_pset() { return not_supported_yet("PSET"); }
StmtPtr Parser::parse_preset() { return not_supported_yet("PRESET"); }
StmtPtr Parser::parse_graphics_line() { return not_supported_yet("LINE"); }
StmtPtr Parser::parse_draw() { return not_supported_yet("DRAW"); }
StmtPtr Parser::parse_palette() { return not_supported_yet("PALETTE"); }
StmtPtr Parser::parse_play() { return not_supported_yet("PLAY"); }
StmtPtr Parser::parse_sound() { return not_supported_yet("SOUND"); }
StmtPtr Parser::parse_beep() { return not_supported_yet("BEEP"); }

}  // namespace ts::parser
