// The rules that keep every colour a colour of its own in the add-on: each change to a name
// or to the information text, and the warning that says so with the colour's place.
#include <gtest/gtest.h>

#include <string>

#include "tools/palette/convert/NameRules.h"

namespace {

using palette::RgbColour;
using palette::RgbPalette;
using palette::Warning;

RgbColour Colour(const std::string& name, int line, int blue = 3) {
  RgbColour colour{name, 1, 2, blue, {}, ""};
  colour.where.line = line;
  return colour;
}

std::string Joined(const std::vector<Warning>& warnings) {
  std::string text;
  for (const Warning& w : warnings) text += std::to_string(w.where.line) + ": " + w.message + "\n";
  return text;
}

TEST(NameRules, EachRuleChangesTheNameAndWarnsWithTheLine) {
  struct Row {
    std::string name;
    std::string written;
    std::string warning;  // a piece of the one warning expected, after "LINE: "
  };
  const Row rows[] = {
      {"Plain", "Plain", ""},
      {" Scribus style ", "Scribus style", "white space around the name \"Scribus style\" is left out"},
      {"Grün Straße", "Gruen Strasse", "written as ü → ue, ß → ss"},
      {"Café crème", "Cafe creme", "é → e, è → e"},
      {"桜色", "C ??", "桜 → ?, 色 → ?"},
      {"Белый", "C Белый", "does not begin with a Latin letter or a digit"},
      {"#FF0000", "C #FF0000", "written as \"C #FF0000\""},
      {"(1)", "C (1)", "written as \"C (1)\""},
      {"", "Colour 9 #010203", "colour without a name is named \"Colour 9 #010203\""},
      {"   ", "Colour 10 #010203", "colour without a name"},
      {"Tab\tinside", "Tab inside", "control characters in the name are written as spaces"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", "of 36 characters is cut to"},
      {"XЁш", "XЁ ш", "cannot be stored as it is"},  // Ё then ш scramble to a CR
      {"Pre\u0301 verte\u0301", "Pre verte", "é → e"},  // decomposed: composed first
      {"Re\u200Bd\u2060 Ro\u200Dse\uFE0F", "Red Rose", ""},  // zero-width characters, a variation selector
      {"\uFF32\uFF45\uFF44 \uFF11", "Red 1", "Ｒ → R, ｅ → e, ｄ → d, １ → 1"},
  };
  RgbPalette palette;
  for (const Row& row : rows) palette.colours.push_back(Colour(row.name, static_cast<int>(palette.colours.size() + 1)));
  std::vector<Warning> warnings;
  const std::vector<std::string> lines = palette::AddonLines(palette, &warnings);
  ASSERT_EQ(lines.size(), std::size(rows));
  const std::string all = Joined(warnings);
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(lines[i], rows[i].written + "\t1\t2\t3");
    const std::string line = std::to_string(i + 1) + ": ";
    if (rows[i].warning.empty()) {
      EXPECT_EQ(("\n" + all).find("\n" + line), std::string::npos) << all;
    } else {
      EXPECT_NE(("\n" + all).find("\n" + line), std::string::npos) << all;
      EXPECT_NE(all.find(rows[i].warning), std::string::npos) << all;
    }
  }
}

TEST(NameRules, EqualNamesAndNamesEqualAfterTheCutBecomeDistinct) {
  RgbPalette palette;
  for (const char* name : {"Red", "red", "Red", "A name that is longer than 31 chars, one", "A name that is longer than 31 chars, two",
                           "Red (2)"})
    palette.colours.push_back(Colour(name, static_cast<int>(palette.colours.size() + 1),
                                     static_cast<int>(palette.colours.size())));  // no two alike
  std::vector<Warning> warnings;
  const std::vector<std::string> lines = palette::AddonLines(palette, &warnings);
  const std::vector<std::string> expected = {"Red\t1\t2\t0",
                                             "red (2)\t1\t2\t1",
                                             "Red (3)\t1\t2\t2",
                                             "A name that is longer than 31 c\t1\t2\t3",
                                             "A name that is longer than (2)\t1\t2\t4",
                                             "Red (2) (2)\t1\t2\t5"};
  EXPECT_EQ(lines, expected);
  EXPECT_NE(Joined(warnings).find("2: name \"red\" is already that of the colour at line 1"), std::string::npos)
      << Joined(warnings);
}

// Case in code page 1251 is Cyrillic case too; a number of more digits takes more room.
TEST(NameRules, NamesEqualButForCyrillicCaseAndManyEqualNamesAreNumbered) {
  RgbPalette palette;
  palette.colours.push_back(Colour("Белый", 1, 0));
  palette.colours.push_back(Colour("БЕЛЫЙ", 2, 1));
  const std::string thirty(30, 'x');
  for (int i = 0; i < 11; ++i) palette.colours.push_back(Colour(thirty, 3 + i, 2 + i));
  std::vector<Warning> warnings;
  const std::vector<std::string> lines = palette::AddonLines(palette, &warnings);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[1], "C БЕЛЫЙ (2)\t1\t2\t1");
  EXPECT_EQ(lines[2], thirty + "\t1\t2\t2");
  EXPECT_EQ(lines[3], std::string(27, 'x') + " (2)\t1\t2\t3");
  EXPECT_EQ(lines[10], std::string(27, 'x') + " (9)\t1\t2\t10");
  EXPECT_EQ(lines[11], std::string(26, 'x') + " (10)\t1\t2\t11");
  EXPECT_EQ(lines[12], std::string(26, 'x') + " (11)\t1\t2\t12");
}

