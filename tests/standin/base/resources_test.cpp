// Resource modules and string lists over in-memory modules: ids, the active module, finding
// resources, LoadIndexedString's missing strings, and damaged sizes that must not be read past.
#include <cstring>
#include <string>
#include <gtest/gtest.h>
#include "addon/host/HostResources.h"
#include "standin/base/StandinControl.h"
#include "tests/standin/base/InMemoryModule.h"

namespace {

using basetest::ActiveModule;
using basetest::InMemoryModule;
using basetest::StringListBytes;
using basetest::WithCount;

TEST(ResourceModulesTest, NoModuleIsActiveUntilOneIsMade) {
  // Every other test restores the module it found active.
  EXPECT_EQ(GetActiveResourceModule(), kNoResourceModule);
}

TEST(ResourceModulesTest, IdsCountUpFromOneAndActivationReturnsThePrevious) {
  InMemoryModule first({});
  InMemoryModule second({});
  EXPECT_GE(first.id(), 1);
  EXPECT_GT(second.id(), first.id());
  const HostResModuleId before = SetActiveResourceModule(first.id());
  EXPECT_EQ(SetActiveResourceModule(second.id()), first.id());
  EXPECT_EQ(GetActiveResourceModule(), second.id());
  EXPECT_EQ(SetActiveResourceModule(before), second.id());
}

TEST(ResourceModulesTest, RemovingTheActiveModuleLeavesNoneActive) {
  const HostResModuleId before = GetActiveResourceModule();
  HostResModuleId removed = kNoResourceModule;
  {
    InMemoryModule other({});
    InMemoryModule module({});
    removed = module.id();
    SetActiveResourceModule(other.id());
    RemoveResourceModule(module.id());
    EXPECT_EQ(GetActiveResourceModule(), other.id()) << "another module stays active";
    SetActiveResourceModule(other.id());
    RemoveResourceModule(other.id());
    EXPECT_EQ(GetActiveResourceModule(), kNoResourceModule);
  }
  InMemoryModule next({});
  EXPECT_GT(next.id(), removed) << "ids are not reused";
  SetActiveResourceModule(before);
}

TEST(ResourceModulesTest, NullInstanceGetsNoId) { EXPECT_EQ(AddResourceModule(nullptr), kNoResourceModule); }

#if !defined(_WIN32)
TEST(ResourceModulesTest, LinuxInstanceIsTheModulesTable) {
  const std::string list = StringListBytes({"one"});
  const HostResourceEntry entry{kResourceKindStringList, 5, kResourceLanguage,
                                reinterpret_cast<const uint8_t*>(list.data()),
                                static_cast<uint32_t>(list.size())};
  HostResourceTable table{1, &entry};
  const HostResModuleId id = AddResourceModule(&table);
  ActiveModule active(id);
  char buffer[256];
  EXPECT_TRUE(LoadIndexedString(buffer, 5, 1));
  EXPECT_STREQ(buffer, "one");
  RemoveResourceModule(id);
}
#endif

TEST(ResourceModulesTest, FindsResourcesByKindAndNumberWithTheirCount) {
  const std::string list = StringListBytes({"a", "b"});
  InMemoryModule module({{kResourceKindStringList, 32000, list},
                         {kResourceKindAlert, 32000, WithCount("xy")}});
  ActiveModule active(module.id());
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(standin::FindModuleResource(kResourceKindStringList, 32000, kActiveResourceModule, &data, &size));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), size), list);
  ASSERT_TRUE(standin::FindModuleResource(kResourceKindAlert, 32000, module.id(), &data, &size));
  EXPECT_EQ(size, 6u);
  EXPECT_FALSE(standin::FindModuleResource(kResourceKindDialog, 32000, kActiveResourceModule, &data, &size));
  EXPECT_FALSE(standin::FindModuleResource(kResourceKindAlert, 32001, kActiveResourceModule, &data, &size));
  EXPECT_FALSE(standin::FindModuleResource(kResourceKindAlert, 32000, module.id() + 1000, &data, &size));
}

TEST(ResourceModulesTest, ResourcesOfAnInactiveModuleAreNotLoaded) {
  InMemoryModule module({{kResourceKindStringList, 1, StringListBytes({"hidden"})}});
  const HostResModuleId before = SetActiveResourceModule(kNoResourceModule);
  char buffer[256] = "old";
  EXPECT_FALSE(LoadIndexedString(buffer, 1, 1));
  EXPECT_STREQ(buffer, "");
  SetActiveResourceModule(before);
}

struct StringCase {
  const char* what;
  std::string resource;
  int32_t index;
  const char* expected;  // nullptr: missing
};

TEST(StringListsTest, LoadIndexedStringReadsOnlyWhatTheResourceHolds) {
  const std::string full = StringListBytes({"Tintaro", "", "\xD4\xE0\xE9\xEB", "pal"});
  const StringCase cases[] = {
      {"first string", full, 1, "Tintaro"},
      {"empty string", full, 2, ""},
      {"code page 1251 text", full, 3, "\xD4\xE0\xE9\xEB"},
      {"last string", full, 4, "pal"},
      {"index 0", full, 0, nullptr},
      {"negative index", full, -1, nullptr},
      {"one past the last", full, 5, nullptr},
      {"count claims more than is there", full.substr(0, full.size() - 1), 1, nullptr},
      {"count alone, shorter than 4 bytes", std::string("\x02\x00", 2), 1, nullptr},
      {"empty resource", std::string(), 1, nullptr},
      // The count ends the list before the last NUL: its last string is unterminated.
      {"count cuts the last NUL off", WithCount(std::string("ab\0cd", 5)), 2, nullptr},
      {"string before the cut is fine", WithCount(std::string("ab\0cd", 5)), 1, "ab"},
      {"bytes after the count are not read", WithCount("x") + std::string("\0y\0", 3), 1, nullptr},
  };
  for (const StringCase& row : cases) {
    SCOPED_TRACE(row.what);
    InMemoryModule module({{kResourceKindStringList, 32550, row.resource}});
    ActiveModule active(module.id());
    char buffer[256];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LoadIndexedString(buffer, 32550, row.index), row.expected != nullptr);
    EXPECT_STREQ(buffer, row.expected != nullptr ? row.expected : "");
  }
}

TEST(StringListsTest, MissingListLeavesBufferEmpty) {
  InMemoryModule module({{kResourceKindStringList, 1, StringListBytes({"a"})}});
  ActiveModule active(module.id());
  char buffer[256] = "old";
  EXPECT_FALSE(LoadIndexedString(buffer, 2, 1));
  EXPECT_STREQ(buffer, "");
}

TEST(StringListsTest, OverlongStringIsCutToTheHostsStringSize) {
  const std::string text(400, 'w');
  InMemoryModule module({{kResourceKindStringList, 1, StringListBytes({text})}});
  ActiveModule active(module.id());
  char buffer[256];
  EXPECT_TRUE(LoadIndexedString(buffer, 1, 1));
  EXPECT_EQ(std::string(buffer), text.substr(0, 255));
}

}  // namespace
