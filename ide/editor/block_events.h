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

// Each line's block events are kept until its text changes (the live check and the formatting
// share them): keep_line_texts makes lines the kept text, kept_block_events reads a line's events
// for the DECLARE LIBRARY state in_decl_lib, which they update.
void keep_line_texts(const std::vector<std::string>& lines);
// The same for a module's lines: only the lines its edits touched since are looked at.
void keep_line_texts(const Buffer& b);
const std::vector<BlockEv>& kept_block_events(int line, bool& in_decl_lib);

// Checks the whole text of b: block pairing and a few statement mistakes (the logical line that
// holds the cursor is spared the statement checks), and rebuilds b.folds, carrying collapsed
// states over. Messages ("Line <n>: <message>", at most 16) replace the contents of errors.
void syntax_check_buffer(Buffer& b, bool folding, std::vector<std::string>& errors);
