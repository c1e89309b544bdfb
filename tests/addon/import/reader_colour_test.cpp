// Colour lines: which lines are colours, how names are cut, how the numbers are read, and
// where reading stops when a colour line is broken.
#include "expected/ExpectedTexts.h"
#include "tests/addon/import/ReaderFixture.h"

namespace {

class ReaderColourTest : public ReaderTest {};

TEST_F(ReaderColourTest, FirstCharacterDecidesColourOrText) {
  struct Row {
    std::string first;
    bool colour;
  };
  const Row rows[] = {
      {"0", true},  {"9", true},  {"A", true},  {"Z", true},  {"a", true},   {"z", true},
      {"/", false}, {":", false}, {"@", false}, {"[", false}, {"`", false},  {"{", false},
      {" ", false}, {"\t", false}, {"\x01", false}, {"\x80", false}, {"\xC0", false}, {"\xFF", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.first));
    const ReadOutcome outcome = ReadLines({row.first + "_x\t1\t2\t3"});
    EXPECT_EQ(outcome.result, ParseOk);
    EXPECT_EQ(outcome.colours.size(), row.colour ? 1u : 0u);
    EXPECT_EQ(outcome.info, row.colour ? "" : "_x\t1\t2\t3\r\n");
  }
}

TEST_F(ReaderColourTest, NamesAreCutTo31CharactersAndPaddedWithNul) {
  struct Row {
    std::string name;
    std::string stored;
  };
  const std::string name31 = "RAL 2007 Luminous bright orange";
  const std::string name40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
  const Row rows[] = {
      {"R", "R"},
      {"RAL 1000 Green beige", "RAL 1000 Green beige"},
      {name31, name31},
      {name31 + "x", name31},
      {name40, name40.substr(0, 31)},
      {"Name with  spaces ", "Name with  spaces "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ReadOutcome outcome = ReadLines({row.name + "\t10\t20\t30"});
    ASSERT_EQ(outcome.result, ParseOk);
    ASSERT_EQ(outcome.colours.size(), 1u);
    const RalData& colour = outcome.colours[0];
    EXPECT_EQ(std::string(colour.name), row.stored);
    for (size_t i = row.stored.size(); i < sizeof colour.name; ++i) EXPECT_EQ(colour.name[i], '\0') << i;
    EXPECT_EQ(colour.r, 10);
    EXPECT_EQ(colour.g, 20);
    EXPECT_EQ(colour.b, 30);
  }
}

TEST_F(ReaderColourTest, NumbersAreReadAsScanfReadsThem) {
  struct Row {
    std::string afterTab;
    int32_t result;
    int32_t r, g, b;
  };
  const Row rows[] = {
      {"1\t2\t3", ParseOk, 1, 2, 3},
      {"-5\t300\t7", ParseOk, -5, 300, 7},
      {"+8\t0\t-0", ParseOk, 8, 0, 0},
      {"2147483647\t-2147483648\t255", ParseOk, 2147483647, -2147483647 - 1, 255},
      {"1 2 3", ParseOk, 1, 2, 3},
      {"  1\t\t 2   \t3", ParseOk, 1, 2, 3},
      {"1\t2\t3\t4", ParseOk, 1, 2, 3},
      {"1\t2\t3 matt finish", ParseOk, 1, 2, 3},
      {"1\t2\t3x", ParseOk, 1, 2, 3},
      {"1\t2", ParseAbort, 0, 0, 0},
      {"1\tx\t3", ParseAbort, 0, 0, 0},
      {"", ParseAbort, 0, 0, 0},
      {"red", ParseAbort, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.afterTab));
    const ReadOutcome outcome = ReadLines({"Name\t" + row.afterTab});
    EXPECT_EQ(outcome.result, row.result);
    EXPECT_TRUE(outcome.alerts.empty());
    if (row.result != ParseOk) {
      EXPECT_TRUE(outcome.colours.empty());
      continue;
    }
    ASSERT_EQ(outcome.colours.size(), 1u);
    EXPECT_EQ(outcome.colours[0].r, row.r);
    EXPECT_EQ(outcome.colours[0].g, row.g);
    EXPECT_EQ(outcome.colours[0].b, row.b);
  }
}

TEST_F(ReaderColourTest, ReadingStopsAtABrokenColourLineKeepingWhatCameBefore) {
  struct Row {
    const char* broken;
    int32_t result;
    size_t alerts;
  };
  const Row rows[] = {{"Two\t1\t2", ParseAbort, 0}, {"NoTab 1 2 3", ParseError, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.broken);
    const ReadOutcome outcome =
        ReadLines({"#before", "Red\t1\t2\t3", row.broken, "#after", "Blue\t4\t5\t6"});
    EXPECT_EQ(outcome.result, row.result);
    EXPECT_EQ(Names(outcome), std::vector<std::string>{"Red"});
    EXPECT_EQ(outcome.info, "before\r\n");
    EXPECT_EQ(outcome.alerts.size(), row.alerts);
  }
}

TEST_F(ReaderColourTest, SyntaxAlertLeavesTheActiveResourceModuleAsItWas) {
  const HostResModuleId before = GetActiveResourceModule();
  const ReadOutcome outcome = ReadLines({"NoTab"});
  ASSERT_EQ(outcome.alerts.size(), 1u);
  EXPECT_EQ(outcome.alerts[0].text, expected::Shown(expected::kSyntaxError, "1"));
  EXPECT_EQ(GetActiveResourceModule(), before);
}

TEST_F(ReaderColourTest, ColoursKeepFileOrderAcrossListGrowth) {
  std::vector<std::string> lines;
  for (int i = 0; i < 100; ++i) lines.push_back("C" + std::to_string(i) + "\t" + std::to_string(i) + "\t0\t0");
  const ReadOutcome outcome = ReadLines(lines);
  ASSERT_EQ(outcome.result, ParseOk);
  ASSERT_EQ(outcome.colours.size(), lines.size());
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(std::string(outcome.colours[i].name), "C" + std::to_string(i));
    EXPECT_EQ(outcome.colours[i].r, i);
  }
}

}  // namespace
