// Both programs' saves, as the user who meets each case would run them: the palette tool's
// decode to a file and the host's attribute database of --db go through the same save, so
// each case runs with both. A link is kept and its file written, a pipe is written into, a
// read-only file and a folder that takes no new file are refused and left as they were,
// permissions and owner are kept, and names planted beside the file stay untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/badinput/ProgramFolder.h"
#include "tests/badinput/RunProgram.h"

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <fcntl.h>
#  include <sys/stat.h>
#  include <thread>
#  include <unistd.h>
#endif

namespace badinput {
namespace {

namespace fs = std::filesystem;

const std::string kPalettes = TINTARO_SOURCE_DIR "/palettes/";
// A database with nothing in it: old contents that both programs can be given.
const std::string kOldContents = R"({"format": "Tintaro attribute database", "version": 1, "attributes": []})";

// One program's save of TARGET, and what it saves there.
struct Saver {
  const char* name;
  std::function<ProgramRun(const ProgramFolder&, const std::string& target, const RunOptions&)> run;
  std::function<bool(const std::string& saved)> isSaved;
};

std::vector<Saver> Savers() {
  return {
      {"palette decode",
       [](const ProgramFolder& folder, const std::string& target, const RunOptions& options) {
         return RunProgram(PaletteProgram(), {"decode", "ral.pal", target}, folder.str(), options);
       },
       [](const std::string& saved) { return saved == ProgramFolder::Contents(kPalettes + "ral-classic.txt"); }},
      {"standin-host import --db",
       [](const ProgramFolder& folder, const std::string& target, const RunOptions& options) {
         return RunProgram(HostProgram(), {"import", "ral.pal", "--db", target, "--select", "1-3"}, folder.str(),
                           options);
       },
       [](const std::string& saved) {
         const nlohmann::json database = nlohmann::json::parse(saved, nullptr, false);
         return !database.is_discarded() && database["attributes"].size() >= 3;
       }},
  };
}

class SavingTest : public ::testing::Test {
 protected:
  // Runs `test` once for each program, in a fresh folder that holds the palette to decode.
  void ForEachSaver(const std::function<void(const Saver&, const ProgramFolder&)>& test) {
    for (const Saver& saver : Savers()) {
      SCOPED_TRACE(saver.name);
      const ProgramFolder folder(::testing::UnitTest::GetInstance()->current_test_info()->name());
      folder.File("ral.pal", ProgramFolder::Contents(kPalettes + "ral-classic.pal"));
      test(saver, folder);
    }
  }
  static void ExpectRefused(const ProgramRun& run, const std::string& message) {
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.errors.find(message), std::string::npos) << run.errors;
  }
  static std::vector<std::string> Names(const ProgramFolder& folder, const std::string& sub = "") {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / sub)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SavingTest, AFileAndAFolderInItsPlace) {
  ForEachSaver([](const Saver& saver, const ProgramFolder& folder) {
    const ProgramRun created = saver.run(folder, "new.out", {});
    EXPECT_EQ(created.exitStatus, 0) << created.errors;
    EXPECT_TRUE(saver.isSaved(ProgramFolder::Contents(folder / "new.out")));
    folder.File("old.out", kOldContents);
    const ProgramRun replaced = saver.run(folder, "old.out", {});
    EXPECT_EQ(replaced.exitStatus, 0) << replaced.errors;
    EXPECT_TRUE(saver.isSaved(ProgramFolder::Contents(folder / "old.out")));
    folder.Folder("folder.out");
    ExpectRefused(saver.run(folder, "folder.out", {}), "folder.out: Is a folder");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"folder.out", "new.out", "old.out", "ral.pal"}));
  });
}

TEST_F(SavingTest, AReadOnlyFileIsRefusedAndLeftAsItWas) {
  if (const std::string why = WhyNoUnprivilegedRun(); !why.empty()) GTEST_SKIP() << why;
  ForEachSaver([](const Saver& saver, const ProgramFolder& folder) {
    folder.File("ro.out", kOldContents);
    folder.MakeReadOnly("ro.out");
    RunOptions options;
    options.unprivileged = true;
    ExpectRefused(saver.run(folder, "ro.out", options), "cannot save ro.out: Permission denied");
    EXPECT_EQ(ProgramFolder::Contents(folder / "ro.out"), kOldContents);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"ral.pal", "ro.out"}));
  });
}

// The fixed temporary names of earlier versions: a user's own file there is kept, and a link
// planted there in a shared folder never leads the save into the file it names.
TEST_F(SavingTest, NamesPlantedBesideTheFileAreNotTouched) {
  ForEachSaver([](const Saver& saver, const ProgramFolder& folder) {
    folder.File("mine.out.tmp", "the user's own");
    folder.File("victim", "not to be written");
    std::error_code linked;
    fs::create_symlink("victim", folder / "shared.out.tmp", linked);
    EXPECT_EQ(saver.run(folder, "mine.out", {}).exitStatus, 0);
    EXPECT_EQ(saver.run(folder, "shared.out", {}).exitStatus, 0);
    EXPECT_TRUE(saver.isSaved(ProgramFolder::Contents(folder / "mine.out")));
    EXPECT_TRUE(saver.isSaved(ProgramFolder::Contents(folder / "shared.out")));
    EXPECT_EQ(ProgramFolder::Contents(folder / "mine.out.tmp"), "the user's own");
    EXPECT_EQ(ProgramFolder::Contents(folder / "victim"), "not to be written");
    std::vector<std::string> expected{"mine.out", "mine.out.tmp", "ral.pal", "shared.out", "victim"};
    if (!linked) expected.insert(expected.begin() + 4, "shared.out.tmp");
    EXPECT_EQ(Names(folder), expected);
  });
}

