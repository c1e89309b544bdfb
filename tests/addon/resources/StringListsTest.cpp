// String lists: every string through LoadIndexedString, the exact lengths of the lists, and
// their bytes as stored.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "LoadedModule.h"
#include "ResourceBytes.h"
#include "addon/host/HostResources.h"
#include "expected/ExpectedTexts.h"

namespace {

struct StringList {
  int32_t number;
  std::vector<const char*> strings;  // from string 1
};

const std::vector<StringList>& StringLists() {
  static const std::vector<StringList> lists{
      {32000, {expected::kName, expected::kDescription}},
      {32500, {expected::kMenuText}},
      {32520, {expected::kImportTitle}},
      {32550, {expected::kFileTypeFirst, expected::kFileTypeSecond,
               expected::kFileTypeDescription, expected::kFileTypeExtension}},
  };
  return lists;
}

using StringListsTest = ModuleResourcesTest;

TEST_F(StringListsTest, EveryStringLoadsByItsPosition) {
  for (const StringList& list : StringLists()) {
    for (size_t k = 1; k <= list.strings.size(); ++k) {
      SCOPED_TRACE("list " + std::to_string(list.number) + " string " + std::to_string(k));
      char buffer[256] = "garbage";
      EXPECT_TRUE(LoadIndexedString(buffer, list.number, static_cast<int32_t>(k)));
      EXPECT_EQ(std::string(buffer), list.strings[k - 1]);
    }
  }
}

TEST_F(StringListsTest, ListsHoldNoStringBeyondTheirLast) {
  for (const StringList& list : StringLists()) {
    SCOPED_TRACE("list " + std::to_string(list.number));
    char buffer[256] = "garbage";
    EXPECT_FALSE(LoadIndexedString(buffer, list.number, static_cast<int32_t>(list.strings.size() + 1)));
    EXPECT_STREQ(buffer, "");
  }
}

TEST_F(StringListsTest, StoredAsByteCountThenNulTerminatedStrings) {
  for (const ResourceSource& source : ResourceSources()) {
    for (const StringList& list : StringLists()) {
      SCOPED_TRACE(std::string(source.name) + ", list " + std::to_string(list.number));
      const auto bytes = source.find(kStringListKind, list.number);
      ASSERT_TRUE(bytes.has_value());
      ByteReader reader(*bytes);
      size_t texts = 0;
      for (const char* s : list.strings) texts += std::strlen(s) + 1;
      EXPECT_EQ(reader.CountOfRest(), texts);
      for (const char* s : list.strings) EXPECT_EQ(reader.Text(), s);
      EXPECT_EQ(reader.Remaining(), 0u);
    }
  }
}

}  // namespace
