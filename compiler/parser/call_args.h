// Argument helpers for the statements that become calls of runtime routines (the underscore
// extension statements and the $RESIZE comment). Every literal they make carries the span of the
// call being built. -999999 marks an argument that was not written; the runtime routines and
// lowering treat it as "not given".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "parser/parser.h"

namespace ts::parser {

class CallArgs {
public:
    static constexpr int64_t kOmitted = -999999;

    CallArgs(Parser& p, const ast::SourceSpan& span) : parser_(p), span_(span) {}

    // An INTEGER literal of the low 32 bits of n.
    ExprPtr int_literal(int64_t n) const;
    // The LONG literal -999999.
    ExprPtr omitted_argument() const;
    // End of input, or a COLON, NEWLINE or ELSE token.
    bool at_argument_end() const;
    // The upper-cased text of an IDENTIFIER, ON or OFF token; empty otherwise. Consumes nothing.
    std::string keyword_word() const;
    // _OFF/OFF 0, _STRETCH 1, _SQUAREPIXELS 2, _SMOOTH 1 for an IDENTIFIER; -1 otherwise.
    int fullscreen_mode() const;
    // [STEP] (x, y) [- [STEP] (x, y)] into slots i..i+3; the second corner is optional.
    void read_rectangle(std::array<ExprPtr, 10>& slots, std::size_t i);

private:
    Parser& parser_;
    ast::SourceSpan span_;
};

}  // namespace ts::parser
