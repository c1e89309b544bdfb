// The palette tool's warnings about lines the add-on reads otherwise than a person expects.
#include <gtest/gtest.h>

#include "tests/support/ColourFileBytes.h"
#include "tools/palette/Warnings.h"

namespace {

using testsupport::Cp1251;

TEST(WarningsTest, NameTheLineOfEverySurprise) {
  struct Row {
    const char* name;
    std::string line;
    std::vector<std::string> fragments;  // one per expected warning, in order
  };
  const Row rows[] = {
      {"ordinary colour", "RAL 1000 Green beige\t190\t189\t127", {}},
      {"31-character name", "RAL 2007 Luminous bright orange\t1\t2\t3", {}},
      {"32-character name", "RAL 2007 Luminous bright orangeX\t1\t2\t3",
       {"32 characters is cut to \"RAL 2007 Luminous bright orange\""}},
      {"channels out of range", "Odd\t-1\t256\t255", {"R = -1 is outside 0..255", "G = 256 is outside 0..255"}},
      {"no TAB", "Odd 1 2 3", {"without a TAB"}},
      {"two numbers", "Odd\t1\t2", {"without three numbers"}},
      {"Cyrillic first letter", Cp1251("Жёлтый\t1\t2\t3"), {"begins with the letter \"Ж\""}},
      {"Ё first", Cp1251("Ёлка"), {"begins with the letter \"Ё\"", "ends in \"а\""}},
      {"text ending high", Cp1251("#Жёлтый"), {"ends in \"й\", which the add-on drops"}},
      {"letter first and high last", Cp1251("Жёлтый"), {"letter \"Ж\"", "ends in \"й\""}},
      {"ordinary text", "#Pearl finishes are approximations.", {}},
      {"high punctuation first", Cp1251("«quoted»."), {}},
      {"only a high marker", Cp1251("Ж"), {"letter \"Ж\""}},
      {"empty", "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<palette::LineProblem> found = palette::SurprisingLines({"#first", row.line});
    ASSERT_EQ(found.size(), row.fragments.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].line, 2);
      EXPECT_NE(found[i].message.find(row.fragments[i]), std::string::npos) << found[i].message;
    }
  }
}

// The reader measures the stored line, NUL bytes included, and stops at the first line too
// long or without a TAB or its numbers; every other warning lets it go on.
TEST(WarningsTest, OfAFileNameTheLinesTooLongForTheReaderAndWhereItStops) {
  const std::string fits = testsupport::ScrambledLine("#" + std::string(1022, 'a'));
  const std::string tooLong = testsupport::ScrambledLine("Red\t1\t2\t3" + std::string(1015, ' '));
  const std::string nulPadded = testsupport::ScrambledLine("Red\t1\t2\t3") + std::string(1015, '\0');
  const std::string bytes = fits + "\r\n" + tooLong + "\r\n" + nulPadded + "\r\n" +
                            testsupport::ScrambledLine("Odd\t1\t300\t2") + "\r\n" + testsupport::ScrambledLine("Two\t1\t2");
  const std::vector<palette::LineProblem> found = palette::SurprisingLinesOf(bytes);
  ASSERT_EQ(found.size(), 4u);
  const struct {
    int line;
    const char* fragment;
    bool stops;
  } expected[] = {
      {2, "line of 1024 bytes: the add-on reads lines of at most 1023 bytes and stops here", true},
      {3, "line of 1024 bytes", true},
      {4, "G = 300 is outside 0..255", false},
      {5, "without three numbers", true},
  };
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].line, expected[i].line);
    EXPECT_NE(found[i].message.find(expected[i].fragment), std::string::npos) << found[i].message;
    EXPECT_EQ(found[i].stops, expected[i].stops) << found[i].message;
  }
}

}  // namespace
