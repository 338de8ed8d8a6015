// Resets the program-wide preprocessor state around each test.
#pragma once

#include <gtest/gtest.h>

#include "driver/preprocessor.h"
#include "driver/preprocessor_state.h"

class PreprocessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_defs_ = g_pp_defs;
        g_pp_errors.clear();
        g_pp_libs.clear();
    }
    void TearDown() override {
        g_pp_defs = saved_defs_;
        g_pp_errors.clear();
        g_pp_libs.clear();
    }

    // Runs the conditional pass over each line of lets (for $LET set-up), discarding the output.
    static void let(const std::string& lines) { preprocess_conditionals(lines); }

private:
    PreprocessorSymbols saved_defs_;
};
