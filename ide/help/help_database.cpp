// Loading the help folder: INDEX.txt names topics ("NAME|FILE" lines), then every "*.md" file
// not yet read becomes a topic named after its file. A topic file is a small Markdown dialect:
// "# " lines give the title, "## " lines open sections, everything else is section text.
#include "help_database.h"

#include <algorithm>
#include <filesystem>

#include "host/host.h"

namespace {

// Lines split at line feeds, one trailing carriage return removed from each; a final line
// feed starts no further line.
std::vector<std::string> file_lines(const std::string& data) {
    // Each turn takes the text from start up to the next line feed, so "a\r\n\nb" gives "a", ""
    // and "b". Empty data gives no lines at all.
    std::vector<std::string> out;
    size_t start = 0;
    while (start < data.size()) {
        size_t nl = data.find('\n', start);
        size_t end = nl == std::string::npos ? data.size() : nl;
        std::string line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        // Steps over the line feed. When none was found, end is the data's size, so start passes
        // it and the loop ends after this last line.
        start = end + 1;
    }
    return out;
}

// The letters' case does not matter. A name must be longer than the extension, so a file called
// just ".md" is refused.
bool has_md_extension(const std::string& name) {
    return name.size() > 3 && to_upper(name.substr(name.size() - 3)) == ".MD";
}

// The topic file as it is read: sections close when the next heading comes.
struct TopicReader {
    // Filled in place: the caller's topic must outlive the reader and may be moved away only after
    // the last close_section().
    HelpTopic& topic;
    // Empty while no section is open, as before the first "## " line or after a "# " line.
    std::string heading;
    std::string pending;

