// The help keyword under a column of a BASIC line, for context help.
#pragma once

#include <string>
#include <vector>

#include "help_database.h"

struct HelpToken {
    std::string text;
    int start = 0;
    int end = 0;  // exclusive
};

class HelpParser {
public:
    static HelpToken GetTokenAt(const std::string& line, int column, const HelpDatabase& db);
    // The two-word keywords of context help ("END IF", "LINE INPUT", ...).
    static const std::vector<std::string>& MultiWordKeywords();
};
