/*
 * Gives each screen, graphics and sound statement its keyword as text, leaving out coordinates,
 * colours and other arguments.
 */
#include "ast/stmt_screen.h"

namespace ts::ast {

std::string ClsStmt::to_string() const { return "CLS"; }
std::string ColorStmt::to_string() const { return "COLOR"; }
std::string ScreenStmt::to_string() const { return "SCREEN"; }
std::string LocateStmt::to_string() const { return "LOCATE"; }
// The screen flag is not shown, so WINDOW SCREEN also renders as WINDOW; VIEW does the same.
std::string WindowStmt::to_string() const { return "WINDOW"; }
std::string ViewStmt::to_string() const { return "VIEW"; }
std::string PcopyStmt::to_string() const { return "PCOPY"; }
std::string CircleStmt::to_string() const { return "CIRCLE"; }
std::string PaintStmt::to_string() const { return "PAINT"; }
std::string PsetStmt::to_string() const { return is_preset ? "PRESET" : "PSET"; }
std::string GraphicsLineStmt::to_string() const { return "LINE"; }
std::string DrawStmt::to_string() const { return "DRAW"; }
// Only the presence of using_array picks the longer form; the other fields have no effect.
std::string PaletteStmt::to_string() const { return using_array ? "PALETTE USING" : "PALETTE"; }
std::string SoundStmt::to_string() const { return "SOUND"; }
std::string PlayStmt::to_string() const { return "PLAY"; }
std::string BeepStmt::to_string() const { return "BEEP"; }

}  // namespace ts::ast