TEST_F(SavingTest, ALinkIsKeptAndTheFileItNamesIsWritten) {
  ForEachSaver([](const Saver& saver, const ProgramFolder& folder) {
    folder.Folder("real");
    folder.File("real/db.out", kOldContents);
    std::error_code linked;
    fs::create_symlink(fs::path("real") / "db.out", folder / "db.out", linked);
    if (linked) GTEST_SKIP() << "this system makes no symbolic link here: " << linked.message();
    EXPECT_EQ(saver.run(folder, "db.out", {}).exitStatus, 0);
    EXPECT_TRUE(fs::is_symlink(folder / "db.out"));
    EXPECT_TRUE(saver.isSaved(ProgramFolder::Contents(folder / "real/db.out")));
    EXPECT_EQ(Names(folder, "real"), std::vector<std::string>{"db.out"});
  });
}

#if !defined(_WIN32)

mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  lstat(path.c_str(), &status);
  return status.st_mode;
}

// Only the palette tool has the case: a database is read before it is saved, and a pipe is
// no database.
TEST_F(SavingTest, APipeIsWrittenIntoAndStaysAPipe) {
  const ProgramFolder folder("pipe");
  folder.File("ral.pal", ProgramFolder::Contents(kPalettes + "ral-classic.pal"));
  ASSERT_EQ(mkfifo((folder / "pipe.out").c_str(), 0666), 0);
  std::string received;
  std::thread reader([&] { received = ProgramFolder::Contents(folder / "pipe.out"); });
  const ProgramRun run = RunProgram(PaletteProgram(), {"decode", "ral.pal", "pipe.out"}, folder.str());
  // A program that never opened the pipe would leave the reader waiting for a writer.
  close(open((folder / "pipe.out").c_str(), O_WRONLY | O_NONBLOCK));
  reader.join();
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_EQ(received, ProgramFolder::Contents(kPalettes + "ral-classic.txt"));
  EXPECT_TRUE(S_ISFIFO(ModeOf(folder / "pipe.out")));
}

// Run as root, the save keeps the owner too.
TEST_F(SavingTest, PermissionsAndOwnerAreKept) {
  ForEachSaver([](const Saver& saver, const ProgramFolder& folder) {
    for (const unsigned mode : {0600u, 0640u}) {
      folder.File("kept.out", kOldContents);
      folder.SetMode("kept.out", mode);
      struct stat before {};
      stat((folder / "kept.out").c_str(), &before);
      EXPECT_EQ(saver.run(folder, "kept.out", {}).exitStatus, 0);
      struct stat after {};
      stat((folder / "kept.out").c_str(), &after);
      EXPECT_EQ(after.st_mode & 07777, mode);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_gid, before.st_gid);
      EXPECT_TRUE(saver.isSaved(ProgramFolder::Contents(folder / "kept.out")));
    }
  });
}

TEST_F(SavingTest, AFolderThatTakesNoNewFileIsRefusedAndItsFileLeftAsItWas) {
  if (const std::string why = WhyNoUnprivilegedRun(); !why.empty()) GTEST_SKIP() << why;
  ForEachSaver([](const Saver& saver, const ProgramFolder& folder) {
    folder.Folder("locked");
    folder.File("locked/db.out", kOldContents);
    folder.SetMode("locked", 0555);
    RunOptions options;
    options.unprivileged = true;
    ExpectRefused(saver.run(folder, "locked/db.out", options),
                  "cannot save locked/db.out: Permission denied (its folder takes no new file)");
    EXPECT_EQ(ProgramFolder::Contents(folder / "locked/db.out"), kOldContents);
    EXPECT_EQ(Names(folder, "locked"), std::vector<std::string>{"db.out"});
  });
}

TEST_F(SavingTest, AFullDeviceIsNamedWithItsReasonAndStaysADevice) {
  const ProgramFolder folder("full-device");
  folder.File("ral.pal", ProgramFolder::Contents(kPalettes + "ral-classic.pal"));
  ExpectRefused(RunProgram(PaletteProgram(), {"decode", "ral.pal", "/dev/full"}, folder.str()),
                "palette: cannot save /dev/full: No space left on device");
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full")));
  const ProgramRun discarded = RunProgram(PaletteProgram(), {"decode", "ral.pal", "/dev/null"}, folder.str());
  EXPECT_EQ(discarded.exitStatus, 0) << discarded.errors;
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null")));
}

#else

TEST_F(SavingTest, TheNulDeviceIsWrittenInPlace) {
  const ProgramFolder folder("nul-device");
  folder.File("ral.pal", ProgramFolder::Contents(kPalettes + "ral-classic.pal"));
  const ProgramRun run = RunProgram(PaletteProgram(), {"decode", "ral.pal", "NUL"}, folder.str());
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_EQ(Names(folder), std::vector<std::string>{"ral.pal"});
}

#endif

}  // namespace
}  // namespace badinput
