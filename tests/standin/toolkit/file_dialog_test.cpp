// File types, the file dialog's filters and scripted answers, and help locations.
#include "addon/host/HostFileDialog.h"
#include "standin/toolkit/FileDialogScript.h"
#include "tests/standin/files/FilesFixture.h"
#include "tests/support/RecordingScreen.h"

namespace filestest {
namespace {

class FileDialogTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    standin::ClearFileDialogReports();
    standin::ScriptFileCancel();
  }
  void TearDown() override {
    standin::ClearHelpLocations();
    FilesTest::TearDown();
  }
};

TEST_F(FileDialogTest, FilterShowsTheRegisteredType) {
  HostFileTypeManager manager("Tintaro");
  HostFileTypeId id = 0;
  {
    const HostFileType type("Colour file", "pal", 0x3F213F21, 0x50414C20, 0, nullptr, nullptr);
    id = manager.AddType(type, manager.GetRootGroup());
  }
  ASSERT_NE(id, 0);
  HostFileDialog dialog(kFileDialogOpen);
  ASSERT_EQ(dialog.AddFilter(id, kFilterExtensionShown), 0);
  EXPECT_FALSE(dialog.Invoke());
  const standin::FileDialogReport& report = standin::LastFileDialog();
  EXPECT_EQ(report.kind, kFileDialogOpen);
  ASSERT_EQ(report.filters.size(), 1u);
  EXPECT_EQ(report.filters[0].managerName, "Tintaro");
  EXPECT_EQ(report.filters[0].description, "Colour file");
  EXPECT_EQ(report.filters[0].extension, "pal");
  EXPECT_EQ(report.filters[0].creatorCode, 0x3F213F21u);
  EXPECT_EQ(report.filters[0].typeCode, 0x50414C20u);
  EXPECT_EQ(standin::FileDialogsShown(), 1);
}

TEST_F(FileDialogTest, TypesAreKnownOnlyWhileTheirManagerLives) {
  HostFileTypeId id = 0;
  {
    HostFileTypeManager manager("gone");
    const HostFileType type("x", "x", 0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(manager.AddType(type, manager.GetRootGroup() + 1), 0);
    id = manager.AddType(type, manager.GetRootGroup());
  }
  HostFileDialog dialog(kFileDialogOpen);
  EXPECT_EQ(dialog.AddFilter(id, kFilterExtensionShown), kHostFileUnknownType);
}

TEST_F(FileDialogTest, ScriptedChoiceGivesTheLocationOfIndexZeroOnly) {
  standin::ScriptFileChoice("some/where/ral.pal");
  HostFileDialog dialog(kFileDialogOpen);
  ASSERT_TRUE(dialog.Invoke());
  EXPECT_EQ(HostFileLibrary::PathOf(dialog.GetSelectedFile(0)), "some/where/ral.pal");
  EXPECT_TRUE(dialog.GetSelectedFile(1).IsEmpty());
  EXPECT_TRUE(standin::LastFileDialog().chosen);

  standin::ScriptFileCancel();
  HostFileDialog cancelled(kFileDialogOpen);
  EXPECT_FALSE(cancelled.Invoke());
  EXPECT_TRUE(cancelled.GetSelectedFile(0).IsEmpty());
  EXPECT_EQ(standin::FileDialogsShown(), 2);
}

// With a screen the choice is made there, knowing the scripted user's; what it chose is the
// dialog's answer.
TEST_F(FileDialogTest, WithAScreenTheFileChosenThereIsTheAnswer) {
  testsupport::RecordingScreen screen;
  screen.fileAnswer = "picked.pal";
  standin::ScriptFileChoice("given.pal");
  {
    HostFileDialog dialog(kFileDialogOpen);
    EXPECT_TRUE(dialog.Invoke());
  }
  EXPECT_EQ(screen.fileScripted, "given.pal");
  EXPECT_EQ(standin::LastFileDialog().path, "picked.pal");
  screen.fileAnswer.clear();
  standin::ScriptFileCancel();
  HostFileDialog cancelled(kFileDialogOpen);
  EXPECT_FALSE(cancelled.Invoke());
  EXPECT_EQ(screen.fileScripted, "(none)");
  EXPECT_FALSE(standin::LastFileDialog().chosen);
}

TEST_F(FileDialogTest, HelpLocationsAreKeptPerIdentity) {
  const ModuleIdentity first{1, 2};
  const ModuleIdentity second{1, 3};
  EXPECT_EQ(RegisterHelpLocation(first, LocationOf("help/one")), 0);
  EXPECT_EQ(RegisterHelpLocation(second, HostFileLocation()), 0);
  EXPECT_EQ(RegisterHelpLocation(first, LocationOf("help/again")), 0);
  ASSERT_EQ(standin::HelpLocations().size(), 2u);
  EXPECT_EQ(standin::HelpLocations()[0].path, "help/again");
  EXPECT_EQ(standin::HelpLocations()[1].path, "");
  EXPECT_EQ(UnregisterHelpLocation(first), 0);
  EXPECT_NE(UnregisterHelpLocation(first), 0);
  ASSERT_EQ(standin::HelpLocations().size(), 1u);
  EXPECT_EQ(standin::HelpLocations()[0].identity.second, 3u);
}

}  // namespace
}  // namespace filestest
