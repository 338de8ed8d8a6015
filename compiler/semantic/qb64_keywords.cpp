/*
 * Tells whether a name belongs to a fixed set of QB64 keywords by normalising a copy of it and
 * binary-searching a table whose order is checked at compile time.
 */
#include "semantic/qb64_keywords.h"

#include <algorithm>
#include <string_view>

bool qb64_unsupported_keyword(const std::string& name) {
    // Sorted, so the lookup can be a binary search.
    static constexpr std::string_view kNames[] = {
        "_ACCEPTFILEDROP", "_ACOSH", "_ADLER32", "_ARCCOT", "_ARCCSC", "_ARCSEC", "_ASINH", "_ASSERT",
        "_ATANH", "_AXIS", "_BACKGROUNDCOLOR", "_BASE64DECODE", "_BASE64ENCODE", "_BLEND", "_BLINK",
        "_BUTTON", "_BUTTONCHANGE", "_CLIPBOARDIMAGE", "_COLORCHOOSERDIALOG", "_COMMANDCOUNT", "_CONNECTED",
        "_CONNECTIONADDRESS", "_CONSOLECURSOR", "_CONSOLEFONT", "_CONTROLCHR", "_COPYPALETTE", "_COSH",
        "_COT", "_COTH", "_CRC32", "_CSC", "_CSCH", "_D2G", "_DEFAULTCOLOR", "_DEFLATE", "_DEPTHBUFFER",
        "_DEVICE", "_DEVICEINPUT", "_DEVICES", "_DISPLAYORDER", "_DONTBLEND", "_DROPPEDFILE",
        "_ENVIRONCOUNT", "_FINISHDROP", "_FREETIMER", "_G2D", "_G2R", "_GLRENDER", "_INCLERRORFILE",
        "_INCLERRORLINE", "_INFLATE", "_LASTAXIS", "_LASTBUTTON", "_LASTWHEEL", "_LOGERROR", "_LOGINFO",
        "_LOGTRACE", "_LOGWARN", "_MAPTRIANGLE", "_MAPUNICODE", "_MD5", "_MEMELEMENT", "_MEMIMAGE",
        "_MEMSOUND", "_MOUSEHIDDEN", "_MOUSEMOVEMENTX", "_MOUSEMOVEMENTY", "_NOTIFYPOPUP", "_OPENCLIENT",
        "_OPENCONNECTION", "_OPENFILEDIALOG", "_OPENHOST", "_PALETTECOLOR", "_PIXELSIZE", "_PRINTIMAGE",
        "_R2G", "_SAVEFILEDIALOG", "_SAVEIMAGE", "_SCALEDHEIGHT", "_SCALEDWIDTH", "_SCREENCLICK",
        "_SCREENPRINT", "_SEC", "_SECH", "_SELECTFOLDERDIALOG", "_SHELLHIDE", "_SINH", "_SNDNEW",
        "_SNDRAWDONE", "_SNDRAWOPEN", "_STATUSCODE", "_TANH", "_TOTALDROPPEDFILES", "_UCHARPOS", "_WHEEL",
    };
    // An entry out of place stops the build here; without this the binary search could miss names
    // silently. The order is by character code, digits before letters, so "_D2G" stands before
    // "_DEFAULTCOLOR".
    static_assert(std::is_sorted(std::begin(kNames), std::end(kNames)));
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Strips every trailing suffix character, not just one: "_crc32&&" becomes "_CRC32&&" above
    // and "_CRC32" here. An entry ending in one of these characters could therefore never match.
    while (!key.empty() && std::string_view("!#$%&`~").find(key.back()) != std::string_view::npos)
        key.pop_back();
    // An empty name, or one made only of suffix characters such as "$", ends here.
    if (key.empty()) return false;
    return std::binary_search(std::begin(kNames), std::end(kNames), std::string_view(key));
}
