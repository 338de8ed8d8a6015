// The token dump written to standard error when TSL6_TOKDUMP is set: a debugging aid that shows
// the kind number and text of every token, one source line per dump line.
#include <cstdio>
#include <string>

#include "parser/parser.h"

namespace ts::parser {

void Parser::dump_tokens() const {
    std::string out = "--- token dump (" + std::to_string(tokens->size()) + " tokens) ---\n";
    for (const lexer::Token& t : *tokens) {
        if (t.kind == lexer::TokenKind::Newline) {
            out += '\n';
            continue;
        }
        out += '[';
        out += std::to_string(static_cast<unsigned>(t.kind));
        out += " '";
        out += t.text;
        out += "'] ";
    }
    out += "\n--- end token dump ---\n";
    out += "MetaStatic=326 MetaDynamic=327 KwRem=206\n";
    std::fwrite(out.data(), 1, out.size(), stderr);
    std::fflush(stderr);
}

}  // namespace ts::parser
