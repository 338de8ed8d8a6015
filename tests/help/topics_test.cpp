// The shipped help folder: every keyword of the editor's hint table and of the compiler finds a
// topic, every topic has its sections in order, every See Also name leads to a topic, and the
// viewer shows every character of the language that a topic writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "editor/keyword_hints.h"
#include "help_database.h"
#include "help_parser.h"
#include "help_viewer.h"
#include "lexer/builtin_functions.h"
#include "lexer/keywords.h"

namespace {

class HelpTopics : public ::testing::Test {
protected:
    static HelpDatabase db;
    static void SetUpTestSuite() { ASSERT_TRUE(db.Load(HELP_TOPICS)); }

    static const HelpSection* section(const HelpTopic& t, const char* heading) {
        for (const HelpSection& s : t.sections)
            if (s.heading == heading) return &s;
        return nullptr;
    }
};
HelpDatabase HelpTopics::db;

TEST_F(HelpTopics, EveryKeywordHasACompleteTopic) {
    for (const KeywordHint* k = g_kwhelp; k->keyword; ++k) {
        const HelpTopic* t = db.FindTopic(k->keyword);
        ASSERT_NE(t, nullptr) << "no topic for " << k->keyword;
        for (const char* heading : {"Syntax", "Description", "Example", "See Also"}) {
            const HelpSection* s = section(*t, heading);
            ASSERT_NE(s, nullptr) << t->name << " lacks " << heading;
            EXPECT_FALSE(s->body.empty()) << t->name << ": empty " << heading;
        }
    }
}

// The search list and the index show a topic by the name it was loaded under first: that is its
// own title, not another word it explains (INPUT, not INPUT USING).
TEST_F(HelpTopics, EveryTopicIsListedByItsOwnTitle) {
    for (const HelpTopic& t : db.topics) EXPECT_EQ(to_upper(t.name), to_upper(t.title)) << t.name;
}

TEST_F(HelpTopics, EverySeeAlsoNameLeadsToATopic) {
    for (const HelpTopic& t : db.topics)
        for (const std::string& link : t.see_also) EXPECT_NE(db.FindTopic(link), nullptr) << t.name << " -> " << link;
}

// LINE alone names the graphics statement; a topic about files means LINE INPUT.
TEST_F(HelpTopics, FileTopicsLeadToLineInputNotToTheGraphicsLine) {
    const HelpTopic* graphics_line = db.FindTopic("LINE");
    ASSERT_NE(graphics_line, nullptr);
    for (const HelpTopic& t : db.topics)
        if (t.category == "Files")
            for (const std::string& link : t.see_also)
                EXPECT_NE(db.FindTopic(link), graphics_line) << t.name << " -> " << link;
}

TEST_F(HelpTopics, AliasesAndExtraNamesReachTheirTopics) {
    struct Case {
        const char* asked;
        const char* topic;
    };
    const Case cases[] = {
        {"END IF", "IF"},          {"WEND", "WHILE"}, {"NEXT", "FOR"},          {"CASE ELSE", "SELECT CASE"},
        {"SELECT", "SELECT CASE"}, {"CHR$", "CHR$"},  {"$INCLUDE", "$INCLUDE"}, {"_RGB32", "_RGB32"},
        {"print#", "PRINT"}};
    for (const Case& c : cases) {
        const HelpTopic* t = db.FindTopic(c.asked);
        ASSERT_NE(t, nullptr) << c.asked;
        EXPECT_EQ(t->name, c.topic) << c.asked;
    }
}

// The everyday words a learner searches for bring the topic that answers them among the first
// three results. The search ranks by the whole query, so these words must stand in the topics.
TEST_F(HelpTopics, EverydayWordsFindTheirTopicsAmongTheFirstThree) {
    const std::pair<const char*, const char*> cases[] = {
        {"KEYBOARD", "INPUT"},   {"RANDOM", "RND"},        {"DECIMAL", "PRINT USING"}, {"CONVERT", "VAL"},
        {"CONVERT", "STR$"},     {"FIND", "INSTR"},        {"UPPER CASE", "UCASE$"},   {"UPPERCASE", "UCASE$"},
        {"LOWERCASE", "LCASE$"}, {"SORT", "SWAP"},         {"SORT", "ARRAYS"},         {"CLEAR SCREEN", "CLS"},
        {"LENGTH", "LEN"},       {"STRING LENGTH", "LEN"}, {"CHARACTERS", "LEN"},      {"COLOUR", "COLOR"},
        {"ASCII", "ASC"},        {"ASCII", "CHR$"},
    };
    for (const auto& [query, topic] : cases) {
        const HelpTopic* wanted = db.FindTopic(topic);
        ASSERT_NE(wanted, nullptr) << topic;
        std::vector<const HelpTopic*> found = db.Search(query);
        found.resize(std::min<size_t>(found.size(), 3));
        std::string first;
        for (const HelpTopic* t : found) first += " " + t->name;
        EXPECT_NE(std::find(found.begin(), found.end(), wanted), found.end()) << query << " finds" << first;
    }
}

// A word that is itself a keyword finds that keyword's topic first, whatever the learner meant;
// that topic then leads on to the one meant ("clear" the screen is CLS, not CLEAR).
TEST_F(HelpTopics, AKeywordSearchedForAnotherMeaningLeadsOnToIt) {
    const std::pair<const char*, const char*> cases[] = {{"CLEAR", "CLS"}};
    for (const auto& [query, topic] : cases) {
        std::vector<const HelpTopic*> found = db.Search(query);
        ASSERT_FALSE(found.empty()) << query;
        const HelpTopic& first = *found.front();
        EXPECT_NE(std::find(first.see_also.begin(), first.see_also.end(), topic), first.see_also.end())
            << query << " finds " << first.name << ", whose See Also lacks " << topic;
    }
}

// F1 on either word of a two-word keyword opens that keyword's own topic, as the IDE's context
// help does; without one it would open the search list (ON ERROR did).
TEST_F(HelpTopics, FOneOnEitherWordOfOnErrorOpensItsOwnTopic) {
    for (const std::string line : {"ON ERROR GOTO Handler", "on error resume next"})
        for (int column : {0, 4}) {
            const HelpTopic* t = db.FindTopic(HelpParser::GetTokenAt(line, column, db).text);
            ASSERT_NE(t, nullptr) << line << " at " << column;
            EXPECT_EQ(t->name, "ON ERROR") << line << " at " << column;
        }
}

// Words the expression parser and the lowerer know by name, outside the keyword tables and the
// built-in function rows.
const char* const kNamedExtensions =
    "_ANDALSO _ORELSE _ACOS _ASIN _MIN _MAX _SHL _SHR _SETBIT _RESETBIT _TOGGLEBIT _READBIT _ROL "
    "_ROR _BIN$ _STRCMP _STRICMP _INSTRREV _CWD$ _STARTDIR$ _FULLPATH$ _FILES$ _ERRORMESSAGE$ "
    "_CLIPBOARD$ _READFILE$ _WRITEFILE _KEEPBACKGROUND _ONLYBACKGROUND _FILLBACKGROUND _PRINTMODE "
    "_CAPSLOCK _NUMLOCK _SCROLLLOCK _MOUSEWHEEL _MOUSEMOVE _SNDRATE _SNDRAW _SNDRAWLEN _FPS _ECHO ";

// Whether text names word as a word of its own: no letter, digit, "_" or "$" on either side.
bool names_word(const std::string& text, const std::string& word) {
    auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
    for (size_t p = text.find(word); p != std::string::npos; p = text.find(word, p + 1)) {
        size_t end = p + word.size();
        if ((p == 0 || !part(text[p - 1])) && (end == text.size() || !part(text[end]) || word.back() == '$'))
            return true;
    }
    return false;
}

// F1 on a word opens the topic FindTopic gives; that topic must explain the word, so its
// Syntax or Description names it (LET once led to DIM, which never mentions it).
TEST_F(HelpTopics, EveryWordTheCompilerAcceptsOpensATopicThatNamesIt) {
    std::set<std::string> names;
    for (const auto& [word, kind] : ts::lexer::get_keywords()) names.insert(std::string(word));
    for (std::string_view word : ts::lexer::extension_names()) names.insert(std::string(word));
    for (const ts::lexer::BuiltinFunctionRow& row : ts::lexer::builtin_function_rows()) names.insert(row.name);
    std::istringstream extra(kNamedExtensions);
    for (std::string word; extra >> word;) names.insert(word);
    std::string missing, unnamed;
    for (const std::string& name : names) {
        const HelpTopic* t = db.FindTopic(name);
        if (!t) {
            missing += " " + name;
            continue;
        }
        std::string text;
        for (const char* heading : {"Syntax", "Description"})
            if (const HelpSection* s = section(*t, heading)) text += s->body + "\n";
        if (!names_word(text, name)) unnamed += " " + name + "->" + t->name;
    }
    EXPECT_EQ(missing, "") << "no topic (nor INDEX.txt name) for these words";
    EXPECT_EQ(unnamed, "") << "the topic F1 opens does not name the word in its Syntax or Description";
}

TEST_F(HelpTopics, EveryTopicHasItsSectionsInOrder) {
    const std::vector<std::string> order = {"Syntax", "Description", "Example", "Output", "See Also", "Category"};
    for (const HelpTopic& t : db.topics) {
        std::vector<std::string> headings;
        for (const HelpSection& s : t.sections) {
            headings.push_back(s.heading);
            EXPECT_FALSE(s.body.empty()) << t.name << ": empty " << s.heading;
        }
        EXPECT_EQ(headings, order) << t.name;
    }
}

// Syntax lines are shown as written, never wrapped: each fits an 80-column window.
TEST_F(HelpTopics, EverySyntaxLineFitsSeventyEightColumns) {
    for (const HelpTopic& t : db.topics) {
        const HelpSection* s = section(t, "Syntax");
        if (!s) continue;
        size_t start = 0;
        while (start < s->body.size()) {
            size_t nl = s->body.find('\n', start);
            std::string line = s->body.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            start = nl == std::string::npos ? s->body.size() : nl + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            EXPECT_LE(line.size(), 78u) << t.name << ": " << line;
        }
    }
}

// The sample names a topic writes for the program's own names: the lower-case words of its
// Syntax lines (but the type after AS, text in quotes and hyphenated descriptions such as
// numeric-expression) and every array written items() in its Description. Each is a name a
// program can take, so that a line copied from the help compiles: a keyword is none (LIST,
// NAME, COLOR); with a type suffix it is one (color&). RESERVED WORDS names keywords on
// purpose; command lines (tsl6 ...) are no BASIC, and meta-commands take file names and names
// of their own.
std::set<std::string> sample_names(const HelpTopic& t) {
    std::set<std::string> names;
    auto is_lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const HelpSection& s : t.sections) {
        std::istringstream lines(s.body);
        for (std::string line; std::getline(lines, line);) {
            std::string code = trim(line);
            bool basic = code.rfind("tsl6 ", 0) != 0 && code.rfind("$", 0) != 0 && code.rfind("'$", 0) != 0 &&
                         code.rfind("REM $", 0) != 0;
            if (s.heading == "Syntax" && basic) {
                std::string previous;
                bool quoted = false;
                for (size_t i = 0; i < line.size();) {
                    if (line[i] == '"') quoted = !quoted;
                    if (quoted || !word_char(line[i]) || (i > 0 && (word_char(line[i - 1]) || line[i - 1] == '.'))) {
                        ++i;
                        continue;
                    }
                    size_t end = i;
                    while (end < line.size() && (word_char(line[end]) || line[end] == '-')) ++end;
                    std::string word = line.substr(i, end - i);
                    bool suffixed = end < line.size() && std::strchr("%&!#$@~", line[end]);
                    if (is_lower(word[0]) && word.find('-') == std::string::npos && !suffixed && previous != "AS")
                        names.insert(word);
                    previous = to_upper(word);
                    i = end;
                }
            } else if (s.heading == "Description") {
                for (size_t p = line.find("()"); p != std::string::npos; p = line.find("()", p + 2)) {
                    size_t b = p;
                    while (b > 0 && word_char(line[b - 1])) --b;
                    if (b < p && is_lower(line[b])) names.insert(line.substr(b, p - b));
                }
            }
        }
    }
    return names;
}

