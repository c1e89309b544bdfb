// Both programs take their arguments as the user typed them: a file name in Cyrillic arrives
// whole (on Windows through the wide command line, whatever the ANSI code page), and a path
// that begins with "/" is a path, never an option (Windows: a Unix path under Wine).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/badinput/ProgramFolder.h"
#include "tests/badinput/RunProgram.h"

namespace badinput {
namespace {

const std::string kPalette = TINTARO_SOURCE_DIR "/palettes/ral-classic.pal";
constexpr size_t kPaletteColours = 216;

// The host imports the file with the dialog's own choice (row 1); the palette tool reads it
// whole.
void ExpectBothProgramsRead(const std::string& given, const std::string& folder) {
  SCOPED_TRACE(given);
  const ProgramRun host = RunProgram(HostProgram(), {"import", given, "--json"}, folder);
  ASSERT_EQ(host.exitStatus, 0) << host.errors;
  const nlohmann::json report = nlohmann::json::parse(host.output);
  EXPECT_EQ(report["alerts"], nlohmann::json::array()) << "the add-on could not read the file";
  ASSERT_EQ(report["materials"].size(), 1u);
  EXPECT_EQ(report["materials"][0]["name"], "RAL 1000 Green beige");

  const ProgramRun palette = RunProgram(PaletteProgram(), {"read", given, "--json"}, folder);
  ASSERT_EQ(palette.exitStatus, 0) << palette.errors;
  EXPECT_EQ(nlohmann::json::parse(palette.output)["colours"].size(), kPaletteColours);
}

TEST(CommandLineTest, ACyrillicFileNameReachesTheAddOnWhole) {
  const ProgramFolder folder("command-line");
  const std::filesystem::path file = folder.path() / std::filesystem::u8path("цвета.pal");
  std::ofstream(file, std::ios::binary) << ProgramFolder::Contents(kPalette);
  // The platform's own absolute form: C:\...\цвета.pal on Windows.
  ExpectBothProgramsRead(std::filesystem::absolute(file).make_preferred().u8string(), folder.str());
}

// From a folder of the Unix file system: under Wine, as from a user's shell, "/..." then
// names its file through drive Z:.
TEST(CommandLineTest, APathBeginningWithASlashIsAPathNotAnOption) {
  ASSERT_EQ(kPalette.front(), '/');
  ExpectBothProgramsRead(kPalette, TINTARO_BIN_DIR);
}

}  // namespace
}  // namespace badinput
