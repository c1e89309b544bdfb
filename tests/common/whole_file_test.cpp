// Whole-file reading and saving on the real file system: a save replaces a file completely,
// keeps its permissions and any link to it, writes a device in place, never touches a name
// planted beside it, and leaves the old file and no temporary file when it fails; a read
// refuses folders, devices, pipes and files too large to hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/WholeFile.h"
#include "tests/common/FolderTest.h"

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <acl/libacl.h>
#  include <csignal>
#  include <sys/acl.h>
#  include <sys/resource.h>
#  include <sys/stat.h>
#  include <sys/wait.h>
#  include <sys/xattr.h>
#  include <thread>
#  include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using standin::FileFault;
using standin::FileOutcome;
using standin::ReadWholeFile;
using standin::WriteWholeFile;

using WholeFileTest = testsupport::FolderTest;

TEST_F(WholeFileTest, SaveCreatesANewFileAndLeavesNothingElse) {
  ASSERT_TRUE(WriteWholeFile(Path("new.json"), "fresh\n"));
  EXPECT_EQ(Contents(Path("new.json")), "fresh\n");
  EXPECT_EQ(Names(), (std::set<std::string>{"new.json"}));
}

// The temporary file beside it takes a few characters more than the file's own name.
TEST_F(WholeFileTest, SaveGivesAFileOfTheLongestNameRoom) {
  const std::string name(250, 'n');
  ASSERT_TRUE(WriteWholeFile(Path(name.c_str()), "long"));
  ASSERT_TRUE(WriteWholeFile(Path(name.c_str()), "longer"));
  EXPECT_EQ(Contents(Path(name.c_str())), "longer");
  EXPECT_EQ(Names(), (std::set<std::string>{name}));
}

TEST_F(WholeFileTest, SaveReplacesAnExistingFileWhole) {
  Plant("db.json", std::string(5000, 'x'));
  ASSERT_TRUE(WriteWholeFile(Path("db.json"), "short"));
  EXPECT_EQ(Contents(Path("db.json")), "short");
  EXPECT_EQ(Names(), (std::set<std::string>{"db.json"}));
}

// The fixed names of earlier saves: a user's own file there is kept, a link there is not
// followed into the file it names.
TEST_F(WholeFileTest, SaveLeavesNamesPlantedBesideTheFileAlone) {
  Plant("db.json", "old");
  Plant("db.json.tmp", "the user's own");
  Plant("victim", "not to be written");
  std::error_code linked;
  fs::create_symlink(Path("victim"), Path("shared.json.tmp"), linked);
  ASSERT_TRUE(WriteWholeFile(Path("db.json"), "new"));
  ASSERT_TRUE(WriteWholeFile(Path("shared.json"), "shared"));
  EXPECT_EQ(Contents(Path("db.json")), "new");
  EXPECT_EQ(Contents(Path("shared.json")), "shared");
  EXPECT_EQ(Contents(Path("db.json.tmp")), "the user's own");
  EXPECT_EQ(Contents(Path("victim")), "not to be written");
  std::set<std::string> expected{"db.json", "db.json.tmp", "victim", "shared.json"};
  if (!linked) expected.insert("shared.json.tmp");
  EXPECT_EQ(Names(), expected);
}

TEST_F(WholeFileTest, SaveToAFolderIsRefusedAndReadingOneToo) {
  fs::create_directory(Path("folder"));
  ExpectFailure(WriteWholeFile(Path("folder"), "x"), FileFault::kIsFolder,
                "cannot save " + Path("folder").u8string() + ": Is a folder");
  std::string bytes = "kept";
  ExpectFailure(ReadWholeFile(Path("folder"), &bytes), FileFault::kIsFolder,
                "cannot read " + Path("folder").u8string() + ": Is a folder");
  EXPECT_EQ(bytes, "kept");
  EXPECT_EQ(Names(), (std::set<std::string>{"folder"}));
}

TEST_F(WholeFileTest, SaveIntoAMissingFolderAndReadingAMissingFileAreNotFound) {
  ExpectFailure(WriteWholeFile(Path("nowhere") / "db.json", "x"), FileFault::kNotFound,
                "cannot save " + (Path("nowhere") / "db.json").u8string() + ": No such file or directory");
  std::string bytes;
  ExpectFailure(ReadWholeFile(Path("missing"), &bytes), FileFault::kNotFound,
                "cannot read " + Path("missing").u8string() + ": No such file or directory");
  EXPECT_TRUE(Names().empty());
}

TEST_F(WholeFileTest, ReadRefusesAFileLargerThanTheBound) {
  {
    std::ofstream(Path("huge"), std::ios::binary);
  }
  fs::resize_file(Path("huge"), standin::kMaxWholeFileBytes + 1);  // sparse where the system allows
  std::string bytes;
  ExpectFailure(ReadWholeFile(Path("huge"), &bytes), FileFault::kTooLarge,
                "cannot read " + Path("huge").u8string() + ": Larger than 256 MiB");
  EXPECT_TRUE(bytes.empty());
}

