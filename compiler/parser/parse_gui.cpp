// GUI statements (control declarations, SHOW/HIDE/UNLOAD, MSGBOX).
//
// Placeholder until the GUI statement parser is written: it declines every statement, so control
// words and MSGBOX go on through the ordinary dispatch.
#include "parser/parser.h"

namespace ts::parser {

StmtPtr Parser::try_parse_gui_statement() { return nullptr; }

}  // namespace ts::parser
