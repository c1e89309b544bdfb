// Text helpers: FindChar's bounds, CompareTexts' Latin and Cyrillic folding, CopyText,
// ConvertPlatformChars and DebugPrint's record of every call.
#include <cstring>
#include <string>
#include <gtest/gtest.h>
#include "addon/host/HostText.h"
#include "standin/base/StandinControl.h"

namespace {

TEST(TextTest, FindCharStaysWithinTheGivenLength) {
  const char text[] = "ab\tcd\0e\tf";  // a NUL inside, a second TAB after it
  struct Case {
    const char* what;
    char ch;
    int32_t length;
    int offset;  // -1: not found
  };
  const Case cases[] = {
      {"found inside the length", '\t', 5, 2},
      {"just outside the length", 'c', 3, -1},
      {"last byte of the length", 'c', 4, 3},
      {"length 0", 'a', 0, -1},
      {"a counted length reads past a NUL", 'e', 9, 6},
      {"a counted length finds a NUL", '\0', 9, 5},
      {"-1 stops at the NUL", 'e', -1, -1},
      {"-1 finds before the NUL", 'd', -1, 4},
      {"-1 never finds the terminator", '\0', -1, -1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    const char* found = FindChar(row.ch, text, row.length);
    if (row.offset < 0) {
      EXPECT_EQ(found, nullptr);
    } else {
      EXPECT_EQ(found, text + row.offset);
    }
  }
}

TEST(TextTest, FindCharHandlesBytesAbove127) {
  const char text[] = "\xC0\xE0\xFF";
  EXPECT_EQ(FindChar('\xFF', text, 3), text + 2);
  EXPECT_EQ(FindChar('\xE0', text, -1), text + 1);
}

int Sign(int32_t value) { return (value > 0) - (value < 0); }

TEST(TextTest, CompareTextsFoldsLatinAndCyrillicLetters) {
  struct Case {
    const char* what;
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"Latin", "RAL Classic", "ral CLASSIC", 0},
      {"А..Я with а..я", "\xC0\xC1\xC2\xDF", "\xE0\xE1\xE2\xFF", 0},
      {"Ё with ё", "\xA8", "\xB8", 0},
      {"Ђ Ѓ Љ Њ Ќ Ћ Џ", "\x80\x81\x8A\x8C\x8D\x8E\x8F", "\x90\x83\x9A\x9C\x9D\x9E\x9F", 0},
      {"Ў Ј Ґ Є І Ї Ѕ", "\xA1\xA3\xA5\xAA\xB2\xAF\xBD", "\xA2\xBC\xB4\xBA\xB3\xBF\xBE", 0},
      {"Ё is no Е: ё (0xB8) before е", "\xA8", "\xE5", -1},
      {"different letters", "abc", "abd", -1},
      {"folded order of Latin", "B", "a", 1},
      {"folded order of Cyrillic", "\xC1", "\xE0", 1},  // Б after а
      {"unsigned bytes: Cyrillic after Latin", "\xE0", "z", 1},
      {"a beginning goes first", "RAL", "RAL 1000", -1},
      {"empty texts", "", "", 0},
      {"non-letters are not folded", "@[", "`{", -1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Sign(CompareTexts(row.a, -1, row.b, -1, kCaseInsensitive, kDefaultCharCode)), row.sign);
    EXPECT_EQ(Sign(CompareTexts(row.b, -1, row.a, -1, kCaseInsensitive, kDefaultCharCode)), -row.sign);
  }
}

TEST(TextTest, CompareTextsHonoursLengthsAndCaseMode) {
  EXPECT_EQ(CompareTexts("abcX", 3, "ABCY", 3, kCaseInsensitive, kDefaultCharCode), 0);
  EXPECT_LT(CompareTexts("ab", 2, "abc", -1, kCaseInsensitive, kDefaultCharCode), 0);
  EXPECT_NE(CompareTexts("abc", -1, "ABC", -1, 0, kDefaultCharCode), 0) << "mode 0 keeps case";
}

TEST(TextTest, CopyTextCopiesUpToAndWithTheNul) {
  char target[16];
  std::memset(target, 'x', sizeof target);
  CopyText("\xD6\xE2\xE5\xF2", target);
  EXPECT_STREQ(target, "\xD6\xE2\xE5\xF2");
  EXPECT_EQ(target[5], 'x') << "nothing written after the NUL";
}

TEST(TextTest, ConvertingWindowsToWindowsLeavesTextUnchanged) {
  char text[] = "\xC8\xEC\xEF\xEE\xF0\xF2 RAL";
  const std::string before = text;
  ConvertPlatformChars(kPlatformWindows, text, static_cast<int32_t>(before.size()), kPlatformWindows,
                       kDefaultCharCode);
  EXPECT_EQ(before, text);
}

TEST(TextTest, DebugPrintRecordsEveryCallFormattedWhole) {
  standin::ClearDebugOutputs();
  const std::string longText(5000, 'q');
  DebugPrint("started %d times", 2);
  DebugPrint("%s|", longText.c_str());
  DebugPrint("%s", "");
  ASSERT_EQ(standin::DebugOutputs().size(), 3u);
  EXPECT_EQ(standin::DebugOutputs()[0], "started 2 times");
  EXPECT_EQ(standin::DebugOutputs()[1], longText + "|");
  EXPECT_EQ(standin::DebugOutputs()[2], "");
  standin::ClearDebugOutputs();
  EXPECT_TRUE(standin::DebugOutputs().empty());
}

}  // namespace