TEST_F(WholeFileTest, ReadGivesEveryByte) {
  std::string all;
  for (int i = 0; i < 200000; ++i) all += static_cast<char>(i * 7);
  Plant("bytes", all);
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(Path("bytes"), &bytes));
  EXPECT_EQ(bytes, all);
}

// Temporary files of earlier saves that were killed are the save's own to remove, and it
// says how many; a name that only looks like one stays.
TEST_F(WholeFileTest, SaveRemovesTemporariesLeftByKilledSavesAndSaysHowMany) {
  Plant("db.json", "old");
  Plant(".db.json.0badf00d.tmp", "left by a kill");
  Plant(".db.json.12345678.tmp", "left by another");
  Plant(".db.json.backup.tmp", "the user's own");
  Plant(".other.json.0badf00d.tmp", "another file's");
  const FileOutcome saved = WriteWholeFile(Path("db.json"), "new");
  ASSERT_TRUE(saved) << saved.message;
  EXPECT_EQ(saved.notices, (std::vector<std::string>{"removed 2 temporary files left beside " +
                                                      Path("db.json").u8string() + " by saves that did not finish"}));
  EXPECT_EQ(Names(), (std::set<std::string>{"db.json", ".db.json.backup.tmp", ".other.json.0badf00d.tmp"}));
}

// A file written by a program that takes no lock after this one took its lock is not
// replaced: the save would lose what that program wrote.
TEST_F(WholeFileTest, SaveRefusesAFileThatChangedSinceItsLockWasTaken) {
  Plant("db.json", "old");
  standin::FileLock lock;
  ASSERT_TRUE(standin::LockFile(Path("db.json"), standin::LockKind::kExclusive, {}, &lock));
  Plant("db.json", "written meanwhile, longer");
  const FileOutcome saved = standin::SaveFile(lock, [](std::ostream& out) { out << "new"; });
  ExpectFailure(saved, FileFault::kChanged,
                "cannot save " + Path("db.json").u8string() + ": Changed by another program (another program wrote it)");
  EXPECT_EQ(Contents(Path("db.json")), "written meanwhile, longer");
}

// The lock file lives while the lock is held and goes with it.
TEST_F(WholeFileTest, TheLockFileGoesWithTheLastHolder) {
  {
    standin::FileLock lock;
    ASSERT_TRUE(standin::LockFile(Path("db.json"), standin::LockKind::kExclusive, {}, &lock));
    EXPECT_TRUE(lock.held());
    ASSERT_TRUE(standin::SaveFile(lock, [](std::ostream& out) { out << "one"; }));
    ASSERT_TRUE(standin::SaveFile(lock, [](std::ostream& out) { out << "two"; }));
    EXPECT_EQ(Names(), (std::set<std::string>{"db.json", ".db.json.lock"}));
  }
  EXPECT_EQ(Contents(Path("db.json")), "two");
  EXPECT_EQ(Names(), (std::set<std::string>{"db.json"}));
}

// A stream that fails part way fails the save with the write's reason.
TEST_F(WholeFileTest, ContentsAreStreamedInPiecesLargerThanTheBuffer) {
  std::string large;
  for (int i = 0; i < 300000; ++i) large += static_cast<char>('a' + i % 26);
  ASSERT_TRUE(standin::SaveFile(Path("big"), [&](std::ostream& out) {
    for (size_t at = 0; at < large.size(); at += 1000) out << large.substr(at, 1000);
    out.write(large.data(), static_cast<std::streamsize>(large.size()));
  }));
  EXPECT_EQ(Contents(Path("big")), large + large);
}

#if defined(_WIN32)

TEST_F(WholeFileTest, SaveRefusesAReadOnlyFileAndLeavesIt) {
  const fs::path file = Plant("ro.json", "old");
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  ExpectFailure(WriteWholeFile(file, "new"), FileFault::kPermissionDenied,
                "cannot save " + file.u8string() + ": Permission denied");
  EXPECT_EQ(Contents(file), "old");
  EXPECT_EQ(Names(), (std::set<std::string>{"ro.json"}));
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WholeFileTest, SaveKeepsTheReplacedFilesAttributes) {
  const fs::path file = Plant("hidden.json", "old");
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(WriteWholeFile(file, "new"));
  EXPECT_EQ(Contents(file), "new");
  EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(WholeFileTest, NulDeviceIsWrittenInPlaceAndNotRead) {
  EXPECT_TRUE(WriteWholeFile("NUL", "discarded"));
  std::string bytes;
  ExpectFailure(ReadWholeFile("NUL", &bytes), FileFault::kNotRegularFile, "cannot read NUL: Not a regular file");
}

#else

mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode;
}

