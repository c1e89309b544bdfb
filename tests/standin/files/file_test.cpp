// File objects: status, open, length, read and close over the real file system.
#include "addon/host/HostFiles.h"
#include "tests/standin/files/FilesFixture.h"

namespace filestest {
namespace {

using FileTest = FilesTest;

const std::string kBytes("line 1\r\n\0\xB5\xFFline 2\r", 17);

TEST_F(FileTest, ReadsAFileWholeByteForByte) {
  const HostFileLocation location = LocationOf(WriteFile("whole.pal", kBytes));
  HostResult status = -1;
  HostFile file(location, kFileNotFoundFails, &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(file.Open(kFileOpenRead), 0);
  uint32_t length = 0;
  ASSERT_EQ(file.GetDataLength(&length), 0);
  ASSERT_EQ(length, kBytes.size());
  std::string block(length, '\0');
  ASSERT_EQ(file.Read(&block[0], length, &length), 0);
  EXPECT_EQ(length, kBytes.size());
  EXPECT_EQ(block, kBytes);
  EXPECT_EQ(file.Close(), 0);
}

TEST_F(FileTest, EmptyFileHasLengthZeroAndReadsNothing) {
  HostResult status = -1;
  HostFile file(LocationOf(WriteFile("empty.pal", "")), kFileNotFoundFails, &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(file.Open(kFileOpenRead), 0);
  uint32_t length = 99;
  ASSERT_EQ(file.GetDataLength(&length), 0);
  EXPECT_EQ(length, 0u);
  char block = 'x';
  EXPECT_EQ(file.Read(&block, 0, &length), 0);
  EXPECT_EQ(length, 0u);
}

TEST_F(FileTest, StatusTellsWhyAFileCannotBeUsed) {
  struct Row {
    const char* what;
    std::string path;
    HostResult status;
  };
  const Row rows[] = {
      {"missing", PathIn("missing.pal"), kHostFileNotFound},
      {"a folder", PathIn(""), kHostFileNotFound},
      {"empty location", "", kHostFileEmptyLocation},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HostResult status = 0;
    HostFile file(LocationOf(row.path), kFileNotFoundFails, &status);
    EXPECT_EQ(status, row.status);
    EXPECT_EQ(file.Open(kFileOpenRead), row.status);
  }
}

TEST_F(FileTest, OperationsOutOfOrderFail) {
  HostResult status = -1;
  HostFile file(LocationOf(WriteFile("order.pal", kBytes)), kFileNotFoundFails, &status);
  uint32_t length = 0;
  char block[4];
  EXPECT_EQ(file.GetDataLength(&length), kHostFileNotOpen);
  EXPECT_EQ(file.Read(block, 4, &length), kHostFileNotOpen);
  EXPECT_EQ(file.Close(), kHostFileNotOpen);
  EXPECT_EQ(file.Open(1), kHostFileBadMode);
}

TEST_F(FileTest, ReadingPastTheEndGivesWhatThereIs) {
  HostResult status = -1;
  HostFile file(LocationOf(WriteFile("short.pal", "abc")), kFileNotFoundFails, &status);
  ASSERT_EQ(file.Open(kFileOpenRead), 0);
  char block[8] = {};
  uint32_t length = 0;
  EXPECT_EQ(file.Read(block, sizeof block, &length), kHostFileEndOfData);
  EXPECT_EQ(length, 3u);
  EXPECT_STREQ(block, "abc");
}

// The fault sweep relies on each operation asking exactly once, in this order.
TEST_F(FileTest, EachOperationAsksTheFaultInjectionOnceAndFailsWhenTold) {
  const HostFileLocation location = LocationOf(WriteFile("faults.pal", kBytes));
  const auto run = [&](int failing) {
    standin::ResetFaults();
    standin::FailNth(standin::FaultOperation::kFile, failing);
    std::vector<HostResult> results;
    HostResult status = 0;
    HostFile file(location, kFileNotFoundFails, &status);
    results.push_back(status);
    results.push_back(file.Open(kFileOpenRead));
    uint32_t length = 0;
    results.push_back(file.GetDataLength(&length));
    std::string block(kBytes.size(), '\0');
    results.push_back(file.Read(&block[0], static_cast<uint32_t>(block.size()), &length));
    results.push_back(file.Close());
    EXPECT_EQ(standin::Calls(standin::FaultOperation::kFile), 5);
    return results;
  };
  constexpr HostResult F = kHostFileIOError;
  constexpr HostResult N = kHostFileNotOpen;
  // A failed status carries into the open; without an open file the later steps fail.
  const std::vector<HostResult> expected[] = {
      {F, F, N, N, N}, {0, F, N, N, N}, {0, 0, F, 0, 0}, {0, 0, 0, F, 0}, {0, 0, 0, 0, F}};
  for (int failing = 1; failing <= 5; ++failing) {
    SCOPED_TRACE(failing);
    EXPECT_EQ(run(failing), expected[failing - 1]);
  }
}

TEST_F(FileTest, FileObjectsAreCounted) {
  HostResult status = 0;
  {
    HostFile file(LocationOf(PathIn("none.pal")), kFileNotFoundFails, &status);
    EXPECT_EQ(standin::LiveCount("file"), 1);
  }
  EXPECT_EQ(standin::LiveCount("file"), 0);
}

}  // namespace
}  // namespace filestest
