// The palette tool's commands on real files: refusals leave no file behind, decode and
// encode give a colour file back byte for byte, each bundled palette is what encoding its
// text gives, and `read` reports what the add-on's reader did.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <sstream>

#include "common/Cp1251.h"
#include "common/WholeFile.h"
#include "expected/ExpectedTexts.h"
#include "standin/toolkit/AlertScript.h"
#include "tests/support/ColourFileBytes.h"
#include "tests/support/OwnResources.h"
#include "tests/support/ScratchFolder.h"
#include "tools/palette/Commands.h"

namespace {

namespace fs = std::filesystem;
using standin::Cp1251ToUtf8;
using testsupport::ColourFileBytes;

const std::string kPalettes = std::string(TINTARO_SOURCE_DIR) + "/palettes/";

class CommandsTest : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (scratch_.path() / name).string(); }
  std::string WriteFile(const char* name, const std::string& bytes) const {
    const standin::FileOutcome saved = standin::WriteWholeFile(Path(name), bytes);
    EXPECT_TRUE(saved) << saved.message;
    return Path(name);
  }
  std::set<std::string> FolderNames() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch_.path())) names.insert(entry.path().filename().string());
    return names;
  }
  static std::string Contents(const std::string& path) {
    std::string bytes;
    const standin::FileOutcome read = standin::ReadWholeFile(path, &bytes);
    EXPECT_TRUE(read) << read.message;
    return bytes;
  }

  testsupport::ScratchFolder scratch_{"palette"};
  std::ostringstream out_, err_;
};

TEST_F(CommandsTest, EncodeRefusalNamesTheLineAndLeavesNoFile) {
  const std::string in = WriteFile("in.txt", "#fine\nRed\t1\t2\t3\n#日本\n");
  EXPECT_EQ(palette::RunEncode(in, Path("out.pal"), err_), palette::kExitRefused);
  EXPECT_NE(err_.str().find(in + ":3: error:"), std::string::npos) << err_.str();
  EXPECT_EQ(err_.str().find(":1:"), std::string::npos) << err_.str();
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator()), 1);  // in.txt only
}

TEST_F(CommandsTest, EncodeRefusalLeavesAnExistingOutputAsItWas) {
  const std::string in = WriteFile("in.txt", std::string(2000, '#'));
  const std::string out = WriteFile("out.pal", "previous");
  EXPECT_EQ(palette::RunEncode(in, out, err_), palette::kExitRefused);
  EXPECT_EQ(Contents(out), "previous");
  EXPECT_EQ(FolderNames(), (std::set<std::string>{"in.txt", "out.pal"}));
}

