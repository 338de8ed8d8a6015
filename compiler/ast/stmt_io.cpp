/*
 * Turns data and I/O statement nodes back into short BASIC-like text. DATA, READ, RESTORE, OPEN
 * and PRINT rebuild operands from the node's fields, passing expressions to the render helpers;
 * LOCK picks its word by a flag, and the rest return fixed text without their operands. Each
 * method only reads its own node, so calls need no order.
 */
#include "ast/stmt_io.h"

#include "ast/render.h"

namespace ts::ast {

std::string DataStmt::to_string() const {
    std::string out = "DATA ";
    render::append_joined(out, items, ", ");
    return out;
}

std::string ReadStmt::to_string() const {
    std::string out = "READ ";
    // Uses the names rather than the parallel targets, since a target may be null after an error.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) out += ", ";
        out += names[i];
    }
    return out;
}

std::string RestoreStmt::to_string() const {
    // The line number wins if both fields are set.
    if (line_number) return "RESTORE " + std::to_string(*line_number);
    if (label) return "RESTORE " + *label;
    return "RESTORE";
}

// ACCESS and the sharing clause are not rendered; an expression file number shows as 0.
std::string OpenStmt::to_string() const {
    static const char* const mode_words[] = {"FOR INPUT ", "FOR OUTPUT ", "FOR APPEND ", "FOR RANDOM ", "FOR BINARY "};
    std::string out = "OPEN \"" + file_name + "\" ";
    // The bound check keeps a mode above 4 from indexing past the table; such a mode adds no FOR
    // clause. Mode 1 with file A and number 2 gives OPEN "A" FOR OUTPUT AS #2.
    if (mode < std::size(mode_words)) out += mode_words[mode];
    out += "AS #" + std::to_string(file_number);
    if (record_length) out += " LEN = " + render::expr(*record_length);
    return out;
}

// USING is not rendered.
std::string PrintStmt::to_string() const {
    std::string out = file_number >= 1 ? "PRINT #" + std::to_string(file_number) + ", " : "PRINT ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator comes from the previous item, so the last item's flags do not show. Comma
        // is tested first; with neither flag the items are joined directly.
        if (i) out += items[i - 1].comma ? ", " : items[i - 1].semicolon ? "; " : "";
        out += render::expr(items[i].expr);
    }
    return out;
}

std::string LockStmt::to_string() const { return is_lock ? "LOCK" : "UNLOCK"; }

std::string CloseStmt::to_string() const { return "CLOSE"; }
std::string GetStmt::to_string() const { return "GET"; }
std::string PutStmt::to_string() const { return "PUT"; }
std::string FieldStmt::to_string() const { return "FIELD"; }
std::string SeekStmt::to_string() const { return "SEEK"; }
std::string LPrintStmt::to_string() const { return "LPRINT"; }
std::string WriteStmt::to_string() const { return "WRITE"; }
std::string InputStmt::to_string() const { return "INPUT"; }
std::string LineInputStmt::to_string() const { return "LINE INPUT"; }
std::string WidthStmt::to_string() const { return "WIDTH"; }
std::string IoctlStmt::to_string() const { return "IOCTL"; }
std::string NameStmt::to_string() const { return "NAME"; }
std::string KillStmt::to_string() const { return "KILL"; }
std::string MkdirStmt::to_string() const { return "MKDIR"; }
std::string RmdirStmt::to_string() const { return "RMDIR"; }
std::string ChdirStmt::to_string() const { return "CHDIR"; }
std::string FilesStmt::to_string() const { return "FILES"; }
std::string ResetStmt::to_string() const { return "RESET"; }
std::string BLoadStmt::to_string() const { return "BLOAD"; }
std::string BSaveStmt::to_string() const { return "BSAVE"; }
// The suffix tells this node from the file form, which renders as plain GET.
std::string GfxGetStmt::to_string() const { return "GET (graphics)"; }
std::string GfxPutStmt::to_string() const { return "PUT (graphics)"; }

}  // namespace ts::ast
