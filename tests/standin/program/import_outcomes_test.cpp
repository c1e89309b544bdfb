// What the user hears of each way an import ends before any material is written.
#include "expected/ExpectedTexts.h"
#include "standin/toolkit/FileDialogScript.h"
#include "tests/standin/program/ImportFixture.h"

namespace hosttest {
namespace {

const std::string kGoodLine = "RAL 1000\t190\t189\t127";

std::string CannotRead(const std::string& name) {
  return expected::Shown(expected::kCannotRead, Cp1251(name));
}

TEST_F(ImportTest, CancellingTheFileDialogEndsSilently) {
  const standin::host::ImportOutcome outcome = Import(standin::host::UserScript{});
  EXPECT_EQ(outcome.result, 0);
  EXPECT_TRUE(outcome.alerts.empty());
  EXPECT_FALSE(outcome.dialog);
  EXPECT_TRUE(standin::AttributeTrace().empty());
}

// The file's data block is freed before the file is closed: then only the colour list holds
// a handle.
TEST_F(ImportTest, TheDataBlockIsFreedBeforeTheFileIsClosed) {
  const int32_t handlesBefore = standin::LiveCount("handle");
  standin::host::UserScript script = Choose(ColourFile("block.pal", {kGoodLine}));
  script.cancelDialog = true;
  const standin::host::ImportOutcome outcome = Import(script);
  ASSERT_TRUE(outcome.dialog);
  EXPECT_EQ(standin::HandlesLiveAtLastFileClose(), handlesBefore + 1);
}

TEST_F(ImportTest, TheFileDialogOffersTheColourFileType) {
  Import(standin::host::UserScript{});
  ASSERT_EQ(standin::FileDialogsShown(), 1);
  const standin::FileDialogReport& dialog = standin::LastFileDialog();
  EXPECT_EQ(dialog.kind, 0);
  ASSERT_EQ(dialog.filters.size(), 1u);
  EXPECT_EQ(dialog.filters[0].managerName, "Tintaro");
  EXPECT_EQ(dialog.filters[0].description, expected::kFileTypeDescription);
  EXPECT_EQ(dialog.filters[0].extension, "pal");
  EXPECT_EQ(dialog.filters[0].creatorCode, 0x3F213F21u);
  EXPECT_EQ(dialog.filters[0].typeCode, 0x50414C20u);
  EXPECT_EQ(dialog.filters[0].extensionOption, 0);
}

TEST_F(ImportTest, EachFileThatGivesNoDialogGetsItsAlerts) {
  struct Row {
    const char* what;
    std::string file;
    std::vector<int16_t> alerts;
  };
  const Row rows[] = {
      {"text lines only", ColourFile("text.pal", {"#Первая", "!Вторая"}), {32557}},
      {"no tab", ColourFile("notab.pal", {"#text", kGoodLine, "RAL 1001 190 189 127"}), {32555, 32556}},
      {"a line of 1024 bytes", ColourFile("long.pal", {kGoodLine, "#" + std::string(1023, 'x')}), {32556}},
      {"numbers that cannot be read", ColourFile("numbers.pal", {kGoodLine, "RAL 1001\tx\ty\tz"}), {}},
      {"0 bytes", RawFile("empty.pal", ""), {32557}},
      {"missing", Native("missing.pal"), {32556}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const standin::host::ImportOutcome outcome = Import(Choose(row.file));
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(AlertIds(outcome), row.alerts);
    EXPECT_FALSE(outcome.dialog);
    EXPECT_TRUE(standin::AttributeTrace().empty());
  }
}

TEST_F(ImportTest, SyntaxErrorNamesTheLineThenTheFileBetweenQuotes) {
  const standin::host::ImportOutcome outcome =
      Import(Choose(ColourFile("Цвета RAL.pal", {"#text", "", kGoodLine, "RAL 1001"})));
  ASSERT_EQ(outcome.alerts.size(), 2u);
  EXPECT_EQ(outcome.alerts[0].text, expected::Shown(expected::kSyntaxError, "4"));
  EXPECT_EQ(outcome.alerts[1].text, CannotRead("Цвета RAL.pal"));
}

// Any step of reading the file that fails is told as a file that cannot be read.
TEST_F(ImportTest, AFileThatCannotBeReadIsNamedInAlert32556) {
  const std::string file = ColourFile("faults.pal", {kGoodLine});
  for (int failing = 1; failing <= 4; ++failing) {  // status, open, length, read
    SCOPED_TRACE(failing);
    standin::ResetFaults();
    standin::FailNth(standin::FaultOperation::kFile, failing);
    const standin::host::ImportOutcome outcome = Import(Choose(file));
    EXPECT_EQ(outcome.result, 0);
    ASSERT_EQ(outcome.alerts.size(), 1u);
    EXPECT_EQ(outcome.alerts[0].id, 32556);
    EXPECT_EQ(outcome.alerts[0].text, CannotRead("faults.pal"));
    EXPECT_FALSE(outcome.dialog);
  }
}

// With a good file, the only allocation whose failure gives alert 32556 and no error is
// the handle for the file's data: the sweep over every allocation must meet it.
TEST_F(ImportTest, NoHandleForTheDataIsAFileThatCannotBeRead) {
  const std::string file = ColourFile("handle.pal", {kGoodLine});
  standin::host::UserScript script = Choose(file);
  script.cancelDialog = true;
  Import(script);
  const int32_t allocations = standin::Calls(standin::FaultOperation::kAllocation);
  int reported = 0;
  for (int failing = 1; failing <= allocations; ++failing) {
    standin::ResetFaults();
    standin::FailNth(standin::FaultOperation::kAllocation, failing);
    const standin::host::ImportOutcome outcome = Import(script);
    if (outcome.errors.empty() && AlertIds(outcome) == std::vector<int16_t>{32556}) {
      ++reported;
      EXPECT_EQ(outcome.alerts[0].text, CannotRead("handle.pal"));
    }
  }
  EXPECT_EQ(reported, 1);
}

TEST_F(ImportTest, AnErrorLeavingTheCommandReleasesEverything) {
  const std::string file = ColourFile("append.pal", {kGoodLine, "RAL 1001\t1\t2\t3"});
  standin::FailNth(standin::FaultOperation::kAppend, 2);
  const standin::host::ImportOutcome outcome = Import(Choose(file));
  EXPECT_FALSE(outcome.result);
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0].className, "BMOutOfMemoryException");
  EXPECT_EQ(outcome.errors[0].id, -108);
  EXPECT_EQ(outcome.errors[0].message, "VA::Push: cannot allocate the needed memory!");
  EXPECT_FALSE(outcome.dialog);
}

}  // namespace
}  // namespace hosttest
