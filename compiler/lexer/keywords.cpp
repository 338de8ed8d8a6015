#include "lexer/keywords.h"

#include <array>

namespace ts::lexer {

namespace {

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

struct KeywordEntry {
    std::string_view text;
    TokenKind kind;
};

// Every key once, with its final kind. The logical words (AND, OR, MOD ...) are operators, so no
// key yields their Kw* kinds.
constexpr KeywordEntry kKeywords[] = {
    {"ABS", TokenKind::KwAbs},
    {"ASC", TokenKind::KwAsc},
    {"BEEP", TokenKind::KwBeep},
    {"ACCESS", TokenKind::KwAccess},
    {"ALIAS", TokenKind::KwAlias},
    {"AND", TokenKind::And},
    {"ANY", TokenKind::KwAny},
    {"APPEND", TokenKind::KwAppend},
    {"AS", TokenKind::KwAs},
    {"ATN", TokenKind::KwAtn},
    {"BASE", TokenKind::KwBase},
    {"BINARY", TokenKind::KwBinary},
    {"BLOAD", TokenKind::KwBload},
    {"BSAVE", TokenKind::KwBsave},
    {"BYVAL", TokenKind::KwByval},
    {"CALL", TokenKind::KwCall},
    {"CASE", TokenKind::KwCase},
    {"CDECL", TokenKind::KwCdecl},
    {"CHAIN", TokenKind::KwChain},
    {"CHDIR", TokenKind::KwChdir},
    {"CHR$", TokenKind::KwChrStr},
    {"CINT", TokenKind::KwCint},
    {"CIRCLE", TokenKind::KwCircle},
    {"CLEAR", TokenKind::KwClear},
    {"CLNG", TokenKind::KwClng},
    {"CLOSE", TokenKind::KwClose},
    {"CLS", TokenKind::KwCls},
    {"COLOR", TokenKind::KwColor},
    {"COM", TokenKind::KwCom},
    {"COMMAND$", TokenKind::KwCommandStr},
    {"COMMON", TokenKind::KwCommon},
    {"CONST", TokenKind::KwConst},
    {"COS", TokenKind::KwCos},
    {"CSNG", TokenKind::KwCsng},
    {"CSRLIN", TokenKind::KwCsrlin},
    {"CVD", TokenKind::KwCvd},
    {"CVI", TokenKind::KwCvi},
    {"CVL", TokenKind::KwCvl},
    {"CVS", TokenKind::KwCvs},
    {"CVDMBF", TokenKind::KwCvdmbf},
    {"CVSMBF", TokenKind::KwCvsmbf},
    {"DATA", TokenKind::KwData},
    {"DATE$", TokenKind::KwDateStr},
    {"DECLARE", TokenKind::KwDeclare},
    {"_DELAY", TokenKind::ExtDelay},
    {"_NEWIMAGE", TokenKind::ExtNewimage},
    {"_LOADIMAGE", TokenKind::ExtLoadimage},
    {"_PUTIMAGE", TokenKind::ExtPutimage},
    {"_DEST", TokenKind::ExtDest},
    {"_FREEIMAGE", TokenKind::ExtFreeimage},
    {"_RGB32", TokenKind::ExtRgb32},
    {"_RGBA32", TokenKind::ExtRgba32},
    {"_SETALPHA", TokenKind::ExtSetalpha},
    {"_WIDTH", TokenKind::ExtWidth},
    {"_HEIGHT", TokenKind::ExtHeight},
    {"_SNDOPEN", TokenKind::ExtSndopen},
    {"_SNDPLAY", TokenKind::ExtSndplay},
    {"_SNDPLAYCOPY", TokenKind::ExtSndplaycopy},
    {"_SNDLOOP", TokenKind::ExtSndloop},
    {"_SNDSTOP", TokenKind::ExtSndstop},
    {"_SNDPLAYING", TokenKind::ExtSndplaying},
    {"_KEYCLEAR", TokenKind::ExtKeyclear},
    {"_LIMIT", TokenKind::ExtLimit},
    {"_TITLE", TokenKind::ExtTitle},
    {"_ICON", TokenKind::ExtIcon},
    {"_EMBEDDED$", TokenKind::ExtEmbedded},
    {"_EMBEDDED", TokenKind::ExtEmbedded},
    {"_SCREENMOVE", TokenKind::ExtScreenmove},
    {"_ALLOWFULLSCREEN", TokenKind::ExtAllowfullscreen},
    {"_DISPLAY", TokenKind::ExtDisplay},
    {"_FILEEXISTS", TokenKind::ExtFileexists},
    {"_DIREXISTS", TokenKind::ExtDirexists},
    {"_ROUND", TokenKind::ExtRound},
    {"_MOUSEINPUT", TokenKind::ExtMouseinput},
    {"_MOUSEX", TokenKind::ExtMousex},
    {"_MOUSEY", TokenKind::ExtMousey},
    {"_MOUSEBUTTON", TokenKind::ExtMousebutton},
    {"_CONSOLE", TokenKind::ExtConsole},
    {"_FULLSCREEN", TokenKind::ExtFullscreen},
    {"_CONSOLEINPUT", TokenKind::ExtConsoleinput},
    {"_CINP", TokenKind::ExtCinp},
    {"_CONSOLETITLE", TokenKind::ExtConsoletitle},
    {"_SCREENHIDE", TokenKind::ExtScreenhide},
    {"_SCREENSHOW", TokenKind::ExtScreenshow},
    {"_SCREENX", TokenKind::ExtScreenx},
    {"_SCREENY", TokenKind::ExtScreeny},
    {"MSGBOX", TokenKind::KwMsgbox},
    {"_CTRLSTATE", TokenKind::ExtCtrlstate},
    {"_CTRLCLICKED", TokenKind::ExtCtrlclicked},
    {"_CTRLFREE", TokenKind::ExtCtrlfree},
    {"_CTRLFREEALL", TokenKind::ExtCtrlfreeall},
    {"_MEMNEW", TokenKind::ExtMemnew},
    {"_MEMFREE", TokenKind::ExtMemfree},
    {"_MEMGET", TokenKind::ExtMemget},
    {"_MEMPUT", TokenKind::ExtMemput},
    {"_MEMCOPY", TokenKind::ExtMemcopy},
    {"_MEMEXISTS", TokenKind::ExtMemexists},
    {"_EXPLICIT", TokenKind::KwExplicit},
    {"DEF", TokenKind::KwDef},
    {"DEFINT", TokenKind::KwDefint},
    {"DEFLNG", TokenKind::KwDeflng},
    {"DEFSNG", TokenKind::KwDefsng},
    {"DEFDBL", TokenKind::KwDefdbl},
    {"DEFSTR", TokenKind::KwDefstr},
    {"DEFCUR", TokenKind::KwDefcur},
    {"DIM", TokenKind::KwDim},
    {"DIR$", TokenKind::KwDirStr},
    {"DO", TokenKind::KwDo},
    {"DOUBLE", TokenKind::KwDouble},
    {"DRAW", TokenKind::KwDraw},
    {"ELSE", TokenKind::KwElse},
    {"ELSEIF", TokenKind::KwElseif},
    {"END", TokenKind::KwEnd},
    {"ENVIRON$", TokenKind::KwEnvironStr},
    {"ENVIRON", TokenKind::KwEnvironStr},
    {"EOF", TokenKind::KwEof},
    {"EXPLICIT", TokenKind::KwExplicit},
    {"EQV", TokenKind::Eqv},
    {"ERASE", TokenKind::KwErase},
    {"ERI", TokenKind::KwEri},
    {"ERL", TokenKind::KwEri},
    {"ERR", TokenKind::KwErr},
    {"ERROR", TokenKind::KwError},
    {"EXIT", TokenKind::KwExit},
    {"EXP", TokenKind::KwExp},
    {"FIELD", TokenKind::KwField},
    {"FILEATTR", TokenKind::KwFileattr},
    {"FILES", TokenKind::KwFiles},
    {"FIX", TokenKind::KwFix},
    {"FOR", TokenKind::KwFor},
    {"FRE", TokenKind::KwFre},
    {"FREEFILE", TokenKind::KwFreefile},
    {"_FONT", TokenKind::ExtFont},
    {"_LOADFONT", TokenKind::ExtLoadfont},
    {"_FREEFONT", TokenKind::ExtFreefont},
    {"FUNCTION", TokenKind::KwFunction},
    {"GET", TokenKind::KwGet},
    {"GOSUB", TokenKind::KwGosub},
    {"GOTO", TokenKind::KwGoto},
    {"HEX$", TokenKind::KwHexStr},
    {"IF", TokenKind::KwIf},
    {"IMP", TokenKind::Imp},
    {"INKEY$", TokenKind::KwInkeyStr},
    {"INP", TokenKind::KwInp},
    {"INPUT", TokenKind::KwInput},
    {"INPUT USING", TokenKind::KwInputUsing},
    {"INSTR", TokenKind::KwInstr},
    {"INT", TokenKind::KwInt},
    {"INTEGER", TokenKind::KwInteger},
    {"IOCTL$", TokenKind::KwIoctlStr},
    {"IS", TokenKind::KwIs},
    {"KEY", TokenKind::KwKey},
    {"KILL", TokenKind::KwKill},
    {"LBOUND", TokenKind::KwLbound},
    {"LCASE$", TokenKind::KwLcaseStr},
    {"LEFT$", TokenKind::KwLeftStr},
    {"LEN", TokenKind::KwLen},
    {"LET", TokenKind::KwLet},
    {"LIB", TokenKind::KwLib},
    {"LIBRARY", TokenKind::KwLibrary},
    {"LINE", TokenKind::KwLine},
    {"LIST", TokenKind::KwList},
    {"LOC", TokenKind::KwLoc},
    {"LOCAL", TokenKind::KwLocal},
    {"LOCATE", TokenKind::KwLocate},
    {"LOCK", TokenKind::KwLock},
    {"LOF", TokenKind::KwLof},
    {"LOG", TokenKind::KwLog},
    {"LONG", TokenKind::KwLong},
    {"LOOP", TokenKind::KwLoop},
    {"LPOS", TokenKind::KwLpos},
    {"LPRINT", TokenKind::KwLprint},
    {"LSET", TokenKind::KwLset},
    {"LTRIM$", TokenKind::KwLtrimStr},
    {"MID$", TokenKind::KwMidStr},
    {"MKD$", TokenKind::KwMkdStr},
    {"MKDIR", TokenKind::KwMkdir},
    {"MKI$", TokenKind::KwMkiStr},
    {"MKL$", TokenKind::KwMklStr},
    {"MKS$", TokenKind::KwMksStr},
    {"MKDMBF$", TokenKind::KwMkdmbfStr},
    {"MKSMBF$", TokenKind::KwMksmbfStr},
    {"MOD", TokenKind::Mod},
    {"NAME", TokenKind::KwName},
    {"NEXT", TokenKind::KwNext},
    {"NOT", TokenKind::Not},
    {"OCT$", TokenKind::KwOctStr},
    {"OFF", TokenKind::KwOff},
    {"ON", TokenKind::KwOn},
    {"OPEN", TokenKind::KwOpen},
    {"OPTION", TokenKind::KwOption},
    {"OR", TokenKind::Or},
    {"OUT", TokenKind::KwOut},
    {"OUTPUT", TokenKind::KwOutput},
    {"PAINT", TokenKind::KwPaint},
    {"PALETTE", TokenKind::KwPalette},
    {"PCOPY", TokenKind::KwPcopy},
    {"PEEK", TokenKind::KwPeek},
    {"PEN", TokenKind::KwPen},
    {"PLAY", TokenKind::KwPlay},
    {"PMAP", TokenKind::KwPmap},
    {"POINT", TokenKind::KwPoint},
    {"POKE", TokenKind::KwPoke},
    {"POS", TokenKind::KwPos},
    {"PRESET", TokenKind::KwPreset},
    {"PRESERVE", TokenKind::KwPreserve},
    {"_PRESERVE", TokenKind::KwPreserve},
    {"PRINT", TokenKind::KwPrint},
    {"PRINT USING", TokenKind::KwPrintUsing},
    {"PSET", TokenKind::KwPset},
    {"PUT", TokenKind::KwPut},
    {"RANDOM", TokenKind::KwRandom},
    {"RANDOMIZE", TokenKind::KwRandomize},
    {"READ", TokenKind::KwRead},
    {"REDIM", TokenKind::KwRedim},
    {"REM", TokenKind::KwRem},
    {"RESET", TokenKind::KwReset},
    {"RESTORE", TokenKind::KwRestore},
    {"RESUME", TokenKind::KwResume},
    {"RETURN", TokenKind::KwReturn},
    {"RIGHT$", TokenKind::KwRightStr},
    {"RMDIR", TokenKind::KwRmdir},
    {"RND", TokenKind::KwRnd},
    {"RSET", TokenKind::KwRset},
    {"RTRIM$", TokenKind::KwRtrimStr},
    {"RUN", TokenKind::KwRun},
    {"SADD", TokenKind::KwSadd},
    {"SCREEN", TokenKind::KwScreen},
    {"SEEK", TokenKind::KwSeek},
    {"SEG", TokenKind::KwSeg},
    {"SELECT", TokenKind::KwSelect},
    {"SETMEM", TokenKind::KwSetmem},
    {"SGN", TokenKind::KwSgn},
    {"SHARED", TokenKind::KwShared},
    {"SHELL", TokenKind::KwShell},
    {"SIN", TokenKind::KwSin},
    {"SINGLE", TokenKind::KwSingle},
    {"SLEEP", TokenKind::KwSleep},
    {"SOUND", TokenKind::KwSound},
    {"SPACE$", TokenKind::KwSpaceStr},
    {"SPC", TokenKind::KwSpc},
    {"SQR", TokenKind::KwSqr},
    {"STATIC", TokenKind::KwStatic},
    {"STEP", TokenKind::KwStep},
    {"STICK", TokenKind::KwStick},
    {"STOP", TokenKind::KwStop},
    {"STR$", TokenKind::KwStrStr},
    {"STRIG", TokenKind::KwStrig},
    {"STRING$", TokenKind::KwStringStr},
    {"STRING", TokenKind::KwStringStr},
    {"SUB", TokenKind::KwSub},
    {"SWAP", TokenKind::KwSwap},
    {"SYSTEM", TokenKind::KwSystem},
    {"TAB", TokenKind::KwTab},
    {"TAN", TokenKind::KwTan},
    {"THEN", TokenKind::KwThen},
    {"TIME$", TokenKind::KwTimeStr},
    {"TIMER", TokenKind::KwTimer},
    {"TO", TokenKind::KwTo},
    {"TROFF", TokenKind::KwTroff},
    {"TRON", TokenKind::KwTron},
    {"TYPE", TokenKind::KwType},
    {"UBOUND", TokenKind::KwUbound},
    {"UCASE$", TokenKind::KwUcaseStr},
    {"UEVENT", TokenKind::KwUevent},
    {"UNLOCK", TokenKind::KwUnlock},
    {"UNTIL", TokenKind::KwUntil},
    {"USING", TokenKind::KwUsing},
    {"VAL", TokenKind::KwVal},
    {"VARPTR", TokenKind::KwVarptr},
    {"VARPTR$", TokenKind::KwVarptrStr},
    {"VARSEG", TokenKind::KwVarseg},
    {"VIEW", TokenKind::KwView},
    {"WAIT", TokenKind::KwWait},
    {"WEND", TokenKind::KwWend},
    {"WHILE", TokenKind::KwWhile},
    {"WIDTH", TokenKind::KwWidth},
    {"WINDOW", TokenKind::KwWindow},
    {"WRITE", TokenKind::KwWrite},
    {"XOR", TokenKind::Xor},
};

constexpr std::array<std::string_view, 29> kSuffixedFunctions = {
    "CHR",   "COMMAND", "DATE", "DIR",   "ENVIRON", "HEX",    "INKEY",  "IOCTL",  "LCASE",  "LEFT",
    "LTRIM", "MID",     "MKD",  "MKI",   "MKL",     "MKS",    "OCT",    "RIGHT",  "RTRIM",  "SPACE",
    "STR",   "STRING",  "TIME", "UCASE", "VARPTR",  "MKDMBF", "MKSMBF", "CVDMBF", "CVSMBF",
};

}  // namespace

uint64_t CaseInsensitiveHash::operator()(std::string_view s) const {
    uint64_t hash = 5381;
    for (char c : s) hash = hash * 33 + static_cast<unsigned char>(fold(c));
    return hash;
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

const KeywordMap& get_keywords() {
    static const KeywordMap map = [] {
        KeywordMap m;
        m.reserve(std::size(kKeywords));
        for (const auto& entry : kKeywords) m[entry.text] = entry.kind;
        return m;
    }();
    return map;
}

namespace {

// The lexer looks up every word it reads, so the look-up is an open-addressing table of the
// keys with a power-of-two size: one multiply to place a word, no division, and nothing to
// follow but the next slot.
class KeywordTable {
public:
    KeywordTable() {
        for (const auto& entry : kKeywords) {
            Slot& slot = slots_[find(entry.text)];
            slot.text = entry.text;  // a later entry for the same key wins, as in the map
            slot.kind = entry.kind;
        }
    }

    std::optional<TokenKind> lookup(std::string_view word) const {
        if (word.size() > kLongest) return std::nullopt;
        const Slot& slot = slots_[find(word)];
        if (slot.text.empty()) return std::nullopt;
        return slot.kind;
    }

private:
    struct Slot {
        std::string_view text;
        TokenKind kind = TokenKind::Identifier;
    };
    static constexpr std::size_t kSize = 1024;  // over three times the keys, so probes stay short
    static constexpr std::size_t kLongest = 16;

    // The key's slot, or the empty slot where it would go.
    std::size_t find(std::string_view word) const {
        std::size_t slot = static_cast<std::size_t>(CaseInsensitiveHash{}(word)*0x9E3779B97F4A7C15ULL >> 54);
        while (!slots_[slot].text.empty() && !CaseInsensitiveEqual{}(slots_[slot].text, word))
            slot = (slot + 1) & (kSize - 1);
        return slot;
    }

    Slot slots_[kSize];
};

}  // namespace

std::optional<TokenKind> get_keyword_from_string(std::string_view word) {
    static const KeywordTable table;
    return table.lookup(word);
}

TokenKind get_keyword_base_type(std::string_view word) {
    return get_keyword_from_string(word).value_or(TokenKind::Identifier);
}

bool is_keyword_with_suffix(std::string_view word) {
    CaseInsensitiveEqual eq;
    for (auto name : kSuffixedFunctions)
        if (eq(name, word)) return true;
    return false;
}

}  // namespace ts::lexer
