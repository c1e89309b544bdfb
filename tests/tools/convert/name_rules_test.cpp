// The rules that keep every colour a colour of its own in the add-on: each change to a name
// or to the information text, and the warning that says so with the colour's place.
#include <gtest/gtest.h>

#include <string>

#include "tools/palette/convert/NameRules.h"

namespace {

using palette::RgbColour;
using palette::RgbPalette;
using palette::Warning;

RgbColour Colour(const std::string& name, int line, int blue = 3, const std::string& group = "") {
  RgbColour colour{name, 1, 2, blue, {}, group};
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
  palette.colours.push_back(Colour("Red", 1, 3, "Reds"));
  palette.colours.push_back(Colour("Red", 2, 4, "A group of a name too long to go before"));
  palette.colours.push_back(Colour("Dark", 3, 5, "Reds/Нижний"));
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

// A repeat is told once and is all that is said of its colour: the rules' own warnings for
// its name are not given, whether its name came from the file, from its place or was
// numbered, and colours of one name in different groups do not repeat each other.
TEST(NameRules, ARepeatIsFoundWhereverTheEarlierColourGotItsName) {
  struct Entry {
    std::string name;
    int blue;
    std::string group;
  };
  struct Row {
    const char* what;
    std::vector<Entry> entries;
    std::vector<std::string> lines;
    std::string warnings;  // all of them, "LINE: message" each
  };
  const std::string repeat = "\" 1 2 3 repeats the one at line 1 exactly: written once\n";
  const Row rows[] = {
      {"of a numbered colour",
       {{"Red", 3, ""}, {"Red", 4, ""}, {"Red", 4, ""}},
       {"Red\t1\t2\t3", "Red (2)\t1\t2\t4"},
       "2: name \"Red\" is already that of the colour at line 1, and each name makes one material: written as \"Red (2)\"\n"
       "3: colour \"Red\" 1 2 4 repeats the one at line 2 exactly: written once\n"},
      {"named by its place",
       {{"", 3, ""}, {"", 3, ""}, {"", 4, ""}},
       {"Colour 1 #010203\t1\t2\t3", "Colour 3 #010204\t1\t2\t4"},
       "1: colour without a name is named \"Colour 1 #010203\"\n2: colour \"" + repeat +
           "3: colour without a name is named \"Colour 3 #010204\"\n"},
      {"trimmed", {{" Red ", 3, ""}, {" Red ", 3, ""}}, {"Red\t1\t2\t3"},
       "1: white space around the name \"Red\" is left out\n2: colour \" Red " + repeat},
      {"in another group", {{"Red", 3, "A"}, {"Red", 3, "B"}}, {"A/Red\t1\t2\t3", "B/Red\t1\t2\t3"}, ""},
      {"named as a numbered one",
       {{"Red", 3, ""}, {"Red", 4, ""}, {"Red (2)", 4, ""}},
       {"Red\t1\t2\t3", "Red (2)\t1\t2\t4", "Red (2) (2)\t1\t2\t4"},
       "2: name \"Red\" is already that of the colour at line 1, and each name makes one material: written as \"Red (2)\"\n"
       "3: name \"Red (2)\" is already that of the colour at line 2, and each name makes one material: written as "
       "\"Red (2) (2)\"\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RgbPalette palette;
    for (const Entry& entry : row.entries)
      palette.colours.push_back(Colour(entry.name, static_cast<int>(palette.colours.size() + 1), entry.blue, entry.group));
    std::vector<Warning> warnings;
    EXPECT_EQ(palette::AddonLines(palette, &warnings), row.lines);
    EXPECT_EQ(Joined(warnings), row.warnings);
  }
}

// The host compares names without regard to case in code page 1251, Cyrillic letters as
// Latin ones, the letters outside the alphabet's run (Ё, Ѓ, Ў) among them.
TEST(NameRules, NamesEqualSaveForCaseBecomeDistinctInEveryAlphabet) {
  struct Row {
    const char* name;
    std::vector<std::string> names;
    std::vector<std::string> written;
  };
  const Row rows[] = {
      {"Latin", {"Grey", "GREY"}, {"Grey", "GREY (2)"}},
      {"Cyrillic", {"Белый", "БЕЛЫЙ"}, {"C Белый", "C БЕЛЫЙ (2)"}},
      {"Cyrillic after a Latin start", {"RAL Белый", "RAL бЕЛЫЙ"}, {"RAL Белый", "RAL бЕЛЫЙ (2)"}},
      {"letters outside the run", {"RAL Ёлка Ѓ Ў", "RAL ёлка ѓ ў"}, {"RAL Ёлка Ѓ Ў", "RAL ёлка ѓ ў (2)"}},
      {"different letters stay", {"RAL Ель", "RAL Ёль"}, {"RAL Ель", "RAL Ёль"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RgbPalette palette;
    for (const std::string& name : row.names)
      palette.colours.push_back(Colour(name, static_cast<int>(palette.colours.size() + 1)));
    std::vector<Warning> warnings;
    std::vector<std::string> names;
    for (const std::string& line : palette::AddonLines(palette, &warnings)) names.push_back(line.substr(0, line.find('\t')));
    EXPECT_EQ(names, row.written) << Joined(warnings);
  }
}

// The add-on keeps a text line while the text so far, the line and its CR LF fit in 1023
// characters: text lines of exactly that much are all kept, one more character is cut.
TEST(NameRules, InformationTextOfExactly1023CharactersIsKeptWhole) {
  struct Row {
    const char* name;
    size_t second;  // characters of the second comment; the first has 500
    std::vector<std::string> lines;
    bool cut;
  };
  const Row rows[] = {
      {"500 + 2 + 519 + 2 = 1023", 519, {"#" + std::string(500, 'a'), "#" + std::string(519, 'b')}, false},
      {"500 + 2 + 520 + 2 = 1024", 520, {"#" + std::string(500, 'a'), "#" + std::string(519, 'b')}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RgbPalette palette;
    palette.comments = {std::string(500, 'a'), std::string(row.second, 'b')};
    std::vector<Warning> warnings;
    EXPECT_EQ(palette::AddonLines(palette, &warnings), row.lines);
    EXPECT_EQ(Joined(warnings).find("the information text holds 1023 characters") != std::string::npos, row.cut)
        << Joined(warnings);
  }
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
