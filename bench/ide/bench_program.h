// The program both IDE benchmarks work on.
#pragma once

#include <string>
#include <vector>

namespace {

// A program of about n lines that uses every block kind, strings, comments and continuations.
std::vector<std::string> make_program(int n) {
    // These five lines contain no empty string, so the trimming below can't stop inside them: if
    // no complete block fits, it removes them too.
    std::vector<std::string> lines = {"DECLARE SUB Work (n AS LONG)", "DIM SHARED total AS LONG, name$",
                                      "DECLARE LIBRARY \"kernel32\"", "    FUNCTION GetTickCount& ()", "END DECLARE"};
    // Overshoots n on purpose, since whole blocks are appended and the excess is cut afterwards.
    // For n = 100 it stops after five blocks, at 5 + 5 * 23 = 120 lines.
    for (int k = 0; static_cast<int>(lines.size()) < n; ++k) {
        std::string s = std::to_string(k);
        // The number in the name keeps the SUBs distinct. The closing empty string marks the
        // block's end for the trimming below, so no other line of a block may be empty; a blank
        // line inside would let a cut leave half a SUB.
        std::vector<std::string> block = {"SUB Work" + s + " (n AS LONG) STATIC",
                                          "    ' counts the values of block " + s,
                                          "    FOR i = 1 TO n STEP 2: total = total + i: NEXT i",
                                          "    FOR j = 1 TO n",
                                          "        IF j MOD 3 = 0 THEN",
                                          "            PRINT \"fizz: \"; j; \" (\" + name$ + \")\"",
                                          "        ELSEIF j MOD 5 = 0 THEN",
                                          "            PRINT USING \"###.##\"; j / 5",
                                          "        ELSE",
                                          "            SELECT CASE j",
                                          "                CASE 1, 2: total = total - 1",
                                          "                CASE IS > 100",
                                          "                    DO WHILE total > 0",
                                          "                        total = total \\ 2 - _",
                                          "                            1",
                                          "                    LOOP",
                                          "                CASE ELSE",
                                          "                    WHILE x < 3: x = x + 1: WEND",
                                          "            END SELECT",
                                          "        END IF",
                                          "    NEXT j",
                                          "END SUB",
                                          ""};
        lines.insert(lines.end(), block.begin(), block.end());
    }
    // Whole blocks only, so that the program is correct; blank lines fill up to n.
    while (static_cast<int>(lines.size()) > n) lines.pop_back();
    while (!lines.empty() && lines.back() != "") lines.pop_back();
    lines.resize(n);
    return lines;
}

}  // namespace
