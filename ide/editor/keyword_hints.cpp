/*
 * Expands the hint rows into a null-ended table and searches it linearly, so the first of
 * duplicate keywords wins.
 */
#include "editor/keyword_hints.h"

#include "editor/keywords.h"

const KeywordHint g_kwhelp[] = {
#define KEYWORD_HINT(word, hint) {word, hint},
#include "editor/keyword_hints.def"
#undef KEYWORD_HINT
    {nullptr, nullptr},
};

const char* keyword_hint(const char* word) {
    for (const KeywordHint* k = g_kwhelp; k->keyword; ++k)
        if (CIEqual()(k->keyword, word)) return k->hint;
    return nullptr;
}