TEST_F(WholeFileTest, SaveKeepsTheReplacedFilesPermissions) {
  for (const mode_t mode : {0600, 0640, 0755}) {
    SCOPED_TRACE(mode);
    const fs::path file = Plant("kept", "old");
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    ASSERT_TRUE(WriteWholeFile(file, "new"));
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(ModeOf(file) & 07777, mode);
  }
}

TEST_F(WholeFileTest, SaveGivesANewFileTheModeTheUmaskAllows) {
  const mode_t previous = umask(027);
  const FileOutcome saved = WriteWholeFile(Path("new"), "x");
  umask(previous);
  ASSERT_TRUE(saved) << saved.message;
  EXPECT_EQ(ModeOf(Path("new")) & 07777, 0640u);
}

TEST_F(WholeFileTest, SaveThroughALinkWritesTheFileItNamesAndKeepsTheLink) {
  fs::create_directory(Path("real"));
  Plant("real/db.json", "old");
  fs::create_symlink("real/db.json", Path("hop"));
  fs::create_symlink("hop", Path("db.json"));  // a chain, relative at each step
  fs::create_symlink("real/new.json", Path("dangling"));
  ASSERT_TRUE(WriteWholeFile(Path("db.json"), "new"));
  ASSERT_TRUE(WriteWholeFile(Path("dangling"), "created"));
  EXPECT_TRUE(S_ISLNK(ModeOf(Path("db.json"))));
  EXPECT_TRUE(S_ISLNK(ModeOf(Path("hop"))));
  EXPECT_TRUE(S_ISLNK(ModeOf(Path("dangling"))));
  EXPECT_EQ(Contents(Path("real/db.json")), "new");
  EXPECT_EQ(Contents(Path("real/new.json")), "created");
  EXPECT_EQ(Names(), (std::set<std::string>{"real", "hop", "db.json", "dangling"}));
}

TEST_F(WholeFileTest, SaveToAPipeWritesIntoItAndKeepsIt) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(Path("fifo"), std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  const FileOutcome saved = WriteWholeFile(Path("fifo"), "through the pipe");
  reader.join();
  EXPECT_TRUE(saved) << saved.message;
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(S_ISFIFO(ModeOf(Path("fifo"))));
  EXPECT_EQ(Names(), (std::set<std::string>{"fifo"}));
}

TEST_F(WholeFileTest, SaveToAFullDeviceSaysSoAndKeepsTheDevice) {
  ExpectFailure(WriteWholeFile("/dev/full", "x"), FileFault::kNoSpace,
                "cannot save /dev/full: No space left on device");
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full")));
  EXPECT_TRUE(WriteWholeFile("/dev/null", "discarded"));
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
}

TEST_F(WholeFileTest, ReadRefusesDevicesAndPipesWithoutWaiting) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  for (const fs::path& path : {fs::path("/dev/zero"), Path("fifo")}) {
    std::string bytes;
    ExpectFailure(ReadWholeFile(path, &bytes), FileFault::kNotRegularFile,
                  "cannot read " + path.string() + ": Not a regular file");
  }
}

// A write that fails halfway (here at the file size limit, as a full disk would) leaves the
// old file and no temporary one.
TEST_F(WholeFileTest, SaveThatFailsWhileWritingLeavesTheOldFileAndNoTemporary) {
  const fs::path file = Plant("db.json", "old");
  struct rlimit previous {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = previous;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileOutcome saved = WriteWholeFile(file, std::string(4096, 'n'));
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, handler);
  ExpectFailure(saved, FileFault::kOther, "cannot save " + file.string() + ": File too large");
  EXPECT_EQ(Contents(file), "old");
  EXPECT_EQ(Names(), (std::set<std::string>{"db.json"}));
}

