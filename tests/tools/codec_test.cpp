// The palette tool's line conversion: how plain and stored files split into lines, which
// lines encode refuses, and that decode gives back what encode was given.
#include <gtest/gtest.h>

#include "tests/support/ColourFileBytes.h"
#include "tools/palette/LineCodec.h"

namespace {

using palette::LineProblem;
using testsupport::ScrambledLine;
using Lines = std::vector<std::string>;

TEST(PlainTextTest, SplitsAtLfTakingCrLfAsOneBreakAndSkipsALeadingByteOrderMark) {
  struct Row {
    std::string text;
    Lines lines;
  };
  const Row rows[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\n\n", {"a", ""}},
      {"a\rb\n", {"a\rb"}},
      {"a\r", {"a\r"}},
      {"\xEF\xBB\xBF#a\r\nb\r\n", {"#a", "b"}},  // Notepad's byte-order mark is no part of the text
      {"\xEF\xBB\xBF", {}},
      {"#a\n\xEF\xBB\xBF", {"#a", "\xEF\xBB\xBF"}},  // only at the very start
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.text));
    EXPECT_EQ(palette::SplitPlainText(row.text), row.lines);
  }
}

TEST(StoredLinesTest, SplitAsTheReaderDoesKeepingAFinalEmptyLine) {
  struct Row {
    std::string bytes;
    Lines lines;
  };
  const Row rows[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\r\nB", {"A", "B"}},
      {"A\rB", {"A", "B"}},
      {"A\nB", {"A\nB"}},
      {"A\r\n", {"A", ""}},
      {"A\r\r\nB", {"A", "", "B"}},
      {"\r\n", {"", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.bytes));
    EXPECT_EQ(palette::SplitStoredLines(row.bytes), row.lines);
  }
}

// Plain lines whose stored forms would hold a NUL or a CR: (0x81 & ~mask | '4' & mask) ^ key
// is 0, (0x80 & ~mask | '8' & mask) ^ key is 13. "Ѓ" is 0x81 and "Ђ" 0x80 in code page 1251.
const std::string kStoresNul = "#Ѓ4";
const std::string kStoresCr = "#Ђ8";

TEST(EncodeTest, RefusesEveryLineThatCannotBeStoredNamingIt) {
  ASSERT_EQ(ScrambledLine(testsupport::Cp1251(kStoresNul))[1], '\0');
  ASSERT_EQ(ScrambledLine(testsupport::Cp1251(kStoresCr))[1], '\r');
  struct Row {
    const char* name;
    std::string line;
  };
  const Row rows[] = {
      {"no code page 1251 form", "#日本"},
      {"not UTF-8", "#\xFF\xFE"},
      {"1024 bytes", "#" + std::string(1023, 'x')},
      {"1024 bytes after conversion", "#" + std::string(1022, 'x') + "я"},
      {"NUL in the text", std::string("#a\0b", 4)},
      {"CR in the text", "#a\rb"},
      {"stores a NUL", kStoresNul},
      {"stores a CR", kStoresCr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string bytes = "untouched";
    std::vector<LineProblem> problems;
    EXPECT_FALSE(palette::EncodePalette({"#fine", "", row.line, "Red\t1\t2\t3", row.line}, &bytes, &problems));
    EXPECT_EQ(bytes, "untouched");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_EQ(problems[1].line, 5);
    EXPECT_FALSE(problems[0].message.empty());
  }
}

// The bytes of a line are looked at four at a time: a NUL, CR or LF is found in every place of
// the words and of the tail, and a clean line of every length is stored.
TEST(EncodeTest, FindsALineBreakInEveryPlaceOfALine) {
  for (size_t length = 1; length <= 9; ++length) {
    std::string clean(length, 'a');
    std::string problem;
    EXPECT_TRUE(palette::StoreLine(&clean, &problem)) << length << ": " << problem;
    for (size_t at = 0; at < length; ++at)
      for (const char end : {'\0', '\r', '\n'}) {
        std::string line(length, 'a');
        line[at] = end;
        EXPECT_FALSE(palette::StoreLine(&line, &problem)) << length << " " << at << " " << int{end};
        EXPECT_EQ(problem, "holds a NUL, CR or LF character");
      }
  }
}

TEST(EncodeTest, JoinsStoredLinesWithCrLf) {
  const Lines lines = {"#Палитра.", "", "RAL 1000 Green beige\t190\t189\t127", "#" + std::string(1022, 'x')};
  std::string bytes;
  std::vector<LineProblem> problems;
  ASSERT_TRUE(palette::EncodePalette(lines, &bytes, &problems));
  Lines cp1251;
  for (const std::string& line : lines) cp1251.push_back(testsupport::Cp1251(line));
  EXPECT_EQ(bytes, testsupport::ColourFileBytes(cp1251, "\r\n"));
}

// The add-on drops the last character of a text line when it is not ASCII.
TEST(EncodeTest, TextLineEndingInALetterTheAddOnDropsGetsASpaceWhereItFits) {
  struct Row {
    std::string line, stored;
  };
  const Row rows[] = {
      {"#Палитра", "#Палитра "},
      {"#Палитра ", "#Палитра "},
      {"#Палитра.", "#Палитра."},
      {"Я", "Я"},                                              // the marker alone
      {"Жёлтый\t1\t2\t3", "Жёлтый\t1\t2\t3"},          // a text line ending in ASCII
      {"#" + std::string(1021, 'x') + "Я", "#" + std::string(1021, 'x') + "Я"},  // no room: 1023 bytes
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line.substr(0, 20));
    std::string bytes;
    std::vector<LineProblem> problems;
    ASSERT_TRUE(palette::EncodePalette({row.line}, &bytes, &problems));
    EXPECT_EQ(bytes, testsupport::ColourFileBytes({testsupport::Cp1251(row.stored)}, "\r\n"));
  }
}

TEST(DecodeTest, GivesBackWhatEncodeWasGiven) {
  const Lines cases[] = {
      {},
      {"", "#after an empty line"},
      {"#only a text"},
      {"#Палитра «Классика» — №1", "", "", "RAL 9010 Pure white\t241\t236\t225", ""},
      {"x", "\x7F~", "Ёлка\t1\t2\t3", "#«ёж», №1."},
  };
  for (const Lines& lines : cases) {
    SCOPED_TRACE(testing::PrintToString(lines));
    std::string bytes;
    Lines decoded;
    std::vector<LineProblem> problems;
    ASSERT_TRUE(palette::EncodePalette(lines, &bytes, &problems)) << problems[0].message;
    ASSERT_TRUE(palette::DecodePalette(bytes, &decoded, &problems)) << problems[0].message;
    EXPECT_EQ(decoded, lines);
    EXPECT_TRUE(problems.empty());
  }
}

TEST(DecodeTest, RefusesLinesItCouldNotWriteBackAsTheSameBytes) {
  struct Row {
    const char* name;
    std::string stored;
  };
  const Row rows[] = {
      {"stored NUL", ScrambledLine("Red\t1\t2\t3") + std::string(1, '\0')},
      {"too long", ScrambledLine(std::string(1024, 'x'))},
      {"LF in the text", ScrambledLine("#a\nb")},
      {"byte 0x98", ScrambledLine("#a\x98")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Lines decoded = {"untouched"};
    std::vector<LineProblem> problems;
    EXPECT_FALSE(palette::DecodePalette(ScrambledLine("#ok") + "\r\n" + row.stored, &decoded, &problems));
    EXPECT_EQ(decoded, Lines{"untouched"});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2);
  }
}

}  // namespace
