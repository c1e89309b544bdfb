// The errors both programs must tell, as a user meets them: a damaged or unreachable
// database, a folder, a device or a file without permission where a file belongs, output that
// cannot be written, and the command-line forms that used to mislead. Each is exit 2 with a
// message that names the file and the reason, and leaves every file as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/badinput/ProgramFolder.h"
#include "tests/badinput/RunProgram.h"

#if !defined(_WIN32)
#  include <sys/stat.h>
#endif

namespace badinput {
namespace {

const std::string kPalettes = TINTARO_SOURCE_DIR "/palettes/";
const std::string kBadFiles = TINTARO_SOURCE_DIR "/tests/badinput/files/";

struct ErrorCase {
  const char* name;
  bool palette;  // false: the host program
  std::vector<std::string> arguments;
  RunOptions options;
  std::string message;  // a part of standard error
};

class ErrorsTest : public ::testing::Test {
 protected:
  ErrorsTest() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    folder_.File("ral.pal", ProgramFolder::Contents(kPalettes + "ral-classic.pal"));
    folder_.File("ral.txt", ProgramFolder::Contents(kPalettes + "ral-classic.txt"));
  }

  // Every case fails with exit 2 and its message, and writes no report.
  void ExpectEach(const std::vector<ErrorCase>& cases) {
    for (const ErrorCase& c : cases) {
      SCOPED_TRACE(c.name);
      const ProgramRun run =
          RunProgram(c.palette ? PaletteProgram() : HostProgram(), c.arguments, folder_.str(), c.options);
      EXPECT_EQ(run.exitStatus, 2) << run.errors;
      EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
      if (c.options.output == Output::kCaptured) {
        EXPECT_EQ(run.output, "");
      }
    }
  }

  ProgramFolder folder_;
};

TEST_F(ErrorsTest, ADamagedDatabaseIsNotUsableAndStaysAsItWas) {
  const std::string outOfRange =
      R"({"format": "Tintaro attribute database", "version": 1, "attributes": [{"type": 6, "surfaceRgb": [1e400, 0, 0]}]})";
  folder_.File("range.json", outOfRange);
  folder_.File("syntax.json", "{ not json");
  ExpectEach({
      {"a number no double holds", false, {"import", "ral.pal", "--db", "range.json"}, {},
       "range.json: not a usable attribute database"},
      {"not JSON at all", false, {"materials", "--db", "syntax.json"}, {}, "syntax.json: not a usable attribute database"},
  });
  EXPECT_EQ(ProgramFolder::Contents(folder_ / "range.json"), outOfRange);
  EXPECT_EQ(ProgramFolder::Contents(folder_ / "syntax.json"), "{ not json");
}

// The last of two equal keys would win without a word: which one the user meant is not known.
TEST_F(ErrorsTest, AMissingDatabaseOrOneWithADuplicateKeyIsAnError) {
  const std::string duplicate =
      R"({"format": "Tintaro attribute database", "version": 1, "attributes": [{"type": 6, "name": "A", "name": "B"}]})";
  folder_.File("duplicate.json", duplicate);
  const std::string at = std::to_string(duplicate.rfind("\"name\""));
  ExpectEach({
      {"materials of no file", false, {"materials", "--db", "missing.json"}, {}, "standin-host: missing.json: no such database"},
      {"materials of a duplicate key", false, {"materials", "--db", "duplicate.json"}, {},
       "duplicate.json: not a usable attribute database: duplicate key \"name\" at byte " + at},
      {"import into a duplicate key", false, {"import", "ral.pal", "--db", "duplicate.json"}, {},
       "duplicate.json: not a usable attribute database: duplicate key \"name\" at byte " + at},
  });
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing.json"));
  EXPECT_EQ(ProgramFolder::Contents(folder_ / "duplicate.json"), duplicate);
}

TEST_F(ErrorsTest, AFolderOrAMissingFolderWhereAFileBelongsIsNamed) {
  folder_.Folder("folder");
  ExpectEach({
      {"palette read", true, {"read", "folder"}, {}, "palette: cannot read folder: Is a folder"},
      {"palette encode", true, {"encode", "folder", "out.pal"}, {}, "palette: cannot read folder: Is a folder"},
      {"host --db", false, {"import", "ral.pal", "--db", "folder"}, {}, "standin-host: cannot read folder: Is a folder"},
      {"host --db in no folder", false, {"import", "ral.pal", "--db", "nowhere/db.json"}, {},
       "standin-host: cannot save nowhere/db.json: No such file or directory"},
      {"host --db of an over-long name", false, {"import", "ral.pal", "--db", std::string(300, 'n') + ".json"}, {},
       "standin-host: cannot "},
  });
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.pal"));
}

TEST_F(ErrorsTest, OutputThatCannotBeWrittenFailsTheCommand) {
  RunOptions closed;
  closed.output = Output::kClosedPipe;
  const std::string reason = ": cannot write standard output: Broken pipe";
  std::vector<ErrorCase> cases = {
      {"palette decode", true, {"decode", "ral.pal"}, closed, "palette" + reason},
      {"palette read", true, {"read", "ral.pal"}, closed, "palette" + reason},
      {"host import", false, {"import", "ral.pal", "--select", "all"}, closed, "standin-host" + reason},
      {"host materials", false, {"materials"}, closed, "standin-host" + reason},
      {"palette --help", true, {"--help"}, closed, "palette" + reason},
      {"palette --version", true, {"--version"}, closed, "palette" + reason},
      {"host --help", false, {"--help"}, closed, "standin-host" + reason},
      {"host --version", false, {"--version"}, closed, "standin-host" + reason},
  };
#if !defined(_WIN32)
  RunOptions full;
  full.output = Output::kFullDevice;
  for (size_t i = 0, count = cases.size(); i < count; ++i) {
    ErrorCase onFullDevice = cases[i];
    onFullDevice.options = full;
    onFullDevice.message.replace(onFullDevice.message.find("Broken pipe"), std::string::npos, "No space left on device");
    cases.push_back(onFullDevice);
  }
#endif
  ExpectEach(cases);
}

TEST_F(ErrorsTest, CommandLineFormsThatUsedToMislead) {
  ExpectEach({
      {"an empty database name", false, {"import", "ral.pal", "--db", ""}, {}, "--db: an empty file name"},
      {"an empty database name to list", false, {"materials", "--db", ""}, {}, "--db: an empty file name"},
  });
}

TEST_F(ErrorsTest, ANameToSelectIsOneValueSoTheFileAfterItStaysTheFile) {
  const ProgramRun run =
      RunProgram(HostProgram(), {"import", "--select-name", "RAL 1000 Green beige", "ral.pal", "--json"}, folder_.str());
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  const nlohmann::json report = nlohmann::json::parse(run.output, nullptr, false);
  ASSERT_TRUE(report.is_object()) << run.output;
  ASSERT_EQ(report["materials"].size(), 1u);
  EXPECT_EQ(report["materials"][0]["name"], "RAL 1000 Green beige");
  EXPECT_EQ(report["materials"][0]["action"], "created");
}

TEST_F(ErrorsTest, ReadSaysWhereAndWhyTheReaderStopped) {
  folder_.File("line-1024.pal", ProgramFolder::Contents(kBadFiles + "line-1024.pal"));
  const ProgramRun run = RunProgram(PaletteProgram(), {"read", "line-1024.pal"}, folder_.str());
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.output.find("result: error, 1 colour\nstopped at line 2: line of 1024 bytes: the add-on reads "
                            "lines of at most 1023 bytes and stops here with an error\n"),
            std::string::npos)
      << run.output;
}