TEST_F(HelpTopics, EverySampleNameIsANameAProgramCanTake) {
    std::string keywords;
    for (const HelpTopic& t : db.topics) {
        if (t.name == "RESERVED WORDS") continue;
        for (const std::string& name : sample_names(t))
            if (ts::lexer::get_keyword_from_string(to_upper(name))) keywords += " " + t.name + ":" + name;
    }
    EXPECT_EQ(keywords, "") << "sample names that are keywords";
}

// Each character that Markdown could take for a mark, counted in what the topic file writes
// and in what the viewer shows; fence lines are not shown and so not counted.
std::map<char, int> marks(const std::string& text) {
    std::map<char, int> n{{'*', 0}, {'_', 0}, {'`', 0}};
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        start = nl == std::string::npos ? text.size() : nl + 1;
        if (trim(line).compare(0, 3, "```") == 0) continue;
        for (char c : line)
            if (n.count(c)) ++n[c];
    }
    return n;
}

TEST_F(HelpTopics, TheViewerShowsEveryMarkCharacterOfSyntaxDescriptionAndExample) {
    for (const HelpTopic& t : db.topics) {
        HelpViewerState st;
        HelpViewer::BuildRenderedLines(&t, st, 10000);
        std::map<std::string, std::string> shown;
        std::string current;
        for (size_t i = 0; i < st.lines.size(); ++i) {
            if (st.line_kinds[i] == kHelpHeading) current = st.lines[i];
            else shown[current] += st.lines[i] + "\n";
        }
        for (const HelpSection& s : t.sections)
            if (s.heading == "Syntax" || s.heading == "Description" || s.heading == "Example")
                EXPECT_EQ(marks(s.body), marks(shown[s.heading]))
                    << t.name << ", " << s.heading << " (counts of * _ `)";
    }
}

