// Scratch help folders for the help database tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "help/help_database.h"

// Gives each test a scratch folder that is emptied before and removed after it. A test writes
// files with put and loads them into a HelpDatabase, or lets topic_of do both for a single file;
// fixture_db instead shares one loaded database.
class HelpFolder : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterised tests have slashes in their names, which would otherwise make nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() / ("tsl6help_" + std::to_string(getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void put(const std::string& name, const std::string& bytes, const std::filesystem::path& in = {}) {
        std::filesystem::path folder = in.empty() ? dir : in;
        std::filesystem::create_directories(folder);
        // Binary mode keeps \r\n and \n exactly as the test wrote them.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    // The one topic a single file gives.
    HelpTopic topic_of(const std::string& bytes) {
        put("t.md", bytes);
        HelpDatabase db;
        EXPECT_TRUE(db.Load(dir.string()));
        EXPECT_EQ(db.topics.size(), 1u);
        return db.topics.empty() ? HelpTopic{} : db.topics[0];
    }
};

inline const HelpDatabase& fixture_db() {
    static HelpDatabase db;
    // Loads on the first call only; a failure is reported again by each later caller.
    static bool loaded = db.Load(HELP_FIXTURES);
    EXPECT_TRUE(loaded);
    return db;
}
