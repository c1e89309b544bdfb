// How the reader splits a colour file into lines: the breaks, the line numbers it reports,
// the stored-length limit and NUL bytes inside stored lines.
#include "expected/ExpectedTexts.h"
#include "tests/addon/import/ReaderFixture.h"

namespace {

using testsupport::ColourFileBytes;
using testsupport::ScrambledLine;

const std::string kRed = "Red\t1\t2\t3";
const std::string kBlue = "Blue\t4\t5\t6";

class ReaderLinesTest : public ReaderTest {};

TEST_F(ReaderLinesTest, DataWithoutContentGivesOkAndAddsNothing) {
  const std::string rows[] = {"", "\r", "\r\n", "\r\r\r", "\r\n\r\n", std::string("\0\r\0", 3)};
  for (const std::string& bytes : rows) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    const ReadOutcome outcome = Read(bytes);
    EXPECT_EQ(outcome.result, ParseOk);
    EXPECT_TRUE(outcome.colours.empty());
    EXPECT_EQ(outcome.info, "");
    EXPECT_TRUE(outcome.alerts.empty());
  }
}

TEST_F(ReaderLinesTest, CrAndCrLfAndEndOfDataEndLines) {
  struct Row {
    const char* name;
    std::string bytes;
  };
  const Row rows[] = {
      {"CR LF", ColourFileBytes({kRed, kBlue}, "\r\n")},
      {"CR", ColourFileBytes({kRed, kBlue}, "\r")},
      {"trailing CR", ColourFileBytes({kRed, kBlue}, "\r") + "\r"},
      {"trailing CR LF", ColourFileBytes({kRed, kBlue}, "\r\n") + "\r\n"},
      {"empty lines between", ColourFileBytes({kRed, "", "", kBlue}, "\r\n")},
      {"CR CR", ColourFileBytes({kRed, kBlue}, "\r\r")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ReadOutcome outcome = Read(row.bytes);
    EXPECT_EQ(outcome.result, ParseOk);
    EXPECT_EQ(Names(outcome), (std::vector<std::string>{"Red", "Blue"}));
  }
}

// "\x83|" stores as an LF followed by the rest: (0x83 & ~mask | '|' & mask) ^ key == 0x0A.
const std::string kStoresLfFirst = "\x83|ab";

TEST_F(ReaderLinesTest, LfInsideAStoredLineIsAnOrdinaryByte) {
  const std::string line = "#x" + kStoresLfFirst;
  ASSERT_EQ(ScrambledLine(line).substr(2, 1), "\n");
  const ReadOutcome outcome = Read(ScrambledLine(line));
  EXPECT_EQ(outcome.result, ParseOk);
  EXPECT_EQ(outcome.info, "x" + kStoresLfFirst + "\r\n");
}

TEST_F(ReaderLinesTest, LfAfterCrLfBeginsTheNextLine) {
  ASSERT_EQ(ScrambledLine(kStoresLfFirst)[0], '\n');
  const ReadOutcome outcome = ReadLines({"#first", kStoresLfFirst});
  EXPECT_EQ(outcome.result, ParseOk);
  EXPECT_EQ(outcome.info, "first\r\n|ab\r\n");
}

TEST_F(ReaderLinesTest, SyntaxAlertNamesTheLineCountingEveryLine) {
  struct Row {
    const char* name;
    std::string bytes;
    const char* number;
  };
  const Row rows[] = {
      {"three text lines and an empty line", ColourFileBytes({"#a", "#b", "#c", "", "NoTab"}), "5"},
      {"bare CR breaks", ColourFileBytes({"#a", "#b", "#c", "", "NoTab"}, "\r"), "5"},
      {"first line", ColourFileBytes({"NoTab", kRed}), "1"},
      {"after colours", ColourFileBytes({kRed, kBlue, "NoTab"}), "3"},
      {"CR CR makes an empty line", ColourFileBytes({kRed, "NoTab"}, "\r\r"), "3"},
      {"CR LF CR LF makes one empty line", ColourFileBytes({kRed, "NoTab"}, "\r\n\r\n"), "3"},
      {"line of only a NUL is empty", ScrambledLine(kRed) + std::string("\r\n\0\r\n", 5) +
                                          ScrambledLine("NoTab"), "3"},
      {"mixed breaks", ScrambledLine("#a") + "\r" + ScrambledLine("#b") + "\r\n\r" +
                           ScrambledLine("NoTab"), "4"},
      // No NUL is stored, but descrambling makes one: the TAB after it is not looked for.
      {"a NUL made by descrambling ends the TAB search", ScrambledLine(std::string("A\0\t1\t2\t3", 8)), "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ReadOutcome outcome = Read(row.bytes);
    EXPECT_EQ(outcome.result, ParseError);
    ASSERT_EQ(outcome.alerts.size(), 1u);
    EXPECT_EQ(outcome.alerts[0].id, 32555);
    EXPECT_EQ(outcome.alerts[0].text,
              expected::Shown(expected::kSyntaxError, row.number));
  }
}

// A colour line of `size` stored bytes: the numbers, then spaces the reader ignores.
std::string PaddedColourLine(size_t size) {
  std::string line = kRed;
  line.resize(size, ' ');
  return line;
}

TEST_F(ReaderLinesTest, StoredLinesUpTo1023BytesAreRead) {
  struct Row {
    size_t size;
    const char* lineBreak;
    int32_t result;
    size_t colours;
  };
  const Row rows[] = {
      {1022, "\r\n", ParseOk, 2}, {1023, "\r\n", ParseOk, 2}, {1023, "", ParseOk, 2},
      {1024, "\r\n", ParseError, 1}, {1024, "", ParseError, 1}, {4000, "\r", ParseError, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.size << " bytes, break " << testing::PrintToString(row.lineBreak));
    const std::string bytes =
        ScrambledLine(kBlue) + "\r\n" + ScrambledLine(PaddedColourLine(row.size)) + row.lineBreak;
    const ReadOutcome outcome = Read(bytes);
    EXPECT_EQ(outcome.result, row.result);
    EXPECT_EQ(outcome.colours.size(), row.colours);
    EXPECT_TRUE(outcome.alerts.empty());
  }
}

TEST_F(ReaderLinesTest, ContentEndsAtTheFirstNul) {
  struct Row {
    const char* name;
    std::string bytes;
    int32_t result;
    std::vector<std::string> names;
  };
  const std::string nul(1, '\0');
  const Row rows[] = {
      {"bytes after a NUL ignored", ScrambledLine(kRed) + nul + "garbage\t", ParseOk, {"Red"}},
      {"several NULs", ScrambledLine(kRed) + nul + nul + ScrambledLine("NoTab"), ParseOk, {"Red"}},
      {"first byte NUL is an empty line", nul + ScrambledLine("NoTab") + "\r\n" + ScrambledLine(kBlue),
       ParseOk, {"Blue"}},
      {"NULs count towards the limit", ScrambledLine(kRed) + std::string(1024 - kRed.size(), '\0'),
       ParseError, {}},
      {"1023 with NULs is read", ScrambledLine(kRed) + std::string(1023 - kRed.size(), '\0'), ParseOk,
       {"Red"}},
      // The next line is shorter than this one's stored bytes but longer than its content: it
      // must not run on into the bytes after this one's NUL.
      {"bytes after a NUL do not outlive their line",
       ScrambledLine("#a") + nul + std::string(10, 'q') + "\r\n" + ScrambledLine("R\t1\t2\t3"), ParseOk, {"R"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ReadOutcome outcome = Read(row.bytes);
    EXPECT_EQ(outcome.result, row.result);
    EXPECT_EQ(Names(outcome), row.names);
    EXPECT_TRUE(outcome.alerts.empty());
  }
}

}  // namespace