// A statement's topic has its checkable claims in the audit's ledger: a claim there whose title
// ("=== topic.md, other.md: what it says") names the topic's file.
TEST_F(HelpTopics, EveryStatementTopicHasClaimsInTheLedger) {
    std::set<std::string> claimed;
    for (const auto& entry : std::filesystem::directory_iterator(HELP_LEDGER)) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("=== ", 0) != 0) continue;
            std::istringstream names(line.substr(4, line.find(':') - 4));
            for (std::string name; std::getline(names >> std::ws, name, ',');) claimed.insert(name);
        }
    }
    std::map<int, std::string> files;
    for (const auto& [key, index] : db.loaded_files) {
        std::string file = key.substr(key.find_last_of('\\') + 1);
        for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        files[index] = file;
    }
    std::string missing;
    for (std::string label : {
#define STMT_KIND(kind, number, label, ...) std::string(label),
#include "ast/stmt_kinds.def"
#undef STMT_KIND
         }) {
        const std::string word = label.substr(0, label.find(' '));
        if (std::any_of(label.begin(), label.end(),
                        [](char c) { return std::islower(static_cast<unsigned char>(c)); }) ||
            !ts::lexer::get_keyword_from_string(word))
            continue;
        const HelpTopic* t = db.FindTopic(label);
        if (!t) t = db.FindTopic(word);
        ASSERT_NE(t, nullptr) << label;
        const std::string& file = files[static_cast<int>(t - db.topics.data())];
        if (!claimed.count(file)) missing += " " + label + "->" + file;
    }
    EXPECT_EQ(missing, "") << "no claim in tests/help/ledger names these statements' topics";
}

