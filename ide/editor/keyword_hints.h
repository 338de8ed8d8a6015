// The one-line syntax hints the info bar shows for the keyword under the cursor.
#pragma once

struct KeywordHint {
    const char* keyword;
    const char* hint;
};

// The rows of keyword_hints.def in their order, ended by a row whose keyword is null; searched in order.
extern const KeywordHint g_kwhelp[];

// The hint of a keyword (compared without regard to case); null when it has none.
const char* keyword_hint(const char* word);
