// The bundled palette with Russian names, read by the add-on's own reader: the English
// palette's colours, values and order, each named "RAL NNNN" and Cyrillic words of at most 31
// bytes in code page 1251, shortened only by the abbreviations palettes/README.md lists and
// never cut inside a word.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "addon/import/ColorFileReader.h"
#include "common/Cp1251.h"
#include "common/WholeFile.h"
#include "tests/support/OwnResources.h"
#include "tools/readerrun/ReaderRun.h"

namespace {

const std::string kPalettes = std::string(TINTARO_SOURCE_DIR) + "/palettes/";
constexpr size_t kMaxName = 31;
constexpr size_t kPrefix = 9;  // "RAL NNNN "

std::string Contents(const std::string& path) {
  std::string bytes;
  const standin::FileOutcome read = standin::ReadWholeFile(path, &bytes);
  EXPECT_TRUE(read) << read.message;
  return bytes;
}

std::string Cp1251(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(standin::Utf8ToCp1251(utf8, &out)) << utf8;
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

readerrun::ReaderOutcome Read(const std::string& name) {
  testsupport::OwnResources resources;
  readerrun::ReaderOutcome outcome = readerrun::RunReader(Contents(kPalettes + name));
  EXPECT_EQ(outcome.result, ParseOk) << name;
  EXPECT_TRUE(outcome.alerts.empty()) << name;
  return outcome;
}

// Words are separated by spaces and by the hyphens of compound words.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words(1);
  for (const char c : text) {
    if (c == ' ' || c == '-') {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
  for (const std::string& w : words)
    if (w == word) return true;
  return false;
}

// The (word, abbreviation) rows of the README's table, in code page 1251, without the hyphen
// that marks the first part of a compound.
std::vector<std::pair<std::string, std::string>> Abbreviations() {
  const std::string readme = Contents(kPalettes + "README.md");
  const size_t section = readme.find("### Shortening the Russian names");
  EXPECT_NE(section, std::string::npos);
  std::vector<std::pair<std::string, std::string>> rows;
  const std::string open = "\xC2\xAB", close = "\xC2\xBB";  // « and » in UTF-8
  for (const std::string& line : Lines(readme.substr(section))) {
    if (line.rfind("| " + open, 0) != 0) continue;
    const size_t a = line.find(close), b = line.find(open, a), c = line.find(close, b);
    EXPECT_NE(c, std::string::npos) << line;
    if (c == std::string::npos) continue;
    std::string full = line.substr(2 + open.size(), a - 2 - open.size());
    std::string abbreviation = line.substr(b + open.size(), c - b - open.size());
    if (!full.empty() && full.back() == '-') {
      full.pop_back();
      abbreviation.pop_back();
    }
    rows.emplace_back(Cp1251(full), Cp1251(abbreviation));
  }
  EXPECT_FALSE(rows.empty());
  return rows;
}

// The first word of `name` (after "RAL NNNN ") that is neither a word of the colour's full name
// nor an abbreviation of one of them; empty when there is none.
std::string CutWord(const std::string& name, const std::string& full,
                    const std::vector<std::pair<std::string, std::string>>& abbreviations) {
  const std::vector<std::string> fullWords = Words(full);
  for (const std::string& word : Words(name.substr(kPrefix))) {
    bool known = Contains(fullWords, word);
    for (const auto& [whole, abbreviation] : abbreviations)
      known = known || (word == abbreviation && Contains(fullWords, whole));
    if (!known) return word;
  }
  return "";
}

// The unshortened names, by "RAL NNNN", in code page 1251.
std::map<std::string, std::string> FullNames() {
  std::map<std::string, std::string> names;
  for (const std::string& line : Lines(Contents(kPalettes + "ral-classic-ru-names.tsv"))) {
    const size_t tab = line.find('\t');
    EXPECT_EQ(tab, 4u) << line;
    names["RAL " + line.substr(0, tab)] = Cp1251(line.substr(tab + 1));
  }
  return names;
}

bool IsCyrillicLetter(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }  // А..я, Ё, ё

TEST(RalClassicRu, HasTheEnglishPalettesColoursAndValuesInItsOrder) {
  const readerrun::ReaderOutcome english = Read("ral-classic.pal");
  const readerrun::ReaderOutcome russian = Read("ral-classic-ru.pal");
  ASSERT_EQ(english.colours.size(), 216u);
  ASSERT_EQ(russian.colours.size(), english.colours.size());
  for (size_t i = 0; i < english.colours.size(); ++i) {
    const RalData& e = english.colours[i];
    const RalData& r = russian.colours[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(std::string(r.name).substr(0, kPrefix), std::string(e.name).substr(0, kPrefix));
    EXPECT_EQ((std::vector<int32_t>{r.r, r.g, r.b}), (std::vector<int32_t>{e.r, e.g, e.b}));
  }
}

// The reader cuts a name at 31 characters, so the lengths are those of the text the palette is
// encoded from, and the reader must give back each of these names whole.
TEST(RalClassicRu, NamesAreTheNumberAndCyrillicWordsOfAtMost31Bytes) {
  const readerrun::ReaderOutcome russian = Read("ral-classic-ru.pal");
  std::vector<std::string> names;
  for (const std::string& line : Lines(Contents(kPalettes + "ral-classic-ru.txt")))
    if (line.rfind("RAL ", 0) == 0) names.push_back(Cp1251(line.substr(0, line.find('\t'))));
  ASSERT_EQ(names.size(), russian.colours.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    SCOPED_TRACE(standin::Cp1251ToUtf8(name));
    EXPECT_LE(name.size(), kMaxName);
    EXPECT_EQ(std::string(russian.colours[i].name), name);
    ASSERT_GT(name.size(), kPrefix);
    EXPECT_EQ(name.substr(0, 4), "RAL ");
    for (size_t d = 4; d < 8; ++d) EXPECT_TRUE(name[d] >= '0' && name[d] <= '9');
    EXPECT_EQ(name[8], ' ');
    EXPECT_TRUE(IsCyrillicLetter(static_cast<unsigned char>(name[kPrefix])));
    for (const char c : name.substr(kPrefix)) {
      const auto u = static_cast<unsigned char>(c);
      EXPECT_TRUE(IsCyrillicLetter(u) || c == ' ' || c == '-' || c == '.' || (c >= '0' && c <= '9'))
          << "byte 0x" << std::hex << static_cast<int>(u);
    }
  }
}

TEST(RalClassicRu, NamesAreTheFullNamesShortenedOnlyByTheReadmesAbbreviations) {
  const readerrun::ReaderOutcome russian = Read("ral-classic-ru.pal");
  const std::map<std::string, std::string> full = FullNames();
  const auto abbreviations = Abbreviations();
  ASSERT_EQ(full.size(), russian.colours.size());
  for (const RalData& colour : russian.colours) {
    const std::string name = colour.name;
    SCOPED_TRACE(standin::Cp1251ToUtf8(name));
    const auto found = full.find(name.substr(0, kPrefix - 1));
    ASSERT_NE(found, full.end());
    if (kPrefix + found->second.size() <= kMaxName) {
      EXPECT_EQ(name.substr(kPrefix), found->second);  // shortened only when it had to be
    }
    EXPECT_EQ(CutWord(name, found->second, abbreviations), "");
  }
}

// The check itself: a name cut inside a word, or shortened by an abbreviation of a word the
// full name does not hold, is found; whole and abbreviated words are not.
TEST(RalClassicRu, CutWordFindsAWordCutShort) {
  const std::vector<std::pair<std::string, std::string>> abbreviations = {{Cp1251("Перламутрово"), Cp1251("Перл.")},
                                                                          {Cp1251("помещений"), Cp1251("помещ.")}};
  const struct {
    const char* name;
    const char* full;
    const char* cut;
  } rows[] = {
      {"RAL 4011 Перл.-фиолетовый", "Перламутрово-фиолетовый", ""},
      {"RAL 4011 Перламутрово-фиолет", "Перламутрово-фиолетовый", "фиолет"},
      {"RAL 9012 Белый для чистых помещ", "Белый для чистых помещений", "помещ"},
      {"RAL 9012 Белый для чистых помещ.", "Белый для чистых помещений", ""},
      {"RAL 1000 Перл.-бежевый", "Зелёно-бежевый", "Перл."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(standin::Cp1251ToUtf8(CutWord(Cp1251(row.name), Cp1251(row.full), abbreviations)), row.cut);
  }
}

}  // namespace
