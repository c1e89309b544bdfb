// The palette tool started without a command: its help, then the guides of the release it
// was unpacked from, or where the release zip holds them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/ScratchFolder.h"
#include "tools/palette/Welcome.h"

namespace {

std::string WelcomeIn(const std::filesystem::path& folder) {
  std::ostringstream out;
  palette::Welcome("HELP TEXT\n", folder, out);
  return out.str();
}

TEST(WelcomeTest, NamesTheGuidesOfTheUnpackedRelease) {
  testsupport::ScratchFolder release("welcome");
  for (const char* name : {"guide-en.txt", "guide-ru.txt"}) std::ofstream(release.path() / name) << "guide\n";
  EXPECT_EQ(WelcomeIn(release.path()), "HELP TEXT\n\nThe guide: " + (release.path() / "guide-en.txt").u8string() +
                                           "\nРуководство: " + (release.path() / "guide-ru.txt").u8string() + "\n");
}

TEST(WelcomeTest, SaysWhereTheZipHoldsTheGuidesWhenTheyAreNotBesideIt) {
  testsupport::ScratchFolder folder("welcome");
  std::ofstream(folder.path() / "guide-en.txt") << "only one of them\n";
  const std::string text = WelcomeIn(folder.path());
  EXPECT_EQ(text.rfind("HELP TEXT\n\nThe guide, guide-en.txt (and guide-ru.txt in Russian), is in the top folder of "
                       "the release zip, Tintaro-",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("-win32.zip.\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(folder.path().u8string()), std::string::npos) << text;
}

}  // namespace