// The words a sentence of a topic's Description lists after `lead` ("..., _X and _Y.").
std::set<std::string> listed_words(const HelpTopic& t, const std::string& lead) {
    std::set<std::string> words;
    for (const HelpSection& s : t.sections) {
        size_t at = s.heading == "Description" ? s.body.find(lead) : std::string::npos;
        if (at == std::string::npos) continue;
        std::string list = s.body.substr(at + lead.size());
        list = list.substr(0, list.find(". "));
        if (size_t last = list.rfind(" and "); last != std::string::npos) list.replace(last, 5, ", ");
        std::istringstream in(list);
        for (std::string word; std::getline(in >> std::ws, word, ',');) words.insert(word);
    }
    return words;
}

// The names a ledger claim's program assigns, one "name = value" a line, each with its underscore.
std::set<std::string> assigned_in_claim(const std::string& ledger, const std::string& title) {
    std::set<std::string> names;
    std::ifstream in(std::string(HELP_LEDGER) + "/" + ledger);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("=== ", 0) == 0 || line.rfind("--- ", 0) == 0) inside = line.find(title) != std::string::npos;
        else if (size_t eq = line.find(" = "); inside && eq != std::string::npos)
            names.insert("_" + to_upper(line.substr(0, eq)));
    }
    return names;
}

std::string joined(const std::set<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += " " + w;
    return out;
}

// After $NOPREFIX an extension word that is a keyword of the compiler stays one without its
// underscore; every other one gives way to a name of the program's own. The two topics list the
// keywords, and the ledger tries each word of either kind as a variable's name.
TEST_F(HelpTopics, TheWordsNoprefixMakesKeywordsAreListedAndTried) {
    std::set<std::string> keywords, others;
    for (std::string_view word : ts::lexer::extension_names())
        (ts::lexer::get_keyword_from_string(word) ? keywords : others).insert(std::string(word));
    const HelpTopic* extensions = db.FindTopic("UNDERSCORE EXTENSIONS");
    const HelpTopic* reserved = db.FindTopic("RESERVED WORDS");
    ASSERT_TRUE(extensions && reserved);
    const std::set<std::string> listed = listed_words(*extensions, "can no longer be a name of the program's own: ");
    EXPECT_EQ(joined(listed), joined(keywords)) << "underscore_extensions.md";
    // The reserved list adds extension keywords that are keywords without their underscore anyway.
    std::set<std::string> reserved_ones = listed_words(*reserved, "These extension keywords are reserved as well: ");
    for (auto it = reserved_ones.begin(); it != reserved_ones.end();) {
        bool renamed = keywords.count(*it) || others.count(*it);
        bool both = ts::lexer::get_keyword_from_string(*it) && ts::lexer::get_keyword_from_string(it->substr(1));
        it = !renamed && both ? reserved_ones.erase(it) : std::next(it);
    }
    EXPECT_EQ(joined(reserved_ones), joined(keywords)) << "reserved_words.md";
    EXPECT_EQ(joined(assigned_in_claim("underscore_extensions.txt", "the words that become keywords is no name")),
              joined(keywords));
    EXPECT_EQ(joined(assigned_in_claim("underscore_extensions.txt", "every other word gives way")), joined(others));
}

}  // namespace