    // Stores the open section with its text trimmed; without a heading it does nothing. Every
    // heading line calls it first, and the caller must call it once more after the last line,
    // because no heading follows to close the final section.
    void close_section() {
        if (heading.empty()) return;
        std::string body = trim(pending);
        // The names in this section are also split at commas for see_also, empty pieces dropped:
        // "PRINT, , INPUT" gives "PRINT" and "INPUT". The section itself is still stored below
        // like the others.
        if (to_upper(heading) == "SEE ALSO") {
            size_t start = 0;
            for (;;) {
                size_t comma = body.find(',', start);
                std::string piece =
                    trim(body.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (!piece.empty()) topic.see_also.push_back(piece);
                // The piece after the last comma has been added by now, so a body without commas
                // gives a single name.
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        topic.sections.push_back(HelpSection{heading, body});
        pending.clear();
    }

    // The character after the first "#" tells the two headings apart, so the order of the tests
    // does not matter. Deeper headings such as "### Notes" match neither and stay in the text.
    // With several "# " lines the last one gives the title.
    void line(const std::string& l) {
        if (l.size() >= 2 && l[0] == '#' && l[1] == ' ') {
            close_section();
            topic.title = trim(l.substr(2));
            // The section before the title is already stored; were its heading kept, the next
            // close_section() would store it a second time.
            heading.clear();
        } else if (l.size() >= 3 && l[0] == '#' && l[1] == '#' && l[2] == ' ') {
            close_section();
            heading = trim(l.substr(3));
        } else {
            pending += l;
            pending += '\n';
        }
    }
};

}  // namespace

// The key under which loaded_files remembers a file: "help/Print.md" and "HELP\PRINT.MD" give the
// same one. It serves for comparing only; files are opened by the path as it was given.
std::string HelpDatabase::FileKey(const std::string& path) {
    std::string key = to_upper(path);
    std::replace(key.begin(), key.end(), '/', '\\');
    return key;
}

// Examples: "select_case.md" gives "SELECT CASE", "left_dollar.md" gives "LEFT$", and
// "_display.md" keeps its underscore as "_DISPLAY".
std::string HelpDatabase::TopicNameFromFile(const std::string& file_name) {
    std::string n = file_name;
    size_t dot = n.rfind('.');
    if (dot != std::string::npos) n.erase(dot);
    // Must come before underscores turn into spaces, or "_dollar" would no longer be found.
    for (size_t p; (p = n.find("_dollar")) != std::string::npos;) n.replace(p, 7, "$");
    if (n.empty()) return n;
    if (n[0] != '_') std::replace(n.begin(), n.end(), '_', ' ');
    return to_upper(n);
}

// The "*.md" files of a folder (no folders), in file-name order so that every host loads the
// same topics.
static std::vector<std::string> markdown_files(const std::string& folder) {
    std::vector<std::string> files;
    // With the error codes a missing or unreadable folder ends the walk instead of throwing; the
    // names found so far are returned.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec so that one entry whose type cannot be read does not stop the whole
        // walk.
        std::error_code type_ec;
        if (it->is_directory(type_ec)) continue;
        std::string file = it->path().filename().string();
        if (has_md_extension(file)) files.push_back(file);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Starts from nothing, so it can be called again for another folder. The index goes first because
// its names take precedence over those made from file names, and the aliases come last because
// they need the finished name_index. False when not one topic was loaded.
bool HelpDatabase::Load(const std::string& folder) {
    topics.clear();
    name_index.clear();
    aliases.clear();
    loaded_files.clear();
    const std::string sep(1, host::kPathSep);
    std::string index;
    if (host::read_file(folder + sep + "INDEX.txt", index) || host::read_file(folder + "/INDEX.txt", index)) {
        for (const std::string& line : file_lines(index)) {
            size_t bar = line.find('|');
            // Lines without a bar are skipped. The others split at the first bar, and both halves
            // are used as they stand, untrimmed.
            if (bar == std::string::npos) continue;
            std::string name = line.substr(0, bar), file = line.substr(bar + 1);
            if (!ParseMarkdownFile(folder + sep + file, name)) ParseMarkdownFile(folder + "/" + file, name);
        }
    }
    for (const std::string& file : markdown_files(folder)) {
        std::string name = TopicNameFromFile(file), path = folder + sep + file;
        // Skips a file whose name is already taken and one already read through the index under
        // another name. Of two files that give the same name, the first in sorted order wins.
        if (!name_index.count(name) && !loaded_files.count(FileKey(path))) ParseMarkdownFile(path, name);
    }
    BuildAliases();
    return !topics.empty();
}

// Reads a file once and makes one topic of it, however many names lead there. False means the file
// could not be read, and then nothing has changed.
bool HelpDatabase::ParseMarkdownFile(const std::string& path, const std::string& name) {
    std::string key = FileKey(path);
    if (auto it = loaded_files.find(key); it != loaded_files.end()) {
        // A further name for a known file points to the same topic: after "DO|do.md", the line
        // "LOOP|do.md" only adds "LOOP", and topic.name stays "DO".
        name_index[name] = it->second;
        return true;
    }
    std::string data;
    if (!host::read_file(path, data)) return false;
    HelpTopic topic;
    topic.name = name;
    TopicReader reader{topic, {}, {}};
    std::string content;
    // The extra byte is for the line feed added to a last line that had none.
    content.reserve(data.size() + 1);
    for (const std::string& l : file_lines(data)) {
        content += l;
        content += '\n';
        reader.line(l);
    }
    // Needed before the search below, since the category may be the file's last section.
    reader.close_section();
    for (const HelpSection& s : topic.sections)
        if (to_upper(s.heading) == "CATEGORY") {
            // The first such section decides; it also stays in the list of sections.
            topic.category = trim(s.body);
            break;
        }
    topic.content = std::move(content);
    // Taken before the push, this is the new topic's position. Positions stay valid because topics
    // are only appended until Load clears them together with both maps.
    int index = static_cast<int>(topics.size());
    topics.push_back(std::move(topic));
    name_index[name] = index;
    loaded_files[key] = index;
    return true;
}

// Adds other spellings for topics that were loaded, so no alias leads to a missing topic: "WEND"
// is added only when name_index has "WHILE".
void HelpDatabase::BuildAliases() {
    // Each row holds the alias, then the topic name exactly as name_index must have it.
    static const char* const ap[][2] = {{"END IF", "IF"},
                                        {"END SUB", "SUB"},
                                        {"END FUNCTION", "FUNCTION"},
                                        {"END SELECT", "SELECT CASE"},
                                        {"END TYPE", "TYPE"},
                                        {"CASE ELSE", "SELECT CASE"},
                                        {"CASE", "SELECT CASE"},
                                        {"LOOP", "DO"},
                                        {"WEND", "WHILE"},
                                        {"NEXT", "FOR"},
                                        {"DO...LOOP", "DO"},
                                        {"FOR...NEXT", "FOR"},
                                        {"IF...THEN", "IF"},
                                        {"WHILE...WEND", "WHILE"},
                                        {"STEP", "FOR"},
                                        {"THEN", "IF"},
                                        {"ELSE", "IF"},
                                        {"ELSEIF", "IF"},
                                        {"RETURN", "GOSUB"},
                                        {"TO", "FOR"},
                                        {"AS", "DIM"},
                                        {"LET", "DIM"},
                                        {"COMMAND BUTTON", "COMMANDBUTTON"},
                                        {"OPTION BUTTON", "OPTIONBUTTON"},
                                        {"GUI", "FORMS AND CONTROLS"},
                                        {"CONTROLS", "FORMS AND CONTROLS"},
                                        {"SHOW METHOD", "SHOW"},
                                        {"HIDE METHOD", "HIDE"},
                                        {"UNLOAD METHOD", "UNLOAD"},
                                        {"VBOKONLY", "VB CONSTANTS"},
                                        {"VBOKCANCEL", "VB CONSTANTS"},
                                        {"VBABORTRETRYIGNORE", "VB CONSTANTS"},
                                        {"VBYESNOCANCEL", "VB CONSTANTS"},
                                        {"VBYESNO", "VB CONSTANTS"},
                                        {"VBRETRYCANCEL", "VB CONSTANTS"},
                                        {"VBCRITICAL", "VB CONSTANTS"},
                                        {"VBQUESTION", "VB CONSTANTS"},
                                        {"VBEXCLAMATION", "VB CONSTANTS"},
                                        {"VBINFORMATION", "VB CONSTANTS"},
                                        {"VBDEFAULTBUTTON1", "VB CONSTANTS"},
                                        {"VBDEFAULTBUTTON2", "VB CONSTANTS"},
                                        {"VBDEFAULTBUTTON3", "VB CONSTANTS"},
                                        {"VBAPPLICATIONMODAL", "VB CONSTANTS"},
                                        {"VBSYSTEMMODAL", "VB CONSTANTS"},
                                        {"VBOK", "VB CONSTANTS"},
                                        {"VBCANCEL", "VB CONSTANTS"},
                                        {"VBABORT", "VB CONSTANTS"},
                                        {"VBRETRY", "VB CONSTANTS"},
                                        {"VBIGNORE", "VB CONSTANTS"},
                                        {"VBYES", "VB CONSTANTS"},
                                        {"VBNO", "VB CONSTANTS"},
                                        {"VBCHECKED", "VB CONSTANTS"},
                                        {"VBUNCHECKED", "VB CONSTANTS"},
                                        {"VBTRUE", "VB CONSTANTS"},
                                        {"VBFALSE", "VB CONSTANTS"},
                                        {"TRUE", "VB CONSTANTS"},
                                        {"FALSE", "VB CONSTANTS"},
                                        {"", ""}};
    for (const auto& pair : ap) {
        // A row with an empty alias ends the table, so new rows belong above it.
        if (pair[0][0] == '\0') break;
        if (name_index.count(pair[1])) aliases[pair[0]] = pair[1];
    }
}