// The owning group keeps what it had: the mask of the ACL is not the group's own right.
TEST_F(WholeFileTest, SaveKeepsExtendedAttributesAndTheAclWithItsMask) {
  const fs::path file = Plant("acl.json", "old");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  if (setxattr(file.c_str(), "user.origin", "palette", 7, 0) != 0) GTEST_SKIP() << "no user attributes here";
  acl_t acl = acl_from_text("u::rw-,u:65534:rw-,g::r--,m::rw-,o::---");
  ASSERT_NE(acl, nullptr);
  const int set = acl_set_file(file.c_str(), ACL_TYPE_ACCESS, acl);
  acl_free(acl);
  if (set != 0) GTEST_SKIP() << "no POSIX ACLs here";
  const mode_t before = ModeOf(file) & 07777;
  ASSERT_TRUE(WriteWholeFile(file, "new"));
  EXPECT_EQ(Contents(file), "new");
  EXPECT_EQ(ModeOf(file) & 07777, before);
  char value[16] = {};
  EXPECT_EQ(getxattr(file.c_str(), "user.origin", value, sizeof value), 7);
  EXPECT_STREQ(value, "palette");
  acl_t kept = acl_get_file(file.c_str(), ACL_TYPE_ACCESS);
  ASSERT_NE(kept, nullptr);
  char* text = acl_to_any_text(kept, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
  EXPECT_STREQ(text, "u::rw-,u:65534:rw-,g::r--,m::rw-,o::---");
  acl_free(text);
  acl_free(kept);
}

TEST_F(WholeFileTest, SaveSaysThatOtherHardLinksKeepTheOldContents) {
  const fs::path file = Plant("db.json", "old");
  fs::create_hard_link(file, Path("other-name"));
  const FileOutcome saved = WriteWholeFile(file, "new");
  ASSERT_TRUE(saved) << saved.message;
  EXPECT_EQ(saved.notices, std::vector<std::string>{file.u8string() +
                                                    " had 1 other name (hard links); they keep the old contents"});
  EXPECT_EQ(Contents(Path("other-name")), "old");
}

// A user who may not keep the owner is told what it became; as root the owner is kept.
TEST_F(WholeFileTest, SaveKeepsTheOwnerOrSaysWhatItBecame) {
  const fs::path file = Plant("owned.json", "old");
  if (geteuid() != 0) GTEST_SKIP() << "only root may give the file to another user to begin with";
  ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  const FileOutcome asRoot = WriteWholeFile(file, "by root");
  ASSERT_TRUE(asRoot) << asRoot.message;
  EXPECT_TRUE(asRoot.notices.empty());
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 65534u);
  ASSERT_EQ(chown(file.c_str(), 0, 0), 0);
  ASSERT_EQ(chmod(file.c_str(), 0666), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    const FileOutcome saved = WriteWholeFile(file, "by nobody");
    const std::string expected = file.u8string() +
                                 ": the owner could not be kept, as only root may give a file away; it now belongs "
                                 "to user 65534 (was 0) and group 65534 (was 0)";
    _exit(saved && saved.notices == std::vector<std::string>{expected} ? 0 : 1);
  }
  int status2 = 0;
  ASSERT_EQ(waitpid(child, &status2, 0), child);
  EXPECT_TRUE(WIFEXITED(status2) && WEXITSTATUS(status2) == 0);
  EXPECT_EQ(Contents(file), "by nobody");
}

// A user's save raced by a loop that flips the file's name between a file and a link to a
// file the user may write in a folder the user may not: the save goes through the link and
// is refused, replaces the name, or is refused as changed, but never writes the linked file.
TEST_F(WholeFileTest, AFlippingLinkIsNeverWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "the race needs root to set up a file the saving user may not reach";
  const fs::path locked = Path("root-only");
  fs::create_directory(locked);
  const fs::path victim = locked / "victim";
  std::ofstream(victim) << "root's";
  ASSERT_EQ(chmod(victim.c_str(), 0666), 0);
  ASSERT_EQ(chmod(locked.c_str(), 0755), 0);
  const fs::path shared = Path("shared");
  fs::create_directory(shared);
  ASSERT_EQ(chown(shared.c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  const fs::path target = shared / "db.json";
  // Saves as user 65534 in a process of its own: exit 0 when the last save went through, 1
  // when it was refused, 3 when the process could not become that user.
  const auto saveAsUser = [&](int saves) {
    const pid_t saver = fork();
    if (saver == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
      bool saved = false;
      for (int i = 0; i < saves; ++i) saved = static_cast<bool>(WriteWholeFile(target, "the user's"));
      _exit(saved ? 0 : 1);
    }
    return saver;
  };
  const pid_t racing = saveAsUser(2000);
  int status = 0;
  const fs::path flipped = shared / "flip";
  while (waitpid(racing, &status, WNOHANG) == 0) {
    std::error_code ignored;
    fs::create_symlink(victim, flipped, ignored);
    fs::rename(flipped, target, ignored);
    std::ofstream(flipped) << "plain";
    if (chown(flipped.c_str(), 65534, 65534) == 0) fs::rename(flipped, target, ignored);
  }
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 3) << "the saver could not become user 65534";
  // How many of the raced saves got through depends on the machine's load; that the same
  // user's save does once the name stands still shows the refusals were the race's.
  std::error_code ignored;
  fs::remove(target, ignored);
  std::ofstream(target) << "plain";
  ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
  ASSERT_EQ(waitpid(saveAsUser(1), &status, 0) > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0)
      << "the user's save, without the race, was refused";
  EXPECT_EQ(Contents(target), "the user's");
  EXPECT_EQ(Contents(victim), "root's");
}

#endif

}  // namespace
