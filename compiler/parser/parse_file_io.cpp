// File and device I/O statements.
//
// Placeholders until this family's parsers are written: each statement is reported as not
// supported yet and the rest of its line is skipped, so a program using it fails with a clear
// message instead of a wrong tree.
#include "parser/parser.h"

namespace ts::parser {

StmtPtr Parser::parse_open() { return not_supported_yet("OPEN"); }
StmtPtr Parser::parse_close() { return not_supported_yet("CLOSE"); }
StmtPtr Parser::parse_write() { return not_supported_yet("WRITE"); }
StmtPtr Parser::parse_line_input() { return not_supported_yet("LINE INPUT"); }
StmtPtr Parser::parse_get() { return not_supported_yet("GET"); }
StmtPtr Parser::parse_put() { return not_supported_yet("PUT"); }
StmtPtr Parser::parse_width() { return not_supported_yet("WIDTH"); }
StmtPtr Parser::parse_seek() { return not_supported_yet("SEEK"); }
StmtPtr Parser::parse_lock_unlock(bool is_lock) { return not_supported_yet("LOCK"); }
StmtPtr Parser::parse_name() { return not_supported_yet("NAME"); }
StmtPtr Parser::parse_kill() { return not_supported_yet("KILL"); }
StmtPtr Parser::parse_mkdir() { return not_supported_yet("MKDIR"); }
StmtPtr Parser::parse_rmdir() { return not_supported_yet("RMDIR"); }
StmtPtr Parser::parse_chdir() { return not_supported_yet("CHDIR"); }
StmtPtr Parser::parse_files() { return not_supported_yet("FILES"); }
StmtPtr Parser::parse_ioctl() { return not_supported_yet("IOCTL"); }
StmtPtr Parser::parse_bload() { return not_supported_yet("BLOAD"); }
StmtPtr Parser::parse_bsave() { return not_supported_yet("BSAVE"); }

}  // namespace ts::parser
