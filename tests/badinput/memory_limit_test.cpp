// Both programs under a limit of their address space (Linux, RLIMIT_AS through prlimit), as
// a user meets it under `ulimit -v`: running out of memory is exit 2 with a message naming
// what was being done and the file, and no output file written, never the runtime's abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/badinput/ProgramFolder.h"
#include "tests/badinput/RunProgram.h"

namespace badinput {
namespace {

// Room for the programs, their libraries and the module, not for the inputs below.
constexpr const char* kAddressSpace = "--as=67108864";  // 64 MiB
constexpr int kColours = 2000000;                       // about 56 MB of text
constexpr int kRecords = 400000;                        // a database of about 22 MB

std::string PlainColours() {
  std::string text = "#Colours for running out of memory\n";
  text.reserve(text.size() + kColours * sizeof "RAL 1000000 Farbton\t1\t2\t3\n");
  for (int i = 0; i < kColours; ++i) text.append("RAL ").append(std::to_string(1000000 + i)).append(" Farbton\t1\t2\t3\n");
  return text;
}

// Records of several types, each within the 32,767 records a type holds, that state one of
// their last fields: the database keeps a record up to its last byte that is not zero, so
// each of these costs it most of its 232 bytes, more in all than the limit.
std::string LargeDatabase() {
  std::string json = R"({"format": "Tintaro attribute database", "version": 1, "attributes": [)";
  for (int i = 0; i < kRecords; ++i)
    json += std::string(i == 0 ? "" : ",") + "\n{\"type\": " + std::to_string(100 + i / 30000) + ", \"name\": \"M" +
            std::to_string(i) + "\", \"textureScaleY\": 2}";
  return json + "]}\n";
}

// The programs as released, without sanitizers (tests/badinput/CMakeLists.txt builds them).
std::string ReleasedProgram(const std::string& name) { return TINTARO_RELEASED_BIN_DIR "/" + name; }

struct LimitCase {
  const char* name;
  bool palette;  // false: the host program
  std::vector<std::string> arguments;
  std::string message;                 // a part of standard error
  std::vector<std::string> notWritten;  // files that must not appear
  const char* addressSpace = kAddressSpace;
};

class MemoryLimitTest : public ::testing::Test {
 protected:
  MemoryLimitTest() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  static ProgramRun Limited(const char* addressSpace, const std::string& program,
                            const std::vector<std::string>& arguments, const std::string& folder) {
    std::vector<std::string> limited = {addressSpace, "--", program};
    limited.insert(limited.end(), arguments.begin(), arguments.end());
    return RunProgram("/usr/bin/prlimit", limited, folder);
  }

  ProgramFolder folder_;
};

TEST_F(MemoryLimitTest, RunningOutOfMemoryIsToldWithTheFileAndWritesNothing) {
  if (!std::filesystem::exists("/usr/bin/prlimit")) GTEST_SKIP() << "no /usr/bin/prlimit (util-linux)";
  folder_.File("colours.txt", PlainColours());
  folder_.File("big.json", LargeDatabase());
  folder_.File("ral.pal", ProgramFolder::Contents(TINTARO_SOURCE_DIR "/palettes/ral-classic.pal"));
  // Without the limit the colour file is made as any other.
  const ProgramRun made = RunProgram(ReleasedProgram("palette"), {"encode", "colours.txt", "colours.pal"}, folder_.str());
  ASSERT_EQ(made.exitStatus, 0) << made.errors;
  const std::string database = ProgramFolder::Contents(folder_ / "big.json");

  const LimitCase cases[] = {
      {"read", true, {"read", "colours.pal"}, "palette: out of memory while reading colours.pal as the add-on does", {}},
      {"read --json", true, {"read", "colours.pal", "--json"}, "palette: out of memory while reading colours.pal", {}},
      {"decode", true, {"decode", "colours.pal", "out.txt"}, "palette: out of memory while decoding colours.pal into out.txt",
       {"out.txt"}},
      {"encode", true, {"encode", "colours.txt", "out.pal"}, "palette: out of memory while encoding colours.txt into out.pal",
       {"out.pal"}},
      {"convert", true, {"convert", "colours.pal", "out.gpl"},
       "palette: out of memory while converting colours.pal into out.gpl", {"out.gpl"}},
      {"import", false, {"import", "ral.pal", "--db", "big.json", "--select", "all"},
       "standin-host: out of memory while importing ral.pal into the database big.json", {}},
      // The database loads; the add-on's list of the colours runs out, and the host's error for
      // it leaves the import: nothing is saved.
      {"import of many colours", false, {"import", "colours.pal", "--db", "new.json", "--select", "all"},
       "standin-host: out of memory while importing colours.pal into the database new.json", {"new.json"}},
      // The host's memory manager cannot give the add-on a block for the file, which the add-on
      // tells the user it cannot read: still out of memory, and nothing is saved.
      {"import of a file memory cannot hold", false, {"import", "colours.pal", "--db", "new.json", "--select", "all"},
       "standin-host: out of memory while importing colours.pal into the database new.json", {"new.json"},
       "--as=33554432"},  // 32 MiB
      {"materials", false, {"materials", "--db", "big.json"},
       "standin-host: out of memory while listing the materials of the database big.json", {}},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run =
        Limited(c.addressSpace, ReleasedProgram(c.palette ? "palette" : "standin-host"), c.arguments, folder_.str());
    EXPECT_EQ(run.exitStatus, 2) << run.errors;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("terminate called"), std::string::npos) << run.errors;
    for (const std::string& name : c.notWritten) EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
  }
  EXPECT_EQ(ProgramFolder::Contents(folder_ / "big.json"), database);
  // Nothing beside the inputs: no temporary left by a save that ran out of memory.
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 4u);
}

}  // namespace
}  // namespace badinput
