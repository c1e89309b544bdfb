// A save over system calls that fail where the real ones seldom do: the temporary file is
// synced before it is renamed over the file, and a create, write, sync or rename that fails
// fails the save with its reason, leaving the old file and no temporary one.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "common/SaveCalls.h"
#include "common/WholeFile.h"
#include "tests/common/FolderTest.h"

namespace {

using standin::ActiveSaveCalls;
using standin::FileFault;
using standin::FileOutcome;
using standin::SaveCalls;
using standin::ScopedSaveCalls;
using standin::SystemSaveCalls;
using SaveCallsTest = testsupport::FolderTest;

// What the calls made, in order, and the one that is to fail; the table's entries are plain
// functions, so they reach these through statics.
std::vector<std::string> made;
std::string failing;

bool Fails(const char* call) {
  made.push_back(call);
  return failing == call;
}

#if defined(_WIN32)
BOOL Refused() {
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}
const SaveCalls kWatched = {
    [](const wchar_t* name) { return Fails("create") ? (Refused(), INVALID_HANDLE_VALUE) : SystemSaveCalls().create(name); },
    [](HANDLE file, const void* data, DWORD size, DWORD* wrote) {
      return Fails("write") ? Refused() : SystemSaveCalls().write(file, data, size, wrote);
    },
    [](HANDLE file) { return Fails("sync") ? Refused() : SystemSaveCalls().sync(file); },
    [](const wchar_t* from, const wchar_t* to) { return Fails("rename") ? Refused() : SystemSaveCalls().rename(from, to); },
};
#else
int Refused() {
  errno = ENOSPC;
  return -1;
}
const SaveCalls kWatched = {
    [](int folder, const char* name, int flags, mode_t mode) {
      return Fails("create") ? Refused() : SystemSaveCalls().create(folder, name, flags, mode);
    },
    [](int fd, const void* data, size_t size) {
      return Fails("write") ? static_cast<ssize_t>(Refused()) : SystemSaveCalls().write(fd, data, size);
    },
    [](int fd) { return Fails("sync") ? Refused() : SystemSaveCalls().sync(fd); },
    [](int folder, const char* from, const char* to) {
      return Fails("rename") ? Refused() : SystemSaveCalls().rename(folder, from, to);
    },
};
#endif

// The calls one save made, a run of writes told once.
std::vector<std::string> Save(const std::filesystem::path& file, const std::string& bytes, const std::string& fail,
                              FileOutcome* outcome) {
  made.clear();
  failing = fail;
  {
    ScopedSaveCalls watched(kWatched);
    *outcome = standin::WriteWholeFile(file, bytes);
  }
  std::vector<std::string> calls;
  for (const std::string& call : made)
    if (calls.empty() || calls.back() != call || call != "write") calls.push_back(call);
  return calls;
}

// A rename that outlasts a power cut needs the new contents on the disk before it: without
// the sync, the name could hold a file of nothing after a crash.
TEST_F(SaveCallsTest, TheTemporaryFileIsWrittenAndSyncedBeforeItIsRenamed) {
  const std::filesystem::path file = Plant("db.json", "old");
  FileOutcome outcome;
  const std::vector<std::string> calls = Save(file, "new", "", &outcome);
  ASSERT_TRUE(outcome) << outcome.message;
  ASSERT_GE(calls.size(), 4u);
  // The folder is synced after the rename on POSIX systems; Windows writes the move through.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
            (std::vector<std::string>{"create", "write", "sync", "rename"}));
  EXPECT_EQ(Contents(file), "new");
  EXPECT_EQ(ActiveSaveCalls().sync, SystemSaveCalls().sync) << "the table is the system's again";
}

TEST_F(SaveCallsTest, AFailingCallFailsTheSaveAndLeavesTheOldFileAlone) {
  const std::filesystem::path file = Plant("db.json", "old");
  for (const char* call : {"create", "write", "sync", "rename"}) {
    SCOPED_TRACE(call);
    FileOutcome outcome;
    const std::vector<std::string> calls = Save(file, "new", call, &outcome);
    ExpectFailure(outcome, FileFault::kNoSpace, "cannot save " + file.string() + ": No space left on device");
    EXPECT_EQ(calls.back(), call) << "nothing is called after the failing call";
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(Names(), (std::set<std::string>{"db.json"}));
  }
}

}  // namespace