TEST_F(ErrorsTest, ATextWithAByteOrderMarkEncodesAsTheSameTextWithout) {
  folder_.File("marked.txt", "\xEF\xBB\xBF" + ProgramFolder::Contents(kPalettes + "ral-classic.txt"));
  const ProgramRun run = RunProgram(PaletteProgram(), {"encode", "marked.txt", "marked.pal"}, folder_.str());
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_EQ(ProgramFolder::Contents(folder_ / "marked.pal"), ProgramFolder::Contents(kPalettes + "ral-classic.pal"));
}

#if defined(_WIN32)

TEST_F(ErrorsTest, TheNulDeviceIsNoColourFile) {
  ExpectEach({{"palette read", true, {"read", "NUL"}, {}, "palette: cannot read NUL: Not a regular file"}});
}

#else

TEST_F(ErrorsTest, ADeviceOrAPipeIsNoColourFileOrDatabaseAndIsNotReadForever) {
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0666), 0);
  ExpectEach({
      {"palette read /dev/zero", true, {"read", "/dev/zero"}, {}, "palette: cannot read /dev/zero: Not a regular file"},
      {"palette encode from a pipe", true, {"encode", "pipe", "out.pal"}, {}, "palette: cannot read pipe: Not a regular file"},
      {"host --db /dev/zero", false, {"materials", "--db", "/dev/zero"}, {},
       "standin-host: cannot read /dev/zero: Not a regular file"},
  });
}

// A database that cannot be looked up is not a missing one: the import does not run against
// the host's defaults only to fail its save.
TEST_F(ErrorsTest, FilesWithoutPermissionAreNamedWithTheReason) {
  if (const std::string why = WhyNoUnprivilegedRun(); !why.empty()) GTEST_SKIP() << why;
  folder_.File("secret.pal", ProgramFolder::Contents(kPalettes + "ral-classic.pal"));
  folder_.SetMode("secret.pal", 0);
  folder_.File("secret.json", R"({"format": "Tintaro attribute database", "version": 1, "attributes": []})");
  folder_.SetMode("secret.json", 0);
  folder_.Folder("closed");
  folder_.SetMode("closed", 0);
  RunOptions unprivileged;
  unprivileged.unprivileged = true;
  ExpectEach({
      {"palette read", true, {"read", "secret.pal"}, unprivileged, "palette: cannot read secret.pal: Permission denied"},
      {"palette decode into a closed folder", true, {"decode", "ral.pal", "closed/out.txt"}, unprivileged,
       "palette: cannot save closed/out.txt: Permission denied"},
      {"host --db unreadable", false, {"import", "ral.pal", "--db", "secret.json"}, unprivileged,
       "standin-host: cannot read secret.json: Permission denied"},
      {"host --db in a closed folder", false, {"import", "ral.pal", "--db", "closed/db.json"}, unprivileged,
       "standin-host: cannot read closed/db.json: Permission denied"},
  });
}

#endif

}  // namespace
}  // namespace badinput
