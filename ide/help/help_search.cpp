// Read-only queries over the help store: lookup by name, alias or shortened word; a scored
// search; and the sorted index of names.
#include <algorithm>

#include "help_database.h"

static bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The name entry that a lookup finds: the name itself, an alias's topic name, or the name
// without trailing characters that are neither letters nor '$'.
static const std::pair<const std::string, int>* find_name(const HelpDatabase& db, const std::string& name) {
    if (auto it = db.name_index.find(name); it != db.name_index.end()) return &*it;
    if (auto a = db.aliases.find(name); a != db.aliases.end())
        if (auto it = db.name_index.find(a->second); it != db.name_index.end()) return &*it;
    // COUNT% is looked up as COUNT, while MID$ keeps its '$'. An alias whose topic is not in the
    // index also gets this far. The shortened word is matched against names only, not aliases.
    std::string shortened = name;
    while (!shortened.empty() && !letter(shortened.back()) && shortened.back() != '$') shortened.pop_back();
    if (shortened.empty() || shortened.size() == name.size()) return nullptr;
    auto it = db.name_index.find(shortened);
    return it == db.name_index.end() ? nullptr : &*it;
}

// The pointer refers into the topics vector, so it is valid only until that vector grows or is
// replaced.
const HelpTopic* HelpDatabase::FindTopic(const std::string& name) const {
    const auto* entry = find_name(*this, name);
    return entry ? &topics[entry->second] : nullptr;
}

std::string HelpDatabase::FoundName(const std::string& name) const {
    const auto* entry = find_name(*this, name);
    return entry ? entry->first : std::string();
}

// Non-overlapping occurrences of q in text.
static int occurrences(const std::string& text, const std::string& q) {
    int n = 0;
    for (size_t p = text.find(q); p != std::string::npos; p = text.find(q, p + q.size())) ++n;
    return n;
}

std::vector<const HelpTopic*> HelpDatabase::Search(const std::string& query) const {
    if (query.empty()) return {};
    std::string q = to_upper(query);
    struct Scored {
        const HelpTopic* topic;
        int score;
    };
    std::vector<Scored> scored;
    for (const HelpTopic& t : topics) {
        std::string name = to_upper(t.name);
        int score = 0;
        // Only the best name match counts, and the other scores add to it. For the query PRINT,
        // the name PRINT USING gives 500, a title containing it 100 and three uses in the content
        // 30, together 630.
        if (name == q) score = 1000;
        else if (name.compare(0, q.size(), q) == 0) score = 500;
        else if (name.find(q) != std::string::npos) score = 200;
        if (to_upper(t.title).find(q) != std::string::npos) score += 100;
        if (to_upper(t.category).find(q) != std::string::npos) score += 50;
        score += 10 * occurrences(to_upper(t.content), q);
        if (score > 0) scored.push_back({&t, score});
    }
    // A stable sort keeps topics of equal score in the order of the topics vector.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    std::vector<const HelpTopic*> out;
    out.reserve(scored.size());
    for (const Scored& s : scored) out.push_back(s.topic);
    return out;
}

std::vector<std::string> HelpDatabase::GetIndex() const {
    std::vector<std::string> names;
    names.reserve(name_index.size());
    for (const auto& entry : name_index) names.push_back(entry.first);
    auto underscore = [](const std::string& s) { return !s.empty() && s[0] == '_'; };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        // Names starting with '_' go last, which type_ahead_row relies on. The rest compare in
        // upper case as unsigned bytes, so bytes above 127 follow ASCII on every platform.
        if (underscore(a) != underscore(b)) return underscore(b);
        std::string ua = to_upper(a), ub = to_upper(b);
        return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
    return names;
}
