// Code page 1251 and UTF-8 both ways over the whole code page.
#include <string>
#include <gtest/gtest.h>
#include "common/Cp1251.h"

namespace {

TEST(Cp1251Test, EveryDefinedByteRoundTrips) {
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == 0x98) continue;
    SCOPED_TRACE(byte);
    const std::string original(1, static_cast<char>(byte));
    std::string back;
    ASSERT_TRUE(standin::Utf8ToCp1251(standin::Cp1251ToUtf8(original), &back));
    EXPECT_EQ(back, original);
  }
}

TEST(Cp1251Test, KnownCharactersMapBothWays) {
  struct Case {
    const char* utf8;
    const char* cp1251;
  };
  const Case cases[] = {
      {"ОК", "\xCE\xCA"},          {"Ёё", "\xA8\xB8"},       {"Аа Яя", "\xC0\xE0 \xDF\xFF"},
      {"Ђђ", "\x80\x90"},          {"Ѓѓ", "\x81\x83"},       {"Ўў", "\xA1\xA2"},
      {"Јј", "\xA3\xBC"},          {"Ґґ", "\xA5\xB4"},       {"Її", "\xAF\xBF"},
      {"Ѕѕ", "\xBD\xBE"},          {"€‚„…", "\x88\x82\x84\x85"}, {"№«»", "\xB9\xAB\xBB"},
      {"\xC2\xA0", "\xA0"},        {"RAL 1000", "RAL 1000"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.utf8);
    EXPECT_EQ(standin::Cp1251ToUtf8(row.cp1251), row.utf8);
    std::string encoded;
    EXPECT_TRUE(standin::Utf8ToCp1251(row.utf8, &encoded));
    EXPECT_EQ(encoded, row.cp1251);
  }
}

TEST(Cp1251Test, UndefinedByteDecodesAsReplacementAndIsNotEncodable) {
  EXPECT_EQ(standin::Cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");
  std::string out;
  EXPECT_FALSE(standin::Utf8ToCp1251("\xEF\xBF\xBD", &out));
}

TEST(Cp1251Test, UnencodableOrMalformedTextStopsWithWhatCameBefore) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string before;
  };
  const Case cases[] = {
      {"a character outside the code page", "ab\xE4\xB8\xAD" "c", "ab"},
      {"a lone continuation byte", "\xD0\x90\x80", "\xC0"},
      {"a cut sequence", "x\xD0", "x"},
      {"an overlong form of '/'", "\xC0\xAF", ""},
      {"a surrogate", "\xED\xA0\x80", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    std::string out;
    EXPECT_FALSE(standin::Utf8ToCp1251(row.utf8, &out));
    EXPECT_EQ(out, row.before);
  }
}

}  // namespace
