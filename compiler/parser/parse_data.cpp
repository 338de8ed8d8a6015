// DATA, RESTORE, DEFtype and OPTION BASE.
//
// Placeholders until this family's parsers are written: each statement is reported as not
// supported yet and the rest of its line is skipped, so a program using it fails with a clear
// message instead of a wrong tree.
#include "parser/parser.h"

namespace ts::parser {

StmtPtr Parser::parse_data() { return not_supported_yet("DATA"); }
StmtPtr Parser::parse_restore() { return not_supported_yet("RESTORE"); }
StmtPtr Parser::parse_def_type() { return not_supported_yet("DEFtype"); }
StmtPtr Parser::parse_option_base() { return not_supported_yet("OPTION BASE"); }

}  // namespace ts::parser