TEST_F(CommandsTest, EncodeReplacesAnExistingOutputAndWarnsWithLineNumbers) {
  const std::string in = WriteFile("in.txt", "#x\r\nLong name of more than thirty-one chars\t1\t2\t300\r\n");
  const std::string out = WriteFile("out.pal", "previous");
  EXPECT_EQ(palette::RunEncode(in, out, err_), palette::kExitOk);
  EXPECT_EQ(Contents(out), ColourFileBytes({"#x", "Long name of more than thirty-one chars\t1\t2\t300"}));
  EXPECT_NE(err_.str().find(in + ":2: warning: colour name of 39 characters"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find(in + ":2: warning: B = 300"), std::string::npos) << err_.str();
  EXPECT_EQ(FolderNames(), (std::set<std::string>{"in.txt", "out.pal"}));
}

TEST_F(CommandsTest, DecodeThenEncodeGivesTheFileBackByteForByte) {
  const std::string files[] = {
      Contents(kPalettes + "ral-classic.pal"),
      ColourFileBytes({"#a", "", "Blue\t4\t5\t6", testsupport::Cp1251("#Синий "), ""}, "\r\n"),
      "",
  };
  for (const std::string& bytes : files) {
    SCOPED_TRACE(bytes.size());
    const std::string pal = WriteFile("in.pal", bytes);
    ASSERT_EQ(palette::RunDecode(pal, Path("plain.txt"), out_, err_), palette::kExitOk) << err_.str();
    ASSERT_EQ(palette::RunEncode(Path("plain.txt"), Path("again.pal"), err_), palette::kExitOk) << err_.str();
    EXPECT_EQ(Contents(Path("again.pal")), bytes);
  }
}

TEST_F(CommandsTest, DecodeWithoutOutputFileWritesTheTextToStandardOutput) {
  const std::string pal = WriteFile("in.pal", ColourFileBytes({"#a", "Red\t1\t2\t3"}, "\r"));
  EXPECT_EQ(palette::RunDecode(pal, "", out_, err_), palette::kExitOk);
  EXPECT_EQ(out_.str(), "#a\nRed\t1\t2\t3\n");
}

// As on a full disk or a closed pipe: the output did not arrive, so the command failed.
TEST_F(CommandsTest, OutputThatCannotBeWrittenFailsDecodeAndRead) {
  testsupport::OwnResources resources;
  const std::string pal = WriteFile("in.pal", ColourFileBytes({"#a", "Red\t1\t2\t3"}));
  std::ostream broken(nullptr);
  EXPECT_EQ(palette::RunDecode(pal, "", broken, err_), palette::kExitUsage);
  EXPECT_EQ(palette::RunRead(pal, true, broken, err_), palette::kExitUsage);
  const std::string message = "palette: cannot write standard output: ";
  EXPECT_EQ(err_.str().find(message), 0u) << err_.str();
  EXPECT_NE(err_.str().find(message, message.size()), std::string::npos) << err_.str();
}

TEST_F(CommandsTest, BundledPalettesAreTheirTextsEncoded) {
  for (const std::string palette : {"ral-classic", "ral-classic-ru"}) {
    SCOPED_TRACE(palette);
    err_.str("");
    ASSERT_EQ(palette::RunEncode(kPalettes + palette + ".txt", Path("ral.pal"), err_), palette::kExitOk);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(Contents(Path("ral.pal")), Contents(kPalettes + palette + ".pal"));
  }
}

TEST_F(CommandsTest, MissingInputIsAUsageErrorNamingTheFile) {
  using Run = int (*)(const std::string&, std::ostringstream&, std::ostringstream&);
  const Run runs[] = {
      [](const std::string& in, std::ostringstream&, std::ostringstream& err) {
        return palette::RunEncode(in, in + ".pal", err);
      },
      [](const std::string& in, std::ostringstream& out, std::ostringstream& err) {
        return palette::RunDecode(in, "", out, err);
      },
      [](const std::string& in, std::ostringstream& out, std::ostringstream& err) {
        return palette::RunRead(in, true, out, err);
      },
  };
  for (const Run run : runs) {
    err_.str("");
    EXPECT_EQ(run(Path("missing"), out_, err_), palette::kExitUsage);
    EXPECT_NE(err_.str().find("cannot read " + Path("missing") + ": No such file or directory"), std::string::npos) << err_.str();
  }
  EXPECT_EQ(out_.str(), "");
}

// Every alert the import shows, in its order: the reader's syntax error, then the import's
// "cannot read" with the file's name, or "no colours"; and whether the import writes anything.
TEST_F(CommandsTest, ReadReportsResultAlertsColoursInfoAndWhatTheImportDoesInJson) {
  testsupport::OwnResources resources;
  standin::ClearAlertAnswers();
  const nlohmann::json syntaxError = {{"id", 32555}, {"text", Cp1251ToUtf8(expected::Shown(expected::kSyntaxError, "4"))}};
  const nlohmann::json cannotRead = {{"id", 32556}, {"text", Cp1251ToUtf8(expected::Shown(expected::kCannotRead, "in.pal"))}};
  const nlohmann::json noColours = {{"id", 32557}, {"text", Cp1251ToUtf8(expected::kNoColours)}};
  const nlohmann::json materials = {{"writes", "materials"}};
  const auto nothing = [](const char* why) { return nlohmann::json{{"writes", "nothing"}, {"why", why}}; };
  struct Row {
    std::vector<std::string> lines;
    int exit;
    const char* result;
    size_t colours;
    nlohmann::json alerts;
    nlohmann::json stop;
    nlohmann::json import;
  };
  const Row rows[] = {
      {{"#Палитра.", "Red\t1\t-2\t300"}, palette::kExitOk, "ok", 1, nlohmann::json::array(), nullptr, materials},
      {{"#Палитра.", "Red\t1\t-2\t300", "", "NoTab"}, palette::kExitRefused, "error", 1, {syntaxError, cannotRead},
       {{"line", 4}, {"reason", "colour line without a TAB: the add-on stops here with a syntax error"}},
       nothing("the add-on could not read the file")},
      {{"#Палитра.", "Red\t1\t-2\t300", "Two\t1\t2"}, palette::kExitRefused, "abort", 1, nlohmann::json::array(),
       {{"line", 3}, {"reason", "colour line without three numbers: the add-on stops reading here"}},
       nothing("the add-on stopped at a colour line it could not read, without a word")},
      {{"#Палитра.", "Red\t1\t-2\t300", "Long\t1\t2\t3" + std::string(1020, ' ')}, palette::kExitRefused, "error", 1,
       {cannotRead},
       {{"line", 3},
        {"reason", "line of 1030 bytes: the add-on reads lines of at most 1023 bytes and stops here with an error"}},
       nothing("the add-on could not read the file")},
      {{"#Палитра."}, palette::kExitRefused, "ok", 0, {noColours}, nullptr, nothing("the file holds no colour line")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.alerts.dump());
    std::vector<std::string> cp1251;
    for (const std::string& line : row.lines) cp1251.push_back(testsupport::Cp1251(line));
    out_.str("");
    EXPECT_EQ(palette::RunRead(WriteFile("in.pal", ColourFileBytes(cp1251)), true, out_, err_), row.exit);
    const nlohmann::json report = nlohmann::json::parse(out_.str());
    EXPECT_EQ(report["result"], row.result);
    EXPECT_EQ(report["stop"], row.stop);
    EXPECT_EQ(report["alerts"], row.alerts);
    EXPECT_EQ(report["import"], row.import);
    ASSERT_EQ(report["colours"].size(), row.colours);
    if (row.colours > 0) {
      EXPECT_EQ(report["colours"][0], (nlohmann::json{{"name", "Red"}, {"rgb", {1, -2, 300}}}));
    }
    EXPECT_EQ(report["info"], "Палитра.\r\n");
  }
}

TEST_F(CommandsTest, ReadCountsColoursInTheSingularAndThePlural) {
  testsupport::OwnResources resources;
  const struct {
    std::vector<std::string> lines;
    const char* first;
  } rows[] = {
      {{"Red\t1\t2\t3"}, "result: ok, 1 colour\n"},
      {{"Red\t1\t2\t3", "Blue\t1\t2\t3"}, "result: ok, 2 colours\n"},
      {{"#Empty."}, "result: ok, 0 colours\nalert 32557: "},
  };
  for (const auto& row : rows) {
    out_.str("");
    palette::RunRead(WriteFile("in.pal", ColourFileBytes(row.lines)), false, out_, err_);
    EXPECT_EQ(out_.str().find(row.first), 0u) << out_.str();
  }
}

TEST_F(CommandsTest, ReadWithoutJsonIsAReportForAPersonAndWarnsWithLineNumbers) {
  testsupport::OwnResources resources;
  const std::string in = WriteFile(
      "in.pal", ColourFileBytes({"#About.", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\t1\t2\t3", "NoTab"}));
  EXPECT_EQ(palette::RunRead(in, false, out_, err_), palette::kExitRefused);
  const std::string report = out_.str();
  const std::string fragments[] = {
      "result: error, 1 colour\nstopped at line 3: colour line without a TAB",
      "alert 32555: " + Cp1251ToUtf8(expected::Shown(expected::kSyntaxError, "3")) + "\nalert 32556: " +
          Cp1251ToUtf8(expected::Shown(expected::kCannotRead, "in.pal")) +
          "\nthe import writes nothing: the add-on could not read the file\n",
      "  ABCDEFGHIJKLMNOPQRSTUVWXYZ01234     1     2     3\n", "information text:\n  About.\n"};
  for (const std::string& fragment : fragments) {
    EXPECT_NE(report.find(fragment), std::string::npos) << fragment << "\nin:\n" << report;
  }
  EXPECT_NE(err_.str().find(in + ":2: warning: colour name of 36 characters"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find(in + ":3: warning: colour line without a TAB"), std::string::npos) << err_.str();
}

}  // namespace
