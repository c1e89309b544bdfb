// File names through their wide text into 8-bit code page 1251 text.
#include "addon/host/HostFiles.h"
#include "tests/standin/files/FilesFixture.h"
#include "tests/support/ColourFileBytes.h"

namespace filestest {
namespace {

using NameTest = FilesTest;

std::string EightBitName(const std::string& nativePath, uint32_t start, uint32_t length) {
  HostFileName name;
  HostFileLocation location;
  HostFileLibrary::SetPath(&location, nativePath);
  EXPECT_EQ(location.GetLastLocalName(&name), 0);
  const HostWideText wide(name);
  const HostEightBitText text(wide, start, length, kDefaultCharCode, kConversionReplace);
  return text.Get();
}

TEST_F(NameTest, CyrillicNamesBecomeCodePage1251) {
  struct Row {
    const char* utf8Name;
    uint32_t start;
    int32_t length;  // kWholeText or a count
    const char* expectedUtf8;
  };
  const Row rows[] = {
      {"Цвета RAL.pal", 0, kWholeText, "Цвета RAL.pal"},
      {"Цвета RAL.pal", 6, kWholeText, "RAL.pal"},
      {"Цвета RAL.pal", 0, 5, "Цвета"},
      {"Цвета RAL.pal", 20, kWholeText, ""},
      {"ёЁ№.pal", 0, kWholeText, "ёЁ№.pal"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.utf8Name);
    EXPECT_EQ(EightBitName(Native(std::string("dir/") + row.utf8Name), row.start, row.length),
              testsupport::Cp1251(row.expectedUtf8));
  }
}

TEST_F(NameTest, WideTextHoldsOneCharacterPerLetter) {
  HostFileName name;
  HostFileLocation location;
  HostFileLibrary::SetPath(&location, Native("Жёлтый.pal"));
  ASSERT_EQ(location.GetLastLocalName(&name), 0);
  const HostWideText wide(name);
  ASSERT_EQ(wide.GetLength(), 10u);
  EXPECT_EQ(wide.Get()[0], u'Ж');
  EXPECT_EQ(wide.Get()[10], u'\0');
}

#if !defined(_WIN32)
// Only a UTF-8 file system holds names beyond code page 1251.
TEST_F(NameTest, CharactersWithoutCodePage1251FormBecomeQuestionMarks) {
  EXPECT_EQ(EightBitName("/tmp/日本-😀.pal", 0, kWholeText), "?\?-?.pal");
  EXPECT_EQ(EightBitName(std::string("/tmp/bad\xFF.pal"), 0, kWholeText), "bad?.pal");
}
#endif

TEST_F(NameTest, EveryObjectIsCountedWhileItLives) {
  HostFileName name;
  EXPECT_EQ(standin::LiveCount("file name"), 1);
  {
    const HostWideText wide(name);
    const HostEightBitText text(wide, 0, kWholeText, kDefaultCharCode, kConversionReplace);
    EXPECT_EQ(standin::LiveCount("wide text"), 1);
    EXPECT_EQ(standin::LiveCount("8-bit text"), 1);
  }
  EXPECT_EQ(standin::LiveCount("wide text"), 0);
  EXPECT_EQ(standin::LiveCount("8-bit text"), 0);
}

}  // namespace
}  // namespace filestest
