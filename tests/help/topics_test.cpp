// The installed help folder: every keyword of the editor's hint table finds a topic with its
// syntax, description, example and See Also, and every See Also name leads to a topic.
#include <gtest/gtest.h>

#include "help_database.h"
#include "keyword_hints.h"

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

TEST_F(HelpTopics, EverySeeAlsoNameLeadsToATopic) {
  for (const HelpTopic& t : db.topics)
    for (const std::string& link : t.see_also) EXPECT_NE(db.FindTopic(link), nullptr) << t.name << " -> " << link;
}

TEST_F(HelpTopics, AliasesAndExtraNamesReachTheirTopics) {
  struct Case { const char* asked; const char* topic; };
  const Case cases[] = {{"END IF", "IF"}, {"WEND", "WHILE"}, {"NEXT", "FOR"}, {"CASE ELSE", "SELECT CASE"},
                        {"SELECT", "SELECT CASE"}, {"CHR$", "CHR$"}, {"$INCLUDE", "$INCLUDE"},
                        {"_RGB32", "_RGB32"}, {"print#", "PRINT"}};
  for (const Case& c : cases) {
    const HelpTopic* t = db.FindTopic(c.asked);
    ASSERT_NE(t, nullptr) << c.asked;
    EXPECT_EQ(t->name, c.topic) << c.asked;
  }
}

}  // namespace
