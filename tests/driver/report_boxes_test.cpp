// Console report boxes: CP437 double lines, 64 columns.
#include <gtest/gtest.h>

#include "driver/basic_compiler.h"
#include "driver/report_boxes.h"

namespace {
// Code 186 is the double vertical line of CP437. The cast is needed because the value doesn't fit
// a signed char.
const char V = static_cast<char>(186);
}

TEST(ReportBoxes, RulesAreSixtyFourBytes) {
    struct Case {
        std::string line;
        unsigned char left, right;
    };
    // The corner codes lie above 127, so where char is signed 201 would read as -55. The ends are
    // therefore compared as unsigned char.
    for (const auto& c : {Case{box_top(), 201, 187}, Case{box_mid(), 204, 185}, Case{box_bot(), 200, 188}}) {
        ASSERT_EQ(c.line.size(), 64u);
        EXPECT_EQ(static_cast<unsigned char>(c.line.front()), c.left);
        EXPECT_EQ(static_cast<unsigned char>(c.line.back()), c.right);
        EXPECT_EQ(c.line.substr(1, 62), std::string(62, static_cast<char>(205)));
    }
}

TEST(ReportBoxes, LinesArePaddedNeverCut) {
    EXPECT_EQ(box_line(""), V + std::string(62, ' ') + V);
    EXPECT_EQ(box_line(std::string(62, 'x')), V + std::string(62, 'x') + V);
    // Two borders and 62 characters make 64. A text of 63 pushes the right border out to column
    // 65, because losing part of a message would be worse than a crooked box.
    EXPECT_EQ(box_line(std::string(63, 'x')).size(), 65u);
    EXPECT_EQ(box_line("ab"), V + std::string("ab") + std::string(60, ' ') + V);
}

TEST(ReportBoxes, BannerAndErrorBox) {
    BasicCompiler c;
    testing::internal::CaptureStdout();
    c.print_banner();
    std::string banner = testing::internal::GetCapturedStdout();
    std::string title = "     TarselBASIC 7.1 Compiler v1.1.0";
    EXPECT_EQ(title.size(), 36u);
    EXPECT_EQ(banner, box_top() + "\n" + box_line(title) + "\n" +
                          box_line("     Copyright (c) 2025 the TarselBASIC authors") + "\n" + box_bot() + "\n\n");

    testing::internal::CaptureStderr();
    c.print_errors({"Bad thing at 1:2", "Worse at 3:4", "Worst at 5:6"});
    std::string box = testing::internal::GetCapturedStderr();
    // 20 blanks, the 18 letters of the heading and 24 blanks fill the 62 inner columns.
    std::string heading = V + std::string(20, ' ') + "COMPILATION FAILED" + std::string(24, ' ') + V;
    EXPECT_EQ(box, "\n" + box_top() + "\n" + heading + "\n" + box_bot() +
                       "\n\n  Bad thing at 1:2\n  Worse at 3:4\n  Worst at 5:6\n");
}