TEST(NameRules, AGroupsNameGoesBeforeTheNameWhereBothFit) {
  RgbPalette palette;
  palette.colours.push_back(Colour("Red", 1));
  palette.colours.back().group = "Reds";
  palette.colours.push_back(Colour("Red", 2, 4));
  palette.colours.back().group = "A group of a name too long to go before";
  palette.colours.push_back(Colour("Dark", 3, 5));
  palette.colours.back().group = "Reds/Нижний";
  std::vector<Warning> warnings;
  const std::vector<std::string> lines = palette::AddonLines(palette, &warnings);
  const std::vector<std::string> expected = {"Reds/Red\t1\t2\t3", "Red\t1\t2\t4", "Reds/Нижний/Dark\t1\t2\t5"};
  EXPECT_EQ(lines, expected);
}

TEST(NameRules, AColourOfTheSameNameAndValueAsAnEarlierOneIsWrittenOnce) {
  RgbPalette palette;
  for (const int blue : {3, 3, 4, 3}) palette.colours.push_back(Colour("Untitled", static_cast<int>(palette.colours.size() + 1), blue));
  palette.colours.push_back(Colour("untitled", 5));
  std::vector<Warning> warnings;
  const std::vector<std::string> lines = palette::AddonLines(palette, &warnings);
  const std::vector<std::string> expected = {"Untitled\t1\t2\t3", "Untitled (2)\t1\t2\t4", "untitled (3)\t1\t2\t3"};
  EXPECT_EQ(lines, expected);
  const std::string all = Joined(warnings);
  EXPECT_NE(all.find("2: colour \"Untitled\" 1 2 3 repeats the one at line 1 exactly: written once"), std::string::npos) << all;
  EXPECT_NE(all.find("4: colour \"Untitled\" 1 2 3 repeats the one at line 1 exactly"), std::string::npos) << all;
}

TEST(NameRules, TitleAndCommentsBecomeTheInformationTextWithinItsSize) {
  RgbPalette palette;
  palette.title = "Farben";
  palette.comments = {"Zweite Zeile", "Ende: Синий", std::string(1100, 'x'), "never reached"};
  std::vector<Warning> warnings;
  const std::vector<std::string> lines = palette::AddonLines(palette, &warnings);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "#Farben");
  EXPECT_EQ(lines[1], "#Zweite Zeile");
  EXPECT_EQ(lines[2], "#Ende: Синий ");  // the add-on drops a last character that is not ASCII
  size_t info = 0;
  for (const std::string& line : lines) info += line.size() - 1 + 2;
  info -= std::string("Синий").size() / 2;  // two UTF-8 bytes per letter, one in code page 1251
  EXPECT_EQ(info, palette::kMaxInfoText);
  EXPECT_NE(Joined(warnings).find("cut after 4 of their 5 lines"), std::string::npos) << Joined(warnings);
}

TEST(NameRules, MoreColoursThanTheDialogShowsAreWrittenWithAWarning) {
  RgbPalette palette;
  for (int i = 0; i < 32768; ++i) palette.colours.push_back(Colour("C" + std::to_string(i), i + 1));
  std::vector<Warning> warnings;
  EXPECT_EQ(palette::AddonLines(palette, &warnings).size(), 32768u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].message, "32768 colours: the add-on's dialog shows the first 32767");
}

}  // namespace
