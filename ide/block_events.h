// Block structure of BASIC lines, shared by the live syntax check, folding and indentation.
#pragma once

#include <string>
#include <vector>

class Buffer;

struct BlockEv {
    char kind = 'O';      // 'O' opens, 'M' continues the innermost block, 'C' closes
    std::string keyword;  // IF FOR DO WHILE SELECT SUB FUNCTION TYPE DEF DECLARE
    bool first_in_line = false;
};

// The block events of one line in statement order. in_decl_lib carries the DECLARE LIBRARY
// state from line to line (may be null: nothing is remembered then).
void block_events(const std::string& line, std::vector<BlockEv>& out, bool* in_decl_lib);

// Checks the whole text of b: block pairing and a few statement mistakes (the logical line that
// holds the cursor is spared the statement checks), and rebuilds b.folds, carrying collapsed
// states over. Messages ("Line <n>: <message>", at most 16) replace the contents of errors.
void syntax_check_buffer(Buffer& b, bool folding, std::vector<std::string>& errors);
