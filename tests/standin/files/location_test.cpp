// File locations, their last local names, and the path text they are written into.
#include <cstring>
#include "addon/host/HostFiles.h"
#include "tests/standin/files/FilesFixture.h"

namespace filestest {
namespace {

using LocationTest = FilesTest;

TEST_F(LocationTest, EmptyLocationWritesAPathTextThatStandsForNone) {
  HostFileLocation empty;
  EXPECT_TRUE(empty.IsEmpty());
  HostPathText path;
  EXPECT_EQ(empty.ToPath(&path), kHostFileEmptyLocation);
  EXPECT_EQ(path.Get(), nullptr);
  EXPECT_TRUE(HostFileLocation(path).IsEmpty());
}

TEST_F(LocationTest, FreshPathTextIsAnEmptyTextWithoutBlock) {
  HostPathText path;
  ASSERT_NE(path.Get(), nullptr);
  EXPECT_STREQ(path.Get(), "");
  EXPECT_EQ(path.longText, nullptr);
  EXPECT_TRUE(path.hasText);
}

TEST_F(LocationTest, PathTextRoundTripsShortAndLongPaths) {
  struct Row {
    size_t length;
    bool inBlock;
  };
  for (const Row row : {Row{1, false}, Row{255, false}, Row{256, true}, Row{300, true}}) {
    SCOPED_TRACE(row.length);
    const std::string written(row.length, 'p');
    const HostFileLocation location = LocationOf(written);
    {
      HostPathText path;
      ASSERT_EQ(location.ToPath(&path), 0);
      EXPECT_EQ(path.Get(), written);
      EXPECT_EQ(path.longText != nullptr, row.inBlock);
      EXPECT_EQ(standin::LiveCount("path block"), row.inBlock ? 1 : 0);
      EXPECT_EQ(HostFileLibrary::PathOf(HostFileLocation(path)), written);
    }
    EXPECT_EQ(standin::LiveCount("path block"), 0);
  }
}

TEST_F(LocationTest, WritingAgainReleasesTheEarlierBlock) {
  HostPathText path;
  ASSERT_EQ(LocationOf(std::string(400, 'a')).ToPath(&path), 0);
  ASSERT_EQ(LocationOf("short").ToPath(&path), 0);
  EXPECT_EQ(path.longText, nullptr);
  EXPECT_STREQ(path.Get(), "short");
  EXPECT_EQ(standin::LiveCount("path block"), 0);
}

TEST_F(LocationTest, CopiesAreIndependentAndCounted) {
  HostFileLocation original = LocationOf("a/b.pal");
  HostFileLocation copy(original);
  HostFileLocation assigned;
  assigned = original;
  HostFileLibrary::SetPath(&original, "c/d.pal");
  EXPECT_EQ(HostFileLibrary::PathOf(copy), "a/b.pal");
  EXPECT_EQ(HostFileLibrary::PathOf(assigned), "a/b.pal");
  EXPECT_EQ(standin::LiveCount("file location"), 3);
}

TEST_F(LocationTest, LastLocalNameIsTheLastComponent) {
  struct Row {
    const char* path;
    const char* name;
  };
  const Row rows[] = {
      {"colours.pal", "colours.pal"},
      {"/tmp/a/ral classic.pal", "ral classic.pal"},
      {"dir/", ""},
#if defined(_WIN32)
      {"C:\\Palettes\\ral.pal", "ral.pal"},
#endif
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    HostFileName name;
    ASSERT_EQ(LocationOf(row.path).GetLastLocalName(&name), 0);
    const HostWideText wide(name);
    const HostEightBitText text(wide, 0, kWholeText, kDefaultCharCode, kConversionReplace);
    EXPECT_STREQ(text.Get(), row.name);
  }
}

TEST_F(LocationTest, LastLocalNameOfAnEmptyLocationFailsAndLeavesTheNameEmpty) {
  HostFileName name;
  EXPECT_EQ(HostFileLocation().GetLastLocalName(&name), kHostFileEmptyLocation);
  const HostWideText wide(name);
  EXPECT_EQ(wide.GetLength(), 0u);
}

TEST_F(LocationTest, InjectedFaultsFailPathAndNameOperations) {
  const HostFileLocation location = LocationOf("x/y.pal");
  HostPathText path;
  standin::FailNth(standin::FaultOperation::kFile, 1);
  EXPECT_EQ(location.ToPath(&path), kHostFileIOError);
  EXPECT_EQ(path.Get(), nullptr);
  HostFileName name;
  standin::FailNth(standin::FaultOperation::kFile, 1);
  EXPECT_EQ(location.GetLastLocalName(&name), kHostFileIOError);
  EXPECT_EQ(standin::Calls(standin::FaultOperation::kFile), 2);
}

}  // namespace
}  // namespace filestest
