// The help store: every topic file of the help folder read once into memory, a case-insensitive
// map from topic names to topics, built-in aliases, and the files already read.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "help_text.h"

struct HelpSection {
    std::string heading;
    std::string body;
};

struct HelpTopic {
    std::string name;
    std::string title;
    std::string category;
    std::vector<HelpSection> sections;
    std::vector<std::string> see_also;
    std::string content;
};

class HelpDatabase {
public:
    std::vector<HelpTopic> topics;
    std::unordered_map<std::string, int, CIHashHelp, CIEqualHelp> name_index;
    std::unordered_map<std::string, std::string, CIHashHelp, CIEqualHelp> aliases;
    std::unordered_map<std::string, int> loaded_files;

    bool Load(const std::string& folder);
    bool ParseMarkdownFile(const std::string& path, const std::string& name);
    void BuildAliases();

    const HelpTopic* FindTopic(const std::string& name) const;
    // The topic name under which FindTopic finds its topic, spelled as the index spells it (a
    // file may go by several names: INPUT and INPUT USING); empty when it finds none.
    std::string FoundName(const std::string& name) const;
    std::vector<const HelpTopic*> Search(const std::string& query) const;
    std::vector<std::string> GetIndex() const;

    // The topic name a file name stands for (print_using.md gives PRINT USING).
    static std::string TopicNameFromFile(const std::string& file_name);
    // Upper case, every '/' turned into '\'.
    static std::string FileKey(const std::string& path);
};
