// Shared set-up of the IDE model tests: a fresh application state, recorded native boxes and
// titles, the keyword set, and scratch folders.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/shell_hooks.h"

inline Buffer make_buffer(std::initializer_list<const char*> lines) {
    Buffer b;
    b.lines.assign(lines.begin(), lines.end());
    if (b.lines.empty()) b.lines.emplace_back();
    return b;
}

// A file that cannot be opened gives an empty string, the same as an empty file, so a test that
// must tell them apart has to check existence itself.
inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Old content is truncated, and the stream closes on return, so the bytes can be read back at
// once. Missing folders are not created and a failure is not reported.
inline void spit(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

class IdeTest : public ::testing::Test {
protected:
    std::vector<std::string> boxes;      // native message boxes shown
    std::vector<std::string> questions;  // Yes/No/Cancel questions asked
    std::vector<std::string> yes_no;     // Yes/No questions asked (they take their answers from answers too)
    // Both question hooks take from the front of this one queue, so a test must push answers in
    // the order the questions will come, whichever kind they are.
    std::vector<BoxAnswer> answers;      // answers given in order
    std::string title;
    std::filesystem::path dir;
    std::filesystem::path run_dir;  // the test's own per-user folder of the IDE
    std::string saved_runtime_dir;
    bool had_runtime_dir = false;

    void SetUp() override {
        // The keyword set is global and outlives a test, so it is filled once per process, unlike
        // the state below, which each set-up replaces.
        if (g_keywords.empty()) init_keywords();
        g_app = AppState();
        g_buffer_swapped = false;
        g_scheme_idx = 0;
        g_shell = ShellHooks();
        g_shell.message_box = [this](const std::string& text, BoxIcon) { boxes.push_back(text); };
        g_shell.ask_yes_no_cancel = [this](const std::string& text) {
            questions.push_back(text);
            // With the queue used up the answer is cancel, so an unexpected question gets no
            // consent.
            if (answers.empty()) return BoxAnswer::cancel;
            BoxAnswer a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        g_shell.ask_yes_no = [this](const std::string& text) {
            yes_no.push_back(text);
            if (answers.empty()) return BoxAnswer::no;
            BoxAnswer a = answers.front();
            answers.erase(answers.begin());
            // A queued cancel counts as no here, since this question has only two answers.
            return a == BoxAnswer::yes ? BoxAnswer::yes : BoxAnswer::no;
        };
        g_shell.set_window_title = [this](const std::string& t) { title = t; };
        // A constant clock keeps results from depending on how fast the test runs.
        g_shell.ticks = [] { return 1000u; };
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps parallel runs apart. Slashes, which occur in the names of
        // parameterised tests, were replaced above, as they would nest folders.
        dir = std::filesystem::temp_directory_path() / ("tsl6ide_test_" + std::to_string(getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The IDE's per-user folder (the Immediate file and its program) is this test's own.
        const char* run = getenv("XDG_RUNTIME_DIR");
        saved_runtime_dir = run ? run : "";
        had_runtime_dir = run != nullptr;
        run_dir = dir.string() + "_run";
        std::filesystem::remove_all(run_dir);
        std::filesystem::create_directory(run_dir);
        // The umask may leave a new folder readable by others, so the rights are cut to the
        // owner's, as a runtime folder requires.
        std::filesystem::permissions(run_dir, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", run_dir.c_str(), 1);
    }

    void TearDown() override {
        // The hooks hold a pointer to this fixture, so they must go before it is destroyed.
        g_shell = ShellHooks();
        if (had_runtime_dir) setenv("XDG_RUNTIME_DIR", saved_runtime_dir.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        // A test may have taken rights from its folder, which would stop the removal. The error
        // code versions do not throw when the folder is gone.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
        std::filesystem::remove_all(run_dir, ec);
    }

    std::string file(const std::string& name) const { return (dir / name).string(); }
};
